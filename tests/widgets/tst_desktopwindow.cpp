/*
 * Tests DesktopWindow: the size of its content area beside a menu bar, placement on the screen,
 * lookup of created controls by name and class, moving controls by their locks on resize, tab
 * order, the order of the building steps, closing, menu commands by item name and background
 * painting. Each test sets a window up through ApplyDesignSettings, which takes name and value
 * pairs, and then inspects geometry, focus or signals. StepWindow overrides the three building
 * hooks to record the order in which Construct calls them. Place turns a rectangle and four lock
 * flags into the settings for a control.
 */
#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QScreen>
#include <QtTest>

namespace {

// Records the building steps and what Opening could see.
class StepWindow : public DesktopWindow
{
public:
    // Construct is called here rather than in the base constructor, because during a base
    // constructor the virtual hooks would not reach these overrides; mVisible is set first because
    // LayoutWindow reads it.
    explicit StepWindow(bool visible)
        : mVisible(visible)
    {
        Construct();
    }

    // Names of the hooks in the order they ran; the test expects each name exactly once.
    QStringList steps;
    bool controlsExistedAtOpening = false;
    // Starts true, so that if Opening never runs the test's check that the window was hidden at
    // Opening fails.
    bool visibleAtOpening = true;

protected:
    void LayoutWindow() override
    {
        steps << QStringLiteral("layout");
        // The size and Visible value given here are applied only after Opening, which is why the
        // test can find the window hidden at Opening even when Visible is true.
        ApplyDesignSettings(this, {{"Width", 300}, {"Height", 200}, {"Visible", mVisible}});
    }
    void CreateControls() override
    {
        steps << QStringLiteral("controls");
        CreateControl<DesktopTextField>(QStringLiteral("txtFirst"));
    }
    void Opening() override
    {
        steps << QStringLiteral("opening");
        // Non-null only if CreateControls has already registered the field under this name.
        controlsExistedAtOpening = ObjectNamed<DesktopTextField>(QStringLiteral("txtFirst")) != nullptr;
        visibleAtOpening = isVisible();
    }

private:
    bool mVisible;
};

// Builds a control's design settings; for example QRect(20, 30, 100, 40) with left and top locked
// gives Left 20, Top 30, Width 100, Height 40, LockLeft and LockTop true and the other two false.
DesignSettings Place(const QRect &rect, bool left, bool top, bool right, bool bottom)
{
    return {{"Left", rect.x()}, {"Top", rect.y()}, {"Width", rect.width()}, {"Height", rect.height()},
            {"LockLeft", left}, {"LockTop", top},  {"LockRight", right},    {"LockBottom", bottom}};
}

} // namespace

class TestDesktopWindow : public QObject
{
    Q_OBJECT

private slots:
    // Width and Height size the content area, not the whole window, so the content measures 980 by
    // 778 and starts at or below the bar's bottom edge.
    void contentAreaSitsBelowTheMenuBar()
    {
        auto *window = new DesktopWindow();
        auto *bar = new DesktopMenuBar();
        bar->AddItem(bar->AddMenu(QStringLiteral("FileMenu"), QStringLiteral("&File")),
                     new DesktopMenuItem(QStringLiteral("FileQuit"), QStringLiteral("Exit")));
        window->SetMenuBar(bar);
        ApplyDesignSettings(window, {{"Width", 980}, {"Height", 778}, {"Resizeable", false}});
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(window->Content()->size(), QSize(980, 778));
        QVERIFY(window->Content()->y() >= bar->height());
        QVERIFY(bar->height() > 0);
        // Resizeable false shows up as equal minimum and maximum sizes, which is why the resize
        // attempt below has no effect.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // A user's resize attempt does not change a fixed window.
        window->resize(1200, 900);
        QCOMPARE(window->Content()->size(), QSize(980, 778));
        window->Close();
    }

    void opensCentredOnTheMainScreen()
    {
        auto *window = new DesktopWindow();
        // The field's DefaultLocation setting chooses the placement this test checks.
        ApplyDesignSettings(window, {{"Width", 400}, {"Height", 300}, {"DefaultLocation", 2}});
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The Manhattan length adds the horizontal and vertical offsets: a centre 30 pixels to the
        // side and 10 down sums to 40 and still passes; the message prints the centre that was
        // found.
        QVERIFY2((window->geometry().center() - screenCentre).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("window centre %1,%2")
                                .arg(window->geometry().center().x())
                                .arg(window->geometry().center().y())));
        window->Close();
    }

    void registryFindsObjectsByNameAndClass()
    {
        auto *window = new DesktopWindow();
        auto *label = window->CreateControl<DesktopLabel>(QStringLiteral("lblStatus"));
        auto *area = window->CreateControl<DesktopTextArea>(QStringLiteral("txtKeywords"));
        // A plain QObject can be registered too; as it is no widget, its parent is the window
        // itself and not the content area.
        auto *client = window->CreateControl<QObject>(QStringLiteral("Groq"));

        QCOMPARE(window->ObjectNamed<DesktopLabel>(QStringLiteral("lblStatus")), label);
        QCOMPARE(window->ObjectNamed<DesktopTextArea>(QStringLiteral("txtKeywords")), area);
        QCOMPARE(window->ObjectNamed<QObject>(QStringLiteral("Groq")), client);
        // A name that exists, asked for with another class, yields null rather than a wrong cast.
        QCOMPARE(window->ObjectNamed<DesktopTextField>(QStringLiteral("lblStatus")), nullptr);
        // Lookup by name is case-sensitive.
        QCOMPARE(window->ObjectNamed<DesktopLabel>(QStringLiteral("lblstatus")), nullptr);
        // Names come back in the order the controls were created.
        QCOMPARE(window->ControlNames(), QStringList({"lblStatus", "txtKeywords", "Groq"}));
        QCOMPARE(label->parentWidget(), window->Content());
        QCOMPARE(client->parent(), window);

        delete window;
    }

    // The expected rectangles after the content grows from 600 by 400 to 700 by 450. A side that
    // is locked keeps its distance to that edge: right alone moves x from 20 to 120, left with
    // right stretches the width from 100 to 200, and all four also stretch the height from 40 to
    // 90; with no lock on an axis the control stays where it was.
    void locksKeepDistancesOnResize_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QRect>("grown");
        const QRect design(20, 30, 100, 40);
        // The content grows by 100 x 50.
        QTest::addRow("left top") << true << true << false << false << design;
        QTest::addRow("no locks") << false << false << false << false << design;
        QTest::addRow("right only") << false << true << true << false << design.translated(100, 0);
        QTest::addRow("left and right") << true << true << true << false << QRect(20, 30, 200, 40);
        QTest::addRow("bottom only") << true << false << false << true << design.translated(0, 50);
        QTest::addRow("all four") << true << true << true << true << QRect(20, 30, 200, 90);
    }
    void locksKeepDistancesOnResize()
    {
        QFETCH(bool, left);
        QFETCH(bool, top);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        QFETCH(QRect, grown);
        const QRect design(20, 30, 100, 40);

        auto *window = new DesktopWindow();
        ApplyDesignSettings(window, {{"Width", 600}, {"Height", 400}, {"Resizeable", true}});
        auto *field = window->CreateControl<DesktopTextField>(QStringLiteral("txtTitle"));
        ApplyDesignSettings(field, Place(design, left, top, right, bottom));
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        window->resize(700, 450);
        // QTRY_COMPARE polls until the content area reports the new size before the field's
        // geometry is read.
        QTRY_COMPARE(window->Content()->size(), QSize(700, 450));
        QCOMPARE(field->geometry(), grown);

        // Shrinking below the design size and back leaves no drift.
        window->resize(500, 300);
        QTRY_COMPARE(window->Content()->size(), QSize(500, 300));
        window->resize(600, 400);
        QTRY_COMPARE(window->Content()->size(), QSize(600, 400));
        // The round trip through 500 by 300 must end on the design rectangle exactly; for the
        // right-locked row x passes through -80 at width 500 and has to come back to 20.
        QCOMPARE(field->geometry(), design);
        window->Close();
    }

    void tabFollowsTabIndexAndSkipsNonStops()
    {
        auto *window = new DesktopWindow();
        ApplyDesignSettings(window, {{"Width", 400}, {"Height", 300}});
        // Created in another order than their TabIndex.
        struct Row
        {
            const char *name;
            int tabIndex;
            bool tabStop;
        };
        const Row rows[] = {{"txtC", 2, true}, {"txtA", 0, true}, {"txtSkip", 1, false}, {"txtD", 3, true}};
        for (const Row &row : rows) {
            // Created in the order C, A, Skip, D, so any order seen in the cycle has to come from
            // OrderTabFocus and the TabIndex values.
            auto *field = window->CreateControl<DesktopTextField>(QString::fromLatin1(row.name));
            ApplyDesignSettings(field, {{"TabIndex", row.tabIndex}, {"TabStop", row.tabStop}});
        }
        auto *label = window->CreateControl<DesktopLabel>(QStringLiteral("lblCaption"));
        ApplyDesignSettings(label, {{"TabIndex", 1}, {"TabStop", true}});
        window->OrderTabFocus();
        window->Show();
        // The test waits for an active window rather than only an exposed one, because key focus
        // and Tab handling need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(window));

        auto *first = window->ObjectNamed<QWidget>(QStringLiteral("txtA"));
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            // Each Tab is sent to whichever widget holds focus at that moment, so the chain is
            // followed step by step.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // txtSkip, with TabStop false, is passed over, the label is not reached either, and after
        // txtD focus wraps round to txtA.
        QCOMPARE(visited, QStringList({"txtC", "txtD", "txtA"}));
        window->Close();
    }

    void constructRunsStepsOnceInOrder_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addRow("Visible True") << true;
        QTest::addRow("Visible False") << false;
    }
    void constructRunsStepsOnceInOrder()
    {
        QFETCH(bool, visible);
        auto *window = new StepWindow(visible);
        // Construct, run from the constructor, has called each hook exactly once by the time the
        // window is returned.
        QCOMPARE(window->steps, QStringList({"layout", "controls", "opening"}));
        QVERIFY(window->controlsExistedAtOpening);
        // Opening runs before the window appears; a Visible setting shows it afterwards.
        QVERIFY(!window->visibleAtOpening);
        // Once Construct ends, the window's visibility matches the Visible setting.
        QCOMPARE(window->isVisible(), visible);
        delete window;
    }

    void closingIsEmittedOnceAndTheWindowGoes()
    {
        QPointer<DesktopWindow> window = new DesktopWindow();
        window->Show();
        QSignalSpy closing(window.data(), &DesktopWindow::Closing);
        window->Close();
        // One Close yields exactly one Closing signal.
        QCOMPARE(closing.count(), 1);
        // The window is deleted some time after Close and not at once, so QTRY waits for the
        // QPointer to clear.
        QTRY_VERIFY(window.isNull());
    }

    void menuCommandsByItemName()
    {
        auto *window = new DesktopWindow();
        auto *bar = new DesktopMenuBar();
        QMenu *help = bar->AddMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
        auto *about = bar->AddItem(help, new DesktopMenuItem(QStringLiteral("HelpAbout"), QStringLiteral("About")));
        auto *guide = bar->AddItem(
            help, new DesktopMenuItem(QStringLiteral("HelpUserDocumentation"), QStringLiteral("User Guide")));
        int standardRuns = 0;
        // The fallback the item runs when no handler takes the command.
        guide->SetStandardAction([&] { ++standardRuns; });
        window->SetMenuBar(bar);

        int aboutRuns = 0;
        window->AddMenuHandler(QStringLiteral("HelpAbout"), [&] {
            ++aboutRuns;
            // Returning true marks the command as handled.
            return true;
        });
        // A handler that declines leaves the command to the item's standard action.
        window->AddMenuHandler(QStringLiteral("HelpUserDocumentation"), [] { return false; });

        about->trigger();
        QCOMPARE(aboutRuns, 1);
        // The handler for this item returns false, so the standard action runs instead.
        guide->trigger();
        QCOMPARE(standardRuns, 1);
        // RunCommand looks the item up by name and reaches the same window handler, which brings
        // the count to 2.
        QVERIFY(bar->RunCommand(QStringLiteral("HelpAbout")));
        QCOMPARE(aboutRuns, 2);
        // A name that matches no item yields false.
        QVERIFY(!bar->RunCommand(QStringLiteral("NoSuchItem")));
        // FileQuit has no handler on this window, so HandleMenuCommand reports it as not handled.
        QVERIFY(!window->HandleMenuCommand(QStringLiteral("FileQuit")));
        delete window;
    }

    void backgroundColourPaintsOnlyWhenSwitchedOn()
    {
        auto *window = new DesktopWindow();
        ApplyDesignSettings(window, {{"Width", 200}, {"Height", 100}});
        window->SetBackgroundColor(ColorGroup(0x123456));
        window->SetHasBackgroundColor(false);
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // With the colour set but switched off, the pixel at 10,10 must not be that colour.
        QVERIFY(window->Content()->grab().toImage().pixelColor(10, 10) != QColor(0x123456));

        window->SetHasBackgroundColor(true);
        // grab renders the widget as it is now, so the colour shows at once after it is switched
        // on, without waiting for a repaint.
        QCOMPARE(window->Content()->grab().toImage().pixelColor(10, 10), QColor(0x123456));
        window->Close();
    }
};

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
