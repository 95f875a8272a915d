/*
 * Cuts text into words at spaces only; a tab stays inside its word.
 */
#include "search/SearchWords.h"

namespace scentry {

QStringList stripconvert(QStringView Textsr)
{
    QStringList words;
    for (const QStringView word : Textsr.split(u' ', Qt::SkipEmptyParts))
        words.append(word.toString());
    return words;
}

} // namespace scentry
