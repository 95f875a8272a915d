/*
 * Builds the tree as a state machine driven by tags. The stack of open lists says where an entry
 * goes, the collecting state says what the current text belongs to, and two flags remember a <DT>
 * without an entry and a folder still waiting for its list. Text gathers in one buffer until
 * finishText hands it over, which therefore runs before the lists change. Tokens must be added in
 * document order, with finish called once after the last.
 */
#include "personal/bookmarkfile/BookmarkTreeBuilder.h"

namespace scentry {

// The category's own list is the bottom of the stack and stays there until finish, so
// m_lists.back() is valid for every token.
BookmarkTreeBuilder::BookmarkTreeBuilder()
    : m_lists{{&m_file.items, &m_file.description}}
{}

void BookmarkTreeBuilder::add(const HtmlToken& token)
{
    switch (token.kind) {
    case HtmlToken::Kind::StartTag:
        startTag(token);
        break;
    case HtmlToken::Kind::EndTag:
        endTag(token);
        break;
    case HtmlToken::Kind::Text:
        if (m_collecting != Collecting::Nothing)
            m_text += token.text;
        break;
    }
}

BookmarkFile BookmarkTreeBuilder::finish()
{
    finishText();
    // An <H1> that turned out empty also gives way to the title.
    if (m_file.heading.isEmpty())
        m_file.heading = m_title;
    // The lists point into m_file, so they go before it is moved out. No token may be added
    // afterwards.
    m_lists.clear();
    return std::move(m_file);
}

void BookmarkTreeBuilder::startTag(const HtmlToken& token)
{
    const QString& tag = token.name;
    if (tag == u"dt") {
        finishText();
        m_inTerm = true;
        m_awaitingList = false;
    } else if (tag == u"dd") {
        startDescription();
    } else if (tag == u"dl") {
        openList();
    } else if (tag == u"br") {
        if (m_collecting != Collecting::Nothing)
            m_text += u'\n';
    } else if (m_collecting == Collecting::Description) {
        // Within a description, headings and links are part of its text.
    } else if (tag == u"a") {
        startLink(token);
    } else if (tag == u"h3") {
        if (m_inTerm && !collectsName()) {
            startItem(BookmarkNode::Kind::Folder, {}, Collecting::FolderName);
            // Set after startItem, which clears the flag.
            m_awaitingList = true;
        }
    } else if (tag == u"h1") {
        // The flag is set when the tag opens, so a first <H1> counts even if it stays empty, and
        // later ones are passed over.
        if (!m_headingSeen && !collectsName()) {
            finishText();
            m_headingSeen = true;
            collect(Collecting::Heading);
        }
    } else if (tag == u"title") {
        if (!m_titleSeen && !collectsName()) {
            finishText();
            m_titleSeen = true;
            collect(Collecting::Title);
        }
    }
}

// A site: the entry of a <DT>, or a link that stands elsewhere. An anchor without an address
// outside an entry leads nowhere.
void BookmarkTreeBuilder::startLink(const HtmlToken& link)
{
    if (m_collecting == Collecting::SiteName)
        finishText(); // a link left open ends at the next one
    if (collectsName() || (!m_inTerm && !link.hasAttribute(u"href")))
        return;
    // startItem ends the term, so in "<DT><A>one</A><A>two</A>" a second link with an address is a
    // site too, but counted as loose.
    if (!m_inTerm)
        ++m_looseLinks;
    startItem(BookmarkNode::Kind::Site, link.attribute(u"href").trimmed(), Collecting::SiteName);
}

void BookmarkTreeBuilder::endTag(const HtmlToken& token)
{
    const QString& tag = token.name;
    // An end tag that does not match the text being read leaves it open; only the end of the page
    // closes any kind.
    const bool ends = (tag == u"a" && m_collecting == Collecting::SiteName) ||
                      (tag == u"h3" && m_collecting == Collecting::FolderName) ||
                      (tag == u"h1" && m_collecting == Collecting::Heading) ||
                      (tag == u"title" && m_collecting == Collecting::Title) ||
                      (tag == u"dd" && m_collecting == Collecting::Description) || tag == u"body" ||
                      tag == u"html";
    if (ends)
        finishText();
    if (tag == u"dl")
        closeList();
}

void BookmarkTreeBuilder::startItem(BookmarkNode::Kind kind, const QString& address,
                                    Collecting name)
{
    finishText();
    // Growing the list moves its nodes, which would break pointers into them. The stack points
    // only to this list and those around it, and finishText has already reset m_describes.
    m_lists.back().items->push_back({kind, {}, address, {}, {}});
    m_inTerm = false;
    m_awaitingList = false;
    collect(name);
}

void BookmarkTreeBuilder::startDescription()
{
    finishText();
    m_inTerm = false;
    const OpenList& list = m_lists.back();
    // After a folder's </DL>, the last entry of the list around it is that folder, so a <DD> there
    // describes the folder. m_awaitingList is left alone, since the folder's <DL> may still
    // follow.
    m_describes = list.items->empty() ? list.ownerDescription : &list.items->back().description;
    collect(Collecting::Description);
}

void BookmarkTreeBuilder::openList()
{
    finishText();
    m_inTerm = false;
    if (m_awaitingList) {
        BookmarkNode& folder = m_lists.back().items->back();
        m_lists.push_back({&folder.children, &folder.description});
    } else {
        // The same list is pushed again so that the matching </DL> removes this copy and not the
        // list around it.
        m_lists.push_back(m_lists.back());
    }
    m_awaitingList = false;
}

void BookmarkTreeBuilder::closeList()
{
    finishText();
    m_inTerm = false;
    m_awaitingList = false;
    // A surplus </DL> is ignored, which keeps the category's list open.
    if (m_lists.size() > 1)
        m_lists.pop_back();
}

void BookmarkTreeBuilder::collect(Collecting what)
{
    m_collecting = what;
    m_text.clear();
}

bool BookmarkTreeBuilder::collectsName() const
{
    // A site's name is left out because a new link, heading or title may end it.
    return m_collecting == Collecting::Heading || m_collecting == Collecting::Title ||
           m_collecting == Collecting::FolderName;
}

// Ends the text being read and gives it to its entry. Nothing changes the lists while a text is
// read, so the entry it belongs to is still where it was.
void BookmarkTreeBuilder::finishText()
{
    const QString text = m_text.trimmed();
    switch (m_collecting) {
    case Collecting::Nothing:
        return;
    case Collecting::Heading:
        m_file.heading = text;
        break;
    case Collecting::Title:
        m_title = text;
        break;
    case Collecting::FolderName:
    case Collecting::SiteName:
        m_lists.back().items->back().name = text;
        break;
    case Collecting::Description:
        // Several <DD> for one entry are joined by line breaks: "a" and "b" become "a", a line
        // break and "b".
        if (!text.isEmpty())
            *m_describes += (m_describes->isEmpty() ? QString() : QStringLiteral("\n")) + text;
        m_describes = nullptr;
        break;
    }
    collect(Collecting::Nothing);
}

} // namespace scentry
