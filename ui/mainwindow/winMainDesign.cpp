#include "ui/mainwindow/winMainDesign.h"

#include <QColor>

namespace winMainDesign {
namespace {

enum Locks { Left = 1, Top = 2, Right = 4, Bottom = 8 };

struct Frame {
    qint64 left;
    qint64 top;
    qint64 width;
    qint64 height;
    int locks;
};

QColor Rgb(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// Name, Index, position, size and locks: the first ten entries of every control.
Settings Placement(const QString &name, const Frame &frame)
{
    return {
        {"Name", name},
        {"Index", NoControlSet},
        {"Left", frame.left},
        {"Top", frame.top},
        {"Width", frame.width},
        {"Height", frame.height},
        {"LockLeft", bool(frame.locks & Left)},
        {"LockTop", bool(frame.locks & Top)},
        {"LockRight", bool(frame.locks & Right)},
        {"LockBottom", bool(frame.locks & Bottom)},
    };
}

Settings Label(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
               float fontSize, bool bold, bool transparent = false)
{
    return Placement(name, frame) + Settings{
        {"TabIndex", tabIndex},
        {"TabPanelIndex", qint64(0)},
        {"TabStop", false},
        {"AllowAutoDeactivate", true},
        {"Enabled", true},
        {"Tooltip", QString()},
        {"Multiline", false},
        {"Selectable", false},
        {"TextAlignment", qint64(0)},
        {"Transparent", transparent},
        {"Text", text},
        {"Visible", true},
        {"Bold", bold},
        {"Italic", false},
        {"FontName", QStringLiteral("System")},
        {"Underline", false},
        {"FontSize", fontSize},
        {"FontUnit", qint64(0)},
    };
}

struct TextAreaOptions {
    bool allowTabs;
    bool allowStyledText;
    bool allowSpellChecking;
    bool allowFocusRing;
};

Settings TextArea(const QString &name, const Frame &frame, qint64 tabIndex, bool tabStop,
                  const QString &text, const TextAreaOptions &options)
{
    return Placement(name, frame) + Settings{
        {"TabIndex", tabIndex},
        {"TabPanelIndex", qint64(0)},
        {"TabStop", tabStop},
        {"AllowAutoDeactivate", true},
        {"HasBorder", true},
        {"Enabled", true},
        {"Format", QString()},
        {"Tooltip", QString()},
        {"HideSelection", true},
        {"LineHeight", 0.0},
        {"LineSpacing", 1.0},
        {"Multiline", true},
        {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", true},
        {"AllowStyledText", options.allowStyledText},
        {"Transparent", false},
        {"AllowFocusRing", options.allowFocusRing},
        {"Visible", true},
        {"Bold", false},
        {"Italic", false},
        {"FontName", QStringLiteral("System")},
        {"FontSize", 14.0f},
        {"FontUnit", qint64(0)},
        {"Underline", false},
        {"Text", text},
        {"AllowTabs", options.allowTabs},
        {"TextAlignment", qint64(0)},
        {"AllowSpellChecking", options.allowSpellChecking},
        {"MaximumCharactersAllowed", qint64(0)},
        {"ValidationMask", QString()},
        {"ReadOnly", false},
        {"UnicodeMode", qint64(1)},
    };
}

Settings TextField(const QString &name, const Frame &frame, qint64 tabIndex, const QString &hint)
{
    return Placement(name, frame) + Settings{
        {"TabIndex", tabIndex},
        {"TabPanelIndex", qint64(0)},
        {"TabStop", false},
        {"AllowAutoDeactivate", true},
        {"HasBorder", true},
        {"Enabled", true},
        {"Format", QString()},
        {"Tooltip", QString()},
        {"Password", false},
        {"Transparent", false},
        {"AllowFocusRing", true},
        {"Visible", true},
        {"FontName", QStringLiteral("System")},
        {"FontSize", 14.0f},
        {"FontUnit", qint64(0)},
        {"Bold", false},
        {"Italic", false},
        {"Underline", false},
        {"Hint", hint},
        {"Text", QString()},
        {"AllowTabs", false},
        {"TextAlignment", qint64(0)},
        {"AllowSpellChecking", false},
        {"MaximumCharactersAllowed", qint64(0)},
        {"ValidationMask", QString()},
        {"ReadOnly", false},
    };
}

Settings CheckBox(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                  qint64 visualState)
{
    return Placement(name, frame) + Settings{
        {"TabIndex", tabIndex},
        {"TabPanelIndex", qint64(0)},
        {"TabStop", false},
        {"AllowAutoDeactivate", true},
        {"Caption", caption},
        {"Enabled", true},
        {"Tooltip", QString()},
        {"Transparent", false},
        {"Visible", true},
        {"Bold", false},
        {"Italic", false},
        {"FontName", QStringLiteral("System")},
        {"FontSize", 12.0f},
        {"FontUnit", qint64(0)},
        {"Underline", false},
        {"VisualState", visualState},
    };
}

// The colours in which the buttons differ: the face in its normal, pressed,
// focused and hovered states, and the split line and border.
struct ButtonTint {
    QRgb face;
    QRgb line;
};

constexpr ButtonTint kCyanButton = {0xD9FFFF, 0x0000FF};
constexpr ButtonTint kGreenButton = {0xD9FFD9, 0x008000};

Settings CustomButton(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                      float fontSize, const ButtonTint &tint = kCyanButton)
{
    QColor transparentWhite = Rgb(0xFFFFFF);
    transparentWhite.setAlpha(0);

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
        {"FontName", QStringLiteral("System")},
        {"FontSize", fontSize},
        {"FontUnit", qint64(0)},
        {"Bold", true},
        {"Italic", false},
        {"Underline", false},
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
    };
}

} // namespace

QString DescriptionPlaceholder()
{
    return QStringLiteral("Hook, story, line...");
}

QString KeywordsPlaceholder()
{
    return QStringLiteral("Enter keywords, key phrase, and/or key line...");
}

Settings Window()
{
    return {
        {"Width", qint64(980)},
        {"Height", qint64(778)},
        {"MinimumWidth", qint64(820)},
        {"MinimumHeight", qint64(480)},
        {"MaximumWidth", qint64(32000)},
        {"MaximumHeight", qint64(32000)},
        {"Type", qint64(0)},
        {"Title", QStringLiteral("Quillora")},
        {"HasCloseButton", true},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", true},
        {"HasFullScreenButton", false},
        {"HasTitleBar", true},
        {"Resizeable", false},
        {"FullScreen", false},
        {"DefaultLocation", qint64(2)},
        {"Visible", true},
        {"HasBackgroundColor", false},
    };
}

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
    return Label("lblHeading", {20, 12, 420, 28, Left | Top}, 0, "Quillora Builder", 20, true, true);
}

Settings lblSubheading()
{
    return Label("lblSubheading", {20, 42, 440, 20, Left | Top}, 1,
                 "Describe the content, choose a type, then build TikTok & YouTube tags.", 12, false);
}

Settings lblVideoType()
{
    return Label("lblVideoType", {468, 16, 200, 18, Top}, 2, "Content focus", 12, false);
}

Settings lblDescription()
{
    return Label("lblDescription", {20, 132, 420, 18, Left | Top}, 4, "What makes this clip special?", 12, false);
}

Settings lblKeywords()
{
    return Label("lblKeywords", {20, 281, 220, 18, Left | Top}, 6, "Key words/phrases", 12, false);
}

Settings lblMood()
{
    return Label("lblMood", {20, 512, 120, 18, Left | Top}, 8, "Mood / vibe", 12, false);
}

Settings lblAudience()
{
    return Label("lblAudience", {245, 512, 205, 18, Left | Top}, 10, "Audience / platform", 12, false);
}

Settings lblCallToAction()
{
    return Label("lblCallToAction", {20, 568, 220, 18, Left | Top}, 12, "Call to action / offer", 12, false);
}

Settings lblTikTok()
{
    return Label("lblTikTok", {468, 72, 408, 20, Top | Right}, 18, "TikTok hashtags - Choose less than 20", 13, true);
}

Settings lblYouTube()
{
    return Label("lblYouTube", {472, 412, 403, 20, Right}, 21, "YouTube comma tags - Choose 1 to 3 of them", 13,
                 true);
}

Settings lblStatus()
{
    return Label("lblStatus", {20, 740, 420, 18, Left | Right | Bottom}, 24, "Ready for input", 12, false);
}

Settings lbltitle()
{
    return Label("lbltitle", {20, 74, 220, 18, Left | Top}, 26, "Title", 12, false);
}

Settings lblGenre()
{
    return Label("lblGenre", {20, 446, 220, 18, Left | Top}, 28, "Genre(s)", 12, false);
}

// Inputs and results. Of these only txtKeywords is a Tab stop.

Settings popupVideoType()
{
    return Placement("popupVideoType", {468, 36, 220, 26, Top | Right}) + Settings{
        {"TabIndex", qint64(3)},
        {"TabPanelIndex", qint64(0)},
        {"TabStop", false},
        {"AllowAutoDeactivate", true},
        {"Enabled", true},
        {"Tooltip", QString()},
        {"InitialValue", QString()},
        {"SelectedRowIndex", qint64(-1)},
        {"Transparent", false},
        {"Visible", true},
        {"FontName", QStringLiteral("System")},
        {"FontSize", 12.0f},
        {"FontUnit", qint64(0)},
        {"Bold", false},
        {"Italic", false},
        {"Underline", false},
    };
}

Settings txtDescription()
{
    return TextArea("txtDescription", {20, 154, 430, 115, Left | Top}, 5, false, DescriptionPlaceholder(),
                    {/*allowTabs*/ true, /*allowStyledText*/ false, /*allowSpellChecking*/ true,
                     /*allowFocusRing*/ true});
}

Settings txtTitle()
{
    return TextField("txtTitle", {20, 96, 430, 26, Left | Top}, 7, "Title...");
}

Settings txtMood()
{
    return TextField("txtMood", {20, 532, 205, 26, Left | Top}, 9, "Energetic, moody, carefree...");
}

Settings txtAudience()
{
    return TextField("txtAudience", {245, 532, 205, 26, Left | Top}, 11, "Target mood, fans, or niche...");
}

Settings txtCallToAction()
{
    return TextField("txtCallToAction", {20, 588, 430, 26, Left | Top}, 13, "Subscribe, pre-save, share...");
}

Settings chkIncludeHooks()
{
    return CheckBox("chkIncludeHooks", {20, 624, 260, 20, Left | Top}, 14, "Include hook-style hashtags", 0);
}

Settings chkBoostCommunity()
{
    return CheckBox("chkBoostCommunity", {20, 652, 280, 20, Left | Top}, 15, "Highlight fan communities / trends", 1);
}

Settings txtTikTokHashtags()
{
    return TextArea("txtTikTokHashtags", {468, 94, 462, 302, Top | Right}, 20, false, QString(),
                    {/*allowTabs*/ true, /*allowStyledText*/ false, /*allowSpellChecking*/ true,
                     /*allowFocusRing*/ false});
}

Settings txtYouTubeTags()
{
    return TextArea("txtYouTubeTags", {472, 434, 462, 292, Right}, 23, false, QString(),
                    {/*allowTabs*/ true, /*allowStyledText*/ false, /*allowSpellChecking*/ false,
                     /*allowFocusRing*/ false});
}

Settings txtKeywords()
{
    return TextArea("txtKeywords", {20, 303, 430, 131, Left | Top}, 25, true, KeywordsPlaceholder(),
                    {/*allowTabs*/ false, /*allowStyledText*/ true, /*allowSpellChecking*/ true,
                     /*allowFocusRing*/ true});
}

Settings txtGenres()
{
    return TextField("txtGenres", {20, 468, 430, 26, Left | Top}, 27, "Genres...");
}

// Action buttons: none takes the keyboard focus or is a Tab stop.

Settings btnCopyTikTok()
{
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
    return CustomButton("btnSaveToFile", {851, 738, 109, 29, Top | Right}, 34, "Save To File", 12, kGreenButton);
}

} // namespace winMainDesign
