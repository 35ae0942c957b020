/*
 * Decides whether a generation may retry and supplies its status texts. ShowsNoOutcome recognises
 * RequestingStatus and every RetryingStatus through their shared wording, so any change to those
 * texts must keep kRetryingPrefix matching.
 */
#include "ai/AIRetry.h"

#include "ai/AILimits.h"

namespace ai {

namespace {

const QString kRetryingPrefix = QStringLiteral("Retrying AI validation (");

} // namespace

bool MayRetry(int retries)
{
    return retries < MaxRetries;
}

QString RequestingStatus()
{
    return QStringLiteral("Requesting AI inspiration...");
}

QString RetryingStatus(int retry)
{
    return kRetryingPrefix + QStringLiteral("%1/%2)...").arg(retry).arg(MaxRetries);
}

bool ShowsNoOutcome(const QString &status)
{
    return status.trimmed().isEmpty() || status.compare(RequestingStatus(), Qt::CaseInsensitive) == 0
        || status.startsWith(kRetryingPrefix, Qt::CaseInsensitive);
}

QString GaveUpMessage(int retries)
{
    // The + 1 counts the first request, so 3 retries give "after 4 attempts".
    return QStringLiteral("AI could not generate a valid hook/tag layout after %1 attempts.").arg(retries + 1);
}

} // namespace ai
