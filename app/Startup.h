#pragma once

class App;
class DesktopWindow;

// The start-up steps after the application object exists: version data, the text file
// type and the shared menu bar.
void PrepareApp(App &app);

// Shows `defaultWindow` and runs the event loop until the program quits; closing that
// window, or File > Exit, ends it at once with exit code 0, whatever else is open.
int RunEventLoop(App &app, DesktopWindow *defaultWindow);
