// The main window's Help menu commands that open the About and License Agreement windows.

#include "ui/about/winAbout.h"
#include "ui/license/winLicense.h"
#include "ui/mainwindow/winMain.h"

bool winMain::_HelpAbout_Action()
{
    winAbout::Instance()->Show();
    return true;
}

bool winMain::_HelpLicenseAgreement_Action()
{
    winLicense::Instance()->Show();
    return true;
}
