#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace scentry {

// Picks one of many entries (folders, addresses) that a menu could not show on one screen: the
// entries in a list that a typed filter narrows, any part of an entry matching, capitals and
// small letters alike.
class EntryChooser : public QDialog
{
    Q_OBJECT

public:
    EntryChooser(const QString& title, const QStringList& entries, QWidget* parent = nullptr);

    // The index in entries of the one chosen; -1 while none is.
    int chosenIndex() const;

    QLineEdit* filter() const { return m_filter; }
    QListWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);

    QLineEdit* m_filter;
    QListWidget* m_list;
};

} // namespace scentry
