#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QHash>

// A push button drawn with its own colours instead of the platform theme: a rounded face,
// a border and a bold centred caption (Qt's text()). It never takes the keyboard focus and
// emits Pressed on a click, never while disabled.
class DesktopCustomButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    struct Look
    {
        QColor face;
        QColor caption;
        QColor border; // invalid when the button has no border
    };

    explicit DesktopCustomButton(QWidget *parent = nullptr);

    // Colours by their setting name: ButtonColor, ButtonDownColor, ButtonHoverColor,
    // DisabledButtonColor, TextColor, DisabledTextColor, BorderColor, DisabledBorderColor,
    // and whatever other colour the settings carry (kept, not drawn).
    void SetColor(const QString &settingName, const QColor &color);
    QColor Color(const QString &settingName) const;

    bool HasBorder() const { return mHasBorder; }
    void SetHasBorder(bool hasBorder);
    bool HasHoverColor() const { return mHasHoverColor; }
    void SetHasHoverColor(bool hasHoverColor);
    // Corner arc of the face, in pixels.
    qreal ArcSize() const { return mArcSize; }
    void SetArcSize(qreal arcSize);

    State CurrentState() const;
    // The colours drawn in `state`.
    Look LookFor(State state) const;

    QSize sizeHint() const override;

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QHash<QString, QColor> mColors;
    bool mHasBorder = true;
    bool mHasHoverColor = false;
    qreal mArcSize = 8.0;
    bool mHovered = false;
};
