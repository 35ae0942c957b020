/*
 * Tests DesktopCustomButton. They check which face, caption and border colours LookFor picks for
 * each State, and that a grab paints those colours with rounded corners. They also check that
 * Pressed fires only while the button is enabled, that it never takes the focus, and that enter,
 * press, release and leave move CurrentState.
 */
#include "desktop/widgets/ColorGroup.h"
#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QtTest>

using State = DesktopCustomButton::State;
// Registers State as a meta-type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(DesktopCustomButton::State)

namespace {

// Turns a packed RGB number into the QColor that ColorGroup gives, so expected and applied colours
// go through the same conversion.
QColor Rgb(quint32 value)
{
    return ColorGroup(value).ToColor();
}

// The colour entries of a button whose hover and down faces differ from its normal face,
// so a wrong choice shows.
DesignSettings ButtonLook(bool hasHoverColor)
{
    return {{"Caption", "Quick build hashtags + tags"},
            {"HasBorder", true},
            {"HasHoverColor", hasHoverColor},
            {"Bold", true},
            {"FontSize", 12},
            {"ButtonColor", Rgb(0xD9FFFF)},
            {"DisabledButtonColor", Rgb(0xB0B0B0)},
            {"ButtonDownColor", Rgb(0x99CCCC)},
            {"TextColor", Rgb(0x000000)},
            {"DisabledTextColor", Rgb(0xE0E0E0)},
            {"ButtonHoverColor", Rgb(0xAAEEEE)},
            {"BorderColor", Rgb(0x0000FF)},
            {"DisabledBorderColor", Rgb(0x000000)},
            {"SeparateDarkModeStyle", false},
            {"DMButtonColor", Rgb(0xF26B3A)},
            {"ArcSize", 8.0}};
}

} // namespace

class TestDesktopCustomButton : public QObject
{
    Q_OBJECT

private slots:
    void coloursPerState_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("hasHoverColor");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("caption");
        QTest::addColumn<QColor>("border");
        QTest::addRow("normal") << State::Normal << false << Rgb(0xD9FFFF) << Rgb(0x000000) << Rgb(0x0000FF);
        // Without HasHoverColor, hovering keeps the normal face.
        QTest::addRow("hover without hover colour")
            << State::Hover << false << Rgb(0xD9FFFF) << Rgb(0x000000) << Rgb(0x0000FF);
        // With HasHoverColor set, only the face changes. Caption and border stay normal.
        QTest::addRow("hover with hover colour")
            << State::Hover << true << Rgb(0xAAEEEE) << Rgb(0x000000) << Rgb(0x0000FF);
        QTest::addRow("pressed") << State::Pressed << false << Rgb(0x99CCCC) << Rgb(0x000000) << Rgb(0x0000FF);
        // A disabled button swaps all three colours for their Disabled entries.
        QTest::addRow("disabled") << State::Disabled << false << Rgb(0xB0B0B0) << Rgb(0xE0E0E0) << Rgb(0x000000);
    }
    void coloursPerState()
    {
        QFETCH(State, state);
        QFETCH(bool, hasHoverColor);
        QFETCH(QColor, face);
        QFETCH(QColor, caption);
        QFETCH(QColor, border);
        DesktopCustomButton button;
        ApplyDesignSettings(&button, ButtonLook(hasHoverColor));
        const DesktopCustomButton::Look look = button.LookFor(state);
        QCOMPARE(look.face, face);
        QCOMPARE(look.caption, caption);
        QCOMPARE(look.border, border);
    }

    void drawsFaceBorderAndRoundedCorners()
    {
        DesktopCustomButton button;
        ApplyDesignSettings(&button, ButtonLook(false));
        button.resize(210, 32);
        QImage shot = button.grab().toImage();
        // The middle of the 210 by 32 button, four rows down: inside the border and above the
        // caption.
        QCOMPARE(shot.pixelColor(105, 4), Rgb(0xD9FFFF)); // face, clear of the caption
        QCOMPARE(shot.pixelColor(105, 0), Rgb(0x0000FF)); // border along the top edge
        // The corner is cut round: what lies behind shows there, not face or border.
        QVERIFY(shot.pixelColor(0, 0) != Rgb(0xD9FFFF));
        QVERIFY(shot.pixelColor(0, 0) != Rgb(0x0000FF));

        // A disabled button repaints with the disabled face and border.
        button.setEnabled(false);
        shot = button.grab().toImage();
        QCOMPARE(shot.pixelColor(105, 4), Rgb(0xB0B0B0));
        QCOMPARE(shot.pixelColor(105, 0), Rgb(0x000000));
    }

    void pressedOnlyWhileEnabled()
    {
        DesktopWindow *window = new DesktopWindow();
        auto *button = window->CreateControl<DesktopCustomButton>(QStringLiteral("btnGenerateAI"));
        ApplyDesignSettings(button, {{"Left", 10}, {"Top", 10}, {"Width", 120}, {"Height", 32}});
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy pressed(button, &DesktopCustomButton::Pressed);

        // A real mouse click on an enabled button emits Pressed once.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);

        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        // Neither a mouse click nor click() on a disabled button emits Pressed, so the count stays
        // 1.
        button->click();
        QCOMPARE(pressed.count(), 1);

        button->setEnabled(true);
        // Once enabled again, click() emits Pressed, which brings the count to 2.
        button->click();
        QCOMPARE(pressed.count(), 2);
        window->Close();
    }

    void neverTakesTheFocus()
    {
        DesktopWindow *window = new DesktopWindow();
        auto *field = window->CreateControl<DesktopTextField>(QStringLiteral("txtTitle"));
        auto *button = window->CreateControl<DesktopCustomButton>(QStringLiteral("btnCopyTikTok"));
        ApplyDesignSettings(
            button,
            {{"Left", 10}, {"Top", 40}, {"Width", 70}, {"Height", 22}, {"TabStop", true}, {"AcceptFocus", false}});
        window->OrderTabFocus();
        window->Show();
        // The window has to be active, not just exposed, for setFocus to take effect.
        QVERIFY(QTest::qWaitForWindowActive(window));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);

        QTest::mouseClick(button, Qt::LeftButton);
        // Clicking the button leaves the focus on the field.
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Tab);
        // Tab from the field skips the button.
        QVERIFY(QApplication::focusWidget() != button);
        // AcceptFocus false outweighs TabStop true from the same list, so the policy ends as
        // NoFocus.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        window->Close();
    }

    void hoverAndPressChangeTheState()
    {
        DesktopWindow *window = new DesktopWindow();
        auto *button = window->CreateControl<DesktopCustomButton>(QStringLiteral("btnSaveToFile"));
        ApplyDesignSettings(button, {{"Left", 10}, {"Top", 10}, {"Width", 100}, {"Height", 30}});
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(button->CurrentState(), State::Normal);
        // An enter event sent straight to the button puts it in Hover without moving the cursor.
        // Its points are local, scene and global.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(button->CurrentState(), State::Hover);
        QTest::mousePress(button, Qt::LeftButton);
        // Pressing moves the state from Hover to Pressed.
        QCOMPARE(button->CurrentState(), State::Pressed);
        QTest::mouseRelease(button, Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        // After release and Leave, the state is Normal again.
        QCOMPARE(button->CurrentState(), State::Normal);
        window->Close();
    }
};

QTEST_MAIN(TestDesktopCustomButton)
#include "tst_desktopcustombutton.moc"
