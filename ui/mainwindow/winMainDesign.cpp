/*
 * Defines the design lists that winMain applies while building its controls. Most functions pass a
 * name, a frame with anchors, a tab index, a caption or starting text, and a font to the Design
 * builders. Every custom button goes through the local CustomButton, which joins a placement, a
 * long fixed list and a bold font. Buttons vary only in frame, tab index, caption, font size and
 * tint. The two placeholder functions serve both as the input areas' starting text here and as
 * their example text in the control builder.
 */
#include "ui/mainwindow/winMainDesign.h"

#include "desktop/widgets/DesignBuilders.h"

#include <QColor>

namespace winMainDesign {

using namespace Design;

namespace {

// QColor::fromRgb ignores the alpha byte of a QRgb, so every colour made here is opaque. Any
// transparency must be set afterwards, as CustomButton does.
QColor Rgb(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// The colours in which the buttons differ: the face in its normal, pressed,
// focused and hovered states, and the split line and border.
struct ButtonTint
{
    QRgb face;
    QRgb line;
};

// Cyan is the default tint; btnSaveToFile is the only button that passes green.
constexpr ButtonTint kCyanButton = {0xD9FFFF, 0x0000FF};
constexpr ButtonTint kGreenButton = {0xD9FFD9, 0x008000};

// The result is Placement, then the fixed entries, then Font, joined with + in that order, which
// is the order in which they are applied.
Settings CustomButton(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption, double fontSize,
                      const ButtonTint &tint = kCyanButton)
{
    // Alpha must be cleared after Rgb, because Rgb always returns an opaque colour; only
    // DBBackColor uses this value.
    QColor transparentWhite = Rgb(0xFFFFFF);
    transparentWhite.setAlpha(0);

    // Apart from Caption, TabIndex and the tint colours, every entry in this list is identical for
    // every button.
    return Placement(name, frame) + Settings{
        {"TabPanelIndex", qint64(0)},
        {"TabIndex", tabIndex},
        {"TabStop", false},
        {"InitialParent", QString()},
        {"Visible", true},
        {"Tooltip", QString()},
        {"Enabled", true},
        {"Caption", caption},
        {"AccessibilityLabel", QString()},
        {"CaptionAlign", qint64(2)},
        {"CaptionPlacement", qint64(0)},
        {"CaptionDeltaX", qint64(0)},
        {"CaptionDeltaY", qint64(0)},
        {"IconAlign", qint64(2)},
        {"IconDeltaX", qint64(0)},
        {"IconDeltaY", qint64(0)},
        {"HasDBBackColor", false},
        {"DBBackColor", transparentWhite},
        {"HasHoverColor", false},
        {"ButtonType", qint64(0)},
        {"AcceptFocus", false},
        {"ToolButton", false},
        {"DoubleBuffer", false},
        {"Value", false},
        {"MinWidth", qint64(0)},
        {"MaxWidth", qint64(0)},
        {"AutoWidth", false},
        {"FocusDrawingType", qint64(0)},
        {"HasBorder", true},
        // Light colours: the ones in force.
        {"ButtonColor", Rgb(tint.face)},
        {"DisabledButtonColor", Rgb(0xB0B0B0)},
        {"ButtonDownColor", Rgb(tint.face)},
        {"TextColor", Rgb(0x000000)},
        {"DisabledTextColor", Rgb(0xE0E0E0)},
        {"SplitLineColor", Rgb(tint.line)},
        {"UseSystemFocusColor", true},
        {"FocusColor", Rgb(tint.face)},
        {"ButtonHoverColor", Rgb(tint.face)},
        {"BorderColor", Rgb(tint.line)},
        {"DisabledBorderColor", Rgb(0x000000)},
        // With this off the dark colours below are carried but never shown.
        {"SeparateDarkModeStyle", false},
        {"DMButtonColor", Rgb(0xF26B3A)},
        {"DMDisabledButtonColor", Rgb(0xB0B0B0)},
        {"DMButtonDownColor", Rgb(0xF68962)},
        {"DMTextColor", Rgb(0xFFFFFF)},
        {"DMDisabledTextColor", Rgb(0xE0E0E0)},
        {"DMSplitLineColor", Rgb(0xDC6520)},
        {"DMUseSystemFocusColor", true},
        {"DMFocusColor", Rgb(0xFF2820)},
        {"DMButtonHoverColor", Rgb(0xF85C24)},
        {"DMBorderColor", Rgb(0x000000)},
        {"DMDisabledBorderColor", Rgb(0x000000)},
        {"ButtonShape", qint64(0)},
        {"ArcSize", 8.0},
    } + Font(fontSize, Bold);
}

} // namespace

// winMainControls also uses this as txtDescription's example text, so both places share one
// string.
QString DescriptionPlaceholder()
{
    return QStringLiteral("Hook, story, line...");
}

QString KeywordsPlaceholder()
{
    return QStringLiteral("Enter keywords, key phrase, and/or key line...");
}

// Only the close and minimize buttons are requested for the window.
Settings Window()
{
    return Design::Window(QStringLiteral("Quillora"), {980, 778}, {820, 480}, CloseButton | MinimizeButton);
}

// apiKey goes straight into the client's APIKey entry and may be empty. LoadGroqApiKey treats a
// blank client key as missing and then tries the key file.
Settings Groq(const QString &apiKey)
{
    return {
        {"FollowRedirects", false},
        {"APIKey", apiKey},
        {"Model", QStringLiteral("openai/gpt-oss-120b")},
        {"SystemMessage", QString()},
        {"Memory", false},
        {"MaxTokens", qint64(1024)},
        {"Temperature", 0.8},
        {"TopP", 1.0},
        {"max_context_tokens", qint64(8192)},
        {"AllowCertificateValidation", true},
    };
}

// Labels. Only the heading is transparent; only the heading and the two result
// captions are bold.

Settings lblHeading()
{
    // Labels and inputs share one tab-index sequence starting at 0; buttons use 30 to 34.
    return Label("lblHeading", {20, 12, 420, 28, Left | Top}, 0, "Quillora Builder", Font(20, Bold), Transparent);
}

Settings lblSubheading()
{
    return Label("lblSubheading", {20, 42, 440, 20, Left | Top}, 1,
                 "Describe the content, choose a type, then build TikTok & YouTube tags.", Font(12));
}

Settings lblVideoType()
{
    return Label("lblVideoType", {468, 16, 200, 18, Top}, 2, "Content focus", Font(12));
}

Settings lblDescription()
{
    return Label("lblDescription", {20, 132, 420, 18, Left | Top}, 4, "What makes this clip special?", Font(12));
}

Settings lblKeywords()
{
    return Label("lblKeywords", {20, 281, 220, 18, Left | Top}, 6, "Key words/phrases", Font(12));
}

Settings lblMood()
{
    return Label("lblMood", {20, 512, 120, 18, Left | Top}, 8, "Mood / vibe", Font(12));
}

Settings lblAudience()
{
    return Label("lblAudience", {245, 512, 205, 18, Left | Top}, 10, "Audience / platform", Font(12));
}

Settings lblCallToAction()
{
    return Label("lblCallToAction", {20, 568, 220, 18, Left | Top}, 12, "Call to action / offer", Font(12));
}

Settings lblTikTok()
{
    return Label("lblTikTok", {468, 72, 408, 20, Top | Right}, 18, "TikTok hashtags - Choose less than 20",
                 Font(13, Bold));
}

Settings lblYouTube()
{
    // The YouTube label and area are anchored to Right alone, unlike the TikTok pair, which also
    // carry Top.
    return Label("lblYouTube", {472, 412, 403, 20, Right}, 21, "YouTube comma tags - Choose 1 to 3 of them",
                 Font(13, Bold));
}

Settings lblStatus()
{
    // This is the only label anchored to Left, Right and Bottom together. UpdateSelectedVideoType
    // overwrites its text with the chosen focus.
    return Label("lblStatus", {20, 740, 420, 18, Left | Right | Bottom}, 24, "Ready for input", Font(12));
}

Settings lbltitle()
{
    // The name must match the string passed in winMainControls, which uses the same spelling.
    return Label("lbltitle", {20, 74, 220, 18, Left | Top}, 26, "Title", Font(12));
}

Settings lblGenre()
{
    return Label("lblGenre", {20, 446, 220, 18, Left | Top}, 28, "Genre(s)", Font(12));
}

// Inputs and results. Of these only txtKeywords is a Tab stop.

Settings popupVideoType()
{
    // The popup gets no rows here; PopulateVideoTypes adds its three rows and selects row 1.
    return PopupMenu("popupVideoType", {468, 36, 220, 26, Top | Right}, 3, Font(12));
}

Settings txtDescription()
{
    // The starting text is DescriptionPlaceholder itself, the same string handed to
    // SetExampleText.
    return TextArea("txtDescription", {20, 154, 430, 115, Left | Top}, 5, DescriptionPlaceholder(), Font(14),
                    AllowTabs | AllowSpellChecking | AllowFocusRing);
}

Settings txtTitle()
{
    return TextField("txtTitle", {20, 96, 430, 26, Left | Top}, 7, "Title...", Font(14), AllowFocusRing);
}

Settings txtMood()
{
    return TextField("txtMood", {20, 532, 205, 26, Left | Top}, 9, "Energetic, moody, carefree...", Font(14),
                     AllowFocusRing);
}

Settings txtAudience()
{
    return TextField("txtAudience", {245, 532, 205, 26, Left | Top}, 11, "Target mood, fans, or niche...", Font(14),
                     AllowFocusRing);
}

Settings txtCallToAction()
{
    return TextField("txtCallToAction", {20, 588, 430, 26, Left | Top}, 13, "Subscribe, pre-save, share...", Font(14),
                     AllowFocusRing);
}

Settings chkIncludeHooks()
{
    return CheckBox("chkIncludeHooks", {20, 624, 260, 20, Left | Top}, 14, "Include hook-style hashtags", 0, Font(12));
}

Settings chkBoostCommunity()
{
    return CheckBox("chkBoostCommunity", {20, 652, 280, 20, Left | Top}, 15, "Highlight fan communities / trends", 1,
                    Font(12));
}

Settings txtTikTokHashtags()
{
    // Both result areas start empty and, unlike the inputs, get no AllowFocusRing.
    // GenerateQuickTags fills them with setPlainText.
    return TextArea("txtTikTokHashtags", {468, 94, 462, 302, Top | Right}, 20, QString(), Font(14),
                    AllowTabs | AllowSpellChecking);
}

Settings txtYouTubeTags()
{
    return TextArea("txtYouTubeTags", {472, 434, 462, 292, Right}, 23, QString(), Font(14), AllowTabs);
}

Settings txtKeywords()
{
    // txtKeywords alone takes AllowStyledText and, unlike txtDescription, omits AllowTabs.
    return TextArea("txtKeywords", {20, 303, 430, 131, Left | Top}, 25, KeywordsPlaceholder(), Font(14),
                    TabStop | AllowStyledText | AllowSpellChecking | AllowFocusRing);
}

Settings txtGenres()
{
    return TextField("txtGenres", {20, 468, 430, 26, Left | Top}, 27, "Genres...", Font(14), AllowFocusRing);
}

// Action buttons: none takes the keyboard focus or is a Tab stop.

Settings btnCopyTikTok()
{
    // The two Copy buttons use font size 11; every other button uses 12.
    return CustomButton("btnCopyTikTok", {890, 68, 70, 22, Top | Right}, 30, "Copy", 11);
}

Settings btnCopyYouTube()
{
    return CustomButton("btnCopyYouTube", {890, 408, 70, 22, Top | Right}, 31, "Copy", 11);
}

Settings btnGenerateAI()
{
    return CustomButton("btnGenerateAI", {242, 696, 210, 32, Left | Top}, 32, "AI boost", 12);
}

Settings btnGenerateQuick()
{
    return CustomButton("btnGenerateQuick", {20, 696, 210, 32, Left | Top}, 33, "Quick build hashtags + tags", 12);
}

Settings btnSaveToFile()
{
    // Passing kGreenButton replaces the default tint, changing the face, split line and border
    // colours together.
    return CustomButton("btnSaveToFile", {851, 738, 109, 29, Top | Right}, 34, "Save To File", 12, kGreenButton);
}

} // namespace winMainDesign
