/*
 * Asks for a file, hands the import or export to the background task and tells the user the
 * outcome once it is over. Both paths meet in run, which parks the report in m_report; the task's
 * finished signal takes it out and calls it. The work and its report share one result object: the
 * work fills it, the report reads it afterwards. m_lastFolder carries the folder of the last
 * chosen file over to the next choice.
 */
#include "personal/ui/BookmarkTransferController.h"

#include "core/AppState.h"
#include "personal/HotDogExport.h"
#include "personal/HotDogImport.h"
#include "personal/ui/BackgroundTask.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr QStringView ImportTitle = u"Import Bookmarks";
constexpr QStringView ExportTitle = u"Export Hot Dogs";

} // namespace

BookmarkTransferController::BookmarkTransferController(const Services& services, QWidget* window,
                                                       QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_task(new BackgroundTask(window, this))
{
    setObjectName(u"BookmarkTransferController"_s);
    connect(m_task, &BackgroundTask::finished, this, [this] {
        // Emptying m_report before the call means a report runs once and a later finished signal
        // finds nothing left over.
        if (const std::function<void()> report = std::exchange(m_report, {}))
            report();
        Q_EMIT transferFinished();
    });
}

void BookmarkTransferController::importBookmarks()
{
    // m_report has room for one report, so a second transfer begun now would replace the one still
    // waiting.
    if (m_task->isRunning())
        return;
    const QString file = m_services.prompts.chooseFileToOpen(ImportTitle.toString(),
                                                             FileFilter.toString(), m_lastFolder);
    if (file.isEmpty())
        return;
    m_lastFolder = QFileInfo(file).absolutePath();
    const HotDogStore store(m_services.state.paths().bookmarkFolder(), m_services.files);
    // The result outlives this method: both lambdas hold it through the shared pointer, and the
    // work has its own copies of store and file.
    const auto result = std::make_shared<HotDogImportResult>();
    run(
        u"Importing bookmarks from %1..."_s.arg(QFileInfo(file).fileName()),
        [this, result] { reportImport(*result); },
        [store, file, result](const HotDogImport::Progress& progress) {
            *result = HotDogImport(store).run(file, progress);
        });
}

void BookmarkTransferController::exportHotDogs()
{
    if (m_task->isRunning())
        return;
    const QString file =
        m_services.prompts.chooseFileToSave(ExportTitle.toString(), FileFilter.toString(),
                                            QDir(m_lastFolder).filePath(u"hotdogs.html"_s));
    if (file.isEmpty())
        return;
    m_lastFolder = QFileInfo(file).absolutePath();
    const QString store = m_services.state.paths().bookmarkFolder();
    const auto result = std::make_shared<HotDogExportResult>();
    run(
        u"Exporting Hot Dogs to %1..."_s.arg(QFileInfo(file).fileName()),
        [this, result] { reportExport(*result); },
        [store, file, result](const HotDogExport::Progress& progress) {
            *result = HotDogExport(store).run(file, progress);
        });
}

void BookmarkTransferController::run(const QString& label, std::function<void()> report,
                                     BackgroundTask::Work work)
{
    // The report has to be in place before the start, because the finished handler looks for it in
    // m_report.
    m_report = std::move(report);
    m_task->start(label, std::move(work));
}

void BookmarkTransferController::reportImport(const HotDogImportResult& result)
{
    // An import can fail after storing some bookmarks, so this comes before the test for success.
    // With 3 imported and then an error, hotDogsChanged goes out and the warning shows the
    // summary, a line break and the error; with 0 imported the error stands alone.
    if (result.imported > 0)
        Q_EMIT hotDogsChanged();
    if (result.succeeded()) {
        m_services.prompts.message(result.summaryWithNotes(), ImportTitle.toString(),
                                   Prompts::Icon::Information);
        return;
    }
    const QString done = result.imported > 0 ? result.summaryWithNotes() + u'\r' : QString();
    m_services.prompts.message(done + result.error, ImportTitle.toString(), Prompts::Icon::Warning);
}

void BookmarkTransferController::reportExport(const HotDogExportResult& result)
{
    if (result.succeeded())
        m_services.prompts.message(result.summary(), ExportTitle.toString(),
                                   Prompts::Icon::Information);
    else
        m_services.prompts.message(result.error, ExportTitle.toString(), Prompts::Icon::Warning);
}

} // namespace scentry
