/*
 * Passes two kinds of report to ReportUploads and deals with what comes back. The error log's
 * outcome arrives by signal and decides whether the shared reportCycles count starts again. A link
 * report is built from the bookmark selected in the current view, and the description box shows a
 * thank-you until the upload's signal or a Failure clears it.
 */
#include "online/ui/ReportsController.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "shell/DescriptionBox.h"
#include "shell/Panes.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"
#include "shell/ViewStateController.h"

#include <QDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The reportlink method catches this and shows number and text together, as "91 Object variable or
// With block variable not set".
Failure noBookmarkSelected()
{
    return {u"Object variable or With block variable not set"_s, 91};
}

} // namespace

ReportsController::ReportsController(const Services& services, UpdateServer& server, Panes& panes,
                                     ViewStateController& views, DescriptionBox& description,
                                     QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_panes(panes)
    , m_views(views)
    , m_description(description)
    , m_uploads(services.state.paths(), server, services.clock, QDir::homePath())
{
    connect(&m_uploads, &ReportUploads::errorLogSent, this, &ReportsController::onErrorLogSent);
    connect(&m_uploads, &ReportUploads::linkReported, &m_description,
            &DescriptionBox::clearToButtonFace);
}

void ReportsController::puterror()
{
    m_uploads.puterror();
}

void ReportsController::onErrorLogSent(ReportUploads::ErrorLogUpload outcome)
{
    switch (outcome) {
    case ReportUploads::ErrorLogUpload::Sent:
        m_services.state.online.reportCycles = 0;
        break;
    case ReportUploads::ErrorLogUpload::Failed:
        // Tried again when the countdown comes round once more.
        m_services.state.online.reportCycles = 0;
        noteFailedUpload();
        break;
    // With these two outcomes the count is left as it stands and nothing is logged.
    case ReportUploads::ErrorLogUpload::NothingToSend:
    case ReportUploads::ErrorLogUpload::ServerBusy:
        break;
    }
}

void ReportsController::noteFailedUpload()
{
    // Once a day at the most: a server out of reach must not make the log grow without end.
    const QDate today = m_services.clock.now().date();
    // The date starts out null, which equals no real day, so the first failure is always logged.
    // It lives in memory only, so a new run may log once more on the same day.
    if (m_failureNotedOn == today)
        return;
    m_failureNotedOn = today;
    m_services.log.logError(u"puterror", u"The error log could not be sent to the update server",
                            0);
}

void ReportsController::reportlink()
{
    m_description.showHighlighted(u"Thank You Helping keep Scentry Current"_s);
    try {
        // The selection is read inside the try, so a missing bookmark ends in the same message as
        // a failed upload.
        m_uploads.reportlink(selectedLink(), m_services.state.online.localBookmarkDate);
    } catch (const Failure& failure) {
        m_services.prompts.message(QString::number(failure.number()) + u' ' + failure.description(),
                                   u"Link Report Unsuccessfull"_s);
        m_description.clearToButtonFace();
    }
}

BrokenLink ReportsController::selectedLink() const
{
    // The view decides what the first field holds: a row number for the result list, the top-level
    // node's text for the site tree.
    if (m_views.currentView() == View::ResultList) {
        const QTreeWidget* list = m_panes.resultList().list();
        QTreeWidgetItem* item = list->currentItem();
        if (!item)
            throw noBookmarkSelected();
        // Rows count from 0 in the widget but from 1 in the report, so the first row is sent as
        // "1".
        return {QString::number(list->indexOfTopLevelItem(item) + 1), item->text(0),
                KeyedTree::keyOf(item)};
    }
    const QTreeWidgetItem* node = m_panes.siteTrees().siteTree()->selectedNode();
    if (!node)
        throw noBookmarkSelected();
    // Climbs to the top-level node. For C under B under A the report holds A and C, and B is left
    // out; a top-level node gives its own text twice.
    const QTreeWidgetItem* root = node;
    while (root->parent())
        root = root->parent();
    return {root->text(0), node->text(0), KeyedTree::keyOf(node)};
}

} // namespace scentry
