/*
 * Converts between UTF-16 text and Windows-1252 with one table for bytes 0x80 to 0x9F, read
 * forwards to decode and searched backwards to encode. One byte always matches one UTF-16 unit, so
 * lengths never change. Pure ASCII takes a shorter path in both directions.
 */
#include "platform/Cp1252.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace scentry {

namespace {

// 0x80..0x9F; every other byte maps to the code point of the same value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns -1 for a unit the code page lacks. U+2019 stands at index 18 of the table, giving 0x80 +
// 18 = 0x92; U+0080 is in neither range nor table, so it gives -1.
int byteFor(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit)
            return 0x80 + static_cast<int>(i);
    }
    return -1;
}

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    // Most of the directory's text is plain ASCII, for which Qt's own conversion is fastest.
    if (QtPrivate::isAscii(QLatin1StringView(bytes.data(), bytes.size())))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // char may be signed, which would make 0x92 negative and spoil both the comparison and the
        // index.
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char16_t(byte));
    }
    return text;
}

qsizetype writeCp1252(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    if (QtPrivate::isAscii(text)) {
        std::transform(in, in + size, out, [](char16_t unit) { return static_cast<char>(unit); });
        return size;
    }
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        const int byte = unit < 0x80 ? unit : byteFor(unit);
        out[i] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    return size;
}

QByteArray toCp1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    writeCp1252(text, bytes.data());
    return bytes;
}

bool isCp1252Encodable(QChar c)
{
    return byteFor(c.unicode()) >= 0;
}

// True for empty text. It tells beforehand whether toCp1252() would have to put in a '?'.
bool isCp1252Encodable(QStringView text)
{
    for (const QChar c : text) {
        if (!isCp1252Encodable(c))
            return false;
    }
    return true;
}

} // namespace scentry
