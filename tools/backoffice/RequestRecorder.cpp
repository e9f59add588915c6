#include "RequestRecorder.h"

#include "Erro.h"
#include "QueryString.h"

using namespace Qt::StringLiterals;

RequestRecorder::RequestRecorder(const QString &path)
    : m_file(path)
{
    if (path.isEmpty())
        return;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Erro(u"cannot open the record file %1: %2"_s.arg(path, m_file.errorString()));
}

void RequestRecorder::record(const QByteArray &method, const QByteArray &target)
{
    if (!m_file.isOpen())
        return;
    const QByteArray line = method + ' ' + QueryString::maskPasswords(target) + '\n';
    const std::lock_guard lock(m_mutex);
    m_file.write(line);
    m_file.flush();
}
