#include "desktop/widgets/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

namespace {

MessageBox::TestHandler &TestHandlerSlot()
{
    static MessageBox::TestHandler handler;
    return handler;
}

// A label breaks lines only between words, so a long path ran off the box. The text goes
// into a read-only text view instead, which also breaks inside a word wider than the line.
QTextEdit *AddText(QDialog &box, const QString &text)
{
    auto *view = new QTextEdit(&box);
    view->setObjectName(QStringLiteral("MessageText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFocusPolicy(Qt::ClickFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setPlainText(text);

    // As wide as the longest line needs, up to the limit QMessageBox wraps at; as tall as
    // the wrapped text, up to two thirds of the screen, beyond which it scrolls.
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(800, 600);
    QTextDocument measure;
    measure.setDefaultFont(view->font());
    measure.setDocumentMargin(view->document()->documentMargin());
    measure.setDefaultTextOption(view->document()->defaultTextOption());
    measure.setPlainText(text);
    const int width = qMin(qCeil(measure.idealWidth()), qMin(room.width() / 2, 500));
    measure.setTextWidth(width);
    const int height = qMin(qCeil(measure.size().height()), room.height() * 2 / 3);
    view->setFixedSize(width, height);
    return view;
}

// Shows the box and returns the button the user chose, or NoButton for Escape.
QDialogButtonBox::StandardButton Run(QWidget *parent, const QString &title, const QString &text,
                                     QStyle::StandardPixmap icon, QDialogButtonBox::StandardButtons buttons,
                                     QDialogButtonBox::StandardButton defaultButton)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    auto *layout = new QGridLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (icon != QStyle::SP_CustomBase) {
        auto *iconLabel = new QLabel(&box);
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        iconLabel->setPixmap(box.style()->standardIcon(icon, nullptr, &box).pixmap(size, size));
        layout->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    }
    layout->addWidget(AddText(box, text), 0, 1);
    auto *buttonBox = new QDialogButtonBox(buttons, &box);
    layout->addWidget(buttonBox, 1, 0, 1, 2);

    QDialogButtonBox::StandardButton chosen = QDialogButtonBox::NoButton;
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, &box, [&](QAbstractButton *button) {
        chosen = buttonBox->standardButton(button);
        box.accept();
    });
    if (QPushButton *button = buttonBox->button(defaultButton)) {
        button->setDefault(true);
        button->setFocus();
    }
    box.exec();
    return chosen;
}

} // namespace

void MessageBox::Show(const QString &text, QWidget *parent)
{
    if (TestHandlerSlot()) {
        TestHandlerSlot()(text);
        return;
    }
    Run(parent ? parent : QApplication::activeWindow(), QApplication::applicationDisplayName(), text,
        QStyle::SP_CustomBase, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool MessageBox::AskYesNo(const QString &title, const QString &question, QWidget *parent)
{
    return Run(parent ? parent : QApplication::activeWindow(), title, question, QStyle::SP_MessageBoxWarning,
               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
        == QDialogButtonBox::Yes;
}

void MessageBox::SetTestHandler(TestHandler handler)
{
    TestHandlerSlot() = std::move(handler);
}
