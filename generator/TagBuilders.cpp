/*
 * Builds the two tag lists from the clip fields: word tokens become CamelCase hashtags, capped at
 * twenty before the fixed per-type hashtags are appended, and field phrases become YouTube tags
 * followed by fixed per-type phrases. The content-type key picks one of three rows of fixed
 * entries by a case-insensitive match, and any unknown key falls to the Other row. A
 * TikTokHashtagBuilder takes its addToken calls first and is then consumed by finish.
 */
#include "generator/TagBuilders.h"

#include "generator/TextSplitting.h"

namespace {

enum class TypeRow { MusicTrack, MusicVideo, Other };

// Example: "Music-Track" maps to MusicTrack, while "music track" without the hyphen maps to Other.
TypeRow typeRow(const QString &typeKey)
{
    if (typeKey.compare(QLatin1String("music-track"), Qt::CaseInsensitive) == 0)
        return TypeRow::MusicTrack;
    if (typeKey.compare(QLatin1String("music-video"), Qt::CaseInsensitive) == 0)
        return TypeRow::MusicVideo;
    return TypeRow::Other;
}

QStringList fixedHashtags(TypeRow row)
{
    QStringList hashtags;
    switch (row) {
    case TypeRow::MusicTrack:
        hashtags = {"#NewMusic", "#IndieArtist", "#NowPlaying", "#Songwriter"};
        break;
    case TypeRow::MusicVideo:
        hashtags = {"#MusicVideo", "#OfficialVideo", "#Visuals", "#DirectorLife"};
        break;
    case TypeRow::Other:
        hashtags = {"#ViralVideo", "#ContentCreator", "#CreatorTips"};
        break;
    }
    // Appended after each row's own entries, so every type ends with these three.
    hashtags << "#FYP"
             << "#Viral"
             << "#Quillora";
    return hashtags;
}

QStringList fixedPhrases(TypeRow row)
{
    switch (row) {
    case TypeRow::MusicTrack:
        return {"new music release", "official audio"};
    case TypeRow::MusicVideo:
        return {"official music video", "cinematic visuals"};
    case TypeRow::Other:
        break;
    }
    // Other breaks out of the switch and gets this single phrase.
    return {"viral video idea"};
}

} // namespace

QString CamelForHashtag(const QString &text)
{
    QString spaced = text;
    // Example: "lo-fi_beats now" splits into "lo", "fi", "beats" and "now", giving "LoFiBeatsNow";
    // a part such as "!!" cleans to empty and is skipped.
    spaced.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));

    QString body;
    for (const QString &part : spaced.split(QLatin1Char(' '))) {
        const QString cleaned = CleanToken(part);
        if (cleaned.isEmpty())
            continue;
        body += cleaned.left(1).toUpper();
        body += cleaned.mid(1).toLower();
    }
    return body;
}

bool TikTokHashtagBuilder::addToken(const QString &token)
{
    const QString body = CamelForHashtag(token);
    // True keeps the caller splitting: a token with no ASCII letter or digit adds nothing and uses
    // none of the limit.
    if (body.isEmpty())
        return true;
    AddUnique(mHashtags, QLatin1Char('#') + body);
    // Counted after the add, so the twentieth distinct hashtag returns false; a duplicate adds
    // nothing and returns the unchanged answer.
    return mHashtags.count() < maxWordHashtags;
}

TagList TikTokHashtagBuilder::finish(const QString &typeKey) &&
{
    // The fixed entries come after the limit and are not counted by it.
    for (const QString &hashtag : fixedHashtags(typeRow(typeKey)))
        AddUnique(mHashtags, hashtag);
    return std::move(mHashtags);
}

TagList BuildTikTokHashtags(const QStringList &tokens, const QString &typeKey)
{
    TikTokHashtagBuilder builder;
    for (const QString &token : tokens) {
        if (!builder.addToken(token))
            break;
    }
    return std::move(builder).finish(typeKey);
}

TagList BuildYouTubeTags(const ClipFields &fields, const QString &typeLabel, const QString &typeKey)
{
    // Keywords before the description and the call to action before the
    // audience: the phrase order differs from the word-token order on purpose.
    const std::initializer_list<const QString *> texts
        = {&fields.title, &fields.keywords,     &fields.description, &fields.genres,
           &fields.mood,  &fields.callToAction, &fields.audience};
    // Sized once for a long paste, so the list is not grown and copied
    // step by step.
    qsizetype most = 4;
    for (const QString *text : texts)
        most += MaxPhraseCount(*text);
    TagList tags;
    tags.reserve(most);
    for (const QString *text : texts)
        AppendPhrases(*text, tags);
    for (const QString &phrase : fixedPhrases(typeRow(typeKey)))
        AddUnique(tags, phrase);
    AddUnique(tags, typeLabel);
    AddUnique(tags, QStringLiteral("tiktok trend inspiration"));
    return tags;
}
