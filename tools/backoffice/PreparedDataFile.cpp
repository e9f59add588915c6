#include "PreparedDataFile.h"

#include "Erro.h"

#include <memory>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

struct SourceDeleter
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
using SourcePointer = std::unique_ptr<zip_source_t, SourceDeleter>;

[[noreturn]] void failed(const char *step, zip_error_t *error)
{
    const QString text = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    throw Erro(u"zip archive: %1 failed: %2"_s.arg(QString::fromLatin1(step), text));
}

QByteArray readWholeSource(zip_source_t *source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(source) < 0)
        failed("reopening", zip_source_error(source));
    QByteArray bytes;
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
        if (read != zip_int64_t(stat.size))
            bytes.clear();
    }
    zip_source_close(source);
    if (bytes.isEmpty())
        throw Erro(u"zip archive: reading the built archive failed"_s);
    return bytes;
}

QByteArray nx1Text(const QString &name, const QByteArray &payload)
{
    // CR LF: the files come from a Windows back office.
    return QByteArray(name.toUtf8()).toBase64() + "\r\n" + payload.toBase64() + "\r\n";
}

} // namespace

QByteArray PreparedDataFile::zipArchive(const QString &name, const QByteArray &payload)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        failed("creating the buffer", &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        failed("opening", &error);
    }
    // The archive releases its source when closed; keep it to read the result back.
    zip_source_keep(buffer);
    SourcePointer result(buffer);

    const QByteArray text = nx1Text(name, payload);
    const QByteArray entryName = (name + u".nx1"_s).toUtf8();
    zip_source_t *entry
        = zip_source_buffer(archive, text.constData(), zip_uint64_t(text.size()), 0);
    if (!entry || zip_file_add(archive, entryName.constData(), entry, ZIP_FL_ENC_UTF_8) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        if (entry)
            zip_source_free(entry);
        zip_discard(archive);
        failed("adding the entry", &error);
    }
    if (zip_close(archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        zip_discard(archive);
        failed("closing", &error);
    }
    zip_error_fini(&error);
    return readWholeSource(result.get());
}
