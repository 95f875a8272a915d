#pragma once

#include <QObject>

#include <functional>

namespace scentry {

// Reports mouse presses on the banner's children, which would otherwise swallow them.
class PressWatcher final : public QObject
{
public:
    // Called with the button code: 1 left, 2 right, 4 middle.
    using OnPress = std::function<void(int button)>;

    PressWatcher(OnPress onPress, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OnPress m_onPress;
};

} // namespace scentry
