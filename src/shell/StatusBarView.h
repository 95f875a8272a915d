#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;
class QTimer;

namespace scentry {

// The main window's status bar: two panels, "Status" and the time of day, or one simple-text
// message across its whole width instead.
class StatusBarView : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBarView(QWidget* parent = nullptr);

    bool isSimple() const;
    QString simpleText() const;
    QString panelText(int panel) const;

    void showPanels();
    void showSimpleText(const QString& message);

    // Toggles: from the panels to the message; from a message back to the panels, the new
    // message not being shown.
    void setStatus(const QString& Message, qint16 PanelNum = 0);
    // Always shows the message.
    void setStatushot(const QString& Message, qint16 PanelNum = 0);

private:
    void showTime();

    QStackedLayout* m_pages;
    QLabel* m_statusPanel;
    QLabel* m_timePanel;
    QLabel* m_simple;
    QTimer* m_clock;
};

} // namespace scentry
