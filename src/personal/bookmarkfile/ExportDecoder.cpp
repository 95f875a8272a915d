#include "personal/bookmarkfile/ExportDecoder.h"

#include "personal/bookmarkfile/CharsetDecoder.h"
#include "personal/bookmarkfile/HtmlTokenizer.h"
#include "platform/Cp1252.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Browsers look for the declaration near the top; bookmark files put it before their lists.
constexpr qsizetype DeclarationSearchBytes = qsizetype{64} * 1024;

const QString Utf8 = u"UTF-8"_s;
const QString Windows1252 = u"WINDOWS-1252"_s;

// The labels of the Encoding Standard, the table browsers read declarations by, with the name
// the system's converter knows each encoding by; "x-mac-system", which old Mac browsers wrote,
// is Mac Roman. A UTF-16 label in a META element means UTF-8, as the file would not read as
// ASCII otherwise. GBK is read as GB18030, its superset, and Big5 as Big5-HKSCS, as browsers do.
struct Encoding
{
    QStringView converter;
    QStringView labels; // separated by blanks
};

constexpr Encoding Encodings[] = {
    {u"UTF-8", u"unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8 "
               u"csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff unicodefffe utf-16 utf-16be "
               u"utf-16le"},
    {u"IBM866", u"866 cp866 csibm866 ibm866"},
    {u"ISO-8859-2", u"csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 "
                    u"iso_8859-2:1987 l2 latin2"},
    {u"ISO-8859-3", u"csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 "
                    u"iso_8859-3:1988 l3 latin3"},
    {u"ISO-8859-4", u"csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 "
                    u"iso_8859-4:1988 l4 latin4"},
    {u"ISO-8859-5", u"csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 "
                    u"iso_8859-5 iso_8859-5:1988"},
    {u"ISO-8859-6", u"arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 "
                    u"iso-8859-6 iso-8859-6-e iso-8859-6-i iso-ir-127 iso8859-6 iso88596 "
                    u"iso_8859-6 iso_8859-6:1987"},
    {u"ISO-8859-7", u"csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 "
                    u"iso8859-7 iso88597 iso_8859-7 iso_8859-7:1987 sun_eu_greek"},
    {u"ISO-8859-8", u"csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 "
                    u"iso8859-8 iso88598 iso_8859-8 iso_8859-8:1988 visual csiso88598i "
                    u"iso-8859-8-i logical"},
    {u"ISO-8859-10", u"csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
    {u"ISO-8859-13", u"iso-8859-13 iso8859-13 iso885913"},
    {u"ISO-8859-14", u"iso-8859-14 iso8859-14 iso885914"},
    {u"ISO-8859-15", u"csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
    {u"ISO-8859-16", u"iso-8859-16"},
    {u"KOI8-R", u"cskoi8r koi koi8 koi8-r koi8_r"},
    {u"KOI8-U", u"koi8-ru koi8-u"},
    {u"MACINTOSH", u"csmacintosh mac macintosh x-mac-roman x-mac-system"},
    {u"WINDOWS-874", u"dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
    {u"WINDOWS-1250", u"cp1250 windows-1250 x-cp1250"},
    {u"WINDOWS-1251", u"cp1251 windows-1251 x-cp1251"},
    {u"WINDOWS-1252", u"ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 "
                      u"iso-ir-100 iso8859-1 iso88591 iso_8859-1 iso_8859-1:1987 l1 latin1 "
                      u"us-ascii windows-1252 x-cp1252"},
    {u"WINDOWS-1253", u"cp1253 windows-1253 x-cp1253"},
    {u"WINDOWS-1254", u"cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 "
                      u"iso_8859-9:1989 l5 latin5 windows-1254 x-cp1254"},
    {u"WINDOWS-1255", u"cp1255 windows-1255 x-cp1255"},
    {u"WINDOWS-1256", u"cp1256 windows-1256 x-cp1256"},
    {u"WINDOWS-1257", u"cp1257 windows-1257 x-cp1257"},
    {u"WINDOWS-1258", u"cp1258 windows-1258 x-cp1258"},
    {u"MAC-CYRILLIC", u"x-mac-cyrillic x-mac-ukrainian"},
    {u"GB18030", u"chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 "
                 u"x-gbk gb18030"},
    {u"BIG5-HKSCS", u"big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
    {u"EUC-JP", u"cseucpkdfmtjapanese euc-jp x-euc-jp"},
    {u"ISO-2022-JP", u"csiso2022jp iso-2022-jp"},
    {u"CP932", u"csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {u"CP949", u"cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 "
               u"ksc5601 ksc_5601 windows-949"},
};

bool isWhitespace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The charset parameter of a Content-Type value, as browsers find it.
QString charsetOfContentType(const QString& content)
{
    qsizetype at = 0;
    while ((at = content.indexOf(u"charset"_s, at, Qt::CaseInsensitive)) >= 0) {
        qsizetype i = at + 7;
        while (i < content.size() && isWhitespace(content[i]))
            ++i;
        if (i >= content.size() || content[i] != u'=') {
            at = i;
            continue;
        }
        ++i;
        while (i < content.size() && isWhitespace(content[i]))
            ++i;
        if (i < content.size() && (content[i] == u'"' || content[i] == u'\'')) {
            const qsizetype end = content.indexOf(content[i], i + 1);
            return end < 0 ? QString() : content.mid(i + 1, end - i - 1);
        }
        qsizetype end = i;
        while (end < content.size() && !isWhitespace(content[end]) && content[end] != u';')
            ++end;
        return content.mid(i, end - i);
    }
    return {};
}

QString charsetOfMeta(const HtmlToken& meta)
{
    if (meta.hasAttribute(u"charset"))
        return meta.attribute(u"charset").trimmed();
    if (meta.attribute(u"http-equiv").trimmed().compare(u"content-type"_s, Qt::CaseInsensitive) ==
        0)
        return charsetOfContentType(meta.attribute(u"content")).trimmed();
    return {};
}

// The character set the file's META element declares, from the head of the file.
QString declaredCharset(QByteArrayView bytes)
{
    const QString head =
        QString::fromLatin1(bytes.first(std::min(bytes.size(), DeclarationSearchBytes)));
    HtmlTokenizer tokenizer(head);
    HtmlToken token;
    while (tokenizer.next(token)) {
        if (token.kind != HtmlToken::Kind::StartTag)
            continue;
        if (token.name == u"meta") {
            QString charset = charsetOfMeta(token);
            if (!charset.isEmpty())
                return charset;
        }
        if (token.name == u"dl" || token.name == u"dt" || token.name == u"a" ||
            token.name == u"body")
            break;
    }
    return {};
}

// The name the system's converter knows the label by; empty for a label the table lacks.
QString converterName(const QString& label)
{
    const QString key = label.toLower();
    for (const Encoding& encoding : Encodings) {
        for (const QStringView known : QStringTokenizer(encoding.labels, u' ')) {
            if (key == known)
                return encoding.converter.toString();
        }
    }
    return {};
}

// Whether ASCII text reads as itself: otherwise the declaration the file was read by cannot be
// how the file is written.
bool readsAsciiAsItself(CharsetDecoder& decoder)
{
    QByteArray ascii = "\t\n\r";
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += c;
    return decoder.decode(ascii) == QString::fromLatin1(ascii);
}

DecodedExport unreadable(const QString& charset)
{
    return {
        {}, charset, u"cannot read the character set \"%1\" the file declares"_s.arg(charset), {}};
}

// By a byte-order mark, or as UTF-8 when the file says nothing.
DecodedExport decodeWith(const QString& converter, QByteArrayView bytes, const QString& charset)
{
    CharsetDecoder decoder(converter);
    return {decoder.decode(bytes), charset, {}, {}};
}

// As browsers read a file whose declaration they do not know: as UTF-8 when it is valid UTF-8,
// else as Windows-1252.
DecodedExport fallBack(const QString& declared, QByteArrayView bytes)
{
    DecodedExport decoded = QUtf8StringView(bytes).isValidUtf8()
                                ? DecodedExport{QString::fromUtf8(bytes), Utf8, {}, {}}
                                : DecodedExport{fromCp1252(bytes), u"windows-1252"_s, {}, {}};
    decoded.fallbackFrom = declared;
    return decoded;
}

DecodedExport decodeAsDeclared(const QString& declared, QByteArrayView bytes,
                               UnknownCharset unknown)
{
    const QString converter = converterName(declared);
    if (converter == Windows1252)
        return {fromCp1252(bytes), declared, {}, {}};
    if (!converter.isEmpty()) {
        CharsetDecoder decoder(converter);
        if (decoder.isValid() && readsAsciiAsItself(decoder))
            return {decoder.decode(bytes), declared, {}, {}};
    }
    return unknown == UnknownCharset::FallBack ? fallBack(declared, bytes) : unreadable(declared);
}

} // namespace

DecodedExport decodeExport(const QByteArray& bytes, UnknownCharset unknown)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(Utf8, QByteArrayView(bytes).sliced(3), Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(u"UTF-16LE"_s, QByteArrayView(bytes).sliced(2), u"UTF-16"_s);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(u"UTF-16BE"_s, QByteArrayView(bytes).sliced(2), u"UTF-16"_s);
    const QString declared = declaredCharset(bytes);
    return declared.isEmpty() ? decodeWith(Utf8, bytes, Utf8)
                              : decodeAsDeclared(declared, bytes, unknown);
}

} // namespace scentry
