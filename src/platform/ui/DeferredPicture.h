#pragma once

#include <QIcon>
#include <QString>

namespace scentry {

// A picture read from its file when it is first drawn or measured rather than when it is named:
// the trees name the pictures of every view at the start, and most of those views show later,
// if at all. Copies share the one reading. Named, it is a picture (not isNull) whether or not its
// file is there; a missing file draws nothing.
QIcon deferredPicture(const QString& fileName);

} // namespace scentry
