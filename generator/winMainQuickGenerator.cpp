// The quick-build button: the main window's edge of the quick generator. The
// window's fields are read here, in one place; the build itself is pure.

#include "ui/mainwindow/winMain.h"

#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "generator/ClipFields.h"
#include "generator/QuickTags.h"
#include "ui/mainwindow/winMainDesign.h"

#include <QDateTime>

void winMain::btnGenerateQuick_Pressed(DesktopCustomButton *)
{
    // Placeholders are cleared before the fields are read below.
    ClearPlaceholder(txtDescription(), winMainDesign::DescriptionPlaceholder());
    ClearPlaceholder(txtKeywords(), winMainDesign::KeywordsPlaceholder());
    GenerateQuickTags();
}

void winMain::GenerateQuickTags()
{
    // Each field is copied untrimmed; the one-line fields give text(), the two text areas their
    // plain text.
    ClipFields fields;
    fields.title = txtTitle()->text();
    fields.description = txtDescription()->toPlainText();
    fields.keywords = txtKeywords()->toPlainText();
    fields.genres = txtGenres()->text();
    fields.mood = txtMood()->text();
    fields.audience = txtAudience()->text();
    fields.callToAction = txtCallToAction()->text();

    // On refusal nothing is built, the output areas keep their text, and focus returns to the
    // description.
    if (!HasQuickInput(fields)) {
        MessageBox::Show(QStringLiteral("Describe the clip or add a few keywords first."), this);
        txtDescription()->setFocus();
        return;
    }

    // The selected type's label and key go to the pure build; the key chooses the fixed hashtags
    // and phrases.
    const QuickTags tags = BuildQuickTags(fields, SelectedVideoType(), SelectedVideoTypeKey());
    txtTikTokHashtags()->setPlainText(tags.tikTokHashtags);
    txtYouTubeTags()->setPlainText(tags.youTubeTags);
    // The status carries the local time of the build, to the second.
    SetBusyState(false, QStringLiteral("Quick tags built ")
                            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}
