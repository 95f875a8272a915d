#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scentry {

// Text made to fit Windows-1252, character by character (a character with its combining marks
// counts as one, a character beyond U+FFFF too). Only characters outside the code page change:
// - invisible format characters (zero-width space and joiners, word joiner, variation
//   selectors, a byte-order mark inside text) are dropped;
// - compatibility forms take their plain form ("𝐁𝐨𝐥𝐝" becomes "Bold", full-width letters
//   plain ones), and decomposed letters their composed one;
// - letters lose the accents the code page lacks ("ő" becomes "o", "ế" becomes "ê");
// - anything else becomes one "?" per character.
struct Cp1252Fitting
{
    QString text;
    QStringList changes; // what changed, for the entry's message; empty when nothing did
};

Cp1252Fitting fitToCp1252(QStringView text);

} // namespace scentry
