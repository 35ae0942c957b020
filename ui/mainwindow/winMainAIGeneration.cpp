// The main window's AI generation: the AI button, sending and retrying, the chat
// client's events and the two result areas. The window reads its controls and writes the
// areas here; what the answer says and what to do next is decided in ai/.

#include "ui/mainwindow/winMain.h"

#include "ai/AIPrompt.h"
#include "ai/AIRetry.h"
#include "ai/AssistantAnswer.h"
#include "ai/ResultBlocks.h"
#include "ai/TagBlockValidation.h"
#include "chatclient/GroqAPI.h"
#include "desktop/files/DateTime.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/MessageBox.h"

#include <QScopeGuard>

#include <exception>

void winMain::btnGenerateAI_Pressed(DesktopCustomButton *)
{
    ClearPlaceholder(txtDescription());
    ClearPlaceholder(txtKeywords());
    SendAIRequest(QString());
}

bool winMain::SendAIRequest(const QString &retryNote)
{
    if (!HasClipInput(ReadClipFields())) {
        MessageBox::Show(QStringLiteral("Add a title, description, or keywords before asking AI."), this);
        txtDescription()->setFocus();
        return false;
    }

    const QString key = LoadGroqApiKey();
    if (key.trimmed().isEmpty()) {
        MessageBox::Show(QStringLiteral("Add your AI service API key to Groq Key.txt or in the inspector."), this);
        return false;
    }

    const bool fresh = retryNote.trimmed().isEmpty();
    if (fresh)
        mAIRetryCount = 0;

    GroqAPI *client = Groq();
    client->SetAPIKey(key);
    client->SetMemory(false);
    client->SetSystemMessage(QStringLiteral("You create viral social metadata for musicians and creators."));
    client->SetMaxTokens(1024);
    client->SetTemperature(0.7);
    // Without memory this restarts the conversation: system message, then the prompt.
    client->AddMessage(QStringLiteral("user"), BuildAIPrompt(retryNote));

    mAwaitingAI = true;
    SetBusyState(true, fresh ? ai::RequestingStatus() : ai::RetryingStatus(mAIRetryCount));
    try {
        client->SendChatCompletionRequest();
        return true;
    } catch (const std::exception &error) {
        mAwaitingAI = false;
        SetBusyState(false, QStringLiteral("Unable to reach AI service: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

bool winMain::RetryAIRequest(const QString &note)
{
    if (!ai::MayRetry(mAIRetryCount))
        return false;
    ++mAIRetryCount;
    return SendAIRequest(note);
}

QString winMain::BuildAIPrompt(const QString &retryNote) const
{
    ai::AIPromptInput input;
    static_cast<ClipFields &>(input) = ReadClipFields();
    input.videoType = SelectedVideoType();
    input.videoTypeKey = SelectedVideoTypeKey();
    input.includeHooks = chkIncludeHooks()->Value();
    input.boostCommunity = chkBoostCommunity()->Value();
    input.retryNote = retryNote;
    return ai::BuildAIPrompt(input);
}

void winMain::Groq_ResponseReceived(GroqAPI *, const QString &kind, const JSONItem &data)
{
    // Whichever way the answer is handled, the generation's busy state ends with its last attempt.
    const auto settle = qScopeGuard([this] { EndGenerationWhenIdle(); });

    if (kind == QLatin1String("available.models")) {
        // A model list is no answer to a chat request: an awaited generation ends incomplete.
        if (mAwaitingAI)
            mAwaitingAI = false;
        else
            lblStatus()->setText(QStringLiteral("AI models ready"));
        return;
    }
    if (kind != QLatin1String("chat.completion"))
        return;

    const QString answer = ai::AssistantAnswer(data);
    if (!answer.trimmed().isEmpty()) {
        if (ProcessAIContent(answer)) {
            mAwaitingAI = false;
            SetBusyState(false, QStringLiteral("AI tags ready ") + DateTime::Now().SQLDateTime());
            return;
        }
        if (mAwaitingAI)
            return; // a retry is in flight
    } else if (RetryAIRequest(QStringLiteral("The response content was empty."))) {
        return;
    }
    mAwaitingAI = false;
}

void winMain::Groq_ErrorReceived(GroqAPI *, const QString &, int httpStatus, const QString &)
{
    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("Groq error ") + QString::number(httpStatus));
}

void winMain::Groq_Error(GroqAPI *, const QString &message)
{
    // Neither chat event comes for a request that got no reply; end the wait here.
    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("Unable to reach AI service: ") + message);
}

void winMain::EndGenerationWhenIdle()
{
    if (mAwaitingAI)
        return;
    // Every outcome turns the busy state off with its own text, so a window still busy
    // here has shown none; nor has an idle one whose status line shows no outcome.
    if (mIsBusy || ai::ShowsNoOutcome(lblStatus()->text()))
        SetBusyState(false, QStringLiteral("AI response incomplete"));
}

bool winMain::ProcessAIContent(const QString &answer)
{
    const ai::ResultBlocks blocks = ai::ResultBlocksFromAnswer(answer, txtDescription()->toPlainText());
    ApplyAIResult(blocks);

    QString reason;
    if (ValidateGeneratedTagFields(blocks, reason))
        return true;
    if (RetryAIRequest(reason))
        return false;

    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("AI output invalid after retries"));
    MessageBox::Show(ai::GaveUpMessage(mAIRetryCount), this);
    return false;
}

void winMain::ApplyAIResult(const ai::ResultBlocks &blocks)
{
    txtTikTokHashtags()->setPlainText(blocks.tiktok);
    txtYouTubeTags()->setPlainText(blocks.youtube);
}

bool winMain::ValidateGeneratedTagFields(const ai::ResultBlocks &blocks, QString &reason) const
{
    return ai::ValidateGeneratedTagFields(blocks.tiktok, blocks.youtube, reason);
}
