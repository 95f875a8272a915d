#include "search/Cp1252Folding.h"

#include "platform/Cp1252.h"

namespace scentry {

void foldCp1252(QByteArray& bytes)
{
    for (char& byte : bytes)
        byte = foldedCp1252(byte);
}

std::optional<QByteArray> foldedCp1252Text(QStringView text)
{
    if (!isCp1252Encodable(text))
        return std::nullopt;
    QByteArray bytes = toCp1252(text);
    foldCp1252(bytes);
    return bytes;
}

} // namespace scentry
