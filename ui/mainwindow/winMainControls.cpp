/*
 * Builds the main window's controls from the design lists in winMainDesign and wires each one to
 * its winMain handler. Small Create helpers cover the repeated kinds: labels, text fields, text
 * areas, check boxes and custom buttons. The Groq client, the popup menu and the two input areas
 * are built inline because they need extra handlers. Every control is registered under its name
 * through CreateControl. _CreateControls1 only adds the save button.
 */
#include "ui/mainwindow/winMain.h"

#include "chatclient/GroqAPI.h"
#include "desktop/widgets/ColorGroup.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "ui/mainwindow/winMainDesign.h"

// Every object goes through the same steps: create and register it under its name, set
// the colours given in code, apply its design-time settings, and only then attach its
// handlers, so that applying the settings reaches no handler. An exception stops the
// building where it happens.

void winMain::CreateLabel(const QString &name, QRgb textColor, const DesignSettings &settings)
{
    // Labels get a text colour only; any background comes from their design list.
    auto *label = CreateControl<DesktopLabel>(name);
    label->SetTextColor(ColorGroup(textColor));
    ApplyDesignSettings(label, settings);
}

void winMain::CreateTextField(const QString &name, QRgb background, QRgb textColor, const DesignSettings &settings)
{
    // Text fields take a background and a text colour, each wrapped in a ColorGroup and set before
    // the design list is applied.
    auto *field = CreateControl<DesktopTextField>(name);
    field->SetBackgroundColor(ColorGroup(background));
    field->SetTextColor(ColorGroup(textColor));
    ApplyDesignSettings(field, settings);
}

// Unlike the other helpers this returns the area, so the caller can attach mouse-down and
// example-text handlers after ApplyDesignSettings has run.
DesktopTextArea *winMain::CreateTextArea(const QString &name, QRgb background, QRgb textColor,
                                         const DesignSettings &settings)
{
    auto *area = CreateControl<DesktopTextArea>(name);
    area->SetBackgroundColor(ColorGroup(background));
    area->SetTextColor(ColorGroup(textColor));
    ApplyDesignSettings(area, settings);
    return area;
}

void winMain::CreateCheckBox(const QString &name, const DesignSettings &settings)
{
    // Check boxes take no colours and no handlers here; everything comes from their design list.
    ApplyDesignSettings(CreateControl<DesktopCheckBox>(name), settings);
}

// handler is a pointer to a winMain member function, bound per button by the lambda below.
void winMain::CreateCustomButton(const QString &name, const DesignSettings &settings,
                                 void (winMain::*handler)(DesktopCustomButton *))
{
    auto *button = CreateControl<DesktopCustomButton>(name);
    ApplyDesignSettings(button, settings);
    // The lambda captures button and passes it to the member handler, so every button handler
    // shares the signature void(DesktopCustomButton *).
    connect(button, &DesktopCustomButton::Pressed, this, [this, button, handler] { (this->*handler)(button); });
}

void winMain::_CreateControls0()
{
    // The client is built first with whatever mCachedGroqKey holds. LoadGroqApiKey later reads the
    // key back from the client, and an empty key here leaves that lookup to fall through to the
    // key file.
    auto *client = CreateControl<GroqAPI>(QStringLiteral("Groq"));
    ApplyDesignSettings(client, winMainDesign::Groq(mCachedGroqKey));
    connect(client, &GroqAPI::ResponseReceived, this, &winMain::Groq_ResponseReceived);
    connect(client, &GroqAPI::ErrorReceived, this, &winMain::Groq_ErrorReceived);
    // Error is taken from URLConnection, the client's base class. The lambda adds the client as
    // sender, which Groq_Error takes as its first argument.
    connect(client, &URLConnection::Error, this,
            [this, client](const QString &message) { Groq_Error(client, message); });

    CreateLabel(QStringLiteral("lblHeading"), 0x000000, winMainDesign::lblHeading());
    CreateLabel(QStringLiteral("lblSubheading"), 0x555555, winMainDesign::lblSubheading());
    CreateLabel(QStringLiteral("lblVideoType"), 0x000000, winMainDesign::lblVideoType());

    auto *popup = CreateControl<DesktopPopupMenu>(QStringLiteral("popupVideoType"));
    ApplyDesignSettings(popup, winMainDesign::popupVideoType());
    // The lambda forwards the popup as sender together with the new row index.
    connect(popup, &DesktopPopupMenu::SelectionChanged, this,
            [this, popup](int row) { popupVideoType_SelectionChanged(popup, row); });

    CreateLabel(QStringLiteral("lblDescription"), 0x000000, winMainDesign::lblDescription());
    DesktopTextArea *description
        = CreateTextArea(QStringLiteral("txtDescription"), 0xFFFFFF, 0x555555, winMainDesign::txtDescription());
    // The lambda passes txtDescription_MouseDown's return value back to the area rather than
    // discarding it.
    description->SetMouseDownHandler(
        [this](DesktopTextArea *sender, int x, int y) { return txtDescription_MouseDown(sender, x, y); });
    // The example text comes from the same function the design list uses for the area's starting
    // text, so the two strings always match. Placeholder_Replaced receives the area as sender.
    description->SetExampleText(winMainDesign::DescriptionPlaceholder(),
                                [this](DesktopTextArea *sender) { Placeholder_Replaced(sender); });

    CreateLabel(QStringLiteral("lblKeywords"), 0x000000, winMainDesign::lblKeywords());
    CreateTextField(QStringLiteral("txtTitle"), 0xFFFFFF, 0x000000, winMainDesign::txtTitle());
    CreateLabel(QStringLiteral("lblMood"), 0x000000, winMainDesign::lblMood());
    CreateTextField(QStringLiteral("txtMood"), 0xFFFFFF, 0x000000, winMainDesign::txtMood());
    CreateLabel(QStringLiteral("lblAudience"), 0x000000, winMainDesign::lblAudience());
    CreateTextField(QStringLiteral("txtAudience"), 0xFFFFFF, 0x000000, winMainDesign::txtAudience());
    CreateLabel(QStringLiteral("lblCallToAction"), 0x000000, winMainDesign::lblCallToAction());
    CreateTextField(QStringLiteral("txtCallToAction"), 0xFFFFFF, 0x000000, winMainDesign::txtCallToAction());
    CreateCheckBox(QStringLiteral("chkIncludeHooks"), winMainDesign::chkIncludeHooks());
    CreateCheckBox(QStringLiteral("chkBoostCommunity"), winMainDesign::chkBoostCommunity());
    CreateLabel(QStringLiteral("lblTikTok"), 0x000000, winMainDesign::lblTikTok());
    // The TikTok results area is the only text area given a background different from the others.
    CreateTextArea(QStringLiteral("txtTikTokHashtags"), 0xF3FFF3, 0x000000, winMainDesign::txtTikTokHashtags());
    CreateLabel(QStringLiteral("lblYouTube"), 0x000000, winMainDesign::lblYouTube());
    CreateTextArea(QStringLiteral("txtYouTubeTags"), 0xFFFFFF, 0x000000, winMainDesign::txtYouTubeTags());
    CreateLabel(QStringLiteral("lblStatus"), 0x3A6B2B, winMainDesign::lblStatus());

    // txtKeywords is created after the status label but gets the same mouse-down and example-text
    // wiring as txtDescription, with its own placeholder.
    DesktopTextArea *keywords
        = CreateTextArea(QStringLiteral("txtKeywords"), 0xFFFFFF, 0x555555, winMainDesign::txtKeywords());
    keywords->SetMouseDownHandler(
        [this](DesktopTextArea *sender, int x, int y) { return txtKeywords_MouseDown(sender, x, y); });
    keywords->SetExampleText(winMainDesign::KeywordsPlaceholder(),
                             [this](DesktopTextArea *sender) { Placeholder_Replaced(sender); });

    CreateLabel(QStringLiteral("lbltitle"), 0x000000, winMainDesign::lbltitle());
    CreateTextField(QStringLiteral("txtGenres"), 0xFFFFFF, 0x000000, winMainDesign::txtGenres());
    CreateLabel(QStringLiteral("lblGenre"), 0x000000, winMainDesign::lblGenre());

    // Each button is bound to its own _Pressed member through CreateCustomButton.
    CreateCustomButton(QStringLiteral("btnCopyTikTok"), winMainDesign::btnCopyTikTok(),
                       &winMain::btnCopyTikTok_Pressed);
    CreateCustomButton(QStringLiteral("btnCopyYouTube"), winMainDesign::btnCopyYouTube(),
                       &winMain::btnCopyYouTube_Pressed);
    CreateCustomButton(QStringLiteral("btnGenerateAI"), winMainDesign::btnGenerateAI(),
                       &winMain::btnGenerateAI_Pressed);
    CreateCustomButton(QStringLiteral("btnGenerateQuick"), winMainDesign::btnGenerateQuick(),
                       &winMain::btnGenerateQuick_Pressed);
}

void winMain::_CreateControls1()
{
    // The save button follows the same order as the other buttons: create, apply its design list,
    // then connect.
    CreateCustomButton(QStringLiteral("btnSaveToFile"), winMainDesign::btnSaveToFile(),
                       &winMain::btnSaveToFile_Pressed);
}
