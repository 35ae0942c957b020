// Times a whole quick build (word tokens, both builders, joining) on
// generated clip texts of growing size, to show that it grows linearly. The
// quick build stops splitting words once the hashtags are complete, so the
// tag list is also timed alone on every word of the same texts.
#include "generator/QuickTags.h"
#include "generator/TextSplitting.h"

#include "TimeRuns.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <iterator>

namespace {

// Mostly distinct words, the hardest case for duplicate detection, mixed with
// repeats in other letter case, accented letters, hyphens and every
// separator the splitters know.
QString mixedText(qsizetype size, quint32 seed)
{
    static const char16_t alphabet[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789éüß-_'&";
    static const char *const separators[] = {" ", " ", " ", " ", ", ", "; ", "\n", "\r\n", " / ", " #", "  "};
    const qsizetype alphabetSize = qsizetype(std::size(alphabet)) - 1;
    QRandomGenerator random(seed);
    QStringList recent;
    QString text;
    text.reserve(size + 32);
    while (text.size() < size) {
        QString word;
        if (!recent.isEmpty() && random.bounded(5) == 0) {
            word = recent.at(int(random.bounded(recent.size()))).toUpper();
        } else {
            const int length = int(random.bounded(2, 11));
            for (int i = 0; i < length; ++i)
                word += QChar(alphabet[random.bounded(int(alphabetSize))]);
            if (recent.size() < 200)
                recent << word;
            else
                recent[int(random.bounded(200))] = word;
        }
        text += word;
        text += QString::fromLatin1(separators[random.bounded(int(std::size(separators)))]);
    }
    text.truncate(size);
    return text;
}

// The text spread over the seven fields, most of it in the two long ones.
ClipFields clipOfSize(qsizetype size)
{
    ClipFields fields;
    fields.title = mixedText(qMax<qsizetype>(size / 100, 20), 1);
    fields.description = mixedText(size * 55 / 100, 2);
    fields.keywords = mixedText(size * 30 / 100, 3);
    fields.genres = mixedText(size * 4 / 100, 4);
    fields.mood = mixedText(size * 4 / 100, 5);
    fields.audience = mixedText(size * 3 / 100, 6);
    fields.callToAction = mixedText(size * 3 / 100, 7);
    return fields;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    out << "best and median of 7 runs\n";
    for (const qsizetype size : {qsizetype(10) * 1024, qsizetype(100) * 1024, qsizetype(1024) * 1024}) {
        const ClipFields fields = clipOfSize(size);
        timeRuns(out, "quick build          ", size, [&fields] {
            const QuickTags tags = BuildQuickTags(fields, QStringLiteral("Music Video"), QStringLiteral("music-video"));
            Q_UNUSED(tags);
        });
        timeRuns(out, "tag list, every word ", size, [&fields] {
            TagList tokens;
            for (const QString *text : {&fields.title, &fields.description, &fields.keywords, &fields.genres,
                                        &fields.mood, &fields.audience, &fields.callToAction})
                AppendWordTokens(*text, tokens);
        });
    }
    return 0;
}
