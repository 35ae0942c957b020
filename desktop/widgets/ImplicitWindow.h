#pragma once

#include "desktop/widgets/DesktopWindow.h"

#include <QPointer>

// The one open window of a window class, as its accessor hands it out. The reference is weak,
// so it never keeps a window alive, and it is dropped as soon as the window starts closing:
// a closed window is not found again even before Qt has deleted it, and the next call of the
// accessor builds a new one.
template <class Window>
class ImplicitWindow
{
public:
    // The open window, or nullptr when there is none.
    Window *Find() const { return mWindow.data(); }

    // Records `window` as the open one; called by the accessor on every call.
    void Record(Window *window)
    {
        if (mWindow == window)
            return;
        mWindow = window;
        QObject::connect(window, &DesktopWindow::Closing, window, [this, window] {
            if (mWindow == window)
                mWindow.clear();
        });
    }

private:
    QPointer<Window> mWindow;
};
