#pragma once

#include <QByteArrayView>

namespace scentry {

// The code of one server reply: the number formed by the leading digits of the text before its
// first blank, so a first line "250-..." reads as 250. A text without any blank reads as 0.
int smtpReplyCode(QByteArrayView reply);

} // namespace scentry
