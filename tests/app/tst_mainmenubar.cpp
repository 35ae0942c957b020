/*
 * Checks MainMenuBar: its items, found by name with their text, standard shortcut and menu, the
 * order of its menus, and how its Edit commands act. EditWindow builds a shown window with the
 * bar, a text field and a text area. Each edit test waits for the window to become active, focuses
 * one control, fills and selects its text, then triggers a menu item and reads back the text and
 * the clipboard. Other tests cover Help items reaching handlers registered on the window, and the
 * shared bar from MainMenuBar::Instance().
 */
#include "app/MainMenuBar.h"
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QtTest>

namespace {

// A window holding the menu bar, a text field and a text area.
struct EditWindow
{
    // The controls get fixed geometry and the window is shown, so it can become active and give
    // them focus.
    EditWindow()
        : window(new DesktopWindow())
        , bar(new MainMenuBar())
    {
        window->SetMenuBar(bar);
        field = window->CreateControl<DesktopTextField>(QStringLiteral("txtTitle"));
        field->setGeometry(10, 10, 200, 26);
        area = window->CreateControl<DesktopTextArea>(QStringLiteral("txtKeywords"));
        area->setGeometry(10, 50, 300, 100);
        window->Show();
    }
    // window is a QPointer, so if the window was destroyed elsewhere data() is null and the delete
    // does nothing.
    ~EditWindow() { delete window.data(); }

    QWidget *Control(const QString &kind) const
    {
        // The two branches have different pointer types, so one is cast to QWidget * to give the
        // conditional a common type.
        return kind == QLatin1String("field") ? static_cast<QWidget *>(field) : area;
    }
    QString Text(const QString &kind) const
    {
        return kind == QLatin1String("field") ? field->text() : area->toPlainText();
    }
    // Puts `text` in the control and selects its first `selected` characters.
    void Prepare(const QString &kind, const QString &text, int selected) const
    {
        if (kind == QLatin1String("field")) {
            field->setText(text);
            // The selection starts at position 0, so a selected count of 0 leaves no selection and
            // the cursor at the start.
            field->setSelection(0, selected);
        } else {
            area->setPlainText(text);
            // A new cursor stands at 0, and moving it with KeepAnchor selects the first
            // characters, as setSelection does for the field.
            QTextCursor cursor(area->document());
            cursor.setPosition(selected, QTextCursor::KeepAnchor);
            area->setTextCursor(cursor);
        }
    }

    QPointer<DesktopWindow> window;
    MainMenuBar *bar;
    DesktopTextField *field = nullptr;
    DesktopTextArea *area = nullptr;
};

// The two kinds of text control the Edit commands must serve.
void addControlKinds()
{
    // Data shared by the tests that run once for the field and once for the area.
    QTest::addColumn<QString>("kind");
    QTest::addRow("field") << "field";
    QTest::addRow("area") << "area";
}

} // namespace

class TestMainMenuBar : public QObject
{
    Q_OBJECT

private slots:
    // Help items have no shortcut, so their rows expect an empty QKeySequence.
    void menusAndItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addRow("Exit") << "FileMenu"
                              << "FileQuit"
                              << "E&xit" << QKeySequence(QKeySequence::Quit);
        QTest::addRow("Undo") << "EditMenu"
                              << "EditUndo"
                              << "&Undo" << QKeySequence(QKeySequence::Undo);
        QTest::addRow("Cut") << "EditMenu"
                             << "EditCut"
                             << "Cu&t" << QKeySequence(QKeySequence::Cut);
        QTest::addRow("Copy") << "EditMenu"
                              << "EditCopy"
                              << "&Copy" << QKeySequence(QKeySequence::Copy);
        QTest::addRow("Paste") << "EditMenu"
                               << "EditPaste"
                               << "&Paste" << QKeySequence(QKeySequence::Paste);
        QTest::addRow("Delete") << "EditMenu"
                                << "EditClear"
                                << "&Delete" << QKeySequence(QKeySequence::Delete);
        QTest::addRow("Select All") << "EditMenu"
                                    << "EditSelectAll"
                                    << "Select &All" << QKeySequence(QKeySequence::SelectAll);
        QTest::addRow("About") << "HelpMenu"
                               << "HelpAbout"
                               << "&About" << QKeySequence();
        QTest::addRow("License") << "HelpMenu"
                                 << "HelpLicenseAgreement"
                                 << "&License Agreement" << QKeySequence();
        QTest::addRow("User Guide") << "HelpMenu"
                                    << "HelpUserDocumentation"
                                    << "&User Guide" << QKeySequence();
    }
    void menusAndItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        MainMenuBar bar;
        DesktopMenuItem *found = bar.Item(item);
        // Item must give a non-null item before its text and shortcut are read.
        QVERIFY(found);
        QCOMPARE(found->text(), text);
        QCOMPARE(found->shortcut(), shortcut);
        // The item must sit in the named menu, not merely exist somewhere in the bar.
        QVERIFY(bar.Menu(menu)->actions().contains(found));
    }

    void menusInOrder()
    {
        MainMenuBar bar;
        QStringList titles;
        // The bar's own actions are its menus, one per title.
        for (QAction *menu : bar.actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Help"}));
    }

    void editCommandsActOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        // Each starts from "hello world" with "hello" selected and "clip" on the clipboard.
        for (const char *kind : {"field", "area"}) {
            // Copy leaves the text and puts "hello" on the clipboard, and cut does both. Paste
            // replaces the selection with "clip", and delete removes the selection but leaves
            // "clip" on the clipboard.
            QTest::addRow("%s copy", kind) << kind << "EditCopy"
                                           << "hello world"
                                           << "hello";
            QTest::addRow("%s cut", kind) << kind << "EditCut"
                                          << " world"
                                          << "hello";
            QTest::addRow("%s paste", kind) << kind << "EditPaste"
                                            << "clip world"
                                            << "clip";
            QTest::addRow("%s delete", kind) << kind << "EditClear"
                                             << " world"
                                             << "clip";
        }
    }
    void editCommandsActOnTheFocusedControl()
    {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        EditWindow edit;
        // Focus only arrives once the window is active, and QTRY_COMPARE retries until it does.
        QVERIFY(QTest::qWaitForWindowActive(edit.window));
        edit.Control(kind)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit.Control(kind));
        edit.Prepare(kind, QStringLiteral("hello world"), 5);
        // The clipboard is set last, so each row starts from "clip" whatever earlier rows left
        // there.
        Clipboard::SetText(QStringLiteral("clip"));

        // Triggering the action runs the command as a menu choice, with no key involved.
        edit.bar->Item(item)->trigger();
        QCOMPARE(edit.Text(kind), text);
        QCOMPARE(Clipboard::Text(), clipboard);
    }

    void selectAllUndoAndDeleteWithoutSelection_data() { addControlKinds(); }
    void selectAllUndoAndDeleteWithoutSelection()
    {
        QFETCH(QString, kind);
        EditWindow edit;
        QVERIFY(QTest::qWaitForWindowActive(edit.window));
        QWidget *control = edit.Control(kind);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        edit.Prepare(kind, QStringLiteral("hello world"), 0);

        // Delete removes a selection only, never the character after the cursor.
        edit.bar->Item(QStringLiteral("EditClear"))->trigger();
        QCOMPARE(edit.Text(kind), QStringLiteral("hello world"));

        edit.bar->Item(QStringLiteral("EditSelectAll"))->trigger();
        edit.bar->Item(QStringLiteral("EditCut"))->trigger();
        QCOMPARE(edit.Text(kind), QString());
        // Undo goes through the control's own history and restores the text removed by the cut.
        edit.bar->Item(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(edit.Text(kind), QStringLiteral("hello world"));
    }

    void keysStillEditAsUsual_data() { addControlKinds(); }
    void keysStillEditAsUsual()
    {
        // The menu's Delete shortcut must not take the Delete key from a text control.
        QFETCH(QString, kind);
        EditWindow edit;
        QVERIFY(QTest::qWaitForWindowActive(edit.window));
        QWidget *control = edit.Control(kind);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        edit.Prepare(kind, QStringLiteral("abc"), 0);

        // With no selection and the cursor at 0, the key removes "a", which shows the control
        // rather than the menu handled it.
        QTest::keyClick(control, Qt::Key_Delete);
        QCOMPARE(edit.Text(kind), QStringLiteral("bc"));
        QTest::keySequence(control, QKeySequence::SelectAll);
        QTest::keyClick(control, Qt::Key_Delete);
        QCOMPARE(edit.Text(kind), QString());
    }

    void editCommandsWithoutATextControlDoNothing()
    {
        EditWindow edit;
        edit.window->setFocus(); // no text control focused
        // The field holds a full selection but lacks focus, so Cut must leave its text alone.
        edit.Prepare(QStringLiteral("field"), QStringLiteral("keep"), 4);
        edit.bar->Item(QStringLiteral("EditCut"))->trigger();
        QCOMPARE(edit.field->text(), QStringLiteral("keep"));
    }

    void helpItemsGoToTheWindowHandlers()
    {
        EditWindow edit;
        QStringList handled;
        for (const char *name : {"HelpAbout", "HelpLicenseAgreement", "HelpUserDocumentation"}) {
            const QString item = QString::fromLatin1(name);
            // Each handler records its own item, captured by value, so the list shows every item
            // reached its handler, in order.
            edit.window->AddMenuHandler(item, [&handled, item] {
                handled << item;
                return true;
            });
            edit.bar->Item(item)->trigger();
        }
        QCOMPARE(handled, QStringList({"HelpAbout", "HelpLicenseAgreement", "HelpUserDocumentation"}));
    }

    void sharedInstanceOutlivesNoOwner()
    {
        // Instance returns the same bar on every call.
        MainMenuBar *first = MainMenuBar::Instance();
        QCOMPARE(MainMenuBar::Instance(), first);
        auto *window = new DesktopWindow();
        window->SetMenuBar(first);
        // Deleting the window that held the shared bar must not leave Instance returning null or a
        // bar without its items.
        delete window; // the window owned the bar
        QVERIFY(MainMenuBar::Instance() != nullptr);
        QVERIFY(MainMenuBar::Instance()->Item(QStringLiteral("FileQuit")));
    }
};

// QTEST_MAIN rather than QTEST_APPLESS_MAIN, since the widgets and the clipboard need an
// application object.
QTEST_MAIN(TestMainMenuBar)
#include "tst_mainmenubar.moc"
