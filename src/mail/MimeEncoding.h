#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace scentry {

// The longest line the mail standard lets through, without its CR LF.
inline constexpr qsizetype MaxMailLineOctets = 998;

bool isAscii(QStringView text);

// One line of text (without its line break) in quoted-printable: every byte outside printable
// ASCII, every "=", a blank or tab at the line's end and a full stop at a line's start written
// as "=XX", and the line broken by soft breaks ("=" at a line's end) so that no line is longer
// than 76 characters.
QList<QByteArray> quotedPrintableLines(QByteArrayView line);

// A header value as encoded words ("=?UTF-8?B?...?="), each at most 75 characters and holding
// whole characters, folded onto lines of their own.
QByteArray encodedWords(QStringView value);

} // namespace scentry
