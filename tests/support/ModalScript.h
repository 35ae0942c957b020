#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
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
// is closed after two seconds (Escape, or No) and listed in Unexpected(), so a wrong turn
// fails instead of hanging.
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
                           PressLater(edit, Qt::Key_Return);
                       }});
    }
    // Presses Escape in the file dialog.
    void Cancel()
    {
        mSteps.append({IsFileDialog, [](QWidget *window) {
                           PressLater(window, Qt::Key_Escape);
                       }});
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

    // The text a message box shows.
    static QString Text(QWidget *box)
    {
        if (auto *view = box->findChild<QTextEdit *>())
            return view->toPlainText();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            return label->text();
        return QString();
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        if (mSteps.isEmpty() || !mSteps.first().expects(window)) {
            // Still there after two seconds: no step is coming for it.
            if (window != mWaiting) {
                mWaiting = window;
                mWaitingSince.start();
                return;
            }
            if (mWaitingSince.elapsed() < 2000)
                return;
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
    // From the event loop, not from inside this script's timer, so a modal window that the
    // key opens can be answered by the next step.
    static void PressLater(QWidget *widget, Qt::Key key)
    {
        QMetaObject::invokeMethod(
            widget, [widget, key] { QTest::keyClick(widget, key); }, Qt::QueuedConnection);
    }
    static QString Describe(QWidget *window)
    {
        return window->metaObject()->className() + QStringLiteral(": ") + window->windowTitle() + QStringLiteral(": ")
            + Text(window);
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
    QElapsedTimer mWaitingSince;
};
