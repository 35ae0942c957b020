/*
 * Builds chat-completion and model-list requests from the client's settings and turns each
 * finished reply into a signal. Requests go out through SetRequestHeaders and Send to the base URL
 * plus a fixed path. Replies come back through URLConnection's ContentReceived, which the
 * constructor connects to HandleContent. HandleContent passes non-200 replies to ErrorReceived;
 * otherwise ReplyPart picks the part to hand on. AddMessage and HandleContent both grow the same
 * pMessages, which SendChatCompletionRequest sends in full.
 */
#include "chatclient/GroqAPI.h"

const QString GroqAPI::DefaultBaseURL = QStringLiteral("https://api.groq.com");
const QString GroqAPI::ChatCompletionPath = QStringLiteral("/openai/v1/chat/completions");
const QString GroqAPI::ModelsPath = QStringLiteral("/openai/v1/models");

namespace {

// Any value that is not an object or array throws a JSONException naming `what`, so every
// malformed reply ends in the same catch in HandleContent.
JSONItem itemOf(const QVariant &value, const QString &what)
{
    if (!JSONItem::IsItem(value))
        throw JSONException(QStringLiteral("\"%1\" is not a JSON object or array").arg(what));
    return value.value<JSONItem>();
}

// What a 200 reply hands on: the first choice's message of a chat completion,
// or the model list. The rest of the reply is gone on return, so the part
// holds its data alone and can move into the conversation.
JSONItem ReplyPart(const QString &body, QString &kind)
{
    const JSONItem reply(body);
    if (reply.IsArray())
        throw JSONException(QStringLiteral("The reply is not a JSON object"));
    // A reply without an "object" member gets an empty kind and so reaches the throw below.
    kind = reply.Lookup(QStringLiteral("object"), QString()).toString();
    if (kind == QLatin1String("chat.completion")) {
        const JSONItem choice = itemOf(reply.Value(QStringLiteral("choices")), QStringLiteral("choices")).ChildAt(0);
        JSONItem message = itemOf(choice.Value(QStringLiteral("message")), QStringLiteral("message"));
        // An array under "message" passes itemOf but is rejected here, because the conversation
        // holds role/content objects like those AddMessage builds.
        if (message.IsArray())
            throw JSONException(QStringLiteral("\"message\" is not a JSON object"));
        return message;
    }
    if (kind == QLatin1String("list"))
        return itemOf(reply.Value(QStringLiteral("data")), QStringLiteral("data"));
    // Silence here would leave the caller waiting for good.
    throw JSONException(QStringLiteral("Unknown reply kind \"%1\"").arg(kind));
}

} // namespace

GroqAPI::GroqAPI(QObject *parent)
    : URLConnection(parent)
    , mBaseURL(DefaultBaseURL)
    , mRequestTimeout(DefaultRequestTimeout)
    , pMessages(QStringLiteral("[]"))
{
    // Every completed reply reaches HandleContent through this connection, whatever its status.
    connect(this, &URLConnection::ContentReceived, this, &GroqAPI::HandleContent);
}

// clang-format off
QString GroqAPI::APIKey() const { return mAPIKey; }
void GroqAPI::SetAPIKey(const QString &key) { mAPIKey = key; }
QString GroqAPI::Model() const { return mModel; }
void GroqAPI::SetModel(const QString &model) { mModel = model; }
QString GroqAPI::SystemMessage() const { return mSystemMessage; }
void GroqAPI::SetSystemMessage(const QString &message) { mSystemMessage = message; }
bool GroqAPI::Memory() const { return mMemory; }
void GroqAPI::SetMemory(bool memory) { mMemory = memory; }
qint64 GroqAPI::MaxTokens() const { return mMaxTokens; }
void GroqAPI::SetMaxTokens(qint64 maxTokens) { mMaxTokens = maxTokens; }
double GroqAPI::Temperature() const { return mTemperature; }
void GroqAPI::SetTemperature(double temperature) { mTemperature = temperature; }
double GroqAPI::TopP() const { return mTopP; }
void GroqAPI::SetTopP(double topP) { mTopP = topP; }
qint64 GroqAPI::MaxContextTokens() const { return mMaxContextTokens; }
void GroqAPI::SetMaxContextTokens(qint64 tokens) { mMaxContextTokens = tokens; }
QVariant GroqAPI::Stop() const { return mStop; }
void GroqAPI::SetStop(const QVariant &stop) { mStop = stop; }
QString GroqAPI::BaseURL() const { return mBaseURL; }
void GroqAPI::SetBaseURL(const QString &baseURL) { mBaseURL = baseURL; }
std::chrono::milliseconds GroqAPI::RequestTimeout() const { return mRequestTimeout; }
void GroqAPI::SetRequestTimeout(std::chrono::milliseconds timeout) { mRequestTimeout = timeout; }
// clang-format on

void GroqAPI::AddMessage(const QString &role, const QString &content)
{
    const QString kind = role.toLower();
    // The check uses the lowered role, but the message keeps `role` as given, so "User" is stored
    // as "User".
    if (kind != QLatin1String("user") && kind != QLatin1String("assistant") && kind != QLatin1String("system"))
        return;
    if (content.trimmed().isEmpty())
        return;
    // Without memory, each accepted message replaces the whole conversation, so a request carries
    // only the system message (if not blank) and this message. A blank or unknown-role message
    // returns above and leaves the old conversation intact.
    if (!mMemory) {
        pMessages.RemoveAll();
        if (!mSystemMessage.trimmed().isEmpty()) {
            JSONItem system;
            system.SetValue(QStringLiteral("role"), QStringLiteral("system"));
            system.SetValue(QStringLiteral("content"), mSystemMessage);
            pMessages.Add(QVariant::fromValue(system));
        }
    }
    JSONItem message;
    message.SetValue(QStringLiteral("role"), role);
    message.SetValue(QStringLiteral("content"), content);
    pMessages.Add(QVariant::fromValue(message));
}

// Chat and model requests both set these; an empty key is sent as "Bearer " alone.
void GroqAPI::SetRequestHeaders()
{
    RequestHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    RequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + mAPIKey);
}

void GroqAPI::SendChatCompletionRequest()
{
    JSONItem body;
    // The conversation goes whole, including replies HandleContent appended, so with memory on
    // each request grows by every turn.
    body.SetValue(QStringLiteral("messages"), QVariant::fromValue(pMessages));
    body.SetValue(QStringLiteral("model"), mModel);
    body.SetValue(QStringLiteral("temperature"), mTemperature);
    body.SetValue(QStringLiteral("max_tokens"), mMaxTokens);
    body.SetValue(QStringLiteral("top_p"), mTopP);
    body.SetValue(QStringLiteral("stop"), mStop);

    SetRequestHeaders();
    SetRequestContent(body.ToString(), QStringLiteral("application/json"));
    Send(QStringLiteral("POST"), mBaseURL + ChatCompletionPath, mRequestTimeout);
}

void GroqAPI::GetAvailableModels()
{
    SetRequestHeaders();
    Send(QStringLiteral("GET"), mBaseURL + ModelsPath, mRequestTimeout);
}

void GroqAPI::HandleContent(const QString &url, int httpStatus, const QString &body)
{
    if (httpStatus != 200) {
        emit ErrorReceived(this, url, httpStatus, body);
        return;
    }
    // The handlers run inside this block, so a JSONException they let out is reported too.
    try {
        QString kind;
        JSONItem part = ReplyPart(body, kind);
        if (kind == QLatin1String("chat.completion")) {
            // The message is appended before the signal, so handlers see a conversation that
            // already ends with this reply.
            pMessages.Add(std::move(part));
            emit ResponseReceived(this, kind, pMessages);
        } else {
            // Model lists are reported under "available.models" rather than the reply's own
            // "list", and leave the conversation unchanged.
            emit ResponseReceived(this, QStringLiteral("available.models"), part);
        }
    } catch (const JSONException &) {
        // A 200 body that cannot be read is reported with the whole body, so the handler sees
        // exactly what arrived.
        emit ErrorReceived(this, url, 200, body);
    }
}
