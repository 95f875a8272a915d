#include "mail/MimeEncoding.h"

#include <algorithm>

namespace scentry {

namespace {

constexpr qsizetype MaxEncodedLine = 76;
// Base64 of this many bytes makes an encoded word of 60 characters, which leaves room for the
// field's name on the line: a line holding encoded words is at most 76 characters long.
constexpr qsizetype MaxWordBytes = 36;

const QByteArray WordStart = "=?UTF-8?B?";
const QByteArray WordEnd = "?=";

bool needsEscape(unsigned char c, bool firstOfLine, bool lastOfLine)
{
    if (c == ' ' || c == '\t')
        return lastOfLine;
    // A full stop that begins a line would have to be doubled on the way.
    if (c == '.')
        return firstOfLine;
    return c == '=' || c < ' ' || c > '~';
}

QByteArray escaped(unsigned char c)
{
    return '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
}

} // namespace

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QList<QByteArray> quotedPrintableLines(QByteArrayView line)
{
    QList<QByteArray> lines{QByteArray()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line.at(i));
        // Room is kept for the "=" of a soft break.
        if (lines.back().size() + escaped(c).size() > MaxEncodedLine - 1) {
            lines.back().append('=');
            lines.append(QByteArray());
        }
        const bool escape = needsEscape(c, lines.back().isEmpty(), i + 1 == line.size());
        lines.back().append(escape ? escaped(c) : QByteArray(1, static_cast<char>(c)));
    }
    return lines;
}

QByteArray encodedWords(QStringView value)
{
    QList<QByteArray> words;
    QByteArray bytes;
    const auto finishWord = [&] {
        if (!bytes.isEmpty())
            words.append(WordStart + bytes.toBase64() + WordEnd);
        bytes.clear();
    };
    for (qsizetype i = 0; i < value.size();) {
        // A surrogate pair is one character and goes into one word.
        const qsizetype length = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const QByteArray character = value.sliced(i, length).toUtf8();
        if (bytes.size() + character.size() > MaxWordBytes)
            finishWord();
        bytes.append(character);
        i += length;
    }
    finishWord();
    return words.join("\r\n ");
}

} // namespace scentry
