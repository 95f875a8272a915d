#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace scentry {

// Collects what the mail server sends into whole replies. A reply ends with the line break of its
// last line, which is any line whose code is not followed by a hyphen; so a reply that arrives in
// pieces, byte by byte, or together with the next one comes out whole and in order.
class SmtpReplyReader
{
public:
    // No server writes a reply this long; waiting for its end would only fill the memory.
    static constexpr qsizetype MaxReplyBytes = qsizetype{64} * 1024;

    // The whole replies the data completes, in order.
    QList<QByteArray> add(QByteArrayView data);
    // The reply under way grew past MaxReplyBytes; what it held is dropped.
    bool overflowed() const { return m_overflowed; }
    void clear();

private:
    QByteArray m_pending;
    // Where the search for the next line's end goes on in m_pending.
    qsizetype m_lineStart = 0;
    bool m_overflowed = false;
};

// A reply as words for the user: its lines without their line breaks, the code of each line but
// the first left out, joined by blanks ("550 5.1.1 No such user").
QString smtpReplyText(QByteArrayView reply);

} // namespace scentry
