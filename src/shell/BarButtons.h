#pragma once

#include <array>

class QWidget;

namespace scentry {

// The buttons of the bar, by their index in WebsterPro2.
namespace BarButton {
inline constexpr int Back = 0;
inline constexpr int Open = 1;
inline constexpr int Fetch = 2;
inline constexpr int Add = 3;
inline constexpr int Grab = 4;
inline constexpr int Send = 5;
inline constexpr int Find = 6;
} // namespace BarButton

class PictureButton;

// The seven picture buttons along the top of the window, WebsterPro2.
class BarButtons
{
public:
    static constexpr int Count = 7;

    explicit BarButtons(QWidget* host);
    BarButtons(const BarButtons&) = delete;
    BarButtons& operator=(const BarButtons&) = delete;

    PictureButton* button(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }

private:
    std::array<PictureButton*, Count> m_buttons{};
};

} // namespace scentry
