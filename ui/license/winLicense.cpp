#include "ui/license/winLicense.h"

#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/ImplicitWindow.h"
#include "app/ProgramName.h"
#include "ui/license/LicenseAgreementText.h"

#include <stdexcept>

namespace {

ImplicitWindow<winLicense> &ImplicitLicense()
{
    static ImplicitWindow<winLicense> window;
    return window;
}

} // namespace

winLicense *winLicense::Instance()
{
    winLicense *window = ImplicitLicense().Find();
    if (!window)
        window = new winLicense();
    ImplicitLicense().Record(window);
    return window;
}

winLicense::winLicense()
{
    Construct();
}

void winLicense::_Layout()
{
    SetBackgroundColor(ColorGroup(0xFFFFFFu));
    ApplyDesignSettings(this, {
        {"Width", 600}, {"Height", 576},
        {"MinimumWidth", 64}, {"MinimumHeight", 64},
        {"MaximumWidth", 32000}, {"MaximumHeight", 32000},
        {"Type", 0}, {"Title", QStringLiteral("License Agreement")},
        {"HasCloseButton", false}, {"HasMaximizeButton", false}, {"HasMinimizeButton", false},
        {"HasFullScreenButton", false}, {"HasTitleBar", true}, {"Resizeable", true},
        {"FullScreen", false}, {"DefaultLocation", 2}, {"Visible", true},
        {"HasBackgroundColor", false},
    });
}

void winLicense::CreateControls()
{
    _CreateControls0();
}

void winLicense::_CreateControls0()
{
    CreateControl<DesktopTextArea>(QStringLiteral("txtLicense"));
    ObjectNamed<DesktopTextArea>(QStringLiteral("txtLicense"))->SetBackgroundColor(ColorGroup(0xFFFFFFu));
    ObjectNamed<DesktopTextArea>(QStringLiteral("txtLicense"))->SetTextColor(ColorGroup(0x000000u));
    ApplyDesignSettings(ObjectNamed<DesktopTextArea>(QStringLiteral("txtLicense")), {
        {"AllowAutoDeactivate", true}, {"AllowFocusRing", true}, {"AllowSpellChecking", true},
        {"AllowStyledText", true}, {"AllowTabs", false}, {"Bold", false}, {"Enabled", true},
        {"FontName", QStringLiteral("System")}, {"FontSize", 14.0}, {"FontUnit", 0},
        {"Format", QString()}, {"HasBorder", true}, {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", true}, {"Height", 537}, {"HideSelection", true}, {"Index", QVariant()},
        {"Italic", false}, {"Left", 0}, {"LineHeight", 0}, {"LineSpacing", 1.0}, {"LockBottom", true},
        {"LockLeft", true}, {"LockRight", true}, {"LockTop", true}, {"MaximumCharactersAllowed", 0},
        {"Multiline", true}, {"Name", QStringLiteral("txtLicense")}, {"ReadOnly", false},
        {"TabIndex", 0}, {"TabPanelIndex", 0}, {"TabStop", false}, {"Text", QString()},
        {"TextAlignment", 0}, {"Tooltip", QString()}, {"Top", 0}, {"Transparent", false},
        {"Underline", false}, {"UnicodeMode", 1}, {"ValidationMask", QString()}, {"Visible", true},
        {"Width", 600},
    });

    CreateControl<DesktopBevelButton>(QStringLiteral("btnOK"));
    ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK"))->SetBackgroundColor(ColorGroup(0x80FF80u));
    ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK"))->SetTextColor(ColorGroup(0x000000u));
    ApplyDesignSettings(ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK")), {
        {"AllowAutoDeactivate", true}, {"AllowFocus", true}, {"AllowTabStop", false}, {"BevelStyle", 0},
        {"Bold", true}, {"ButtonStyle", 0}, {"Caption", QStringLiteral("OK")}, {"CaptionAlignment", 3},
        {"CaptionDelta", 0}, {"CaptionPosition", 1}, {"Enabled", true},
        {"FontName", QStringLiteral("Consolas")}, {"FontSize", 15.0}, {"FontUnit", 0},
        {"HasBackgroundColor", true}, {"Height", 24}, {"IconAlignment", 0}, {"IconDeltaX", 0},
        {"IconDeltaY", 0}, {"Index", QVariant()}, {"InitialParent", QString()}, {"Italic", false},
        {"Left", 505}, {"LockBottom", true}, {"LockLeft", false}, {"LockRight", true}, {"LockTop", false},
        {"MenuStyle", 0}, {"Name", QStringLiteral("btnOK")}, {"PanelIndex", 0}, {"TabIndex", 1},
        {"TabPanelIndex", 0}, {"Tooltip", QString()}, {"Top", 543}, {"Transparent", false},
        {"Underline", false}, {"Value", false}, {"Visible", true}, {"Width", 84},
    });
    connect(ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK")), &DesktopBevelButton::Pressed, this,
            [this] { btnOK_Pressed(ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK"))); });
}

DesktopTextArea *winLicense::txtLicense() const
{
    return ObjectNamed<DesktopTextArea>(QStringLiteral("txtLicense"));
}

DesktopBevelButton *winLicense::btnOK() const
{
    return ObjectNamed<DesktopBevelButton>(QStringLiteral("btnOK"));
}

void winLicense::Event_Opening()
{
    DesktopTextArea *area = txtLicense();
    if (!area)
        throw std::logic_error("the License Agreement window has no control txtLicense");
    area->setPlainText(LicenseAgreementText(ProgramName()));
}

void winLicense::btnOK_Pressed(DesktopBevelButton *)
{
    winLicense::Instance()->Close();
}
