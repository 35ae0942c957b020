#pragma once

#include <QString>

namespace ai {

// An AI generation is one request and at most MaxRetries automatic retries, each sent
// after an answer failed the checks. These are its decision and the texts that show it.

// Whether a generation that has made `retries` retries may make one more.
bool MayRetry(int retries);

// The status line while the first request of a generation is awaited.
QString RequestingStatus();

// The status line while retry `retry` (1 to MaxRetries) is awaited: "Retrying AI
// validation (2/3)...".
QString RetryingStatus(int retry);

// True while `status` is blank or still reads as a request being awaited (either text
// above, letter case ignored): no outcome has been shown yet.
bool ShowsNoOutcome(const QString &status);

// The message after the last answer of a generation with `retries` retries failed; the
// first request counts as an attempt too.
QString GaveUpMessage(int retries);

} // namespace ai
