#include "desktop/widgets/SaveFileDialog.h"

#include "desktop/widgets/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <memory>

#include <unistd.h>

namespace {

SaveFileDialog::TestHandler &TestHandlerSlot()
{
    static SaveFileDialog::TestHandler handler;
    return handler;
}

// Qt's file dialog keeps its folders and layout in the user's "QtProject" settings when it
// closes. The program keeps nothing between runs, so Qt's user settings go to a folder made
// for this run, removed at exit; should none be made, to a place where nothing can be written.
void KeepDialogSettingsInThisRun()
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        // Empty when TMPDIR names no folder: the folder would then be made at the root.
        const QString temporary = QDir::tempPath();
        std::unique_ptr<QTemporaryDir> made;
        if (!temporary.isEmpty())
            made = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/quillora-XXXXXX"));
        const QString path = made && made->isValid() ? made->path() : QStringLiteral("/dev/null/quillora");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        return made;
    }();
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

// The longest file name, in bytes, that the folder holding `path` takes.
long NameLimit(const QString &path)
{
    const long limit = ::pathconf(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

// Why `path` cannot be chosen, or an empty text when it can.
QString Refusal(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const long limit = NameLimit(path);
    if (QFile::encodeName(name).size() > limit)
        return QStringLiteral("The name %1 is too long: a file name in this folder may have at most %2 bytes. "
                              "Choose a shorter name.")
            .arg(name)
            .arg(limit);
    if (QFileInfo(path).isDir())
        return QStringLiteral("%1 is a folder. Choose another name.").arg(name);
    return QString();
}

} // namespace

std::optional<FolderItem> SaveFileDialog::ShowModal(QWidget *parent) const
{
    if (TestHandlerSlot())
        return TestHandlerSlot()(*this);

    KeepDialogSettingsInThisRun();
    QFileDialog dialog(parent, mTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Its own question would name what was typed, not the file written with the extension
    // added, and would offer to replace a folder; the one question is asked below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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
        const QString path = WithExtension(dialog.selectedFiles().first(), extension);
        // A refusal or a declined replacement goes back to the dialog.
        const QString refusal = Refusal(path);
        if (!refusal.isEmpty()) {
            MessageBox::Show(refusal, parent);
            continue;
        }
        const QString question
            = QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
        if (!QFileInfo::exists(path) || MessageBox::AskYesNo(mTitle, question, parent))
            return FolderItem(path);
    }
}

void SaveFileDialog::SetTestHandler(TestHandler handler)
{
    TestHandlerSlot() = std::move(handler);
}
