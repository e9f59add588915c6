#include "CamposEtiqueta.h"

#include "ConfigIni.h"

using namespace Qt::StringLiterals;

const QString CamposEtiqueta::VALOR_CAMPO_EDITAVEL = u"VALOR CAMPO EDITÁVEL"_s;

namespace {

constexpr int kUltimoValorDeProduto = 9;
constexpr int kDataCadastro = 10;
constexpr int kEmpresa = 12;
constexpr int kInf3 = 16;

} // namespace

const QStringList &CamposEtiqueta::nomes()
{
    static const QStringList lista {u"PRODUTO"_s, u"VALOR"_s, u"VALOR ATACADO"_s,
        u"CÓDIGO DE BARRA"_s, u"CÓDIGO INTERNO"_s, u"COR"_s, u"TAMANHO"_s, u"SIGLA"_s,
        u"IMAGEM PRODUTO"_s, u"LOGO EMPRESA"_s, u"DATA CADASTRO"_s, QString(), u"EMPRESA"_s,
        u"COMPLEMENTO"_s, u"INF1"_s, u"INF2"_s, u"INF3"_s, VALOR_CAMPO_EDITAVEL,
        u"VALOR PROMOCAO"_s};
    return lista;
}

int CamposEtiqueta::posicao(const QString &nome)
{
    return int(nomes().indexOf(nome));
}

bool CamposEtiqueta::ehLinhaEmpresa(const QString &nome)
{
    const int p = posicao(nome);
    return p >= kEmpresa && p <= kInf3;
}

const QStringList &CamposEtiqueta::nomesSemProduto()
{
    static const QStringList lista {
        u"EMPRESA"_s, u"COMPLEMENTO"_s, u"INF1"_s, u"INF2"_s, u"INF3"_s, VALOR_CAMPO_EDITAVEL};
    return lista;
}

bool CamposEtiqueta::ehCampoDeProduto(const QString &nome)
{
    return !nomesSemProduto().contains(nome);
}

bool CamposEtiqueta::valorEditavelSomenteLeitura(const QString &nome)
{
    const int p = posicao(nome);
    return p >= 0 && p <= kUltimoValorDeProduto;
}

QString CamposEtiqueta::valorEditavelAoSair(
    const QString &nome, const QString &valorAtual, const ConfigIni &config)
{
    const int p = posicao(nome);
    switch (p) {
    case 12:
        return config.nomeEmpresa();
    case 13:
        return config.complemento();
    case 14:
    case 15:
    case 16:
        return config.informacao(p - 13);
    default:
        break;
    }
    if (p >= 0 && p <= kDataCadastro)
        return {};
    return valorAtual;
}
