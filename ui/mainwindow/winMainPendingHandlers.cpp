// Stand-ins for handlers whose real implementation is still being written elsewhere
// (quick build in generator/, AI generation in ai/, the About and License Agreement
// windows in ui/about and ui/license). Each does nothing, so the program links and the
// window can be built meanwhile. Delete a stand-in when its real handler lands.

#include "ui/mainwindow/winMain.h"
