#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <array>
#include <optional>

namespace scentry {

namespace Cp1252FoldingDetail {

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

inline constexpr std::array<unsigned char, 256> FoldTable = makeFoldTable();

} // namespace Cp1252FoldingDetail

// Letter case folded away in Windows-1252 bytes: every small letter of the code page becomes its
// capital (a to A, é to É, ÿ to Ÿ, š to Š); "ß" and "µ", which have no capital there, stay.
// Inline, since a table of names is folded a byte at a time.
inline char foldedCp1252(char byte)
{
    return static_cast<char>(Cp1252FoldingDetail::FoldTable[static_cast<unsigned char>(byte)]);
}
void foldCp1252(QByteArray& bytes);
// The bytes folded into out, which has room for them: sixteen at a time where all sixteen are
// ASCII, as nearly all of the directory's names are.
void foldCp1252Into(QByteArrayView bytes, char* out);

// The text folded, as Windows-1252 bytes; empty when the text holds a character the code page
// lacks, since no name of the directory can hold it.
std::optional<QByteArray> foldedCp1252Text(QStringView text);

} // namespace scentry
