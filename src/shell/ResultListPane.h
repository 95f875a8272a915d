#pragma once

class QFrame;
class QTreeWidget;
class QWidget;

namespace scentry {

// What Fetch found, one site per row, and the find panel over the button bar where the words
// are typed.
class ResultListPane
{
public:
    explicit ResultListPane(QWidget* host);
    ResultListPane(const ResultListPane&) = delete;
    ResultListPane& operator=(const ResultListPane&) = delete;

    QTreeWidget* list() const { return m_list; }
    QFrame* findPanel() const { return m_findPanel; }

private:
    QFrame* m_findPanel;
    QTreeWidget* m_list;
};

} // namespace scentry
