#pragma once

#include <QString>

// An INI file with the semantics of the Windows profile functions: sections and
// keys match without regard to case, values are read to the end of the line and
// trimmed (one pair of surrounding quotes is dropped), a missing file or key gives
// the caller's default. Every read goes to the file; every write goes to disk at
// once and replaces the file atomically, so a crash never leaves half a file.
// Text is Windows-1252 on disk. Lines we do not understand are kept as they are.
class IniFile final
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    QString readString(
        const QString &section, const QString &key, const QString &defaultValue) const;
    // Decimal integer; a value that is not one gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True when the stored integer is not 0.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Throw Erro when the file cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

private:
    QString m_path;
};
