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
// UTF-16 without a byte-order mark, say, read as UTF-8. So does U+FFFD, which reading
// puts for bytes that are not text in the file's encoding (a stray byte in UTF-8, an
// odd last byte in UTF-16), and so does half a surrogate pair, which UTF-16 reading
// lets through. A tab is white space.
bool HoldsNonText(const QString &line)
{
    if (!line.isValidUtf16())
        return true;
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) {
        return (c.category() == QChar::Other_Control && c != QLatin1Char('\t')) || c == QChar::ReplacementCharacter;
    });
}

bool LooksLikeKey(const QString &trimmedLine)
{
    if (HoldsNonText(trimmedLine))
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
