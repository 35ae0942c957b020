#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <functional>

// Answers the modal windows of the real save dialog as a user would: each step runs on the
// window it expects as soon as that window is the active modal one. Start() before the
// modal call; Finished() tells whether every step ran. A modal window that no step expects
// is closed (Escape, or No) and listed in Unexpected(), so a wrong turn fails instead of hanging.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    // Types `text` into the file dialog's name field and presses Enter.
    void Type(const QString &text)
    {
        mSteps.append({IsFileDialog, [text](QWidget *window) {
                           auto *edit = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                           QVERIFY(edit);
                           edit->setText(text);
                           QTest::keyClick(edit, Qt::Key_Return);
                       }});
    }
    // Presses Escape in the file dialog.
    void Cancel()
    {
        mSteps.append({IsFileDialog, [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); }});
    }
    // Clicks `button` in a message box; `shown` first receives the box and its text view.
    void Answer(QDialogButtonBox::StandardButton button, const Step &shown = {})
    {
        mSteps.append({IsMessageBox, [button, shown](QWidget *window) {
                           if (shown)
                               shown(window);
                           auto *buttons = window->findChild<QDialogButtonBox *>();
                           QVERIFY(buttons);
                           QPushButton *chosen = buttons->button(button);
                           QVERIFY(chosen);
                           chosen->click();
                       }});
    }
    void Start() { startTimer(10); }
    bool Finished() const { return mSteps.isEmpty(); }
    QStringList Unexpected() const { return mUnexpected; }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (mSteps.isEmpty() || !mSteps.first().expects(window)) {
            // Seen twice in a row: no step is coming for it.
            if (window != mWaiting) {
                mWaiting = window;
                return;
            }
            mUnexpected << Describe(window);
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
            mWaiting = nullptr;
            return;
        }
        mWaiting = nullptr;
        const Step step = mSteps.takeFirst().step;
        step(window);
    }

private:
    static QString Describe(QWidget *window)
    {
        QString text = window->metaObject()->className() + QStringLiteral(": ") + window->windowTitle();
        if (auto *view = window->findChild<QTextEdit *>())
            text += QStringLiteral(": ") + view->toPlainText();
        else if (auto *label = window->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            text += QStringLiteral(": ") + label->text();
        return text;
    }
    static bool IsFileDialog(QWidget *window) { return window->inherits("QFileDialog"); }
    static bool IsMessageBox(QWidget *window)
    {
        return window->objectName() == QLatin1String("MessageBox") || window->inherits("QMessageBox");
    }

    struct Expected
    {
        bool (*expects)(QWidget *);
        Step step;
    };
    QList<Expected> mSteps;
    QStringList mUnexpected;
    QPointer<QWidget> mWaiting;
};
