#include "SyncTestSupport.h"

#include "BackofficeData.h"
#include "GravaLog.h"
#include "Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

QJsonObject produto(int idGrade, const QString &ean, const QJsonObject &changes)
{
    QJsonObject object {
        {u"ativo"_s, u"1"_s},
        {u"codigo_barra"_s, ean},
        {u"descricao_classificacao"_s, u"MERCEARIA"_s},
        {u"data_cadastro"_s, u"2024-01-02 03:04:05"_s},
        {u"descricao"_s, u"Café torrado ç %1"_s.arg(idGrade)},
        {u"custo_medio_venda"_s, u"10.5"_s},
        {u"tamanho"_s, u"500G"_s},
        {u"codigo_interno"_s, u"CI%1"_s.arg(idGrade)},
        {u"data_alteracao"_s, u"2024-02-03 04:05:06"_s},
        {u"cor"_s, u"AZUL"_s},
        {u"id_grade"_s, idGrade},
        {u"valor_atacado_aprazo"_s, u"9.9"_s},
        {u"qtd_atacado_inicio"_s, u"6"_s},
        {u"sigla_unidade"_s, u"UN"_s},
        {u"razao_fornecedor"_s, u"Fornecedor Ltda"_s},
        {u"fantasia_fornecedor"_s, u"Fornecedor"_s},
        {u"id_fornecedor"_s, u"42"_s},
        {u"caminho_imagem"_s, QString()},
        {u"promo_disponivel_inicio"_s, u"2024-03-01 08:00:00"_s},
        {u"promo_disponivel_final"_s, u"2036-03-01 08:00:00"_s},
        {u"promo_valor_varejo"_s, u"0"_s},
        {u"promo_valor_atacado"_s, u"0"_s},
    };
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return object;
}

QByteArray imagem(int width, int height, QRgb colour, const char *format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QString empresa(const QString &nome, const QString &logo, const QString &complemento)
{
    QStringList fields;
    for (int i = 0; i < 50; ++i)
        fields.append(u"campo%1:valor%1"_s.arg(i));
    fields[2] = u"razao: "_s + nome + u" "_s;
    fields[28] = u"caminho_logomarca:"_s + logo;
    fields[49] = u"complemento:"_s + complemento;
    return fields.join(u',');
}

void SyncTest::TearDown()
{
    if (m_server)
        m_server->stop();
    qunsetenv("ZADOZUVOD_BASE_URL");
}

void SyncTest::escreveArquivo(const QString &relative, const QByteArray &bytes)
{
    const QString path = QDir(dataFolder()).filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void SyncTest::escreveDados(const QJsonArray &catalogue, const QString &empresaPayload)
{
    const QJsonArray accounts {QJsonObject {{u"usuario"_s, QString::fromLatin1(kUsuario)},
        {u"senha"_s, QString::fromLatin1(kSenha)}, {u"status"_s, 200}, {u"id_cadastro"_s, u"7"_s},
        {u"nome_usuario"_s, u"Loja Teste"_s}, {u"sitlog"_s, u"0"_s}}};
    escreveArquivo(u"accounts.json"_s, QJsonDocument(accounts).toJson());
    escreveArquivo(u"catalogue.json"_s, QJsonDocument(catalogue).toJson());
    if (!empresaPayload.isEmpty()) {
        escreveArquivo(u"empresa.txt"_s, empresaPayload.toUtf8());
        escreveArquivo(u"cliente.txt"_s, "id_cliente:1,nome:Consumidor");
    }
}

void SyncTest::iniciaServidor(BackofficeServer::Settings settings)
{
    settings.recordFile = m_root.file(u"pedidos.txt"_s);
    m_server = std::make_unique<BackofficeServer>(BackofficeData::load(dataFolder()), settings);
    const int port = m_server->start();
    qputenv("ZADOZUVOD_BASE_URL", "http://127.0.0.1:" + QByteArray::number(port) + "/");
}

QStringList SyncTest::pedidos() const
{
    QFile file(m_root.file(u"pedidos.txt"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList SyncTest::linhasDoLog(const QString &name) const
{
    QFile file(Paths::join(Paths::logsFolder(), gravaLogNomeArquivo(name, QDate::currentDate())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines.append(line.mid(QStringView(u"[01/03/2024 08:05:09]  - ").size()));
    return lines;
}

SessaoUsuario SyncTest::sessao(bool primeiroLogin) const
{
    SessaoUsuario result;
    result.usuario = u"  "_s + QString::fromLatin1(kUsuario) + u" "_s;
    result.senha = QString::fromLatin1(kSenha);
    result.Primeiro_Login = primeiroLogin;
    result.tipoSincronismo = primeiroLogin ? u"1"_s : u"2"_s;
    return result;
}
