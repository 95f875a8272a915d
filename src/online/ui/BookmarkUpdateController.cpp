/*
 * Leads the user through a bookmark update: comparing dates, offering the release, downloading and
 * installing it. Each stage starts work on m_update and returns; datesRead and releaseFetched
 * bring control back, so m_caller, m_abandoned, the progress windows and the hourglass carry the
 * state between them. guarded() wraps the stages, answering a busy server with a message and other
 * exceptions with a log entry and a usable main window. The caller value tells whether a check
 * began the run, which decides the failure text and whether finishCheck() closes it.
 */
#include "online/ui/BookmarkUpdateController.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "directory/DirectoryInstall.h"
#include "online/UpdateServer.h"
#include "online/ui/frmFilecopy.h"
#include "online/ui/frmsearch1.h"
#include "platform/Prompts.h"
#include "shell/DescriptionBox.h"
#include "shell/StatusBarView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using Icon = Prompts::Icon;

const QString BusyText = u"The Server is Busy\rplease try later."_s;
const QString BusyTitle = u"Busy Server"_s;
const QString UpdateTitle = u"Bookmark Update"_s;
// The number the log gives a release that was refused.
constexpr qint32 NotVerifiedNumber = 0;
const QString NotVerifiedText =
    u"The bookmark update could not be verified and was not installed."_s;

QString failureTextA()
{
    return u"There was an error transfering\rthe data. Please try later."_s;
}

QString failureTextB()
{
    return u"Scentry Data\rdid not transfer properly\rPlease try later. If the problem\r"
           u"go to help and select\rTechnical Support"_s;
}

void restoreCursor()
{
    // Qt keeps override cursors on a stack, so a single restore would only uncover the one below;
    // the loop empties it.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

BookmarkUpdateController::BookmarkUpdateController(const Services& services, UpdateServer& server,
                                                   DescriptionBox& description,
                                                   StatusBarView& status, QWidget& mainWindow,
                                                   QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_server(server)
    , m_description(description)
    , m_status(status)
    , m_mainWindow(mainWindow)
    , m_update(services.state.paths(), server, services.clock, services.settings)
{
    m_progress.follow(m_server, this);
    connect(&m_update, &BookmarkUpdate::datesRead, this, &BookmarkUpdateController::onDatesRead);
    connect(&m_update, &BookmarkUpdate::releaseFetched, this,
            &BookmarkUpdateController::onReleaseFetched);
}

void BookmarkUpdateController::abandon()
{
    if (!m_server.isBusy())
        return;
    // The flag is set before the cancel, so that a signal the cancel sets off finds it and neither
    // judges dates nor installs anything.
    m_abandoned = true;
    m_update.cancel();
    removeFolderTree(m_services.state.paths().unpackFolder());
    m_progress.closeAll();
}

void BookmarkUpdateController::closeWindows()
{
    m_progress.closeAll();
}

void BookmarkUpdateController::checkbookmark()
{
    guarded(u"checkbookmark", Caller::Check, [this] { runCheck(); });
}

void BookmarkUpdateController::justupgrade()
{
    // The question is asked inside the guarded step too, so a failure from the update started by a
    // yes is handled with the right caller.
    guarded(u"justupgrade", Caller::WithoutChecking, [this] {
        if (m_services.prompts.confirm(
                u"You are about to update Scentry's bookmark databasees.\r"
                u"This may take several minutes depending on your internet connection\r"
                u"and the speed of your computer. Do you want to do this now?"_s,
                UpdateTitle)) {
            runUpdate(Caller::WithoutChecking);
            return;
        }
        m_services.prompts.message(
            u"If you wish to update the bookmarks later\rgo to the Help menu and select Update"_s,
            u"New bookmarks for Scentry"_s, Icon::Information);
        restoreCursor();
        m_description.showText({});
        m_status.setStatus(u"Done"_s);
    });
}

void BookmarkUpdateController::guarded(QStringView tag, Caller caller,
                                       const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        // Busy is an expected answer, not an error: a Failure numbered 35764 goes to busyServer()
        // and is not logged here, while one with another number is logged under the tag.
        if (failure.number() == UpdateServer::BusyErrorNumber) {
            busyServer(caller);
            return;
        }
        logCaughtFailure(m_services.log, tag, std::current_exception());
        // Nothing is thrown on from here, since the steps also run in slots and Qt does not
        // support exceptions passing through its signal delivery.
        restoreAfterError();
    } catch (...) {
        logCaughtFailure(m_services.log, tag, std::current_exception());
        restoreAfterError();
    }
}

void BookmarkUpdateController::runCheck()
{
    // An earlier run may have been abandoned; with the flag left set, this run's dates would be
    // dropped without a word.
    m_abandoned = false;
    m_progress.checkWindow = new frmsearch1(m_services.state, &m_mainWindow);
    m_progress.checkWindow->setWindowTitle(u"The Scentry is Hunting"_s);
    m_progress.checkWindow->Label1->setText(
        u"Scentry is searching to see if new and revised bookmarks are ready for your job hunt."_s);
    m_progress.checkWindow->show();
    m_progress.checkWindow->Label2->setText(u"Connecting"_s);
    m_description.showText(u"The Scentry is Hunting"_s);
    m_status.setStatus(u"The Scentry is Hunting"_s);
    m_update.getinetopen();
}

void BookmarkUpdateController::onDatesRead(const UpdateDates& dates)
{
    if (m_abandoned)
        return;
    guarded(u"checkbookmark", Caller::Check, [this, dates] { judgeDates(dates); });
}

void BookmarkUpdateController::judgeDates(const UpdateDates& dates)
{
    // The local date is stored whatever the server said, before any of the early returns.
    m_services.state.online.localBookmarkDate = dates.localDate;
    // A server out of reach has been told already; only one that answered is called busy.
    if (dates.serverReached && !dates.serverAnswered) {
        if (m_progress.checkWindow)
            m_progress.checkWindow->close();
        m_services.prompts.message(BusyText, BusyTitle, Icon::Information);
    }
    m_status.setStatus(u"Checking for bookmarks complete"_s);
    // The window may be gone by now, closed above or by the user, hence the test before each use.
    if (m_progress.checkWindow)
        m_progress.checkWindow->close();
    m_description.showText({});
    // Without a server date there is nothing to compare, be it that the server was out of reach or
    // that it was busy; the user has been told by then.
    if (dates.serverDate.isEmpty()) {
        finishCheck();
        return;
    }
    if (m_update.isNewer(dates.serverDate, dates.localDate)) {
        offerUpdate(dates.serverDate);
        return;
    }
    tellUpToDate();
    finishCheck();
}

void BookmarkUpdateController::tellUpToDate()
{
    m_services.prompts.message(u"There are no new or revised bookmarks\rfor your job hunt at this "
                               u"time.\rBut don't get sad puppy eyes,\rjust check again tomorrow"_s,
                               u"Bookmark update for Scentry"_s, Icon::Information);
}

void BookmarkUpdateController::offerUpdate(const QString& serverDate)
{
    // Two answers are needed before anything is downloaded. A no to the first question brings a
    // hint where to find the update later; a no to the second just ends the check.
    Prompts& prompts = m_services.prompts;
    if (!prompts.question(u"Hey, the Scentry found new and revised bookmarks for your job hunt.\r"
                          u"Do you want to update now?"_s,
                          u"New Bookmark Check"_s)) {
        prompts.message(u"If you wish to get new and revised bookmarks\rlater, go to the Help "
                        u"menu, then the Update\rScentry sub-menu"_s,
                        UpdateTitle);
        restoreCursor();
        m_description.showText({});
        m_status.setStatus(u"Done"_s);
        finishCheck();
        return;
    }
    if (prompts.confirm(u"You are about to update Scentry's bookmark databases. This may take "
                        u"several minutes depending on your internet connection and the speed of "
                        u"your computer. Do you want to do this now?"_s,
                        UpdateTitle))
        runUpdate(Caller::Check, serverDate);
    else
        finishCheck();
}

void BookmarkUpdateController::finishCheck()
{
    restoreCursor();
    m_description.showText({});
    m_status.setStatus(u"Done"_s);
    if (m_progress.checkWindow)
        m_progress.checkWindow->close();
}

void BookmarkUpdateController::runUpdate(Caller caller, const QString& announcedDate)
{
    // Cleared here as well as in runCheck(), because justupgrade() comes here without a check.
    m_abandoned = false;
    m_caller = caller;
    m_description.showText(u"Starting download"_s);
    // The main window stays disabled after this method returns, so each way out of the run has to
    // enable it again: success, endFailedUpdate(), busyServer(), restoreAfterError() and the
    // abandoned branch of onReleaseFetched().
    m_mainWindow.setEnabled(false);
    // A window of its own: as the main window's it would be disabled with it, Restart and all.
    m_progress.downloadWindow = new frmFilecopy(m_services.state);
    // The window is new for each run, so its signals are connected each time.
    connect(m_progress.downloadWindow, &frmFilecopy::restartRequested, this,
            &BookmarkUpdateController::restartRequested);
    connect(m_progress.downloadWindow, &frmFilecopy::buildStatus, &m_status,
            [this](const QString& text) { m_status.setStatushot(text); });
    m_progress.downloadWindow->Label2->setText(u"Transfered: "_s);
    m_progress.downloadWindow->Label1->setText(u"Downloading Data file: "_s);
    m_progress.downloadWindow->show();

    // The run counts as failed until installRelease() has a finished build; the early exits need
    // not set it.
    updateFailed = true;
    // Set before connectftp(), so that a failure thrown from there finds the hourglass and the
    // handlers can take it away.
    m_hourglass.emplace();
    m_update.connectftp(announcedDate);
}

void BookmarkUpdateController::onReleaseFetched(const DirectoryRelease& release)
{
    if (m_abandoned) {
        // abandon() has closed the windows but leaves the hourglass and the disabled main window,
        // both undone here.
        m_hourglass.reset();
        m_mainWindow.setEnabled(true);
        return;
    }
    const Caller caller = m_caller;
    // The tag names the entry point that began the run, so a failure this late is logged under the
    // same name as an early one.
    guarded(caller == Caller::Check ? u"checkbookmark" : u"justupgrade", caller,
            [this, release] { installRelease(release); });
}

void BookmarkUpdateController::installRelease(const DirectoryRelease& release)
{
    const Caller caller = m_caller;
    DirectoryInstallReport report;
    // The install reports into the download window, so it needs that window open, and it reads the
    // statement, which an arrived release has to carry. For other outcomes the report is not
    // looked at.
    if (release.outcome == DirectoryRelease::Outcome::Arrived && m_progress.downloadWindow) {
        DirectoryInstall install(m_services.state.paths(), m_services.clock, m_services.log,
                                 *m_progress.downloadWindow, m_services.files);
        report = install.installUpdateArchive(*release.statement);
    }
    // The hourglass goes before the switch, as most branches open a message box that the user has
    // to answer.
    m_hourglass.reset();
    switch (release.outcome) {
    case DirectoryRelease::Outcome::NotArrived:
        showFailureText(caller);
        endFailedUpdate(caller);
        return;
    case DirectoryRelease::Outcome::UpToDate:
        if (m_progress.downloadWindow)
            m_progress.downloadWindow->close();
        // Being up to date is no error, but the tidying is the same as after one, so it shares
        // endFailedUpdate().
        tellUpToDate();
        endFailedUpdate(caller);
        return;
    case DirectoryRelease::Outcome::NotVerified:
        refuseRelease(caller, release.refusal);
        return;
    case DirectoryRelease::Outcome::Arrived:
        break;
    }
    if (!report.build.succeeded) {
        installFailed(caller, report.unzipResult, report.build.problem);
        return;
    }
    // Reached only with a finished build; the one place where the flag is cleared.
    updateFailed = false;
    m_mainWindow.setEnabled(true);
    restoreCursor();
    // On success the download window stays open, because its Restart button is how the user goes
    // on.
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->Restart->show();
    if (caller == Caller::Check)
        finishCheck();
}

void BookmarkUpdateController::endFailedUpdate(Caller caller)
{
    // Messages have been shown by the time this runs, so the main window becomes usable only after
    // the user has answered them. After a check, finishCheck() also closes the check window.
    if (caller == Caller::Check) {
        if (m_progress.downloadWindow)
            m_progress.downloadWindow->close();
        m_mainWindow.setEnabled(true);
        restoreCursor();
        m_description.showText({});
        m_status.setStatus(u"Done"_s);
        finishCheck();
        return;
    }
    m_mainWindow.setEnabled(true);
    restoreCursor();
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->close();
}

void BookmarkUpdateController::installFailed(Caller caller, int unzipResult, const QString& problem)
{
    // The directory in use is untouched: the new one is only put in place once it is whole.
    // The archive arrived whole: what failed is told, not a transfer that went well.
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->close();
    // One message is shown, the most exact one there is: a failed unzip comes first, then the
    // problem the build names, then the general text. With a bad unzip result and a problem both
    // present, only the unzip text appears, and it is logged.
    if (unzipResult != UnzipResult::Ok) {
        const QString failure = unzipFailureText(unzipResult);
        m_services.log.logError(u"connectftp", failure, unzipResult);
        m_services.prompts.message(failure);
    } else if (!problem.isEmpty()) {
        m_services.prompts.message(problem);
    } else {
        showFailureText(caller);
    }
    endFailedUpdate(caller);
}

void BookmarkUpdateController::refuseRelease(Caller caller, const QString& refusal)
{
    // Nothing was unpacked: the directory in use is untouched.
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->close();
    // The reason for the refusal goes to the log alone; the user gets a fixed text without it.
    m_services.log.logError(u"connectftp", u"Bookmark update not verified: "_s + refusal,
                            NotVerifiedNumber);
    m_services.prompts.message(NotVerifiedText, UpdateTitle, Icon::Warning);
    endFailedUpdate(caller);
}

void BookmarkUpdateController::showFailureText(Caller caller)
{
    m_services.prompts.message(caller == Caller::Check ? failureTextA() : failureTextB());
}

void BookmarkUpdateController::busyServer(Caller caller)
{
    // The hourglass, the download window and the disabled main window are all cleared before the
    // message box opens. The busy failure can come before any of them exists, so each step also
    // has to work when there is nothing to undo.
    m_hourglass.reset();
    Q_EMIT bannerFallbackRequested();
    if (m_progress.downloadWindow)
        m_progress.downloadWindow->close();
    m_mainWindow.setEnabled(true);
    restoreCursor();
    m_description.showText({});
    m_services.prompts.message(BusyText, BusyTitle, Icon::Information);
    m_status.setStatus(u"Done"_s);
    // Only a check has a check window to close; it stays up until the message has been answered.
    if (caller == Caller::Check)
        finishCheck();
}

void BookmarkUpdateController::restoreAfterError()
{
    m_hourglass.reset();
    // The failure may come from the check or from the install, so both kinds of window are dealt
    // with together, not just the download's.
    m_progress.closeAll();
    m_mainWindow.setEnabled(true);
    restoreCursor();
    m_description.showText({});
}

} // namespace scentry
