#include "desktop/widgets/SaveFileDialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace {

SaveFileDialog::TestHandler &TestHandlerSlot()
{
    static SaveFileDialog::TestHandler handler;
    return handler;
}

} // namespace

std::optional<FolderItem> SaveFileDialog::ShowModal(QWidget *parent) const
{
    if (TestHandlerSlot())
        return TestHandlerSlot()(*this);

    QFileDialog dialog(parent, mTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!mFilter.Name().isEmpty()) {
        dialog.setNameFilter(mFilter.DialogFilter());
        if (!mFilter.Extensions().isEmpty())
            dialog.setDefaultSuffix(mFilter.Extensions().first().mid(1));
    }
    const QString folder = mInitialFolder.IsEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : mInitialFolder.Path();
    dialog.setDirectory(folder);
    if (!mSuggestedFileName.isEmpty())
        dialog.selectFile(mSuggestedFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FolderItem(dialog.selectedFiles().first());
}

void SaveFileDialog::SetTestHandler(TestHandler handler)
{
    TestHandlerSlot() = std::move(handler);
}
