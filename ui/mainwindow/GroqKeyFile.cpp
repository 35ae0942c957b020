#include "ui/mainwindow/GroqKeyFile.h"

#include "desktop/text/LineEndings.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kKeyPrefix = QStringLiteral("gsk_");

// Lines this long are taken as keys even without the prefix, so that a key of
// another form still works.
constexpr int kMinUnprefixedKeyLength = 25;

// A NUL or another control character means the line is not plain text: a file in
// UTF-16 without a byte-order mark, say, read as UTF-8. A tab is white space.
bool HoldsControlCharacter(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\t'); });
}

bool LooksLikeKey(const QString &trimmedLine)
{
    if (HoldsControlCharacter(trimmedLine))
        return false;
    return trimmedLine.startsWith(kKeyPrefix, Qt::CaseInsensitive)
        || trimmedLine.toUcs4().size() >= kMinUnprefixedKeyLength;
}

} // namespace

namespace GroqKeyFile {

QString FileName()
{
    return QStringLiteral("Groq Key.txt");
}

QString KeyFromText(const QString &text)
{
    QString body = text;
    // An editor's byte-order mark would otherwise become part of the first key.
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    const QStringList lines = SplitLines(body);
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (LooksLikeKey(trimmed))
            return trimmed;
    }
    return QString();
}

} // namespace GroqKeyFile
