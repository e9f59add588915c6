#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A command that was skipped or a value that was corrected, where it sits in the job.
struct ZplWarning
{
    qsizetype byteIndex = 0;
    qsizetype byteSize = 0;
    QByteArray command; // with its prefix, "^GB"
    int parameter = 0; // from 1; 0 when the whole command is meant
    QString message;

    bool operator==(const ZplWarning &) const = default;
};

using ZplWarnings = QList<ZplWarning>;
