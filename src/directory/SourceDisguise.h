#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The disguise of the bookmark source files: in a line holding "http://" (any letter case), the
// ten characters after the first "http://" are stored with their code raised by three (within
// the byte) and followed by a filler "~". With fewer than ten characters after it, all of them
// are raised and no filler is written. The packing tool disguises, the builder restores; the
// constants bind both.
namespace scentry::SourceDisguise {

inline constexpr int Shift = 3;
inline constexpr int Count = 10;
inline constexpr char Filler = '~';

QByteArray disguise(QByteArrayView line);
QByteArray restore(QByteArrayView line);
// The restored line: the line itself when it holds nothing disguised, else the scratch buffer
// holding the restored copy.
QByteArrayView restore(QByteArrayView line, QByteArray& scratch);

} // namespace scentry::SourceDisguise
