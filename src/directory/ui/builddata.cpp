/*
 * Runs the first installation of the directory behind a small dialog. Its first activation checks
 * for the archive: without one, a message is shown and the main window is requested at once; with
 * one, the dialog waits for Ok, installs, and then requests the main window whether or not that
 * worked. The installation runs inside the click handler and reports back through the
 * BuildObserver methods, which update the texts and process events so the window keeps repainting.
 */
#include "directory/ui/builddata.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "directory/DirectoryInstall.h"
#include "platform/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// At 96 dots per inch a pixel is 15 twips, which makes the window 312 by 213 pixels.
constexpr double WindowWidthTwips = 4680;
constexpr double WindowHeightTwips = 3195;

QString welcomeText()
{
    return u"Scentry needs to be trained for you so it will obey your commands.\r"
           u"Please wait while it builds its databases, which may take a few minutes.\r"
           u"Thank you."_s;
}

QString missingArchiveText()
{
    return u"Error Reading the database\rafter the application starts\rgoto the help menu\r"
           u"select Update Scentry\rupdate bookmarks without checking"_s;
}

QString buildFailedText()
{
    return u"Error building the database\rafter the application starts\rgoto the help menu\r"
           u"select Update Scentry\rthen don't check, update now"_s;
}

// In milliseconds, the least time between two event runs in keepResponsive.
constexpr int RepaintInterval = 30;

} // namespace

builddata::builddata(const Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , Label1(new QLabel(this))
    , Text2(new QTextEdit(this))
    , Command1(new QPushButton(u"Ok"_s, this))
    , Label2(new QLabel(this))
    , m_statusBar(new QStatusBar(this))
{
    setObjectName(u"builddata"_s);
    setWindowTitle(u" Training your new dog"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    Label1->setObjectName(u"Label1"_s);
    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    // The message's lines are separated by carriage returns, which a label does not break on.
    Label1->setText(QString(welcomeText()).replace(u'\r', u'\n'));

    Text2->setObjectName(u"Text2"_s);
    Text2->setReadOnly(true);
    Text2->hide();
    Command1->setObjectName(u"Command1"_s);
    Label2->setObjectName(u"Label2"_s);
    Label2->hide();
    m_statusBar->setObjectName(u"StatusBar1"_s);
    m_statusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text2);
    layout->addWidget(Label2);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    layout->addWidget(m_statusBar);

    resize(Twips::forPrimaryScreen().toPixels(WindowWidthTwips, WindowHeightTwips));
    connect(Command1, &QPushButton::clicked, this, &builddata::onOk);
}

void builddata::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activated) {
        // Activation comes again whenever the window regains the focus, such as after a message
        // box; the flag keeps the archive check to one run.
        m_activated = true;
        // Let the activation finish before a message box takes the focus away.
        QTimer::singleShot(0, this, &builddata::onActivate);
    }
}

void builddata::onActivate()
{
    if (QFile::exists(m_services.state.paths().firstRunArchive())) {
        setTopmost(this);
        centerInWorkArea(this);
        return;
    }
    m_services.prompts.message(missingArchiveText());
    // The signal goes out before close(), which deletes this window through WA_DeleteOnClose.
    Q_EMIT mainWindowRequested();
    close();
}

void builddata::onOk()
{
    // The button goes before events are processed, so a second click cannot start a second
    // installation.
    Command1->hide();
    QCoreApplication::processEvents();
    Text2->show();
    install();
    Q_EMIT mainWindowRequested();
    close();
}

void builddata::install()
{
    DirectoryInstallReport report;
    {
        // The block ends the wait cursor before the message boxes ask for a click.
        const WaitCursor hourglass;
        DirectoryInstall installer(m_services.state.paths(), m_services.clock, m_services.log,
                                   *this, m_services.files);
        report = installer.installFirstRunArchive();
    }
    if (!report.unpacked()) {
        // The archive stays, so the next start can try again.
        m_services.prompts.message(unzipFailureText(report.unzipResult));
        m_services.prompts.message(buildFailedText());
        return;
    }
    if (report.build.succeeded)
        return;
    // A particular problem, if the build names one, is shown ahead of the general advice.
    if (!report.build.problem.isEmpty())
        m_services.prompts.message(report.build.problem);
    m_services.prompts.message(buildFailedText());
}

void builddata::buildStarted()
{
    // Events are processed while the build runs, so the disabled window keeps input out until
    // buildFinished. The timer must start here, before keepResponsive reads it.
    setEnabled(false);
    m_statusBar->showMessage(u"Now building the database"_s);
    m_sinceEvents.start();
}

void builddata::sourceStarted(int fileNumber)
{
    Text2->setPlainText(u"Now building the database "_s + signedNumberText(fileNumber) +
                        u" of 8"_s);
    Label2->setText(u"This one takes awhile"_s);
    // Label2 shows for source 7 alone and is hidden again when 8 starts.
    Label2->setVisible(fileNumber == 7);
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void builddata::keepResponsive()
{
    if (m_sinceEvents.elapsed() < RepaintInterval)
        return;
    // Restarting after the events leaves their own time out of the count: a call at 29 ms returns
    // early, one at 30 ms runs them.
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
}

void builddata::buildFinished()
{
    setEnabled(true);
}

} // namespace scentry
