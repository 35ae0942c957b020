#include "desktop/widgets/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageBox::TestHandler &TestHandlerSlot()
{
    static MessageBox::TestHandler handler;
    return handler;
}

} // namespace

void MessageBox::Show(const QString &text, QWidget *parent)
{
    if (TestHandlerSlot()) {
        TestHandlerSlot()(text);
        return;
    }
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void MessageBox::SetTestHandler(TestHandler handler)
{
    TestHandlerSlot() = std::move(handler);
}
