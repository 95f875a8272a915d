/*
 * Answers HTTP requests on the test's own event loop, so a client gets its answer only while
 * events run. A new connection is watched for data, its bytes are gathered until the blank line
 * that ends the headers, and the request is then recorded and matched to a route. The answer goes
 * out at once, or waits with its socket until releaseHeld(). Request bodies are not interpreted,
 * and each connection serves one answer.
 */
#include "support/HttpTestServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace scentry::test {

// No port is given, so the system picks a free one; url() puts it into the address.
HttpTestServer::HttpTestServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

QString HttpTestServer::url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(m_server.serverPort())
        .arg(QString::fromLatin1(path));
}

// The path is compared whole, query included: "/a?x=1" is no hit for "/a".
qsizetype HttpTestServer::hits(const QByteArray& path) const
{
    return std::count_if(requests.cbegin(), requests.cend(),
                         [&](const Request& r) { return r.path == path; });
}

// The pointer is null once the socket is deleted; the state check covers a socket that has
// disconnected but still awaits its deletion.
qsizetype HttpTestServer::clientsWaiting() const
{
    return std::count_if(m_held.cbegin(), m_held.cend(), [](const auto& held) {
        return held.first && held.first->state() == QAbstractSocket::ConnectedState;
    });
}

void HttpTestServer::releaseHeld()
{
    // The list is emptied before the first answer goes out, so a second call does not answer the
    // same requests again.
    for (const auto& [socket, route] : std::exchange(m_held, {})) {
        if (socket)
            answer(*socket, route);
    }
}

void HttpTestServer::accept()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpTestServer::read(QTcpSocket& socket)
{
    // Headers can arrive in pieces; each socket's bytes are kept here until they are complete.
    QByteArray& pending = m_pending[&socket];
    pending += socket.readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes
    // below. From "GET /x HTTP/1.1" the second word, "/x", is the path.
    const QList<QByteArray> lines = pending.first(end).split('\n');
    Request request{lines.constFirst().split(' ').value(1), {}};
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.first(colon).trimmed().toLower(),
                                   line.sliced(colon + 1).trimmed());
    }
    // This ends the life of the entry that pending refers to, so pending must not be used from
    // here on.
    m_pending.remove(&socket);
    requests.append(request);
    // The route is copied as the request arrives; a later route() call does not change an answer
    // already held. Unknown paths are recorded too, and get the 404.
    const Route route = m_routes.value(request.path, Route{.status = 404, .body = "<p>none</p>"});
    if (route.held)
        m_held.append({QPointer<QTcpSocket>(&socket), route});
    else
        answer(socket, route);
}

void HttpTestServer::answer(QTcpSocket& socket, const Route& route)
{
    QByteArray head = "HTTP/1.0 " + QByteArray::number(route.status) + " Answer\r\n";
    head += "Content-Type: " + route.type + "\r\nConnection: close\r\n";
    // Without a length the client can tell the end of the body only by the closing connection.
    if (route.announceLength)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    socket.write(head + "\r\n" + route.body);
    // Closes after the written bytes have been sent; abort() would drop them.
    socket.disconnectFromHost();
}

} // namespace scentry::test
