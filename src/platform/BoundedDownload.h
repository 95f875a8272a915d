#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace scentry {

// The outcome of a fetch, in the numbers the banner reports as its load status.
namespace FetchStatus {
inline constexpr int Complete = 4;
inline constexpr int Failed = 5;
inline constexpr int NotFound = 6;
} // namespace FetchStatus

// What a fetch brought back.
struct Fetched
{
    int status = FetchStatus::Failed;
    QByteArray body;
    QByteArray contentType;
    QUrl url;

    bool ok() const { return status == FetchStatus::Complete; }
};

// One bounded GET. The reply belongs to the network manager, which may be torn down first at
// exit, so it is only watched through a guarded pointer. Deletes itself once it has reported.
class BoundedDownload final : public QObject
{
public:
    // Keeps a hostile server from exhausting memory; local files are held to it as well.
    static constexpr qint64 MaxBytes = qint64{2} * 1024 * 1024;

    using Done = std::function<void(BoundedDownload* finished, const Fetched& fetched)>;

    BoundedDownload(QNetworkAccessManager& network, const QNetworkRequest& request, Done done,
                    QObject* parent);
    ~BoundedDownload() override;
    BoundedDownload(const BoundedDownload&) = delete;
    BoundedDownload& operator=(const BoundedDownload&) = delete;

    // Abandons the fetch without reporting.
    void discard();

private:
    void cancel();
    void checkAnnouncedSize();
    void collect();
    void refuseAsTooLarge();
    void finish();
    Fetched resultOf(const QNetworkReply& reply) const;

    QPointer<QNetworkReply> m_reply;
    Done m_done;
    QByteArray m_body;
    bool m_tooLarge = false;
};

} // namespace scentry
