#pragma once

#include "platform/Prompts.h"

#include <QStringView>

class QWidget;

namespace scentry {

// Prompts shown as Qt dialogs, titled "Scentry" unless the caller names a title. Each dialog
// belongs to the window that asks: the modal dialog open, else the active window, else the
// program's main window. A dialog without a parent would belong to no window of the program,
// and could open under one that stays on top.
class DialogPrompts final : public Prompts
{
public:
    static constexpr QStringView ProgramTitle = u"Scentry";

    // parent: the window dialogs belong to when no window of the program is active; without one,
    // the program's visible main window.
    explicit DialogPrompts(QWidget* parent = nullptr);

    // The window a dialog opened now belongs to.
    QWidget* askingWindow() const;

    void message(const QString& text, const QString& title, Icon icon) override;
    bool question(const QString& text, const QString& title) override;
    bool confirm(const QString& text, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString chooseFileToOpen(const QString& title, const QString& filter,
                             const QString& startFolder) override;
    QString chooseFileToSave(const QString& title, const QString& filter,
                             const QString& suggestedName) override;

private:
    QWidget* m_parent;
};

} // namespace scentry
