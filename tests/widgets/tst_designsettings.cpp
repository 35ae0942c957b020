/*
 * Checks ApplyDesignSettings, which sets a list of name and value entries on a widget or a plain
 * object. An entry that matches a Qt or control setting changes it, and one with no counterpart
 * comes back through property(). Entries apply in list order, so a later duplicate wins. All the
 * font entries in one list produce at most one FontChange. Colours set in code before the call
 * survive lists that don't touch them. Each test builds a control, applies a list, then reads back
 * Qt state.
 */
#include "desktop/widgets/DesignSettings.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QFontDatabase>
#include <QtTest>

namespace {

// A non-visual member of a window, like a network client with its own properties.
class Client : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString APIKey MEMBER apiKey)
    Q_PROPERTY(int MaxTokens MEMBER maxTokens)
    Q_PROPERTY(double Temperature MEMBER temperature)
public:
    // These are declared through Q_PROPERTY MEMBER, so the entries write these fields directly and
    // add no dynamic property.
    QString apiKey;
    // plainObjectGetsItsProperties gives this field a qint64 value, so the write has to convert it
    // to int.
    int maxTokens = 0;
    double temperature = 0;
};

// The entries every control's list has, in a label's order.
DesignSettings LabelSettings()
{
    // clang-format off
    return {
        {"Name", "lblHeading"}, {"Index", NoControlSet},
        {"Left", 20}, {"Top", 12}, {"Width", 420}, {"Height", 28},
        {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
        {"TabIndex", 0}, {"TabPanelIndex", 0}, {"TabStop", false}, {"AllowAutoDeactivate", true},
        {"Enabled", true}, {"Tooltip", ""}, {"Multiline", false}, {"Selectable", false},
        {"TextAlignment", 0}, {"Transparent", true}, {"Text", "Quillora Builder"}, {"Visible", true},
        {"Bold", true}, {"Italic", false}, {"FontName", "System"}, {"Underline", false},
        {"FontSize", 20.0f}, {"FontUnit", 0},
    };
    // clang-format on
}

// The family of Qt's general system font, which the tests expect whenever FontName is "System".
QString SystemFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Counts the font changes a widget goes through.
class FontChangeCounter : public QObject
{
public:
    // Counts through an event filter, so it only sees font changes made after it is built.
    explicit FontChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returns false, so every event still reaches the widget. Only FontChange events add one.
        changes += event->type() == QEvent::FontChange ? 1 : 0;
        return false;
    }
};

} // namespace

class TestDesignSettings : public QObject
{
    Q_OBJECT

private slots:
    // Applies a label's full list and reads each entry back from Qt state. Left, Top, Width and
    // Height give the geometry. FontSize 20 with FontUnit 0 gives a 20-pixel font. Multiline false
    // means no word wrap, Selectable false means no text interaction, and TabStop false means
    // NoFocus.
    void commonEntriesOnALabel()
    {
        DesktopWindow window;
        // The window lives on the stack, so it must not delete itself when closed.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *label = window.CreateControl<DesktopLabel>(QStringLiteral("lblHeading"));
        // Set before the list, which has no colour entry, to show that the list leaves this colour
        // alone.
        label->SetTextColor(ColorGroup(0x555555));

        ApplyDesignSettings(label, LabelSettings());

        QCOMPARE(label->objectName(), QStringLiteral("lblHeading"));
        QCOMPARE(label->geometry(), QRect(20, 12, 420, 28));
        QCOMPARE(label->text(), QStringLiteral("Quillora Builder"));
        QCOMPARE(label->font().family(), SystemFamily());
        QCOMPARE(label->font().pixelSize(), 20);
        QVERIFY(label->font().bold());
        QVERIFY(!label->font().italic());
        QVERIFY(!label->font().underline());
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(label->isEnabled());
        QVERIFY(!label->isHidden());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The colour set in code before the list stays.
        QCOMPARE(label->TextColor().RGB(), 0x555555u);
    }

    // Entries the label has no Qt counterpart for, such as Index and LockLeft, still read back
    // through property() with the values that were given.
    void entriesWithoutCounterpartAreKept()
    {
        DesktopWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        auto *label = window.CreateControl<DesktopLabel>(QStringLiteral("lblHeading"));
        ApplyDesignSettings(label, LabelSettings());

        QCOMPARE(label->property("Index").toLongLong(), NoControlSet);
        QCOMPARE(label->property("TabIndex").toInt(), 0);
        QCOMPARE(label->property("LockLeft").toBool(), true);
        QCOMPARE(label->property("LockRight").toBool(), false);
        QCOMPARE(label->property("AllowAutoDeactivate").toBool(), true);
        QCOMPARE(label->property("Transparent").toBool(), true);
        QCOMPARE(label->property("TabStop").toBool(), false);
        QCOMPARE(label->property("FontUnit").toInt(), 0);
    }

    // Text and Left each appear twice. The value later in the list is the one that remains.
    void laterEntriesWinInListOrder()
    {
        DesktopTextField field;
        ApplyDesignSettings(&field, {{"Text", "first"}, {"Left", 5}, {"Text", "second"}, {"Left", 9}});
        QCOMPARE(field.text(), QStringLiteral("second"));
        QCOMPARE(field.x(), 9);
    }

    void fontSizeZeroAndUnits_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Read at run time, so the zero row matches whatever system font the platform has.
        const double system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
        // A QFont reports -1 for whichever of point size and pixel size was not set. The -1 in
        // each row therefore shows which unit the entry used.
        QTest::addRow("zero is the system size") << 0.0 << 0 << system << -1;
        // FontUnit 0 takes the size as pixels: 14 gives pixelSize 14 and pointSizeF -1.
        QTest::addRow("default unit is the layout's pixels") << 14.0 << 0 << -1.0 << 14;
        QTest::addRow("points") << 11.0 << 2 << 11.0 << -1;
        QTest::addRow("pixels") << 16.0 << 1 << -1.0 << 16;
        // 25.4 mm is one inch, which is 72 points.
        QTest::addRow("millimetres") << 25.4 << 4 << 72.0 << -1;
    }
    void fontSizeZeroAndUnits()
    {
        QFETCH(double, size);
        QFETCH(int, unit);
        QFETCH(double, points);
        QFETCH(int, pixels);
        DesktopLabel label;
        // Size comes before unit in the lists; the unit still applies to it.
        ApplyDesignSettings(&label, {{"FontName", "System"}, {"FontSize", size}, {"FontUnit", unit}});
        QCOMPARE(label.font().pointSizeF(), points);
        QCOMPARE(label.font().pixelSize(), pixels);
    }

    void fontIsSetOncePerList_data()
    {
        QTest::addColumn<DesignSettings>("settings");
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels");
        // A label's six font entries are Bold, Italic, FontName, Underline, FontSize and FontUnit.
        // Together they cause a single FontChange.
        QTest::addRow("a label's six font entries") << LabelSettings() << 1 << true << 20;
        // Each font entry is given twice. There is still one change, and it uses the second
        // values: not bold, 20 pixels and the system family.
        QTest::addRow("repeated entries: the later win")
            << DesignSettings{{"Bold", true},  {"FontSize", 10}, {"FontName", "Consolas"},
                              {"Bold", false}, {"FontSize", 20}, {"FontName", "System"}}
            << 1 << false << 20;
        // With no font entry there is no FontChange. The untouched font keeps its family and has
        // no pixel size, so pixelSize is -1.
        QTest::addRow("no font entries") << DesignSettings{{"Text", "x"}, {"Left", 5}} << 0 << false << -1;
    }
    void fontIsSetOncePerList()
    {
        QFETCH(DesignSettings, settings);
        QFETCH(int, changes);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        DesktopLabel label;
        // The family before the list, compared only when the list holds no font entry.
        const QString family = label.font().family();
        // Starts counting here, so font changes made while the label was being built are left out.
        FontChangeCounter counter(&label);

        ApplyDesignSettings(&label, settings);

        QCOMPARE(counter.changes, changes);
        QCOMPARE(label.font().bold(), bold);
        QCOMPARE(label.font().pixelSize(), pixels);
        // The system family when a font was set, otherwise the family the label started with.
        QCOMPARE(label.font().family(), changes ? SystemFamily() : family);
    }

    void textFieldEntries()
    {
        DesktopTextField field;
        field.SetBackgroundColor(ColorGroup(0xFFFFFF));
        field.SetTextColor(ColorGroup(0x000000));
        ApplyDesignSettings(&field,
                            {{"TabStop", false},
                             {"HasBorder", true},
                             {"Password", false},
                             {"Hint", "Title..."},
                             {"Text", ""},
                             {"MaximumCharactersAllowed", 0},
                             {"ReadOnly", false},
                             {"FontSize", 14.0f}});
        QCOMPARE(field.placeholderText(), QStringLiteral("Title..."));
        QCOMPARE(field.echoMode(), QLineEdit::Normal);
        QVERIFY(field.hasFrame());
        QVERIFY(!field.isReadOnly());
        QCOMPARE(field.maxLength(), 32767); // 0 means no limit
        // TabStop false removes tab focus but leaves click focus.
        QVERIFY(!(field.focusPolicy() & Qt::TabFocus));
        QVERIFY(field.focusPolicy() & Qt::ClickFocus);
        QCOMPARE(field.BackgroundColor().RGB(), 0xFFFFFFu);
        QCOMPARE(field.TextColor().RGB(), 0x000000u);

        // A second list on the same field turns on password echo, an 8-character limit and tab
        // focus.
        ApplyDesignSettings(&field, {{"Password", true}, {"MaximumCharactersAllowed", 8}, {"TabStop", true}});
        QCOMPARE(field.echoMode(), QLineEdit::Password);
        QCOMPARE(field.maxLength(), 8);
        QVERIFY(field.focusPolicy() & Qt::TabFocus);
    }

    void textAreaEntries()
    {
        DesktopTextArea area;
        area.SetTextColor(ColorGroup(0x555555));
        ApplyDesignSettings(&area,
                            {{"HasBorder", true},
                             {"Multiline", true},
                             {"HasHorizontalScrollbar", false},
                             {"HasVerticalScrollbar", true},
                             {"AllowStyledText", false},
                             {"Text", "Hook, story, line..."},
                             {"AllowTabs", true},
                             {"ReadOnly", false},
                             {"UnicodeMode", 1}});
        QCOMPARE(area.toPlainText(), QStringLiteral("Hook, story, line..."));
        // AllowTabs true lets Tab type a tab, so tabChangesFocus is off.
        QVERIFY(!area.tabChangesFocus());
        QVERIFY(!area.isReadOnly());
        // Multiline wraps at the widget width. HasHorizontalScrollbar false gives AlwaysOff, while
        // HasVerticalScrollbar true gives AsNeeded rather than AlwaysOn.
        QCOMPARE(area.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // UnicodeMode has no counterpart and is kept as a property.
        QCOMPARE(area.property("UnicodeMode").toInt(), 1);
        // The text colour set in code before the list survives it.
        QCOMPARE(area.TextColor().RGB(), 0x555555u);

        ApplyDesignSettings(&area, {{"AllowTabs", false}, {"ReadOnly", true}});
        QVERIFY(area.tabChangesFocus());
        QVERIFY(area.isReadOnly());
    }

    void textAreaWithoutTabsNeverTypesOne()
    {
        // The only focusable control in its window: Tab has nowhere to go and must not type.
        QWidget window;
        auto *area = new DesktopTextArea(&window);
        ApplyDesignSettings(area, {{"AllowTabs", false}});
        window.show();
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Tab);
        // Shift+Tab arrives as Key_Backtab, so that is the key sent.
        QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(area->toPlainText().isEmpty());

        // Turning tabs back on lets the same key insert a tab character.
        ApplyDesignSettings(area, {{"AllowTabs", true}});
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(area->toPlainText(), QStringLiteral("\t"));
    }

    void checkBoxVisualState_data()
    {
        QTest::addColumn<int>("visualState");
        QTest::addColumn<bool>("value");
        QTest::addColumn<Qt::CheckState>("state");
        QTest::addRow("unticked") << 0 << false << Qt::Unchecked;
        QTest::addRow("ticked") << 1 << true << Qt::Checked;
        // VisualState 2 shows a partial tick, yet Value reads false. Only a full tick reads true.
        QTest::addRow("indeterminate") << 2 << false << Qt::PartiallyChecked;
    }
    void checkBoxVisualState()
    {
        QFETCH(int, visualState);
        QFETCH(bool, value);
        QFETCH(Qt::CheckState, state);
        DesktopCheckBox box;
        ApplyDesignSettings(&box, {{"Caption", "Include hook-style hashtags"}, {"VisualState", visualState}});
        QCOMPARE(box.text(), QStringLiteral("Include hook-style hashtags"));
        QCOMPARE(box.Value(), value);
        QCOMPARE(box.checkState(), state);
    }

    void popupEntries()
    {
        DesktopPopupMenu popup;
        // An empty InitialValue gives no rows, and -1 selects none.
        ApplyDesignSettings(&popup, {{"InitialValue", ""}, {"SelectedRowIndex", -1}});
        QCOMPARE(popup.RowCount(), 0);
        QCOMPARE(popup.SelectedRowIndex(), -1);

        // InitialValue is split at CR LF and at LF alike, one row per line, giving three rows.
        ApplyDesignSettings(&popup, {{"InitialValue", "One\r\nTwo\nThree"}, {"SelectedRowIndex", 2}});
        QCOMPARE(popup.RowCount(), 3);
        QCOMPARE(popup.RowTextAt(1), QStringLiteral("Two"));
        QCOMPARE(popup.SelectedRowIndex(), 2);
    }

    void customButtonEntries()
    {
        DesktopCustomButton button;
        ApplyDesignSettings(&button,
                            {{"Caption", "Copy"},
                             {"AcceptFocus", false},
                             {"HasBorder", true},
                             {"ButtonColor", QColor(0xD9FFFF)},
                             {"TextColor", QVariant::fromValue(ColorGroup(0x000000))},
                             {"DBBackColor", QVariant::fromValue(ColorGroup(0xFFFFFFFFu))},
                             {"DMButtonColor", QColor(0xF26B3A)},
                             {"ArcSize", 8.0},
                             {"Bold", true},
                             {"ButtonShape", 0}});
        QCOMPARE(button.text(), QStringLiteral("Copy"));
        // AcceptFocus false gives NoFocus.
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.Color(QStringLiteral("ButtonColor")), QColor(0xD9FFFF));
        // TextColor arrives as a ColorGroup wrapped in a QVariant and reads back as the same
        // colour in QColor form.
        QCOMPARE(button.Color(QStringLiteral("TextColor")), QColor(0, 0, 0));
        QCOMPARE(button.Color(QStringLiteral("DBBackColor")).alpha(), 0); // fully transparent
        QCOMPARE(button.Color(QStringLiteral("DMButtonColor")), QColor(0xF26B3A));
        QCOMPARE(button.ArcSize(), 8.0);
        QVERIFY(button.font().bold());
        QCOMPARE(button.property("ButtonShape").toInt(), 0);
    }

    void buttonEntries()
    {
        DesktopBevelButton bevel;
        bevel.SetBackgroundColor(ColorGroup(0x80FF80));
        ApplyDesignSettings(&bevel,
                            {{"Caption", "OK"},
                             {"HasBackgroundColor", true},
                             {"AllowTabStop", false},
                             {"FontName", "Consolas"},
                             {"FontSize", 15}});
        QCOMPARE(bevel.text(), QStringLiteral("OK"));
        // HasBackgroundColor true puts the colour set in code into the palette's Button role.
        QVERIFY(bevel.HasBackgroundColor());
        QCOMPARE(bevel.palette().color(QPalette::Button), QColor(0x80FF80));
        // AllowTabStop false removes tab focus from the bevel button.
        QVERIFY(!(bevel.focusPolicy() & Qt::TabFocus));
        QCOMPARE(bevel.font().family(), QStringLiteral("Consolas"));

        DesktopButton button;
        ApplyDesignSettings(&button, {{"Caption", "License Agreement"}, {"Default", true}, {"Cancel", false}});
        QCOMPARE(button.text(), QStringLiteral("License Agreement"));
        // Default becomes QPushButton's default flag, and Cancel reads back through the control's
        // own getter.
        QVERIFY(button.isDefault());
        QVERIFY(!button.Cancel());
    }

    void windowEntries()
    {
        DesktopWindow window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.SetBackgroundColor(ColorGroup(0xFFFFFF));
        ApplyDesignSettings(&window,
                            {{"Width", 980},
                             {"Height", 778},
                             {"MinimumWidth", 820},
                             {"MinimumHeight", 480},
                             {"MaximumWidth", 32000},
                             {"MaximumHeight", 32000},
                             {"Type", 0},
                             {"Title", "Quillora"},
                             {"HasCloseButton", true},
                             {"HasMaximizeButton", false},
                             {"HasMinimizeButton", true},
                             {"HasFullScreenButton", false},
                             {"HasTitleBar", true},
                             {"Resizeable", false},
                             {"FullScreen", false},
                             {"DefaultLocation", 2},
                             {"Visible", false},
                             {"HasBackgroundColor", false}});
        // Width and Height come back as ContentSize, and the Minimum entries as
        // MinimumContentSize.
        QCOMPARE(window.ContentSize(), QSize(980, 778));
        QCOMPARE(window.MinimumContentSize(), QSize(820, 480));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quillora"));
        QVERIFY(!window.Resizeable());
        // Resizeable false pins the minimum and maximum sizes to the same value.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        // HasMaximizeButton false clears only that hint, and the close and minimize hints stay.
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // DefaultLocation 2 reads back as MainScreen.
        QCOMPARE(window.DefaultLocation(), DesktopWindow::MainScreen);
        QVERIFY(!window.HasBackgroundColor());
        // HasBackgroundColor false turns the colour off but keeps the one set in code.
        QCOMPARE(window.BackgroundColor().RGB(), 0xFFFFFFu);
        QCOMPARE(window.property("Type").toInt(), 0);
        // Visible false leaves the window hidden.
        QVERIFY(!window.isVisible());
    }

    void plainObjectGetsItsProperties()
    {
        Client client;
        ApplyDesignSettings(
            &client,
            {{"FollowRedirects", false}, {"APIKey", "key"}, {"MaxTokens", qint64(1024)}, {"Temperature", 0.8}});
        QCOMPARE(client.apiKey, QStringLiteral("key"));
        QCOMPARE(client.maxTokens, 1024);
        QCOMPARE(client.temperature, 0.8);
        QCOMPARE(client.property("FollowRedirects").toBool(), false);
        // Only the entry without a declared property becomes a dynamic property.
        QVERIFY(client.dynamicPropertyNames().contains("FollowRedirects"));
        QVERIFY(!client.dynamicPropertyNames().contains("APIKey"));
    }
};

QTEST_MAIN(TestDesignSettings)
#include "tst_designsettings.moc"
