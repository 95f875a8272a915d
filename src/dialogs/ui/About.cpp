/*
 * Shows the About box and opens the information page from it. The constructor creates the
 * controls, fills in the texts and only then places them, because the layout measures the version
 * text. Both buttons end in closing the box; the second first tries to open the page through the
 * shell and reports a failure in a message.
 */
#include "dialogs/ui/About.h"

#include "core/AppState.h"
#include "core/Version.h"
#include "dialogs/ui/TwipsPlacer.h"
#include "directory/DirectoryTextFiles.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double WidthTwips = 5670;
constexpr double HeightTwips = 6705;

QString lastUpdateText(const AppPaths& paths)
{
    const QString stampFile = paths.updateStampFile();
    // Without a stamp the label stays empty instead of showing a caption with nothing after it.
    if (!QFile::exists(stampFile))
        return {};
    // Keeps what stands before the first comma; a stamp without a comma is shown whole.
    return u"Last Bookmark Update: "_s + readUpdateStamp(stampFile).section(u',', 0, 0).trimmed();
}

QLabel* blueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(u"Arial"_s);
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    // The label's own palette is changed and set back, so the other colours stay as they were.
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

} // namespace

About::About(const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Label7(blueLabel(this, u"Label7"_s))
    , Label6(blueLabel(this, u"Label6"_s))
    , Command1{new QPushButton(u"OK"_s, this), new QPushButton(u"More Info"_s, this)}
    , m_services(services)
    , m_picture(new QLabel(this))
{
    setObjectName(u"About"_s);
    setWindowTitle(u"About Scentry"_s);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // This label is created after the others and would otherwise be stacked on top of them, hiding
    // the texts and the buttons.
    m_picture->setPixmap(QPixmap(u":/artwork/about.png"_s));
    m_picture->setScaledContents(true);
    // The picture fills the box behind the labels and the buttons.
    m_picture->lower();
    Label7->setText(lastUpdateText(services.state.paths()));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6->setText(u"Version "_s + programVersion().text().remove(u' '));
    Command1[0]->setObjectName(u"Command1_0"_s);
    Command1[1]->setObjectName(u"Command1_1"_s);
    // Must follow the setText calls: the split of the bottom line depends on the width of the
    // version text.
    placeControls();

    connect(Command1[0], &QPushButton::clicked, this, &QDialog::close);
    connect(Command1[1], &QPushButton::clicked, this, &About::openMoreInfo);
}

About* About::showAbout(const Services& services, QWidget* parent)
{
    auto* box = new About(services, parent);
    // Closing deletes the box, so the returned pointer is good only until then and the caller must
    // not delete it after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    showActivated(box);
    return box;
}

void About::placeControls()
{
    const Twips twips = Twips::forPrimaryScreen();
    setFixedSize(twips.toPixels(WidthTwips, HeightTwips));
    const TwipsPlacer placer(twips);
    placer.put(m_picture, 0, 0, WidthTwips, HeightTwips);
    // The version takes the width it needs at the right; the date has the rest, whatever the font.
    const QRect line = twips.toPixels(60, 5880, 5550, 285);
    const int versionWidth = Label6->sizeHint().width();
    Label7->setGeometry(line.adjusted(0, 0, -versionWidth, 0));
    Label6->setGeometry(line.adjusted(line.width() - versionWidth, 0, 0, 0));
    placer.put(Command1[0], 360, 6255, 1455, 375);
    placer.put(Command1[1], 3840, 6255, 1455, 375);
    // Centring needs the final size, which setFixedSize has settled above.
    centerInWorkArea(this);
}

void About::openMoreInfo()
{
    const QString page = m_services.state.paths().moreInfoDocument();
    // The desktop's opener would only find out later that a local file is missing.
    if (!QFile::exists(page) || !Shell::succeeded(m_services.shell.open(page)))
        m_services.prompts.message(u"Not Found"_s);
    // Reached on success and on failure alike, so the box does not stay open after the message.
    close();
}

} // namespace scentry
