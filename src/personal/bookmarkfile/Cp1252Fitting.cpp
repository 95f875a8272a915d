/*
 * Rewrites text so that Windows-1252 can hold it, losing as little as possible. The text is taken
 * in clusters, a character with its combining marks, and each cluster the code page lacks goes
 * through ever more lossy steps: invisible characters out, composed, plain form, fewer accents,
 * and finally question marks. The steps note what they lost in one set of flags shared by the
 * whole text, from which the list of changes is made at the end.
 */
#include "personal/bookmarkfile/Cp1252Fitting.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Each further mark doubles the choices: four marks give at most 15 attempts. Beyond that, all
// marks are dropped at once.
constexpr std::size_t MaxMarksTried = 4;

// Flags are only ever set while a text is fitted, so each kind of change is listed once, however
// many characters it touched.
struct Changes
{
    bool invisibleDropped = false;
    bool plainForms = false;
    bool accentsDropped = false;
    bool replaced = false;
};

char32_t codePointAt(QStringView text, qsizetype i)
{
    // An unpaired surrogate comes back as its own value and counts as one unit, so loops over
    // broken text still advance.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

qsizetype unitsOf(char32_t code)
{
    return QChar::requiresSurrogates(code) ? 2 : 1;
}

bool isMark(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool isInvisible(char32_t code)
{
    // Variation selectors and U+034F need naming here because Unicode classes them as marks, which
    // the format category does not cover.
    const bool variationSelector = (code >= 0xFE00 && code <= 0xFE0F) ||
                                   (code >= 0xE0100 && code <= 0xE01EF) ||
                                   (code >= 0x180B && code <= 0x180F);
    return variationSelector || code == 0x034F || QChar::category(code) == QChar::Other_Format;
}

// The end of the character that starts at i: it and the combining marks that follow it.
qsizetype clusterEnd(QStringView text, qsizetype i)
{
    i += unitsOf(codePointAt(text, i));
    while (i < text.size() && isMark(codePointAt(text, i)))
        i += unitsOf(codePointAt(text, i));
    return i;
}

QString withoutInvisible(QStringView cluster)
{
    QString visible;
    for (qsizetype i = 0; i < cluster.size();) {
        const char32_t code = codePointAt(cluster, i);
        const qsizetype units = unitsOf(code);
        if (!isInvisible(code))
            visible.append(cluster.sliced(i, units));
        i += units;
    }
    return visible;
}

// The character without the accents the code page lacks: as few marks of its decomposed form
// as possible are dropped, so that what is left composes to text the code page has ("ệ" keeps
// its circumflex and loses its dot, "ế" loses its tone).
std::optional<QString> withoutAccents(const QString& character)
{
    // The compatibility form also turns styled letters plain, so a styled letter with an accent
    // can still be matched.
    const QString decomposed = character.normalized(QString::NormalizationForm_KD);
    std::vector<std::pair<qsizetype, qsizetype>> marks; // position and length of each
    for (qsizetype i = 0; i < decomposed.size();) {
        const char32_t code = codePointAt(decomposed, i);
        if (isMark(code))
            marks.emplace_back(i, unitsOf(code));
        i += unitsOf(code);
    }
    const auto composedWithout = [&](auto isDropped) -> std::optional<QString> {
        QString left = decomposed;
        // Removal runs from the last mark to the first, so the stored positions of the earlier
        // ones stay right.
        for (std::size_t m = marks.size(); m-- > 0;) {
            if (isDropped(m))
                left.remove(marks[m].first, marks[m].second);
        }
        QString composed = left.normalized(QString::NormalizationForm_C);
        return isCp1252Encodable(composed) ? std::optional(std::move(composed)) : std::nullopt;
    };
    if (marks.empty())
        return std::nullopt;
    if (marks.size() > MaxMarksTried)
        return composedWithout([](std::size_t) { return true; });
    // Every choice of marks to drop, the fewest first, and of those the last marks (a tone
    // after a letter's own accent) first.
    const unsigned choices = 1u << marks.size();
    for (int count = 1; count <= static_cast<int>(marks.size()); ++count) {
        // Bit m set means mark m is dropped. "ế" is e, circumflex, acute: 3 has two bits and is
        // skipped, then 2 drops the acute and "ê" fits. "ệ" is e, dot below, circumflex: 2 leaves
        // "ẹ", which does not fit, then 1 drops the dot and gives "ê".
        for (unsigned dropped = choices - 1; dropped > 0; --dropped) {
            if (std::popcount(dropped) != count)
                continue;
            if (auto composed = composedWithout(
                    [dropped](std::size_t m) { return ((dropped >> m) & 1u) != 0; }))
                return composed;
        }
    }
    return std::nullopt;
}

qsizetype codePointCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsOf(codePointAt(text, i)))
        ++count;
    return count;
}

QString fitCharacter(QStringView cluster, Changes& changes)
{
    QString visible = withoutInvisible(cluster);
    changes.invisibleDropped |= visible.size() != cluster.size();
    if (isCp1252Encodable(visible))
        return visible;
    // The same text, composed: nothing to report.
    QString composed = visible.normalized(QString::NormalizationForm_C);
    if (isCp1252Encodable(composed))
        return composed;
    // A full-width "Ａ" becomes "A" here. This precedes the accent step so that a character with a
    // plain form keeps its accents.
    QString plain = visible.normalized(QString::NormalizationForm_KC);
    if (isCp1252Encodable(plain)) {
        changes.plainForms = true;
        return plain;
    }
    if (const std::optional<QString> unaccented = withoutAccents(visible)) {
        changes.accentsDropped = true;
        return *unaccented;
    }
    changes.replaced = true;
    // Counted in code points, so an emoji stored as two UTF-16 units gives one "?".
    return {codePointCount(visible), QChar(u'?')};
}

} // namespace

Cp1252Fitting fitToCp1252(QStringView text)
{
    // Text that fits as a whole comes back unchanged with an empty list of changes.
    if (isCp1252Encodable(text))
        return {text.toString(), {}};
    Cp1252Fitting fitted;
    Changes changes;
    for (qsizetype i = 0; i < text.size();) {
        // Marks stay with their letter, since "e" and a separate acute can only compose to "é"
        // when handled together.
        const qsizetype end = clusterEnd(text, i);
        const QStringView cluster = text.sliced(i, end - i);
        // Clusters that fit are kept as they are, so a soft hyphen, invisible but part of the code
        // page, is not dropped.
        fitted.text +=
            isCp1252Encodable(cluster) ? cluster.toString() : fitCharacter(cluster, changes);
        i = end;
    }
    if (changes.invisibleDropped)
        fitted.changes.append(u"invisible formatting characters dropped"_s);
    if (changes.plainForms)
        fitted.changes.append(u"styled or full-width characters written plainly"_s);
    if (changes.accentsDropped)
        fitted.changes.append(u"accents dropped that Windows-1252 does not have"_s);
    if (changes.replaced)
        fitted.changes.append(u"characters outside Windows-1252 replaced by \"?\""_s);
    return fitted;
}

} // namespace scentry
