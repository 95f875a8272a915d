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

// The labels browsers read otherwise than the system's converter would, or that it does not
// know: US-ASCII and Latin-1 are read as Windows-1252; Shift_JIS, EUC-KR, GBK and Big5 as the
// Windows code pages that extend them; a UTF-16 label in a file that reads as ASCII is UTF-8.
struct Label
{
    const char16_t* label;
    const QString& converter;
};

const QString Cp932 = u"CP932"_s;
const QString Cp949 = u"CP949"_s;
const QString Gb18030 = u"GB18030"_s;
const QString Big5 = u"BIG5-HKSCS"_s;
const QString MacRoman = u"MACINTOSH"_s;
const QString MacCyrillic = u"MAC-CYRILLIC"_s;
const QString Windows874 = u"WINDOWS-874"_s;
const QString Windows1254 = u"WINDOWS-1254"_s;

const Label Labels[] = {
    {u"utf-8", Utf8},
    {u"utf8", Utf8},
    {u"unicode-1-1-utf-8", Utf8},
    {u"unicode11utf8", Utf8},
    {u"unicode20utf8", Utf8},
    {u"x-unicode20utf8", Utf8},
    {u"utf-16", Utf8},
    {u"utf-16le", Utf8},
    {u"utf-16be", Utf8},
    {u"unicode", Utf8},
    {u"unicodefeff", Utf8},
    {u"unicodefffe", Utf8},
    {u"ucs-2", Utf8},
    {u"csunicode", Utf8},
    {u"iso-10646-ucs-2", Utf8},
    {u"windows-1252", Windows1252},
    {u"cp1252", Windows1252},
    {u"x-cp1252", Windows1252},
    {u"iso-8859-1", Windows1252},
    {u"iso8859-1", Windows1252},
    {u"iso88591", Windows1252},
    {u"iso_8859-1", Windows1252},
    {u"iso_8859-1:1987", Windows1252},
    {u"iso-ir-100", Windows1252},
    {u"latin1", Windows1252},
    {u"l1", Windows1252},
    {u"csisolatin1", Windows1252},
    {u"cp819", Windows1252},
    {u"ibm819", Windows1252},
    {u"ascii", Windows1252},
    {u"us-ascii", Windows1252},
    {u"ansi_x3.4-1968", Windows1252},
    {u"shift_jis", Cp932},
    {u"shift-jis", Cp932},
    {u"sjis", Cp932},
    {u"x-sjis", Cp932},
    {u"ms_kanji", Cp932},
    {u"ms932", Cp932},
    {u"windows-31j", Cp932},
    {u"csshiftjis", Cp932},
    {u"euc-kr", Cp949},
    {u"cseuckr", Cp949},
    {u"korean", Cp949},
    {u"ks_c_5601-1987", Cp949},
    {u"ks_c_5601-1989", Cp949},
    {u"ksc5601", Cp949},
    {u"ksc_5601", Cp949},
    {u"windows-949", Cp949},
    {u"gbk", Gb18030},
    {u"x-gbk", Gb18030},
    {u"gb2312", Gb18030},
    {u"gb_2312", Gb18030},
    {u"gb_2312-80", Gb18030},
    {u"csgb2312", Gb18030},
    {u"chinese", Gb18030},
    {u"big5", Big5},
    {u"big5-hkscs", Big5},
    {u"cn-big5", Big5},
    {u"csbig5", Big5},
    {u"x-x-big5", Big5},
    {u"x-mac-roman", MacRoman},
    {u"mac", MacRoman},
    {u"macintosh", MacRoman},
    {u"csmacintosh", MacRoman},
    {u"x-mac-cyrillic", MacCyrillic},
    {u"x-mac-ukrainian", MacCyrillic},
    {u"tis-620", Windows874},
    {u"iso-8859-11", Windows874},
    {u"iso-8859-9", Windows1254},
    {u"latin5", Windows1254},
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

// The name the system's converter knows the label by; empty for a label no character set has.
QString converterName(const QString& label)
{
    const QString key = label.toLower();
    for (const Label& known : Labels) {
        if (key == known.label)
            return known.converter;
    }
    const bool plain =
        !key.isEmpty() && key.size() <= 40 && std::all_of(key.begin(), key.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                   QStringView(u"-_.:+()").contains(c);
        });
    return plain ? key.toUpper() : QString();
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
    return {{}, charset, u"cannot read the character set \"%1\" the file declares"_s.arg(charset)};
}

// By a byte-order mark, or as UTF-8 when the file says nothing.
DecodedExport decodeWith(const QString& converter, QByteArrayView bytes, const QString& charset)
{
    CharsetDecoder decoder(converter);
    return {decoder.decode(bytes), charset, {}};
}

DecodedExport decodeAsDeclared(const QString& declared, QByteArrayView bytes)
{
    const QString converter = converterName(declared);
    if (converter.isEmpty())
        return unreadable(declared);
    if (converter == Windows1252)
        return {fromCp1252(bytes), declared, {}};
    CharsetDecoder decoder(converter);
    if (!decoder.isValid() || !readsAsciiAsItself(decoder))
        return unreadable(declared);
    return {decoder.decode(bytes), declared, {}};
}

} // namespace

DecodedExport decodeExport(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(Utf8, QByteArrayView(bytes).sliced(3), Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(u"UTF-16LE"_s, QByteArrayView(bytes).sliced(2), u"UTF-16"_s);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(u"UTF-16BE"_s, QByteArrayView(bytes).sliced(2), u"UTF-16"_s);
    const QString declared = declaredCharset(bytes);
    return declared.isEmpty() ? decodeWith(Utf8, bytes, Utf8) : decodeAsDeclared(declared, bytes);
}

} // namespace scentry
