#pragma once

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace scentry {

struct HtmlToken
{
    enum class Kind
    {
        StartTag,
        EndTag,
        Text
    };

    Kind kind = Kind::Text;
    QString name; // tags: in lower case
    QString text; // text: with its character references replaced
    std::vector<std::pair<QString, QString>> attributes; // start tags: names in lower case

    bool isStart(QStringView tag) const { return kind == Kind::StartTag && name == tag; }
    bool isEnd(QStringView tag) const { return kind == Kind::EndTag && name == tag; }
    bool hasAttribute(QStringView attribute) const;
    // The attribute's value; empty when the tag has no such attribute.
    QString attribute(QStringView attribute) const;
};

// Splits HTML into tags and text in one pass, as browsers read it: tag and attribute names in
// any case, values quoted or not, comments and declarations skipped, the contents of scripts
// and styles skipped, a title's contents read as text. It builds no tree, so any nesting reads
// in time that grows with the length of the text alone.
class HtmlTokenizer
{
public:
    explicit HtmlTokenizer(QStringView text)
        : m_text(text)
    {}

    // The next token; false at the end of the text.
    bool next(HtmlToken& token);

private:
    bool startsMarkup(qsizetype at) const;
    bool readTag(HtmlToken& token);
    void readAttributes(HtmlToken& token);
    void skipComment();
    void skipTo(char16_t character);
    void skipWhitespace();
    bool readContentsOfRawElement(HtmlToken& token);

    QStringView m_text;
    qsizetype m_position = 0;
    // The element whose contents come next as plain text (a title) or are skipped (a script).
    QString m_rawElement;
};

} // namespace scentry
