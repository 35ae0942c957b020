/*
 * Builds the License Agreement window the same way as the About window: _Layout and
 * _CreateControls0 apply the design settings from winLicenseDesign, and the accessors find the
 * controls again by object name. Event_Opening fills the text area with the agreement for the
 * current program name. The OK button closes the window, after which Instance builds a new one.
 */
#include "ui/license/winLicense.h"

#include "app/ProgramName.h"
#include "desktop/widgets/DesignBuilders.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/ImplicitWindow.h"
#include "ui/license/LicenseAgreementText.h"

#include <stdexcept>

namespace {

// A function-local static holder for the whole run, through which Instance finds the open window
// or builds a new one.
ImplicitWindow<winLicense> &ImplicitLicense()
{
    static ImplicitWindow<winLicense> window;
    return window;
}

// The License Agreement window's design-time settings: one list per object, named after it.
namespace winLicenseDesign {

using namespace Design;

DesignSettings Window()
{
    return Design::Window(QStringLiteral("License Agreement"), {600, 576}, {64, 64}, Resizeable);
}

DesignSettings txtLicense()
{
    // Anchored on all four sides, the text area grows with the resizable window; it starts empty
    // until Event_Opening fills it.
    return TextArea("txtLicense", {0, 0, 600, 537, Left | Top | Right | Bottom}, 0, QString(), Font(14),
                    AllowStyledText | AllowSpellChecking | AllowFocusRing);
}

DesignSettings btnOK()
{
    // Anchored right and bottom, the button stays in the lower right corner as the window is
    // resized.
    return BevelButton("btnOK", {505, 543, 84, 24, Right | Bottom}, 1, "OK", Font(15, Bold, "Consolas"),
                       AllowFocus | HasBackgroundColor);
}

} // namespace winLicenseDesign

} // namespace

winLicense *winLicense::Instance()
{
    return ImplicitLicense().FindOrCreate();
}

winLicense::winLicense()
{
    Construct();
}

void winLicense::_Layout()
{
    SetBackgroundColor(ColorGroup(0xFFFFFFu));
    ApplyDesignSettings(this, winLicenseDesign::Window());
}

void winLicense::CreateControls()
{
    _CreateControls0();
}

void winLicense::_CreateControls0()
{
    auto *text = CreateControl<DesktopTextArea>(QStringLiteral("txtLicense"));
    text->SetBackgroundColor(ColorGroup(0xFFFFFFu));
    text->SetTextColor(ColorGroup(0x000000u));
    ApplyDesignSettings(text, winLicenseDesign::txtLicense());

    auto *ok = CreateControl<DesktopBevelButton>(QStringLiteral("btnOK"));
    ok->SetBackgroundColor(ColorGroup(0x80FF80u));
    ok->SetTextColor(ColorGroup(0x000000u));
    ApplyDesignSettings(ok, winLicenseDesign::btnOK());
    connect(ok, &DesktopBevelButton::Pressed, this, [this, ok] { btnOK_Pressed(ok); });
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
    // Unlike the About window, which is only hidden, this one is closed, so the next Instance call
    // builds a fresh window with the text rebuilt.
    winLicense::Instance()->Close();
}
