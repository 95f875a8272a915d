#include "BookmarkExportWriter.h"

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A fixed date, so that the same directory always gives the same bytes.
const QString AddDate = QStringLiteral(" ADD_DATE=\"1262304000\"");

class ExportWriter
{
public:
    QByteArray write(const BookmarkFile& file)
    {
        m_text = u"<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                 u"<!-- This is an automatically generated file.\n"
                 u"     It will be read and overwritten.\n"
                 u"     DO NOT EDIT! -->\n"
                 u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"_s;
        m_text += u"<TITLE>"_s + file.heading.toHtmlEscaped() + u"</TITLE>\n"_s;
        m_text += u"<H1>"_s + file.heading.toHtmlEscaped() + u"</H1>\n"_s;
        description(file.description, 0);
        list(file.items, 0);
        return m_text.toUtf8();
    }

private:
    void list(const std::vector<BookmarkNode>& items, int level)
    {
        const QString indent(qsizetype{level} * 4, u' ');
        m_text += indent + u"<DL><p>\n"_s;
        for (const BookmarkNode& item : items)
            entry(item, level + 1);
        m_text += indent + u"</DL><p>\n"_s;
    }

    void entry(const BookmarkNode& item, int level)
    {
        const QString indent(qsizetype{level} * 4, u' ');
        if (item.kind == BookmarkNode::Kind::Folder) {
            m_text +=
                indent + u"<DT><H3"_s + AddDate + u">"_s + item.name.toHtmlEscaped() + u"</H3>\n"_s;
            description(item.description, level);
            list(item.children, level);
            return;
        }
        m_text += indent + u"<DT><A HREF=\""_s + item.address.toHtmlEscaped() + u"\""_s + AddDate +
                  u">"_s + item.name.toHtmlEscaped() + u"</A>\n"_s;
        description(item.description, level);
    }

    void description(const QString& text, int level)
    {
        if (!text.isEmpty())
            m_text +=
                QString(qsizetype{level} * 4, u' ') + u"<DD>"_s + text.toHtmlEscaped() + u'\n';
    }

    QString m_text;
};

} // namespace

QByteArray writeBookmarkExport(const BookmarkFile& file)
{
    return ExportWriter().write(file);
}

} // namespace scentry
