#pragma once

#include "desktop/widgets/DesktopWindow.h"

#include <QPointer>

// The one open window of a window class, as its Instance() accessor hands it out. The
// reference is weak, so it never keeps a window alive. How long a window stays recorded:
// - DropOnClosing: until it starts closing, so a closed window is not found again even before
//   Qt has deleted it, and the next call of the accessor builds a new one;
// - KeepUntilDeleted: until it is gone, closing or not.
template<class Window>
class ImplicitWindow
{
public:
    enum Release { DropOnClosing, KeepUntilDeleted };

    explicit ImplicitWindow(Release release = DropOnClosing)
        : mRelease(release)
    { }

    // The recorded window, or nullptr when there is none.
    Window *Find() const { return mWindow.data(); }

    // The recorded window, or a new one when there is none; recorded either way.
    Window *FindOrCreate()
    {
        Window *window = Find();
        if (!window)
            window = new Window();
        Record(window);
        return window;
    }

    // Records `window` as the open one in place of any other.
    void Record(Window *window)
    {
        if (mWindow == window)
            return;
        mWindow = window;
        if (mRelease != DropOnClosing)
            return;
        QObject::connect(window, &DesktopWindow::Closing, window, [this, window] {
            if (mWindow == window)
                mWindow.clear();
        });
    }

private:
    Release mRelease;
    QPointer<Window> mWindow;
};
