/*
 * Converts record text to and from its stored bytes. One encoding is chosen for all fields of a
 * record and is later recovered from the record's marker. Limits count bytes in both encodings,
 * and the UTF-8 cut and the fit test share one measuring loop, so they agree on what fits.
 */
#include "personal/RecordText.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace scentry {

qsizetype utf8FittingLength(QStringView text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool pair =
            QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        // With maxBytes 5, "aé€" needs 1 + 2 + 3 = 6 bytes, so the euro sign is refused and 2 is
        // returned.
        const int size = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + size > maxBytes)
            return i;
        bytes += size;
        i += pair ? 1 : 0;
    }
    return text.size();
}

RecordTextEncoding recordTextEncodingFor(std::initializer_list<QStringView> fields)
{
    const bool fits =
        std::ranges::all_of(fields, [](QStringView field) { return isCp1252Encodable(field); });
    return fits ? RecordTextEncoding::Cp1252 : RecordTextEncoding::Utf8;
}

RecordTextEncoding recordTextEncodingOf(qint32 marker)
{
    return marker == static_cast<qint32>(RecordTextEncoding::Utf8) ? RecordTextEncoding::Utf8
                                                                   : RecordTextEncoding::Cp1252;
}

QByteArray encodeRecordText(QStringView text, RecordTextEncoding encoding, qsizetype maxBytes)
{
    // A Windows-1252 character is one UTF-16 unit and one byte, so units can be counted as bytes.
    if (encoding == RecordTextEncoding::Cp1252)
        return toCp1252(text.first(std::min(text.size(), maxBytes)));
    return text.first(utf8FittingLength(text, maxBytes)).toUtf8();
}

QByteArray encodeRecordField(QStringView text, RecordTextEncoding encoding, qsizetype width)
{
    QByteArray bytes = encodeRecordText(text, encoding, width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString decodeRecordText(QByteArrayView bytes, RecordTextEncoding encoding)
{
    return encoding == RecordTextEncoding::Utf8 ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

bool fitsRecordField(QStringView text, qsizetype maxBytes)
{
    // "é" needs one byte here but two in UTF-8, so the encoding must be settled before measuring.
    if (isCp1252Encodable(text))
        return text.size() <= maxBytes;
    return utf8FittingLength(text, maxBytes) == text.size();
}

} // namespace scentry
