#pragma once

#include <QObject>

#include <functional>

namespace scentry {

// Reports mouse presses on the banner's children, which would otherwise swallow them, or Enter on
// a focused link as a left press: Enter follows the link, so for the program it is a click.
class PressWatcher final : public QObject
{
public:
    // Called with the button code: 1 left, 2 right, 4 middle.
    using OnPress = std::function<void(int button)>;
    // A press unhandled by a scroll area's viewport reaches the area too, so a watcher of the
    // viewport's presses and one of the area's keys are kept apart.
    enum class Watches
    {
        MousePresses,
        EnterKey
    };

    PressWatcher(Watches watches, OnPress onPress, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Watches m_watches;
    OnPress m_onPress;
};

} // namespace scentry
