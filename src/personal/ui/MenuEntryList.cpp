#include "personal/ui/MenuEntryList.h"

#include <QAction>
#include <QMenu>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

MenuEntryList::MenuEntryList(QMenu* menu, QString name)
    : QObject(menu)
    , m_menu(menu)
    , m_name(std::move(name))
{}

void MenuEntryList::setEntries(const QStringList& captions, qsizetype separatorAt)
{
    for (QAction* entry : m_entries)
        delete entry;
    m_entries.clear();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto* entry = new QAction(m_menu);
        entry->setObjectName(m_name);
        entry->setSeparator(i == separatorAt);
        // A folder named "Jobs & Careers" keeps its "&" rather than underlining a letter.
        entry->setText(QString(captions[i]).replace(u'&', u"&&"_s));
        entry->setData(captions[i]);
        const int index = static_cast<int>(i);
        connect(entry, &QAction::triggered, this, [this, index] { Q_EMIT chosen(index); });
        m_menu->addAction(entry);
        m_entries.push_back(entry);
    }
}

QString MenuEntryList::caption(int index) const
{
    const QAction* entry = action(index);
    return entry ? entry->data().toString() : QString();
}

QAction* MenuEntryList::action(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_entries[static_cast<std::size_t>(index)];
}

} // namespace scentry
