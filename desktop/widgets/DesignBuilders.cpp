/*
 * Builds each kind's settings list by joining shared pieces: Placement, then Control's common
 * entries, then the kind's own, then TextEntry where used, and the caller's font list last.
 * ApplyDesignSettings applies the result in order and a later entry of a name wins, so the order
 * of the pieces matters. Entries no applier handles, such as LockLeft or TabIndex, end up as
 * dynamic properties.
 */
#include "desktop/widgets/DesignBuilders.h"

namespace Design {
namespace {

// True when any bit of `option` is in `options`; every flag used here is one bit, so it asks
// whether that switch was given.
bool Has(int options, int option)
{
    return (options & option) != 0;
}

// Placement and the entries that every control built here shares. Image viewers and bevel
// buttons call their tab stop entry AllowTabStop.
DesignSettings Control(const QString &name, const Frame &frame, qint64 tabIndex, int options,
                       const QString &tabStopEntry = QStringLiteral("TabStop"))
{
    // Both tab stop spellings reach the same SetTabStop call. Tooltip is empty and TabPanelIndex 0
    // for every control.
    return Placement(name, frame)
        + DesignSettings{
            {"TabIndex", tabIndex},
            {"TabPanelIndex", qint64(0)},
            {tabStopEntry, Has(options, TabStop)},
            {"AllowAutoDeactivate", true},
            {"Enabled", true},
            {"Tooltip", QString()},
            {"Transparent", Has(options, Transparent)},
            {"Visible", true},
        };
}

// The entries that text fields and text areas share, with no length limit or mask.
DesignSettings TextEntry(int options)
{
    // A MaximumCharactersAllowed of 0 becomes 32767 in ApplyTextField. Format, ValidationMask,
    // AllowFocusRing and AllowSpellChecking have no applier and are only stored; AllowTabs drives
    // a text area's Tab key but is only stored on a text field.
    return {
        {"HasBorder", true},
        {"Format", QString()},
        {"AllowFocusRing", Has(options, AllowFocusRing)},
        {"AllowTabs", Has(options, AllowTabs)},
        {"TextAlignment", qint64(0)},
        {"AllowSpellChecking", Has(options, AllowSpellChecking)},
        {"MaximumCharactersAllowed", qint64(0)},
        {"ValidationMask", QString()},
        {"ReadOnly", false},
    };
}

} // namespace

DesignSettings Window(const QString &title, const QSize &size, const QSize &minimumSize, int options)
{
    // Width and Height each become a SetContentSize call that keeps the other dimension, and
    // likewise the minimum pair. Visible is false only with Hidden, and ApplyWindow defers it
    // while the window is still being built.
    return {
        {"Width", qint64(size.width())},
        {"Height", qint64(size.height())},
        {"MinimumWidth", qint64(minimumSize.width())},
        {"MinimumHeight", qint64(minimumSize.height())},
        {"MaximumWidth", qint64(32000)},
        {"MaximumHeight", qint64(32000)},
        {"Type", qint64(0)},
        {"Title", title},
        {"HasCloseButton", Has(options, CloseButton)},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", Has(options, MinimizeButton)},
        {"HasFullScreenButton", false},
        {"HasTitleBar", true},
        {"Resizeable", Has(options, Resizeable)},
        {"FullScreen", false},
        {"DefaultLocation", qint64(2)},
        {"Visible", !Has(options, Hidden)},
        {"HasBackgroundColor", false},
    };
}

DesignSettings Placement(const QString &name, const Frame &frame)
{
    // Locks map bit by bit: Left | Right (5) gives LockLeft and LockRight true. The four geometry
    // entries each change one edge or dimension, so together they give exactly `frame`.
    return {
        {"Name", name},
        {"Index", NoControlSet},
        {"Left", frame.left},
        {"Top", frame.top},
        {"Width", frame.width},
        {"Height", frame.height},
        {"LockLeft", Has(frame.locks, Left)},
        {"LockTop", Has(frame.locks, Top)},
        {"LockRight", Has(frame.locks, Right)},
        {"LockBottom", Has(frame.locks, Bottom)},
    };
}

DesignSettings Font(double size, int styles, const QString &family)
{
    // Italic is always off. FontUnit 0 counts in pixels; `size` 0 and the family System both fall
    // back to the system font when applied.
    return {
        {"FontName", family},        {"FontSize", size}, {"FontUnit", qint64(0)},
        {"Bold", Has(styles, Bold)}, {"Italic", false},  {"Underline", Has(styles, Underline)},
    };
}

DesignSettings Label(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
                     const DesignSettings &font, int options)
{
    // Selectable false leaves no text interaction; TextAlignment 0 aligns left and top.
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"Multiline", Has(options, Multiline)},
        {"Selectable", false},
        {"TextAlignment", qint64(0)},
        {"Text", text},
    } + font;
}

DesignSettings TextField(const QString &name, const Frame &frame, qint64 tabIndex, const QString &hint,
                         const DesignSettings &font, int options)
{
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"Password", false},
        {"Hint", hint},
        {"Text", QString()},
    } + TextEntry(options) + font;
}

DesignSettings TextArea(const QString &name, const Frame &frame, qint64 tabIndex, const QString &text,
                        const DesignSettings &font, int options)
{
    // Without a horizontal scroll bar lines wrap at the area's width. HideSelection, LineHeight,
    // LineSpacing, Multiline and UnicodeMode have no applier and are only stored.
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"HideSelection", true},
        {"LineHeight", 0.0},
        {"LineSpacing", 1.0},
        {"Multiline", true},
        {"HasHorizontalScrollbar", false},
        {"HasVerticalScrollbar", true},
        {"AllowStyledText", Has(options, AllowStyledText)},
        {"Text", text},
        {"UnicodeMode", qint64(1)},
    } + TextEntry(options) + font;
}

DesignSettings CheckBox(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                        qint64 visualState, const DesignSettings &font, int options)
{
    // Any `visualState` other than 1 or 2 unticks, and only 2 makes the box tristate.
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"Caption", caption},
        {"VisualState", visualState},
    } + font;
}

DesignSettings PopupMenu(const QString &name, const Frame &frame, qint64 tabIndex, const DesignSettings &font,
                         int options)
{
    // InitialValue precedes SelectedRowIndex, so the index is set after the rows have been cleared
    // and rebuilt from the empty value.
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"InitialValue", QString()},
        {"SelectedRowIndex", qint64(-1)},
    } + font;
}

DesignSettings Button(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                      const DesignSettings &font, int options)
{
    return Control(name, frame, tabIndex, options) + DesignSettings{
        {"InitialParent", QString()},
        {"Caption", caption},
        {"Default", Has(options, DefaultButton)},
        {"Cancel", false},
        {"MacButtonStyle", qint64(0)},
    } + font;
}

// With AllowFocus the policy starts as StrongFocus and TabStop off strips TabFocus, leaving
// ClickFocus; without it the policy is NoFocus, which SetTabStop leaves alone.
DesignSettings BevelButton(const QString &name, const Frame &frame, qint64 tabIndex, const QString &caption,
                           const DesignSettings &font, int options)
{
    // AllowFocus sets the focus policy that the tab stop entry then narrows, so it comes first.
    return DesignSettings{{"AllowFocus", Has(options, AllowFocus)}}
           + Control(name, frame, tabIndex, options, QStringLiteral("AllowTabStop")) + DesignSettings{
        {"InitialParent", QString()},
        {"PanelIndex", qint64(0)},
        {"Caption", caption},
        {"BevelStyle", qint64(0)},
        {"ButtonStyle", qint64(0)},
        {"CaptionAlignment", qint64(3)},
        {"CaptionDelta", qint64(0)},
        {"CaptionPosition", qint64(1)},
        {"HasBackgroundColor", Has(options, HasBackgroundColor)},
        {"IconAlignment", qint64(0)},
        {"IconDeltaX", qint64(0)},
        {"IconDeltaY", qint64(0)},
        {"MenuStyle", qint64(0)},
        {"Value", false},
    } + font;
}

DesignSettings ImageViewer(const QString &name, const Frame &frame, qint64 tabIndex, int options)
{
    // No applier handles InitialParent or PanelIndex, so both are kept as dynamic properties.
    return Control(name, frame, tabIndex, options, QStringLiteral("AllowTabStop"))
        + DesignSettings{
            {"InitialParent", QString()},
            {"PanelIndex", qint64(0)},
        };
}

} // namespace Design
