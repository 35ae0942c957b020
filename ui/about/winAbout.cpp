#include "ui/about/winAbout.h"

#include "app/App.h"
#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/ShowURL.h"
#include "ui/about/AboutTexts.h"
#include "ui/about/DonatePayPal.h"
#include "desktop/widgets/ImplicitWindow.h"
#include "app/MakerInfo.h"
#include "ui/about/PictureFit.h"
#include "app/ProgramName.h"
#include "ui/license/winLicense.h"

#include <QMetaMethod>

#include <limits>
#include <stdexcept>

namespace {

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
    while (meta && qstrcmp(meta->className(), className) != 0)
        meta = meta->superClass();
    if (!meta || eventName.isEmpty())
        return false;
    const QByteArray names[] = {eventName.toLatin1(), "Event_" + eventName.toLatin1()};
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QByteArray method = meta->method(i).name();
        if (method == names[0] || method == names[1])
            return true;
    }
    return false;
}

template <class T>
T *Required(T *control, const char *name)
{
    if (!control)
        throw std::logic_error(std::string("the About window has no control ") + name);
    return control;
}

const qint64 NoControlArray = std::numeric_limits<qint32>::min();

DesignSettings LabelSettings(const QString &name, int left, int top, int width, int height, int tabIndex,
                             double fontSize, bool underline, bool multiline, bool tabStop, const QString &text)
{
    return {
        {"AllowAutoDeactivate", true}, {"Bold", false}, {"Enabled", true},
        {"FontName", QStringLiteral("System")}, {"FontSize", fontSize}, {"FontUnit", 0},
        {"Height", height}, {"Index", NoControlArray}, {"InitialParent", QString()},
        {"Italic", false}, {"Left", left}, {"LockBottom", false}, {"LockLeft", true},
        {"LockRight", false}, {"LockTop", true}, {"Multiline", multiline}, {"Name", name},
        {"Selectable", false}, {"TabIndex", tabIndex}, {"TabPanelIndex", 0},
        {"TabStop", tabStop}, {"Text", text}, {"TextAlignment", 0}, {"Tooltip", QString()},
        {"Top", top}, {"Transparent", false}, {"Underline", underline}, {"Visible", true},
        {"Width", width},
    };
}

DesignSettings ButtonSettings(const QString &name, int left, int top, int width, int tabIndex, const QString &caption)
{
    return {
        {"AllowAutoDeactivate", true}, {"Bold", true}, {"Cancel", false}, {"Caption", caption},
        {"Default", true}, {"Enabled", true}, {"FontName", QStringLiteral("System")},
        {"FontSize", 12.0}, {"FontUnit", 0}, {"Height", 22}, {"Index", NoControlArray},
        {"InitialParent", QString()}, {"Italic", false}, {"Left", left}, {"LockBottom", false},
        {"LockLeft", true}, {"LockRight", false}, {"LockTop", true}, {"MacButtonStyle", 0},
        {"Name", name}, {"TabIndex", tabIndex}, {"TabPanelIndex", 0},
        {"TabStop", true}, {"Tooltip", QString()}, {"Top", top}, {"Transparent", false},
        {"Underline", false}, {"Visible", true}, {"Width", width},
    };
}

} // namespace

winAbout *winAbout::Instance()
{
    winAbout *window = ImplicitAbout().Find();
    if (!window)
        window = new winAbout();
    ImplicitAbout().Record(window);
    return window;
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
    ApplyDesignSettings(this, {
        {"Width", 234}, {"Height", 398},
        {"MinimumWidth", 64}, {"MinimumHeight", 64},
        {"MaximumWidth", 32000}, {"MaximumHeight", 32000},
        {"Type", 0}, {"Title", QStringLiteral("About")},
        {"HasCloseButton", false}, {"HasMaximizeButton", false}, {"HasMinimizeButton", false},
        {"HasFullScreenButton", false}, {"HasTitleBar", true}, {"Resizeable", false},
        {"FullScreen", false}, {"DefaultLocation", 2}, {"Visible", false},
        {"HasBackgroundColor", false},
    });
}

void winAbout::CreateControls()
{
    _CreateControls0();
}

void winAbout::_CreateControls0()
{
    const ColorGroup black(0x000000u);
    const ColorGroup blue(0x0000FFu);

    CreateControl<DesktopLabel>(QStringLiteral("lblProgramName"));
    ObjectNamed<DesktopLabel>(QStringLiteral("lblProgramName"))->SetTextColor(black);
    ApplyDesignSettings(ObjectNamed<DesktopLabel>(QStringLiteral("lblProgramName")),
                        LabelSettings(QStringLiteral("lblProgramName"), 10, 7, 212, 35, 0, 20.0, false, false,
                                      true, QStringLiteral("Program Name")));

    CreateControl<DesktopLabel>(QStringLiteral("lblVersionNumber"));
    ObjectNamed<DesktopLabel>(QStringLiteral("lblVersionNumber"))->SetTextColor(black);
    ApplyDesignSettings(ObjectNamed<DesktopLabel>(QStringLiteral("lblVersionNumber")),
                        LabelSettings(QStringLiteral("lblVersionNumber"), 10, 54, 212, 27, 1, 16.0, false, false,
                                      true, QStringLiteral("Version Number")));

    CreateControl<DesktopLabel>(QStringLiteral("lblCopywrite"));
    ObjectNamed<DesktopLabel>(QStringLiteral("lblCopywrite"))->SetTextColor(black);
    ApplyDesignSettings(ObjectNamed<DesktopLabel>(QStringLiteral("lblCopywrite")),
                        LabelSettings(QStringLiteral("lblCopywrite"), 10, 93, 212, 59, 2, 12.0, false, true,
                                      false, QStringLiteral("Copywrite Information\r\n")));

    CreateControl<DesktopButton>(QStringLiteral("Button1"));
    ApplyDesignSettings(ObjectNamed<DesktopButton>(QStringLiteral("Button1")),
                        ButtonSettings(QStringLiteral("Button1"), 81, 356, 80, 3, QStringLiteral("OK")));
    connect(ObjectNamed<DesktopButton>(QStringLiteral("Button1")), &DesktopButton::Pressed, this,
            [this] { Button1_Pressed(ObjectNamed<DesktopButton>(QStringLiteral("Button1"))); });

    CreateControl<DesktopLabel>(QStringLiteral("lblLink"));
    ObjectNamed<DesktopLabel>(QStringLiteral("lblLink"))->SetTextColor(blue);
    ApplyDesignSettings(ObjectNamed<DesktopLabel>(QStringLiteral("lblLink")),
                        LabelSettings(QStringLiteral("lblLink"), 20, 198, 200, 20, 4, 0.0, true, false, true,
                                      QString::fromUtf8(MakerInfo::WebDomain)));
    // A hand over the two clickable controls tells the user they lead somewhere.
    ObjectNamed<DesktopLabel>(QStringLiteral("lblLink"))->setCursor(Qt::PointingHandCursor);
    ObjectNamed<DesktopLabel>(QStringLiteral("lblLink"))->SetMouseDownHandler(
        [this](DesktopLabel *sender, int x, int y) { return lblLink_MouseDown(sender, x, y); });

    CreateControl<DesktopImageViewer>(QStringLiteral("imgDonate"));
    ObjectNamed<DesktopImageViewer>(QStringLiteral("imgDonate"))->SetImage(DonatePayPal());
    ApplyDesignSettings(ObjectNamed<DesktopImageViewer>(QStringLiteral("imgDonate")), {
        {"AllowAutoDeactivate", true}, {"AllowTabStop", true}, {"Enabled", true}, {"Height", 105},
        {"Index", NoControlArray}, {"InitialParent", QString()}, {"Left", 24}, {"LockBottom", false},
        {"LockLeft", true}, {"LockRight", false}, {"LockTop", true}, {"Name", QStringLiteral("imgDonate")},
        {"PanelIndex", 0}, {"TabIndex", 5}, {"TabPanelIndex", 0}, {"Tooltip", QString()},
        {"Top", 239}, {"Transparent", false}, {"Visible", true}, {"Width", 190},
    });
    ObjectNamed<DesktopImageViewer>(QStringLiteral("imgDonate"))->setCursor(Qt::PointingHandCursor);
    ObjectNamed<DesktopImageViewer>(QStringLiteral("imgDonate"))->SetMouseDownHandler(
        [this](DesktopImageViewer *sender, int x, int y) { return imgDonate_MouseDown(sender, x, y); });

    CreateControl<DesktopButton>(QStringLiteral("btnLicense"));
    ApplyDesignSettings(ObjectNamed<DesktopButton>(QStringLiteral("btnLicense")),
                        ButtonSettings(QStringLiteral("btnLicense"), 52, 164, 130, 6,
                                       QStringLiteral("License Agreement")));
    connect(ObjectNamed<DesktopButton>(QStringLiteral("btnLicense")), &DesktopButton::Pressed, this,
            [this] { btnLicense_Pressed(ObjectNamed<DesktopButton>(QStringLiteral("btnLicense"))); });
}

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
    App *app = App::Instance();
    Required(lblProgramName(), "lblProgramName")->setText(ProgramName());
    Required(lblVersionNumber(), "lblVersionNumber")
        ->setText(VersionText(app->MajorVersion(), app->MinorVersion(), app->BugVersion()));
    Required(lblCopywrite(), "lblCopywrite")->setText(AuthorshipText());

    DesktopImageViewer *viewer = Required(imgDonate(), "imgDonate");
    const QPixmap picture = viewer->Image();
    if (picture.isNull())
        return;
    viewer->SetImage(QPixmap::fromImage(FitPicture(picture.toImage(), viewer->size())));
}

void winAbout::Button1_Pressed(DesktopButton *)
{
    winAbout::Instance()->setVisible(false);
}

void winAbout::btnLicense_Pressed(DesktopButton *)
{
    winLicense::Instance()->setVisible(true);
}

bool winAbout::lblLink_MouseDown(DesktopLabel *, int, int)
{
    ShowURL(MakerInfo::WebSiteURL());
    return false;
}

bool winAbout::imgDonate_MouseDown(DesktopImageViewer *, int, int)
{
    ShowURL(MakerInfo::DonationPageURL());
    return false;
}
