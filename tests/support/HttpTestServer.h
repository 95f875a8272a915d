#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <utility>

class QTcpSocket;

namespace scentry::test {

// A tiny HTTP/1.0 server on the loopback interface: answers each request from a table of
// routes, records what was asked, and can hold answers back like a stuck server.
class HttpTestServer
{
public:
    struct Route
    {
        int status = 200;
        QByteArray type = "text/html";
        QByteArray body{};
        QByteArray location{};
        bool announceLength = true;
        bool held = false;
    };
    struct Request
    {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;
    };

    HttpTestServer();

    QString url(const QByteArray& path) const;
    void route(const QByteArray& path, const Route& route) { m_routes.insert(path, route); }
    qsizetype hits(const QByteArray& path) const;
    // Sends the answers held back so far.
    void releaseHeld();
    // How many of the answers held back still have a client waiting for them: a client that
    // gave up its request has closed the connection.
    qsizetype clientsWaiting() const;

    QList<Request> requests;

private:
    void accept();
    void read(QTcpSocket& socket);
    static void answer(QTcpSocket& socket, const Route& route);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<std::pair<QPointer<QTcpSocket>, Route>> m_held;
};

} // namespace scentry::test
