#pragma once

#include <QPixmap>

class QFrame;
class QNetworkAccessManager;
class QTextEdit;
class QWidget;

namespace scentry {

class BannerView;
class ClickableLabel;

// The panel under the panes: the description box with its button and its "Save description"
// button, and the banner beside it.
class BottomPanel
{
public:
    BottomPanel(QNetworkAccessManager& network, QWidget* host);
    BottomPanel(const BottomPanel&) = delete;
    BottomPanel& operator=(const BottomPanel&) = delete;

    QFrame* frame() const { return m_frame; }
    ClickableLabel* descriptionButton() const { return m_descriptionButton; }
    QTextEdit* description() const { return m_description; }
    ClickableLabel* saveButton() const { return m_saveButton; }
    BannerView* banner() const { return m_banner; }

    // The description button's picture and tip for the box opened or closed.
    void showDescriptionOpened(bool opened);

private:
    QFrame* m_frame;
    ClickableLabel* m_descriptionButton;
    QTextEdit* m_description;
    ClickableLabel* m_saveButton;
    BannerView* m_banner;
    // The description button's two pictures, closed and opened.
    QPixmap Picture20;
    QPixmap Picture21;
};

} // namespace scentry
