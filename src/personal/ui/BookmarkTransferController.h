#pragma once

#include "core/Services.h"
#include "personal/ui/BackgroundTask.h"

#include <QDir>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace scentry {

struct HotDogExportResult;
struct HotDogImportResult;

// "Import Bookmarks..." and "Export Hot Dogs..." of the File menu: asks for the file, runs the
// import or export behind a progress dialog while the window stays responsive, and tells the
// user in one message what was done.
class BookmarkTransferController : public QObject
{
    Q_OBJECT

public:
    static constexpr QStringView FileFilter = u"Bookmark files (*.html *.htm);;All files (*)";

    BookmarkTransferController(const Services& services, QWidget* window,
                               QObject* parent = nullptr);

    BackgroundTask& task() const { return *m_task; }

    // Asks for a browser's bookmark export and brings its bookmarks into the Hot Dogs.
    void importBookmarks();
    // Asks where to write, and writes every Hot Dog there as a bookmark file.
    void exportHotDogs();

Q_SIGNALS:
    // An import wrote bookmarks into the store.
    void hotDogsChanged();
    // An import or export is over and its message was shown.
    void transferFinished();

private:
    // Runs the work in the background; report() tells the user once it is over.
    void run(const QString& label, std::function<void()> report, BackgroundTask::Work work);
    void reportImport(const HotDogImportResult& result);
    void reportExport(const HotDogExportResult& result);

    Services m_services;
    BackgroundTask* m_task;
    std::function<void()> m_report;
    // Where the last file imported or exported was: both choices start there.
    QString m_lastFolder = QDir::homePath();
};

} // namespace scentry
