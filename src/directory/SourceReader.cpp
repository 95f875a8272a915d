/*
 * Walks a bookmark source file held in memory and turns heading, folder and site lines into writer
 * calls, each with the description found on the line after it. readInto pulls its lines from
 * nextElementLine, which serves a line that readDescription put back before it reads on. Fresh
 * lines come from nextLine, which moves through the contents and undoes the disguise.
 */
#include "directory/SourceReader.h"

#include "directory/DirectoryBuilder.h"
#include "directory/SourceDisguise.h"
#include "directory/SourceLines.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace scentry {

SourceReader::SourceReader(QByteArray contents)
    : m_contents(std::move(contents))
{}

std::optional<QByteArrayView> SourceReader::nextLine()
{
    if (m_next >= m_contents.size())
        return std::nullopt;
    const auto* found = static_cast<const char*>(memchr(
        m_contents.constData() + m_next, '\n', static_cast<size_t>(m_contents.size() - m_next)));
    const qsizetype lineEnd = found ? found - m_contents.constData() : -1;
    const qsizetype end = lineEnd < 0 ? m_contents.size() : lineEnd;
    QByteArrayView line = QByteArrayView(m_contents).sliced(m_next, end - m_next);
    // Steps over the newline. After a last line without one this lands past the end, hence the
    // ">=" test above; a file ending in a newline yields no extra empty line.
    m_next = end + 1;
    // The carriage return goes before the restoring, which would lower it like a disguised
    // character when the address is short.
    if (line.endsWith('\r'))
        line.chop(1);
    return SourceDisguise::restore(line, m_restored);
}

std::optional<QByteArrayView> SourceReader::nextElementLine()
{
    if (m_hasPending) {
        m_hasPending = false;
        // The caller reads the pending line before the next read can touch it.
        std::swap(m_pending, m_restored);
        return QByteArrayView(m_restored);
    }
    std::optional<QByteArrayView> line;
    do {
        line = nextLine();
    } while (line && SourceLines::isListMarker(*line));
    return line;
}

QString SourceReader::readDescription()
{
    // Reads with nextLine rather than nextElementLine: only the line directly after the entry can
    // describe it, and a list marker there means there is no description.
    const std::optional<QByteArrayView> line = nextLine();
    if (line && SourceLines::isDescription(*line))
        return SourceLines::description(*line);
    if (line) {
        // A copy is needed, as the view may point into m_restored, which the next disguised line
        // overwrites.
        m_pending = line->toByteArray();
        m_hasPending = true;
    }
    return u"N/A"_s;
}

void SourceReader::readInto(DirectoryWriter& writer, BuildObserver& observer)
{
    while (const std::optional<QByteArrayView> read = nextElementLine()) {
        // The line may live in the scratch buffer, which the description reads below reuse.
        const QByteArray current = read->toByteArray();
        const QByteArrayView line = SourceLines::cleaned(current);
        if (SourceLines::isHeading(line)) {
            const QString description = readDescription();
            writer.addCategory(SourceLines::headingName(line), description);
            observer.categoryStarted(writer.currentCategoryNumber());
        }
        const int depth = SourceLines::depth(line);
        // Headings end here too, as they start with "<H1>" and so have no leading tab; folders and
        // sites count only from depth 1 on.
        if (depth == 0)
            continue;
        if (SourceLines::isFolder(line)) {
            const QString description = readDescription();
            writer.addFolder(SourceLines::folderName(line), description, depth);
            observer.keepResponsive();
        }
        if (SourceLines::isSite(line)) {
            const QString description = readDescription();
            const SourceLines::Site site = SourceLines::site(line);
            writer.addSite(site.title, description, site.address, depth);
        }
    }
}

} // namespace scentry
