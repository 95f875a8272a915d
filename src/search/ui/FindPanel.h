#pragma once

#include <QObject>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace scentry {

class Twips;

// The find panel's controls, inside the frame that lies over the button bar while the search
// shows: the find box and the choices of how its words are searched.
class FindPanel : public QObject
{
    Q_OBJECT

public:
    explicit FindPanel(QFrame* frame);

    // Places the controls for a panel of this width, in twips.
    void place(const Twips& twips, double panelWidth);

    QLabel* Label2;
    QLineEdit* Text3;
    std::array<QRadioButton*, 2> Option1{};
    QCheckBox* Check2;

Q_SIGNALS:
    // Enter in the find box; the key goes no further.
    void enterPressed();
    // A mouse button went down in the find box.
    void findBoxClicked();
    // Tab was typed in "Retain found items".
    void tabFromRetain();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace scentry
