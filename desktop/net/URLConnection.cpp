#include "desktop/net/URLConnection.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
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

// The error Qt reports for a reply with this HTTP status, none below 400.
QNetworkReply::NetworkError errorOfStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        if (status > 500)
            return QNetworkReply::UnknownServerError;
        return status >= 400 ? QNetworkReply::UnknownContentError : QNetworkReply::NoError;
    }
}

// Errors of the connection or of the body, as opposed to the HTTP status the
// server sent (status 0: none arrived). A body Qt cannot unpack comes with the
// status the server sent, 200 too; only under a 4xx status Qt has no error of
// its own for (429, say) does it look like that status and arrive empty.
bool isTransportFailure(QNetworkReply::NetworkError error, int status)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (error < QNetworkReply::ContentAccessDenied) // network and proxy layers
        return true;
    return error != errorOfStatus(status);
}

QString secondsText(std::chrono::milliseconds timeout)
{
    return QString::number(static_cast<double>(timeout.count()) / 1000.0);
}

} // namespace

URLConnection::URLConnection(QObject *parent)
    : QObject(parent)
    , mManager(new QNetworkAccessManager(this))
{ }

URLConnection::~URLConnection()
{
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
    // Qt stops unpacking a compressed body that grows past this at a bomb's
    // ratio and reports the reply as failed, so a bomb costs about the cap.
    request.setDecompressedSafetyCheckThreshold(MaxBodyBytes);
    // HTTP/2 over TLS has a record of stalled transfers in this Qt; HTTP/1.1 is all the peers need.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         mFollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                          : QNetworkRequest::ManualRedirectPolicy);
    if (timeout.count() > 0)
        request.setTransferTimeout(
            static_cast<int>(std::min<qint64>(timeout.count(), std::numeric_limits<int>::max())));
#if QT_CONFIG(ssl)
    if (!mAllowCertificateValidation) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        request.setSslConfiguration(tls);
    }
#endif
    bool hasContentType = false;
    for (const auto &header : mHeaders) {
        request.setRawHeader(header.first, header.second);
        hasContentType = hasContentType || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (mHasContent && !hasContentType && !mContentType.isEmpty())
        request.setRawHeader("Content-Type", mContentType);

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

void URLConnection::OnFinished()
{
    QNetworkReply *reply = mReply;
    if (!mTooLarge && reply->isOpen())
        OnReadyRead();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const bool compressed = reply->hasRawHeader("Content-Encoding");
    const QString url = mUrl;
    const QByteArray body = std::exchange(mBody, QByteArray());

    // The request is over before anyone hears of it, so a handler may send the next one.
    mReply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    if (mTooLarge) {
        emit Error(QStringLiteral("The reply from %1 is larger than %2 KiB").arg(url).arg(MaxBodyBytes / 1024));
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Qt reports an expired transfer time-out as a cancelled operation.
        emit Error(
            mTimeout.count() > 0
                ? QStringLiteral("Network time-out: no reply from %1 within %2 seconds").arg(url, secondsText(mTimeout))
                : QStringLiteral("Network time-out: no reply from %1").arg(url));
    } else if (isTransportFailure(error, status)) {
        if (error == QNetworkReply::RemoteHostClosedError && status != 0)
            emit Error(QStringLiteral("The reply from %1 was cut short: %2").arg(url, errorText));
        else if (error == QNetworkReply::UnknownContentError && compressed)
            // Qt says no more than "Decompression failed", for a damaged stream and a bomb alike.
            emit Error(QStringLiteral("The compressed reply from %1 is damaged or unpacks to more than %2 KiB")
                           .arg(url)
                           .arg(MaxBodyBytes / 1024));
        else
            emit Error(errorText);
    } else {
        emit ContentReceived(url, status, QString::fromUtf8(body));
    }
}
