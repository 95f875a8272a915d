/*
 * Unpacks zip archives into one flat folder and lists their members, calling libzip through
 * functions loaded at run time. unzipFiles loads the library, opens the archive and hands both to
 * an Extraction, whose plan() must succeed before extractInto() runs: the first checks the entries
 * and collects what to write, the second writes that list. Results travel up as UnzipResult codes,
 * which unzipFailureText puts into words. listArchiveMembers shares the opening and the name
 * flattening but applies no limits.
 */
#include "archive/UnzipFiles.h"

#include "archive/ZipLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace scentry {

namespace {

// Carries the function pointer itself, because libzip is not linked and there is no symbol to name
// here. Discarding closes the archive without writing anything back.
struct ArchiveCloser
{
    decltype(&::zip_discard) discard;
    void operator()(zip_t* archive) const { discard(archive); }
};
struct MemberCloser
{
    decltype(&::zip_fclose) fclose;
    void operator()(zip_file_t* member) const { fclose(member); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using MemberStream = std::unique_ptr<zip_file_t, MemberCloser>;

// Opens the archive to read; nothing (and libzip's error in *error) when it cannot.
Archive openArchive(const ZipFunctions& zip, const QString& path, int* error)
{
    // The extra consistency checks of ZIP_CHECKCONS make libzip refuse an archive whose directory
    // and member headers disagree. A null result is fine for the unique_ptr, which then never
    // calls its closer.
    return Archive(zip.open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, error),
                   ArchiveCloser{zip.discard});
}

struct Member
{
    zip_uint64_t index = 0;
    // The name to write, already flattened and, when the limits name members, in their spelling.
    QString fileName;
    qint64 size = 0;
};

// The member's name without its stored folders; empty for a folder entry.
QString flatName(const QString& storedName)
{
    // The last separator of any kind wins: "a/b\c.txt" gives "c.txt" and "C:x" gives "x". With
    // none, all three searches return -1 and the whole name is kept; "docs/" ends in its separator
    // and gives an empty name.
    const qsizetype cut = std::max({storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'),
                                    storedName.lastIndexOf(u':')});
    return storedName.mid(cut + 1);
}

bool isSymbolicLink(const ZipFunctions& zip, zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip.fileGetExternalAttributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifts to 0xA1FF,
    // and its type bits 0xA000 mean a link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool hasControlCharacters(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// Holds references to the functions and the limits and a plain pointer to the archive, so all
// three must outlive it.
class Extraction
{
public:
    Extraction(const ZipFunctions& zip, zip_t* archive, const UnzipLimits& limits)
        : m_zip(zip)
        , m_archive(archive)
        , m_limits(limits)
    {}

    // Checks every member before anything is written; fills the list of files to write.
    int plan()
    {
        const zip_int64_t count = m_zip.getNumEntries(m_archive, 0);
        if (count < 0)
            return UnzipResult::BadArchive;
        // Counts entries as stored, folders and members that are not wanted included.
        if (count > m_limits.maxMembers)
            return UnzipResult::TooLarge;
        qint64 total = 0;
        for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
            const int result = planMember(index, total);
            if (result != UnzipResult::Ok)
                return result;
        }
        // Also NoMembers when there are only folder entries, or when none of the names in the
        // limits matched.
        return m_members.empty() ? UnzipResult::NoMembers : UnzipResult::Ok;
    }

    // Stops at the first failure; files committed before it stay in the folder.
    int extractInto(const QString& folder) const
    {
        if (!QDir().mkpath(folder))
            return UnzipResult::WriteFailed;
        for (const Member& member : m_members) {
            const int result = extractMember(member, folder + u'/' + member.fileName);
            if (result != UnzipResult::Ok)
                return result;
        }
        return UnzipResult::Ok;
    }

private:
    // The order matters: links and bad names are refused before the wanted check, so even a member
    // that would be skipped can refuse the archive. Encryption and sizes are looked at only for
    // members that will be written.
    int planMember(zip_uint64_t index, qint64& total)
    {
        zip_stat_t stat;
        m_zip.statInit(&stat);
        // The valid bits tell which fields libzip filled in; a field is read only after its bit
        // was seen.
        if (m_zip.statIndex(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return UnzipResult::BadArchive;
        const QString stored = QString::fromUtf8(stat.name);
        if (isSymbolicLink(m_zip, m_archive, index))
            return UnzipResult::BadArchive;
        const QString name = flatName(stored);
        if (name.isEmpty())
            return UnzipResult::Ok; // a folder entry: folders are not recreated
        if (name == u"." || name == u".." || hasControlCharacters(name))
            return UnzipResult::BadArchive;
        const std::optional<QString> wanted = wantedName(name);
        if (!wanted)
            return UnzipResult::Ok;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return UnzipResult::Unsupported;
        if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
            return UnzipResult::BadArchive;
        const auto size = static_cast<qint64>(stat.size);
        const auto packed = static_cast<qint64>(stat.comp_size);
        // A stored size beyond the range of qint64 turns negative in the cast and is refused
        // below.
        total += size;
        if (size < 0 || total > m_limits.maxTotalBytes)
            return UnzipResult::TooLarge;
        // With the default limits, 5,000,000 bytes packed into 4,000 give 1250, above 1000, and
        // are refused. The division drops the remainder, so 1000.9 still passes. The max() keeps a
        // packed size of 0 from dividing by zero.
        if (size > m_limits.ratioCheckFrom &&
            size / std::max<qint64>(packed, 1) > m_limits.maxRatio)
            return UnzipResult::TooLarge;
        m_members.push_back({index, *wanted, size});
        return UnzipResult::Ok;
    }

    // The name a member is written under; nothing when it is not one to unpack.
    std::optional<QString> wantedName(const QString& name) const
    {
        const QStringList& only = m_limits.onlyMembers;
        if (only.isEmpty())
            return name;
        const auto match = std::find_if(only.cbegin(), only.cend(), [&name](const QString& wanted) {
            return wanted.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (match == only.cend())
            return std::nullopt;
        // Returns the caller's spelling, not the archive's: with "Jobs.dat" in the limits, a
        // stored "x/JOBS.DAT" is written as "Jobs.dat".
        return *match;
    }

    int extractMember(const Member& member, const QString& path) const
    {
        MemberStream stream(m_zip.fopenIndex(m_archive, member.index, 0),
                            MemberCloser{m_zip.fclose});
        if (!stream) {
            // The open call returns just a null pointer; the reason has to be fetched from the
            // archive's own error state.
            const int error = m_zip.errorCodeZip(m_zip.getError(m_archive));
            return error == ZIP_ER_COMPNOTSUPP || error == ZIP_ER_ENCRNOTSUPP
                       ? UnzipResult::Unsupported
                       : UnzipResult::BadArchive;
        }
        // A link placed where the file goes would send the write elsewhere.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        // The data goes to a temporary file that commit() renames over the old one, so until then
        // an existing file keeps its contents.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return UnzipResult::WriteFailed;
        const int result = copy(stream.get(), file, member.size);
        if (result != UnzipResult::Ok) {
            file.cancelWriting();
            return result;
        }
        return file.commit() ? UnzipResult::Ok : UnzipResult::WriteFailed;
    }

    // Copies at most the declared size: a member whose data runs longer is damaged.
    int copy(zip_file_t* stream, QSaveFile& file, qint64 declaredSize) const
    {
        std::vector<char> buffer(std::size_t{64} * 1024);
        qint64 written = 0;
        for (;;) {
            const zip_int64_t read = m_zip.fread(stream, buffer.data(), buffer.size());
            if (read < 0)
                return UnzipResult::BadArchive;
            if (read == 0)
                break;
            written += read;
            // Tested before the write, so no more than the declared size reaches the disk. The
            // total that plan() approved rests on those declared sizes and therefore holds for the
            // real data too.
            if (written > declaredSize)
                return UnzipResult::BadArchive;
            if (file.write(buffer.data(), read) != read)
                return UnzipResult::WriteFailed;
        }
        // Data that ends early is damaged as well: 90 bytes where 100 were declared give
        // BadArchive.
        return written == declaredSize ? UnzipResult::Ok : UnzipResult::BadArchive;
    }

    const ZipFunctions& m_zip;
    zip_t* m_archive;
    const UnzipLimits& m_limits;
    std::vector<Member> m_members;
};

// Translates libzip's opening errors into UnzipResult codes; an error not listed counts as a
// damaged archive.
int openFailure(int error)
{
    switch (error) {
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_NOZIP:
        return UnzipResult::NotFound;
    case ZIP_ER_MEMORY:
        return UnzipResult::TooLarge;
    default:
        return UnzipResult::BadArchive;
    }
}

} // namespace

// Gives the code, a carriage return and a sentence, so 4 becomes "4", the return and the text
// about size. A code without its own case, Ok included, gets the general sentence.
QString unzipFailureText(int result)
{
    const auto words = [result]() -> QStringView {
        switch (result) {
        case UnzipResult::BadArchive:
            return u"The archive is damaged, or a member of it could be written outside its "
                   u"folder.";
        case UnzipResult::TooLarge:
            return u"The archive would unpack to more than is allowed.";
        case UnzipResult::NotFound:
            return u"The archive is missing, cut short or no zip archive.";
        case UnzipResult::NoMembers:
            return u"The archive holds nothing to unpack.";
        case UnzipResult::WriteFailed:
            return u"The program folder could not take the unpacked files.";
        case UnzipResult::NoLibrary:
            return u"The zip library could not be loaded.";
        case UnzipResult::Unsupported:
            return u"The archive is encrypted or packed in a way this program cannot read.";
        default:
            return u"The archive could not be unpacked.";
        }
    };
    return QString::number(result) + u'\r' + words().toString();
}

int unzipFiles(const QString& archivePath, const QString& targetFolder, const UnzipLimits& limits)
{
    // Asked before the library is loaded, so a missing archive or a folder at that path reports
    // NotFound even where libzip is absent.
    if (!QFileInfo(archivePath).isFile())
        return UnzipResult::NotFound;
    // Declared before the archive so that it is destroyed after it: closing the archive still
    // calls a libzip function.
    const ZipLibrary zip;
    if (!zip.isLoaded())
        return UnzipResult::NoLibrary;
    int error = 0;
    const Archive archive = openArchive(zip, archivePath, &error);
    if (!archive)
        return openFailure(error);
    Extraction extraction(zip, archive.get(), limits);
    const int planned = extraction.plan();
    // Nothing has been written up to here, and the target folder has not been created either.
    if (planned != UnzipResult::Ok)
        return planned;
    return extraction.extractInto(targetFolder);
}

// All or nothing: one entry without a readable name or size loses the whole list. An archive that
// holds only folders gives an empty list, which differs from nothing.
std::optional<std::vector<ArchiveMember>> listArchiveMembers(const QString& archivePath)
{
    const ZipLibrary zip;
    if (!zip.isLoaded())
        return std::nullopt;
    int error = 0;
    const Archive archive = openArchive(zip, archivePath, &error);
    if (!archive)
        return std::nullopt;
    const zip_int64_t count = zip.getNumEntries(archive.get(), 0);
    if (count < 0)
        return std::nullopt;
    std::vector<ArchiveMember> members;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip.statInit(&stat);
        if (zip.statIndex(archive.get(), index, 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE))
            return std::nullopt;
        const QString name = flatName(QString::fromUtf8(stat.name));
        if (!name.isEmpty())
            members.push_back({name, static_cast<qint64>(stat.size)});
    }
    return members;
}

} // namespace scentry
