/*
 * Shows the entries in a list under a filter line and answers with the index of the one picked.
 * Items that do not match are hidden rather than removed, and each item carries its index in the
 * caller's list, so filtering never shifts the answer. Typing narrows the list and keeps a visible
 * item current, while the arrow and page keys pressed in the filter are passed on to the list.
 */
#include "personal/ui/EntryChooser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int IndexRole = Qt::UserRole;

} // namespace

EntryChooser::EntryChooser(const QString& title, const QStringList& entries, QWidget* parent)
    : QDialog(parent)
    , m_filter(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(title);
    auto* label = new QLabel(u"&Filter:"_s, this);
    label->setBuddy(m_filter);
    m_filter->setAccessibleName(u"Filter"_s);
    m_filter->setClearButtonEnabled(true);
    m_list->setAccessibleName(title);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(entries[i], m_list);
        item->setData(IndexRole, static_cast<int>(i));
    }
    // The first entry is picked from the start, so Enter or OK works at once. An empty list has no
    // row 0, and chosenIndex then gives -1.
    m_list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(m_filter, &QLineEdit::textChanged, this, &EntryChooser::applyFilter);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Down and Up in the filter move through the list, so the keyboard alone picks an entry.
    m_filter->installEventFilter(this);
    setFocusProxy(m_filter);
    m_filter->setFocus();
}

int EntryChooser::chosenIndex() const
{
    // A current item that the filter hides does not count as chosen. With "Work" and "Home"
    // listed, typing "ho" hides "Work", makes "Home" current and gives 1.
    const QListWidgetItem* item = m_list->currentItem();
    return item && !item->isHidden() ? item->data(IndexRole).toInt() : -1;
}

void EntryChooser::applyFilter(const QString& text)
{
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // An empty filter is contained in every text, so clearing it shows the whole list again.
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The user's pick stays while it still matches; otherwise the first match takes over. When
    // nothing matches, first is null and no entry counts as chosen.
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(first);
}

bool EntryChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
            key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
            // sendEvent delivers before it returns, so an event on the stack will do. Returning
            // true afterwards keeps the key from the filter line as well; other keys go on to it
            // as usual.
            QKeyEvent forwarded(key->type(), key->key(), key->modifiers());
            QCoreApplication::sendEvent(m_list, &forwarded);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace scentry
