#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace scentry {

// A small white window the update shows while it works: a picture, a line of what it does and a
// status line. Only the program closes it; its close box does nothing.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    QLabel* Picture;
    QLabel* Label1;
    QLabel* Label2;

protected:
    ProgressWindow(const QString& picturePath, double widthTwips, double heightTwips,
                   QWidget* parent);

    QVBoxLayout* contentLayout() const { return m_layout; }
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_layout;
};

} // namespace scentry
