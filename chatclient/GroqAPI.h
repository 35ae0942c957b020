#pragma once

#include "desktop/json/JSONItem.h"
#include "desktop/net/URLConnection.h"

#include <QString>
#include <QVariant>

#include <chrono>

// Client of the hosted chat-completion service.
//
// It keeps the conversation, sends it with the settings below and a bearer
// key, and reports each reply through one of two signals, emitted after the
// request is over (so a handler may change settings, add messages and send
// again on the same client):
//   ResponseReceived("chat.completion", whole conversation) - the first
//       choice's message has been appended to the conversation;
//   ResponseReceived("available.models", model list);
//   ErrorReceived - a status other than 200, or a 200 body that is not one of
//       the replies above. A JSONException thrown by a ResponseReceived
//       handler (connected directly) is reported here too, with status 200.
// A request whose connection fails raises neither; URLConnection::Error
// reports it.
class GroqAPI : public URLConnection
{
    Q_OBJECT
    Q_PROPERTY(QString APIKey READ APIKey WRITE SetAPIKey)
    Q_PROPERTY(QString Model READ Model WRITE SetModel)
    Q_PROPERTY(QString SystemMessage READ SystemMessage WRITE SetSystemMessage)
    Q_PROPERTY(bool Memory READ Memory WRITE SetMemory)
    Q_PROPERTY(qint64 MaxTokens READ MaxTokens WRITE SetMaxTokens)
    Q_PROPERTY(double Temperature READ Temperature WRITE SetTemperature)
    Q_PROPERTY(double TopP READ TopP WRITE SetTopP)
    Q_PROPERTY(qint64 max_context_tokens READ MaxContextTokens WRITE SetMaxContextTokens)

public:
    explicit GroqAPI(QObject *parent = nullptr);

    static const QString DefaultBaseURL;     // "https://api.groq.com"
    static const QString ChatCompletionPath; // "/openai/v1/chat/completions"
    static const QString ModelsPath;         // "/openai/v1/models"
    static constexpr std::chrono::milliseconds DefaultRequestTimeout{60000};

    QString APIKey() const;
    void SetAPIKey(const QString &key);
    QString Model() const;
    void SetModel(const QString &model);
    QString SystemMessage() const;
    void SetSystemMessage(const QString &message);
    bool Memory() const;
    void SetMemory(bool memory);
    qint64 MaxTokens() const;
    void SetMaxTokens(qint64 maxTokens);
    double Temperature() const;
    void SetTemperature(double temperature);
    double TopP() const;
    void SetTopP(double topP);
    qint64 MaxContextTokens() const; // kept for the settings; not sent
    void SetMaxContextTokens(qint64 tokens);
    // Sent as "stop"; null unless set.
    QVariant Stop() const;
    void SetStop(const QVariant &stop);

    // Where requests go and how long they may take; tests point these at a local server.
    QString BaseURL() const;
    void SetBaseURL(const QString &baseURL);
    std::chrono::milliseconds RequestTimeout() const;
    void SetRequestTimeout(std::chrono::milliseconds timeout);

    // Ignored unless role is "user", "assistant" or "system" (letter case
    // ignored) and content is not blank. Without Memory the conversation
    // first restarts, with the system message first when there is one.
    void AddMessage(const QString &role, const QString &content);

    // Start a request and return at once; throw std::runtime_error (or
    // JSONException for a Stop value JSON cannot hold) when it cannot start.
    void SendChatCompletionRequest();
    void GetAvailableModels();

signals:
    void ErrorReceived(GroqAPI *sender, QString url, int httpStatus, QString body);
    void ResponseReceived(GroqAPI *sender, QString kind, JSONItem data);

private:
    void SetRequestHeaders();
    void HandleContent(const QString &url, int httpStatus, const QString &body);

    QString mAPIKey;
    QString mModel;
    QString mSystemMessage;
    bool mMemory = false;
    qint64 mMaxTokens = 1024;
    double mTemperature = 1.0;
    double mTopP = 1.0;
    qint64 mMaxContextTokens = 8192;
    QVariant mStop;
    QString mBaseURL;
    std::chrono::milliseconds mRequestTimeout;
    JSONItem pMessages;
};
