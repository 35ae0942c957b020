// The quick-build button: the main window's edge of the quick generator. The
// window's fields are read here, in one place; the build itself is pure.

#include "ui/mainwindow/winMain.h"

#include "desktop/files/DateTime.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "generator/ClipFields.h"
#include "generator/QuickTags.h"

void winMain::btnGenerateQuick_Pressed(DesktopCustomButton *)
{
    ClearPlaceholder(txtDescription());
    ClearPlaceholder(txtKeywords());
    GenerateQuickTags();
}

void winMain::GenerateQuickTags()
{
    const ClipFields fields = ReadClipFields();

    if (!HasClipInput(fields)) {
        MessageBox::Show(QStringLiteral("Describe the clip or add a few keywords first."), this);
        txtDescription()->setFocus();
        return;
    }

    const QuickTags tags = BuildQuickTags(fields, SelectedVideoType(), SelectedVideoTypeKey());
    txtTikTokHashtags()->setPlainText(tags.tikTokHashtags);
    txtYouTubeTags()->setPlainText(tags.youTubeTags);
    SetBusyState(false, QStringLiteral("Quick tags built ") + DateTime::Now().SQLDateTime());
}
