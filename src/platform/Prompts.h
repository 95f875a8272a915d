#pragma once

#include <QString>

namespace scentry {

// Message boxes, yes/no questions and input boxes. Every window asks through this, so tests can
// answer in advance and read back what was asked. An empty title means the program's title.
class Prompts
{
public:
    enum class Icon
    {
        None,
        Information,
        Warning,
        Critical,
        Question
    };

    virtual ~Prompts() = default;

    virtual void message(const QString& text, const QString& title = {},
                         Icon icon = Icon::None) = 0;
    virtual bool question(const QString& text, const QString& title = {}) = 0;
    // OK and Cancel under a warning, Cancel the default: for steps that are long or hard to undo.
    // True for OK.
    virtual bool confirm(const QString& text, const QString& title = {}) = 0;
    // Returns the typed text, or an empty text when the user cancelled.
    virtual QString input(const QString& prompt, const QString& title = {},
                          const QString& defaultText = {}) = 0;
    // The path of a file the user picked to read, or an empty text when the user cancelled. The
    // filter names the files offered: "Bookmark files (*.html *.htm)"; the choice starts in
    // startFolder. Prompts that show no dialogs cancel.
    virtual QString chooseFileToOpen(const QString& title, const QString& filter,
                                     const QString& startFolder)
    {
        Q_UNUSED(title);
        Q_UNUSED(filter);
        Q_UNUSED(startFolder);
        return {};
    }
    // The path of a file the user picked to write, the suggested name offered first; an empty
    // text when the user cancelled.
    virtual QString chooseFileToSave(const QString& title, const QString& filter,
                                     const QString& suggestedName)
    {
        Q_UNUSED(title);
        Q_UNUSED(filter);
        Q_UNUSED(suggestedName);
        return {};
    }
};

} // namespace scentry
