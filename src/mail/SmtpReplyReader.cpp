/*
 * Cuts the byte stream of a mail connection into whole replies and flattens a reply into one line
 * of text. Received bytes gather in a buffer that lives on between calls; a finished line either
 * extends the reply under way or closes it, and a closed reply leaves the buffer at once.
 */
#include "mail/SmtpReplyReader.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace scentry {

namespace {

constexpr qsizetype CodeWidth = 3;

// A line of a reply that more lines follow: "250-PIPELINING".
bool isContinuation(QByteArrayView line)
{
    return line.size() > CodeWidth && line.at(CodeWidth) == '-';
}

} // namespace

QList<QByteArray> SmtpReplyReader::add(QByteArrayView data)
{
    QList<QByteArray> replies;
    m_pending.append(data);
    for (;;) {
        // The search resumes at the unfinished line, so continuation lines already passed are not
        // examined again when more data arrives.
        const qsizetype lineEnd = m_pending.indexOf('\n', m_lineStart);
        if (lineEnd < 0)
            break;
        const QByteArrayView line =
            QByteArrayView(m_pending).sliced(m_lineStart, lineEnd - m_lineStart);
        m_lineStart = lineEnd + 1;
        if (isContinuation(line))
            continue;
        // With "250-A\r\n250 B\r\n" the line start moves to 7, then 14, and both lines leave as
        // one reply of 14 bytes.
        replies.append(m_pending.first(m_lineStart));
        m_pending.remove(0, m_lineStart);
        m_lineStart = 0;
    }
    // Whole replies are already out, so only the unfinished rest counts towards the limit, however
    // much arrived at once.
    if (m_pending.size() > MaxReplyBytes) {
        m_overflowed = true;
        m_pending.clear();
        m_lineStart = 0;
    }
    return replies;
}

void SmtpReplyReader::clear()
{
    m_pending.clear();
    m_lineStart = 0;
    m_overflowed = false;
}

QString smtpReplyText(QByteArrayView reply)
{
    QByteArray code;
    QStringList parts;
    for (const QByteArray& line : reply.toByteArray().trimmed().split('\n')) {
        QByteArray text = line.trimmed();
        // A bare "250" fails this test and stays in the text as a word.
        const bool coded = text.size() > CodeWidth &&
                           std::all_of(text.cbegin(), text.cbegin() + CodeWidth,
                                       [](char c) { return c >= '0' && c <= '9'; }) &&
                           (text.at(CodeWidth) == ' ' || text.at(CodeWidth) == '-');
        if (coded) {
            if (code.isEmpty())
                code = text.first(CodeWidth);
            text = text.sliced(CodeWidth + 1).trimmed();
        }
        if (!text.isEmpty())
            parts.append(QString::fromUtf8(text));
    }
    if (!code.isEmpty())
        parts.prepend(QString::fromLatin1(code));
    return parts.join(u' ');
}

} // namespace scentry
