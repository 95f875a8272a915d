#pragma once

#include "directory/Records.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace scentry {

// The sequential reads of the directory, each with its file's end rule. A missing or damaged
// file gives what could be read before the end, never a failure.

// "jobcat.dat": until the end of the file or a category number 0. Empty when the file cannot be
// opened; std::nullopt tells that apart for the caller that must report it.
std::optional<std::vector<CategoryRecord>> readCategories(const QString& path);

// "jobsidx.dat": until the end of the file or an entry id 0.
std::vector<EmployerRecord> readEmployers(const QString& path);

// "jobsear.dat": until the end of the file, the count reached, or a negative position.
std::vector<SearchRecord> readSearchRecords(const QString& path, qint32 count);

// "jobdata.dat" from a category's own record: the category's run of entries, until the end of
// the file, a kind 0, or the next record with a blank parent key (the next category).
std::vector<EntryRecord> readCategoryRun(const QString& path, qint32 categoryEntryId);

// The same read for a caller that turns each entry into something of its own at once: each
// entry is handed over where it lies in the read's buffer, valid during the call. Returns the
// number of entries visited.
using EntryVisitor = std::function<void(const EntryFields&)>;
qsizetype visitCategoryRun(const QString& path, qint32 categoryEntryId, const EntryVisitor& visit);

// "jobdata.dat" from an employer group's folder: its records up to the next group's first record
// (the bound; 0 when the group is the last one), the next category, a kind 0 or the end; handed
// over as visitCategoryRun does.
qsizetype visitEmployerGroup(const QString& path, qint32 groupEntryId, qint32 nextGroupEntryId,
                             const EntryVisitor& visit);

} // namespace scentry
