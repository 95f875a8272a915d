/*
 * Turns the bytes of an exported bookmark page into a BookmarkFile. The bytes are first brought to
 * UTF-8, Gumbo builds a node tree from them, and small search helpers pick out heading and
 * description while ListReader walks the body recursively for the items. Nodes are borrowed from
 * the parse output, which readBookmarkExport owns until it returns, so results hold copied strings
 * and no node pointers. Within one walk, ListReader remembers which lists a folder has claimed, so
 * that none is read twice.
 */
#include "BookmarkExportReader.h"

#include "platform/Cp1252.h"

#include <QStringDecoder>

#include <gumbo.h>

#include <memory>

namespace scentry {

namespace {

// Browsers write UTF-8, older tools Windows-1252, some UTF-16 with a byte-order mark.
QByteArray asUtf8(const QByteArray& contents)
{
    if (contents.startsWith("\xEF\xBB\xBF"))
        return contents.sliced(3);
    // The byte-order mark tells decoderForHtml which UTF-16 byte order to use.
    if (contents.startsWith("\xFF\xFE") || contents.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder::decoderForHtml(contents);
        return QString(decoder.decode(contents)).toUtf8();
    }
    // A trial decode: the text is dropped and only the error state counts. "Café" in Windows-1252
    // followed by "<" has the bytes E9 3C, which is no valid UTF-8 sequence, so the whole file is
    // converted from Windows-1252. Plain ASCII passes and is returned unchanged.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(contents);
    return utf8.hasError() ? fromCp1252(contents).toUtf8() : contents;
}

struct OutputDeleter
{
    void operator()(GumboOutput* output) const
    {
        // The options must be the ones used for parsing, since they carry the matching
        // deallocator.
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
};

// Accepts null, so results of nextElement can be passed in unchecked. The type is tested before
// the tag because v is a union.
bool isElement(const GumboNode* node, GumboTag tag)
{
    return node && node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == tag;
}

// The node must be a document or an element; other types keep text in the same union.
const GumboVector& childrenOf(const GumboNode* node)
{
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

const GumboNode* child(const GumboNode* node, unsigned index)
{
    return static_cast<const GumboNode*>(childrenOf(node).data[index]);
}

// Depth-first search in document order that includes the node itself; null when nothing matches.
const GumboNode* firstElement(const GumboNode* node, GumboTag tag)
{
    if (isElement(node, tag))
        return node;
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT)
        return nullptr;
    for (unsigned i = 0; i < childrenOf(node).length; ++i) {
        if (const GumboNode* found = firstElement(child(node, i), tag))
            return found;
    }
    return nullptr;
}

// The text of an element, without the lists nested in it; line breaks are kept as they are.
void appendText(const GumboNode* node, QString& text)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
        node->type == GUMBO_NODE_CDATA) {
        text += QString::fromUtf8(node->v.text.text);
        return;
    }
    // A folder's list may sit inside its <DD>; without this stop the names of all its entries
    // would run into the folder's description.
    if (node->type != GUMBO_NODE_ELEMENT || isElement(node, GUMBO_TAG_DL))
        return;
    if (isElement(node, GUMBO_TAG_BR)) {
        text += u'\n';
        return;
    }
    for (unsigned i = 0; i < node->v.element.children.length; ++i)
        appendText(child(node, i), text);
}

// Null gives an empty string, so callers can pass a failed search straight in.
QString textOf(const GumboNode* node)
{
    QString text;
    if (node)
        appendText(node, text);
    return text.trimmed();
}

QString attribute(const GumboNode* node, const char* name)
{
    const GumboAttribute* found = gumbo_get_attribute(&node->v.element.attributes, name);
    return found ? QString::fromUtf8(found->value) : QString();
}

// Looks one level down only, so that a link or heading deeper in a nested list is not taken for
// the item's own. The node must be an element.
const GumboNode* directChild(const GumboNode* node, GumboTag tag)
{
    for (unsigned i = 0; i < node->v.element.children.length; ++i) {
        if (isElement(child(node, i), tag))
            return child(node, i);
    }
    return nullptr;
}

// Walks the items of a list. The parser puts a folder's list inside the folder's <DT>, inside
// the <DD> that follows it, or beside them, depending on how the file closes its tags.
class ListReader
{
public:
    std::vector<BookmarkNode> read(const GumboNode* container)
    {
        std::vector<BookmarkNode> items;
        const GumboVector& children = childrenOf(container);
        for (unsigned i = 0; i < children.length; ++i) {
            const GumboNode* node = child(container, i);
            if (isElement(node, GUMBO_TAG_DT)) {
                // This may claim a list that stands later in the same container, before the loop
                // gets there.
                readItem(container, i, items);
            } else if (isElement(node, GUMBO_TAG_DL) || isElement(node, GUMBO_TAG_P)) {
                if (!isConsumed(node))
                    append(items, read(node));
            } else if (isElement(node, GUMBO_TAG_DD)) {
                // A list the parser put into a description that no folder claimed, such as the
                // whole file's list after the category's own description.
                for (unsigned j = 0; j < node->v.element.children.length; ++j) {
                    const GumboNode* inner = child(node, j);
                    if (isElement(inner, GUMBO_TAG_DL) && !isConsumed(inner))
                        append(items, read(inner));
                }
            }
        }
        return items;
    }

private:
    static void append(std::vector<BookmarkNode>& items, std::vector<BookmarkNode> more)
    {
        std::move(more.begin(), more.end(), std::back_inserter(items));
    }

    // The element after the one at the index, skipping text between them.
    static const GumboNode* nextElement(const GumboNode* container, unsigned index)
    {
        const GumboVector& children = childrenOf(container);
        for (unsigned i = index + 1; i < children.length; ++i) {
            const GumboNode* node = child(container, i);
            if (node->type == GUMBO_NODE_ELEMENT)
                return node;
            // Loose text other than whitespace breaks the link between an item and what follows
            // it.
            if (node->type == GUMBO_NODE_TEXT &&
                !QString::fromUtf8(node->v.text.text).trimmed().isEmpty())
                return nullptr;
        }
        return nullptr;
    }

    // Takes the container and index instead of the node, because the description and the folder's
    // list can be siblings of the <DT>.
    void readItem(const GumboNode* container, unsigned index, std::vector<BookmarkNode>& items)
    {
        const GumboNode* term = child(container, index);
        const GumboNode* heading = directChild(term, GUMBO_TAG_H3);
        const GumboNode* link = directChild(term, GUMBO_TAG_A);
        if (!heading && !link) {
            // A <DT> holding only a list, as some exporters nest their folders.
            if (const GumboNode* list = directChild(term, GUMBO_TAG_DL))
                append(items, read(list));
            return;
        }
        const GumboNode* next = nextElement(container, index);
        const GumboNode* definition = isElement(next, GUMBO_TAG_DD) ? next : nullptr;
        BookmarkNode item;
        item.description = textOf(definition);
        // A heading wins over a link when a <DT> holds both.
        if (heading) {
            item.kind = BookmarkNode::Kind::Folder;
            item.name = textOf(heading);
            item.children = readFolderContents(container, index, term, definition);
        } else {
            item.name = textOf(link);
            item.address = attribute(link, "href").trimmed();
        }
        items.push_back(std::move(item));
    }

    // Tries the three places in turn, inside the <DT>, inside its <DD>, then beside them, and the
    // first list found is the folder's.
    std::vector<BookmarkNode> readFolderContents(const GumboNode* container, unsigned index,
                                                 const GumboNode* term, const GumboNode* definition)
    {
        if (const GumboNode* list = directChild(term, GUMBO_TAG_DL)) {
            m_consumed.push_back(list);
            return read(list);
        }
        if (definition) {
            if (const GumboNode* list = directChild(definition, GUMBO_TAG_DL)) {
                // The caller's loop reaches this <DD> next and would add the same entries again at
                // the folder's own level if the list were not marked.
                m_consumed.push_back(list);
                return read(list);
            }
        }
        const GumboNode* after = nextElement(container, index);
        // With a description present, the next element is the <DD> itself, so the search restarts
        // behind it. For <DT> at 1, <DD> at 2 and <DL> at 3, the index moves from 1 to 2 and the
        // list at 3 is found. The loop ends because the definition came from this container, after
        // the index.
        if (definition) {
            unsigned definitionIndex = index;
            while (child(container, definitionIndex) != definition)
                ++definitionIndex;
            after = nextElement(container, definitionIndex);
        }
        if (isElement(after, GUMBO_TAG_DL)) {
            m_consumed.push_back(after);
            return read(after);
        }
        return {};
    }

    bool isConsumed(const GumboNode* node) const
    {
        return std::find(m_consumed.begin(), m_consumed.end(), node) != m_consumed.end();
    }

    // Non-owning, compared by address, and shared by all recursive read calls of one reader.
    std::vector<const GumboNode*> m_consumed;
};

// The category's own description: a <DD> that stands outside every list.
const GumboNode* headingDescription(const GumboNode* node)
{
    if (node->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    // Descriptions in here belong to items, not to the file.
    if (isElement(node, GUMBO_TAG_DL) || isElement(node, GUMBO_TAG_DT))
        return nullptr;
    if (isElement(node, GUMBO_TAG_DD))
        return node;
    for (unsigned i = 0; i < node->v.element.children.length; ++i) {
        if (const GumboNode* found = headingDescription(child(node, i)))
            return found;
    }
    return nullptr;
}

} // namespace

BookmarkFile readBookmarkExport(const QByteArray& contents)
{
    // Must outlive the parse output, whose nodes keep pointers into this buffer.
    const QByteArray utf8 = asUtf8(contents);
    const std::unique_ptr<GumboOutput, OutputDeleter> output(gumbo_parse_with_options(
        &kGumboDefaultOptions, utf8.constData(), static_cast<size_t>(utf8.size())));
    BookmarkFile file;
    if (!output)
        return file;
    const GumboNode* root = output->root;
    file.heading = textOf(firstElement(root, GUMBO_TAG_H1));
    if (file.heading.isEmpty())
        file.heading = textOf(firstElement(root, GUMBO_TAG_TITLE));
    const GumboNode* body = firstElement(root, GUMBO_TAG_BODY);
    if (!body)
        return file;
    // If the parser put the whole list inside this <DD>, textOf leaves it out and the walk below
    // picks it up.
    file.description = textOf(headingDescription(body));
    // Starts at the body and not at the first list, so several top-level lists are joined in
    // order.
    file.items = ListReader().read(body);
    return file;
}

} // namespace scentry
