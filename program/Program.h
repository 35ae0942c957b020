#pragma once

class DesktopWindow;

// Runs Quillora from start-up to quit and returns the process exit code.
int RunQuillora(int argc, char **argv);

// The program's default window: the main window, built and shown.
DesktopWindow *OpenMainWindow();
