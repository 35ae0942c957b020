#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QLineEdit>

// A single-line text input; text(), placeholderText() (the hint) etc. are Qt's.
//
// It holds one line: text that comes in through setText, insert, a paste (keys, context
// menu, the Edit menu, a middle click), a drop, a key's text or an input method's commit
// has its line breaks made blanks and its other control characters but the tab dropped,
// as SingleLineText says; an input method's preedit text is shown as Qt shows it. A
// multi-line paste is one undo step, like any paste. Calls made through a QLineEdit
// pointer reach Qt's own setText, insert and paste.
class DesktopTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit DesktopTextField(QWidget *parent = nullptr);

    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);
    ColorGroup BackgroundColor() const;
    void SetBackgroundColor(const ColorGroup &color);

public slots:
    void setText(const QString &text);
    void insert(const QString &text);
    void paste();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool PasteAsOneLine(const QString &pasted);
    void EndUndoStep();
};
