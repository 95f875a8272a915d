#include "directory/SourceLines.h"

#include "platform/Cp1252.h"

#include <string_view>

namespace scentry {

namespace {

// The byte offset of the token in the line from the given offset on, or -1. The lines are
// short and the tokens shorter: a plain search beats the general algorithms here.
qsizetype find(QByteArrayView line, std::string_view token, qsizetype from = 0)
{
    if (from < 0 || from > line.size())
        return -1;
    const std::string_view text(line.data(), static_cast<std::size_t>(line.size()));
    const std::size_t found = text.find(token, static_cast<std::size_t>(from));
    return found == std::string_view::npos ? -1 : static_cast<qsizetype>(found);
}

QString upToNextTag(QByteArrayView line, qsizetype from)
{
    if (from < 0 || from > line.size())
        return {};
    const qsizetype end = find(line, "<", from);
    return fromCp1252(end < 0 ? line.sliced(from) : line.sliced(from, end - from));
}

} // namespace

bool SourceLines::isHeading(QByteArrayView line)
{
    return line.startsWith("<H1>");
}

QString SourceLines::headingName(QByteArrayView line)
{
    constexpr qsizetype Opening = 4;
    constexpr qsizetype Closing = 5;
    if (line.size() <= Opening + Closing)
        return {};
    return fromCp1252(line.sliced(Opening, line.size() - Opening - Closing));
}

int SourceLines::depth(QByteArrayView line)
{
    int tabs = 0;
    while (tabs < line.size() && line[tabs] == '\t')
        ++tabs;
    return tabs;
}

bool SourceLines::isFolder(QByteArrayView line)
{
    return find(line, "<DT><H3>") >= 0;
}

QString SourceLines::folderName(QByteArrayView line)
{
    const qsizetype marker = find(line, "3>");
    return marker < 0 ? QString() : upToNextTag(line, marker + 2);
}

bool SourceLines::isSite(QByteArrayView line)
{
    return find(line, "<DT><A") >= 0;
}

SourceLines::Site SourceLines::site(QByteArrayView line)
{
    const qsizetype anchor = find(line, "A HREF=");
    if (anchor < 0)
        return {};
    // The address starts after the opening quotation mark, eight characters after the "A".
    const qsizetype start = std::min(anchor + 8, line.size());
    const qsizetype close = find(line, ">", start);
    if (close < 0)
        return {fromCp1252(line.sliced(start)), {}};
    // It ends two characters before that ">", leaving the closing quotation mark out.
    const qsizetype length = std::max<qsizetype>(0, close - 1 - start);
    return {fromCp1252(line.sliced(start, length)), upToNextTag(line, close + 1)};
}

bool SourceLines::isListMarker(QByteArrayView line)
{
    return find(line, "DL><p>") >= 0;
}

bool SourceLines::isDescription(QByteArrayView line)
{
    return find(line, "<DD>") >= 0;
}

QString SourceLines::description(QByteArrayView line)
{
    const qsizetype marker = find(line, "<DD>");
    return marker < 0 ? QString() : fromCp1252(line.sliced(marker + 4));
}

QByteArrayView SourceLines::cleaned(QByteArrayView line)
{
    // Blanks go first, so blanks before a NUL stay while blanks after it go with it.
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == ' ')
        --end;
    const qsizetype nul = line.first(end).indexOf('\0');
    return line.first(nul < 0 ? end : nul);
}

} // namespace scentry
