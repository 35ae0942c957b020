#include "generator/QuickTags.h"

#include "generator/TagBuilders.h"
#include "generator/TagList.h"
#include "generator/TextSplitting.h"

QuickTags BuildQuickTags(const ClipFields &fields, const QString &typeLabel, const QString &typeKey)
{
    // The word tokens of the seven fields, title first, each word once in the
    // spelling of its first appearance. They feed the hashtag builder as they
    // are found, and splitting stops once it takes no more: the words after
    // that point would not change the result, and a long paste is not split
    // for nothing.
    TagList tokens;
    TikTokHashtagBuilder hashtags;
    for (const QString *text : {&fields.title, &fields.description, &fields.keywords, &fields.genres, &fields.mood,
                                &fields.audience, &fields.callToAction}) {
        const bool wantsMore = ForEachWord(*text, [&](QStringView word) {
            const int before = tokens.count();
            AddUnique(tokens, word);
            return tokens.count() == before || hashtags.addToken(tokens.at(before));
        });
        if (!wantsMore)
            break;
    }

    QuickTags tags;
    tags.tikTokHashtags = JoinValues(std::move(hashtags).finish(typeKey), QStringLiteral(" "));
    tags.youTubeTags = JoinValues(BuildYouTubeTags(fields, typeLabel, typeKey), QStringLiteral(", "));
    return tags;
}
