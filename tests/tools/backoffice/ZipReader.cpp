#include "ZipReader.h"

#include <zip.h>

std::optional<QMap<QString, QByteArray>> zipEntries(const QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    if (!source)
        return std::nullopt;
    zip_t *zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return std::nullopt;
    }
    QMap<QString, QByteArray> entries;
    bool complete = true;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_file_t *file = nullptr;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) != 0
            || !(file = zip_fopen_index(zip, zip_uint64_t(i), 0))) {
            complete = false;
            break;
        }
        QByteArray contents(qsizetype(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, contents.data(), stat.size);
        zip_fclose(file);
        if (read != zip_int64_t(stat.size)) {
            complete = false;
            break;
        }
        entries.insert(QString::fromUtf8(stat.name), contents);
    }
    zip_discard(zip);
    if (!complete)
        return std::nullopt;
    return entries;
}
