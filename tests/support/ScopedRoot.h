#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty RAVELTO_ROOT for the lifetime of the object; the previous value
// comes back afterwards.
class ScopedRoot final
{
public:
    ScopedRoot();
    ~ScopedRoot();
    ScopedRoot(const ScopedRoot &) = delete;
    ScopedRoot &operator=(const ScopedRoot &) = delete;

    QString path() const { return m_folder.path(); }
    QString file(const QString &relative) const { return m_folder.filePath(relative); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};
