#pragma once

#include "core/Services.h"
#include "shell/BarButtons.h"

#include <QObject>

#include <array>

namespace scentry {

class DescriptionBox;
class Panes;
class ViewStateController;
struct Navigation;

// The seven picture buttons along the top: Back, Open, Fetch, Add, Grab, Send and Find. Each
// acts when a mouse button goes down on it, shows a pressed look until the button is released,
// and, once the start-up is over, a hover picture while the mouse rests on its picture.
class ButtonBar : public QObject
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = BarButtons::Count;

    ButtonBar(Panes& panes, const Services& services, ViewStateController& views,
              DescriptionBox& description, QObject* parent = nullptr);

    // The normal pictures, in the order the start-up loads them.
    void loadNormalPictures();
    // Takes every hover picture back.
    void checkbuttons();
    // The mouse moved off the bar: any hover picture goes back.
    void restoreOnMouseMove();
    // Fetches the hover pictures in advance and gives the Find button its picture.
    void preloadHoverPictures();
    // The timer's clean-up: the mouse left across the window's top or left edge.
    void restoreWhenCursorLeft(const QWidget* window);
    // A folder was chosen in the menu Add opened: the button shows it is no longer pressed.
    void releaseAdd();

    std::array<qint16, ButtonCount> hoverShown{};
    bool linkDropped = false;

Q_SIGNALS:
    void fetchPressed();
    // Add was pressed with a bookmark selected outside the Hot Dogs.
    void addPressed();
    void grabPressed();
    void sendPressed();
    void findPressed();
    // A web link dropped on Add has loaded and the user named it.
    void linkDroppedOnAdd(const QString& address, const QString& title);

private:
    void connectButton(int index);
    void onMouseDown(int index);
    void onMouseMove(int index, int x, int y);
    void onBeforeNavigate(int index, Navigation* navigation);
    void onLoadStatus(const QString& address, int status);
    void showNormal(int index);
    void announcePress(int index);
    void back();
    void open();
    // Whether the Add button may go on to offer the Hot Dogs folders.
    enum class AddCheck
    {
        Go,
        Stop,
        StopWithoutLayout
    };
    AddCheck checkAdd();
    void mustSelectBookmark(int index, const QString& message);
    QString picture(const QString& name, int index) const;

    Panes& m_panes;
    Services m_services;
    ViewStateController& m_views;
    DescriptionBox& m_description;
};

} // namespace scentry
