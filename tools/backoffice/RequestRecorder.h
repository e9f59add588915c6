#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <mutex>

// Appends one line per request (method, path and query as sent, passwords masked)
// to a file, so tests can assert the exact query strings a client sends.
class RequestRecorder final
{
public:
    // An empty path records nothing. Throws Erro when the file cannot be opened.
    explicit RequestRecorder(const QString &path);

    void record(const QByteArray &method, const QByteArray &target);

private:
    std::mutex m_mutex;
    QFile m_file;
};
