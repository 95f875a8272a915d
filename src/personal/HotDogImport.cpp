#include "personal/HotDogImport.h"

#include "core/FileSystem.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogImportNames.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "personal/bookmarkfile/ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

struct ImportEntry
{
    QString folder;
    const BookmarkNode* site;
};

// The export's bookmarks in document order, each with the store folder it goes to.
std::vector<ImportEntry> bookmarksByFolder(const BookmarkFile& file)
{
    std::vector<ImportEntry> entries;
    std::vector<QString> paths;   // of the open folders, outermost first
    std::vector<QString> folders; // the store folders they give
    walkBookmarks(
        file.items,
        [&](const BookmarkNode& node, int) {
            if (node.kind == BookmarkNode::Kind::Folder) {
                paths.push_back(
                    exportFolderPath(paths.empty() ? QString() : paths.back(), node.name));
                folders.push_back(importFolderName(paths.back()));
                return;
            }
            entries.push_back(
                {folders.empty() ? LooseBookmarksFolder.toString() : folders.back(), &node});
        },
        [&](const BookmarkNode&, int) {
            paths.pop_back();
            folders.pop_back();
        });
    return entries;
}

// A bookmark as the duplicate test sees it: its stored name and its address.
QString bookmarkIdentity(const HotDogRecord& record)
{
    return record.sitenam + u'\n' + record.search;
}

// What a folder holds already: the names its files take, and the bookmarks they keep.
struct FolderContents
{
    QSet<QString> names;
    QSet<QString> bookmarks;
};

FolderContents contentsOf(const QString& folderPath)
{
    FolderContents contents;
    const QStringList entries =
        QDir(folderPath)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Unsorted);
    for (const QString& entry : entries) {
        const HotDogEntry named = readHotDogFileName(entry);
        contents.names.insert(named.name);
        if (named.image != 0)
            contents.bookmarks.insert(bookmarkIdentity(readHotDog(folderPath + u'/' + entry)));
    }
    return contents;
}

// Writes the imported bookmarks into their folders, each under a name its folder does not hold.
// A bookmark its folder holds already, by name and address, is not written again, so that an
// import run twice (or once more after an interrupted one) adds nothing twice.
class FolderFiller
{
public:
    enum class Outcome
    {
        Written,
        AlreadyThere,
        Failed
    };

    explicit FolderFiller(const HotDogStore& store)
        : m_store(store)
    {}

    // Failed when the folder could not be made or the bookmark not written.
    Outcome add(const QString& folder, const QString& name, const HotDogRecord& record)
    {
        const QString path = m_store.root() + u'/' + folder;
        auto held = m_held.find(folder);
        if (held == m_held.end()) {
            if (!m_store.files().makeFolder(path))
                return Outcome::Failed;
            held = m_held.insert(folder, contentsOf(path));
        }
        const QString identity = bookmarkIdentity(record);
        if (held->bookmarks.contains(identity))
            return Outcome::AlreadyThere;
        const QString free = freeBookmarkName(name, held->names, record.image);
        if (!writehotspot(m_store.files(), path, free, record))
            return Outcome::Failed;
        held->names.insert(free);
        held->bookmarks.insert(identity);
        m_filled.insert(folder);
        return Outcome::Written;
    }

    int foldersFilled() const { return static_cast<int>(m_filled.size()); }

private:
    const HotDogStore& m_store;
    QHash<QString, FolderContents> m_held;
    QSet<QString> m_filled;
};

QString cutNote(const HotDogRecord& record)
{
    return u"\"%1\": the name or the description was longer than a Hot Dog keeps and was "
           u"cut"_s.arg(record.sitenam.left(HotDogRecord::NameWidth));
}

QString counted(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

} // namespace

QString HotDogImportResult::summary() const
{
    QString text = u"Imported %1 into %2, %3 left out"_s.arg(
        counted(imported, u"bookmark"_s, u"bookmarks"_s),
        counted(folders, u"Hot Dogs folder"_s, u"Hot Dogs folders"_s), QString::number(leftOut));
    if (leftOut > 0)
        text += u" (scripts, places and addresses longer than 350 characters cannot be kept)"_s;
    if (alreadyThere > 0)
        text += u", %1 already in Hot Dogs"_s.arg(alreadyThere);
    return text + u'.';
}

QString HotDogImportResult::summaryWithNotes() const
{
    // A message box taller than the screen hides its button: the rest is only counted.
    constexpr qsizetype ShownNotes = 10;
    QString text = summary();
    for (const QString& note : notes.first(std::min(notes.size(), ShownNotes)))
        text += u'\r' + note;
    if (notes.size() > ShownNotes)
        text += u"\rand %1 more"_s.arg(notes.size() - ShownNotes);
    return text;
}

HotDogImport::HotDogImport(HotDogStore store)
    : m_store(std::move(store))
{}

HotDogImportResult HotDogImport::run(const QString& exportPath, const Progress& progress) const
{
    HotDogImportResult result;
    if (progress)
        progress(0, 0);
    ExportFile file;
    std::optional<QByteArray> contents = file.read(exportPath);
    if (!contents) {
        result.error = u"Cannot read %1: %2"_s.arg(exportPath, file.error());
        return result;
    }
    // The user's own file is read as a browser would read it, guess and all, and the guess told.
    BookmarkExportReader reader(QFileInfo(exportPath).fileName(), UnknownCharset::FallBack);
    const std::optional<BookmarkFile> bookmarks = reader.read(*contents);
    contents.reset();
    result.notes = reader.messages();
    if (!bookmarks) {
        result.error = u"Cannot read %1: %2"_s.arg(exportPath, reader.error());
        return result;
    }
    const std::vector<ImportEntry> entries = bookmarksByFolder(*bookmarks);
    if (entries.empty()) {
        result.error = u"No bookmarks found in %1"_s.arg(exportPath);
        return result;
    }
    FolderFiller filler(m_store);
    const int total = static_cast<int>(entries.size());
    for (int done = 0; done < total; ++done) {
        const BookmarkNode& site = *entries[done].site;
        HotDogRecord record{Icon, site.name, carriedAddress(site.address), site.description};
        if (record.search.isEmpty()) {
            ++result.leftOut;
        } else {
            if (!keepsWhole(record))
                result.notes.append(cutNote(record));
            const QString name = importBookmarkName(record.sitenam, record.search);
            if (record.sitenam.isEmpty())
                record.sitenam = name;
            const FolderFiller::Outcome added = filler.add(entries[done].folder, name, record);
            if (added == FolderFiller::Outcome::Failed) {
                result.error = u"Cannot write into the Hot Dogs folder \"%1\"; the import "
                               u"stopped"_s.arg(entries[done].folder);
                break;
            }
            ++(added == FolderFiller::Outcome::Written ? result.imported : result.alreadyThere);
        }
        if (progress)
            progress(done + 1, total);
    }
    result.folders = filler.foldersFilled();
    return result;
}

} // namespace scentry
