#pragma once

#include "RenderizadorPdf.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class HttpClient;

// The requests to the ZPL II rendering service (LabelaryBaseUrl): the preview
// picture of the template editor and the PDF document of a printed row on the
// Davavu path. The service always draws label 0 of a 4.2 × 0.7 inch label.
class RenderizadorServico final : public RenderizadorPdf
{
public:
    // A plain message box.
    using Mensagem = std::function<void(const QString &texto)>;
    // The operating system's "open" action for a web address.
    using AbridorEndereco = std::function<void(const QUrl &endereco)>;

    explicit RenderizadorServico(Mensagem mensagem, AbridorEndereco abridor = abrirNoSistema);

    // "8", "12" or "24" dots per millimetre for "dpi203", "dpi300", "dpi600"; empty otherwise.
    static QString codigoResolucao(const QString &dpi);
    QUrl enderecoRequisicao(const QString &dpi) const;
    // The service's own page for the ZPL text: the request address followed by the
    // percent-encoded text.
    static QUrl enderecoNavegador(const QUrl &endereco, const QString &zpl);

    static void ConfiguraRequisicao(HttpClient &cliente);
    // The service's host accepts a connection.
    bool CheckInternet() const;

    // The PNG picture of label 0; raises Erro when the request fails.
    QByteArray baixarPreview(const QString &zpl, const QString &dpi) const;
    // The multipart request for a PDF document, written to ImpressaoFila::arquivoPdf().
    // The file's path, or empty after a failure (the operator has been told).
    QString RenderizarEtiqueta(const QUrl &endereco, const QString &zpl) const;
    // RenderizarEtiqueta at the template's resolution; when it gives nothing, the
    // service's page for the row opens in the browser.
    QString DownloadPreviewImagem(const QString &zpl, const QString &dpi) const;
    void abrirNoNavegador(const QUrl &endereco, const QString &zpl) const;

    QByteArray renderizarPdf(const QString &zpl, const QString &dpi) override;

    static void abrirNoSistema(const QUrl &endereco);

private:
    Mensagem m_mensagem;
    AbridorEndereco m_abridor;
};
