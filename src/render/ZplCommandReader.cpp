#include "ZplCommandReader.h"

#include <QList>

namespace {

bool isPrefix(char c)
{
    return c == '^' || c == '~';
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

ZplCommandReader::ZplCommandReader(QByteArrayView job)
    : m_job(job)
{ }

std::optional<ZplCommand> ZplCommandReader::next()
{
    while (m_position < m_job.size() && !isPrefix(m_job[m_position]))
        ++m_position;
    if (m_position >= m_job.size())
        return std::nullopt;

    ZplCommand command;
    command.offset = m_position;
    command.prefix = m_job[m_position++];
    while (m_position < m_job.size() && isLineBreak(m_job[m_position]))
        ++m_position;
    // The font command is one letter followed by the font name: ^A0N,30,30.
    const qsizetype codeLength = command.prefix == '^' && m_position < m_job.size()
            && upper(m_job[m_position]) == 'A'
            && (m_position + 1 >= m_job.size() || m_job[m_position + 1] != '@')
        ? 1
        : 2;
    while (command.code.size() < codeLength && m_position < m_job.size()
        && !isPrefix(m_job[m_position])) {
        const char c = m_job[m_position++];
        if (!isLineBreak(c))
            command.code += upper(c);
    }
    const bool binaryDownload = command.prefix == '~' && command.code == "DY";
    command.parameters = binaryDownload ? readBinaryDownload() : readParameters();
    command.size = m_position - command.offset;
    return command;
}

QByteArray ZplCommandReader::readParameters()
{
    QByteArray parameters;
    while (m_position < m_job.size() && !isPrefix(m_job[m_position])) {
        const char c = m_job[m_position++];
        if (!isLineBreak(c))
            parameters += c;
    }
    return parameters;
}

// ~DYd:f,b,x,t,w,data: with format B or C the data are t raw bytes, which may hold
// the prefix characters; the other formats are text.
QByteArray ZplCommandReader::readBinaryDownload()
{
    QByteArray head;
    int commas = 0;
    while (m_position < m_job.size() && commas < 5 && !isPrefix(m_job[m_position])) {
        const char c = m_job[m_position++];
        if (isLineBreak(c))
            continue;
        head += c;
        if (c == ',')
            ++commas;
    }
    const QList<QByteArray> fields = head.split(',');
    const QByteArray format = fields.value(1).trimmed().toUpper();
    if (commas < 5 || (format != "B" && format != "C"))
        return head + readParameters();
    bool isNumber = false;
    const qsizetype declared = fields.value(3).trimmed().toLongLong(&isNumber);
    if (!isNumber || declared < 0)
        return head + readParameters();
    const qsizetype taken = qMin(declared, m_job.size() - m_position);
    head += m_job.sliced(m_position, taken).toByteArray();
    m_position += taken;
    return head;
}
