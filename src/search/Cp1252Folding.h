#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

namespace scentry {

// Letter case folded away in Windows-1252 bytes: every small letter of the code page becomes its
// capital (a to A, é to É, ÿ to Ÿ, š to Š); "ß" and "µ", which have no capital there, stay.
char foldedCp1252(char byte);
void foldCp1252(QByteArray& bytes);

// The text folded, as Windows-1252 bytes; empty when the text holds a character the code page
// lacks, since no name of the directory can hold it.
std::optional<QByteArray> foldedCp1252Text(QStringView text);

} // namespace scentry
