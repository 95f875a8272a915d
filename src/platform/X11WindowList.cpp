/*
 * Reads the window titles straight from the X server over a connection that lasts for one call.
 * titles() looks up the atoms, reads the stacking list from the root window, sends two title
 * requests per window and then collects the answers in the same order. Requests return cookies at
 * once; atomOf() and propertyOf() wait for the reply and take ownership of it and of any error. A
 * failure before the titles are asked gives an empty list, while a window without a title still
 * gets an empty entry.
 */
#include "platform/X11WindowList.h"

#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace scentry {

namespace {

// xcb_connect() returns an object even when connecting fails, and that one has to be disconnected
// as well to free it.
struct Disconnect
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// xcb hands replies and errors over as malloc'ed blocks.
struct FreeBlock
{
    void operator()(void* block) const { std::free(block); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeBlock>;
using AtomReply = std::unique_ptr<xcb_intern_atom_reply_t, FreeBlock>;
using Error = std::unique_ptr<xcb_generic_error_t, FreeBlock>;

// In 32-bit units: more than any title or desktop needs.
constexpr uint32_t TitleUnits = 1024;
// A window id takes one unit, so this counts windows; for titles, 1024 units allow 4096 bytes.
constexpr uint32_t MostWindows = 65536;

// Only sends the request. With onlyIfExists the server answers XCB_ATOM_NONE for an unknown name
// instead of creating it. The length travels with the name, which needs no closing zero.
xcb_intern_atom_cookie_t askAtom(xcb_connection_t* connection, std::string_view name,
                                 bool onlyIfExists)
{
    return xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<uint16_t>(name.size()),
                           name.data());
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    // Reply and error are both the caller's to free, hence an owner for each.
    xcb_generic_error_t* failed = nullptr;
    const AtomReply reply(xcb_intern_atom_reply(connection, cookie, &failed));
    const Error error(failed);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A window that went away meanwhile answers with an error: no property.
PropertyReply propertyOf(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    xcb_generic_error_t* failed = nullptr;
    PropertyReply reply(xcb_get_property_reply(connection, cookie, &failed));
    const Error error(failed);
    return reply;
}

xcb_window_t rootOf(xcb_connection_t* connection, int screenNumber)
{
    // Screen 1 takes one step from the first screen. A number past the last screen runs rem down
    // to 0 and gives XCB_WINDOW_NONE.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// UTF8_STRING as UTF-8; WM_NAME's STRING is Latin-1 by definition.
QString textOf(const xcb_get_property_reply_t* reply, xcb_atom_t utf8)
{
    // A missing property answers with format 0, and one of another type than asked for with no
    // bytes; both end as an empty text, which makes titles() fall back to WM_NAME.
    if (!reply || reply->format != 8)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    const int length = xcb_get_property_value_length(reply);
    return reply->type == utf8 ? QString::fromUtf8(bytes, length)
                               : QString::fromLatin1(bytes, length);
}

} // namespace

X11WindowList::X11WindowList(QByteArray display)
    : m_display(std::move(display))
{}

QStringList X11WindowList::titles() const
{
    // Only the session's display is skipped here; one named explicitly is still tried.
    if (m_display.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return {};
    int screen = 0;
    const Connection connection(
        xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screen));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c) != 0)
        return {};

    // All three requests leave before the first wait, so they share a round trip. Only the
    // stacking atom may be missing, which tells that nobody keeps the list.
    const xcb_intern_atom_cookie_t stackingAsked = askAtom(c, "_NET_CLIENT_LIST_STACKING", true);
    const xcb_intern_atom_cookie_t nameAsked = askAtom(c, "_NET_WM_NAME", false);
    const xcb_intern_atom_cookie_t utf8Asked = askAtom(c, "UTF8_STRING", false);
    const xcb_atom_t stacking = atomOf(c, stackingAsked);
    const xcb_atom_t netWmName = atomOf(c, nameAsked);
    const xcb_atom_t utf8 = atomOf(c, utf8Asked);
    const xcb_window_t root = rootOf(c, screen);
    // Without a window manager that keeps the list, nothing tells which windows are the user's.
    if (stacking == XCB_ATOM_NONE || root == XCB_WINDOW_NONE)
        return {};

    const PropertyReply list =
        propertyOf(c, xcb_get_property(c, 0, root, stacking, XCB_ATOM_WINDOW, 0, MostWindows));
    if (!list || list->format != 32 || list->type != XCB_ATOM_WINDOW)
        return {};
    // The span points into the reply, so list must outlive it. The length is in bytes: 12 bytes
    // hold three ids.
    const std::span windows(static_cast<const xcb_window_t*>(xcb_get_property_value(list.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(list.get())) /
                                sizeof(xcb_window_t));

    // Every window is asked before the first answer is awaited: one round trip for them all.
    struct Asked
    {
        xcb_get_property_cookie_t netWmName;
        xcb_get_property_cookie_t wmName;
    };
    // The stacking list runs from the bottom to the top.
    const std::vector<xcb_window_t> topmostFirst(windows.rbegin(), windows.rend());
    std::vector<Asked> asked;
    asked.reserve(topmostFirst.size());
    for (const xcb_window_t window : topmostFirst) {
        // WM_NAME is accepted in any type, as textOf() tells UTF-8 from Latin-1. Asking for both
        // names now spares a second round trip for the fallback.
        asked.push_back({xcb_get_property(c, 0, window, netWmName, utf8, 0, TitleUnits),
                         xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                                          0, TitleUnits)});
    }
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(asked.size()));
    for (const Asked& window : asked) {
        const PropertyReply utf8Title = propertyOf(c, window.netWmName);
        const PropertyReply plainTitle = propertyOf(c, window.wmName);
        const QString title = textOf(utf8Title.get(), utf8);
        titles.append(title.isEmpty() ? textOf(plainTitle.get(), utf8) : title);
    }
    return titles;
}

} // namespace scentry
