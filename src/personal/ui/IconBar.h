#pragma once

#include <QObject>

class QToolBar;

namespace scentry {

// The icon bar Toolbar1 above the Hot Dogs: twenty buttons, button n showing icon n of the
// tree pictures and giving the selected bookmark that icon.
class IconBar : public QObject
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = 20;

    explicit IconBar(QToolBar* toolbar, QObject* parent = nullptr);

Q_SIGNALS:
    void iconChosen(int number);
};

} // namespace scentry
