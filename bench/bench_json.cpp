// Times replies of hostile shapes through the path a real reply takes: the chat
// client's parsing, then the answer's extraction, the two blocks and their
// validation; and the two result areas taking one long unbroken run, or many runs
// just short of the length where they stop wrapping at word boundaries. Each shape
// is timed at 100 KB and 1 MB, to show that it grows linearly.
#include "ai/AssistantAnswer.h"
#include "ai/ResultBlocks.h"
#include "ai/TagBlockValidation.h"
#include "chatclient/GroqAPI.h"
#include "desktop/widgets/DesktopTextArea.h"

#include "TimeRuns.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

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

    // The main window's two result areas, at their size there.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    DesktopTextArea tiktok, youtube;
    layout->addWidget(&tiktok);
    layout->addWidget(&youtube);
    window.resize(560, 300);
    window.show();
    // Also at the reply cap, the longest run a reply can bring.
    for (const qsizetype size :
         {qsizetype(100) * 1024, qsizetype(URLConnection::MaxBodyBytes), qsizetype(1024) * 1024}) {
        const QString run(size, QLatin1Char('x'));
        timeRuns(
            out, "result areas, one run   ", size,
            [&] {
                tiktok.setPlainText(run);
                youtube.setPlainText(run);
                QCoreApplication::processEvents(); // lays out again once the scroll bars show
                window.grab();
            },
            5,
            [&] {
                tiktok.clear();
                youtube.clear();
                QCoreApplication::processEvents();
            });
    }
    // Runs each as long as a run can be and still wrap at word boundaries, between spaces.
    const QString longestWrappedAtWords(DesktopTextArea::LongestRunWrappedAtWords, QLatin1Char('x'));
    for (const qsizetype size : {qsizetype(100) * 1024, qsizetype(1024) * 1024}) {
        const QString runs = repeated(QString(), longestWrappedAtWords + u' ', QString(), size);
        timeRuns(
            out, "result areas, many runs ", size,
            [&] {
                tiktok.setPlainText(runs);
                youtube.setPlainText(runs);
                QCoreApplication::processEvents();
                window.grab();
            },
            5,
            [&] {
                tiktok.clear();
                youtube.clear();
                QCoreApplication::processEvents();
            });
    }
    return 0;
}
