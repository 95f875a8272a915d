#pragma once

#include <QByteArrayView>

namespace scentry {

// The reply codes the program's two dialogues with the server read.
namespace SmtpReply {
inline constexpr int ServiceReady = 220;
inline constexpr int Closing = 221;
inline constexpr int AuthAccepted = 235;
inline constexpr int Okay = 250;
inline constexpr int AuthChallenge = 334;
inline constexpr int StartMailInput = 354;
// 4xx is a transient failure, 5xx a permanent one.
inline constexpr int FirstFailure = 400;
inline constexpr int FirstError = 500;
inline constexpr int LastError = 599;
} // namespace SmtpReply

// The code of one server reply: the number formed by the leading digits of the text before its
// first blank, so a first line "250-..." reads as 250. A text without any blank reads as 0.
int smtpReplyCode(QByteArrayView reply);

} // namespace scentry
