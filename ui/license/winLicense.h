#pragma once

#include "desktop/widgets/DesktopWindow.h"

class DesktopBevelButton;
class DesktopTextArea;

// The License Agreement window: the donationware agreement in an editable text area and an
// OK button that closes the window. One at most is open, reached through Instance(); a
// closed one is gone, and the next call builds a new one with the text built afresh.
class winLicense : public DesktopWindow
{
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "Opening")

public:
    // The open License Agreement window, or a new one, visible from its construction on.
    static winLicense *Instance();

    winLicense();

    // The controls, found by name in the window's registry on every call.
    virtual DesktopTextArea *txtLicense() const;
    virtual DesktopBevelButton *btnOK() const;

    virtual void btnOK_Pressed(DesktopBevelButton *sender);

protected:
    virtual void _Layout();
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void Event_Opening();

    void LayoutWindow() override { _Layout(); }
    void Opening() override { Event_Opening(); }
};
