#include "PortaCupsRaw.h"

#include "Erro.h"

#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype tamanhoBloco = 64 * 1024;

QString textoErroCups()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// cupsGetNamedDest reads "printer/instance"; names with these characters are never
// CUPS printers, so they are not looked up.
bool podeSerNomeCups(const QString &nome)
{
    return !nome.isEmpty() && !nome.contains(u'/') && !nome.contains(u'#') && !nome.contains(u' ')
        && !nome.contains(u'\t');
}

} // namespace

PortaCupsRaw::PortaCupsRaw(QString destino)
    : m_destino(std::move(destino))
{ }

bool PortaCupsRaw::destinoExiste(const QString &destino)
{
    if (!podeSerNomeCups(destino))
        return false;
    cups_dest_t *encontrado
        = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destino.toUtf8().constData(), nullptr);
    cupsFreeDests(encontrado ? 1 : 0, encontrado);
    return encontrado != nullptr;
}

void PortaCupsRaw::abrir()
{
    const QByteArray nome = m_destino.toUtf8();
    cups_dest_t *encontrado = cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, m_destino.isEmpty() ? nullptr : nome.constData(), nullptr);
    if (!encontrado) {
        if (m_destino.isEmpty())
            throw Erro(u"Nenhuma impressora padrão definida no CUPS: "_s + textoErroCups());
        throw Erro(
            u"Impressora \"%1\" não encontrada no CUPS: %2"_s.arg(m_destino, textoErroCups()));
    }
    m_destino = QString::fromUtf8(encontrado->name);
    cupsFreeDests(1, encontrado);
}

void PortaCupsRaw::escrever(const QByteArray &bytes)
{
    const QByteArray nome = m_destino.toUtf8();
    const auto falha = [this](const QString &passo) {
        return Erro(u"Não foi possível imprimir na impressora \"%1\" do CUPS (%2): %3"_s.arg(
            m_destino, passo, textoErroCups()));
    };
    const int trabalho
        = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), "Zadozuvod", 0, nullptr);
    if (trabalho == 0)
        throw falha(u"criação do trabalho"_s);
    if (cupsStartDocument(
            CUPS_HTTP_DEFAULT, nome.constData(), trabalho, "Zadozuvod", CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        const Erro erro = falha(u"início do documento"_s);
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), trabalho, 0);
        throw erro;
    }
    for (qsizetype inicio = 0; inicio < bytes.size(); inicio += tamanhoBloco) {
        const qsizetype tamanho = std::min(tamanhoBloco, bytes.size() - inicio);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData() + inicio, size_t(tamanho))
            != HTTP_STATUS_CONTINUE) {
            const Erro erro = falha(u"envio dos dados"_s);
            cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
            cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), trabalho, 0);
            throw erro;
        }
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) != IPP_STATUS_OK)
        throw falha(u"fim do documento"_s);
}

QString PortaCupsRaw::descricao() const
{
    return u"CUPS raw "_s + (m_destino.isEmpty() ? u"(impressora padrão)"_s : m_destino);
}
