/*
 * Keeps a run of menu entries that is replaced as a whole, and reports a choice by its position in
 * the caption list. setEntries makes an action for every caption but puts only as many in the menu
 * as roomForEntries allows. When some are left out, "More..." leads to chooseFromAll, which offers
 * the full list. Both ways end in the same chosen signal with the same numbering, in which a
 * separator counts too.
 */
#include "personal/ui/MenuEntryList.h"

#include "personal/ui/EntryChooser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>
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
    // Deleting an action also takes it out of the menu. The old entries and "More..." must be gone
    // before roomForEntries counts what else the menu holds.
    for (QAction* entry : m_entries)
        delete entry;
    m_entries.clear();
    delete m_more;
    m_more = nullptr;
    const qsizetype shown = std::min(captions.size(), roomForEntries());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto* entry = new QAction(m_menu);
        entry->setObjectName(m_name);
        entry->setSeparator(i == separatorAt);
        // A folder named "Jobs & Careers" keeps its "&" rather than underlining a letter.
        entry->setText(QString(captions[i]).replace(u'&', u"&&"_s));
        // The caption is kept here unescaped, because the text above has its "&" doubled; caption
        // and the chooser read this copy.
        entry->setData(captions[i]);
        const int index = static_cast<int>(i);
        connect(entry, &QAction::triggered, this, [this, index] { Q_EMIT chosen(index); });
        // Entries past the limit stay out of the menu but are still kept in m_entries, so action,
        // caption and the chooser reach them by the same index.
        if (i < shown)
            m_menu->addAction(entry);
        m_entries.push_back(entry);
    }
    if (shown < captions.size()) {
        m_more = new QAction(u"More..."_s, m_menu);
        m_more->setObjectName(m_name + u"More"_s);
        connect(m_more, &QAction::triggered, this, &MenuEntryList::chooseFromAll);
        m_menu->addAction(m_more);
    }
}

qsizetype MenuEntryList::roomForEntries() const
{
    constexpr qsizetype Fewest = 5;
    const QScreen* screen = m_menu->screen();
    if (!screen)
        return Fewest;
    // A row is the text's height and the item's margins; the estimate errs on the short side.
    const int row = m_menu->fontMetrics().height() * 3 / 2 + 2;
    const qsizetype rows = screen->availableGeometry().height() / std::max(row, 1);
    const qsizetype others = m_menu->actions().size();
    // With 40 rows on the screen and 3 other items, 40 - 3 - 2 leaves 35 entries. A crowded menu
    // or a low screen still gets 5.
    return std::max(Fewest, rows - others - 2);
}

void MenuEntryList::chooseFromAll()
{
    QStringList captions;
    // Maps a chooser row back to its entry number, since separators are left out of the chooser.
    // With a separator at entry 1, row 1 stands for entry 2.
    std::vector<int> indexes;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->isSeparator())
            continue;
        captions.append(m_entries[i]->data().toString());
        indexes.push_back(static_cast<int>(i));
    }
    const QString title =
        m_menu->title().isEmpty() ? u"Scentry"_s : QString(m_menu->title()).remove(u'&');
    EntryChooser chooser(title, captions, QApplication::activeWindow());
    if (chooser.exec() != QDialog::Accepted || chooser.chosenIndex() < 0)
        return;
    Q_EMIT chosen(indexes[static_cast<std::size_t>(chooser.chosenIndex())]);
}

QString MenuEntryList::caption(int index) const
{
    const QAction* entry = action(index);
    return entry ? entry->data().toString() : QString();
}

QAction* MenuEntryList::action(int index) const
{
    // An index out of range gives null, which caption turns into an empty string.
    if (index < 0 || index >= count())
        return nullptr;
    return m_entries[static_cast<std::size_t>(index)];
}

} // namespace scentry
