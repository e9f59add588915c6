#include "IniFile.h"

#include "Cp1252.h"
#include "Erro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Writers from several threads (the picture worker writes a flag) must not
// interleave their read-modify-write cycles.
QMutex &fileLock()
{
    static QMutex lock;
    return lock;
}

struct ParsedLine
{
    enum class Kind
    {
        Other,
        Section,
        Key
    } kind
        = Kind::Other;
    QString name; // section or key name
    QString value;
};

ParsedLine parseLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype end = trimmed.indexOf(u']');
        return {ParsedLine::Kind::Section, trimmed.mid(1, end < 0 ? -1 : end - 1).trimmed(), {}};
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0 || trimmed.isEmpty())
        return {};
    QString value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return {ParsedLine::Kind::Key, line.left(equals).trimmed(), value};
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = Cp1252::decode(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> lookUp(const QStringList &lines, const QString &section, const QString &key)
{
    bool inSection = false;
    for (const QString &line : lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == ParsedLine::Kind::Section)
            inSection = sameName(parsed.name, section);
        else if (inSection && parsed.kind == ParsedLine::Kind::Key && sameName(parsed.name, key))
            return parsed.value;
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{ }

QString IniFile::readString(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    QMutexLocker locker(&fileLock());
    return lookUp(readLines(m_path), section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key, QString());
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QMutexLocker locker(&fileLock());

    QFile existing(m_path);
    QByteArray raw;
    if (existing.open(QIODevice::ReadOnly))
        raw = existing.readAll();
    existing.close();
    const bool useCrLf = raw.isEmpty() || raw.contains("\r\n");

    QStringList lines = readLines(m_path);
    QString oneLineValue = value;
    oneLineValue.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString keyLine = key + u'=' + oneLineValue;

    qsizetype sectionStart = -1; // index of the section header line
    qsizetype sectionEnd = -1; // one past the section's last key line
    qsizetype keyIndex = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines[i]);
        if (parsed.kind == ParsedLine::Kind::Section) {
            if (sectionStart >= 0)
                break;
            if (sameName(parsed.name, section))
                sectionStart = sectionEnd = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (parsed.kind == ParsedLine::Kind::Key) {
            sectionEnd = i + 1;
            if (sameName(parsed.name, key)) {
                keyIndex = i;
                break;
            }
        }
    }

    if (keyIndex >= 0) {
        lines[keyIndex] = keyLine;
    } else if (sectionStart >= 0) {
        lines.insert(sectionEnd, keyLine);
    } else {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
            lines.append(QString());
        lines.append(u'[' + section + u']');
        lines.append(keyLine);
    }

    const QString newline = useCrLf ? u"\r\n"_s : u"\n"_s;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(Cp1252::encode(lines.join(newline) + newline)) >= 0 && file.commit();
    if (!written)
        throw Erro(u"Não foi possível gravar o arquivo de configuração \"%1\": %2"_s.arg(
            m_path, file.errorString()));
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? u"1"_s : u"0"_s);
}
