#pragma once

#include "platform/BoundedDownload.h"
#include "platform/Navigation.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace scentry {

// The advertising banner under the description box: shows a local picture or a web page fetched
// with Qt Network in a fixed rectangle. It is not a web engine: pages are shown as rich text with
// their pictures, without scripts. Every navigation (a load by the program or a click on a link
// in the page) is announced first, so the program can redirect or cancel it.
class BannerView : public QWidget
{
    Q_OBJECT

public:
    // Load statuses.
    static constexpr int Complete = FetchStatus::Complete;
    static constexpr int Failed = FetchStatus::Failed;
    static constexpr int NotFound = FetchStatus::NotFound;
    // The built-in blank page.
    static constexpr QStringView BlankPage = u"Webster://Internal/315";

    BannerView(QNetworkAccessManager& network, QWidget* parent = nullptr);
    ~BannerView() override;

    // Navigates to the address: announces it, then fetches and shows it. Flags 1024 only fetch.
    void load(const QString& address, int flags = 0, int mode = 0);
    // Loads the current address again.
    void reload();
    // Stops any fetch under way (asked when the main window closes).
    void stop();
    // The program passes back an address whose load failed; the banner forgets its cached copy.
    void forgetFailedAddress(const QString& address);
    // The page title known for an address (empty when none).
    QString titleFor(const QString& address) const;

    QString currentAddress() const;
    // Non-zero while a fetch is under way.
    int state() const;

    void setCacheFolder(const QString& folder);
    QString cacheFolder() const;
    void setColors(const QColor& back, const QColor& fore);
    // Whether the next reload may come from the cache (false: fetch afresh).
    void setReloadFromCache(bool allowed);
    // An identifying text sent with requests as the user agent's product token.
    void setClientTag(const QString& tag);
    // Whether the banner shows pages without scroll bars.
    void setFixedView(bool fixed);

Q_SIGNALS:
    void beforeNavigate(scentry::Navigation* navigation);
    void loadStatus(const QString& address, int status);
    // Mouse button codes: 1 left, 2 right, 4 middle.
    void mouseDown(int button);
    void codeEvent(qint16* code);

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace scentry
