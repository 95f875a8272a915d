/*
 * Splits HTML text into start tags, end tags and stretches of text, one for each call of next(),
 * with character references decoded. m_position is where the next token begins, and the reading
 * and skipping methods move it forward. Comments, declarations and processing instructions are
 * skipped without a token. After the start tag of an element such as title or script, m_rawElement
 * holds its name, and the following call takes everything up to the matching end tag as plain
 * contents instead of looking for tags in it.
 */
#include "personal/bookmarkfile/HtmlTokenizer.h"

#include "personal/bookmarkfile/HtmlEntities.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// HTML's own whitespace only; QChar::isSpace() would also take the no-break space, which belongs
// to names and values.
bool isWhitespace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Changes A to Z alone, as HTML compares names. QString::toLower() would also turn the Kelvin sign
// into "k" and so make two different names equal.
QString asciiLower(QStringView text)
{
    QString lower = text.toString();
    for (QChar& c : lower) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lower;
}

// Elements whose contents are read as text without tags: their text counts.
bool isTextElement(QStringView name)
{
    return name == u"title" || name == u"textarea";
}

// Elements whose contents are code, not text.
bool isSkippedElement(QStringView name)
{
    return name == u"script" || name == u"style" || name == u"xmp" || name == u"iframe" ||
           name == u"noembed" || name == u"noframes";
}

} // namespace

// Tells an attribute without a value from a missing one, as attribute() returns an empty string
// for both. Tokens hold names in lower case, so both methods must be asked in lower case.
bool HtmlToken::hasAttribute(QStringView attribute) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [attribute](const auto& pair) { return pair.first == attribute; });
}

QString HtmlToken::attribute(QStringView attribute) const
{
    for (const auto& [name, value] : attributes) {
        if (name == attribute)
            return value;
    }
    return {};
}

bool HtmlTokenizer::next(HtmlToken& token)
{
    token = HtmlToken();
    // A raw element that gives no text token, such as a script or an empty title, is passed over.
    // Its name is cleared by then, so the inner call takes the ordinary path.
    if (!m_rawElement.isEmpty())
        return readContentsOfRawElement(token) || next(token);
    while (m_position < m_text.size()) {
        if (startsMarkup(m_position)) {
            if (readTag(token))
                return true;
            continue;
        }
        // The search starts one further on, as the character at the position is already known to
        // be text, even if it is "<". In "1 < 2<br>" the first "<" has a blank after it, so the
        // text token is "1 < 2".
        qsizetype end = m_text.indexOf(u'<', m_position + 1);
        while (end >= 0 && !startsMarkup(end))
            end = m_text.indexOf(u'<', end + 1);
        if (end < 0)
            end = m_text.size();
        token.text = decodeCharacterReferences(m_text.sliced(m_position, end - m_position), false);
        m_position = end;
        return true;
    }
    return false;
}

// A "<" counts as markup only before a letter, "/", "!" or "?"; at the end of the text it is text.
// The index must lie within the text.
bool HtmlTokenizer::startsMarkup(qsizetype at) const
{
    if (m_text[at] != u'<' || at + 1 >= m_text.size())
        return false;
    const QChar c = m_text[at + 1];
    return isAsciiLetter(c) || c == u'/' || c == u'!' || c == u'?';
}

// Reads the markup at the position; true when it was a tag, false when it was skipped.
bool HtmlTokenizer::readTag(HtmlToken& token)
{
    const QChar after = m_text[m_position + 1];
    if (after == u'!') {
        skipComment();
        return false;
    }
    const bool isEnd = after == u'/';
    const qsizetype nameStart = m_position + (isEnd ? 2 : 1);
    // "<?" and a "</" without a letter after it name no element, so they are dropped up to the
    // next ">".
    if (after == u'?' ||
        (isEnd && (nameStart >= m_text.size() || !isAsciiLetter(m_text[nameStart])))) {
        skipTo(u'>');
        return false;
    }
    qsizetype nameEnd = nameStart;
    while (nameEnd < m_text.size() && !isWhitespace(m_text[nameEnd]) && m_text[nameEnd] != u'/' &&
           m_text[nameEnd] != u'>')
        ++nameEnd;
    token.kind = isEnd ? HtmlToken::Kind::EndTag : HtmlToken::Kind::StartTag;
    token.name = asciiLower(m_text.sliced(nameStart, nameEnd - nameStart));
    m_position = nameEnd;
    readAttributes(token);
    // A tag the text ends in the middle of is no tag.
    if (m_position >= m_text.size())
        return false;
    // readAttributes() stops on the ">" without consuming it.
    ++m_position;
    if (isEnd) {
        token.attributes.clear();
    } else if (isTextElement(token.name) || isSkippedElement(token.name)) {
        // Set for start tags only: after "</title>" the text is ordinary HTML again.
        m_rawElement = token.name;
    }
    return true;
}

// Reads up to the ">" that closes the tag or to the end of the text, leaving the position there
// for readTag() to tell the two apart. A ">" inside a quoted value does not close the tag.
void HtmlTokenizer::readAttributes(HtmlToken& token)
{
    while (true) {
        // A "/" between attributes separates them like a blank, so "<br/>" has no attributes.
        while (m_position < m_text.size() &&
               (isWhitespace(m_text[m_position]) || m_text[m_position] == u'/'))
            ++m_position;
        if (m_position >= m_text.size() || m_text[m_position] == u'>')
            return;
        const qsizetype nameStart = m_position;
        ++m_position; // a name may begin with "=", as in HTML
        while (m_position < m_text.size() && !isWhitespace(m_text[m_position]) &&
               m_text[m_position] != u'/' && m_text[m_position] != u'>' &&
               m_text[m_position] != u'=')
            ++m_position;
        QString name = asciiLower(m_text.sliced(nameStart, m_position - nameStart));
        // Blanks may stand on both sides of the "=". When no "=" follows, the value stays empty
        // and the next attribute begins here.
        skipWhitespace();
        QString value;
        if (m_position < m_text.size() && m_text[m_position] == u'=') {
            ++m_position;
            skipWhitespace();
            qsizetype valueStart = m_position;
            qsizetype valueEnd = m_position;
            if (m_position < m_text.size() &&
                (m_text[m_position] == u'"' || m_text[m_position] == u'\'')) {
                const QChar quote = m_text[m_position];
                valueStart = m_position + 1;
                valueEnd = m_text.indexOf(quote, valueStart);
                // A value without its closing quote runs to the end of the text, and readTag()
                // then drops the whole tag.
                if (valueEnd < 0)
                    valueEnd = m_text.size();
                m_position = std::min(valueEnd + 1, m_text.size());
            } else {
                // A "/" does not end an unquoted value, so an address keeps its slashes.
                while (valueEnd < m_text.size() && !isWhitespace(m_text[valueEnd]) &&
                       m_text[valueEnd] != u'>')
                    ++valueEnd;
                m_position = valueEnd;
            }
            // Decoded only after the value is cut out, so a "&quot;" in it cannot end it early.
            value =
                decodeCharacterReferences(m_text.sliced(valueStart, valueEnd - valueStart), true);
        }
        // The first of two attributes of the same name counts.
        if (!token.hasAttribute(name))
            token.attributes.emplace_back(std::move(name), std::move(value));
    }
}

void HtmlTokenizer::skipComment()
{
    if (m_text.sliced(m_position).startsWith(u"<!--")) {
        const qsizetype inside = m_position + 4;
        // "<!-->" and "<!--->" are whole, empty comments.
        for (const QStringView end : {QStringView(u">"), QStringView(u"->")}) {
            if (m_text.sliced(inside).startsWith(end)) {
                m_position = inside + end.size();
                return;
            }
        }
        // A comment that is never closed takes the rest of the text with it.
        const qsizetype end = m_text.indexOf(u"-->", inside);
        m_position = end < 0 ? m_text.size() : end + 3;
        return;
    }
    // A declaration such as "<!DOCTYPE html>" ends at the first ">".
    skipTo(u'>');
}

// Moves just behind the next such character, or to the end of the text when there is none.
void HtmlTokenizer::skipTo(char16_t character)
{
    const qsizetype end = m_text.indexOf(QChar(character), m_position);
    m_position = end < 0 ? m_text.size() : end + 1;
}

void HtmlTokenizer::skipWhitespace()
{
    while (m_position < m_text.size() && isWhitespace(m_text[m_position]))
        ++m_position;
}

// The contents of a title or script, up to its end tag; true when they give a text token.
bool HtmlTokenizer::readContentsOfRawElement(HtmlToken& token)
{
    const QString closing = u"</"_s + m_rawElement;
    qsizetype end = m_position;
    while (true) {
        end = m_text.indexOf(closing, end, Qt::CaseInsensitive);
        if (end < 0) {
            end = m_text.size();
            break;
        }
        const qsizetype after = end + closing.size();
        // The name must end here: "</titles>" does not close a title, so the search goes on one
        // character further.
        if (after >= m_text.size() || isWhitespace(m_text[after]) || m_text[after] == u'/' ||
            m_text[after] == u'>')
            break;
        ++end;
    }
    const QStringView contents = m_text.sliced(m_position, end - m_position);
    const bool isText = isTextElement(m_rawElement) && !contents.isEmpty();
    if (isText)
        token.text = decodeCharacterReferences(contents, false);
    m_rawElement.clear();
    // The end tag is left in place, so the next call returns it as a token of its own.
    m_position = end;
    return isText;
}

} // namespace scentry
