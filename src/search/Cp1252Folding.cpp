#include "search/Cp1252Folding.h"

#include "platform/Cp1252.h"

#include <array>

namespace scentry {

namespace {

constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte);
    for (int byte = 'a'; byte <= 'z'; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte - 0x20);
    // à to þ, but for ÷ between them.
    for (int byte = 0xE0; byte <= 0xFE; ++byte) {
        if (byte != 0xF7)
            table[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(byte - 0x20);
    }
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}

constexpr std::array<unsigned char, 256> FoldTable = makeFoldTable();

} // namespace

char foldedCp1252(char byte)
{
    return static_cast<char>(FoldTable[static_cast<unsigned char>(byte)]);
}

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
