/*
 * Turns character references such as "&amp;" and "&#65;" into the characters they stand for, in
 * one pass from left to right. decodeCharacterReferences() copies the text between ampersands and
 * hands what follows each one to numericReference() or namedReference(). These append the
 * character to the output and return how many characters they consumed; 0 means no reference, and
 * the ampersand then stays as text. Names are looked up in a table built on first use from the
 * three name lists, and both kinds of reference write through appendCodePoint().
 */
#include "personal/bookmarkfile/HtmlEntities.h"

#include "platform/Cp1252.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

namespace scentry {

namespace {

// The Latin-1 names, U+00A0 to U+00FF in order.
constexpr std::array<const char*, 96> Latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The Greek letters, U+0391 to U+03A9 and U+03B1 to U+03C9 in order (U+03A2 is unassigned).
constexpr std::array<const char*, 25> GreekNames = {
    "alpha", "beta",   "gamma",   "delta", "epsilon", "zeta",    "eta",  "theta", "iota",
    "kappa", "lambda", "mu",      "nu",    "xi",      "omicron", "pi",   "rho",   "sigmaf",
    "sigma", "tau",    "upsilon", "phi",   "chi",     "psi",     "omega"};

// Names outside the two ordered runs, each with its code point. Lookup is case-sensitive, so
// "QUOT" needs its own entry beside "quot", and "dagger" and "Dagger" are different characters.
constexpr std::pair<const char*, char32_t> OtherNames[] = {
    {"quot", 0x22},     {"amp", 0x26},       {"apos", 0x27},     {"lt", 0x3C},
    {"gt", 0x3E},       {"QUOT", 0x22},      {"AMP", 0x26},      {"LT", 0x3C},
    {"GT", 0x3E},       {"COPY", 0xA9},      {"REG", 0xAE},      {"OElig", 0x152},
    {"oelig", 0x153},   {"Scaron", 0x160},   {"scaron", 0x161},  {"Yuml", 0x178},
    {"fnof", 0x192},    {"circ", 0x2C6},     {"tilde", 0x2DC},   {"thetasym", 0x3D1},
    {"upsih", 0x3D2},   {"piv", 0x3D6},      {"ensp", 0x2002},   {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C},    {"zwj", 0x200D},    {"lrm", 0x200E},
    {"rlm", 0x200F},    {"ndash", 0x2013},   {"mdash", 0x2014},  {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"sbquo", 0x201A},   {"ldquo", 0x201C},  {"rdquo", 0x201D},
    {"bdquo", 0x201E},  {"dagger", 0x2020},  {"Dagger", 0x2021}, {"bull", 0x2022},
    {"hellip", 0x2026}, {"permil", 0x2030},  {"prime", 0x2032},  {"Prime", 0x2033},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A},  {"oline", 0x203E},  {"frasl", 0x2044},
    {"euro", 0x20AC},   {"image", 0x2111},   {"weierp", 0x2118}, {"real", 0x211C},
    {"trade", 0x2122},  {"alefsym", 0x2135}, {"larr", 0x2190},   {"uarr", 0x2191},
    {"rarr", 0x2192},   {"darr", 0x2193},    {"harr", 0x2194},   {"crarr", 0x21B5},
    {"lArr", 0x21D0},   {"uArr", 0x21D1},    {"rArr", 0x21D2},   {"dArr", 0x21D3},
    {"hArr", 0x21D4},   {"forall", 0x2200},  {"part", 0x2202},   {"exist", 0x2203},
    {"empty", 0x2205},  {"nabla", 0x2207},   {"isin", 0x2208},   {"notin", 0x2209},
    {"ni", 0x220B},     {"prod", 0x220F},    {"sum", 0x2211},    {"minus", 0x2212},
    {"lowast", 0x2217}, {"radic", 0x221A},   {"prop", 0x221D},   {"infin", 0x221E},
    {"ang", 0x2220},    {"and", 0x2227},     {"or", 0x2228},     {"cap", 0x2229},
    {"cup", 0x222A},    {"int", 0x222B},     {"there4", 0x2234}, {"sim", 0x223C},
    {"cong", 0x2245},   {"asymp", 0x2248},   {"ne", 0x2260},     {"equiv", 0x2261},
    {"le", 0x2264},     {"ge", 0x2265},      {"sub", 0x2282},    {"sup", 0x2283},
    {"nsub", 0x2284},   {"sube", 0x2286},    {"supe", 0x2287},   {"oplus", 0x2295},
    {"otimes", 0x2297}, {"perp", 0x22A5},    {"sdot", 0x22C5},   {"lceil", 0x2308},
    {"rceil", 0x2309},  {"lfloor", 0x230A},  {"rfloor", 0x230B}, {"lang", 0x27E8},
    {"rang", 0x27E9},   {"loz", 0x25CA},     {"spades", 0x2660}, {"clubs", 0x2663},
    {"hearts", 0x2665}, {"diams", 0x2666}};

// The length of "thetasym". namedReference() looks up nothing longer, so a longer name added to
// the lists would not be found until this grows too.
constexpr qsizetype LongestName = 8;

// Built once, on the first call, and kept until the program ends, so callers may hold the
// reference.
const QHash<QString, char32_t>& entities()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> names;
        // A name's place gives its code: "copy" is at index 9, so it becomes 0xA0 + 9 = 0xA9.
        // Adding or removing a name would shift all that follow.
        for (std::size_t i = 0; i < Latin1Names.size(); ++i)
            names.insert(QString::fromLatin1(Latin1Names[i]), char32_t(0xA0 + i));
        for (std::size_t i = 0; i < GreekNames.size(); ++i) {
            const QString lower = QString::fromLatin1(GreekNames[i]);
            names.insert(lower, char32_t(0x3B1 + i));
            // Final sigma has no capital; the other capitals stand 32 below.
            if (lower != u"sigmaf")
                names.insert(lower.left(1).toUpper() + lower.mid(1), char32_t(0x391 + i));
        }
        for (const auto& [name, code] : OtherNames)
            names.insert(QString::fromLatin1(name), code);
        return names;
    }();
    return table;
}

// Names browsers also read without a ";": those of the Latin-1 characters.
bool isLegacyName(QStringView name, char32_t code)
{
    // The ASCII names "amp", "lt", "gt" and "quot" pass as well, and so do their capital forms;
    // "euro" (0x20AC) does not.
    return code <= 0xFF && name != u"apos";
}

bool isAsciiAlphanumeric(QChar c)
{
    // isLetterOrNumber() alone would also take letters such as "é", which cannot be part of a name
    // here.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// Writes one character for any number, valid or not. For example, 0x80 is read as a Windows-1252
// byte and gives "€", and 0xD800 gives U+FFFD.
void appendCodePoint(QString& out, char32_t code)
{
    // What browsers make of references to nothing, to surrogates and to C1 controls.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    else if (code >= 0x80 && code <= 0x9F)
        code = fromCp1252(QByteArray(1, static_cast<char>(code))).front().unicode();
    // A code beyond U+FFFF is written as two UTF-16 units, a surrogate pair.
    out.append(QStringView(QChar::fromUcs4(code)));
}

// The value of a decimal or, if hex is set, hexadecimal digit; -1 for any other character, which
// ends the number.
int digitValue(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A numeric reference after "&#"; returns the characters consumed, 0 when it is none.
qsizetype numericReference(QStringView text, QString& out)
{
    const bool hex = !text.isEmpty() && (text[0] == u'x' || text[0] == u'X');
    const qsizetype digitsStart = hex ? 1 : 0;
    qsizetype i = digitsStart;
    char32_t code = 0;
    for (; i < text.size() && digitValue(text[i], hex) >= 0; ++i) {
        const auto digit = static_cast<char32_t>(digitValue(text[i], hex));
        // Held at 0x110000, one past the last code point, so a long run of digits cannot overflow
        // and wrap round to a valid character. The remaining digits are still consumed, and
        // appendCodePoint() turns the result into U+FFFD.
        code = std::min<char32_t>(code * (hex ? 16 : 10) + digit, 0x110000);
    }
    // "&#" or "&#x" without a digit is plain text.
    if (i == digitsStart)
        return 0;
    appendCodePoint(out, code);
    // The ";" is optional and consumed when present: "x41;" gives "A" and returns 4, "65 " gives
    // "A" and returns 2.
    return i < text.size() && text[i] == u';' ? i + 1 : i;
}

// A named reference after "&"; returns the characters consumed, 0 when it is none.
qsizetype namedReference(QStringView text, bool inAttribute, QString& out)
{
    qsizetype length = 0;
    while (length < text.size() && isAsciiAlphanumeric(text[length]))
        ++length;
    const QHash<QString, char32_t>& table = entities();
    // With its ";" any name in the table counts, so this comes before the shorter names below:
    // "&notin;" is "∉", not "¬" followed by "in;".
    if (length <= LongestName && length < text.size() && text[length] == u';') {
        const auto found = table.constFind(text.first(length).toString());
        if (found != table.constEnd()) {
            appendCodePoint(out, *found);
            return length + 1;
        }
    }
    // Without a matching ";" the longest legacy name at the start wins. For "&notin " the prefix
    // "notin" is in the table but is no legacy name, so the search goes on down to "not" and gives
    // "¬in ".
    for (qsizetype prefix = std::min(length, LongestName); prefix > 0; --prefix) {
        const QStringView name = text.first(prefix);
        const auto found = table.constFind(name.toString());
        if (found == table.constEnd() || !isLegacyName(name, *found))
            continue;
        const bool followed =
            prefix < text.size() && (isAsciiAlphanumeric(text[prefix]) || text[prefix] == u'=');
        // Gives up instead of trying shorter names, so the whole reference stays as written: in an
        // address, "&region=eu" begins with "reg" but "i" follows, and it is left alone.
        if (inAttribute && followed)
            return 0;
        appendCodePoint(out, *found);
        return prefix;
    }
    return 0;
}

} // namespace

QString decodeCharacterReferences(QStringView text, bool inAttribute)
{
    // Text without an ampersand is returned as it is, without building a second string.
    qsizetype ampersand = text.indexOf(u'&');
    if (ampersand < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    while (ampersand >= 0) {
        out.append(text.sliced(done, ampersand - done));
        const QStringView rest = text.sliced(ampersand + 1);
        const bool numeric = !rest.isEmpty() && rest[0] == u'#';
        const qsizetype used = numeric ? numericReference(rest.sliced(1), out)
                                       : namedReference(rest, inAttribute, out);
        // Only the ampersand is written; the characters after it are picked up as ordinary text in
        // the next round.
        if (used == 0)
            out.append(u'&');
        // numericReference() does not see the "#", so it is added here. In "a&#65;b" the ampersand
        // is at 1 and 3 characters are used, so done becomes 1 + 1 + 4 = 6, the place of "b". The
        // search resumes behind the reference, so output is not decoded again: "&amp;lt;" gives
        // "&lt;".
        done = ampersand + 1 + (used > 0 && numeric ? used + 1 : used);
        ampersand = text.indexOf(u'&', done);
    }
    out.append(text.sliced(done));
    return out;
}

} // namespace scentry
