#pragma once

#include "desktop/widgets/DesignSettings.h"

#include <QSize>
#include <QString>

// Named builders of the design-time settings lists that every window and its controls share,
// so that a window's design reads as a table: one call per object, with its frame and what
// sets it apart. Each returns the whole list of its kind, in the order it is applied.
namespace Design {

// The edges a control keeps its distance to when its window is resized.
enum Lock { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// A control's place and size in the content area, and its locks.
struct Frame
{
    qint64 left;
    qint64 top;
    qint64 width;
    qint64 height;
    int locks;
};

// Font styles; none is plain.
enum FontStyle { Bold = 1, Underline = 2 };

// A control's switches, off unless given; each builder names the ones it reads.
enum Option {
    TabStop = 1 << 0,
    Transparent = 1 << 1,
    Multiline = 1 << 2,
    AllowTabs = 1 << 3,
    AllowStyledText = 1 << 4,
    AllowSpellChecking = 1 << 5,
    AllowFocusRing = 1 << 6,
    AllowFocus = 1 << 7,
    DefaultButton = 1 << 8,
    HasBackgroundColor = 1 << 9,
};

// A window's switches, off unless given.
enum WindowOption { CloseButton = 1, MinimizeButton = 2, Resizeable = 4, Hidden = 8 };

// A window with a title bar and no maximize button, centred on the main screen, content area
// `size` and at least `minimumSize`.
DesignSettings Window(const QString &title, const QSize &size, const QSize &minimumSize, int options);

// Name, Index, position, size and locks: the first entries of every control.
DesignSettings Placement(const QString &name, const Frame &frame);

// Font entries: `size` in the default unit, 0 for the system's size.
DesignSettings Font(double size, int styles = 0, const QString &family = QStringLiteral("System"));

// Reads TabStop, Transparent and Multiline.
DesignSettings Label(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
                     const DesignSettings &font, int options = 0);

// Reads TabStop, AllowTabs, AllowSpellChecking and AllowFocusRing.
DesignSettings TextField(const QString &name, const Frame &frame, qint64 tabIndex, const QString &hint,
                         const DesignSettings &font, int options = 0);

// Reads TabStop, AllowTabs, AllowStyledText, AllowSpellChecking and AllowFocusRing.
DesignSettings TextArea(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
                        const DesignSettings &font, int options = 0);

// `visualState`: 0 unticked, 1 ticked, 2 indeterminate. Reads TabStop.
DesignSettings CheckBox(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                        qint64 visualState, const DesignSettings &font, int options = 0);

// Starts without rows or a selection. Reads TabStop.
DesignSettings PopupMenu(const QString &name, const Frame &frame, qint64 tabIndex, const DesignSettings &font,
                         int options = 0);

// Reads TabStop and DefaultButton.
DesignSettings Button(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                      const DesignSettings &font, int options = 0);

// Reads TabStop, AllowFocus and HasBackgroundColor.
DesignSettings BevelButton(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                           const DesignSettings &font, int options = 0);

// Reads TabStop.
DesignSettings ImageViewer(const QString &name, const Frame &frame, qint64 tabIndex, int options = 0);

} // namespace Design
