#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace scentry {

// Return codes of unzipFiles, in the numbering zip tools have long used; callers show a failure
// as the bare number.
namespace UnzipResult {
inline constexpr int Ok = 0;
inline constexpr int NoLibrary = 2;    // the zip library could not be loaded
inline constexpr int BadArchive = 3;   // damaged, or a member that could escape the folder
inline constexpr int TooLarge = 4;     // beyond the limits below
inline constexpr int NotFound = 9;     // no archive, or not a zip archive
inline constexpr int NoMembers = 11;   // nothing to extract
inline constexpr int WriteFailed = 50; // the target folder could not take a file
inline constexpr int Unsupported = 81; // encrypted members or an unknown compression
} // namespace UnzipResult

// What went wrong, in words, after the code the Part shows: "3" alone tells the user nothing.
QString unzipFailureText(int result);

// What an archive may unpack to. Archives come from the network, so a small archive that would
// unpack to gigabytes is refused before anything is written.
struct UnzipLimits
{
    qint64 maxTotalBytes = qint64(2) * 1024 * 1024 * 1024;
    qint64 maxMembers = 10000;
    // The ratio of unpacked to packed size is checked only for members above this size.
    qint64 ratioCheckFrom = qint64{1024} * 1024;
    qint64 maxRatio = 1000;
    // When not empty, only these members are unpacked, under these names (matched without their
    // stored folders and regardless of case); the others are checked like every member but never
    // written, nor counted in the total.
    QStringList onlyMembers;
};

// Unpacks the members of the archive (every one, or those the limits name) directly into the
// target folder: stored folder paths are
// dropped and existing files are replaced without a question. Nothing is ever written outside
// the folder: symbolic links, "." and ".." members refuse the archive. Each file is written
// through a temporary file, so a failure never leaves a half-written one.
int unzipFiles(const QString& archivePath, const QString& targetFolder,
               const UnzipLimits& limits = {});

struct ArchiveMember
{
    // Without its stored folders, as unzipFiles writes it.
    QString name;
    qint64 size = 0;

    bool operator==(const ArchiveMember&) const = default;
};

// The archive's file members in their stored order; nothing when it cannot be read.
std::optional<std::vector<ArchiveMember>> listArchiveMembers(const QString& archivePath);

} // namespace scentry
