#include "ui/mainwindow/GroqKeyFile.h"

#include "desktop/text/LineEndings.h"

#include <QStringList>

namespace {

const QString kKeyPrefix = QStringLiteral("gsk_");

// Lines this long are taken as keys even without the prefix, so that a key of
// another form still works.
constexpr int kMinUnprefixedKeyLength = 25;

bool LooksLikeKey(const QString &trimmedLine)
{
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
