#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scentry {

// The words of a find box: the text without its outer blanks, split at every blank. Two blanks
// in a row would give an empty word, which every name contains; empty words are dropped, so a
// box of blanks holds no word at all.
QStringList stripconvert(QStringView Textsr);

} // namespace scentry
