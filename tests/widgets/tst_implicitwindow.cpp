/*
 * Tests the rule by which ImplicitWindow hands out one DesktopWindow: Find returns the recorded
 * window or null, FindOrCreate builds a window only when Find has none, and Record makes a given
 * window the one handed out. The Release mode decides whether a window that has closed but is not
 * yet deleted is still returned.
 */
#include "desktop/widgets/DesktopWindow.h"
#include "desktop/widgets/ImplicitWindow.h"

#include <QPointer>
#include <QtTest>

using Implicit = ImplicitWindow<DesktopWindow>;

// Registers the Release enum with the meta-type system, so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Implicit::Release)

// The single-instance rule of the window accessors: when a window is built, and how long it
// is handed out again once it closes.
class TestImplicitWindow : public QObject
{
    Q_OBJECT

private slots:
    void closedWindowIsHandedOutUntilItsRelease_data()
    {
        QTest::addColumn<Implicit::Release>("release");
        QTest::addColumn<bool>("foundWhileClosing");
        QTest::addRow("dropped on closing") << Implicit::DropOnClosing << false;
        QTest::addRow("kept until deleted") << Implicit::KeepUntilDeleted << true;
    }
    void closedWindowIsHandedOutUntilItsRelease()
    {
        QFETCH(Implicit::Release, release);
        QFETCH(bool, foundWhileClosing);
        Implicit implicit(release);
        QVERIFY(!implicit.Find());

        QPointer<DesktopWindow> first = implicit.FindOrCreate();
        QVERIFY(first);
        // A second call returns the same window instead of building another.
        QCOMPARE(implicit.FindOrCreate(), first.data());

        first->Show();
        first->close();
        QVERIFY(first); // deleted later, not yet
        QCOMPARE(implicit.Find() == first.data(), foundWhileClosing);
        QCOMPARE(implicit.Find() == nullptr, !foundWhileClosing);

        // Once the window has been deleted, both modes return null, and FindOrCreate builds a new
        // one.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!implicit.Find());
        DesktopWindow *second = implicit.FindOrCreate();
        QVERIFY(second);
        QCOMPARE(implicit.Find(), second);
        delete second;
    }

    void closingAReplacedWindowLeavesItsSuccessor()
    {
        Implicit implicit;
        QPointer<DesktopWindow> first = new DesktopWindow();
        auto *second = new DesktopWindow();
        implicit.Record(first);
        implicit.Record(second);
        first->close();
        // Record replaced first with second, so closing first leaves second in place, before and
        // after first is deleted.
        QCOMPARE(implicit.Find(), second);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(implicit.Find(), second);

        delete second;
        // Deleting the recorded window clears it, so Find returns null.
        QVERIFY(!implicit.Find());
    }
};

QTEST_MAIN(TestImplicitWindow)
#include "tst_implicitwindow.moc"
