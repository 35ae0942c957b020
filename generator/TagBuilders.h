#pragma once

#include "generator/ClipFields.h"
#include "generator/TagList.h"

#include <QString>
#include <QStringList>

// The body of a hashtag made of one word token: the parts between "-", "_"
// and blanks, each reduced to its ASCII letters and digits and capitalised,
// run together. Empty when the token holds no ASCII letter or digit.
QString CamelForHashtag(const QString &text);

// Builds the hashtag list one word token at a time, so a caller can stop
// splitting its texts as soon as the list takes no more word hashtags.
class TikTokHashtagBuilder
{
public:
    static constexpr int maxWordHashtags = 20;

    // Adds "#" and the token's body unless the body is empty or equals an
    // entry regardless of case. False once the list holds the last word
    // hashtag it takes: later tokens would not be used.
    bool addToken(const QString &token);

    // The word hashtags followed by the fixed hashtags of the content-type
    // key and those of every type.
    TagList finish(const QString &typeKey) &&;

private:
    TagList mHashtags;
};

// "#" and the body of each token, in token order, up to 20 word hashtags,
// then the fixed hashtags of the content-type key and those of every type.
TagList BuildTikTokHashtags(const QStringList &tokens, const QString &typeKey);

// The phrases of the clip fields, then the fixed phrases of the content-type
// key, the content type's label and the phrase that every type gets.
TagList BuildYouTubeTags(const ClipFields &fields, const QString &typeLabel, const QString &typeKey);
