#pragma once

#include "desktop/widgets/DesktopWindow.h"

class DesktopButton;
class DesktopImageViewer;
class DesktopLabel;

// The About window: program name, version, authorship, the maker's web link and the donate
// picture. There is one at most, reached through Instance(); it is built hidden on first use
// and afterwards only hidden and shown again, never closed by the program.
class winAbout : public DesktopWindow
{
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "Opening")

public:
    // The one About window, built hidden when none is open; never shows or hides it.
    static winAbout *Instance();

    winAbout();

    // The class record: Qt's meta-object of the class.
    static const QMetaObject *__Lookup();
    // Whether the class handles the window event `eventName` ("Opening", "_Layout", ...).
    bool IsEventImplemented(const QString &eventName) const;

    // The controls, found by name in the window's registry on every call.
    virtual DesktopLabel *lblProgramName() const;
    virtual DesktopLabel *lblVersionNumber() const;
    virtual DesktopLabel *lblCopywrite() const;
    virtual DesktopButton *Button1() const;
    DesktopLabel *lblLink() const;
    virtual DesktopImageViewer *imgDonate() const;
    virtual DesktopButton *btnLicense() const;

    // Command handlers, attached to the controls' events.
    virtual void Button1_Pressed(DesktopButton *sender);
    virtual bool lblLink_MouseDown(DesktopLabel *sender, int x, int y);
    virtual bool imgDonate_MouseDown(DesktopImageViewer *sender, int x, int y);
    virtual void btnLicense_Pressed(DesktopButton *sender);

protected:
    // Window building steps, in the order the window runs them; each is also the name under
    // which IsEventImplemented reports the event as handled.
    Q_INVOKABLE virtual void _Layout();
    Q_INVOKABLE void CreateControls() override;
    virtual void _CreateControls0();
    Q_INVOKABLE virtual void Event_Opening();

    void LayoutWindow() override { _Layout(); }
    void Opening() override { Event_Opening(); }
};
