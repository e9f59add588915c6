#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// One command of a job: "^FO10,20" gives prefix '^', code "FO", parameters "10,20".
struct ZplCommand
{
    char prefix = '^';
    QByteArray code; // upper case; "A" for the font command
    QByteArray parameters; // line breaks removed, except in binary download data
    qsizetype offset = 0;
    qsizetype size = 0;

    QByteArray name() const { return prefix + code; }
};

// Cuts a job into commands. Text outside commands (line breaks, garbage) is passed over.
class ZplCommandReader final
{
public:
    explicit ZplCommandReader(QByteArrayView job);

    std::optional<ZplCommand> next();

private:
    QByteArray readParameters();
    QByteArray readBinaryDownload();

    QByteArrayView m_job;
    qsizetype m_position = 0;
};
