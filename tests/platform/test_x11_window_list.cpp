/*
 * Checks the window titles X11WindowList reads from an X server, without depending on the windows
 * of the user's own display. The fixture starts a private Xvfb for each of its tests and connects
 * to it as a client that creates windows and writes the properties a window manager would.
 * X11WindowList then reads them as a separate client, so everything written has to be pushed
 * through with sync() before titles() is called. The last test does without a server.
 */
#include "platform/X11WindowList.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

// A virtual X server of its own for each test, on the first free display. It has no window
// manager: the test writes what one would.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        // With -displayfd the server picks a free display and writes its number once it listens.
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s,
                                   u"0"_s, u"320x240x24"_s});
        // Leaves the loop with a whole line or with a server that has ended or never started. In
        // the second case readLine() gives nothing and the name stays empty, which SetUp()
        // reports.
        while (m_server.state() != QProcess::NotRunning && !m_server.canReadLine())
            m_server.waitForReadyRead();
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_name = ':' + number;
    }
    ~VirtualDisplay()
    {
        // Waits for the exit, as a QProcess destroyed while its program still runs kills it.
        m_server.terminate();
        m_server.waitForFinished();
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QByteArray& name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

struct Disconnect
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A client of the display that makes windows and writes the window manager's properties.
class DisplayWriter
{
public:
    explicit DisplayWriter(const QByteArray& display)
        : m_connection(xcb_connect(display.constData(), nullptr))
    {
        // xcb_connect() returns an object even when it fails, so the error has to be asked for
        // before the setup data is read. A failed connection must still be disconnected, which the
        // unique_ptr does.
        if (xcb_connection_has_error(c()) == 0)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(c())).data->root;
    }

    bool isConnected() const { return m_root != XCB_WINDOW_NONE; }

    xcb_window_t window()
    {
        // The window is never mapped, as its properties can be read without that. It lives until
        // the connection closes.
        const xcb_window_t made = xcb_generate_id(c());
        xcb_create_window(c(), XCB_COPY_FROM_PARENT, made, m_root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return made;
    }
    void setText(xcb_window_t window, std::string_view property, std::string_view type,
                 const QByteArray& bytes)
    {
        xcb_change_property(c(), XCB_PROP_MODE_REPLACE, window, atom(property), atom(type), 8,
                            static_cast<uint32_t>(bytes.size()), bytes.constData());
    }
    // The stacking list, from the bottom to the top as window managers write it.
    void setStacking(const std::vector<xcb_window_t>& bottomToTop)
    {
        xcb_change_property(c(), XCB_PROP_MODE_REPLACE, m_root, atom("_NET_CLIENT_LIST_STACKING"),
                            XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(bottomToTop.size()),
                            bottomToTop.data());
    }
    // Waits until the server has done everything asked so far.
    void sync() { std::free(xcb_get_input_focus_reply(c(), xcb_get_input_focus(c()), nullptr)); }

private:
    xcb_connection_t* c() const { return m_connection.get(); }
    xcb_atom_t atom(std::string_view name)
    {
        // The 0 asks the server to create the atom if it does not exist yet, which a fresh display
        // without a window manager may need. The reply belongs to the caller and is null on
        // failure.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c(), xcb_intern_atom(c(), 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
        const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

class X11WindowListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(writer.isConnected());
    }

    // Order matters: the writer connects to a name the display has by then, and is destroyed
    // first, so it disconnects while the server still runs.
    VirtualDisplay display;
    DisplayWriter writer{display.name()};
};

TEST_F(X11WindowListTest, theStackingListIsReadTopmostFirst_utf8TitlesBeforePlainOnes)
{
    const xcb_window_t firefox = writer.window();
    const xcb_window_t netscape = writer.window();
    const xcb_window_t both = writer.window();
    const xcb_window_t untitled = writer.window();
    const xcb_window_t unlisted = writer.window();
    writer.setText(firefox, "_NET_WM_NAME", "UTF8_STRING",
                   u"Stellen \u2014 Mozilla Firefox"_s.toUtf8());
    writer.setText(netscape, "WM_NAME", "STRING", QByteArray("Caf\xe9 - Netscape"));
    // Carries both titles: the zero-width space exists only in the UTF-8 one, which tells which of
    // them was read.
    writer.setText(both, "_NET_WM_NAME", "UTF8_STRING", "Jobs \xe2\x80\x8b- Brave");
    writer.setText(both, "WM_NAME", "STRING", "Jobs ?- Brave");
    // Has a title but is left out of the stacking list, so it must not turn up.
    writer.setText(unlisted, "_NET_WM_NAME", "UTF8_STRING", "Not the user's");
    writer.setStacking({firefox, netscape, both, untitled});
    writer.sync();

    EXPECT_THAT(X11WindowList(display.name()).titles(),
                ElementsAre(QString(), u"Jobs \u200B- Brave"_s, u"Caf\u00E9 - Netscape"_s,
                            u"Stellen \u2014 Mozilla Firefox"_s));
}

TEST_F(X11WindowListTest, withoutAWindowManagersList_nothingIsListed)
{
    const xcb_window_t window = writer.window();
    writer.setText(window, "_NET_WM_NAME", "UTF8_STRING", "Jobs - Google Chrome");
    writer.sync();
    EXPECT_THAT(X11WindowList(display.name()).titles(), IsEmpty());

    // The list now exists but has no items, unlike above, where the property was not set at all.
    writer.setStacking({});
    writer.sync();
    EXPECT_THAT(X11WindowList(display.name()).titles(), IsEmpty());
}

TEST_F(X11WindowListTest, aWindowGoneMeanwhile_isListedWithoutTitle)
{
    const xcb_window_t window = writer.window();
    writer.setText(window, "_NET_WM_NAME", "UTF8_STRING", "Jobs - Chromium");
    // The test made no window with the first id. It is lowest in the stack, so it comes out last,
    // with an empty title that keeps its place.
    writer.setStacking({0x0badf00d, window});
    writer.sync();
    EXPECT_THAT(X11WindowList(display.name()).titles(),
                ElementsAre(u"Jobs - Chromium"_s, QString()));
}

TEST_F(X11WindowListTest, theSessionsDisplay_listsNothingOnAWaylandSession)
{
    const xcb_window_t window = writer.window();
    writer.setText(window, "_NET_WM_NAME", "UTF8_STRING", "Jobs - Google Chrome");
    writer.setStacking({window});
    writer.sync();

    // An unset variable and an empty one are told apart, so that restore() can put back exactly
    // what was there.
    const auto saved = [](const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    };
    const std::optional<QByteArray> sessionDisplay = saved("DISPLAY");
    const std::optional<QByteArray> sessionWayland = saved("WAYLAND_DISPLAY");
    qputenv("DISPLAY", display.name());
    qunsetenv("WAYLAND_DISPLAY");
    const QStringList onX11 = X11WindowList().titles();
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    const QStringList onWayland = X11WindowList().titles();
    // The environment belongs to the whole process, so it is put back before the results are
    // checked.
    restore("DISPLAY", sessionDisplay);
    restore("WAYLAND_DISPLAY", sessionWayland);

    EXPECT_THAT(onX11, ElementsAre(u"Jobs - Google Chrome"_s));
    EXPECT_THAT(onWayland, IsEmpty());
}

TEST(X11WindowListWithoutServer, aDisplayThatDoesNotAnswer_listsNothing)
{
    EXPECT_THAT(X11WindowList(":31999").titles(), IsEmpty());
}

} // namespace
} // namespace scentry
