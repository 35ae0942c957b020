#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>

class DesktopMenuBar;

// Base of the program's windows. Controls live in a content area of the window's Width x
// Height below the menu bar, are registered under a name and found again by it. A control's
// locked edges keep their distance to the content area's edges when the window is resized.
//
// Building: a subclass constructor ends with Construct(), which runs LayoutWindow(),
// CreateControls(), orders the Tab focus by TabIndex, then Opening(), and shows the window
// when its settings said Visible True.
//
// Closing a window deletes it (Qt::WA_DeleteOnClose), so windows are made with new; a test
// that keeps one on the stack clears that attribute first.
class DesktopWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Where a window first appears (values of the DefaultLocation setting).
    enum Location { Default = 0, ParentWindow = 1, MainScreen = 2, ParentWindowScreen = 3, Stagger = 4 };

    // Answers a menu command; true when the window handled it.
    using MenuHandler = std::function<bool()>;

    explicit DesktopWindow(QWidget *parent = nullptr);
    ~DesktopWindow() override;

    // The content area: the parent of every control.
    QWidget *Content() const { return mContent; }

    // Makes a new T, registers it under `name` and returns it. Widgets go into the content
    // area; other objects (a network client, say) become children of the window.
    template<class T>
    T *CreateControl(const QString &name)
    {
        T *object = new T();
        AddControl(object, name);
        return object;
    }
    // Registers `object` under `name` and takes ownership of it (see CreateControl).
    void AddControl(QObject *object, const QString &name);
    // The object registered under `name`, or nullptr.
    QObject *ControlByName(const QString &name) const;
    // The object registered under `name` as a T, or nullptr when there is none or it is no T.
    template<class T>
    T *ObjectNamed(const QString &name) const
    {
        return dynamic_cast<T *>(ControlByName(name));
    }
    // Registered names in the order of registration.
    QStringList ControlNames() const { return mNames; }

    ColorGroup BackgroundColor() const { return mBackgroundColor; }
    void SetBackgroundColor(const ColorGroup &color);
    // Whether BackgroundColor is painted; off shows the platform's window background.
    bool HasBackgroundColor() const { return mHasBackgroundColor; }
    void SetHasBackgroundColor(bool has);

    DesktopMenuBar *MenuBar() const;
    // The window takes the menu bar into its frame (and, as Qt does, its ownership).
    void SetMenuBar(DesktopMenuBar *menuBar);

    // Size of the content area (the Width and Height settings).
    QSize ContentSize() const { return mContentSize; }
    void SetContentSize(const QSize &size);
    QSize MinimumContentSize() const { return mMinimumContentSize; }
    void SetMinimumContentSize(const QSize &size);
    QSize MaximumContentSize() const { return mMaximumContentSize; }
    void SetMaximumContentSize(const QSize &size);
    bool Resizeable() const { return mResizeable; }
    void SetResizeable(bool resizeable);

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString &title) { setWindowTitle(title); }

    bool HasCloseButton() const { return mHasCloseButton; }
    void SetHasCloseButton(bool has);
    bool HasMinimizeButton() const { return mHasMinimizeButton; }
    void SetHasMinimizeButton(bool has);
    bool HasMaximizeButton() const { return mHasMaximizeButton; }
    void SetHasMaximizeButton(bool has);
    bool HasTitleBar() const { return mHasTitleBar; }
    void SetHasTitleBar(bool has);

    Location DefaultLocation() const { return mDefaultLocation; }
    void SetDefaultLocation(Location location) { mDefaultLocation = location; }

    // Shows the window modeless and brings it to the front.
    void Show();
    // Closes the window (which deletes it); Closing is emitted first.
    void Close() { close(); }

    // Menu commands by menu item name (e.g. "HelpAbout").
    void AddMenuHandler(const QString &itemName, MenuHandler handler);
    bool HasMenuHandler(const QString &itemName) const;
    // Runs the window's handler of `itemName`; false when it has none or it declined.
    bool HandleMenuCommand(const QString &itemName);

    // Puts the Tab focus chain in TabIndex order; only controls with TabStop take part.
    void OrderTabFocus();

    // Used while settings are applied: whether a Visible setting asked to show the window
    // once it is built.
    void SetVisibleAfterConstruct(bool visible);
    bool IsConstructing() const { return mConstructing; }

    // Records a control's place and size as the reference for its locks; the settings
    // routine calls this after it moved or sized a control.
    void RememberControlGeometry(QWidget *control);

    // The DesktopWindow whose content area holds `control`, or nullptr.
    static DesktopWindow *OwnerOf(const QWidget *control);

signals:
    // The window is closing; emitted once, before it goes away.
    void Closing();

protected:
    // Builds the window: LayoutWindow, CreateControls, Tab order, Opening, then shows it
    // when its settings asked for that. Call once, at the end of the subclass constructor.
    void Construct();
    // The window's own settings and menu bar.
    virtual void LayoutWindow() { }
    // Creates the controls and attaches their handlers.
    virtual void CreateControls() { }
    // Runs once, after the controls exist.
    virtual void Opening() { }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void setVisible(bool visible) override;

private:
    struct Anchor
    {
        QPointer<QWidget> control;
        QRect designRect;
        QSize designContent;
    };

    void UpdateFrame();
    void UpdateWindowFlags();
    void UpdateBackground();
    void ApplyLocks();
    void PlaceAtDefaultLocation();

    QWidget *mContent = nullptr;
    QHash<QString, QPointer<QObject>> mControls;
    QStringList mNames;
    QHash<QString, MenuHandler> mMenuHandlers;
    QHash<const QObject *, Anchor> mAnchors;

    ColorGroup mBackgroundColor = ColorGroup(0xFFFFFFu);
    bool mHasBackgroundColor = false;
    QSize mContentSize = QSize(300, 300);
    QSize mMinimumContentSize = QSize(64, 64);
    QSize mMaximumContentSize = QSize(32000, 32000);
    bool mResizeable = true;
    bool mHasCloseButton = true;
    bool mHasMinimizeButton = true;
    bool mHasMaximizeButton = true;
    bool mHasTitleBar = true;
    Location mDefaultLocation = MainScreen;
    bool mConstructing = false;
    bool mVisibleAfterConstruct = false;
    bool mPlaced = false;
    bool mClosingEmitted = false;
};
