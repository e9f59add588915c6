#include "PreviewTestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

ServicoDeTeste::ServicoDeTeste()
    : m_anterior(qgetenv("ZADOZUVOD_LABELARY_URL"))
{
    m_servidor.start(0);
    apontarPara({});
}

ServicoDeTeste::~ServicoDeTeste()
{
    m_servidor.stop();
    qputenv("ZADOZUVOD_LABELARY_URL", m_anterior);
}

QString ServicoDeTeste::base() const
{
    return u"http://127.0.0.1:%1/"_s.arg(m_servidor.port());
}

void ServicoDeTeste::apontarPara(const QString &caminho)
{
    qputenv("ZADOZUVOD_LABELARY_URL", (base() + caminho).toUtf8());
}

void ServicoDeTeste::parar()
{
    m_servidor.stop();
}

NavegadorGravado::NavegadorGravado()
{
    QDesktopServices::setUrlHandler(u"http"_s, this, "abrir");
}

NavegadorGravado::~NavegadorGravado()
{
    QDesktopServices::unsetUrlHandler(u"http"_s);
}

void NavegadorGravado::abrir(const QUrl &endereco)
{
    enderecos.append(endereco);
}

namespace {

QString saidaDe(const QString &programa, const QByteArray &pdf, const QStringList &depois = {})
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"documento.pdf"_s);
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size())
        return {};
    saida.close();
    QProcess processo;
    processo.start(programa, QStringList {arquivo} + depois);
    processo.waitForFinished();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

} // namespace

int paginasPdf(const QByteArray &pdf)
{
    const QRegularExpressionMatch paginas
        = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(saidaDe(u"pdfinfo"_s, pdf));
    return paginas.hasMatch() ? paginas.captured(1).toInt() : -1;
}

QString textoPdf(const QByteArray &pdf)
{
    return saidaDe(u"pdftotext"_s, pdf, {u"-"_s});
}
