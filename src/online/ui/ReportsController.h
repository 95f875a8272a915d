#pragma once

#include "core/Services.h"
#include "online/ReportUploads.h"

#include <QDate>
#include <QObject>

namespace scentry {

class DescriptionBox;
class Panes;
class ViewStateController;
class UpdateServer;

// Sends the maker the error log, on the main timer's turn, and a broken link the user reports
// from a bookmark's right-click menu.
class ReportsController : public QObject
{
    Q_OBJECT

public:
    ReportsController(const Services& services, UpdateServer& server, Panes& panes,
                      ViewStateController& views, DescriptionBox& description,
                      QObject* parent = nullptr);

    void puterror();
    void reportlink();

private:
    BrokenLink selectedLink() const;
    void onErrorLogSent(ReportUploads::ErrorLogUpload outcome);
    void noteFailedUpload();

    Services m_services;
    Panes& m_panes;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    ReportUploads m_uploads;
    // The day a failed upload of the error log was last written to it.
    QDate m_failureNotedOn;
};

} // namespace scentry
