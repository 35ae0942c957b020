#include "desktop/widgets/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

SaveFileDialog::TestHandler &TestHandlerSlot()
{
    static SaveFileDialog::TestHandler handler;
    return handler;
}

// `path` with `extension` (with its dot) added when its name has no extension, as
// QFileDialog's default suffix would; the dialog itself is given none, since it then
// takes a typed folder name for a file name.
QString WithExtension(const QString &path, const QString &extension)
{
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + extension;
}

bool ConfirmReplace(QWidget *parent, const QString &title, const QString &path)
{
    const QString text
        = QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

std::optional<FolderItem> SaveFileDialog::ShowModal(QWidget *parent) const
{
    if (TestHandlerSlot())
        return TestHandlerSlot()(*this);

    QFileDialog dialog(parent, mTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString extension;
    if (!mFilter.Name().isEmpty()) {
        dialog.setNameFilter(mFilter.DialogFilter());
        if (!mFilter.Extensions().isEmpty())
            extension = mFilter.Extensions().first();
    }
    const QString folder = mInitialFolder.IsEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : mInitialFolder.Path();
    dialog.setDirectory(folder);
    if (!mSuggestedFileName.isEmpty())
        dialog.selectFile(mSuggestedFileName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        const QString path = WithExtension(chosen, extension);
        // The dialog asked before replacing what it returned, but not the name with the
        // extension added; declining that goes back to the dialog.
        if (path == chosen || !QFileInfo::exists(path) || ConfirmReplace(parent, mTitle, path))
            return FolderItem(path);
    }
}

void SaveFileDialog::SetTestHandler(TestHandler handler)
{
    TestHandlerSlot() = std::move(handler);
}
