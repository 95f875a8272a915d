#include "platform/ui/DialogPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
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

} // namespace

DialogPrompts::DialogPrompts(QWidget* parent)
    : m_parent(parent)
{}

void DialogPrompts::message(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(title), displayText(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool DialogPrompts::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::confirm(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, titleOr(title), displayText(text),
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QString DialogPrompts::input(const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(m_parent, titleOr(title), displayText(prompt),
                                                 QLineEdit::Normal, defaultText, &accepted);
    return accepted ? answer : QString();
}

QString DialogPrompts::chooseFileToOpen(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, titleOr(title), QString(), filter);
}

QString DialogPrompts::chooseFileToSave(const QString& title, const QString& filter,
                                        const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(m_parent, titleOr(title), suggestedName, filter);
}

} // namespace scentry
