#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1 for tests.
//
// Each request that arrives is recorded byte for byte and answered with the
// next scripted reply, in order; with none left it answers 500 "no scripted
// reply". Every answer closes the connection.
//
//   FakeHttpServer server;
//   QVERIFY(server.listen());
//   server.enqueueReply(200, R"({"object":"list","data":[]})");
//   ... point the client at server.baseUrl() ...
//   QVERIFY(server.waitForRequests(1));
//   QCOMPARE(server.requests().at(0).method, "GET");
class FakeHttpServer : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray requestLine; // e.g. "POST /path HTTP/1.1"
        QByteArray method;
        QByteArray target; // path and query as sent
        Headers headers;   // in the order received, names as sent
        QByteArray body;

        QByteArray header(const QByteArray &name) const; // first match, letter case ignored
        int headerCount(const QByteArray &name) const;
    };

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    // Listens on 127.0.0.1 at a free port; listenTls serves HTTPS with a
    // self-signed test-only certificate that no client trusts.
    bool listen();
    bool listenTls();
    void close(); // stops accepting; the port then refuses connections

    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>" or "https://..."

    // Scripted replies, used in order, one per request. The body goes with a
    // Content-Length, or chunk-encoded when headers hold "Transfer-Encoding: chunked".
    void enqueueReply(int status, const QByteArray &body, const Headers &headers = {});
    void enqueueNeverAnswer();
    // Sends the headers with the whole body's Content-Length but only the body's first bytesSent bytes, then closes.
    void enqueueCutShort(int status, const QByteArray &body, qint64 bytesSent);
    void enqueueClose(); // closes the connection without a byte of reply
    // Sends the headers (with the whole body's Content-Length) at once, then the body
    // bytesPerTick bytes every `interval`; stops when the client goes away.
    void enqueueDrip(int status, const QByteArray &body, int intervalMs, qsizetype bytesPerTick = 1);

    QList<Request> requests() const;
    bool waitForRequests(int count, int timeoutMs = 5000) const;

signals:
    void requestReceived(int index);

private:
    enum class Behaviour { Answer, NeverAnswer, CutShort, Close, Drip };
    struct Reply
    {
        Behaviour behaviour = Behaviour::Answer;
        int status = 200;
        QByteArray body;
        Headers headers;
        qint64 bytesSent = -1;
        int intervalMs = 0;         // Drip: time between two parts of the body
        qsizetype bytesPerTick = 1; // Drip: size of one part
    };

    bool start(QTcpServer *server);
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Reply &reply);
    void drip(QTcpSocket *socket, const QByteArray &bytes, int intervalMs, qsizetype bytesPerTick);

    QPointer<QTcpServer> mServer;
    bool mTls = false;
    quint16 mPort = 0;
    QQueue<Reply> mReplies;
    QList<Request> mRequests;
};
