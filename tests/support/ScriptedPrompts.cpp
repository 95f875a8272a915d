/*
 * Stands in for a user at the prompts: each call appends an entry to asked and returns without
 * waiting for anyone. Calls that need an answer take it from the front of a list, so a test fills
 * the lists before it runs the code that asks. The two file choosers share one list, and an
 * exhausted list gives false or a null string.
 */
#include "support/ScriptedPrompts.h"

namespace scentry::test {

void ScriptedPrompts::message(const QString& text, const QString& title, Icon icon)
{
    asked.append({Asked::Kind::Message, text, title, icon});
    // The entry is recorded first, so the callback already finds this message at the end of asked.
    if (whileMessageShown)
        whileMessageShown(text);
}

bool ScriptedPrompts::question(const QString& text, const QString& title)
{
    asked.append({Asked::Kind::Question, text, title, Icon::Question});
    return questionAnswers.isEmpty() ? false : questionAnswers.takeFirst();
}

bool ScriptedPrompts::confirm(const QString& text, const QString& title)
{
    asked.append({Asked::Kind::Confirmation, text, title, Icon::Warning});
    // With questionAnswers {true, false}, a question() and then a confirm() return true, then
    // false.
    return questionAnswers.isEmpty() ? false : questionAnswers.takeFirst();
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title,
                               const QString& defaultText)
{
    asked.append({Asked::Kind::Input, prompt, title, Icon::None, defaultText});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFileToOpen(const QString& title, const QString& filter,
                                          const QString& startFolder)
{
    asked.append({Asked::Kind::FileToOpen, filter, title, Icon::None, startFolder});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFileToSave(const QString& title, const QString& filter,
                                          const QString& suggestedName)
{
    asked.append({Asked::Kind::FileToSave, filter, title, Icon::None, suggestedName});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Asked& a : asked)
        result.append(a.text);
    return result;
}

} // namespace scentry::test
