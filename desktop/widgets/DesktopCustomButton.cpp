/*
 * Paints a button entirely by hand from a table of colours keyed by setting name. CurrentState
 * ranks the widget's enabled, down and hover flags into one State. LookFor turns that State into
 * face, caption and border colours, and paintEvent draws them with the arc size. Every setter and
 * the enter and leave handlers call update(), so a change shows on the next paint.
 */
#include "desktop/widgets/DesktopCustomButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

DesktopCustomButton::DesktopCustomButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // No focus, so clicking the button never takes the focus from a text field.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // The font is made bold once here; sizeHint and paintEvent both read font(), so they measure
    // and draw the same bold caption.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // A plain grey look until the settings give the real colours.
    mColors.insert(QStringLiteral("ButtonColor"), QColor(0xF0, 0xF0, 0xF0));
    mColors.insert(QStringLiteral("ButtonDownColor"), QColor(0xD0, 0xD0, 0xD0));
    mColors.insert(QStringLiteral("ButtonHoverColor"), QColor(0xE0, 0xE0, 0xE0));
    mColors.insert(QStringLiteral("DisabledButtonColor"), QColor(0xB0, 0xB0, 0xB0));
    mColors.insert(QStringLiteral("TextColor"), QColor(0, 0, 0));
    mColors.insert(QStringLiteral("DisabledTextColor"), QColor(0xE0, 0xE0, 0xE0));
    mColors.insert(QStringLiteral("BorderColor"), QColor(0x80, 0x80, 0x80));
    mColors.insert(QStringLiteral("DisabledBorderColor"), QColor(0, 0, 0));

    // clicked() is not emitted for a disabled button, so neither is Pressed.
    connect(this, &QAbstractButton::clicked, this, &DesktopCustomButton::Pressed);
}

// Any name is stored, known or not; a name already present has its colour replaced.
void DesktopCustomButton::SetColor(const QString &settingName, const QColor &color)
{
    mColors.insert(settingName, color);
    update();
}

// An unknown name yields an invalid QColor, as QHash::value returns a default-constructed value.
QColor DesktopCustomButton::Color(const QString &settingName) const
{
    return mColors.value(settingName);
}

void DesktopCustomButton::SetHasBorder(bool hasBorder)
{
    mHasBorder = hasBorder;
    update();
}

void DesktopCustomButton::SetHasHoverColor(bool hasHoverColor)
{
    mHasHoverColor = hasHoverColor;
    update();
}

void DesktopCustomButton::SetArcSize(qreal arcSize)
{
    mArcSize = arcSize;
    update();
}

// The checks run in priority order: a disabled button never shows Pressed or Hover, and a pressed
// one under the mouse shows Pressed.
DesktopCustomButton::State DesktopCustomButton::CurrentState() const
{
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Pressed;
    if (mHovered)
        return State::Hover;
    return State::Normal;
}

DesktopCustomButton::Look DesktopCustomButton::LookFor(State state) const
{
    Look look;
    switch (state) {
    case State::Normal:
        look.face = Color(QStringLiteral("ButtonColor"));
        break;
    case State::Hover:
        // Without a hover colour, hovering looks the same as Normal.
        look.face = Color(mHasHoverColor ? QStringLiteral("ButtonHoverColor") : QStringLiteral("ButtonColor"));
        break;
    case State::Pressed:
        look.face = Color(QStringLiteral("ButtonDownColor"));
        break;
    case State::Disabled:
        look.face = Color(QStringLiteral("DisabledButtonColor"));
        break;
    }
    const bool disabled = state == State::Disabled;
    look.caption = Color(disabled ? QStringLiteral("DisabledTextColor") : QStringLiteral("TextColor"));
    // Without a border, look.border stays an invalid QColor, which paintEvent tests to skip the
    // stroke.
    if (mHasBorder)
        look.border = Color(disabled ? QStringLiteral("DisabledBorderColor") : QStringLiteral("BorderColor"));
    return look;
}

QSize DesktopCustomButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The caption's width plus 12 pixels on each side, and its height plus 6 above and below. For
    // example, text 60 wide in a font 16 high gives 84 by 28.
    return QSize(metrics.horizontalAdvance(text()) + 24, metrics.height() + 12);
}

void DesktopCustomButton::paintEvent(QPaintEvent *)
{
    const Look look = LookFor(CurrentState());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half a pixel in, so a 1-pixel border lands on whole pixels.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The arc size is the corner's diameter, so the default 8 gives a 4-pixel radius.
    const qreal radius = mArcSize / 2.0;
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    painter.fillPath(shape, look.face);
    if (look.border.isValid()) {
        painter.setPen(QPen(look.border, 1.0));
        painter.drawPath(shape);
    }

    painter.setPen(look.caption);
    painter.setFont(font());
    // The caption is centred in the whole widget rectangle, not the inset face, and is kept to one
    // line.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void DesktopCustomButton::enterEvent(QEnterEvent *event)
{
    // The flag is set before update() so that the repaint already sees the Hover state.
    mHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DesktopCustomButton::leaveEvent(QEvent *event)
{
    mHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
