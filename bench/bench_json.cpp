// Times replies of hostile shapes through the path a real reply takes: the chat
// client's parsing, then the answer's extraction, the two blocks and their
// validation; and the two result areas taking one long unbroken run, many runs just
// short of the length where they stop wrapping at word boundaries, a Hangul run, Thai
// without blanks and Latin prose. Each shape is timed at 100 KB and 1 MB, to show that
// it grows linearly, as is the check for long runs alone. Last, one keystroke in a
// long text, in a result area and in a plain QPlainTextEdit.
#include "ai/AssistantAnswer.h"
#include "ai/ResultBlocks.h"
#include "ai/TagBlockValidation.h"
#include "chatclient/GroqAPI.h"
#include "desktop/text/UnbreakableRun.h"
#include "desktop/widgets/DesktopTextArea.h"

#include "TimeRuns.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <tuple>

namespace {

// A chat.completion reply whose assistant message has `content` as its raw JSON.
QString replyWithContent(const QString &content)
{
    return QStringLiteral(
               R"({"object":"chat.completion","choices":[{"index":0,"message":{"role":"assistant","content":)")
        + content + QStringLiteral("}}]}");
}

// Repeats `unit` inside `open`...`close` until the text is about `size` long.
QString repeated(const QString &open, const QString &unit, const QString &close, qsizetype size)
{
    QString text = open;
    text.reserve(size + unit.size() + close.size());
    while (text.size() + unit.size() + close.size() < size)
        text += unit;
    if (text.endsWith(u','))
        text.chop(1);
    return text + close;
}

QString emptyObjects(qsizetype size)
{
    return repeated(QStringLiteral("["), QStringLiteral("{},"), QStringLiteral("]"), size);
}

QString manyMembers(qsizetype size)
{
    QString text = QStringLiteral("{");
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("\"member%1\":%1,").arg(i);
    text.chop(1);
    return text + u'}';
}

QString longString(qsizetype size)
{
    return u'"' + QString(size, QLatin1Char('x')) + u'"';
}

// Chains of arrays nested up to the parser's limit, side by side, with strings inside.
QString deepNesting(qsizetype size)
{
    const int depth = JSONItem::MaxDepth - 5; // the reply's own five levels come on top
    const QString chain
        = QString(depth, QLatin1Char('[')) + QStringLiteral(R"("a","b","c")") + QString(depth, QLatin1Char(']')) + u',';
    return repeated(QStringLiteral("["), chain, QStringLiteral("]"), size);
}

QString manyTextParts(qsizetype size)
{
    return repeated(QStringLiteral("["), QStringLiteral(R"({"type":"text","text":"#tag "},)"), QStringLiteral("]"),
                    size);
}

// `unit` repeated to `size` UTF-16 units.
QString repeatedTo(const QString &unit, qsizetype size)
{
    QString text;
    text.reserve(size + unit.size());
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    return text;
}

// What the window does with a chat.completion conversation, minus the widgets.
void processConversation(const JSONItem &conversation)
{
    const ai::ResultBlocks blocks = ai::ResultBlocksFromAnswer(ai::AssistantAnswer(conversation), QString());
    QString reason;
    ai::ValidateGeneratedTagFields(blocks.tiktok, blocks.youtube, reason);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "best and median of 5 runs\n";

    GroqAPI client;
    QObject::connect(&client, &GroqAPI::ResponseReceived, &client,
                     [](GroqAPI *, const QString &, const JSONItem &data) { processConversation(data); });
    QObject::connect(&client, &GroqAPI::ErrorReceived, &client,
                     [](GroqAPI *, const QString &, int, const QString &) { qFatal("the reply was refused"); });

    const struct
    {
        const char *name;
        std::function<QString(qsizetype)> content;
    } shapes[] = {
        {"array of empty objects  ", emptyObjects},  {"object of many members  ", manyMembers},
        {"one long string         ", longString},    {"nesting up to the limit ", deepNesting},
        {"content of many parts   ", manyTextParts},
    };
    for (const auto &shape : shapes) {
        for (const qsizetype size : {qsizetype(100) * 1024, qsizetype(1024) * 1024}) {
            const QString reply = replyWithContent(shape.content(size));
            // The signal URLConnection raises when a whole reply has arrived. The
            // conversation restarts untimed, as the next request's prompt restarts it.
            timeRuns(
                out, shape.name, reply.size(),
                [&] { emit client.ContentReceived(QStringLiteral("bench"), 200, reply); }, 5,
                [&] { client.AddMessage(QStringLiteral("user"), QStringLiteral("prompt")); });
        }
    }

    // The main window's two result areas, at their size there; and two plain
    // QPlainTextEdits that always break lines anywhere, for Qt's own cost.
    QWidget window, plainWindow;
    DesktopTextArea tiktok, youtube;
    QPlainTextEdit plainTiktok, plainYoutube;
    for (auto [frame, first, second] :
         {std::tuple<QWidget *, QPlainTextEdit *, QPlainTextEdit *>{&window, &tiktok, &youtube},
          {&plainWindow, &plainTiktok, &plainYoutube}}) {
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(first);
        layout->addWidget(second);
        frame->resize(560, 300);
        frame->show();
    }
    plainTiktok.setWordWrapMode(QTextOption::WrapAnywhere);
    plainYoutube.setWordWrapMode(QTextOption::WrapAnywhere);
    const auto fill = [&](QWidget &frame, QPlainTextEdit &first, QPlainTextEdit &second, const char *name,
                          const std::function<QString(qsizetype)> &text, std::initializer_list<qsizetype> sizes) {
        for (const qsizetype size : sizes) {
            const QString content = text(size);
            timeRuns(
                out, name, size,
                [&] {
                    first.setPlainText(content);
                    second.setPlainText(content);
                    QCoreApplication::processEvents(); // lays out again once the scroll bars show
                    frame.grab();
                },
                5,
                [&] {
                    first.clear();
                    second.clear();
                    QCoreApplication::processEvents();
                });
        }
    };
    const auto fillAreas
        = [&](const char *name, const std::function<QString(qsizetype)> &text, std::initializer_list<qsizetype> sizes) {
              fill(window, tiktok, youtube, name, text, sizes);
          };
    const auto latinRun = [](qsizetype size) {
        return QString(size, QLatin1Char('x'));
    };
    const auto hangulRun = [](qsizetype size) {
        return repeatedTo(QStringLiteral("여름밤의새노래"), size);
    };
    // Qt finds the breaks between Thai words with a dictionary.
    const auto thai = [](qsizetype size) {
        return repeatedTo(QStringLiteral("เพลงใหม่สำหรับคืนฤดูร้อนที่ทุกคนรอคอย"), size);
    };
    const auto prose = [](qsizetype size) {
        return repeatedTo(QStringLiteral("Summer nights and a new song to dance to. "), size);
    };
    // Also at the reply cap, the longest text a reply can bring.
    const qsizetype cap = URLConnection::MaxBodyBytes;
    const std::initializer_list<qsizetype> withCap = {qsizetype(100) * 1024, cap, qsizetype(1024) * 1024};
    // The check for a run too long to wrap at word boundaries, alone.
    for (const auto &[name, text] :
         {std::pair<const char *, std::function<QString(qsizetype)>>{"run check, one run      ", latinRun},
          {"run check, Hangul run   ", hangulRun},
          {"run check, Thai         ", thai},
          {"run check, prose        ", prose}}) {
        for (const qsizetype size : {qsizetype(100) * 1024, qsizetype(1024) * 1024}) {
            const QString content = text(size);
            qsizetype longest = 0;
            timeRuns(out, name, size, [&] { longest = LongestUnbreakableRun(content); });
            if (longest == 0)
                qFatal("no run found");
        }
    }
    fillAreas("result areas, one run   ", latinRun, withCap);
    // Runs each as long as a run can be and still wrap at word boundaries, between spaces.
    const QString longestWrappedAtWords(DesktopTextArea::LongestRunWrappedAtWords, QLatin1Char('x'));
    fillAreas("result areas, many runs ",
              [&](qsizetype size) { return repeated(QString(), longestWrappedAtWords + u' ', QString(), size); },
              {qsizetype(100) * 1024, qsizetype(1024) * 1024});
    // Hangul keeps its syllables together between blanks, as Latin keeps letters.
    fillAreas("result areas, Hangul run", hangulRun, withCap);
    fillAreas("result areas, Thai      ", thai, withCap);
    fillAreas("result areas, prose     ", prose, withCap);
    fill(plainWindow, plainTiktok, plainYoutube, "anywhere, one run       ", latinRun, {cap});
    fill(plainWindow, plainTiktok, plainYoutube, "anywhere, Hangul run    ", hangulRun, {cap});
    fill(plainWindow, plainTiktok, plainYoutube, "anywhere, Thai          ", thai, {cap});
    plainWindow.hide();

    // One keystroke in the middle of 500 KB of paragraphs of 2,000 characters, in a result
    // area and in a plain QPlainTextEdit in the same wrap mode.
    QString paragraph = repeatedTo(QStringLiteral("Summer nights and a new song to dance to. "), 2000);
    paragraph.back() = u'\n';
    const QString paragraphs = paragraph.repeated(250);
    QPlainTextEdit plain;
    plain.resize(560, 150);
    plain.show();
    for (QPlainTextEdit *edit : {static_cast<QPlainTextEdit *>(&tiktok), &plain}) {
        edit->setPlainText(paragraphs);
        QTextCursor cursor(edit->document()->findBlockByNumber(125));
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, 100);
        edit->setTextCursor(cursor);
        QCoreApplication::processEvents();
        if (edit->wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
            qFatal("the two edits wrap differently");
        bool typed = false;
        timeRuns(
            out, edit == &plain ? "keystroke, QPlainTextEdit" : "keystroke, result area ", paragraphs.size(),
            [&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(edit, &press);
                QCoreApplication::sendEvent(edit, &release);
                QCoreApplication::processEvents(); // paints the changed lines
                typed = true;
            },
            21,
            [&] {
                if (typed)
                    edit->textCursor().deletePreviousChar();
                typed = false;
                QCoreApplication::processEvents();
            });
    }
    return 0;
}
