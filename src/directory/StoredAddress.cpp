#include "directory/StoredAddress.h"

#include "core/TextHelpers.h"
#include "platform/Cp1252.h"

namespace scentry {

namespace {

QString shiftMiddle(QStringView text, int shift)
{
    QString result = trimBlanks(text);
    const qsizetype middle = result.size() / 2; // 1-based position
    if (middle < 1)
        return result;
    // The shift works on the file's 8-bit code, wrapping within the byte.
    const QByteArray byte = toCp1252(QStringView(result).sliced(middle - 1, 1));
    const char shifted = static_cast<char>((static_cast<unsigned char>(byte[0]) + shift) & 0xFF);
    result[middle - 1] = fromCp1252(QByteArrayView(&shifted, 1))[0];
    return result;
}

} // namespace

QString StoredAddress::encode(QStringView address)
{
    return shiftMiddle(address, -Shift);
}

QString StoredAddress::decode(QStringView stored)
{
    return shiftMiddle(stored, Shift);
}

} // namespace scentry
