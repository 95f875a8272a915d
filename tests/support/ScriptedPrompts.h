#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace scentry::test {

// Answers prompts from a script and records what was asked, in order.
class ScriptedPrompts final : public Prompts
{
public:
    struct Asked
    {
        enum class Kind
        {
            Message,
            Question,
            Confirmation,
            Input,
            FileToOpen,
            FileToSave
        } kind;
        QString text; // the filter when a file is asked for
        QString title;
        Icon icon = Icon::None;
        // The default text of an input box, the name a file to save is offered under, or the
        // folder a file to open is chosen in.
        QString defaultText = {};
    };

    void message(const QString& text, const QString& title, Icon icon) override;
    bool question(const QString& text, const QString& title) override;
    // Answered from questionAnswers too.
    bool confirm(const QString& text, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    // The start folder is kept as the default text.
    QString chooseFileToOpen(const QString& title, const QString& filter,
                             const QString& startFolder) override;
    QString chooseFileToSave(const QString& title, const QString& filter,
                             const QString& suggestedName) override;

    // The texts of everything asked, in order.
    QStringList texts() const;

    QList<Asked> asked;
    QList<bool> questionAnswers; // taken from the front; "no" when empty
    QStringList inputAnswers;    // taken from the front; empty text when empty
    QStringList fileAnswers;     // paths taken from the front; cancelled when empty
    // Runs while a message box is "open", as a real one runs the event loop until it is closed.
    std::function<void(const QString& text)> whileMessageShown;
};

} // namespace scentry::test
