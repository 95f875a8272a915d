/*
 * Checks PictureButton, with ClickableLabel beside it, through what a user or a caller would
 * notice: grabbed pixels, hit tests, signals and focus. The first part builds the material: a
 * drawn test picture, a small GIF encoder in which encodeGif passes colour indexes through
 * literalLzw and subBlocks, and helpers that send drags and read colours. Fixtures writes the
 * pictures to a folder and hands out their addresses for the tests to load. Many expected values
 * rest on the geometry of targetPicture, whose opaque centre spans the pixels 5 to 14 both ways,
 * so changing it means working those numbers out again.
 */
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/PictureButton.h"
#include "support/PictureBytes.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;

// Readable failure messages for the Qt values compared below.
static void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}
// Both printers stand in the global namespace because the Qt types they print do, and GoogleTest
// finds PrintTo by argument-dependent lookup. HexArgb includes the alpha value, so a transparent
// and an opaque colour of the same RGB print differently.
static void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}

namespace scentry {
namespace {

constexpr int OnPicture = PictureButton::OnPictureMask;
// An upper limit: qWaitFor returns as soon as its condition holds, so a passing test does not wait
// this long.
constexpr int WaitMs = 10000;

// A 20 x 20 picture: a transparent surround and an opaque 10 x 10 centre.
QImage targetPicture(const QColor& centre)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(5, 5, 10, 10), centre);
    return image;
}

// Low byte first, the order GIF uses for its numbers: 20 goes out as 14 00.
void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// LZW with a minimum code size of 8: every pixel goes out as a 9-bit literal, and a clear code
// comes well before the code table would grow to 10 bits.
QByteArray literalLzw(const QByteArray& indices)
{
    constexpr int Clear = 256;
    constexpr int End = 257;
    QByteArray out;
    quint32 bits = 0;
    int pending = 0;
    // Puts a code above the bits still waiting, then sends out the full bytes, lowest first. Clear
    // (256) gives the byte 00 and leaves one set bit waiting; index 1 after it makes the bits 3,
    // so 03 goes out and two bits wait. At most 7 + 9 = 16 bits are held at a time.
    const auto put = [&](int code) {
        bits |= quint32(code) << pending;
        for (pending += 9; pending >= 8; pending -= 8, bits >>= 8)
            out.append(char(bits & 0xff));
    };
    put(Clear);
    int sinceClear = 0;
    for (const char index : indices) {
        // Through uchar, since an index of 128 or more would turn negative where char is signed
        // and spoil the neighbouring bits.
        put(uchar(index));
        // After a clear code a decoder's table starts at 258 and gains at most one entry per code.
        // 200 codes take it no further than 457, below the 512 at which codes become wider.
        if (++sinceClear == 200) {
            put(Clear);
            sinceClear = 0;
        }
    }
    put(End);
    // The codes need not end on a byte boundary. A 20 x 20 frame makes 400 literals, three clear
    // codes and the end code: 404 codes or 3636 bits, which is 454 bytes and four bits sent in a
    // last byte of their own.
    if (pending > 0)
        out.append(char(bits & 0xff));
    return out;
}

// Cuts the data into GIF's blocks: a length byte, then up to 255 bytes, with a zero length closing
// the series. 455 bytes become blocks of 255 and 200 and take 458 bytes in all. Empty data gives
// just the closing zero.
QByteArray subBlocks(const QByteArray& data)
{
    QByteArray out;
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    return out;
}

// Qt reads GIFs but cannot write them, so fixtures are encoded here. Colour 0 is transparent;
// more than one frame makes a looping animation.
QByteArray encodeGif(const QList<QImage>& frames)
{
    // One palette serves all frames and grows as colours turn up: in the red and blue animation
    // red becomes 1 and blue 2. An index is one byte and the table below has 256 entries, so the
    // frames together may hold 255 opaque colours at most.
    QList<QRgb> palette{0};
    const auto indexOf = [&palette](QRgb pixel) {
        if (qAlpha(pixel) == 0)
            return char(0);
        if (!palette.contains(pixel))
            palette.append(pixel);
        return char(palette.indexOf(pixel));
    };
    // The list must not be empty, and the frames must share the first one's size, because that
    // size is written for each of them.
    const QSize size = frames.constFirst().size();
    QByteArray out("GIF89a");
    appendWord(out, size.width());
    appendWord(out, size.height());
    // The length is given because a plain string constant would end at its first zero byte. The
    // same holds for the other byte sequences below.
    out.append(QByteArray("\xF7\x00\x00", 3));
    // Collected apart: the colour table has to precede the images in the file but is complete only
    // after the last frame has been scanned.
    QByteArray images;
    for (const QImage& frame : frames) {
        QByteArray indices;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x)
                indices.append(indexOf(frame.pixel(x, y)));
        }
        images.append(QByteArray("\x21\xF9\x04\x09\x0A\x00\x00\x00", 8));
        images.append(char(0x2C));
        for (const int value : {0, 0, size.width(), size.height()})
            appendWord(images, value);
        images.append(QByteArray("\x00\x08", 2));
        images.append(subBlocks(literalLzw(indices)));
    }
    // Writes 256 entries, 768 bytes, however few colours are in use, as the header is fixed and
    // does not follow the palette's size. Unused entries are zeros.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette.at(i) : 0;
        out.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    }
    // A single frame goes without this block and stays a still picture.
    if (frames.size() > 1)
        out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    return out + images + char(0x3B);
}

QString addressOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString();
}

bool dragEnters(QWidget& target, const QMimeData& mime)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // Starts as refused, so that true can come only from the target accepting the drag.
    enter.setAccepted(false);
    QApplication::sendEvent(&target, &enter);
    return enter.isAccepted();
}

// Drops are delivered only to the widget that accepted the drag's entry, as in a real drag.
bool dragAndDrop(QWidget& target, const QMimeData& mime)
{
    // The entry has to be sent before the drop. The result tells whether the entry was accepted;
    // what the drop did has to be read from the widget's signals and state.
    const bool accepted = dragEnters(target, mime);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return accepted;
}

QColor colourAt(QWidget& widget, QPoint point)
{
    // Renders the widget afresh on each call, so the colour is that of this moment and the widget
    // need not be on the screen.
    return widget.grab().toImage().pixelColor(point);
}

struct Fixtures
{
    // Has to stay the first member: the addresses below are initialised in order of declaration,
    // and each one writes its file into this folder.
    test::TestFolder folder;
    QString red = addressOf(folder.write(u"red.gif"_s, encodeGif({targetPicture(Qt::red)})));
    QString blue = addressOf(folder.write(u"blue.gif"_s, encodeGif({targetPicture(Qt::blue)})));
    QString redPng = addressOf(folder.write(u"red.png"_s, test::pngBytes(targetPicture(Qt::red))));
    QString animated = addressOf(
        folder.write(u"flash.gif"_s, encodeGif({targetPicture(Qt::red), targetPicture(Qt::blue)})));
};

// The picture is scaled by the smaller of the two side ratios and kept at the top left. At 40 x 40
// it doubles, so point 12 falls on picture pixel 6, which is opaque, and point 8 on pixel 4, which
// is not. At 60 x 30 it grows to 30 x 30, so x = 45 lies beside it. At 10 x 10 it is halved, and
// point 5 meets pixel 10.
TEST(picture_button_drawing, hitTestFindsOpaquePixelsOfTheScaledPicture)
{
    struct Case
    {
        QSize button;
        QPoint point;
        int expected;
    };
    const QList<Case> cases{
        {{20, 20}, {10, 10}, OnPicture},
        {{20, 20}, {1, 1}, 0},
        {{20, 20}, {19, 19}, 0},
        {{20, 20}, {5, 5}, OnPicture},
        {{20, 20}, {4, 5}, 0},
        {{20, 20}, {-1, 10}, 0},
        {{40, 40}, {20, 20}, OnPicture},
        {{40, 40}, {12, 12}, OnPicture},
        {{40, 40}, {8, 8}, 0},
        {{40, 40}, {38, 38}, 0},
        // Wider than tall: the picture fills the height at the left; the rest is not picture.
        {{60, 30}, {15, 15}, OnPicture},
        {{60, 30}, {45, 15}, 0},
        {{60, 30}, {2, 2}, 0},
        {{10, 10}, {5, 5}, OnPicture},
        {{10, 10}, {1, 1}, 0},
        {{10, 10}, {12, 5}, 0},
    };
    const Fixtures fixtures;
    // GIF marks transparency by a colour index and PNG by an alpha value, so both go through the
    // same points.
    for (const QString& address : {fixtures.red, fixtures.redPng}) {
        PictureButton button;
        button.load(address);
        for (const Case& c : cases) {
            SCOPED_TRACE(address.toStdString() + " at " + std::to_string(c.button.width()) + "x" +
                         std::to_string(c.button.height()) + " point " +
                         std::to_string(c.point.x()) + "," + std::to_string(c.point.y()));
            // One button passes through all sizes after loading, so a hit test that kept to an
            // earlier size would fail.
            button.resize(c.button);
            EXPECT_EQ(button.hitTest(c.point.x(), c.point.y()), c.expected);
        }
    }
}

TEST(picture_button_drawing, drawsThePictureScaledToFitAtTheTopLeft)
{
    const Fixtures fixtures;
    PictureButton button;
    button.resize(40, 80);
    button.load(fixtures.red);

    const QImage shown = button.grab().toImage();
    // The picture doubles to 40 x 40, with opaque rows 10 to 29. If it were centred they would be
    // 30 to 49 and (20, 20) would miss them; if it were stretched to the full height they would be
    // 20 to 59 and (11, 11) would.
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(11, 11), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(20, 60), QColor(Qt::red));
}

TEST(picture_button_drawing, pressedLookIsPushedInAndDarkerUntilReleased)
{
    const Fixtures fixtures;
    PictureButton button;
    button.resize(20, 20);
    button.load(fixtures.red);
    const QImage released = button.grab().toImage();

    button.setPressed(1);
    const QImage pressed = button.grab().toImage();
    EXPECT_EQ(button.pressed(), 1);
    EXPECT_EQ(released.pixelColor(5, 5), QColor(Qt::red));
    // The pressed picture moves one pixel right and down. (5, 5), the first red pixel before, now
    // shows what was at (4, 4), and the red begins at (6, 6), darker but still pure red.
    EXPECT_EQ(pressed.pixelColor(5, 5), released.pixelColor(4, 4));
    const QColor shifted = pressed.pixelColor(6, 6);
    EXPECT_GT(shifted.red(), 0);
    EXPECT_LT(shifted.red(), 255);
    EXPECT_EQ(shifted.green(), 0);

    button.setPressed(0);
    EXPECT_EQ(button.pressed(), 0);
    // Compares the whole image, so that no trace of the shift or the shade may remain.
    EXPECT_EQ(button.grab().toImage(), released);
}

TEST(picture_button_drawing, animatedGifPlaysItsFrames)
{
    const Fixtures fixtures;
    PictureButton button;
    button.resize(20, 20);
    button.load(fixtures.animated);

    EXPECT_EQ(button.hitTest(10, 10), OnPicture);
    // Red is the first frame, so seeing it at the start would prove nothing. Waiting for blue and
    // then for red shows that the frames advance and that the animation comes round again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt(button, {10, 10}) == Qt::blue; }, WaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return colourAt(button, {10, 10}) == Qt::red; }, WaitMs));
}

TEST(picture_button_loading, fetchOnlyCachesWithoutChangingWhatIsShown)
{
    const Fixtures fixtures;
    PictureButton button;
    button.resize(20, 20);
    button.load(fixtures.red);

    button.load(fixtures.blue, PictureButton::FetchOnly);
    EXPECT_TRUE(button.isCached(fixtures.blue));
    EXPECT_EQ(button.currentAddress(), fixtures.red);
    EXPECT_EQ(colourAt(button, {10, 10}), QColor(Qt::red));

    // With the file gone, the blue picture can come only from what FetchOnly kept.
    ASSERT_TRUE(QFile::remove(fixtures.folder.file(u"blue.gif"_s)));
    button.load(fixtures.blue, PictureButton::ShowNow);
    EXPECT_EQ(button.currentAddress(), fixtures.blue);
    EXPECT_EQ(colourAt(button, {10, 10}), QColor(Qt::blue));
    EXPECT_EQ(button.hitTest(10, 10), OnPicture);
}

TEST(picture_button_loading, unreadablePictureShowsAnEmptyButtonQuietly)
{
    const Fixtures fixtures;
    const QList<QString> addresses{
        addressOf(fixtures.folder.file(u"missing.gif"_s)),
        addressOf(fixtures.folder.write(u"garbage.gif"_s, QByteArray("GIF89a\xff\xff\x01", 9))),
        addressOf(fixtures.folder.write(u"empty.gif"_s, {})),
        addressOf(fixtures.folder.write(u"huge.gif"_s,
                                        QByteArray("GIF89a\xff\xff\xff\xff\x00\x00\x00", 13))),
        addressOf(fixtures.folder.path()),
        u"http://127.0.0.1:1/never.gif"_s,
        u"not an address"_s,
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        PictureButton button;
        button.resize(20, 20);
        button.load(fixtures.red);
        // Created after the red picture was loaded, so it counts signals of the failing load
        // alone.
        QSignalSpy statuses(&button, &PictureButton::loadStatus);

        button.load(address);
        // The address is taken over even though no picture came of it, so currentAddress() does
        // not tell whether something is shown. The red picture loaded before must be gone as well.
        EXPECT_EQ(button.currentAddress(), address);
        EXPECT_EQ(button.hitTest(10, 10), 0);
        EXPECT_NE(colourAt(button, {10, 10}), QColor(Qt::red));
        EXPECT_FALSE(button.isCached(address));
        EXPECT_EQ(statuses.count(), 0);
    }
}

TEST(picture_button_mouse, pressAndReleaseReportButtonShiftStateAndPosition)
{
    struct Case
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int buttonCode;
        int shiftCode;
    };
    // Buttons count 1 for left, 2 for right and 4 for middle; modifiers count 1 for Shift, 2 for
    // Control and 4 for Alt and are added up, so all three together give 7.
    const QList<Case> cases{
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier, 4, 2},
        {Qt::LeftButton, Qt::AltModifier, 1, 4},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 1, 7},
    };
    PictureButton button;
    button.resize(40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonCode * 10 + c.shiftCode);
        QSignalSpy downs(&button, &PictureButton::mouseDown);
        QSignalSpy ups(&button, &PictureButton::mouseUp);

        // Press and release use different points, so each signal has to report its own position.
        QTest::mousePress(&button, c.button, c.modifiers, QPoint(7, 9));
        QTest::mouseRelease(&button, c.button, c.modifiers, QPoint(8, 11));

        ASSERT_EQ(downs.count(), 1);
        EXPECT_EQ(downs.at(0), (QVariantList{c.buttonCode, c.shiftCode, 7, 9}));
        ASSERT_EQ(ups.count(), 1);
        EXPECT_EQ(ups.at(0), (QVariantList{c.buttonCode, c.shiftCode, 8, 11}));
    }
}

TEST(picture_button_mouse, movesAreReportedWithOrWithoutAPressedButton)
{
    struct Case
    {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QVariantList expected;
    };
    // A move reports the set of buttons held down, not a single one: right and middle give 2 + 4 =
    // 6. Qt hands a move without any button only to a widget with mouse tracking, on which the
    // first case depends.
    const QList<Case> cases{
        {Qt::NoButton, Qt::NoModifier, {0, 0, 3, 4}},
        {Qt::LeftButton, Qt::ShiftModifier, {1, 1, 3, 4}},
        {Qt::RightButton | Qt::MiddleButton, Qt::ControlModifier, {6, 2, 3, 4}},
    };
    PictureButton button;
    button.resize(40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.at(0).toInt());
        QSignalSpy moves(&button, &PictureButton::mouseMove);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), button.mapToGlobal(QPointF(3, 4)),
                         Qt::NoButton, c.buttons, c.modifiers);
        QApplication::sendEvent(&button, &move);

        ASSERT_EQ(moves.count(), 1);
        EXPECT_EQ(moves.at(0), c.expected);
    }
}

TEST(picture_button_mouse, clickTakesFocusAndLosingItIsReported)
{
    QWidget window;
    auto* button = new PictureButton(&window);
    button->setFixedSize(40, 40);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so that the click has to bring it to the button.
    other->setFocus();
    QSignalSpy lost(button, &PictureButton::focusLost);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(lost.count(), 0);

    other->setFocus();
    EXPECT_EQ(lost.count(), 1);
}

// A box with the focus, then a picture button and a picture label, in the Tab order.
struct KeyboardWindow
{
    // Parent of the three widgets below, which it deletes, and therefore declared before them.
    // Qt's default Tab order follows their creation, so reordering these members changes what the
    // Tab key reaches.
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    PictureButton* button = new PictureButton(&window);
    ClickableLabel* label = new ClickableLabel(&window);

    KeyboardWindow()
    {
        button->setFixedSize(40, 40);
        label->setFixedSize(40, 40);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(button);
        layout->addWidget(label);
    }
    // Returns a result for the caller to assert on, because a failed ASSERT in a helper would
    // leave the helper and not the test.
    testing::AssertionResult showWithFocusInTheBox()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return testing::AssertionFailure() << "the window never became active";
        other->setFocus();
        return testing::AssertionSuccess();
    }
};

TEST(picture_button_keyboard, tabReachesTheButton_andSpaceOrEnterPressesItAsAClickDoes)
{
    KeyboardWindow keyboard;
    PictureButton* button = keyboard.button;
    ClickableLabel* label = keyboard.label;
    button->setAccessibleName(u"Back"_s);
    label->setToolTip(u"Open description"_s);
    ASSERT_TRUE(keyboard.showWithFocusInTheBox());
    QSignalSpy down(button, &PictureButton::mouseDown);
    QSignalSpy up(button, &PictureButton::mouseUp);
    QSignalSpy clicked(label, &ClickableLabel::clicked);

    // Keys go to whichever widget has the focus, not to the button by name, so the test fails if
    // Tab leads elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_EQ(down.count(), 3);
    EXPECT_EQ(up.count(), 3);
    EXPECT_EQ(down[0][0].toInt(), 1); // the left button
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    // Still three: an ordinary letter does not press the button.
    EXPECT_EQ(down.count(), 3);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    // A screen reader names the picture by what its tooltip says, as the tooltip changes.
    EXPECT_EQ(label->accessibleName(), u"Open description"_s);
    label->setToolTip(u"Close description"_s);
    EXPECT_EQ(label->accessibleName(), u"Close description"_s);
}

// The frame shows where the keyboard is, on the picture's own pixels too, and not after a click.
TEST(picture_button_keyboard, focusFromTheKeyboardIsFramed_focusFromAClickIsNot)
{
    const Fixtures fixtures;
    KeyboardWindow keyboard;
    PictureButton* button = keyboard.button;
    ClickableLabel* label = keyboard.label;
    QLineEdit* other = keyboard.other;
    button->load(fixtures.blue);
    label->setPixmap(QPixmap::fromImage(targetPicture(Qt::blue)));
    ASSERT_TRUE(keyboard.showWithFocusInTheBox());
    // Reference images, taken while the focus is in the box, to which both widgets must return.
    const QImage buttonUnfocused = button->grab().toImage();
    const QImage labelUnfocused = label->grab().toImage();
    const QColor highlight = button->palette().color(QPalette::Highlight);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    // Halfway down the left edge, where the button's picture is transparent, so the highlight
    // colour there comes from the frame.
    EXPECT_EQ(colourAt(*button, {1, 20}), highlight);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label);
    EXPECT_EQ(colourAt(*label, {1, 20}), highlight);
    EXPECT_EQ(button->grab().toImage(), buttonUnfocused);

    // Focus given by the program (as the find panel hands it back to its button) is framed too.
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(colourAt(*button, {1, 20}), highlight);

    // Takes the focus away first; otherwise the button would keep the focus it was given as if by
    // Tab, and the click would bring no new one.
    other->setFocus();
    QTest::mouseClick(button, Qt::LeftButton, {}, {20, 20});
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), buttonUnfocused);
    QTest::mouseClick(label, Qt::LeftButton, {}, {20, 20});
    ASSERT_TRUE(label->hasFocus());
    EXPECT_EQ(label->grab().toImage(), labelUnfocused);
}

TEST(picture_button_drops, acceptsDragsThatCarryAnAddress)
{
    struct Case
    {
        const char* name;
        // QMimeData cannot be copied into a list, so each case carries a function that fills a new
        // one.
        std::function<void(QMimeData&)> fill;
        bool accepted;
    };
    const QList<Case> cases{
        {"url", [](QMimeData& m) { m.setUrls({QUrl(u"https://jobs.example/a"_s)}); }, true},
        {"text url", [](QMimeData& m) { m.setText(u" https://jobs.example/b "_s); }, true},
        {"plain words", [](QMimeData& m) { m.setText(u"just some words"_s); }, false},
        {"nothing", [](QMimeData&) {}, false},
        {"picture", [](QMimeData& m) { m.setImageData(targetPicture(Qt::red)); }, false},
    };
    PictureButton button;
    button.resize(20, 20);
    EXPECT_TRUE(button.acceptDrops());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        c.fill(mime);
        EXPECT_EQ(dragEnters(button, mime), c.accepted);
        // Ends the drag, so that the next case enters the same button afresh.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&button, &leave);
    }
}

TEST(picture_button_drops, droppedLinkIsAnnouncedThenReportedUnlessCancelled)
{
    struct Case
    {
        const char* name;
        // Edits the Navigation in place. The handlers run while the signal is being emitted, so
        // the button finds the changed address or the cancel mark when emitting returns.
        std::function<void(Navigation*)> handler;
        QVariantList expectedStatus; // empty: none
    };
    const QString dropped = u"https://jobs.example/list?q=1"_s;
    const QString replaced = u"https://jobs.example/other"_s;
    const QList<Case> cases{
        {"left alone", [](Navigation*) {}, {dropped, 4}},
        {"replaced", [&](Navigation* n) { n->address = replaced; }, {replaced, 4}},
        {"cancelled", [](Navigation* n) { n->cancel = true; }, {}},
    };
    const Fixtures fixtures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureButton button;
        button.resize(20, 20);
        button.load(fixtures.red);
        QStringList announced;
        QObject::connect(&button, &PictureButton::beforeNavigate, [&](Navigation* n) {
            // Noted before the handler runs, so this is the address as dropped, even in the case
            // that replaces it.
            announced.append(n->address);
            c.handler(n);
        });
        QSignalSpy statuses(&button, &PictureButton::loadStatus);
        QMimeData mime;
        mime.setUrls({QUrl(dropped)});

        ASSERT_TRUE(dragAndDrop(button, mime));

        EXPECT_EQ(announced, QStringList{dropped});
        if (c.expectedStatus.isEmpty()) {
            EXPECT_EQ(statuses.count(), 0);
        } else {
            ASSERT_EQ(statuses.count(), 1);
            EXPECT_EQ(statuses.at(0), c.expectedStatus);
        }
        // A drop is only reported: the button keeps its address and picture, whether the
        // navigation was cancelled or not.
        EXPECT_EQ(button.currentAddress(), fixtures.red);
        EXPECT_EQ(colourAt(button, {10, 10}), QColor(Qt::red));
    }
}

TEST(picture_button_code_event, returnsTheCodeAsHandlersLeftIt)
{
    PictureButton button;
    EXPECT_EQ(button.raiseCodeEvent(7), 7);
    // Handlers get a pointer to the code and may change it: without one 7 comes back as it is,
    // with this one 7 + 100 = 107.
    QObject::connect(&button, &PictureButton::codeEvent, [](qint16* code) { *code += 100; });
    EXPECT_EQ(button.raiseCodeEvent(7), 107);
}

} // namespace
} // namespace scentry
