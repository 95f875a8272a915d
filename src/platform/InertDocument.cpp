/*
 * Answers each resource request with an invalid QVariant, so nothing is read.
 */
#include "platform/InertDocument.h"

namespace scentry {

QVariant InertDocument::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace scentry
