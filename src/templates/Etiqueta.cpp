#include "Etiqueta.h"

#include "TRvtETQTypes.h"

using namespace Qt::StringLiterals;

namespace {

enum class Tipo
{
    Inteiro,
    Decimal,
    Texto
};

struct DefinicaoColuna
{
    const char16_t *nome;
    Tipo tipo;
    int tamanho;
};

constexpr std::array<DefinicaoColuna, Etiqueta::NumColunas> kColunas {{
    {u"CODIGO", Tipo::Inteiro, 0},
    {u"DESCRICAO", Tipo::Texto, 50},
    {u"LARGURA", Tipo::Decimal, 0},
    {u"ALTURA", Tipo::Decimal, 0},
    {u"ESQUERDA", Tipo::Decimal, 0},
    {u"TOPO", Tipo::Decimal, 0},
    {u"COLUNAS", Tipo::Inteiro, 0},
    {u"ESPACAMENTO", Tipo::Decimal, 0},
    {u"BARRA_ALTURA", Tipo::Decimal, 0},
    {u"BARRA_LARGURA", Tipo::Decimal, 0},
    {u"BARRA_FINA", Tipo::Decimal, 0},
    {u"PORTA", Tipo::Texto, 100},
    {u"MODELO", Tipo::Texto, 30},
    {u"DPI", Tipo::Texto, 20},
    {u"BACKFEED", Tipo::Texto, 20},
    {u"INVERTIDO", Tipo::Texto, 1},
    {u"ORIENTACAO", Tipo::Texto, 10},
    {u"AVANCO_FEED", Tipo::Inteiro, 0},
    {u"ESPACO_TEXTO", Tipo::Inteiro, 0},
}};

const DefinicaoColuna &definicao(ColunaEtiqueta coluna)
{
    return kColunas[std::size_t(coluna)];
}

QVariant normalizado(Tipo tipo, const QVariant &valor)
{
    // A null text is bound as NULL, so it is kept as one.
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isNull()))
        return {};
    switch (tipo) {
    case Tipo::Inteiro:
        return valor.toInt();
    case Tipo::Decimal:
        return valor.toDouble();
    case Tipo::Texto:
        break;
    }
    // CHAR columns come back padded with blanks.
    QString texto = valor.toString();
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

template<typename Enum> QStringList nomesMembros()
{
    QStringList nomes;
    for (std::size_t i = 0; i < RvtNomesMembros<Enum>::nomes.size(); ++i)
        nomes.append(NomeMembro(static_cast<Enum>(i)));
    return nomes;
}

} // namespace

QString Etiqueta::nomeColuna(ColunaEtiqueta coluna)
{
    return QStringView(definicao(coluna).nome).toString();
}

Etiqueta Etiqueta::doRegistro(const QSqlRecord &registro)
{
    Etiqueta etiqueta;
    for (int i = 0; i < NumColunas; ++i) {
        const auto coluna = static_cast<ColunaEtiqueta>(i);
        etiqueta.m_valores[std::size_t(i)]
            = normalizado(definicao(coluna).tipo, registro.value(nomeColuna(coluna)));
    }
    return etiqueta;
}

Etiqueta Etiqueta::nova(int codigo, const QString &porta)
{
    Etiqueta etiqueta;
    etiqueta.setValor(ColunaEtiqueta::CODIGO, codigo);
    etiqueta.setValor(ColunaEtiqueta::DESCRICAO, QString());
    for (ColunaEtiqueta zero :
        {ColunaEtiqueta::LARGURA, ColunaEtiqueta::ALTURA, ColunaEtiqueta::ESQUERDA,
            ColunaEtiqueta::TOPO, ColunaEtiqueta::COLUNAS, ColunaEtiqueta::ESPACAMENTO,
            ColunaEtiqueta::AVANCO_FEED, ColunaEtiqueta::ESPACO_TEXTO})
        etiqueta.setValor(zero, 0);
    for (ColunaEtiqueta barra :
        {ColunaEtiqueta::BARRA_ALTURA, ColunaEtiqueta::BARRA_LARGURA, ColunaEtiqueta::BARRA_FINA})
        etiqueta.setValor(barra, 2);
    etiqueta.setValor(ColunaEtiqueta::INVERTIDO, u"N"_s);
    etiqueta.setValor(ColunaEtiqueta::MODELO, opcoesModelo().first());
    etiqueta.setValor(ColunaEtiqueta::DPI, opcoesDpi().at(2));
    etiqueta.setValor(ColunaEtiqueta::BACKFEED, opcoesBackfeed().first());
    etiqueta.setValor(ColunaEtiqueta::ORIENTACAO, opcoesOrientacao().first());
    etiqueta.setValor(ColunaEtiqueta::PORTA, porta);
    return etiqueta;
}

QStringList Etiqueta::opcoesModelo()
{
    return nomesMembros<TRvtETQModelo>();
}
QStringList Etiqueta::opcoesDpi()
{
    return nomesMembros<TRvtETQDPI>();
}
QStringList Etiqueta::opcoesBackfeed()
{
    return nomesMembros<TRvtETQBackFeed>();
}
QStringList Etiqueta::opcoesInvertido()
{
    return {u"N"_s, u"S"_s};
}
QStringList Etiqueta::opcoesOrientacao()
{
    return {u"NORMAL"_s, u"270"_s, u"180"_s, u"90"_s};
}

const QVariant &Etiqueta::valor(ColunaEtiqueta coluna) const
{
    return m_valores[std::size_t(coluna)];
}

void Etiqueta::setValor(ColunaEtiqueta coluna, const QVariant &valor)
{
    m_valores[std::size_t(coluna)] = normalizado(definicao(coluna).tipo, valor);
}

QString Etiqueta::texto(ColunaEtiqueta coluna) const
{
    const QVariant &v = valor(coluna);
    if (v.isNull())
        return {};
    if (definicao(coluna).tipo != Tipo::Decimal)
        return v.toString();
    QString numero = QString::number(v.toDouble(), 'f', 2);
    while (numero.endsWith(u'0'))
        numero.chop(1);
    if (numero.endsWith(u'.'))
        numero.chop(1);
    return numero.replace(u'.', u',');
}

void Etiqueta::setTexto(ColunaEtiqueta coluna, const QString &texto)
{
    const Tipo tipo = definicao(coluna).tipo;
    if (tipo == Tipo::Texto) {
        setValor(coluna, texto);
        return;
    }
    const QString limpo = texto.trimmed();
    bool ok = false;
    const QVariant numero = tipo == Tipo::Inteiro
        ? QVariant(limpo.toInt(&ok))
        : QVariant(QString(limpo).replace(u',', u'.').toDouble(&ok));
    setValor(coluna, ok ? numero : QVariant());
}

int Etiqueta::tamanhoMaximo(ColunaEtiqueta coluna)
{
    return definicao(coluna).tamanho;
}

int Etiqueta::codigo() const
{
    return valor(ColunaEtiqueta::CODIGO).toInt();
}
QString Etiqueta::descricao() const
{
    return valor(ColunaEtiqueta::DESCRICAO).toString();
}
double Etiqueta::largura() const
{
    return valor(ColunaEtiqueta::LARGURA).toDouble();
}
double Etiqueta::altura() const
{
    return valor(ColunaEtiqueta::ALTURA).toDouble();
}
double Etiqueta::esquerda() const
{
    return valor(ColunaEtiqueta::ESQUERDA).toDouble();
}
double Etiqueta::topo() const
{
    return valor(ColunaEtiqueta::TOPO).toDouble();
}
int Etiqueta::colunas() const
{
    return valor(ColunaEtiqueta::COLUNAS).toInt();
}
double Etiqueta::barraAltura() const
{
    return valor(ColunaEtiqueta::BARRA_ALTURA).toDouble();
}
double Etiqueta::barraLargura() const
{
    return valor(ColunaEtiqueta::BARRA_LARGURA).toDouble();
}
double Etiqueta::barraFina() const
{
    return valor(ColunaEtiqueta::BARRA_FINA).toDouble();
}
QString Etiqueta::porta() const
{
    return valor(ColunaEtiqueta::PORTA).toString();
}
QString Etiqueta::modelo() const
{
    return valor(ColunaEtiqueta::MODELO).toString();
}
QString Etiqueta::dpi() const
{
    return valor(ColunaEtiqueta::DPI).toString();
}
QString Etiqueta::backfeed() const
{
    return valor(ColunaEtiqueta::BACKFEED).toString();
}
QString Etiqueta::invertido() const
{
    return valor(ColunaEtiqueta::INVERTIDO).toString();
}
QString Etiqueta::orientacao() const
{
    return valor(ColunaEtiqueta::ORIENTACAO).toString();
}
int Etiqueta::avancoFeed() const
{
    return valor(ColunaEtiqueta::AVANCO_FEED).toInt();
}
int Etiqueta::espacoTexto() const
{
    return valor(ColunaEtiqueta::ESPACO_TEXTO).toInt();
}
