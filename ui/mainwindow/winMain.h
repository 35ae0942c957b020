#pragma once

#include "desktop/files/FolderItem.h"
#include "desktop/json/JSONItem.h"
#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopWindow.h"
#include "generator/ClipFields.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class DesktopCheckBox;
class DesktopCustomButton;
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextArea;
class DesktopTextField;
class GroqAPI;

namespace ai {
struct ResultBlocks;
}

// The main window: the clip's description on the left, the two result areas on the
// right, the chat client Groq as a non-visual member. One instance per run.
class winMain : public DesktopWindow
{
    Q_OBJECT
public:
    // Builds the window, opens it (Event_Opening) and shows it. It becomes the instance
    // that Instance() answers.
    winMain();
    ~winMain() override;

    // The open main window, made on first use.
    static winMain *Instance();

    // The window's objects by name, in creation order.
    GroqAPI *Groq() const;
    DesktopLabel *lblHeading() const;
    DesktopLabel *lblSubheading() const;
    DesktopLabel *lblVideoType() const;
    DesktopPopupMenu *popupVideoType() const;
    DesktopLabel *lblDescription() const;
    DesktopTextArea *txtDescription() const;
    DesktopLabel *lblKeywords() const;
    DesktopTextField *txtTitle() const;
    DesktopLabel *lblMood() const;
    DesktopTextField *txtMood() const;
    DesktopLabel *lblAudience() const;
    DesktopTextField *txtAudience() const;
    DesktopLabel *lblCallToAction() const;
    DesktopTextField *txtCallToAction() const;
    DesktopCheckBox *chkIncludeHooks() const;
    DesktopCheckBox *chkBoostCommunity() const;
    DesktopLabel *lblTikTok() const;
    DesktopTextArea *txtTikTokHashtags() const;
    DesktopLabel *lblYouTube() const;
    DesktopTextArea *txtYouTubeTags() const;
    DesktopLabel *lblStatus() const;
    DesktopTextArea *txtKeywords() const;
    DesktopLabel *lbltitle() const;
    DesktopTextField *txtGenres() const;
    DesktopLabel *lblGenre() const;
    DesktopCustomButton *btnCopyTikTok() const;
    DesktopCustomButton *btnCopyYouTube() const;
    DesktopCustomButton *btnGenerateAI() const;
    DesktopCustomButton *btnGenerateQuick() const;
    DesktopCustomButton *btnSaveToFile() const;

    // State. Public so the generators' window code and tests can read it.
    int mAIRetryCount = 0;      // automatic retries of the current AI generation, 0 to ai::MaxRetries
    bool mAwaitingAI = false;   // an AI reply is outstanding
    QString mCachedGroqKey;     // the API key in use; blank until one is found
    bool mIsBusy = false;       // the flag last given to SetBusyState
    QString mSelectedVideoType; // label of the chosen content type
    QString mVideoTypeKey;      // key of the chosen content type

    // Enables or disables both generate buttons and writes the status line; a blank
    // message shows "Working..." or "Ready".
    void SetBusyState(bool busy, const QString &message);

    // Content type.
    void PopulateVideoTypes();
    void AddVideoType(const QString &label, const QString &key);
    void UpdateSelectedVideoType();
    QString SelectedVideoType() const;
    QString SelectedVideoTypeKey() const;
    void popupVideoType_SelectionChanged(DesktopPopupMenu *sender, int row);

    // Placeholders: a click into an untouched placeholder clears it. Both answer false,
    // so the area handles the click as usual.
    bool txtDescription_MouseDown(DesktopTextArea *sender, int x, int y);
    bool txtKeywords_MouseDown(DesktopTextArea *sender, int x, int y);
    // Any other edit of an untouched placeholder (typing, a deletion, cut, paste, drop, an
    // input method) leaves only what the edit put in; its text then turns black.
    void Placeholder_Replaced(DesktopTextArea *sender);
    // Empties `area` and turns its text black when it still holds its placeholder (letter
    // case ignored); the generate buttons do this too before they build.
    void ClearPlaceholder(DesktopTextArea *area);
    // The texts of the seven clip inputs, as typed; both generators read them here.
    ClipFields ReadClipFields() const;

    // Copy and save.
    void CopyToClipboard(const QString &text);
    void btnCopyTikTok_Pressed(DesktopCustomButton *sender);
    void btnCopyYouTube_Pressed(DesktopCustomButton *sender);
    void btnSaveToFile_Pressed(DesktopCustomButton *sender);
    // Writes the tags file; a failure is shown in a message box and leaves an existing
    // file as it was.
    void SaveTagsFile(const FolderItem &file);

    // Help > User Guide: opens User.html from the executable's folder in the browser; a
    // message box says when it is missing or cannot be opened.
    bool _HelpUserDocumentation_Action();
    // Tests only: look for the user guide in `folder` instead of the executable's folder;
    // std::nullopt restores the default.
    static void SetUserGuideFolderForTesting(const std::optional<FolderItem> &folder);
    bool _HelpAbout_Action();
    bool _HelpLicenseAgreement_Action();

    // The API key in use: the stored key, else the chat client's key, else the key file
    // beside the executable; blank when none is found.
    QString LoadGroqApiKey();
    // Tests only: look for the key file in `folder` instead of the executable's folder;
    // an empty FolderItem stands for "no folder". std::nullopt restores the default.
    static void SetKeyFileFolderForTesting(const std::optional<FolderItem> &folder);

    // Quick build.
    void btnGenerateQuick_Pressed(DesktopCustomButton *sender);
    void GenerateQuickTags();

    // AI generation: the button and the chat client's events.
    void btnGenerateAI_Pressed(DesktopCustomButton *sender);
    void Groq_ResponseReceived(GroqAPI *sender, const QString &kind, const JSONItem &data);
    void Groq_ErrorReceived(GroqAPI *sender, const QString &url, int httpStatus, const QString &body);
    // The request never got a reply (no connection, time-out).
    void Groq_Error(GroqAPI *sender, const QString &message);
    // Run on every path out of Groq_ResponseReceived (the two error handlers end the
    // generation with their own text): once no attempt is in flight, the window is not
    // busy. A generation that ended without an outcome shows "AI response incomplete".
    void EndGenerationWhenIdle();
    // Starts one attempt; a blank note starts a fresh generation. False when refused
    // (no input, no key) or when the request could not be started.
    bool SendAIRequest(const QString &retryNote);
    // The next automatic attempt with `note` as its reason, at most ai::MaxRetries per generation.
    bool RetryAIRequest(const QString &note);
    QString BuildAIPrompt(const QString &retryNote) const;
    // Writes what one answer gives into both result areas, checks it and retries or gives
    // up; true when the result passed.
    bool ProcessAIContent(const QString &answer);
    void ApplyAIResult(const ai::ResultBlocks &blocks);
    bool ValidateGeneratedTagFields(const ai::ResultBlocks &blocks, QString &reason) const;

protected:
    void LayoutWindow() override;
    void CreateControls() override;
    void Opening() override;

private:
    void _Layout();
    void _CreateControls0();
    void _CreateControls1();
    void Event_Opening();

    void CreateLabel(const QString &name, QRgb textColor, const DesignSettings &settings);
    void CreateTextField(const QString &name, QRgb background, QRgb textColor, const DesignSettings &settings);
    DesktopTextArea *CreateTextArea(const QString &name, QRgb background, QRgb textColor,
                                    const DesignSettings &settings);
    void CreateCheckBox(const QString &name, const DesignSettings &settings);
    void CreateCustomButton(const QString &name, const DesignSettings &settings,
                            void (winMain::*handler)(DesktopCustomButton *));
    static FolderItem KeyFileFolder();
    static FolderItem UserGuideFolder();
};
