/*
 * Checks how the desktop controls hand a left-button press to a handler set with
 * SetMouseDownHandler. The handler gets the sender and the press position in the control's own
 * coordinates, and its answer decides whether the control still acts on the press. The text area
 * case runs once with a handler that returns false and once with one that returns true, and
 * compares where the cursor ends. Further cases cover a text area with no handler, a label and an
 * image viewer.
 */
#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QtTest>

class TestMouseDown : public QObject
{
    Q_OBJECT

private slots:
    void textAreaPressConsumedOrPassedOn_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::addRow("handler answers False") << false;
        QTest::addRow("handler answers True") << true;
    }
    void textAreaPressConsumedOrPassedOn()
    {
        QFETCH(bool, consume);
        auto *window = new DesktopWindow();
        auto *area = window->CreateControl<DesktopTextArea>(QStringLiteral("txtDescription"));
        area->setGeometry(20, 20, 300, 120);
        area->setPlainText(QStringLiteral("Hook, story, line..."));
        area->moveCursor(QTextCursor::End);
        // The cursor position after the last character, 20 for this 20-character text; a consumed
        // press is recognised below by the cursor still being here.
        const int end = area->textCursor().position();
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QList<QPoint> presses;
        // Records every call; a sender other than the area adds a marker point, which makes the
        // count check below fail.
        area->SetMouseDownHandler([&](DesktopTextArea *sender, int x, int y) {
            presses << QPoint(x, y);
            if (sender != area)
                presses << QPoint(-1, -1);
            return consume;
        });

        const QPoint inViewport(4, 4);
        // The press goes to the viewport, the child that receives a text area's mouse events; (4,
        // 4) lies before the first character, so a press passed on moves the cursor to 0.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, inViewport);

        QCOMPARE(presses.size(), 1);
        // The handler sees the press in the area's own coordinates.
        QCOMPARE(presses.first(), area->viewport()->mapTo(area, inViewport));
        // Consumed, the cursor stays at the end; passed on, the area puts it where the press was.
        QCOMPARE(area->textCursor().position(), consume ? end : 0);
        window->Close();
    }

    void textAreaPassesOnWithoutHandler()
    {
        DesktopTextArea area;
        area.resize(300, 100);
        area.setPlainText(QStringLiteral("some words"));
        area.moveCursor(QTextCursor::End);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Without a handler the area behaves as a plain text edit: the press at (2, 4) moves the
        // cursor from the end to 0.
        QTest::mouseClick(area.viewport(), Qt::LeftButton, {}, QPoint(2, 4));
        QCOMPARE(area.textCursor().position(), 0);
    }

    void labelAndImageViewerReportPressPositions()
    {
        DesktopLabel label;
        label.resize(200, 20);
        QPoint labelPress;
        label.SetMouseDownHandler([&](DesktopLabel *, int x, int y) {
            labelPress = QPoint(x, y);
            return true;
        });
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(12, 7));
        QCOMPARE(labelPress, QPoint(12, 7));

        DesktopImageViewer viewer;
        viewer.resize(190, 105);
        QPixmap picture(40, 20);
        picture.fill(Qt::red);
        // A 40 by 20 picture in a 190 by 105 viewer: the press at (150, 90) falls outside the
        // picture but inside the viewer, and the handler still gets those viewer coordinates.
        viewer.SetImage(picture);
        QCOMPARE(viewer.Image().size(), QSize(40, 20));
        QPoint viewerPress;
        viewer.SetMouseDownHandler([&](DesktopImageViewer *, int x, int y) {
            viewerPress = QPoint(x, y);
            return true;
        });
        QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(150, 90));
        QCOMPARE(viewerPress, QPoint(150, 90));

        // A null pixmap clears both the stored image and the pixmap the viewer shows.
        viewer.SetImage(QPixmap());
        QVERIFY(viewer.Image().isNull());
        QVERIFY(viewer.pixmap().isNull());
    }
};

QTEST_MAIN(TestMouseDown)
#include "tst_mousedown.moc"
