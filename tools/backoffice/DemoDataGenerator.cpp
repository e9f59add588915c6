#include "DemoDataGenerator.h"

#include "Erro.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <array>
#include <random>

using namespace Qt::StringLiterals;

namespace {

const QString AccountId = u"501"_s;
const QString LogoPath = u"logos/501/logomarca.png"_s;
const QString MomentFormat = u"yyyy-MM-dd HH:mm:ss"_s;
constexpr int PictureVariants = 24;

struct Category
{
    QString name;
    QStringList items;
    QStringList units;
    QStringList sizes;
    bool coloured;
};

const std::array<Category, 6> &categories()
{
    static const std::array<Category, 6> list {{
        {u"Vestuário"_s,
            {u"Camiseta Básica"_s, u"Camisa Polo"_s, u"Calça Jeans"_s, u"Bermuda Sarja"_s,
                u"Vestido Estampado"_s, u"Blusa de Tricô"_s, u"Jaqueta Corta-vento"_s,
                u"Meia Esportiva"_s, u"Pijama Infantil"_s, u"Saia Plissada"_s},
            {u"UN"_s, u"PC"_s}, {u"PP"_s, u"P"_s, u"M"_s, u"G"_s, u"GG"_s, u"XG"_s}, true},
        {u"Calçados"_s,
            {u"Tênis Esportivo"_s, u"Sandália Rasteira"_s, u"Chinelo de Dedo"_s,
                u"Bota Cano Médio"_s, u"Sapatilha Confort"_s, u"Sapato Social"_s},
            {u"PAR"_s, u"UN"_s},
            {u"34"_s, u"35"_s, u"36"_s, u"37"_s, u"38"_s, u"39"_s, u"40"_s, u"41"_s, u"42"_s,
                u"43"_s, u"44"_s},
            true},
        {u"Mercearia"_s,
            {u"Café Torrado e Moído"_s, u"Açúcar Cristal"_s, u"Feijão Carioca"_s,
                u"Arroz Agulhinha Tipo 1"_s, u"Macarrão Parafuso"_s, u"Óleo de Soja"_s,
                u"Farinha de Mandioca"_s, u"Biscoito Recheado"_s, u"Achocolatado em Pó"_s,
                u"Pão de Forma Integral"_s, u"Doce de Leite Pastoso"_s},
            {u"UN"_s, u"KG"_s, u"CX"_s, u"PCT"_s},
            {u"500 g"_s, u"1 kg"_s, u"5 kg"_s, u"900 ml"_s, u"200 g"_s, u"400 g"_s}, false},
        {u"Higiene e Beleza"_s,
            {u"Sabonete Glicerinado"_s, u"Creme Dental"_s, u"Xampu Anticaspa"_s,
                u"Condicionador Nutrição"_s, u"Desodorante Aerossol"_s, u"Escova de Dentes Macia"_s,
                u"Protetor Solar FPS 50"_s},
            {u"UN"_s, u"CX"_s}, {u"90 g"_s, u"200 ml"_s, u"350 ml"_s, u"1 un"_s}, false},
        {u"Papelaria"_s,
            {u"Caderno Universitário"_s, u"Caneta Esferográfica"_s, u"Lápis de Cor"_s,
                u"Borracha Branca"_s, u"Mochila Escolar"_s, u"Estojo Duplo"_s, u"Cola Bastão"_s},
            {u"UN"_s, u"CX"_s, u"PCT"_s}, {QString(), u"10 matérias"_s, u"12 cores"_s, u"1 un"_s},
            true},
        {u"Utilidades Domésticas"_s,
            {u"Panela de Pressão"_s, u"Jogo de Copos"_s, u"Pano de Prato"_s, u"Garrafa Térmica"_s,
                u"Tábua de Corte"_s, u"Lixeira com Pedal"_s},
            {u"UN"_s, u"PC"_s, u"CJ"_s}, {QString(), u"4,5 L"_s, u"6 peças"_s, u"1 L"_s}, true},
    }};
    return list;
}

const QStringList &qualifiers()
{
    static const QStringList list {QString(), u"Premium"_s, u"Tradicional"_s, u"Econômico"_s,
        u"Infantil"_s, u"Feminino"_s, u"Masculino"_s, u"Orgânico"_s, u"Edição Especial"_s,
        u"Zero Açúcar"_s};
    return list;
}

const QStringList &colours()
{
    static const QStringList list {u"Azul"_s, u"Azul-marinho"_s, u"Vermelho"_s, u"Preto"_s,
        u"Branco"_s, u"Verde-limão"_s, u"Cinza Mescla"_s, u"Rosé"_s, u"Marrom Café"_s,
        u"Amarelo Ouro"_s, u"Lilás"_s};
    return list;
}

struct Supplier
{
    QString razao; // empty: the supplier is known by its trade name only
    QString fantasia;
};

const std::array<Supplier, 10> &suppliers()
{
    static const std::array<Supplier, 10> list {{
        {u"Confecções Aurora Ltda"_s, u"Aurora Modas"_s},
        {u"Indústria de Alimentos São Jorge S.A."_s, u"São Jorge"_s},
        {u"Distribuidora Paraná Comércio Ltda"_s, u"Dist. Paraná"_s},
        {QString(), u"Zé do Calçado"_s},
        {u"Higiene Brasil Cosméticos Eireli"_s, u"HB Cosméticos"_s},
        {QString(), u"Papelaria Estrela"_s},
        {u"Utilidades Lar & Cia Ltda"_s, u"Lar & Cia"_s},
        {u"Têxtil Nordeste Ltda"_s, u"Nordeste Têxtil"_s},
        {u"Moinho Grão Dourado Ltda"_s, u"Grão Dourado"_s},
        {QString(), u"Doces da Vovó Inês"_s},
    }};
    return list;
}

class Random final
{
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    { }
    // Modulo of the engine's own output: the same on every platform, unlike the
    // standard distributions.
    int below(int bound) { return int(m_engine() % std::uint64_t(bound)); }
    template<typename List> const auto &pick(const List &list)
    {
        return list[below(int(list.size()))];
    }

private:
    std::mt19937_64 m_engine;
};

// GS1 check digit of the digits before it (EAN-8, UPC-A, EAN-13, GTIN-14).
int gs1CheckDigit(const QString &digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits.at(digits.size() - 1 - i).digitValue();
        sum += i % 2 == 0 ? 3 * digit : digit;
    }
    return (10 - sum % 10) % 10;
}

QString withCheckDigit(const QString &digits)
{
    return digits + QString::number(gs1CheckDigit(digits));
}

// Mostly valid EAN-13, then EAN-8, wrong check digits, the shop's own alphanumeric
// codes, 12-digit UPC-A and 14-digit GTINs. The product number keeps them unique.
QString barCode(int number, int roll)
{
    const QString nine = u"%1"_s.arg(number, 9, 10, QLatin1Char('0'));
    if (roll < 60)
        return withCheckDigit(u"789"_s + nine);
    if (roll < 68)
        return withCheckDigit(u"7"_s + u"%1"_s.arg(number % 1000000, 6, 10, QLatin1Char('0')));
    if (roll < 74) {
        const QString twelve = u"789"_s + nine;
        return twelve + QString::number((gs1CheckDigit(twelve) + 1) % 10);
    }
    if (roll < 84)
        return u"PRD-%1"_s.arg(QString::number(number, 36).toUpper());
    if (roll < 92)
        return withCheckDigit(u"0"_s + u"%1"_s.arg(number, 10, 10, QLatin1Char('0')));
    return withCheckDigit(u"1789"_s + nine);
}

QString money(qint64 cents)
{
    return u"%1.%2"_s.arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString moment(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(MomentFormat);
}

qint64 epochOf(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

struct Promotion
{
    QString start;
    QString end;
};

// Fixed dates keep the folder the same on every run: running promotions last
// until the end of 2036, future ones start after that.
Promotion promotion(int roll)
{
    if (roll < 10)
        return {u"2024-01-01 00:00:00"_s, u"2036-12-31 23:59:59"_s};
    if (roll < 15)
        return {u"2023-03-01 00:00:00"_s, u"2023-04-30 23:59:59"_s};
    if (roll < 20)
        return {u"2037-01-01 00:00:00"_s, u"2037-02-28 23:59:59"_s};
    return {};
}

QJsonObject product(int index, Random &random)
{
    const int number = index + 1;
    const Category &category = random.pick(categories());
    const int supplierIndex = random.below(int(suppliers().size()));
    const Supplier &supplier = suppliers()[size_t(supplierIndex)];

    QString name = random.pick(category.items);
    const QString &qualifier = random.pick(qualifiers());
    if (!qualifier.isEmpty())
        name += u' ' + qualifier;
    name += u' ' + supplier.fantasia;
    if (random.below(10) == 0)
        name = name.toLower();

    const qint64 whole = random.below(500) + 1;
    const qint64 retail = whole * 100 - std::array {10, 1, 51, 0}[size_t(random.below(4))];
    const int wholesaleRoll = random.below(100);
    const qint64 wholesale = retail * 85 / 100;

    const qint64 registered = epochOf(2020, 1, 1) + random.below(4 * 365 * 86400);
    const qint64 lastChange = epochOf(2024, 7, 1) - 1;
    const qint64 changed
        = registered + random.below(int(std::min<qint64>(900 * 86400, lastChange - registered)));

    const int activeRoll = random.below(100);
    const QString ativo = activeRoll < 2 ? u"0"_s : (activeRoll < 3 ? u"2"_s : u"1"_s);
    const int idGrade = 100000 + number;

    QJsonObject object;
    object.insert("ativo"_L1, ativo);
    object.insert("codigo_barra"_L1, barCode(number, random.below(100)));
    object.insert("descricao_classificacao"_L1, category.name);
    object.insert("data_cadastro"_L1, moment(registered));
    object.insert("descricao"_L1, name);
    object.insert("custo_medio_venda"_L1, random.below(200) == 0 ? QString() : money(retail));
    object.insert("tamanho"_L1, random.pick(category.sizes));
    object.insert("codigo_interno"_L1, QString::number(number));
    object.insert("data_alteracao"_L1, moment(changed));
    object.insert("cor"_L1, category.coloured ? random.pick(colours()) : QString());
    // The back office sends ids both as numbers and as texts.
    if (number % 5 == 0)
        object.insert("id_grade"_L1, idGrade);
    else
        object.insert("id_grade"_L1, QString::number(idGrade));
    object.insert("valor_atacado_aprazo"_L1,
        wholesaleRoll < 3 ? QString() : (wholesaleRoll < 25 ? u"0.00"_s : money(wholesale)));
    object.insert("qtd_atacado_inicio"_L1,
        wholesaleRoll < 3 ? QString()
                          : (wholesaleRoll < 25 ? u"0.00"_s
                                                : std::array {u"6.00"_s, u"10.00"_s, u"12.00"_s,
                                                    u"3.50"_s}[random.below(4)]));
    object.insert("sigla_unidade"_L1, random.pick(category.units));
    object.insert("razao_fornecedor"_L1, supplier.razao);
    object.insert("fantasia_fornecedor"_L1, supplier.fantasia);
    object.insert("id_fornecedor"_L1, supplierIndex + 1);

    const int pictureRoll = random.below(300);
    if (pictureRoll < 100)
        object.insert("caminho_imagem"_L1,
            u"%1/p%2.%3"_s.arg(AccountId).arg(idGrade).arg(
                pictureRoll % 2 == 0 ? u"png"_s : u"jpg"_s));
    else
        object.insert("caminho_imagem"_L1, QJsonValue::Null);

    const Promotion promo = promotion(random.below(100));
    if (promo.start.isEmpty()) {
        object.insert("promo_disponivel_inicio"_L1, QJsonValue::Null);
        object.insert("promo_disponivel_final"_L1, QJsonValue::Null);
        object.insert("promo_valor_varejo"_L1, u"0"_s);
        object.insert("promo_valor_atacado"_L1, u"0"_s);
    } else {
        object.insert("promo_disponivel_inicio"_L1, promo.start);
        object.insert("promo_disponivel_final"_L1, promo.end);
        object.insert("promo_valor_varejo"_L1, money(qMax<qint64>(retail * 80 / 100, 1)));
        object.insert("promo_valor_atacado"_L1,
            wholesaleRoll < 25 ? u"0"_s : money(qMax<qint64>(wholesale * 80 / 100, 1)));
    }
    return object;
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(contents) != contents.size())
        throw Erro(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

QByteArray encodePicture(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw Erro(u"cannot encode a %1 picture"_s.arg(QString::fromLatin1(format)));
    return bytes;
}

// Shapes only: drawing text would need the font database of a GUI application.
QImage picture(int variant, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((variant * 37) % 360, 60, 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((variant * 37 + 180) % 360, 200, 90));
    const int margin = qMin(width, height) / 6;
    if (variant % 3 == 0)
        painter.drawEllipse(QRect(margin, margin, width - 2 * margin, height - 2 * margin));
    else if (variant % 3 == 1)
        painter.drawRect(QRect(margin, margin, width - 2 * margin, height - 2 * margin));
    else
        painter.drawPolygon(QPolygon({QPoint(width / 2, margin),
            QPoint(width - margin, height - margin), QPoint(margin, height - margin)}));
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(0, height - margin / 2, width, margin / 2));
    return image;
}

QByteArray jsonLines(const QList<QByteArray> &elements)
{
    return "[\n" + elements.join(",\n") + "\n]\n";
}

QByteArray accounts()
{
    // Demo data, not a secret of a real shop.
    const auto account = [](const QString &usuario, const QString &id, const QString &nome,
                             const QString &sitlog) {
        return QJsonObject {{"usuario"_L1, usuario}, {"senha"_L1, u"demo"_s}, {"status"_L1, 200},
            {"id_cadastro"_L1, id}, {"nome_usuario"_L1, nome}, {"sitlog"_L1, sitlog}};
    };
    const QJsonArray list {account(u"10001"_s, AccountId, u"Loja Demonstração"_s, u"0"_s),
        account(u"10002"_s, u"502"_s, u"Loja Bloqueada"_s, u"1"_s),
        account(u"10003"_s, u"503"_s, u"Loja Cancelada"_s, u"2"_s)};
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

// One record of 52 "key:value" fields; the station reads the name at 2, the
// logo path at 28 and the complement at 49.
QString companyPayload()
{
    QStringList fields;
    for (int i = 0; i < 52; ++i)
        fields.append(u"campo%1:"_s.arg(i, 2, 10, QLatin1Char('0')));
    const auto set = [&fields](int position, const QString &key, const QString &value) {
        fields[position] = key + u':' + value;
    };
    set(0, u"id_empresa"_s, AccountId);
    set(1, u"cnpj"_s, u"12.345.678/0001-95"_s);
    set(2, u"nome_fantasia"_s, u"Loja Demonstração Zadozuvod"_s);
    set(3, u"razao_social"_s, u"Comércio de Variedades Demonstração Ltda"_s);
    set(4, u"endereco"_s, u"Rua das Acácias"_s);
    set(5, u"numero"_s, u"1234"_s);
    set(6, u"bairro"_s, u"Jardim São Paulo"_s);
    set(7, u"cidade"_s, u"Maringá"_s);
    set(8, u"uf"_s, u"PR"_s);
    set(9, u"cep"_s, u"87000-000"_s);
    set(10, u"telefone"_s, u"(44) 3000-0000"_s);
    set(11, u"email"_s, u"contato@lojademo.com.br"_s);
    set(12, u"horario"_s, u"08:00 às 18:00"_s);
    set(28, u"caminho_logomarca"_s, LogoPath);
    set(49, u"complemento"_s, u"Loja 2 – Térreo"_s);
    return fields.join(u',');
}

QString clientPayload()
{
    return u"id_cliente:1,nome:Consumidor Final,cpf:#id_cliente:2,nome:José Conceição,cpf:123.456.789-09"_s;
}

QByteArray policy()
{
    const QJsonObject object {{"dataLimite"_L1, u"31/12/2036"_s},
        {"dataServidor"_L1, u"01/03/2024"_s}, {"versaoOnline"_L1, u"1.0"_s}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

DemoDataGenerator::DemoDataGenerator(int productCount, std::uint64_t seed)
    : m_productCount(productCount)
    , m_seed(seed)
{
    if (productCount < 0)
        throw Erro(u"the product count must not be negative"_s);
}

void DemoDataGenerator::write(const QString &folder) const
{
    const QDir dir(folder);
    if (!QDir().mkpath(dir.absolutePath()))
        throw Erro(u"cannot create %1"_s.arg(dir.absolutePath()));

    // Few distinct pictures, encoded once: encoding one per product would cost
    // most of the generation time.
    std::array<QByteArray, PictureVariants> pngs;
    std::array<QByteArray, PictureVariants> jpegs;
    for (int variant = 0; variant < PictureVariants; ++variant) {
        pngs[size_t(variant)] = encodePicture(picture(variant, 120, 120), "PNG");
        jpegs[size_t(variant)] = encodePicture(picture(variant, 160, 120), "JPEG");
    }

    Random random(m_seed);
    QList<QByteArray> catalogue;
    catalogue.reserve(m_productCount);
    for (int i = 0; i < m_productCount; ++i) {
        const QJsonObject object = product(i, random);
        catalogue.append(QJsonDocument(object).toJson(QJsonDocument::Compact));
        const QString picturePath = object.value("caminho_imagem"_L1).toString();
        if (!picturePath.isEmpty()) {
            const auto &variants = picturePath.endsWith(u".png"_s) ? pngs : jpegs;
            writeFile(dir.filePath(u"fotos_produtos/"_s + picturePath),
                variants[size_t(i % PictureVariants)]);
        }
    }
    writeFile(dir.filePath(u"catalogue.json"_s), jsonLines(catalogue));
    writeFile(dir.filePath(u"accounts.json"_s), accounts());
    writeFile(dir.filePath(u"empresa.txt"_s), companyPayload().toUtf8());
    writeFile(dir.filePath(u"cliente.txt"_s), clientPayload().toUtf8());
    writeFile(dir.filePath(u"ex/"_s + LogoPath), encodePicture(picture(7, 300, 100), "PNG"));
    writeFile(dir.filePath(u"policy.json"_s), policy());
}
