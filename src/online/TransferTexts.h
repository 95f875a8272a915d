#pragma once

#include <QString>

namespace scentry {

// "Transfered: " and the bytes so far with the thousands grouped in the user's locale; no digits
// at all for none.
QString transferredText(qint64 bytes);

// "Downloading Data file: (" and the size the server announced, ")".
QString announcedSizeText(qint64 size);

} // namespace scentry
