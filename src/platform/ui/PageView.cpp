/*
 * Shows a page as rich text and leaves navigation and picture loading to its owner. showHtml()
 * replaces the page and indexes its link targets, which targetOf() then answers from. The owner
 * can ask pictureNames() what the page uses and hand each image back through addPicture(), which
 * lays the page out again. The base address set by showHtml() resolves both links and picture
 * names, so pictures belong to the page shown last.
 */
#include "platform/ui/PageView.h"

#include "platform/InertDocument.h"

#include <QRegularExpression>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Keep hostile markup from making the banner fetch or scan without end.
constexpr int MaxPicturesPerPage = 32;
constexpr int MaxLinks = 2048;

QString decodeEntities(QString text)
{
    text.replace(u"&quot;"_s, u"\""_s).replace(u"&#39;"_s, u"'"_s).replace(u"&apos;"_s, u"'"_s);
    text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
    // The ampersand comes last so that text is decoded only once: "&amp;lt;" becomes "&lt;", not
    // "<".
    return text.replace(u"&amp;"_s, u"&"_s);
}

// The rich-text engine keeps a link's address but drops its target, so the targets are read
// from the page's own <a> tags. The patterns are bounded so hostile markup stays linear.
QHash<QUrl, QString> findLinkTargets(const QString& html, const QUrl& base)
{
    static const QRegularExpression anchor(u"<a\\s[^<>]{0,4096}>"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        uR"re(([\w:-]{1,32})\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"_s);
    QHash<QUrl, QString> targets;
    QRegularExpressionMatchIterator anchors = anchor.globalMatch(html);
    // The limit counts anchors examined, including those without a target.
    for (int seen = 0; anchors.hasNext() && seen < MaxLinks; ++seen) {
        QString href;
        QString target;
        QRegularExpressionMatchIterator attributes =
            attribute.globalMatch(anchors.next().captured());
        while (attributes.hasNext()) {
            const QRegularExpressionMatch match = attributes.next();
            const QString name = match.captured(1).toLower();
            // Only one of the three value forms can match, double-quoted, single-quoted or bare;
            // the other captures are empty, so joining them gives the value.
            const QString value =
                decodeEntities(match.captured(2) + match.captured(3) + match.captured(4)).trimmed();
            if (name == u"href")
                href = value;
            else if (name == u"target")
                target = value;
        }
        // Links are stored resolved: "b.html" on a page at /ads/index.html is kept under
        // /ads/b.html. When a link occurs several times, its first target is kept.
        const QUrl link = base.resolved(QUrl(href));
        if (!href.isEmpty() && !target.isEmpty() && !targets.contains(link))
            targets.insert(link, target);
    }
    return targets;
}

} // namespace

PageView::PageView(QWidget* parent)
    : QTextBrowser(parent)
    , m_document(new InertDocument(this))
{
    setDocument(m_document);
    // A click then only emits anchorClicked(), and the browser does not load the link itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
}

void PageView::showHtml(const QString& html, const QUrl& base)
{
    // clear() also drops the previous page's pictures.
    m_document->clear();
    // The base is set before the text, so relative picture names can already be resolved while the
    // page is laid out.
    m_document->setBaseUrl(base);
    setHtml(html);
    m_targets = findLinkTargets(html, base);
}

void PageView::showNothing()
{
    m_document->clear();
    m_document->setBaseUrl({});
    m_targets.clear();
}

QUrl PageView::base() const
{
    return m_document->baseUrl();
}

QString PageView::targetOf(const QUrl& link) const
{
    // Empty when the link names no target.
    return m_targets.value(link);
}

QStringList PageView::pictureNames() const
{
    QStringList names;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const QString name = format.isImageFormat() ? format.toImageFormat().name() : QString();
            // A picture used repeatedly is listed once, in the order of first use.
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
            if (names.size() >= MaxPicturesPerPage)
                return names;
        }
    }
    return names;
}

void PageView::addPicture(const QString& name, const QImage& picture)
{
    // Stored under the name as written and as resolved, whichever the layout asks for.
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    m_document->addResource(QTextDocument::ImageResource, base().resolved(QUrl(name)), picture);
    // Adding a resource does not redo the layout; marking the whole text dirty makes room for the
    // picture's real size.
    m_document->markContentsDirty(0, m_document->characterCount());
}

} // namespace scentry
