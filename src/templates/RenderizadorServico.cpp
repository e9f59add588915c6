#include "RenderizadorServico.h"

#include "Erro.h"
#include "Etiqueta.h"
#include "HttpClient.h"
#include "ImpressaoFila.h"
#include "ServiceUrls.h"
#include "TUtility.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTempoLimiteMs = 10000;

// A form of one plain field; the boundary never occurs in the value.
QByteArray corpoMultipart(const QByteArray &campo, const QByteArray &valor, QByteArray &limite)
{
    do {
        limite = "zadozuvod-"_ba + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    } while (valor.contains(limite));
    return "--"_ba + limite + "\r\nContent-Disposition: form-data; name=\""_ba + campo
        + "\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"_ba + valor + "\r\n--"_ba + limite
        + "--\r\n"_ba;
}

} // namespace

RenderizadorServico::RenderizadorServico(Mensagem mensagem, AbridorEndereco abridor)
    : m_mensagem(std::move(mensagem))
    , m_abridor(std::move(abridor))
{ }

QString RenderizadorServico::codigoResolucao(const QString &dpi)
{
    static const QStringList codigos = {u"8"_s, u"12"_s, u"24"_s};
    return codigos.value(Etiqueta::opcoesDpi().indexOf(dpi));
}

QUrl RenderizadorServico::enderecoRequisicao(const QString &dpi) const
{
    return QUrl(ServiceUrls::labelaryBaseUrl() + u"v1/printers/"_s + codigoResolucao(dpi)
        + u"dpmm/labels/4.2x0.7/0/?"_s);
}

QUrl RenderizadorServico::enderecoNavegador(const QUrl &endereco, const QString &zpl)
{
    // Every character outside the unreserved set is encoded, so the text cannot end
    // the query or add anything to the address.
    return QUrl(
        endereco.toString(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(zpl)),
        QUrl::StrictMode);
}

void RenderizadorServico::ConfiguraRequisicao(HttpClient &cliente)
{
    cliente.setTimeoutMs(kTempoLimiteMs);
    cliente.useProgramCookies();
    cliente.setHeader("Connection", "keep-alive");
    cliente.setHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    cliente.setHeader("Content-Type", "application/json; charset=utf-8");
    cliente.setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
}

bool RenderizadorServico::CheckInternet() const
{
    return TUtility::CheckInternet(QUrl(ServiceUrls::labelaryBaseUrl()));
}

QByteArray RenderizadorServico::baixarPreview(const QString &zpl, const QString &dpi) const
{
    HttpClient cliente;
    ConfiguraRequisicao(cliente);
    return cliente
        .post(enderecoRequisicao(dpi), zpl.toUtf8(),
            "application/x-www-form-urlencoded; charset=utf-8")
        .corpo;
}

QString RenderizadorServico::RenderizarEtiqueta(const QUrl &endereco, const QString &zpl) const
{
    const QString arquivo = ImpressaoFila::arquivoPdf();
    try {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile::remove(arquivo);
        QFile resposta(arquivo);
        if (!resposta.open(QIODevice::WriteOnly))
            throw Erro(u"Não foi possível criar o arquivo %1."_s.arg(arquivo));

        HttpClient cliente;
        cliente.setHeader("Accept", "application/pdf");
        QByteArray limite;
        const QByteArray corpo = corpoMultipart("file", zpl.toUtf8(), limite);
        const HttpResposta http
            = cliente.post(endereco, corpo, "multipart/form-data; boundary="_ba + limite);
        if (http.status != 200) {
            resposta.close();
            QFile::remove(arquivo);
            return {};
        }
        if (resposta.write(http.corpo) != http.corpo.size())
            throw Erro(u"Não foi possível gravar o arquivo %1."_s.arg(arquivo));
        return arquivo;
    } catch (const std::exception &erro) {
        QFile::remove(arquivo);
        const Erro *nosso = dynamic_cast<const Erro *>(&erro);
        m_mensagem(u"Mensagem Técnica: "_s
            + (nosso ? nosso->mensagem() : QString::fromLocal8Bit(erro.what())));
        return {};
    }
}

QString RenderizadorServico::DownloadPreviewImagem(const QString &zpl, const QString &dpi) const
{
    const QUrl endereco = enderecoRequisicao(dpi);
    const QString arquivo = RenderizarEtiqueta(endereco, zpl);
    if (arquivo.isEmpty())
        abrirNoNavegador(endereco, zpl);
    return arquivo;
}

void RenderizadorServico::abrirNoNavegador(const QUrl &endereco, const QString &zpl) const
{
    m_abridor(enderecoNavegador(endereco, zpl));
}

QByteArray RenderizadorServico::renderizarPdf(const QString &zpl, const QString &dpi)
{
    const QString arquivo = DownloadPreviewImagem(zpl, dpi);
    if (arquivo.isEmpty())
        return {};
    QFile documento(arquivo);
    if (!documento.open(QIODevice::ReadOnly))
        return {};
    return documento.readAll();
}

void RenderizadorServico::abrirNoSistema(const QUrl &endereco)
{
    QDesktopServices::openUrl(endereco);
}
