#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

namespace scentry {

// A run of entries at the end of a menu that is filled afresh each time the menu opens (the
// folders of the Hot Dogs, the saved addresses): entries are numbered from 0, and the menu always
// holds exactly the entries last set, none left over from a longer list. A menu taller than the
// screen cannot be read to its end: past a screenful the menu shows the first entries and
// "More...", which opens a chooser of them all with a filter.
class MenuEntryList : public QObject
{
    Q_OBJECT

public:
    // The entries' actions are named name.
    MenuEntryList(QMenu* menu, QString name);

    // Entry separatorAt (if any) is a separator; the others show their caption as it stands.
    void setEntries(const QStringList& captions, qsizetype separatorAt = -1);

    int count() const { return static_cast<int>(m_entries.size()); }
    QString caption(int index) const;
    QAction* action(int index) const;
    // The "More..." entry; null while every entry is in the menu.
    QAction* moreAction() const { return m_more; }

Q_SIGNALS:
    void chosen(int index);

private:
    // How many entries the menu shows before "More...".
    qsizetype roomForEntries() const;
    void chooseFromAll();

    QMenu* m_menu;
    QString m_name;
    std::vector<QAction*> m_entries;
    QAction* m_more = nullptr;
};

} // namespace scentry
