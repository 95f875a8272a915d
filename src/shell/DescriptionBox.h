#pragma once

#include "core/ViewKinds.h"

#include <QObject>

namespace scentry {

class MainPanes;

// The description box under the panes: closed it is a grey strip that shows the selected
// entry's description; opened it is taller, and in the Hot Dogs view the user edits a bookmark's
// comment in it and saves it with "Save description".
class DescriptionBox : public QObject
{
    Q_OBJECT

public:
    explicit DescriptionBox(MainPanes& panes, QObject* parent = nullptr);

    DescSlide descSlide = DescSlide::Closed;

    // Only the Hot Dogs' comments are edited in the box.
    void followView(View view);
    // A click on the box's button: opens or closes it.
    void toggle();
    // Abandons an edit in progress: an editable box is closed.
    void closetext2();
    // Empties the box and gives it the closed look's colour.
    void clearToButtonFace();
    void showText(const QString& text);
    // The text on cyan, for a moment the program wants noticed.
    void showHighlighted(const QString& text);

Q_SIGNALS:
    // "Save description" was clicked in the Hot Dogs view.
    void saveRequested();

private:
    void open();
    void close();

    MainPanes& m_panes;
    bool m_hotDogsShown = false;
};

} // namespace scentry
