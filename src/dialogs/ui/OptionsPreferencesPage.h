#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace scentry {

class TwipsPlacer;

// The "Preferences" page: the browser the sites open in and the advertising rotation.
class OptionsPreferencesPage : public QWidget
{
    Q_OBJECT

public:
    OptionsPreferencesPage(const TwipsPlacer& placer, QWidget* parent);

    // Whether the browser choices take part in the Tab order.
    void setTabStops(bool on);
    bool hasTabStops() const;

    QGroupBox* browserFrame;
    QLabel* Label1;
    QGroupBox* advertisingFrame;
    // Indexed as the program has always numbered them: 0 and 1 the browser, 4 "off" and 5 "on"
    // the advertising; 2 and 3 are not used.
    std::array<QRadioButton*, 6> Option1{};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the two browser choices stand, just past the right edge of their frame.
    std::array<int, 2> m_hiddenChoiceTops{};
};

} // namespace scentry
