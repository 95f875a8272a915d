#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace scentry {

// The page a grab found: the page title its browser window shows, and its address.
struct GrabbedPage
{
    QString title;
    QString address;

    bool operator==(const GrabbedPage&) const = default;
};

// Finds the page open in a browser among the desktop's windows, the topmost first. A window is a
// browser's when its title holds one of the browsers' title endings; the page title is what
// stands before it.
class BrowserGrab
{
public:
    // addressText gives the text the page's address is read from; it is asked only once a
    // browser window is found.
    explicit BrowserGrab(std::function<QString()> addressText);

    // Runs browserenum over the windows' titles until it stops. The title stays empty when no
    // browser was found.
    GrabbedPage enumerate(const QStringList& windowTitles);
    // One window of the enumeration: false stops it, the window being a browser's.
    bool browserenum(const QString& windowTitle);

    const GrabbedPage& page() const { return m_page; }

private:
    // The address of the found browser's page. Today's browsers keep their address box to
    // themselves, so it is the one the user copied.
    QString findedittext() const;

    std::function<QString()> m_addressText;
    GrabbedPage m_page;
};

// The address a copied text is: the text, blanks and line ends at its ends aside, when it is one
// http or https address; empty for anything else, several addresses included.
QString readedittext(QStringView text);

} // namespace scentry
