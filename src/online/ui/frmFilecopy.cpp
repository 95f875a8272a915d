/*
 * Reports a directory build by rewriting two labels as the builder's callbacks arrive. The
 * callbacks run the event loop themselves, at each source file and at intervals through
 * keepResponsive, so that the window repaints while the build goes on. buildStarted has to come
 * first, as it starts the timer keepResponsive reads.
 */
#include "online/ui/frmFilecopy.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "platform/ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double WidthTwips = 3000;
constexpr double HeightTwips = 3750;
constexpr int RepaintInterval = 30;
constexpr qint32 LongCategory = 7;

QString pictureFor(AppState& state)
{
    // Remembered before the reset below, which would otherwise make every window take the
    // directory picture.
    const bool upgrading = state.online.upgradeMode == UpgradeMode::ProgramUpgrade;
    if (upgrading)
        state.online.upgradeMode = UpgradeMode::DirectoryUpdate;
    return state.paths().gifFile(upgrading ? u"verssrch.gif" : u"bookupdat.gif");
}

} // namespace

frmFilecopy::frmFilecopy(AppState& state, QWidget* parent)
    : ProgressWindow(pictureFor(state), WidthTwips, HeightTwips, parent)
    , Restart(new QPushButton(u"Restart"_s, this))
{
    setObjectName(u"frmFilecopy"_s);
    Label1->setText(u"Scentry is downloading the database files for your bookmark upgrade"_s);
    Restart->setObjectName(u"Restart"_s);
    Restart->hide();
    contentLayout()->addWidget(Restart, 0, Qt::AlignHCenter);
    connect(Restart, &QPushButton::clicked, this, &frmFilecopy::restartRequested);
}

void frmFilecopy::buildStarted()
{
    Label2->clear();
    Q_EMIT buildStatus(u"Now building the database"_s);
    m_sinceEvents.start();
}

void frmFilecopy::sourceStarted(int fileNumber)
{
    Label1->setText(u"Now building the database "_s + signedNumberText(fileNumber) + u" of 8"_s);
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void frmFilecopy::categoryStarted(qint32 categoryNumber)
{
    if (categoryNumber == LongCategory)
        Label2->setText(u"This one takes awhile"_s);
}

void frmFilecopy::keepResponsive()
{
    // At 29 ms since the last events the call returns at once, at 30 it handles them. Restarting
    // the timer afterwards keeps the time spent on events out of the next interval.
    if (m_sinceEvents.elapsed() < RepaintInterval)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void frmFilecopy::buildFinished()
{
    setTopmost(this);
}

} // namespace scentry
