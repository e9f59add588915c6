#include "ArquivoZip.h"

#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct FechaArquivo
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FechaEntrada
{
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};

[[noreturn]] void danificado(const QString &arquivo, const QString &detail)
{
    throw Erro(u"O arquivo compactado \"%1\" está danificado: %2"_s.arg(
        QFileInfo(arquivo).fileName(), detail));
}

[[noreturn]] void acimaDoLimite(qint64 limiteBytes)
{
    throw Erro(u"O arquivo compactado passa do limite de %1 bytes."_s.arg(limiteBytes));
}

} // namespace

bool ArquivoZip::nomeDentroDaPasta(const QString &nome)
{
    if (nome.isEmpty() || nome.startsWith(u'/') || nome.startsWith(u'\\')
        || (nome.size() >= 2 && nome.at(1) == u':'))
        return false;
    const QStringList segments = nome.split(QRegularExpression(u"[/\\\\]"_s));
    return !segments.contains(u".."_s);
}

void ArquivoZip::extrair(const QString &arquivo, const QString &pasta, qint64 limiteBytes)
{
    int openError = 0;
    std::unique_ptr<zip_t, FechaArquivo> archive(
        zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const QString detail = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        danificado(arquivo, detail);
    }

    const QDir target(pasta);
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0)
            danificado(arquivo, QString::fromUtf8(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(stat.name);
        if (!nomeDentroDaPasta(name))
            throw Erro(
                u"O arquivo compactado traz um nome fora da pasta de destino: \"%1\"."_s.arg(name));
        const QString destination = QDir::cleanPath(target.filePath(name));
        if (name.endsWith(u'/')) {
            target.mkpath(name);
            continue;
        }
        if ((stat.valid & ZIP_STAT_SIZE) && qint64(stat.size) > limiteBytes - total)
            acimaDoLimite(limiteBytes);
        QDir().mkpath(QFileInfo(destination).path());

        std::unique_ptr<zip_file_t, FechaEntrada> entry(
            zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
        if (!entry)
            danificado(arquivo, QString::fromUtf8(zip_strerror(archive.get())));
        QFile output(destination);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Erro(
                u"Não foi possível gravar \"%1\": %2"_s.arg(destination, output.errorString()));
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
            if (read < 0) {
                output.remove();
                danificado(arquivo, QString::fromUtf8(zip_file_strerror(entry.get())));
            }
            if (read == 0)
                break;
            // The declared size may lie; what counts is what comes out.
            total += read;
            if (total > limiteBytes) {
                output.remove();
                acimaDoLimite(limiteBytes);
            }
            if (output.write(buffer, read) != read)
                throw Erro(
                    u"Não foi possível gravar \"%1\": %2"_s.arg(destination, output.errorString()));
        }
    }
}
