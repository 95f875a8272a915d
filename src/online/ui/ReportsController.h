#pragma once

#include "core/Services.h"

#include <QDate>
#include <QObject>

namespace scentry {

class DescriptionBox;
class Panes;
class ViewStateController;
class ReportUploads;
class UpdateServer;
struct BrokenLink;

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
    ReportUploads reportUploads() const;
    BrokenLink selectedLink() const;
    void noteFailedUpload();

    Services m_services;
    UpdateServer& m_server;
    Panes& m_panes;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    // The day a failed upload of the error log was last written to it.
    QDate m_failureNotedOn;
};

} // namespace scentry
