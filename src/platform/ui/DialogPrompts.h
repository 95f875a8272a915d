#pragma once

#include "platform/Prompts.h"

#include <QStringView>

class QWidget;

namespace scentry {

// Prompts shown as Qt dialogs, titled "Scentry" unless the caller names a title.
class DialogPrompts final : public Prompts
{
public:
    static constexpr QStringView ProgramTitle = u"Scentry";

    explicit DialogPrompts(QWidget* parent = nullptr);

    void message(const QString& text, const QString& title, Icon icon) override;
    bool question(const QString& text, const QString& title) override;
    bool confirm(const QString& text, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString chooseFileToOpen(const QString& title, const QString& filter) override;
    QString chooseFileToSave(const QString& title, const QString& filter,
                             const QString& suggestedName) override;

private:
    QWidget* m_parent;
};

} // namespace scentry
