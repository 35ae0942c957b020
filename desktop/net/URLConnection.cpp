#include "desktop/net/URLConnection.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#endif

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

bool hasControlBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// Errors of the connection itself, as opposed to an HTTP status the server
// sent: with a status, the body that came with it is content.
bool isTransportFailure(QNetworkReply::NetworkError error, bool hasStatus)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (error < QNetworkReply::ContentAccessDenied) // network and proxy layers
        return true;
    if (error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure)
        return true;
    return !hasStatus;
}

QString secondsText(std::chrono::milliseconds timeout)
{
    return QString::number(static_cast<double>(timeout.count()) / 1000.0);
}

// What went wrong comes first, in a few words, and Qt's wording, which may be long,
// after it: a status line that cuts the message off still shows the cause.
QString failureMessage(QNetworkReply::NetworkError error, bool hasStatus, const QString &errorText,
                       const QStringList &certificateErrors)
{
    if (error == QNetworkReply::RemoteHostClosedError && hasStatus)
        return QStringLiteral("reply cut short: ") + errorText;
    // Qt's "SSL handshake failed: The certificate is self-signed, and untrusted" names
    // the certificate only at its end.
    if (error == QNetworkReply::SslHandshakeFailedError && !certificateErrors.isEmpty())
        return QStringLiteral("server certificate rejected: ") + certificateErrors.join(QStringLiteral("; "));
    // Qt's own words for the rest start with what failed: "Connection refused", "Host
    // ... not found", "Connection closed", "SSL handshake failed: ...".
    return errorText;
}

} // namespace

URLConnection::URLConnection(QObject *parent)
    : QObject(parent)
    , mManager(new QNetworkAccessManager(this))
    , mDeadline(new QTimer(this))
{
    mDeadline->setSingleShot(true);
    mDeadline->setTimerType(Qt::PreciseTimer); // a coarse one may fire 5 % early
    connect(mDeadline, &QTimer::timeout, this, &URLConnection::OnDeadline);
}

URLConnection::~URLConnection()
{
    mDeadline->stop();
    if (mReply) {
        // Dropped without a word: the owner is going away.
        mReply->disconnect(this);
        mReply->abort();
        delete mReply;
    }
}

bool URLConnection::FollowRedirects() const
{
    return mFollowRedirects;
}

void URLConnection::SetFollowRedirects(bool follow)
{
    mFollowRedirects = follow;
}

bool URLConnection::AllowCertificateValidation() const
{
    return mAllowCertificateValidation;
}

void URLConnection::SetAllowCertificateValidation(bool validate)
{
    mAllowCertificateValidation = validate;
}

void URLConnection::RequestHeader(const QString &name, const QString &value)
{
    if (name.trimmed().isEmpty() || hasControlBreak(name) || hasControlBreak(value))
        throw std::runtime_error(QStringLiteral("Request header \"%1\" has an empty name or contains a line break")
                                     .arg(QString(name).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')))
                                     .toStdString());
    const QByteArray key = name.toUtf8();
    const QByteArray bytes = value.toUtf8();
    for (auto &header : mHeaders) {
        if (header.first.compare(key, Qt::CaseInsensitive) == 0) {
            header = {key, bytes};
            return;
        }
    }
    mHeaders.append({key, bytes});
}

QString URLConnection::RequestHeader(const QString &name) const
{
    const QByteArray key = name.toUtf8();
    for (const auto &header : mHeaders) {
        if (header.first.compare(key, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(header.second);
    }
    return QString();
}

void URLConnection::SetRequestContent(const QString &content, const QString &mimeType)
{
    mContent = content.toUtf8();
    mContentType = mimeType.toUtf8();
    mHasContent = true;
}

void URLConnection::Send(const QString &method, const QString &url, int timeoutSeconds)
{
    Send(method, url, std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 0));
}

void URLConnection::Send(const QString &method, const QString &url, std::chrono::milliseconds timeout)
{
    if (mReply)
        throw std::runtime_error("A request is already in progress");
    const QByteArray verb = method.trimmed().toLatin1();
    if (verb.isEmpty() || verb.contains(' ') || hasControlBreak(method))
        throw std::runtime_error(QStringLiteral("Invalid HTTP method \"%1\"").arg(method.simplified()).toStdString());
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw std::runtime_error(QStringLiteral("Invalid URL \"%1\"").arg(url.simplified()).toStdString());

    QNetworkRequest request(target);
    // HTTP/2 over TLS has a record of stalled transfers in this Qt; HTTP/1.1 is all the peers need.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         mFollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                          : QNetworkRequest::ManualRedirectPolicy);
#if QT_CONFIG(ssl)
    if (!mAllowCertificateValidation) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(tls);
    }
#endif
    bool hasContentType = false;
    bool hasAcceptEncoding = false;
    for (const auto &header : mHeaders) {
        request.setRawHeader(header.first, header.second);
        hasContentType = hasContentType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        hasAcceptEncoding = hasAcceptEncoding || header.first.compare("Accept-Encoding", Qt::CaseInsensitive) == 0;
    }
    // With an Accept-Encoding of the request's own, Qt hands the body over as it was
    // sent and unpacks nothing, so the size cap holds for the bytes on the wire.
    if (!hasAcceptEncoding)
        request.setRawHeader("Accept-Encoding", "identity");
    if (mHasContent && !hasContentType && !mContentType.isEmpty())
        request.setRawHeader("Content-Type", mContentType);

    // The whole exchange must be over by then, however steadily the bytes arrive.
    if (timeout.count() > 0) {
        mDeadline->start(static_cast<int>(std::min<qint64>(timeout.count(), std::numeric_limits<int>::max())));
        if (!mDeadline->isActive())
            throw std::runtime_error("The request's time-out could not be started");
    }
    QNetworkReply *reply = mHasContent ? mManager->sendCustomRequest(request, verb, mContent)
                                       : mManager->sendCustomRequest(request, verb);
    mContent.clear();
    mContentType.clear();
    mHasContent = false;

    mReply = reply;
    mUrl = url;
    mBody.clear();
    mTimeout = timeout;
    mTooLarge = false;
    mTimedOut = false;
    mCertificateErrors.clear();
#if QT_CONFIG(ssl)
    // Not ignored, these end the handshake; the reply then says only that it failed.
    connect(reply, &QNetworkReply::sslErrors, this, [this, reply](const QList<QSslError> &errors) {
        if (reply != mReply)
            return;
        for (const QSslError &error : errors)
            mCertificateErrors.append(error.errorString());
    });
#endif
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (reply == mReply && known && declared > MaxBodyBytes) {
            mTooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == mReply)
            OnReadyRead();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == mReply)
            OnFinished();
    });
}

bool URLConnection::IsBusy() const
{
    return !mReply.isNull();
}

void URLConnection::OnReadyRead()
{
    if (mTooLarge)
        return;
    mBody += mReply->readAll();
    if (mBody.size() > MaxBodyBytes) {
        mTooLarge = true;
        mBody.clear();
        mReply->abort(); // finishes the reply right here
    }
}

void URLConnection::OnDeadline()
{
    if (!mReply || mReply->isFinished())
        return;
    mTimedOut = true;
    mReply->abort(); // finishes the reply right here
}

void URLConnection::OnFinished()
{
    mDeadline->stop();
    QNetworkReply *reply = mReply;
    if (!mTooLarge && reply->isOpen())
        OnReadyRead();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QString url = mUrl;
    const QByteArray body = std::exchange(mBody, QByteArray());
    const QStringList certificateErrors = std::exchange(mCertificateErrors, QStringList());

    // The request is over before anyone hears of it, so a handler may send the next one.
    mReply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    if (mTooLarge) {
        emit Error(QStringLiteral("reply larger than %1 KiB").arg(MaxBodyBytes / 1024));
    } else if (mTimedOut || error == QNetworkReply::TimeoutError) {
        emit Error(mTimeout.count() > 0
                       ? QStringLiteral("time-out: no full reply within %1 seconds").arg(secondsText(mTimeout))
                       : QStringLiteral("time-out: no full reply"));
    } else if (isTransportFailure(error, status != 0)) {
        emit Error(failureMessage(error, status != 0, errorText, certificateErrors));
    } else {
        emit ContentReceived(url, status, QString::fromUtf8(body));
    }
}
