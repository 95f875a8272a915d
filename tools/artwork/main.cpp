// Scentry's own pictures. Everything is drawn with QPainter from shapes, gradients and the
// DejaVu fonts, so the artwork can be re-made, re-coloured or re-sized for new screens without
// any outside image, and every picture shares one palette and one outline style.
//
// Usage:
//   scentry-artwork draw  <artwork-dir> <button-png-dir> <progress-png-dir>
//   scentry-artwork sheet <artwork-dir> <gif-dir> <sheet.png>

#include "BookmarkIcons.h"
#include "ButtonPictures.h"
#include "Drawing.h"
#include "MenuIcons.h"
#include "Output.h"
#include "ProgressPictures.h"
#include "Splash.h"
#include "TreeIcons.h"

#include <QCollator>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry::artwork {

namespace {

// The table behind the draw command: a file name without extension, a logical size, and the
// function that paints in that size's coordinates. The sizes must match what the painters expect,
// since most of them draw at fixed positions. Lambdas adapt painters that take an extra argument.
std::vector<Picture> artworkPictures()
{
    const QSizeF icon(16, 16);
    const auto splash = [](QPainter& p) { paintSplash(p, {313, 353}); };
    return {
        {u"mail"_s, icon, paintMail},
        {u"gopher"_s, icon, paintGopher},
        {u"net"_s, icon, paintNet},
        {u"news"_s, icon, paintNews},
        {u"url"_s, icon, paintUrl},
        {u"folder"_s, icon, paintFolder},
        {u"openfolder"_s, icon, paintOpenFolder},
        {u"star"_s, icon, paintStar},
        {u"briefcase"_s, icon, paintBriefcase},
        {u"contact"_s, icon, paintContact},
        {u"hotdogfolder"_s, icon, paintHotDogFolder},
        {u"day"_s, icon, paintDay},
        {u"visit"_s, icon, paintVisit},
        {u"heart"_s, icon, paintHeart},
        {u"company"_s, icon, paintCompany},
        {u"resume"_s, icon, paintResume},
        {u"lookup"_s, icon, paintLookup},
        {u"flag"_s, icon, paintFlag},
        {u"salary"_s, icon, paintSalary},
        {u"applied"_s, icon, paintApplied},
        {u"week"_s, icon, paintWeek},
        {u"category1"_s, icon, paintBigDogs},
        {u"category2"_s, icon, paintSearchWhere},
        {u"category3"_s, icon, paintHuntWhat},
        {u"category4"_s, icon, paintJobNews},
        {u"category5"_s, icon, paintCareer},
        {u"category6"_s, icon, paintTreats},
        {u"category7"_s, icon, paintEmployers},
        {u"category8"_s, icon, paintJobsAtEmployers},
        {u"category9"_s, icon, paintRecruiters},
        {u"category10"_s, icon, paintTerritory},
        {u"category11"_s, icon, paintHotDogs},
        {u"category12"_s, icon, paintBoneyard},
        {u"picture20"_s, {20, 20}, [](QPainter& p) { toggleButton(p, true); }},
        {u"picture21"_s, {20, 20}, [](QPainter& p) { toggleButton(p, false); }},
        {u"picture16"_s, {18, 18}, paintSave},
        {u"picture23"_s, {57, 33}, paintHotDogShortcut},
        {u"picture24"_s, {41, 25}, paintBoneShortcut},
        {u"picture12"_s, icon, paintOpenUrl},
        {u"picture13"_s, icon, paintOptions},
        {u"picture14"_s, icon, paintExit},
        {u"picture4"_s, icon, paintFetchMenu},
        {u"picture25"_s, icon, paintMailBookmark},
        {u"picture8"_s, icon, paintHelp},
        {u"az"_s, icon, [](QPainter& p) { sortIcon(p, true); }},
        {u"za"_s, icon, [](QPainter& p) { sortIcon(p, false); }},
        {u"scentry"_s,
         {256, 256},
         [](QPainter& p) {
             // paintAppIcon works in a 100 unit square, so inBox scales it by 2.56 here and by
             // 0.64 in the entry below.
             inBox(p, {0, 0, 256, 256}, 100, paintAppIcon);
         }},
        {u"scentry-64"_s,
         {64, 64},
         [](QPainter& p) {
             inBox(p, {0, 0, 64, 64}, 100, paintAppIcon);
         }},
        {u"splash"_s, {313, 353}, splash},
        {u"about"_s,
         {378, 447},
         [](QPainter& p) {
             paintAbout(p, {378, 447});
         }},
    };
}

// The program's icon as the desktop's icon theme wants it: fixed sizes and a scalable drawing.
bool writeDesktopIcons(const QString& dir)
{
    // A failed size does not stop the rest: results are gathered with &=, which still evaluates
    // the right-hand side, and the caller learns about the failure at the end.
    bool ok = true;
    for (const int size : {48, 128, 256}) {
        const QSizeF box(size, size);
        // The lambda holds its own copy of box and fills it with the 100 unit icon, so one drawing
        // serves 48, 128 and 256 pixels without resampling.
        const Paint icon = [box](QPainter& p) {
            inBox(p, QRectF(QPointF(0, 0), box), 100, paintAppIcon);
        };
        ok &= save(render(box, 1, icon), dir + u"/scentry-"_s + QString::number(size) + u".png"_s);
    }
    QSvgGenerator svg;
    svg.setFileName(dir + u"/scentry.svg"_s);
    svg.setSize({256, 256});
    // The view box equals the size, so one drawing unit is one SVG unit and the 256 box below
    // fills the picture.
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(u"Scentry"_s);
    QPainter p(&svg);
    p.setRenderHints(QPainter::Antialiasing);
    inBox(p, {0, 0, 256, 256}, 100, paintAppIcon);
    // end() stands first so that the SVG is finished even when a PNG has already failed; with the
    // operands swapped, && would skip it.
    return p.end() && ok;
}

// The progress windows show these at their one size, so there is no @2x.
std::vector<Picture> progressPictures()
{
    return {
        {u"booksrch"_s, progressPictureSize, paintBookmarkSearch},
        {u"bookupdat"_s, progressPictureSize, paintBookmarkUpdate},
        {u"versupgrd"_s, progressPictureSize, paintVersionCheck},
        {u"verssrch"_s, progressPictureSize, paintVersionDownload},
    };
}

// Renders at scale 1 and tries the remaining pictures after a failure, returning false if one
// could not be saved.
bool writeProgressPictures(const QString& dir)
{
    bool ok = true;
    for (const Picture& picture : progressPictures())
        ok &= save(render(picture.size, 1, picture.paint), dir + u'/' + picture.name + u".png"_s);
    return ok;
}

// Contact sheet: every picture at its size on white and on grey, for a quick look.
struct Sheet
{
    QPainter& p;
    int width;
    int x = 10;
    int y = 10;
    int rowHeight = 0;

    // Moves the cursor below the tallest cell of the row just ended. On an empty row rowHeight is
    // 0, so a call then adds a plain 12 pixel gap.
    void newRow()
    {
        x = 10;
        y += rowHeight + 12;
        rowHeight = 0;
    }

    void place(QImage image, const QString& label)
    {
        // Qt reads name@2x files as high-DPI images; the sheet shows their real pixels.
        image.setDevicePixelRatio(1);
        // A 16 x 16 picture gives 24 x 24 tiles and a cell at least 24 * 2 + 4 = 52 wide; a longer
        // label widens the cell so that neighbouring names do not run together.
        const int tileW = image.width() + 8;
        const int tileH = image.height() + 8;
        const QFont font = sansFont(10, false);
        const int cellW = std::max(tileW * 2 + 4, QFontMetrics(font).horizontalAdvance(label));
        // The wrap test comes before the tile rectangles because newRow changes both x and y.
        if (x + cellW > width - 10)
            newRow();
        const QRectF white(x, y, tileW, tileH);
        const QRectF grey(x + tileW + 4, y, tileW, tileH);
        p.fillRect(white, Qt::white);
        p.fillRect(grey, QColor(0x80, 0x80, 0x80));
        p.drawImage(QPointF(white.left() + 4, white.top() + 4), image);
        p.drawImage(QPointF(grey.left() + 4, grey.top() + 4), image);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(QPointF(x, y + tileH + 11), label);
        x += cellW + 14;
        // The 14 extra pixels hold the label, whose baseline is 11 below the tile.
        rowHeight = std::max(rowHeight, tileH + 14);
    }
};

QStringList filesIn(const QString& dir, const QString& pattern)
{
    // Numbered names in number order, each 1x picture followed by its @2x.
    QCollator natural(QLocale(QLocale::English, QLocale::UnitedStates));
    natural.setNumericMode(true);
    const auto key = [](const QString& name) { return QString(name).remove(u"@2x"_s); };
    QStringList names = QDir(dir).entryList({pattern}, QDir::Files);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        // Sorting goes by the name without @2x, so both files of a picture compare equal here and
        // the shorter name, the 1x one, wins the tie. Numeric mode puts button2 ahead of button10.
        const int order = natural.compare(key(a), key(b));
        return order != 0 ? order < 0 : a.size() < b.size();
    });
    return names;
}

bool writeSheet(const QString& artworkDir, const QString& gifDir, const QString& out)
{
    QImage sheet(1500, 6000, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf0));
    QPainter p(&sheet);
    // The layout keeps a reference to p and starts its cursor at (10, 10) through the member
    // defaults.
    Sheet layout{p, sheet.width()};
    for (const QString& prefix : {u"button"_s, u"over"_s}) {
        for (const QString& name : filesIn(gifDir, prefix + u"*.gif"_s))
            layout.place(QImage(gifDir + u'/' + name), name);
        layout.newRow();
    }
    for (const Picture& picture : progressPictures())
        layout.place(QImage(gifDir + u'/' + picture.name + u".gif"_s), picture.name + u".gif"_s);
    layout.newRow();
    QStringList large;
    for (const QString& name : filesIn(artworkDir, u"*.png"_s)) {
        const QImage image(artworkDir + u'/' + name);
        // Images wider than 64 pixels wait for a later pass, so one tall picture does not stretch
        // a row of small icons.
        if (image.width() > 64) {
            large << name;
            continue;
        }
        layout.place(image, name);
    }
    layout.newRow();
    for (const QString& name : large)
        layout.place(QImage(artworkDir + u'/' + name), name);
    p.end();
    // Cuts the 6000 high canvas down to the part in use plus a margin; min keeps the copy inside
    // the image.
    const int used = std::min(sheet.height(), layout.y + layout.rowHeight + 20);
    return save(sheet.copy(0, 0, sheet.width(), used), out);
}

// Returns 2, which tells a wrong command line apart from the 1 that main returns when writing
// fails.
int usage()
{
    std::fprintf(stderr, "usage: scentry-artwork draw <artwork-dir> <button-png-dir> "
                         "<progress-png-dir> <icon-dir>\n"
                         "       scentry-artwork sheet <artwork-dir> <gif-dir> <sheet.png>\n");
    return 2;
}

} // namespace

} // namespace scentry::artwork

int main(int argc, char** argv)
{
    using namespace scentry::artwork;

    // Text needs a QGuiApplication; the offscreen platform lets this run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Six arguments are the program name, the command and four directories, which are created
    // first if they are missing.
    if (args.size() == 6 && args[1] == u"draw") {
        for (int i = 2; i < 6; ++i)
            QDir().mkpath(args[i]);
        // The && chain stops at the first group that fails, although each writer finishes its own
        // group before it reports.
        const bool ok = writePictures(args[2], artworkPictures()) && writeButtons(args[3]) &&
                        writeProgressPictures(args[4]) && writeDesktopIcons(args[5]);
        return ok ? 0 : 1;
    }
    if (args.size() == 5 && args[1] == u"sheet")
        return writeSheet(args[2], args[3], args[4]) ? 0 : 1;
    return usage();
}
