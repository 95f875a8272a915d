#pragma once

#include <QByteArray>
#include <QString>

namespace scentry {

// An export's text, decoded as its maker wrote it: by its byte-order mark, else by the
// character set its META element declares, else as UTF-8. Bytes the character set does not
// define stay marked as CharsetDecoder marks them.
struct DecodedExport
{
    QString text;
    QString charset; // as the file names it, for messages
    QString error;   // why the text cannot be read; then it is empty
};

DecodedExport decodeExport(const QByteArray& bytes);

} // namespace scentry
