/*
 * Implements the program's window base. Controls sit in a content widget below an optional menu
 * bar. Each size, button or color setter stores its value and then reapplies it through
 * UpdateFrame, UpdateWindowFlags or UpdateBackground. Construct runs the subclass hooks in a fixed
 * order, and the first real show sizes and places the window once. Every resize of the content
 * widget passes through eventFilter to ApplyLocks, which moves each control recorded by
 * RememberControlGeometry according to its locked edges.
 */
#include "desktop/widgets/DesktopWindow.h"

#include "desktop/widgets/DesktopMenuBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

DesktopWindow::DesktopWindow(QWidget *parent)
    : QMainWindow(parent)
    , mContent(new QWidget(this))
{
    // The filter on the content widget is what lets its resizes reach ApplyLocks. The two Update
    // calls then apply the default settings, such as 300x300 and resizable.
    setAttribute(Qt::WA_DeleteOnClose);
    mContent->setObjectName(QStringLiteral("content"));
    setCentralWidget(mContent);
    mContent->installEventFilter(this);
    UpdateWindowFlags();
    UpdateFrame();
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::AddControl(QObject *object, const QString &name)
{
    object->setObjectName(name);
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->setParent(mContent);
        widget->show(); // shown with the window; a Visible setting may hide it again
    } else {
        object->setParent(this);
    }
    // When a name is registered again, it keeps its first place in mNames, but the hash now points
    // to the newer object. The older object stays parented and is not deleted.
    if (!mControls.contains(name))
        mNames << name;
    mControls.insert(name, object);
}

QObject *DesktopWindow::ControlByName(const QString &name) const
{
    // This is nullptr for an unknown name, and also once the registered object has been deleted,
    // because the QPointer clears itself.
    return mControls.value(name).data();
}

void DesktopWindow::SetBackgroundColor(const ColorGroup &color)
{
    mBackgroundColor = color;
    UpdateBackground();
}

void DesktopWindow::SetHasBackgroundColor(bool has)
{
    mHasBackgroundColor = has;
    UpdateBackground();
}

DesktopMenuBar *DesktopWindow::MenuBar() const
{
    return qobject_cast<DesktopMenuBar *>(menuWidget());
}

void DesktopWindow::SetMenuBar(DesktopMenuBar *menuBar)
{
    setMenuBar(menuBar);
    UpdateFrame();
}

void DesktopWindow::SetContentSize(const QSize &size)
{
    mContentSize = size;
    UpdateFrame();
}

void DesktopWindow::SetMinimumContentSize(const QSize &size)
{
    mMinimumContentSize = size;
    UpdateFrame();
}

void DesktopWindow::SetMaximumContentSize(const QSize &size)
{
    mMaximumContentSize = size;
    UpdateFrame();
}

void DesktopWindow::SetResizeable(bool resizeable)
{
    mResizeable = resizeable;
    UpdateWindowFlags();
    UpdateFrame();
}

void DesktopWindow::SetHasCloseButton(bool has)
{
    mHasCloseButton = has;
    UpdateWindowFlags();
}

void DesktopWindow::SetHasMinimizeButton(bool has)
{
    mHasMinimizeButton = has;
    UpdateWindowFlags();
}

void DesktopWindow::SetHasMaximizeButton(bool has)
{
    mHasMaximizeButton = has;
    UpdateWindowFlags();
}

void DesktopWindow::SetHasTitleBar(bool has)
{
    mHasTitleBar = has;
    UpdateWindowFlags();
}

void DesktopWindow::Show()
{
    const bool wasVisible = isVisible();
    show();
    if (wasVisible)
        raise(); // an open window comes to the front
    activateWindow();
}

void DesktopWindow::AddMenuHandler(const QString &itemName, MenuHandler handler)
{
    mMenuHandlers.insert(itemName, std::move(handler));
}

bool DesktopWindow::HasMenuHandler(const QString &itemName) const
{
    return mMenuHandlers.contains(itemName);
}

bool DesktopWindow::HandleMenuCommand(const QString &itemName)
{
    const auto found = mMenuHandlers.constFind(itemName);
    // An entry whose handler is empty counts as unhandled.
    if (found == mMenuHandlers.constEnd() || !found.value())
        return false;
    // A copy: the handler may close this window.
    const MenuHandler handler = found.value();
    return handler();
}

void DesktopWindow::OrderTabFocus()
{
    QList<QWidget *> stops;
    // Names whose object was deleted, and objects that are not widgets, give nullptr here and are
    // skipped.
    for (const QString &name : std::as_const(mNames)) {
        auto *widget = qobject_cast<QWidget *>(ControlByName(name));
        if (widget && (widget->focusPolicy() & Qt::TabFocus))
            stops << widget;
    }
    const auto tabIndex = [](const QWidget *widget) {
        const QVariant value = widget->property("TabIndex");
        // A control without TabIndex sorts after every control that has one. stable_sort keeps
        // registration order among equal indices. Example: A (no index), B (2), C (1) are ordered
        // C, B, A.
        return value.isValid() ? value.toLongLong() : std::numeric_limits<qint64>::max();
    };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const QWidget *a, const QWidget *b) { return tabIndex(a) < tabIndex(b); });
    for (int i = 1; i < stops.size(); ++i)
        setTabOrder(stops.at(i - 1), stops.at(i));
}

void DesktopWindow::SetVisibleAfterConstruct(bool visible)
{
    mVisibleAfterConstruct = visible;
}

void DesktopWindow::RememberControlGeometry(QWidget *control)
{
    // Before the window is shown, the content widget's size may not match the settings yet, so the
    // Width/Height setting is used as the reference instead.
    const QSize content = mContent->isVisible() ? mContent->size() : mContentSize;
    mAnchors.insert(control, Anchor{control, control->geometry(), content});
}

DesktopWindow *DesktopWindow::OwnerOf(const QWidget *control)
{
    if (!control)
        return nullptr;
    auto *window = qobject_cast<DesktopWindow *>(control->window());
    // The isAncestorOf test leaves out widgets such as the menu bar, which belong to the window
    // but are outside the content area.
    if (window && window->Content()->isAncestorOf(control))
        return window;
    return nullptr;
}

void DesktopWindow::Construct()
{
    // IsConstructing reports true only while the hooks below run.
    mConstructing = true;
    LayoutWindow();
    CreateControls();
    OrderTabFocus();
    Opening();
    mConstructing = false;
    if (mVisibleAfterConstruct)
        Show();
}

void DesktopWindow::closeEvent(QCloseEvent *event)
{
    // The flag makes sure Closing is emitted at most once, even if close events arrive again.
    if (!mClosingEmitted) {
        mClosingEmitted = true;
        emit Closing();
    }
    QMainWindow::closeEvent(event);
}

bool DesktopWindow::eventFilter(QObject *watched, QEvent *event)
{
    // This fires on every content resize, including the ones UpdateFrame itself causes.
    if (watched == mContent && event->type() == QEvent::Resize)
        ApplyLocks();
    return QMainWindow::eventFilter(watched, event);
}

void DesktopWindow::setVisible(bool visible)
{
    // Only the first show recomputes the frame (the menu bar may exist by now) and centers the
    // window. Later shows keep the user's position.
    if (visible && !mPlaced) {
        UpdateFrame();
        PlaceAtDefaultLocation();
        mPlaced = true;
    }
    QMainWindow::setVisible(visible);
}

void DesktopWindow::UpdateFrame()
{
    int menuHeight = 0;
    if (QWidget *menu = menuWidget()) {
        auto *bar = qobject_cast<QMenuBar *>(menu);
        // A native menu bar takes no room inside the window, so menuHeight stays 0. Example: a
        // 300x300 content area with a 24-pixel menu gives a 300x324 window.
        if (!bar || !bar->isNativeMenuBar())
            menuHeight = menu->heightForWidth(mContentSize.width()) > 0 ? menu->heightForWidth(mContentSize.width())
                                                                        : menu->sizeHint().height();
    }
    if (mResizeable) {
        mContent->setMinimumSize(mMinimumContentSize);
        mContent->setMaximumSize(mMaximumContentSize);
        setMinimumSize(mMinimumContentSize.width(), mMinimumContentSize.height() + menuHeight);
        // std::min keeps the maximum within Qt's QWIDGETSIZE_MAX even for very large content
        // settings.
        setMaximumSize(std::min(QWIDGETSIZE_MAX, mMaximumContentSize.width()),
                       std::min(QWIDGETSIZE_MAX, mMaximumContentSize.height() + menuHeight));
        resize(mContentSize.width(), mContentSize.height() + menuHeight);
    } else {
        mContent->setFixedSize(mContentSize);
        setFixedSize(mContentSize.width(), mContentSize.height() + menuHeight);
    }
    mContent->resize(mContentSize);
}

void DesktopWindow::UpdateWindowFlags()
{
    // CustomizeWindowHint makes only the hints added below appear. A maximize button also requires
    // the window to be resizable.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (mHasTitleBar)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (mHasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (mHasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (mHasMaximizeButton && mResizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show(); // changing the flags hides a window
}

void DesktopWindow::UpdateBackground()
{
    QPalette colors = mContent->palette();
    if (mHasBackgroundColor)
        colors.setColor(QPalette::Window, mBackgroundColor.ToColor());
    else
        colors.setColor(QPalette::Window, palette().color(QPalette::Window));
    mContent->setPalette(colors);
    mContent->setAutoFillBackground(mHasBackgroundColor);
}

void DesktopWindow::ApplyLocks()
{
    const QSize now = mContent->size();
    // Each pass starts from the recorded design rectangle, so repeated resizes never accumulate.
    for (auto it = mAnchors.begin(); it != mAnchors.end();) {
        QWidget *control = it->control;
        if (!control) {
            it = mAnchors.erase(it); // the control is gone
            continue;
        }
        const QVariant left = control->property("LockLeft");
        const QVariant top = control->property("LockTop");
        // Unset locks behave like a control pinned to the top left.
        const bool lockLeft = left.isValid() ? left.toBool() : true;
        const bool lockTop = top.isValid() ? top.toBool() : true;
        const bool lockRight = control->property("LockRight").toBool();
        const bool lockBottom = control->property("LockBottom").toBool();

        const Anchor &anchor = it.value();
        QRect place = anchor.designRect;
        const int dw = now.width() - anchor.designContent.width();
        const int dh = now.height() - anchor.designContent.height();
        // Example: a control at x=200, width 50, designed in a 300-wide content area that is now
        // 400 wide, gives dw=100. With LockRight alone it moves to x=300. With LockLeft and
        // LockRight it stretches to width 150, and shrinking past zero clamps the width at 0.
        if (lockLeft && lockRight)
            place.setWidth(std::max(0, place.width() + dw));
        else if (lockRight)
            place.moveLeft(place.left() + dw);
        if (lockTop && lockBottom)
            place.setHeight(std::max(0, place.height() + dh));
        else if (lockBottom)
            place.moveTop(place.top() + dh);
        control->setGeometry(place);
        ++it;
    }
}

void DesktopWindow::PlaceAtDefaultLocation()
{
    QRect area;
    // Without a parent, the parent-based locations fall through to the primary screen. Every other
    // location except Default, Stagger included, centers on the primary screen's available area.
    if ((mDefaultLocation == ParentWindow || mDefaultLocation == ParentWindowScreen) && parentWidget()) {
        area = mDefaultLocation == ParentWindow ? parentWidget()->window()->frameGeometry()
                                                : parentWidget()->screen()->availableGeometry();
    } else if (mDefaultLocation != Default) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    // Default leaves the area invalid, so the window stays where Qt puts it. Centering uses the
    // window's size without its frame.
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}
