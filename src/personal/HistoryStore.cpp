#include "personal/HistoryStore.h"

#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "personal/HistoryCalendar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr QStringView RecordExtension = u".jbh";
// The longest record: its fixed fields and the longest text a 16-bit length can give.
constexpr qint64 LongestRecord = HistoryRecord::HeaderLength + 65535;

std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString nameOf(const std::filesystem::directory_entry& entry)
{
    return QFile::decodeName(entry.path().filename().c_str());
}

bool isDayFolder(const QString& dayFolder)
{
    return historyFolderDate(dayFolder).isValid();
}

// A visit's name comes from a file name: it never holds a separator.
bool isVisitName(const QString& visit)
{
    return !visit.contains(u'/') && !visit.contains(QChar(0));
}

// The record files of a day's folder, in name order. Hidden files count: a name that cleaned to
// nothing is stored as ".jbh". The writer's hidden temporary files never end in ".jbh".
QStringList readVisits(const std::filesystem::path& folder)
{
    QStringList visits;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const QString name = nameOf(*it);
        if (name.endsWith(RecordExtension, Qt::CaseInsensitive))
            visits.append(name.chopped(RecordExtension.size()));
    }
    visits.sort();
    return visits;
}

} // namespace

HistoryStore::HistoryStore(QString root)
    : m_root(std::move(root))
{}

std::vector<HistoryDay> HistoryStore::readDays() const
{
    if (!QDir().mkpath(m_root))
        throw Failure::pathAccess(m_root);
    std::error_code error;
    std::filesystem::directory_iterator it(nativePath(m_root), error);
    if (error)
        throw Failure::pathAccess(m_root);
    std::vector<HistoryDay> days;
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        // A link could lead the reading, and later the deleting, out of the history.
        if (it->is_symlink(error) || !it->is_directory(error))
            continue;
        HistoryDay day{nameOf(*it), {}, {}};
        day.date = historyFolderDate(day.folderName);
        if (!day.date.isValid())
            continue;
        day.visits = readVisits(it->path());
        if (!day.visits.isEmpty())
            days.push_back(std::move(day));
    }
    std::ranges::sort(days, {}, &HistoryDay::date);
    return days;
}

QString HistoryStore::dayPath(const QString& dayFolder) const
{
    return m_root + u'/' + dayFolder;
}

QString HistoryStore::visitPath(const QString& dayFolder, const QString& visit) const
{
    return dayPath(dayFolder) + u'/' + visit + RecordExtension.toString();
}

HistoryVisitDetails HistoryStore::readVisit(const QString& dayFolder, const QString& visit) const
{
    if (!isDayFolder(dayFolder) || !isVisitName(visit))
        return {};
    QFile file(visitPath(dayFolder, visit));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {decodeHistoryRecord(file.read(LongestRecord)), QFileInfo(file).lastModified()};
}

bool HistoryStore::deleteVisit(const QString& dayFolder, const QString& visit) const
{
    if (!isDayFolder(dayFolder) || !isVisitName(visit))
        return false;
    const QString path = visitPath(dayFolder, visit);
    return QFile::remove(path) || !pathExists(path);
}

bool HistoryStore::deleteDay(const QString& dayFolder) const
{
    if (!isDayFolder(dayFolder))
        return false;
    return removeFolderTree(dayPath(dayFolder));
}

bool HistoryStore::clear() const
{
    return removeFolderTree(m_root);
}

} // namespace scentry
