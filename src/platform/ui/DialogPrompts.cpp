#include "platform/ui/DialogPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace scentry {

namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? DialogPrompts::ProgramTitle.toString() : title;
}

// The program separates a message's lines with carriage returns.
QString displayText(const QString& text)
{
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
    box.exec();
}

bool DialogPrompts::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, askingWindow());
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::confirm(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, titleOr(title), displayText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, askingWindow());
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString DialogPrompts::input(const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(askingWindow(), titleOr(title), displayText(prompt),
                              QLineEdit::Normal, defaultText, &accepted);
    return accepted ? answer : QString();
}

QString DialogPrompts::chooseFileToOpen(const QString& title, const QString& filter,
                                        const QString& startFolder)
{
    return QFileDialog::getOpenFileName(askingWindow(), titleOr(title), startFolder, filter);
}

QString DialogPrompts::chooseFileToSave(const QString& title, const QString& filter,
                                        const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(askingWindow(), titleOr(title), suggestedName, filter);
}

} // namespace scentry
