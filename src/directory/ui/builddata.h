#pragma once

#include "core/Services.h"
#include "directory/DirectoryBuilder.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;
class QStatusBar;
class QTextEdit;

namespace scentry {

// The first-run window that trains the dog: it unpacks the shipped directory and builds it, then
// hands over to the main window.
class builddata : public QDialog, private BuildObserver
{
    Q_OBJECT

public:
    explicit builddata(const Services& services, QWidget* parent = nullptr);

Q_SIGNALS:
    // The builder is done (or cannot build): the main window and the splash are to open.
    void mainWindowRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onActivate();
    void onOk();
    void install();

    void buildStarted() override;
    void sourceStarted(int fileNumber) override;
    void keepResponsive() override;
    void buildFinished() override;

    Services m_services;
    QLabel* Label1;
    QTextEdit* Text2;
    QPushButton* Command1;
    QLabel* Label2;
    QStatusBar* m_statusBar;
    bool m_activated = false;
    QElapsedTimer m_sinceEvents;
};

} // namespace scentry
