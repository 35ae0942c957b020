/*
 * Builds the main window and carries its simplest behaviour: it registers itself as the single
 * shared instance, routes the three Help menu commands, lays out and creates its controls,
 * prepares the window as it opens, switches the busy state, clears placeholder text and reads the
 * clip inputs. The constructor records the window, adds the menu handlers and only then calls
 * Construct(), which creates the controls and opens the window. Controls are not held in fields.
 * Each accessor looks its object up by name whenever it is called, so the names used here must
 * match the names used in creation.
 */
#include "ui/mainwindow/winMain.h"

#include "app/MainMenuBar.h"
#include "chatclient/GroqAPI.h"
#include "desktop/widgets/ColorGroup.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/ImplicitWindow.h"
#include "ui/mainwindow/winMainDesign.h"

namespace {

// Each main window becomes the instance as it is built and stays it until it is deleted,
// closing or not.
ImplicitWindow<winMain> &ImplicitMain()
{
    // A function-local static, so the holder is built on the first call to ImplicitMain(), whether
    // that call comes from the constructor or from Instance().
    static ImplicitWindow<winMain> window(ImplicitWindow<winMain>::KeepUntilDeleted);
    return window;
}

} // namespace

winMain::winMain()
    // The key comes from the environment, never from the program itself; unset, the
    // key file is consulted when a key is first needed. Blanks around it (a pasted
    // line end) would only spoil the request header.
    : mCachedGroqKey(qEnvironmentVariable("GROQ_API_KEY").trimmed())
{
    // The window is recorded before Construct(), so it is already the instance while its controls
    // are created and while it opens.
    ImplicitMain().Record(this);
    // Each handler answers what its action returns; _HelpUserDocumentation_Action answers true
    // even after it shows a message box.
    AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    AddMenuHandler(QStringLiteral("HelpLicenseAgreement"), [this] { return _HelpLicenseAgreement_Action(); });
    AddMenuHandler(QStringLiteral("HelpUserDocumentation"), [this] { return _HelpUserDocumentation_Action(); });
    Construct();
}

winMain::~winMain() = default;

winMain *winMain::Instance()
{
    // When no window has been recorded, FindOrCreate makes one, and that new window records itself
    // in its constructor.
    return ImplicitMain().FindOrCreate();
}

void winMain::LayoutWindow()
{
    _Layout();
}

void winMain::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void winMain::Opening()
{
    Event_Opening();
}

void winMain::_Layout()
{
    SetBackgroundColor(ColorGroup(0xFFFFFFu));
    SetMenuBar(MainMenuBar::Instance());
    // The design settings are applied after the background and the menu bar are set.
    ApplyDesignSettings(this, winMainDesign::Window());
}

void winMain::Event_Opening()
{
    // The content types are filled in before the popup takes focus, so the focus lands on a
    // populated list.
    PopulateVideoTypes();
    popupVideoType()->setFocus();
    // Passing false enables both generate buttons for the first request.
    SetBusyState(false, QStringLiteral("Ready for input"));
    // The key is looked up once at opening. The returned text is not used here; SendAIRequest asks
    // for the key again before each request.
    LoadGroqApiKey();
}

void winMain::SetBusyState(bool busy, const QString &message)
{
    // EndGenerationWhenIdle reads this flag: a window that is still busy there has shown no
    // outcome for its generation.
    mIsBusy = busy;
    btnGenerateQuick()->setEnabled(!busy);
    btnGenerateAI()->setEnabled(!busy);
    // A message of only blanks counts as none. For example, "  " shows "Working..." while busy and
    // "Ready" otherwise. A non-blank message is shown exactly as given, without trimming.
    if (!message.trimmed().isEmpty())
        lblStatus()->setText(message);
    else
        lblStatus()->setText(busy ? QStringLiteral("Working...") : QStringLiteral("Ready"));
}

void winMain::ClearPlaceholder(DesktopTextArea *area)
{
    // Text the user has typed is never cleared; only an area that still holds its placeholder is
    // emptied.
    if (!area->HoldsExampleText())
        return;
    area->setPlainText(QString());
    // This reuses the handler that runs after an edit replaces a placeholder, so a click and an
    // edit both end the placeholder with black text.
    Placeholder_Replaced(area);
}

ClipFields winMain::ReadClipFields() const
{
    // Every field is read as typed, without trimming. An area that still shows its placeholder
    // gives the placeholder's text, which is why the generate buttons clear both areas first.
    ClipFields fields;
    fields.title = txtTitle()->text();
    fields.description = txtDescription()->toPlainText();
    fields.keywords = txtKeywords()->toPlainText();
    fields.genres = txtGenres()->text();
    fields.mood = txtMood()->text();
    fields.audience = txtAudience()->text();
    fields.callToAction = txtCallToAction()->text();
    return fields;
}

bool winMain::txtDescription_MouseDown(DesktopTextArea *, int, int)
{
    ClearPlaceholder(txtDescription());
    // Answering false lets the area go on to handle the click, for example placing the caret.
    return false;
}

bool winMain::txtKeywords_MouseDown(DesktopTextArea *, int, int)
{
    ClearPlaceholder(txtKeywords());
    return false;
}

void winMain::Placeholder_Replaced(DesktopTextArea *sender)
{
    sender->SetTextColor(ColorGroup(0x000000u));
}

// Accessors: the object registered under the accessor's own name.

// clang-format off
GroqAPI *winMain::Groq() const { return ObjectNamed<GroqAPI>(QStringLiteral("Groq")); }
// Because each call repeats the lookup, a control that is renamed in the creation code must be
// renamed in its accessor too.
DesktopLabel *winMain::lblHeading() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblHeading")); }
DesktopLabel *winMain::lblSubheading() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblSubheading")); }
DesktopLabel *winMain::lblVideoType() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblVideoType")); }
DesktopPopupMenu *winMain::popupVideoType() const
{
    return ObjectNamed<DesktopPopupMenu>(QStringLiteral("popupVideoType"));
}
DesktopLabel *winMain::lblDescription() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblDescription")); }
DesktopTextArea *winMain::txtDescription() const
{
    return ObjectNamed<DesktopTextArea>(QStringLiteral("txtDescription"));
}
DesktopLabel *winMain::lblKeywords() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblKeywords")); }
DesktopTextField *winMain::txtTitle() const { return ObjectNamed<DesktopTextField>(QStringLiteral("txtTitle")); }
DesktopLabel *winMain::lblMood() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblMood")); }
DesktopTextField *winMain::txtMood() const { return ObjectNamed<DesktopTextField>(QStringLiteral("txtMood")); }
DesktopLabel *winMain::lblAudience() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblAudience")); }
DesktopTextField *winMain::txtAudience() const { return ObjectNamed<DesktopTextField>(QStringLiteral("txtAudience")); }
DesktopLabel *winMain::lblCallToAction() const
{
    return ObjectNamed<DesktopLabel>(QStringLiteral("lblCallToAction"));
}
DesktopTextField *winMain::txtCallToAction() const
{
    return ObjectNamed<DesktopTextField>(QStringLiteral("txtCallToAction"));
}
DesktopCheckBox *winMain::chkIncludeHooks() const
{
    return ObjectNamed<DesktopCheckBox>(QStringLiteral("chkIncludeHooks"));
}
DesktopCheckBox *winMain::chkBoostCommunity() const
{
    return ObjectNamed<DesktopCheckBox>(QStringLiteral("chkBoostCommunity"));
}
DesktopLabel *winMain::lblTikTok() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblTikTok")); }
DesktopTextArea *winMain::txtTikTokHashtags() const
{
    return ObjectNamed<DesktopTextArea>(QStringLiteral("txtTikTokHashtags"));
}
DesktopLabel *winMain::lblYouTube() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblYouTube")); }
DesktopTextArea *winMain::txtYouTubeTags() const
{
    return ObjectNamed<DesktopTextArea>(QStringLiteral("txtYouTubeTags"));
}
DesktopLabel *winMain::lblStatus() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblStatus")); }
DesktopTextArea *winMain::txtKeywords() const { return ObjectNamed<DesktopTextArea>(QStringLiteral("txtKeywords")); }
DesktopLabel *winMain::lbltitle() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lbltitle")); }
DesktopTextField *winMain::txtGenres() const { return ObjectNamed<DesktopTextField>(QStringLiteral("txtGenres")); }
DesktopLabel *winMain::lblGenre() const { return ObjectNamed<DesktopLabel>(QStringLiteral("lblGenre")); }
DesktopCustomButton *winMain::btnCopyTikTok() const
{
    return ObjectNamed<DesktopCustomButton>(QStringLiteral("btnCopyTikTok"));
}
DesktopCustomButton *winMain::btnCopyYouTube() const
{
    return ObjectNamed<DesktopCustomButton>(QStringLiteral("btnCopyYouTube"));
}
DesktopCustomButton *winMain::btnGenerateAI() const
{
    return ObjectNamed<DesktopCustomButton>(QStringLiteral("btnGenerateAI"));
}
DesktopCustomButton *winMain::btnGenerateQuick() const
{
    return ObjectNamed<DesktopCustomButton>(QStringLiteral("btnGenerateQuick"));
}
DesktopCustomButton *winMain::btnSaveToFile() const
{
    return ObjectNamed<DesktopCustomButton>(QStringLiteral("btnSaveToFile"));
}
// clang-format on
