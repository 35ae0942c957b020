/*
 * Tests DesktopPopupMenu. Rows added with an optional tag list are read back by index.
 * SelectionChanged is emitted once for each real change of the selected row, whether the change is
 * made in code, by the Down key, or by removing every row. The first test uses a bare popup. The
 * second creates the popup through a DesktopWindow and shows that window, because the key press
 * needs an active window and focus.
 */
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QtTest>

class TestDesktopPopupMenu : public QObject
{
    Q_OBJECT

private slots:
    void rowsCarryTheirTags()
    {
        DesktopPopupMenu popup;
        QSignalSpy changed(&popup, &DesktopPopupMenu::SelectionChanged);
        popup.AddRow(QStringLiteral("Music Track"), QStringList{"Music Track", "music-track"});
        popup.AddRow(QStringLiteral("Music Video"), QStringList{"Music Video", "music-video"});
        popup.AddRow(QStringLiteral("Untagged"));

        QCOMPARE(popup.RowCount(), 3);
        QCOMPARE(popup.RowTextAt(1), QStringLiteral("Music Video"));
        QCOMPARE(popup.RowTagAt(1).toStringList(), QStringList({"Music Video", "music-video"}));
        // A row added without a tag and an index past the last row (7 of 3) both give an invalid
        // QVariant.
        QVERIFY(!popup.RowTagAt(2).isValid());
        QVERIFY(!popup.RowTagAt(7).isValid());
        // Adding rows selects none, and says nothing.
        QCOMPARE(popup.SelectedRowIndex(), -1);
        QCOMPARE(changed.count(), 0);
    }

    void selectionChangesAreReported()
    {
        auto *window = new DesktopWindow();
        auto *popup = window->CreateControl<DesktopPopupMenu>(QStringLiteral("popupVideoType"));
        popup->setGeometry(10, 10, 220, 26);
        for (const char *row : {"Music Track", "Music Video", "Other Video"})
            popup->AddRow(QString::fromLatin1(row));
        QSignalSpy changed(popup, &DesktopPopupMenu::SelectionChanged);

        popup->SetSelectedRowIndex(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        popup->SetSelectedRowIndex(1); // no change, no report
        QCOMPARE(changed.count(), 1);

        window->Show();
        // The key click reaches the popup only after its window is active and the popup has focus,
        // so the test waits first.
        QVERIFY(QTest::qWaitForWindowActive(window));
        popup->setFocus();
        QTest::keyClick(popup, Qt::Key_Down);
        // Down moves the selection from row 1 to row 2, the last row.
        QCOMPARE(popup->SelectedRowIndex(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 2);

        popup->RemoveAllRows();
        QCOMPARE(popup->RowCount(), 0);
        QCOMPARE(popup->SelectedRowIndex(), -1);
        // Removing every row resets the selection to -1 and reports that as one more change, read
        // here from the last report.
        QCOMPARE(changed.last().at(0).toInt(), -1);
        window->Close();
    }
};

QTEST_MAIN(TestDesktopPopupMenu)
#include "tst_desktoppopupmenu.moc"
