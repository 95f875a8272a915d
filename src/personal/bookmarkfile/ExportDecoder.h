#pragma once

#include <QByteArray>
#include <QString>

namespace scentry {

// What a declared character set that cannot be read comes to: an error, for the directory that
// must never guess; or, for the user's own bookmarks, the reading browsers fall back to.
enum class UnknownCharset
{
    Refuse,
    FallBack
};

// An export's text, decoded as its maker wrote it: by its byte-order mark, else by the
// character set its META element declares (by the Encoding Standard's labels), else as UTF-8.
// Bytes the character set does not define stay marked as CharsetDecoder marks them.
struct DecodedExport
{
    QString text;
    QString charset;      // as the file names it, for messages
    QString error;        // why the text cannot be read; then it is empty
    QString fallbackFrom; // the declaration that could not be read, when the text fell back
};

DecodedExport decodeExport(const QByteArray& bytes,
                           UnknownCharset unknown = UnknownCharset::Refuse);

} // namespace scentry
