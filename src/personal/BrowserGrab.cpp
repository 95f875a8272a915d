#include "personal/BrowserGrab.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// What browsers write after the page title in their windows' titles, in the order they are
// tested on one title: the two of old first, then today's. Edge puts a zero-width space after
// "Microsoft" in some of its versions.
constexpr std::array<QStringView, 9> BrowserMarks = {
    u"- Microsoft Internet Explorer",
    u"- Netscape",
    u" \u2014 Mozilla Firefox",
    u" - Mozilla Firefox",
    u" - Google Chrome",
    u" - Chromium",
    u" - Brave",
    u" - Microsoft Edge",
    u" - Microsoft\u200B Edge",
};

} // namespace

BrowserGrab::BrowserGrab(std::function<QString()> addressText)
    : m_addressText(std::move(addressText))
{}

GrabbedPage BrowserGrab::enumerate(const QStringList& windowTitles)
{
    for (const QString& title : windowTitles) {
        if (!browserenum(title))
            break;
    }
    return m_page;
}

bool BrowserGrab::browserenum(const QString& windowTitle)
{
    for (const QStringView mark : BrowserMarks) {
        const qsizetype at = windowTitle.indexOf(mark);
        if (at < 0)
            continue;
        m_page.address = findedittext();
        m_page.title = windowTitle.left(at);
        return false;
    }
    return true;
}

QString BrowserGrab::findedittext() const
{
    return m_addressText ? readedittext(m_addressText()) : QString();
}

QString readedittext(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() ||
        std::any_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isSpace(); }))
        return {};
    const QUrl address(trimmed.toString(), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != u"http"_s && scheme != u"https"_s) ||
        address.host().isEmpty())
        return {};
    return trimmed.toString();
}

} // namespace scentry
