#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asynchronous HTTP client: one request at a time, one outcome per request.
//
// Send returns at once. Later, on this object's thread, exactly one of two
// signals reports the outcome:
//   ContentReceived - a complete reply arrived, whatever its HTTP status;
//   Error           - no complete reply: connection refused, host not found,
//                     time-out, TLS failure, reply cut short, reply too large.
// Both fire after the request is finished, so a handler may call Send again.
// Error's message says first, in a few words, what went wrong ("time-out: no
// full reply within 60 seconds", "server certificate rejected: ..."), and any
// longer detail after it, so that a status line that cuts it off keeps the cause.
//
// Requests go out over HTTP/1.1 and ask for the body as it is
// ("Accept-Encoding: identity") unless that header is set; a compressed body is
// handed over packed, as sent. With FollowRedirects false a 3xx reply is
// reported as it is. The server certificate is validated unless
// AllowCertificateValidation is set to false.
class URLConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool FollowRedirects READ FollowRedirects WRITE SetFollowRedirects)
    Q_PROPERTY(bool AllowCertificateValidation READ AllowCertificateValidation WRITE SetAllowCertificateValidation)

public:
    explicit URLConnection(QObject *parent = nullptr);
    ~URLConnection() override;

    // Bodies beyond this size are refused as a transport failure. A chat
    // answer of at most 1024 tokens is a few kilobytes, some tens as escaped
    // JSON, and so is a list of the service's models: the cap is twenty times
    // that, yet a reply at the cap is still parsed and shown in both result
    // areas within about a second (the README's bench_json timings).
    static constexpr qint64 MaxBodyBytes = 512 * 1024;

    bool FollowRedirects() const;
    void SetFollowRedirects(bool follow);
    bool AllowCertificateValidation() const;
    void SetAllowCertificateValidation(bool validate);

    // Sets a header of every following request; a header of the same name
    // (letter case ignored) is replaced. A line break or NUL in the name or
    // value would let the value write further headers, so it throws
    // std::runtime_error.
    void RequestHeader(const QString &name, const QString &value);
    QString RequestHeader(const QString &name) const;

    // Body of the next request, sent as UTF-8. The MIME type becomes its
    // Content-Type unless a "Content-Type" header is set. The content goes
    // with the next Send only.
    void SetRequestContent(const QString &content, const QString &mimeType);

    // Starts a request. The time-out is a deadline for the whole exchange,
    // counted from here: a reply not complete by then is dropped and reported
    // as a time-out; 0 or less means none. Throws std::runtime_error when the
    // request cannot be started: a URL that is not absolute http(s), an empty
    // method, a request still in flight, or a deadline timer that would not start.
    void Send(const QString &method, const QString &url, int timeoutSeconds);
    void Send(const QString &method, const QString &url, std::chrono::milliseconds timeout);

    bool IsBusy() const;

signals:
    void ContentReceived(QString url, int httpStatus, QString body);
    void Error(QString message);

private:
    void OnReadyRead();
    void OnFinished();
    void OnDeadline();

    QNetworkAccessManager *mManager;
    QTimer *mDeadline;
    QPointer<QNetworkReply> mReply;
    QList<QPair<QByteArray, QByteArray>> mHeaders;
    QByteArray mContent;
    QByteArray mContentType;
    bool mHasContent = false;
    bool mFollowRedirects = true;
    bool mAllowCertificateValidation = true;

    // State of the request in flight.
    QString mUrl;
    QByteArray mBody;
    std::chrono::milliseconds mTimeout{0};
    bool mTooLarge = false;
    bool mTimedOut = false;
    QStringList mCertificateErrors;
};
