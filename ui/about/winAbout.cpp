/*
 * Builds and runs the About window. Functions in winAboutDesign build the design settings for the
 * window and for each control; _Layout and _CreateControls0 apply them, and the accessor methods
 * find the controls again by object name. Event_Opening fills the labels with the program name,
 * version and authorship and fits the donate picture to its viewer. The OK button hides the
 * window, the license button shows the License Agreement window, and presses on the link and the
 * picture open web pages. IsEventImplemented answers from Qt's meta-object which handlers the
 * class itself declares.
 */
#include "ui/about/winAbout.h"

#include "app/App.h"
#include "app/MakerInfo.h"
#include "app/ProgramName.h"
#include "desktop/widgets/DesignBuilders.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/ImplicitWindow.h"
#include "desktop/widgets/ShowURL.h"
#include "ui/about/AboutTexts.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/PictureFit.h"
#include "ui/license/winLicense.h"

#include <QMetaMethod>

#include <stdexcept>

namespace {

// One holder for the whole run, made on first use; Instance asks it for the window.
ImplicitWindow<winAbout> &ImplicitAbout()
{
    static ImplicitWindow<winAbout> window;
    return window;
}

// The class library's question "does class `className` handle event `eventName`?", answered
// from the class's meta-object: the event is handled when that class itself declares a method
// named like the event, or "Event_" and the event's name.
bool RuntimeIsEventHandled(const QObject *object, const char *className, const QString &eventName)
{
    const QMetaObject *meta = object->metaObject();
    // Walks up from the object's own class to the one named className, so a subclass object is
    // still checked against that class's own methods; if no such class is found the answer is
    // false.
    while (meta && qstrcmp(meta->className(), className) != 0)
        meta = meta->superClass();
    if (!meta || eventName.isEmpty())
        return false;
    const QByteArray names[] = {eventName.toLatin1(), "Event_" + eventName.toLatin1()};
    // methodOffset skips inherited methods, so only those the class itself declares count:
    // "Opening" matches the Q_INVOKABLE Event_Opening that winAbout declares.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QByteArray method = meta->method(i).name();
        if (method == names[0] || method == names[1])
            return true;
    }
    return false;
}

// Turns a missing control into a logic_error that names it, instead of letting a null pointer be
// dereferenced.
template<class T>
T *Required(T *control, const char *name)
{
    if (!control)
        throw std::logic_error(std::string("the About window has no control ") + name);
    return control;
}

// The About window's design-time settings: one list per object, named after it.
namespace winAboutDesign {

using namespace Design;

// The About labels also carry an empty InitialParent: they sit on the window itself.
DesignSettings AboutLabel(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
                          const DesignSettings &font, int options)
{
    return Label(name, frame, tabIndex, text, font, options) + DesignSettings{{"InitialParent", QString()}};
}

DesignSettings Window()
{
    // Built hidden: the Help menu shows it.
    return Design::Window(QStringLiteral("About"), {234, 398}, {64, 64}, Hidden);
}

DesignSettings lblProgramName()
{
    // The tab indexes 0 to 6 run over the seven controls in the order they are declared here.
    return AboutLabel("lblProgramName", {10, 7, 212, 35, Left | Top}, 0, "Program Name", Font(20), TabStop);
}

DesignSettings lblVersionNumber()
{
    return AboutLabel("lblVersionNumber", {10, 54, 212, 27, Left | Top}, 1, "Version Number", Font(16), TabStop);
}

DesignSettings lblCopywrite()
{
    // The text is replaced by AuthorshipText in Event_Opening.
    return AboutLabel("lblCopywrite", {10, 93, 212, 59, Left | Top}, 2, "Copywrite Information\r\n", Font(12),
                      Multiline);
}

DesignSettings Button1()
{
    return Button("Button1", {81, 356, 80, 22, Left | Top}, 3, "OK", Font(12, Bold), TabStop | DefaultButton);
}

DesignSettings lblLink()
{
    // The label shows only the maker's domain; its mouse-down handler opens the full web site
    // address.
    return AboutLabel("lblLink", {20, 198, 200, 20, Left | Top}, 4, QString::fromUtf8(MakerInfo::WebDomain),
                      Font(0, Underline), TabStop);
}

DesignSettings imgDonate()
{
    return ImageViewer("imgDonate", {24, 239, 190, 105, Left | Top}, 5, TabStop);
}

DesignSettings btnLicense()
{
    return Button("btnLicense", {52, 164, 130, 22, Left | Top}, 6, "License Agreement", Font(12, Bold),
                  TabStop | DefaultButton);
}

} // namespace winAboutDesign

} // namespace

winAbout *winAbout::Instance()
{
    return ImplicitAbout().FindOrCreate();
}

winAbout::winAbout()
{
    Construct();
}

const QMetaObject *winAbout::__Lookup()
{
    return &staticMetaObject;
}

bool winAbout::IsEventImplemented(const QString &eventName) const
{
    return RuntimeIsEventHandled(this, "winAbout", eventName);
}

void winAbout::_Layout()
{
    SetBackgroundColor(ColorGroup(0xFFFFFFu));
    ApplyDesignSettings(this, winAboutDesign::Window());
}

void winAbout::CreateControls()
{
    _CreateControls0();
}

void winAbout::_CreateControls0()
{
    // One colour group each, shared by the three text labels and the link.
    const ColorGroup black(0x000000u);
    const ColorGroup blue(0x0000FFu);

    auto *programName = CreateControl<DesktopLabel>(QStringLiteral("lblProgramName"));
    programName->SetTextColor(black);
    ApplyDesignSettings(programName, winAboutDesign::lblProgramName());

    auto *versionNumber = CreateControl<DesktopLabel>(QStringLiteral("lblVersionNumber"));
    versionNumber->SetTextColor(black);
    ApplyDesignSettings(versionNumber, winAboutDesign::lblVersionNumber());

    auto *copywrite = CreateControl<DesktopLabel>(QStringLiteral("lblCopywrite"));
    copywrite->SetTextColor(black);
    ApplyDesignSettings(copywrite, winAboutDesign::lblCopywrite());

    auto *ok = CreateControl<DesktopButton>(QStringLiteral("Button1"));
    ApplyDesignSettings(ok, winAboutDesign::Button1());
    // Captures the button so the handler receives it as sender; with this as the context object,
    // the connection ends when the window is destroyed.
    connect(ok, &DesktopButton::Pressed, this, [this, ok] { Button1_Pressed(ok); });

    auto *link = CreateControl<DesktopLabel>(QStringLiteral("lblLink"));
    link->SetTextColor(blue);
    ApplyDesignSettings(link, winAboutDesign::lblLink());
    // A hand over the two clickable controls tells the user they lead somewhere.
    link->setCursor(Qt::PointingHandCursor);
    // The label gets back lblLink_MouseDown's answer, false, so it still acts on the press itself.
    link->SetMouseDownHandler([this](DesktopLabel *sender, int x, int y) { return lblLink_MouseDown(sender, x, y); });

    auto *donate = CreateControl<DesktopImageViewer>(QStringLiteral("imgDonate"));
    // Set at full size here and scaled to the viewer in Event_Opening; a missing file gives a null
    // pixmap, which Event_Opening then leaves alone.
    donate->SetImage(DonatePayPal());
    ApplyDesignSettings(donate, winAboutDesign::imgDonate());
    donate->setCursor(Qt::PointingHandCursor);
    donate->SetMouseDownHandler(
        [this](DesktopImageViewer *sender, int x, int y) { return imgDonate_MouseDown(sender, x, y); });

    auto *license = CreateControl<DesktopButton>(QStringLiteral("btnLicense"));
    ApplyDesignSettings(license, winAboutDesign::btnLicense());
    connect(license, &DesktopButton::Pressed, this, [this, license] { btnLicense_Pressed(license); });
}

// Each accessor looks the control up by object name and may give null, which Required turns into
// an error.
DesktopLabel *winAbout::lblProgramName() const
{
    return ObjectNamed<DesktopLabel>(QStringLiteral("lblProgramName"));
}

DesktopLabel *winAbout::lblVersionNumber() const
{
    return ObjectNamed<DesktopLabel>(QStringLiteral("lblVersionNumber"));
}

DesktopLabel *winAbout::lblCopywrite() const
{
    return ObjectNamed<DesktopLabel>(QStringLiteral("lblCopywrite"));
}

DesktopButton *winAbout::Button1() const
{
    return ObjectNamed<DesktopButton>(QStringLiteral("Button1"));
}

DesktopLabel *winAbout::lblLink() const
{
    return ObjectNamed<DesktopLabel>(QStringLiteral("lblLink"));
}

DesktopImageViewer *winAbout::imgDonate() const
{
    return ObjectNamed<DesktopImageViewer>(QStringLiteral("imgDonate"));
}

DesktopButton *winAbout::btnLicense() const
{
    return ObjectNamed<DesktopButton>(QStringLiteral("btnLicense"));
}

void winAbout::Event_Opening()
{
    // Each label is required, so a missing one throws before anything below it is set.
    App *app = App::Instance();
    Required(lblProgramName(), "lblProgramName")->setText(ProgramName());
    Required(lblVersionNumber(), "lblVersionNumber")
        ->setText(VersionText(app->MajorVersion(), app->MinorVersion(), app->BugVersion()));
    Required(lblCopywrite(), "lblCopywrite")->setText(AuthorshipText());

    DesktopImageViewer *viewer = Required(imgDonate(), "imgDonate");
    // Reads back the picture set in _CreateControls0; when it is null the viewer is left as it is.
    const QPixmap picture = viewer->Image();
    if (picture.isNull())
        return;
    // Stretches the picture to exactly the viewer's size without keeping the aspect ratio: a 40 by
    // 20 picture in a 190 by 105 viewer becomes 190 by 105.
    viewer->SetImage(QPixmap::fromImage(FitPicture(picture.toImage(), viewer->size())));
}

void winAbout::Button1_Pressed(DesktopButton *)
{
    // Only hides the single window, so the next Instance call finds the same one.
    winAbout::Instance()->setVisible(false);
}

void winAbout::btnLicense_Pressed(DesktopButton *)
{
    // Shows the License Agreement window, which Instance builds when none is open.
    winLicense::Instance()->setVisible(true);
}

bool winAbout::lblLink_MouseDown(DesktopLabel *, int, int)
{
    // Returns false, so the label still gets the press after the maker's site has been asked to
    // open.
    ShowURL(MakerInfo::WebSiteURL());
    return false;
}

bool winAbout::imgDonate_MouseDown(DesktopImageViewer *, int, int)
{
    // Same as the link: the viewer keeps the press after the donation page is asked to open.
    ShowURL(MakerInfo::DonationPageURL());
    return false;
}
