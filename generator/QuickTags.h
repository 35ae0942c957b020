#pragma once

#include "generator/ClipFields.h"

#include <QString>

// The two lines of a quick build: hashtags joined by blanks and YouTube tags
// joined by ", ".
struct QuickTags
{
    QString tikTokHashtags;
    QString youTubeTags;
};

// The whole quick build for the content type given by its label and key.
QuickTags BuildQuickTags(const ClipFields &fields, const QString &typeLabel, const QString &typeKey);
