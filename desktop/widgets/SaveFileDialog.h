#pragma once

#include "desktop/files/FileType.h"
#include "desktop/files/FolderItem.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The modal dialog that asks where to save a file. Qt's file dialog keeps its state in
// the user's Qt settings; here they go to a folder that lasts only for this run.
class SaveFileDialog
{
public:
    // Answers in place of the modal dialog: a file, or std::nullopt for Cancel (tests only).
    using TestHandler = std::function<std::optional<FolderItem>(const SaveFileDialog &dialog)>;

    QString Title() const { return mTitle; }
    void SetTitle(const QString &title) { mTitle = title; }
    FileType Filter() const { return mFilter; }
    void SetFilter(const FileType &filter) { mFilter = filter; }
    QString SuggestedFileName() const { return mSuggestedFileName; }
    void SetSuggestedFileName(const QString &name) { mSuggestedFileName = name; }
    // Where the dialog starts; empty starts in the user's documents folder.
    FolderItem InitialFolder() const { return mInitialFolder; }
    void SetInitialFolder(const FolderItem &folder) { mInitialFolder = folder; }

    // The chosen file, or std::nullopt when the user cancels. A name typed without an
    // extension gets the filter's first one. Replacing an existing file is confirmed once,
    // under the name that will be written; a folder of that name, or a name longer than the
    // folder takes, is refused with a message and the dialog opens again.
    std::optional<FolderItem> ShowModal(QWidget *parent = nullptr) const;

    // Installs (or, with an empty handler, removes) the test handler.
    static void SetTestHandler(TestHandler handler);

private:
    QString mTitle;
    FileType mFilter;
    QString mSuggestedFileName;
    FolderItem mInitialFolder;
};
