/*
 * Turns a design-time settings list into calls on a window, a control or any QObject.
 * ApplyDesignSettings walks the list in order: a DesktopWindow's entries go to ApplyWindow; a
 * control's entries go first to PendingFont, then through ApplyToControl, which tries each control
 * class's applier by qobject_cast and falls back to ApplyCommon for name, state, tab stop and
 * geometry. An entry nothing consumes is written with QObject::setProperty. Font entries only
 * collect, and the control's font is set once after the list; FontSize and FontUnit live on the
 * widget as properties, so they carry over between lists.
 */
#include "desktop/widgets/DesignSettings.h"

#include "desktop/text/LineEndings.h"
#include "desktop/widgets/ColorGroup.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QFontDatabase>
#include <QTextOption>

#include <optional>

namespace {

// Accepts a typed ColorGroup or QColor, a colour name or #rrggbb string parsed by QColor, and
// otherwise reads the value as the packed settings number; an int 0xFF0000 gives opaque red, and a
// value that does not convert to a number gives 0, opaque black.
QColor ColorOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ColorGroup>())
        return value.value<ColorGroup>().ToColor();
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QColor(value.toString());
    return ColorGroup(value.toUInt()).ToColor();
}

// Only typed colours count; a string or number is a colour to ApplyCustomButton only when its
// entry name ends in Color.
bool IsColor(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<ColorGroup>() || value.metaType() == QMetaType::fromType<QColor>();
}

// The class library's alignment numbers: 0 default, 1 left, 2 centre, 3 right.
Qt::Alignment HorizontalAlignment(const QVariant &value)
{
    // Any other value, including 0, 1 and a non-number, aligns left.
    switch (value.toInt()) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// The font entries of one settings list, gathered so that the control's font is set once.
// Later entries win, as everywhere in a list.
class PendingFont
{
public:
    // Takes `name` when it is a font entry; FontSize and FontUnit are also kept on the
    // widget, so a later list that gives only one of them still has the other.
    bool Take(QWidget *widget, const QString &name, const QVariant &value)
    {
        if (name == QLatin1String("FontName")) {
            mFamily = value.toString();
        } else if (name == QLatin1String("Bold")) {
            mBold = value.toBool();
        } else if (name == QLatin1String("Italic")) {
            mItalic = value.toBool();
        } else if (name == QLatin1String("Underline")) {
            mUnderline = value.toBool();
        } else if (name == QLatin1String("FontSize") || name == QLatin1String("FontUnit")) {
            widget->setProperty(name.toLatin1().constData(), value);
            mSize = true;
        } else {
            return false;
        }
        mAny = true;
        return true;
    }

    void ApplyTo(QWidget *widget) const
    {
        // A list without font entries leaves the font untouched.
        if (!mAny)
            return;
        // Starting from the widget's current font keeps every attribute this list does not give.
        QFont font = widget->font();
        if (mFamily) {
            if (mFamily->isEmpty() || *mFamily == QLatin1String("System"))
                font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
            else
                font.setFamily(*mFamily);
        }
        if (mBold)
            font.setBold(*mBold);
        if (mItalic)
            font.setItalic(*mItalic);
        if (mUnderline)
            font.setUnderline(*mUnderline);
        // The size is read back from the widget, so a list with only FontUnit 2 after one with
        // FontSize 12 gives 12 points; with no FontSize ever given it reads 0, the system size.
        if (mSize)
            SetSize(font, widget->property("FontSize").toDouble(), widget->property("FontUnit").toInt());
        widget->setFont(font);
    }

private:
    // Font sizes: 0 is the system's size. Unit 0, the default, counts in the units of the
    // controls' positions and sizes (device-independent pixels), so a text fits the control
    // laid out for it; 1 is pixels too, 2 points, 3 inches, 4 millimetres.
    static void SetSize(QFont &font, double size, int unit)
    {
        // Examples: unit 0 and size 12.6 give 13 pixels; unit 3 and 0.5 give 36 points; unit 4 and
        // 25.4 give 72 points; unit 2 or any unknown unit takes `size` as points.
        if (size <= 0)
            font.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
        else if (unit == 0 || unit == 1)
            font.setPixelSize(qRound(size));
        else if (unit == 3)
            font.setPointSizeF(size * 72.0);
        else if (unit == 4)
            font.setPointSizeF(size * 72.0 / 25.4);
        else
            font.setPointSizeF(size);
    }

    // Whether any font entry was taken, so ApplyTo can skip setFont entirely.
    bool mAny = false;
    // An empty optional means the list did not give that attribute, as distinct from giving false
    // or an empty family.
    std::optional<QString> mFamily;
    std::optional<bool> mBold;
    std::optional<bool> mItalic;
    std::optional<bool> mUnderline;
    // Only a flag: the size and unit themselves are kept as widget properties.
    bool mSize = false;
};

// Adds or removes Tab focus on top of the current policy: StrongFocus with `stop` false leaves
// ClickFocus, and ClickFocus with `stop` true gains TabFocus too. It has to run after anything
// that sets the policy outright, such as AllowFocus or AcceptFocus.
void SetTabStop(QWidget *widget, bool stop)
{
    // Recorded even when the focus policy is left unchanged below.
    widget->setProperty("TabStop", stop);
    const Qt::FocusPolicy policy = widget->focusPolicy();
    if (policy == Qt::NoFocus)
        return; // labels, custom buttons: never focused
    if (stop)
        widget->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus | Qt::ClickFocus));
    else
        widget->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

// Changes one edge or dimension from the widget's current rectangle; moveLeft keeps the width and
// setWidth keeps the left edge, so the entries may come in any order. From (0, 0, 100, 20), Left
// 10 then Width 50 gives (10, 0, 50, 20).
bool ApplyGeometry(QWidget *widget, const QString &name, const QVariant &value)
{
    QRect place = widget->geometry();
    // A value that is not a number gives 0.
    const int number = value.toInt();
    if (name == QLatin1String("Left"))
        place.moveLeft(number);
    else if (name == QLatin1String("Top"))
        place.moveTop(number);
    else if (name == QLatin1String("Width"))
        place.setWidth(number);
    else if (name == QLatin1String("Height"))
        place.setHeight(number);
    else
        return false;
    widget->setGeometry(place);
    // Each geometry change is reported to the owning window, when there is one.
    if (DesktopWindow *window = DesktopWindow::OwnerOf(widget))
        window->RememberControlGeometry(widget);
    return true;
}

// Handles entries every widget shares; any other name goes to ApplyGeometry, whose false return
// sends it on to setProperty.
bool ApplyCommon(QWidget *widget, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Name")) {
        widget->setObjectName(value.toString());
    } else if (name == QLatin1String("Enabled")) {
        widget->setEnabled(value.toBool());
    } else if (name == QLatin1String("Visible")) {
        widget->setVisible(value.toBool());
    } else if (name == QLatin1String("Tooltip")) {
        widget->setToolTip(value.toString());
    } else if (name == QLatin1String("TabStop") || name == QLatin1String("AllowTabStop")) {
        SetTabStop(widget, value.toBool());
    } else {
        return ApplyGeometry(widget, name, value);
    }
    return true;
}

// Labels always align to the top; TextAlignment sets only the horizontal part, and Multiline turns
// word wrap on or off.
bool ApplyLabel(DesktopLabel *label, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Text"))
        label->setText(value.toString());
    else if (name == QLatin1String("TextColor"))
        label->SetTextColor(ColorOf(value));
    else if (name == QLatin1String("Multiline"))
        label->setWordWrap(value.toBool());
    else if (name == QLatin1String("Selectable"))
        label->setTextInteractionFlags(value.toBool() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    else if (name == QLatin1String("TextAlignment"))
        label->setAlignment(HorizontalAlignment(value) | Qt::AlignTop);
    else
        return false;
    return true;
}

// Text fields centre vertically; a MaximumCharactersAllowed of 0 or less becomes 32767,
// QLineEdit's own default limit.
bool ApplyTextField(DesktopTextField *field, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Text"))
        field->setText(value.toString());
    else if (name == QLatin1String("Hint"))
        field->setPlaceholderText(value.toString());
    else if (name == QLatin1String("TextColor"))
        field->SetTextColor(ColorOf(value));
    else if (name == QLatin1String("BackgroundColor"))
        field->SetBackgroundColor(ColorOf(value));
    else if (name == QLatin1String("Password"))
        field->setEchoMode(value.toBool() ? QLineEdit::Password : QLineEdit::Normal);
    else if (name == QLatin1String("ReadOnly"))
        field->setReadOnly(value.toBool());
    else if (name == QLatin1String("HasBorder"))
        field->setFrame(value.toBool());
    else if (name == QLatin1String("TextAlignment"))
        field->setAlignment(HorizontalAlignment(value) | Qt::AlignVCenter);
    else if (name == QLatin1String("MaximumCharactersAllowed"))
        field->setMaxLength(value.toInt() > 0 ? value.toInt() : 32767);
    else
        return false;
    return true;
}

bool ApplyTextArea(DesktopTextArea *area, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Text")) {
        area->setPlainText(value.toString());
    } else if (name == QLatin1String("TextColor")) {
        area->SetTextColor(ColorOf(value));
    } else if (name == QLatin1String("BackgroundColor")) {
        area->SetBackgroundColor(ColorOf(value));
    } else if (name == QLatin1String("ReadOnly")) {
        area->setReadOnly(value.toBool());
    } else if (name == QLatin1String("HasBorder")) {
        area->setFrameShape(value.toBool() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (name == QLatin1String("AllowTabs")) {
        // Allowing tabs means the Tab key inserts a tab instead of moving focus.
        area->setTabChangesFocus(!value.toBool());
    } else if (name == QLatin1String("HasVerticalScrollbar")) {
        area->setVerticalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    } else if (name == QLatin1String("HasHorizontalScrollbar")) {
        // Without a horizontal scroll bar long lines wrap at the area's width.
        area->setHorizontalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(value.toBool() ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    } else if (name == QLatin1String("TextAlignment")) {
        // Alignment is set on a copy of the document's default text option, which is then set back
        // so its other settings are kept.
        QTextOption option = area->document()->defaultTextOption();
        option.setAlignment(HorizontalAlignment(value));
        area->document()->setDefaultTextOption(option);
    } else {
        return false;
    }
    return true;
}

bool ApplyPopup(DesktopPopupMenu *popup, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("InitialValue")) {
        // Previous rows are always removed, so a later InitialValue replaces the list rather than
        // adding to it.
        popup->RemoveAllRows();
        const QString rows = value.toString();
        // An empty value leaves no rows without calling SplitLines.
        if (!rows.isEmpty()) {
            for (const QString &row : SplitLines(rows))
                popup->AddRow(row);
        }
    } else if (name == QLatin1String("SelectedRowIndex")) {
        popup->SetSelectedRowIndex(value.toInt());
    } else {
        return false;
    }
    return true;
}

bool ApplyCheckBox(DesktopCheckBox *box, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Caption")) {
        box->setText(value.toString());
    } else if (name == QLatin1String("Value")) {
        box->SetValue(value.toBool());
    } else if (name == QLatin1String("VisualState")) {
        // 0 unticked, 1 ticked, 2 indeterminate.
        const int state = value.toInt();
        // Tristate is switched off again for any state but 2, so 1 after 2 gives a plain ticked
        // box; values other than 0, 1 and 2 untick.
        box->setTristate(state == 2);
        box->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
    } else {
        return false;
    }
    return true;
}

bool ApplyCustomButton(DesktopCustomButton *button, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Caption")) {
        button->setText(value.toString());
    } else if (name == QLatin1String("HasBorder")) {
        button->SetHasBorder(value.toBool());
    } else if (name == QLatin1String("HasHoverColor")) {
        button->SetHasHoverColor(value.toBool());
    } else if (name == QLatin1String("ArcSize")) {
        button->SetArcSize(value.toDouble());
    } else if (name == QLatin1String("AcceptFocus")) {
        // AcceptFocus sets the policy outright; a later TabStop entry can still narrow it.
        button->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
    } else if (IsColor(value) || name.endsWith(QLatin1String("Color"))) {
        // Catch-all for colours: any entry with a typed colour value, or a name ending in Color,
        // goes to SetColor under its own name, so TextColor with "#000000" becomes
        // SetColor("TextColor", black).
        button->SetColor(name, ColorOf(value));
    } else {
        return false;
    }
    return true;
}

// BackgroundColor and HasBackgroundColor are separate setters, so a colour can be given and still
// be switched off.
bool ApplyBevelButton(DesktopBevelButton *button, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Caption"))
        button->setText(value.toString());
    else if (name == QLatin1String("BackgroundColor"))
        button->SetBackgroundColor(ColorOf(value));
    else if (name == QLatin1String("HasBackgroundColor"))
        button->SetHasBackgroundColor(value.toBool());
    else if (name == QLatin1String("TextColor"))
        button->SetTextColor(ColorOf(value));
    else if (name == QLatin1String("AllowFocus"))
        button->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
    else
        return false;
    return true;
}

// Only caption and the default and cancel roles; other entries of a button fall through to
// ApplyCommon.
bool ApplyButton(DesktopButton *button, const QString &name, const QVariant &value)
{
    if (name == QLatin1String("Caption"))
        button->setText(value.toString());
    else if (name == QLatin1String("Default"))
        button->setDefault(value.toBool());
    else if (name == QLatin1String("Cancel"))
        button->SetCancel(value.toBool());
    else
        return false;
    return true;
}

bool ApplyWindow(DesktopWindow *window, const QString &name, const QVariant &value)
{
    const int number = value.toInt();
    if (name == QLatin1String("Width")) {
        // Each size entry changes one dimension and keeps the current other one: from 300 by 200,
        // Width 400 gives 400 by 200.
        window->SetContentSize(QSize(number, window->ContentSize().height()));
    } else if (name == QLatin1String("Height")) {
        window->SetContentSize(QSize(window->ContentSize().width(), number));
    } else if (name == QLatin1String("MinimumWidth")) {
        window->SetMinimumContentSize(QSize(number, window->MinimumContentSize().height()));
    } else if (name == QLatin1String("MinimumHeight")) {
        window->SetMinimumContentSize(QSize(window->MinimumContentSize().width(), number));
    } else if (name == QLatin1String("MaximumWidth")) {
        window->SetMaximumContentSize(QSize(number, window->MaximumContentSize().height()));
    } else if (name == QLatin1String("MaximumHeight")) {
        window->SetMaximumContentSize(QSize(window->MaximumContentSize().width(), number));
    } else if (name == QLatin1String("Title")) {
        window->SetTitle(value.toString());
    } else if (name == QLatin1String("Resizeable")) {
        window->SetResizeable(value.toBool());
    } else if (name == QLatin1String("HasCloseButton")) {
        window->SetHasCloseButton(value.toBool());
    } else if (name == QLatin1String("HasMinimizeButton")) {
        window->SetHasMinimizeButton(value.toBool());
    } else if (name == QLatin1String("HasMaximizeButton")) {
        window->SetHasMaximizeButton(value.toBool());
    } else if (name == QLatin1String("HasTitleBar")) {
        window->SetHasTitleBar(value.toBool());
    } else if (name == QLatin1String("DefaultLocation")) {
        window->SetDefaultLocation(DesktopWindow::Location(number));
    } else if (name == QLatin1String("BackgroundColor")) {
        window->SetBackgroundColor(ColorOf(value));
    } else if (name == QLatin1String("HasBackgroundColor")) {
        window->SetHasBackgroundColor(value.toBool());
    } else if (name == QLatin1String("FullScreen")) {
        // The value is always kept as a property; only a true value adds the full-screen state,
        // and false leaves the current state as it is.
        window->setProperty("FullScreen", value);
        if (value.toBool())
            window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    } else if (name == QLatin1String("Visible")) {
        // A window being built shows itself once its controls and Opening are done.
        if (window->IsConstructing())
            window->SetVisibleAfterConstruct(value.toBool());
        else
            window->setVisible(value.toBool());
    } else {
        return false;
    }
    return true;
}

bool ApplyToControl(QWidget *widget, const QString &name, const QVariant &value)
{
    // Class entries first: a custom button's TextColor is one of its own colours.
    if (auto *label = qobject_cast<DesktopLabel *>(widget); label && ApplyLabel(label, name, value))
        return true;
    if (auto *field = qobject_cast<DesktopTextField *>(widget); field && ApplyTextField(field, name, value))
        return true;
    if (auto *area = qobject_cast<DesktopTextArea *>(widget); area && ApplyTextArea(area, name, value))
        return true;
    if (auto *popup = qobject_cast<DesktopPopupMenu *>(widget); popup && ApplyPopup(popup, name, value))
        return true;
    if (auto *box = qobject_cast<DesktopCheckBox *>(widget); box && ApplyCheckBox(box, name, value))
        return true;
    if (auto *custom = qobject_cast<DesktopCustomButton *>(widget); custom && ApplyCustomButton(custom, name, value))
        return true;
    if (auto *bevel = qobject_cast<DesktopBevelButton *>(widget); bevel && ApplyBevelButton(bevel, name, value))
        return true;
    if (auto *button = qobject_cast<DesktopButton *>(widget); button && ApplyButton(button, name, value))
        return true;
    // A widget of none of these classes, or an entry its class applier declines, ends in
    // ApplyCommon.
    return ApplyCommon(widget, name, value);
}

} // namespace

void ApplyDesignSettings(QObject *target, const DesignSettings &settings)
{
    auto *window = qobject_cast<DesktopWindow *>(target);
    // A window never takes the control path, so its font entries and any name ApplyWindow
    // declines, Name included, become properties.
    auto *control = window ? nullptr : qobject_cast<QWidget *>(target);
    // A control's font entries are gathered and its font set once, after the list.
    PendingFont font;
    for (const DesignSetting &setting : settings) {
        bool applied = false;
        // Neither branch runs for a plain QObject, so each of its entries goes straight to
        // setProperty.
        if (window)
            applied = ApplyWindow(window, setting.first, setting.second);
        else if (control)
            applied = font.Take(control, setting.first, setting.second)
                || ApplyToControl(control, setting.first, setting.second);
        // Anything else (locks, TabIndex, a client's own Q_PROPERTYs) goes through the
        // property system: a declared property is written, an unknown name is kept.
        if (!applied)
            target->setProperty(setting.first.toLatin1().constData(), setting.second);
    }
    // The font is set after every entry, so font entries may sit anywhere in the list and still
    // produce one setFont call.
    if (control)
        font.ApplyTo(control);
}
