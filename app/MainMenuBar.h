#pragma once

#include "desktop/widgets/DesktopMenuBar.h"

// The program's menu bar: File (Exit), Edit (Undo, Cut, Copy, Paste, Delete, Select All on
// the focused text control) and Help (About, License Agreement, User Guide).
// Items are named FileQuit, EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll,
// HelpAbout, HelpLicenseAgreement and HelpUserDocumentation; the Help items do nothing until
// a window installs handlers for them (DesktopWindow::AddMenuHandler).
class MainMenuBar : public DesktopMenuBar
{
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget *parent = nullptr);

    // The application's one menu bar, made on the first call. A window that takes it into its
    // frame owns it; once that window is gone the next call makes a new one.
    static MainMenuBar *Instance();
};
