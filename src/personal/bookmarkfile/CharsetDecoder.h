#pragma once

#include <QByteArrayView>
#include <QString>

#include <iconv.h>

namespace scentry {

// Decodes text in a character set the system's converter (iconv) knows. A byte the character
// set does not define comes out as the lone surrogate U+DC00 + byte: no decoded text holds
// one, so the reader can tell which entries such bytes changed.
class CharsetDecoder
{
public:
    // The name as iconv spells it, e.g. "WINDOWS-1251".
    explicit CharsetDecoder(const QString& charset);
    ~CharsetDecoder();
    CharsetDecoder(const CharsetDecoder&) = delete;
    CharsetDecoder& operator=(const CharsetDecoder&) = delete;

    bool isValid() const;
    QString decode(QByteArrayView bytes);

    static bool isUndecodedByte(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDCFF; }

private:
    iconv_t m_converter;
};

} // namespace scentry
