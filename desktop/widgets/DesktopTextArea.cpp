#include "desktop/widgets/DesktopTextArea.h"

#include "desktop/text/UnbreakableRun.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace {

bool HasLongUnbrokenRun(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.length() > DesktopTextArea::LongestRunWrappedAtWords
            && LongestUnbreakableRun(block.text()) > DesktopTextArea::LongestRunWrappedAtWords)
            return true;
    }
    return false;
}

} // namespace

DesktopTextArea::DesktopTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Lines break at word boundaries, and inside a word only where it is wider than the
    // line. Qt lays out a run that cannot break in time quadratic in its length that way,
    // so while the text has a long one, lines break anywhere. Edits report the change
    // before the text is laid out again, so the new text is laid out in its mode.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!mSettingText)
            SetBreaksAnywhere(HasLongUnbrokenRun(document()));
    });
}

void DesktopTextArea::setPlainText(const QString &text)
{
    // Qt lays out new text once before it reports the change (when the old text had
    // several lines), so a long run switches the mode first, and the cleared document in
    // between must not switch it back. Switching the other way waits for the new text:
    // the old text is laid out again when the mode changes.
    const bool breaksAnywhere = LongestUnbreakableRun(text) > LongestRunWrappedAtWords;
    if (breaksAnywhere)
        SetBreaksAnywhere(true);
    {
        const QScopedValueRollback<bool> settingText(mSettingText, true);
        QPlainTextEdit::setPlainText(text);
    }
    SetBreaksAnywhere(breaksAnywhere);
}

void DesktopTextArea::SetBreaksAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

ColorGroup DesktopTextArea::TextColor() const
{
    return palette().color(QPalette::Text);
}

void DesktopTextArea::SetTextColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Text, color);
}

ColorGroup DesktopTextArea::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void DesktopTextArea::SetBackgroundColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Base, color);
}

void DesktopTextArea::SetMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

void DesktopTextArea::mousePressEvent(QMouseEvent *event)
{
    // Presses arrive in viewport coordinates; the handler gets the area's own.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    if (mMouseDown && mMouseDown(this, at.x(), at.y())) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void DesktopTextArea::keyPressEvent(QKeyEvent *event)
{
    // Without tabs allowed, Tab only ever moves the focus: when there is nowhere else to go,
    // Qt would otherwise type it into the text.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tabKey && tabChangesFocus() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
