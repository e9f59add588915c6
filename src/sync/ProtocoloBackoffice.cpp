#include "ProtocoloBackoffice.h"

#include "ArquivoZip.h"
#include "ClienteSincronizacao.h"
#include "Cp1252.h"
#include "Erro.h"
#include "Paths.h"
#include "ProgressoSincronizacao.h"
#include "ServiceUrls.h"
#include "SessaoUsuario.h"
#include "TDmPrincipal.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString kCatalogo = u"web_control/sincronismo/sincronizaEtiquetaJSON.php"_s;

QUrl endereco(const QString &text)
{
    return QUrl::fromEncoded(text.toUtf8());
}

QString arquivoNoDados(const QString &nome)
{
    return Paths::join(Paths::dataFolder(), nome);
}

} // namespace

ProtocoloBackoffice::ProtocoloBackoffice(
    TDmPrincipal &dataModule, ClienteSincronizacao &cliente, const SessaoUsuario &sessao)
    : m_dataModule(dataModule)
    , m_cliente(cliente)
    , m_sessao(sessao)
{ }

QString ProtocoloBackoffice::consulta(const QString &tabela, const QString &tipo)
{
    const QString dataSinc = m_sessao.Primeiro_Login
        ? QString()
        : CodificaUrl(GetLastDataSinc(m_dataModule).replace(u'/', u'-'));
    // Percent-encoded so that "&" or "#" in them cannot cut the query or add keys.
    return u"?CODIGO="_s + codificaValorConsulta(m_sessao.usuario.trimmed()) + u"&SENHA="_s
        + codificaValorConsulta(m_sessao.senha.trimmed()) + u"&TABELA="_s + tabela + u"&SINC="_s
        + m_sessao.tipoSincronismo + u"&TYPE="_s + tipo + u"&DATA_SINC="_s + dataSinc
        + u"&NOVA_SINCRONIA=1"_s;
}

QString ProtocoloBackoffice::pedido(const QString &text)
{
    HttpClient &http = m_cliente.IdHTTP1();
    http.setMaxBodyBytes(kLimiteResposta);
    return QString::fromUtf8(http.get(endereco(text)).corpo);
}

QString ProtocoloBackoffice::getLoopProdutos()
{
    m_cliente.prepararCatalogo();
    return pedido(ServiceUrls::baseUrl() + kCatalogo + consulta(u"buscQtdTot"_s, QString()));
}

QString ProtocoloBackoffice::getProdutos(const QString &qtdlimite)
{
    m_cliente.prepararCatalogo();
    return pedido(ServiceUrls::baseUrl() + kCatalogo + consulta(u"prod"_s, qtdlimite));
}

QString ProtocoloBackoffice::getProdutosWithPromotion(const QString &qtdlimite)
{
    m_cliente.prepararCatalogo();
    return pedido(
        ServiceUrls::baseUrl() + kCatalogo + consulta(u"prod"_s, qtdlimite) + u"&TABELA=promo"_s);
}

QString ProtocoloBackoffice::getNomeArquivo(
    const QString &enderecoArq, const QString &tabelaArq, const QString &qtdlimite)
{
    HttpClient &http = m_cliente.prepararNomeArquivo();
    http.setMaxBodyBytes(kLimiteResposta);
    return Cp1252::decode(http.get(endereco(enderecoArq + consulta(tabelaArq, qtdlimite))).corpo);
}

QString ProtocoloBackoffice::getDadosWeb(const QString &enderecoWeb, const QString &tabelaWeb,
    const QString &qtdloop, ProgressoSincronizacao &progresso)
{
    QString result;
    try {
        const QString address = ServiceUrls::baseUrl() + enderecoWeb;
        const QString name = getNomeArquivo(address, tabelaWeb, qtdloop);
        if (name.isEmpty())
            return {};
        if (tabelaWeb == u"buscQtdTot"_s) {
            result = name;
        } else {
            // The name becomes a local file name: it must stay in the data folder.
            if (!ArquivoZip::nomeDentroDaPasta(name) || name.contains(u'/') || name.contains(u'\\'))
                throw Erro(u"O servidor indicou um arquivo de dados inválido: \"%1\"."_s.arg(name));
            BaixaZip(name);
            result = leTexto(name);
        }
        if (tabelaWeb == u"down"_s)
            getNomeArquivo(address, tabelaWeb, qtdloop);
    } catch (const Erro &error) {
        progresso.aviso(u"Zadozuvod"_s, error.mensagem());
    }
    return result;
}

bool ProtocoloBackoffice::DownloadFile(const QString &Source, const QString &nomearq)
{
    try {
        QFile::remove(Source);
        HttpClient http(ClienteSincronizacao::kTempoLimiteMs);
        http.setMaxBodyBytes(kLimiteArquivoDados);
        const HttpResposta answer = http.get(
            endereco(ServiceUrls::baseUrl() + u"web_control/sincronismo/"_s + nomearq + u".zip"_s));
        QSaveFile file(arquivoNoDados(nomearq + u".zip"_s));
        return file.open(QIODevice::WriteOnly) && file.write(answer.corpo) == answer.corpo.size()
            && file.commit();
    } catch (const std::exception &) {
        return false;
    }
}

bool ProtocoloBackoffice::BaixaZip(const QString &nomearq)
{
    const QString archive = arquivoNoDados(nomearq + u".zip"_s);
    if (!DownloadFile(archive, nomearq))
        return false;
    try {
        ArquivoZip::extrair(archive, Paths::dataFolder(), kLimiteArquivoDados);
    } catch (...) {
        QFile::remove(archive);
        throw;
    }
    QFile::remove(archive);
    return true;
}

QString ProtocoloBackoffice::leTexto(const QString &nomearq)
{
    QFile file(arquivoNoDados(nomearq + u".nx1"_s));
    if (!file.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível abrir o arquivo \"%1\": %2"_s.arg(
            file.fileName(), file.errorString()));
    QByteArray payload;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            throw Erro(u"Não foi possível ler o arquivo \"%1\": %2"_s.arg(
                file.fileName(), file.errorString()));
        payload = QByteArray::fromBase64(line.trimmed());
    }
    file.close();
    file.remove();
    return Cp1252::decode(payload);
}

QString ProtocoloBackoffice::GetLastDataSinc(TDmPrincipal &dataModule)
{
    QSqlQuery query(dataModule.Conexao());
    TDmPrincipal::executar(query, u"SELECT MAX(data_sinc) as data_sinc FROM sincronismo"_s);
    if (!query.next() || query.value(0).isNull())
        return {};
    const QDateTime moment = query.value(0).toDateTime();
    if (!moment.isValid() || moment.date() == QDate(1899, 12, 30))
        return {};
    return moment.toString(u"yyyy/MM/dd HH:mm:ss"_s);
}

QString ProtocoloBackoffice::CodificaUrl(const QString &texto)
{
    static const QString kReservados = u" #%*<>[]"_s;
    QString result;
    for (const QChar c : texto) {
        if (kReservados.contains(c) || c.unicode() < 33 || c.unicode() > 128)
            result += u"%%1"_s.arg(uint(c.unicode()), 2, 16, QChar(u'0')).toUpper();
        else
            result += c;
    }
    return result;
}
