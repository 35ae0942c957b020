#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// Shows a picture, centred, at its own size.
class DesktopImageViewer : public QLabel
{
    Q_OBJECT
public:
    // Answers a mouse press at (x, y) in the viewer; true consumes the press.
    using MouseDownHandler = std::function<bool(DesktopImageViewer *sender, int x, int y)>;

    explicit DesktopImageViewer(QWidget *parent = nullptr);

    QPixmap Image() const;
    // A null pixmap empties the viewer.
    void SetImage(const QPixmap &image);

    void SetMouseDownHandler(MouseDownHandler handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap mImage;
    MouseDownHandler mMouseDown;
};
