#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

namespace scentry::test {

// Keys as a user's keyboard sends them: to the window, which hands them to its focus widget
// through the application's shortcut handling and every event filter on the way. A key sent
// straight to an inner widget would pass all of that by, and would reach a widget that never has
// the focus. So the test names the widget it means to type into, and the key goes in only when
// that widget has the focus (or holds it, as a box holds its line edit).
class UserKeys
{
public:
    static testing::AssertionResult hasFocus(const QWidget* intended)
    {
        const QWidget* focus = intended->window()->focusWidget();
        if (focus != nullptr && (focus == intended || intended->isAncestorOf(focus)))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the keys would go to " << describe(focus) << ", not to " << describe(intended);
    }

    static testing::AssertionResult press(const QWidget* intended, Qt::Key key,
                                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return whenFocused(intended,
                           [&](QWindow* window) { QTest::keyClick(window, key, modifiers); });
    }
    // A key held down, and let go, on its own: for gestures that hang on the order of the two.
    static testing::AssertionResult keyDown(const QWidget* intended, Qt::Key key,
                                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return whenFocused(intended,
                           [&](QWindow* window) { QTest::keyPress(window, key, modifiers); });
    }
    static testing::AssertionResult keyUp(const QWidget* intended, Qt::Key key,
                                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return whenFocused(intended,
                           [&](QWindow* window) { QTest::keyRelease(window, key, modifiers); });
    }

    // Text typed character by character.
    static testing::AssertionResult type(const QWidget* intended, const QString& text)
    {
        return whenFocused(intended, [&](QWindow* window) {
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        });
    }

private:
    template <typename Send>
    static testing::AssertionResult whenFocused(const QWidget* intended, const Send& send)
    {
        testing::AssertionResult focused = hasFocus(intended);
        if (focused)
            send(intended->window()->windowHandle());
        return focused;
    }
    static std::string describe(const QWidget* widget)
    {
        if (widget == nullptr)
            return "no widget";
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        return name.toStdString();
    }
};

} // namespace scentry::test
