/*
 * Drives the Fetch search from the window's controls. Button and menu both lead to getsearch,
 * which shows the find panel and, the first time, loads the table and sets up the columns. Enter
 * in the find box runs searchfind, which splits the text into words, has m_search find the sites
 * not yet listed, adds them as rows and reports the count in the status bar. foundShown carries
 * that count's presence over to the next search or click in the find box, either of which takes it
 * away.
 */
#include "search/ui/SearchController.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "directory/Records.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "search/SearchTable.h"
#include "search/SearchWords.h"
#include "search/ui/FindPanel.h"
#include "shell/BarButtons.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/Panes.h"
#include "shell/ResultListPane.h"
#include "shell/StatusBarView.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using BarButton::Back;
using BarButton::Fetch;
using BarButton::Find;
using BarButton::Open;

constexpr double FirstColumnWidth = 3700;
constexpr double PanelHeightBeyondBar = 20;
constexpr int ProgressAdvance = 50;
constexpr int ProgressWrap = 200;
constexpr qreal ListFontSize = 8.25;

} // namespace

SearchController::SearchController(Panes& panes, AppState& state, ViewStateController& views,
                                   Prompts& prompts, SearchTable& table,
                                   DescriptionBox& description, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_clientArea(panes.clientArea())
    , m_state(state)
    , m_views(views)
    , m_prompts(prompts)
    , m_table(table)
    , m_description(description)
    , m_findPanel(new FindPanel(panes.resultList().findPanel()))
    , m_search(state.paths().dataFile(DataFileName::Details))
{
    connect(m_findPanel, &FindPanel::enterPressed, this, &SearchController::searchfind);
    connect(m_findPanel, &FindPanel::findBoxClicked, this, &SearchController::removeFoundMessage);
    connect(m_findPanel, &FindPanel::tabFromRetain, this,
            [this] { m_panes.buttonBar().button(Find)->setFocus(Qt::TabFocusReason); });
    // The panel follows the window's width while it shows.
    panes.clientArea()->installEventFilter(this);
}

bool SearchController::eventFilter(QObject* watched, QEvent* event)
{
    // The form is being taken down when its events come after its panes are gone: compare the
    // address only.
    if (watched == m_clientArea && event->type() == QEvent::Resize && m_views.showsResultList())
        placeFindPanel();
    return QObject::eventFilter(watched, event);
}

void SearchController::connectMenus(const MainMenus& menus)
{
    connect(menus.mnuToolsFetch, &QAction::triggered, this, &SearchController::fetchFromMenu);
}

void SearchController::fetchFromButton()
{
    m_panes.buttonBar().button(Fetch)->setPressed(0);
    // Lets pending repaints through before getsearch, whose first run keeps the event loop waiting
    // while the table is read.
    QCoreApplication::processEvents();
    m_panes.statusBar()->showPanels();
    getsearch();
}

void SearchController::fetchFromMenu()
{
    m_description.closetext2();
    QCoreApplication::processEvents();
    getsearch();
}

void SearchController::getsearch()
{
    showFindPanel();
    if (m_searchLoaded)
        return;
    m_findPanel->Text3->setText(u"Preparing Data"_s);
    // Without this the "Preparing Data" text might not be painted before the load begins;
    // loadsearchdata empties the box again when it is done.
    QCoreApplication::processEvents();
    loadsearchdata();
    createColumns();
    // Later calls stop after showing the panel, so the file is read and the columns are sized
    // once.
    m_searchLoaded = true;
}

void SearchController::showFindPanel()
{
    // Resizes are followed only while the result list shows, so the panel may have missed some and
    // is laid out afresh each time it opens.
    placeFindPanel();
    m_views.showResultList();
    m_findPanel->Text3->setFocus();
}

void SearchController::placeFindPanel()
{
    const Twips twips = m_panes.twips();
    // The panel covers the bar to the right of the Back and Find buttons, up to the window's
    // edge: the find box inside it must not run past the edge.
    const QWidget* back = m_panes.buttonBar().button(Back);
    const QWidget* find = m_panes.buttonBar().button(Find);
    // With buttons 60 pixels wide each in an 800 pixel client area, the panel starts at 120 and is
    // 680 wide; a window narrower than the buttons gives a width of 0.
    const int left = back->width() + find->width();
    const int width = std::max(0, m_panes.clientArea()->width() - left);
    m_panes.resultList().findPanel()->setGeometry(
        left, back->y(), width, back->height() + twips.toPixelsY(PanelHeightBeyondBar));
    // FindPanel::place reckons in twips, so the pixel width is turned back.
    m_findPanel->place(twips, twips.fromPixelsX(width));
}

void SearchController::loadsearchdata()
{
    QProgressBar* bar = m_panes.progressBar();
    m_panes.statusBar()->hide();
    bar->setValue(bar->minimum());
    bar->show();
    {
        const WaitCursor hourglass;
        // Called once per ProgressStep names. The bar shows activity, not the share done: from a
        // minimum of 0 it goes to 50, 100 and 150, then back to 0 instead of reaching 200.
        // Processing events here lets it repaint during the read.
        m_table.loadsearchdata(m_state.paths().dataFile(DataFileName::Search), [bar](qint32) {
            const int next = bar->value() + ProgressAdvance;
            bar->setValue(next >= ProgressWrap ? bar->minimum() : next);
            QCoreApplication::processEvents();
        });
    }
    bar->hide();
    bar->setValue(bar->minimum());
    m_panes.statusBar()->show();
    m_findPanel->Text3->clear();
    QFont font = m_panes.resultList().list()->font();
    font.setPointSizeF(ListFontSize);
    m_panes.resultList().list()->setFont(font);
    m_views.activate(View::ResultList);
}

void SearchController::createColumns()
{
    QTreeWidget* list = m_panes.resultList().list();
    const Twips twips = m_panes.twips();
    list->headerItem()->setText(0, u"Site Name"_s);
    list->headerItem()->setText(1, u"Description"_s);
    list->headerItem()->setIcon(0, QIcon(u":/artwork/az.png"_s));
    list->setColumnWidth(0, twips.toPixelsX(FirstColumnWidth));
    // The description column gets what the first column leaves of the window's outer width.
    list->setColumnWidth(1, m_panes.clientArea()->window()->frameGeometry().width() -
                                twips.toPixelsX(FirstColumnWidth));
}

void SearchController::removeFoundMessage()
{
    // "done" takes the count away by toggling the bar back to its panels. When something else
    // has reset the bar since (the Fetch button does), the count is gone already, and a toggle
    // would put up "done" for the next count to toggle away again.
    if (foundShown && m_panes.statusBar()->isSimple())
        m_panes.statusBar()->setStatus(u"done"_s);
    foundShown = false;
}

void SearchController::searchfind()
{
    const QStringList words = stripconvert(m_findPanel->Text3->text());
    // A blank box leaves the list, the retained sites and the last count as they were.
    if (words.isEmpty())
        return;
    removeFoundMessage();
    qsizetype added = 0;
    {
        const WaitCursor hourglass;
        QCoreApplication::processEvents();
        const SearchMode mode =
            m_findPanel->Option1[1]->isChecked() ? SearchMode::All : SearchMode::Any;
        m_views.activate(View::ResultList);
        // The lambda refers to local variables, and added is read right after this call, so it has
        // to run before refillResultList returns.
        m_views.refillResultList([&] {
            if (!m_findPanel->Check2->isChecked()) {
                // These two belong together: clearing the list alone would keep its sites out of
                // later results, and forgetting alone would let them be listed twice.
                m_panes.resultList().list()->clear();
                m_search.forgetListed();
            }
            const std::vector<FoundRow> rows = m_search.find(m_table, words, mode);
            addRows(rows);
            // Counts new rows only: with "Retain found items" checked, a site already listed is
            // not counted again.
            added = static_cast<qsizetype>(rows.size());
        });
        foundShown = true;
    }
    // Runs after the block has ended the hourglass, since it may put up a message.
    finishSearch(added);
}

void SearchController::addRows(const std::vector<FoundRow>& rows)
{
    if (rows.empty())
        return;
    const QIcon news(u":/artwork/news.png"_s);
    const QIcon url(u":/artwork/url.png"_s);
    // The items are made without a parent and handed over in one call, after which the tree owns
    // them.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const FoundRow& row : rows) {
        auto* item = new QTreeWidgetItem({row.name, row.description});
        KeyedTree::setKey(item, u"s"_s + QString::number(row.position));
        item->setIcon(0, row.news ? news : url);
        items.append(item);
    }
    QTreeWidget* list = m_panes.resultList().list();
    // Sorting stays as the user left it: rows stand in the order found until a header is
    // clicked.
    list->setUpdatesEnabled(false);
    // With updates off, the list repaints once for the whole batch.
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}

void SearchController::finishSearch(qsizetype added)
{
    QTreeWidget* list = m_panes.resultList().list();
    list->setFocus();
    m_panes.statusBar()->setStatus(u"Found: "_s + signedNumberText(added));
    m_panes.statusBar()->show();
    // A positive count means row 0 exists. It is the top row of the whole list, which may be one
    // retained from an earlier search.
    if (added > 0)
        list->setCurrentItem(list->topLevelItem(0));
    else
        m_prompts.message(u"No matching records found"_s);
}

void SearchController::clearFindBox()
{
    m_findPanel->Text3->clear();
}

} // namespace scentry
