/*
 * Implements the scripted test server. listen or listenTls starts a QTcpServer or QSslServer on a
 * loopback port the system picks. onReadyRead parses each complete request from an accepted
 * socket, records it and hands it to answer with the next queued Reply. answer writes the status
 * line, headers and body at once and closes, except for behaviours that send nothing, close at
 * once, stop short or drip the body on a timer. All connections share the reply queue and request
 * list, so replies are used in arrival order, and nothing happens unless the test spins the event
 * loop.
 */
#include "tests/support/FakeHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

QByteArray readSupportFile(const char *name)
{
    // A file that cannot be opened aborts the whole test run through qFatal instead of starting a
    // TLS server without its certificate or key.
    QFile file(QStringLiteral(QUILLORA_TEST_SUPPORT_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("FakeHttpServer: cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Gives reason phrases for the status codes the tests use; any other code gets the word Status.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// Returns the first header whose name matches, ignoring case, or an empty array when none does,
// which a caller cannot tell apart from an empty value.
QByteArray FakeHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

// Matches names the same way, so a test can check that a header was sent exactly once.
int FakeHttpServer::Request::headerCount(const QByteArray &name) const
{
    int count = 0;
    for (const auto &header : headers)
        count += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return count;
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent)
{ }

FakeHttpServer::~FakeHttpServer() = default;

bool FakeHttpServer::listen()
{
    // Reset so that baseUrl says http even after an earlier listenTls.
    mTls = false;
    return start(new QTcpServer(this));
}

bool FakeHttpServer::listenTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(readSupportFile("test-only-tls.crt"), QSsl::Pem));
    tls.setPrivateKey(QSslKey(readSupportFile("test-only-tls.key"), QSsl::Rsa, QSsl::Pem));
    // The server does not ask the client for a certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto *server = new QSslServer(this);
    server->setSslConfiguration(tls);
    mTls = true;
    return start(server);
}

// Deletes any earlier server, which also stops its listening, before taking the new one. Port 0
// lets the system pick a free port, and mPort is read back only on success.
bool FakeHttpServer::start(QTcpServer *server)
{
    delete mServer;
    mServer = server;
    // For QSslServer, pendingConnectionAvailable fires only after the TLS handshake, so a rejected
    // handshake never reaches onNewConnection.
    connect(server, &QTcpServer::pendingConnectionAvailable, this, &FakeHttpServer::onNewConnection);
    if (!server->listen(QHostAddress::LocalHost, 0))
        return false;
    mPort = server->serverPort();
    return true;
}

void FakeHttpServer::close()
{
    // Only the listening socket closes; accepted connections stay open and mPort keeps its number,
    // so baseUrl still names the now refused port.
    if (mServer)
        mServer->close();
}

quint16 FakeHttpServer::port() const
{
    return mPort;
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(mTls ? QStringLiteral("https") : QStringLiteral("http")).arg(mPort);
}

void FakeHttpServer::enqueueReply(int status, const QByteArray &body, const Headers &headers)
{
    // A bytesSent of -1 means the whole body goes.
    mReplies.enqueue({Behaviour::Answer, status, body, headers, -1});
}

void FakeHttpServer::enqueueNeverAnswer()
{
    mReplies.enqueue({Behaviour::NeverAnswer, 0, {}, {}, -1});
}

void FakeHttpServer::enqueueCutShort(int status, const QByteArray &body, qint64 bytesSent)
{
    mReplies.enqueue({Behaviour::CutShort, status, body, {}, bytesSent});
}

void FakeHttpServer::enqueueClose()
{
    mReplies.enqueue({Behaviour::Close, 0, {}, {}, -1});
}

void FakeHttpServer::enqueueDrip(int status, const QByteArray &body, int intervalMs, qsizetype bytesPerTick)
{
    // A bytesPerTick below 1 becomes 1, so each tick moves the drip forward.
    mReplies.enqueue({Behaviour::Drip, status, body, {}, -1, intervalMs, std::max<qsizetype>(bytesPerTick, 1)});
}

QList<FakeHttpServer::Request> FakeHttpServer::requests() const
{
    return mRequests;
}

bool FakeHttpServer::waitForRequests(int count, int timeoutMs) const
{
    // qWaitFor spins the event loop until the predicate holds or timeoutMs passes, so requests can
    // arrive meanwhile.
    return QTest::qWaitFor([&] { return mRequests.size() >= count; }, timeoutMs);
}

void FakeHttpServer::onNewConnection()
{
    while (mServer && mServer->hasPendingConnections()) {
        QTcpSocket *socket = mServer->nextPendingConnection();
        // Parented to the server object, so sockets still open are deleted along with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // A socket the client closes is deleted later, and with it any drip timer parented to it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Data may already be buffered before readyRead was connected; it is handled at once
        // instead of waiting for more bytes to arrive.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket *socket)
{
    // Bytes of a request still incomplete wait in the socket's own property.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    for (;;) {
        // Loops because one read can hold several requests; each pass handles one complete request
        // or stops.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        // Splits on LF, and each header line below drops a trailing CR, so lines that end in a
        // bare LF are accepted too.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        request.requestLine = lines.value(0).trimmed();
        const QList<QByteArray> parts = request.requestLine.split(' ');
        request.method = parts.value(0);
        request.target = parts.value(1);
        qint64 contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
            const qsizetype colon = line.indexOf(':');
            // A line with no colon, or with one at the very start, is not a header and is skipped.
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value.toLongLong();
        }
        const qsizetype bodyStart = headerEnd + 4;
        // The headers are complete but the body is not: for example, headerEnd 100 gives bodyStart
        // 104, and with Content-Length 20 a 110-byte buffer holds only 6 body bytes, so the whole
        // buffer waits and its headers are parsed again on the next read.
        if (buffer.size() - bodyStart < contentLength)
            break;
        request.body = buffer.mid(bodyStart, contentLength);
        buffer.remove(0, bodyStart + contentLength);

        mRequests.append(request);
        const Reply reply
            = mReplies.isEmpty() ? Reply{Behaviour::Answer, 500, "no scripted reply", {}, -1} : mReplies.dequeue();
        // Emitted after recording, so a slot can read the request at that index.
        emit requestReceived(int(mRequests.size() - 1));
        answer(socket, reply);
        // Every behaviour but NeverAnswer ends the connection, so the rest of the buffer is
        // dropped; after NeverAnswer, later requests on the same socket are still parsed and
        // answered.
        if (reply.behaviour != Behaviour::NeverAnswer)
            return; // the connection is closing
    }
    // Leftover bytes of an incomplete request are kept on the socket itself, one buffer per
    // connection.
    socket->setProperty("pending", buffer);
}

void FakeHttpServer::answer(QTcpSocket *socket, const Reply &reply)
{
    // Nothing is written and the socket stays open, so the client waits until its own deadline.
    if (reply.behaviour == Behaviour::NeverAnswer)
        return;
    if (reply.behaviour == Behaviour::Close) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    bool hasContentType = false;
    bool chunked = false;
    for (const auto &header : reply.headers) {
        bytes += header.first + ": " + header.second + "\r\n";
        hasContentType = hasContentType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        chunked = chunked
            || (header.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0
                && header.second.compare("chunked", Qt::CaseInsensitive) == 0);
    }
    // A Content-Type is added only when the script gave none.
    if (!hasContentType)
        bytes += "Content-Type: application/json\r\n";
    // Content-Length is the full body size even when CutShort sends less, so the client sees the
    // reply end early; chunked replies carry none.
    if (!chunked)
        bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    // Connection: close matches the disconnect that follows every answer.
    bytes += "Connection: close\r\n\r\n";
    const QByteArray body = reply.behaviour == Behaviour::CutShort ? reply.body.left(reply.bytesSent) : reply.body;
    if (reply.behaviour == Behaviour::Drip) {
        // Drip writes the headers now and leaves the body and the close to the timer.
        socket->write(bytes);
        drip(socket, body, reply.intervalMs, reply.bytesPerTick);
        return;
    }
    if (chunked) {
        constexpr qsizetype chunkSize = 64 * 1024;
        // Chunks of up to 64 KiB, each led by its size in hex; a 65537-byte body gives chunks
        // sized 10000 and 1.
        for (qsizetype at = 0; at < body.size(); at += chunkSize) {
            const QByteArray chunk = body.mid(at, chunkSize);
            bytes += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        // A cut-short chunked reply leaves out the final zero-size chunk, so the body stays
        // unfinished.
        if (reply.behaviour != Behaviour::CutShort)
            bytes += "0\r\n\r\n";
    } else {
        bytes += body;
    }
    socket->write(bytes);
    socket->disconnectFromHost(); // after the bytes are written
}

void FakeHttpServer::drip(QTcpSocket *socket, const QByteArray &bytes, int intervalMs, qsizetype bytesPerTick)
{
    auto *timer = new QTimer(socket); // goes with the socket when the client closes it
    // The lambda holds a copy of the shared_ptr, so one counter persists across all ticks.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, bytesPerTick, sent] {
        // Stops once the client has gone, so nothing is written to a closed socket.
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // mid past the end yields fewer bytes, so the last part may be short: 40 bytes at 3 per
        // tick end with a 1-byte part.
        socket->write(bytes.mid(*sent, bytesPerTick));
        *sent += bytesPerTick;
        // After the last part the socket closes, ending the reply.
        if (*sent >= bytes.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(intervalMs);
}
