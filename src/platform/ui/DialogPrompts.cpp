/*
 * Builds each prompt as a modal Qt dialog and returns the user's answer once it closes. The calls
 * share three steps: titleOr() fills in a missing title, displayText() normalises line breaks in
 * labels, and askingWindow() picks the parent at the moment of asking. Message and input boxes are
 * also widened to fit their titles. The object keeps no state besides its fallback parent.
 */
#include "platform/ui/DialogPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpacerItem>

namespace scentry {

namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? DialogPrompts::ProgramTitle.toString() : title;
}

// The program separates a message's lines with carriage returns.
QString displayText(const QString& text)
{
    // The pair is replaced first: otherwise "a\r\nb" would turn into two line breaks and show an
    // empty line.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return shown;
}

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Critical:
        return QMessageBox::Critical;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box as narrow as a short text would show its title cut ("Duplic... Name"): the box is made
// wide enough for the title and the title bar's buttons.
int widthForTitle(const QString& title)
{
    constexpr int TitleBarButtons = 160;
    return QFontMetrics(QApplication::font()).horizontalAdvance(title) + TitleBarButtons;
}

void fitTitle(QMessageBox& box)
{
    // QMessageBox arranges its parts in a grid; with another kind of layout the box keeps its own
    // width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The message box sizes itself from its layout, so the width is forced from inside: a spacer
    // without height, in a new last row across all columns. The layout takes ownership of the
    // spacer.
    grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QWidget* visibleMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent)
    : m_parent(parent)
{}

QWidget* DialogPrompts::askingWindow() const
{
    // A modal dialog comes first because it blocks the windows beneath it; a prompt belonging to
    // one of those could open behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return m_parent ? m_parent->window() : visibleMainWindow();
}

void DialogPrompts::message(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(title), displayText(text), QMessageBox::Ok,
                    askingWindow());
    // Needs the title already set, since the width is measured from it.
    fitTitle(box);
    box.exec();
}

bool DialogPrompts::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, askingWindow());
    // Escape or closing the box counts as No, so only a press of Yes returns true.
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::confirm(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, titleOr(title), displayText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, askingWindow());
    // Enter pressed without reading cancels; the user has to choose OK deliberately.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString DialogPrompts::input(const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    QInputDialog dialog(askingWindow());
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // The dialog's layout sets its size from its controls: the label carries the width.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setMinimumWidth(widthForTitle(dialog.windowTitle()));
    // Cancel gives a null string, and accepting an empty field gives an empty one, so a caller
    // testing isEmpty() sees both alike.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString DialogPrompts::chooseFileToOpen(const QString& title, const QString& filter,
                                        const QString& startFolder)
{
    // Returns a null string when the user cancels.
    return QFileDialog::getOpenFileName(askingWindow(), titleOr(title), startFolder, filter);
}

QString DialogPrompts::chooseFileToSave(const QString& title, const QString& filter,
                                        const QString& suggestedName)
{
    // The suggestion goes in as the starting path, so a file name in it is already filled in when
    // the dialog opens.
    return QFileDialog::getSaveFileName(askingWindow(), titleOr(title), suggestedName, filter);
}

} // namespace scentry
