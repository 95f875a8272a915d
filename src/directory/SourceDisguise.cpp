#include "directory/SourceDisguise.h"

#include <QByteArrayView>

#include <algorithm>
#include <string_view>

namespace scentry {

namespace {

qsizetype findSlashes(QByteArrayView line, qsizetype from)
{
    if (from >= line.size())
        return -1;
    const std::string_view text(line.data(), static_cast<std::size_t>(line.size()));
    const std::size_t found = text.find("://", static_cast<std::size_t>(from));
    return found == std::string_view::npos ? -1 : static_cast<qsizetype>(found);
}

qsizetype markerEnd(QByteArrayView line)
{
    // Every "://" is a candidate; the four bytes before it decide, compared without regard to
    // letter case byte by byte, so the result never depends on the locale.
    constexpr QByteArrayView Scheme = "http";
    for (qsizetype slashes = findSlashes(line, Scheme.size()); slashes >= 0;
         slashes = findSlashes(line, slashes + 1)) {
        if (line.sliced(slashes - Scheme.size(), Scheme.size())
                .compare(Scheme, Qt::CaseInsensitive) == 0)
            return slashes + 3;
    }
    return -1;
}

char shifted(char c, int by)
{
    // Going through unsigned char keeps bytes above 0x7F positive, and the mask wraps: 0xFE raised
    // by three is 0x01, which lowered by three is 0xFE again.
    return static_cast<char>((static_cast<unsigned char>(c) + by) & 0xFF);
}

} // namespace

QByteArray SourceDisguise::disguise(QByteArrayView line)
{
    const qsizetype start = markerEnd(line);
    if (start < 0)
        return line.toByteArray();
    const qsizetype count = std::min<qsizetype>(Count, line.size() - start);
    const qsizetype filler = count == Count ? 1 : 0;
    QByteArray result(line.size() + filler, Qt::Uninitialized);
    char* out = std::copy_n(line.constData(), start, result.data());
    for (qsizetype i = 0; i < count; ++i)
        *out++ = shifted(line[start + i], Shift);
    if (filler)
        *out++ = Filler;
    std::copy(line.constData() + start + count, line.constData() + line.size(), out);
    return result;
}

QByteArray SourceDisguise::restore(QByteArrayView line)
{
    QByteArray scratch;
    return restore(line, scratch).toByteArray();
}

QByteArrayView SourceDisguise::restore(QByteArrayView line, QByteArray& scratch)
{
    const qsizetype start = markerEnd(line);
    if (start < 0)
        return line;
    const qsizetype available = line.size() - start;
    const qsizetype count = std::min<qsizetype>(Count, available);
    // The filler follows only a full run of ten.
    const qsizetype rest = available > Count ? start + Count + 1 : start + count;
    // This buffer is overwritten here, so the line passed in must not be a view of it.
    scratch.resize(start + count + (line.size() - rest));
    char* out = std::copy_n(line.constData(), start, scratch.data());
    for (qsizetype i = 0; i < count; ++i)
        *out++ = shifted(line[start + i], -Shift);
    std::copy(line.constData() + rest, line.constData() + line.size(), out);
    return scratch;
}

} // namespace scentry
