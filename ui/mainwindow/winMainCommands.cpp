#include "ui/mainwindow/winMain.h"

#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "desktop/files/IOException.h"
#include "desktop/files/TextOutputStream.h"
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopMenuBar.h" // App.h uses it inline
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "desktop/widgets/SaveFileDialog.h"
#include "desktop/widgets/ShowURL.h"
#include "ui/mainwindow/TagsFile.h"

// The copy buttons, Save To File and Help > User Guide.

namespace {

std::optional<FolderItem> &UserGuideFolderForTesting()
{
    static std::optional<FolderItem> folder;
    return folder;
}

} // namespace

void winMain::CopyToClipboard(const QString &text)
{
    Clipboard::SetText(text);
}

void winMain::btnCopyTikTok_Pressed(DesktopCustomButton *)
{
    CopyToClipboard(txtTikTokHashtags()->toPlainText());
}

void winMain::btnCopyYouTube_Pressed(DesktopCustomButton *)
{
    CopyToClipboard(txtYouTubeTags()->toPlainText());
}

void winMain::btnSaveToFile_Pressed(DesktopCustomButton *)
{
    SaveFileDialog dialog;
    dialog.SetTitle(QStringLiteral("Save Tags"));
    dialog.SetFilter(FileTypeGroup1::Text());
    dialog.SetSuggestedFileName(TagsFile::SuggestedFileName(txtTitle()->text()));
    const std::optional<FolderItem> file = dialog.ShowModal(this);
    if (file)
        SaveTagsFile(*file);
}

void winMain::SaveTagsFile(const FolderItem &file)
{
    const QString text
        = TagsFile::Text(txtTitle()->text(), txtTikTokHashtags()->toPlainText(), txtYouTubeTags()->toPlainText());
    try {
        // The stream writes to a temporary file and replaces the target only on Close, so a
        // failure leaves an existing file whole. Where it has to write the file in place, a
        // failure puts the old text back, except where the message says it could not.
        std::unique_ptr<TextOutputStream> stream = TextOutputStream::Create(file);
        stream->Write(text);
        stream->Close();
    } catch (const IOException &error) {
        MessageBox::Show(QStringLiteral("The tags file could not be saved: ") + error.Message(), this);
    }
}

bool winMain::_HelpUserDocumentation_Action()
{
    const FolderItem guide = UserGuideFolder().Child(QStringLiteral("User.html"));
    if (!guide.Exists())
        MessageBox::Show(QStringLiteral("The user guide is missing. It was looked for here: ") + guide.NativePath(),
                         this);
    else if (!ShowURL(guide.URL()))
        MessageBox::Show(QStringLiteral("The user guide could not be opened in the web browser: ") + guide.NativePath(),
                         this);
    return true;
}

void winMain::SetUserGuideFolderForTesting(const std::optional<FolderItem> &folder)
{
    UserGuideFolderForTesting() = folder;
}

FolderItem winMain::UserGuideFolder()
{
    if (UserGuideFolderForTesting())
        return *UserGuideFolderForTesting();
    return App::ExecutableFile().Parent();
}
