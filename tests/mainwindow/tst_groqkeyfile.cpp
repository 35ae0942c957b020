/*
 * Table-driven test of GroqKeyFile::KeyFromText, which picks a key out of a key file's text and
 * returns an empty string when it finds none. The rows set its rules. Lines end at CR LF, CR or LF
 * and are trimmed. The first line that starts with the gsk_ prefix, in any case, or that is at
 * least 25 characters long wins. A leading byte-order mark is dropped. A line is rejected if it
 * holds a control character other than tab, U+FFFD or an unpaired surrogate, and length is counted
 * in characters, not UTF-16 units.
 */
#include "ui/mainwindow/GroqKeyFile.h"

#include <QtTest>

class TestGroqKeyFile : public QObject
{
    Q_OBJECT

private slots:
    void keyFromText_data();
    void keyFromText();
};

void TestGroqKeyFile::keyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // A letter repeated 24 and 25 times, with no prefix, sits on either side of the length
    // threshold.
    const QString len24 = QString(24, 'k');
    const QString len25 = QString(25, 'k');

    QTest::addRow("empty file") << ""
                                << "";
    QTest::addRow("blank lines only") << " \r\n\t\n\r  "
                                      << "";
    QTest::addRow("prefixed key") << "gsk_abc"
                                  << "gsk_abc";
    QTest::addRow("prefix alone") << "gsk_"
                                  << "gsk_";
    QTest::addRow("prefix in other case") << "GsK_Secret"
                                          << "GsK_Secret";
    QTest::addRow("blanks around key trimmed") << "  \tgsk_abc  \n"
                                               << "gsk_abc";
    QTest::addRow("24 characters skipped") << len24 << "";
    QTest::addRow("25 characters accepted") << len25 << len25;
    // The prefix counts only at the start of the trimmed line; this 10-character line holds it
    // further in, so it is judged by length alone and skipped.
    QTest::addRow("prefix inside a line counts only by length") << "my gsk_key"
                                                                << "";
    // The 7-character note and the empty line are both skipped, and the line after the key is
    // never looked at.
    QTest::addRow("short notes skipped, key found") << "my key:\r\n\r\ngsk_abc\r\nignored"
                                                    << "gsk_abc";
    QTest::addRow("first candidate wins") << "gsk_first\ngsk_second"
                                          << "gsk_first";
    // This note is 29 characters long, which meets the length rule, so it is taken ahead of the
    // real key on the next line.
    QTest::addRow("long note taken before key") << "This is my personal key file.\ngsk_abc"
                                                << "This is my personal key file.";
    QTest::addRow("inner blanks kept") << "gsk_a b"
                                       << "gsk_a b";
    QTest::addRow("CR LF endings") << "note\r\ngsk_abc\r\n"
                                   << "gsk_abc";
    // If CR did not end a line, the note and the key would form one line that neither starts with
    // the prefix nor reaches 25 characters.
    QTest::addRow("CR endings") << "note\rgsk_abc\r"
                                << "gsk_abc";
    QTest::addRow("mixed endings") << "a\r\nb\rc\ngsk_abc\r\n"
                                   << "gsk_abc";
    // The mark must not count as part of the line, or the key would no longer start it.
    QTest::addRow("byte-order mark dropped") << QString(QChar(0xFEFF)) + "gsk_abc"
                                             << "gsk_abc";
    // A line with a control character in it is not text, so no key.
    const auto keyWith = [](char16_t c) {
        // The character goes between the prefix and more text, so the line would be accepted if
        // that character alone did not reject it.
        return QStringLiteral("gsk_a") + QChar(c) + QStringLiteral("b");
    };
    QTest::addRow("NUL inside a prefixed line") << keyWith(0) << "";
    QTest::addRow("NUL inside a long line") << len25 + QChar(0) << "";
    QTest::addRow("other control characters")
        << QStringList{keyWith(0x01), keyWith(0x1B), keyWith(0x7F), keyWith(0x85)}.join('\n') << "";
    QTest::addRow("NUL line skipped, key found") << QStringLiteral("gsk_") + QChar(0) + "x\ngsk_abc"
                                                 << "gsk_abc";
    QTest::addRow("tab inside kept") << "gsk_a\tb"
                                     << "gsk_a\tb";
    // Bytes that could not be read: U+FFFD in their place, or half a surrogate pair.
    QTest::addRow("U+FFFD ending a prefixed line") << QStringLiteral("gsk_caf") + QChar(0xFFFD) << "";
    QTest::addRow("U+FFFD inside a long line") << len25 + QChar(0xFFFD) + len25 << "";
    // The first line ends in U+FFFD and is skipped; the second holds a whole surrogate pair, which
    // is valid text and is returned along with the line.
    QTest::addRow("U+FFFD line skipped, whole surrogate pair kept")
        << QStringLiteral("gsk_") + QChar(0xFFFD) + QString::fromUtf8("\r\ngsk_🎵") << QString::fromUtf8("gsk_🎵");
    // The two halves of that same pair, alone or in reverse order, are not valid text and reject
    // their line.
    QTest::addRow("high surrogate alone") << keyWith(0xD83C) << "";
    QTest::addRow("low surrogate alone") << keyWith(0xDFB5) << "";
    QTest::addRow("surrogates in reverse order") << len25 + QChar(0xDFB5) + QChar(0xD83C) << "";
    // UTF-16 without a byte-order mark, read as UTF-8.
    QTest::addRow("UTF-16LE read as UTF-8") << QString::fromUtf8(
        QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("gsk_abc\r\n") + len25)))
                                            << "";
    // Characters, not UTF-16 units, are counted.
    QTest::addRow("24 characters beyond the BMP") << QString::fromUtf8("🎵").repeated(24) << "";
}

void TestGroqKeyFile::keyFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(GroqKeyFile::KeyFromText(text), expected);
}

// The test runs with no application object, so KeyFromText has to work on a string alone.
QTEST_APPLESS_MAIN(TestGroqKeyFile)
#include "tst_groqkeyfile.moc"
