#pragma once

#include "personal/bookmarkfile/BookmarkTree.h"

#include <array>

namespace scentry {

// The headings of the eight categories, in order.
extern const std::array<const char16_t*, 8> CategoryHeadings;

// A deterministic made-up directory of the given number of sites over eight categories, for
// scale tests and benchmarks: job-site names, folders nested up to depth 4, every kind of
// address, descriptions (some missing), and a large employer category of employer groups.
std::array<BookmarkFile, 8> generateDirectory(int siteCount);

} // namespace scentry
