#pragma once

#include "personal/bookmarkfile/BookmarkTree.h"
#include "personal/bookmarkfile/HtmlTokenizer.h"

namespace scentry {

// Builds the bookmark tree of an export from its tokens, in one pass with a stack of the open
// lists, so that folders nest to any depth. It reads the Netscape bookmark file format as
// browsers do, whichever tags are left unclosed:
// - a <DT> holds a folder (<H3>) or a site (<A>); the folder's list is the <DL> that follows,
//   even after a description; a <DL> without a folder adds its items to the list it stands in;
// - a <DD> describes the entry just before it in its list, else the list's folder, else the
//   category; a name or description ends at the next entry or list, whether closed or not;
// - the heading is the first <H1>, else the <TITLE>;
// - links that stand outside this structure (a page of links, a list of <LI>) are sites where
//   they stand; they are counted.
class BookmarkTreeBuilder
{
public:
    BookmarkTreeBuilder();
    // The open lists point into the file being built.
    BookmarkTreeBuilder(const BookmarkTreeBuilder&) = delete;
    BookmarkTreeBuilder& operator=(const BookmarkTreeBuilder&) = delete;

    void add(const HtmlToken& token);
    BookmarkFile finish();
    int looseLinks() const { return m_looseLinks; }

private:
    enum class Collecting
    {
        Nothing,
        Heading,
        Title,
        FolderName,
        SiteName,
        Description
    };

    struct OpenList
    {
        std::vector<BookmarkNode>* items;
        QString* ownerDescription; // of the folder the list belongs to, or of the category
    };

    void startTag(const HtmlToken& token);
    void endTag(const HtmlToken& token);
    void startLink(const HtmlToken& link);
    void startItem(BookmarkNode::Kind kind, const QString& address, Collecting name);
    void startDescription();
    void openList();
    void closeList();
    void collect(Collecting what);
    void finishText();
    bool collectsName() const;

    BookmarkFile m_file;
    std::vector<OpenList> m_lists;
    Collecting m_collecting = Collecting::Nothing;
    QString m_text;
    QString* m_describes = nullptr;
    QString m_title;
    bool m_headingSeen = false;
    bool m_titleSeen = false;
    bool m_inTerm = false;       // inside a <DT> that has no entry yet
    bool m_awaitingList = false; // the last entry is a folder whose list may follow
    int m_looseLinks = 0;
};

} // namespace scentry
