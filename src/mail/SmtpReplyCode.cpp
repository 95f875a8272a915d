#include "mail/SmtpReplyCode.h"

namespace scentry {

namespace {

// Any code longer than this is unlisted anyway; stopping here keeps the number in range.
constexpr int MaxDigits = 6;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int smtpReplyCode(QByteArrayView reply)
{
    const qsizetype blank = reply.indexOf(' ');
    if (blank < 0)
        return 0;
    int code = 0;
    int digits = 0;
    for (const char c : reply.first(blank)) {
        if (!isDigit(c) || digits == MaxDigits)
            break;
        code = code * 10 + (c - '0');
        ++digits;
    }
    return code;
}

} // namespace scentry
