#pragma once

#include "directory/DirectoryBuilder.h"
#include "online/ui/ProgressWindow.h"

#include <QElapsedTimer>

class QPushButton;

namespace scentry {

struct AppState;

// The download window: shown while the update's archive arrives and the directory is rebuilt
// from it, then left open with "Restart" until the user starts the rebuilt directory.
class frmFilecopy final : public ProgressWindow, public BuildObserver
{
    Q_OBJECT

public:
    // Opening the window ends the upgrade mode that chose its picture.
    explicit frmFilecopy(AppState& state, QWidget* parent = nullptr);

    QPushButton* Restart;

    void buildStarted() override;
    void sourceStarted(int fileNumber) override;
    void categoryStarted(qint32 categoryNumber) override;
    void keepResponsive() override;
    void buildFinished() override;

Q_SIGNALS:
    void restartRequested();
    // The build's status line, for the main window's status bar.
    void buildStatus(const QString& text);

private:
    QElapsedTimer m_sinceEvents;
};

} // namespace scentry
