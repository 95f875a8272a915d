#pragma once

#include "platform/ui/FocusFrame.h"

#include <QLabel>

namespace scentry {

// A picture that acts as a button: the program's small picture boxes. Tab reaches it and Space
// or Enter clicks it; its tooltip is its accessible name, so that a screen reader names it.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    FocusFrame m_focusFrame;
};

} // namespace scentry
