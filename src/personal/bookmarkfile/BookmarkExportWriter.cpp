#include "personal/bookmarkfile/BookmarkExportWriter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A fixed date for entries without their own, so that the same directory always gives the same
// bytes.
constexpr qint64 FixedAddDate = 1262304000;

QString addDate(const BookmarkNode& item)
{
    return u" ADD_DATE=\"%1\""_s.arg(item.addDate > 0 ? item.addDate : FixedAddDate);
}

// Indentation only helps a reader; past this level it would grow the file with the square of
// the nesting.
constexpr int DeepestIndent = 32;

QString indent(int level)
{
    return QString(qsizetype{std::min(level, DeepestIndent)} * 4, u' ');
}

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
        m_text += u"<DL><p>\n"_s;
        walkBookmarks(
            file.items, [this](const BookmarkNode& item, int level) { entry(item, level); },
            [this](const BookmarkNode&, int level) { m_text += indent(level) + u"</DL><p>\n"_s; });
        m_text += u"</DL><p>\n"_s;
        return m_text.toUtf8();
    }

private:
    void entry(const BookmarkNode& item, int level)
    {
        if (item.kind == BookmarkNode::Kind::Folder) {
            m_text += indent(level) + u"<DT><H3"_s + addDate(item) + u">"_s +
                      item.name.toHtmlEscaped() + u"</H3>\n"_s;
            description(item.description, level);
            m_text += indent(level) + u"<DL><p>\n"_s;
            return;
        }
        m_text += indent(level) + u"<DT><A HREF=\""_s + item.address.toHtmlEscaped() + u"\""_s +
                  addDate(item) + u">"_s + item.name.toHtmlEscaped() + u"</A>\n"_s;
        description(item.description, level);
    }

    void description(const QString& text, int level)
    {
        if (!text.isEmpty())
            m_text += indent(level) + u"<DD>"_s + text.toHtmlEscaped() + u'\n';
    }

    QString m_text;
};

} // namespace

QByteArray writeBookmarkExport(const BookmarkFile& file)
{
    return ExportWriter().write(file);
}

} // namespace scentry
