// The main window's AI generation: the AI button, sending and retrying, the chat
// client's events, and writing and checking the two result areas. The text work is
// done by the window-free functions beside this file.

#include "ai/AIPrompt.h"
#include "ai/AnswerObject.h"
#include "ai/AssistantContent.h"
#include "ai/HookBlock.h"
#include "ai/JSONPayload.h"
#include "desktop/text/LineEndings.h"
#include "ai/TagBlockValidation.h"
#include "ai/VariantText.h"
#include "chatclient/GroqAPI.h"
#include "desktop/files/DateTime.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "generator/TagList.h"
#include "ui/mainwindow/winMain.h"
#include "ui/mainwindow/winMainDesign.h"

#include <exception>

namespace {

const QString kRequestingText = QStringLiteral("Requesting AI inspiration...");
const QString kRetryingPrefix = QStringLiteral("Retrying AI validation (");
constexpr int kMaxRetries = 3;

// True while the status line still shows that an answer is awaited, so no outcome has
// been shown yet.
bool ShowsNoOutcome(const QString &status)
{
    return status.trimmed().isEmpty() || status.compare(kRequestingText, Qt::CaseInsensitive) == 0
        || status.startsWith(kRetryingPrefix, Qt::CaseInsensitive);
}

} // namespace

void winMain::btnGenerateAI_Pressed(DesktopCustomButton *)
{
    ClearPlaceholder(txtDescription(), winMainDesign::DescriptionPlaceholder());
    ClearPlaceholder(txtKeywords(), winMainDesign::KeywordsPlaceholder());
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
    SetBusyState(true, fresh ? kRequestingText
                             : kRetryingPrefix + QString::number(mAIRetryCount) + QStringLiteral("/3)..."));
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
    if (mAIRetryCount >= kMaxRetries)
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
    if (kind == QLatin1String("available.models")) {
        lblStatus()->setText(QStringLiteral("AI models ready"));
        return;
    }
    if (kind != QLatin1String("chat.completion"))
        return;

    // The answer is the last assistant message of the conversation.
    QString answer;
    for (int i = data.Count() - 1; i >= 0; --i) {
        const QVariant entry = data.ValueAt(i);
        if (!JSONItem::IsItem(entry))
            continue;
        const JSONItem message = entry.value<JSONItem>();
        if (ai::VariantText(message.Lookup(QStringLiteral("role"), QString()))
                .compare(QLatin1String("assistant"), Qt::CaseInsensitive) != 0)
            continue;
        answer = ai::ExtractAssistantContent(message.Lookup(QStringLiteral("content"), QVariant()));
        // Reasoning models may leave the content blank and answer in "reasoning".
        if (answer.trimmed().isEmpty() && message.HasName(QStringLiteral("reasoning")))
            answer = ai::VariantText(message.Value(QStringLiteral("reasoning")));
        break;
    }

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
    if (ShowsNoOutcome(lblStatus()->text()))
        SetBusyState(false, QStringLiteral("AI response incomplete"));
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

bool winMain::ProcessAIContent(const QString &answer)
{
    const QString text = answer.trimmed();
    const ai::AnswerObject result = ai::ReadAnswerObject(ai::ExtractJSONPayload(text));
    if (result.IsUsable()) {
        ApplyAIResult(result.hook, result.tiktok.values(), result.youtube.values());
    } else {
        // Shown as it came, so the failed check's reason drives the retry.
        txtTikTokHashtags()->setPlainText(text);
        txtYouTubeTags()->setPlainText(text);
    }

    QString reason;
    if (ValidateGeneratedTagFields(reason))
        return true;
    if (RetryAIRequest(reason))
        return false;

    mAwaitingAI = false;
    SetBusyState(false, QStringLiteral("AI output invalid after retries"));
    MessageBox::Show(QStringLiteral("AI could not generate a valid hook/tag layout after ")
                         + QString::number(mAIRetryCount + 1) + QStringLiteral(" attempts."),
                     this);
    return false;
}

void winMain::ApplyAIResult(const QString &hook, const QStringList &tiktok, const QStringList &youtube)
{
    QString usedHook = hook.trimmed();
    if (usedHook.isEmpty())
        usedHook = ReplaceLineEndings(txtDescription()->toPlainText(), QStringLiteral(" ")).trimmed();
    txtTikTokHashtags()->setPlainText(ai::BuildHookTagBlock(usedHook, JoinValues(tiktok, QStringLiteral(" "))));
    txtYouTubeTags()->setPlainText(ai::BuildHookTagBlock(usedHook, JoinValues(youtube, QStringLiteral(", "))));
}

bool winMain::ValidateGeneratedTagFields(QString &reason) const
{
    return ai::ValidateGeneratedTagFields(txtTikTokHashtags()->toPlainText(), txtYouTubeTags()->toPlainText(),
                                          reason);
}
