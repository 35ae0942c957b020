#pragma once

#include "generator/ClipFields.h"

#include <QString>

namespace ai {

// Everything one AI prompt is built from, read from the main window in one place.
struct AIPromptInput : ClipFields
{
    QString videoType;    // the content type's label
    QString videoTypeKey; // and its key
    bool includeHooks = false;
    bool boostCommunity = false;
    QString retryNote; // blank for a fresh request
};

// The user prompt of one attempt: the clip's non-blank details, what the two
// options ask for when ticked, the format rules the result is checked against
// and, on a retry, why the previous answer failed. Lines are joined by the
// native line ending; the result is never blank.
QString BuildAIPrompt(const AIPromptInput &input);

} // namespace ai
