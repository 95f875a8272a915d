#pragma once

#include <QTest>
#include <QWindow>

namespace scentry::test {

// Alt held down while the key is pressed, as a keyboard sends it: to the window, through the
// application's shortcut handling, and Alt released last.
inline void altChord(QWindow* window, Qt::Key key)
{
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(window, key, Qt::AltModifier);
    QTest::keyRelease(window, key, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt);
}

} // namespace scentry::test
