/*
 * Tests that the message box, the save dialog and the URL opener pass their requests to the
 * handlers the tests install, which record the request and answer it, and that the clipboard gives
 * plain text back as it was put in.
 */
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/MessageBox.h"
#include "desktop/widgets/SaveFileDialog.h"
#include "desktop/widgets/ShowURL.h"

#include <QtTest>

class TestDialogSeams : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function; an empty handler is installed in each seam,
    // so no lambda that captures a finished test's locals is still in place.
    void cleanup()
    {
        MessageBox::SetTestHandler({});
        SaveFileDialog::SetTestHandler({});
        SetShowURLHandler({});
    }

    void messageBoxTextReachesTheTestHandler()
    {
        QStringList shown;
        MessageBox::SetTestHandler([&](const QString &text) { shown << text; });
        MessageBox::Show(QStringLiteral("Describe the clip or add a few keywords first."));
        // An empty text still reaches the handler, as one empty entry.
        MessageBox::Show(QString());
        QCOMPARE(shown, QStringList({"Describe the clip or add a few keywords first.", ""}));
    }

    void saveDialogAnswers_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addRow("a file") << false;
        QTest::addRow("cancel") << true;
    }
    void saveDialogAnswers()
    {
        QFETCH(bool, cancel);
        QString askedTitle, askedName, askedFilter;
        const FolderItem answer(QStringLiteral("/tmp/My Clip.txt"));
        // The handler receives the dialog as configured and gives the answer that ShowModal
        // returns; std::nullopt stands for cancel.
        SaveFileDialog::SetTestHandler([&](const SaveFileDialog &dialog) -> std::optional<FolderItem> {
            askedTitle = dialog.Title();
            askedName = dialog.SuggestedFileName();
            askedFilter = dialog.Filter().DialogFilter();
            if (cancel)
                return std::nullopt;
            return answer;
        });

        SaveFileDialog dialog;
        dialog.SetTitle(QStringLiteral("Save tags"));
        dialog.SetFilter(FileType(QStringLiteral("Text"), {QStringLiteral(".txt")}));
        dialog.SetSuggestedFileName(QStringLiteral("My Clip.txt"));
        const std::optional<FolderItem> chosen = dialog.ShowModal();

        QCOMPARE(askedTitle, QStringLiteral("Save tags"));
        QCOMPARE(askedName, QStringLiteral("My Clip.txt"));
        // A FileType named Text with the extension .txt becomes the dialog filter "Text (*.txt)".
        QCOMPARE(askedFilter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(chosen.has_value(), !cancel);
        if (!cancel)
            QCOMPARE(*chosen, answer);
    }

    void showUrlIsRecordedInsteadOfOpened()
    {
        QList<QUrl> opened;
        SetShowURLHandler([&](const QUrl &url) { opened << url; });
        QVERIFY(ShowURL(QUrl::fromLocalFile(QStringLiteral("/opt/Quillora/User.html"))));
        // The handler records the URL built by fromLocalFile, and ShowURL reports success.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("file:///opt/Quillora/User.html"))});
    }

    void clipboardHoldsPlainTextUnchanged()
    {
        // Blanks at both ends and an empty line survive the round trip.
        const QString text = QStringLiteral("  #One #Two\n\n#Three  ");
        Clipboard::SetText(text);
        QCOMPARE(Clipboard::Text(), text);
    }
};

QTEST_MAIN(TestDialogSeams)
#include "tst_dialogseams.moc"
