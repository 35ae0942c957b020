#include "ui/mainwindow/winMain.h"

#include "app/App.h"
#include "chatclient/GroqAPI.h"
#include "desktop/files/IOException.h"
#include "desktop/files/TextInputStream.h"
#include "desktop/widgets/DesktopMenuBar.h" // App.h uses it inline
#include "ui/mainwindow/GroqKeyFile.h"

// Once a key is found it stays for the rest of the run; until then every call looks
// again, so a key file added while the program runs is still picked up.
QString winMain::LoadGroqApiKey()
{
    if (!mCachedGroqKey.trimmed().isEmpty())
        return mCachedGroqKey;

    const QString clientKey = Groq()->APIKey().trimmed();
    if (!clientKey.isEmpty()) {
        mCachedGroqKey = clientKey;
        return mCachedGroqKey;
    }

    const FolderItem folder = KeyFileFolder();
    if (folder.IsEmpty())
        return mCachedGroqKey;
    const FolderItem file = folder.Child(GroqKeyFile::FileName());
    if (file.IsEmpty() || !file.Exists())
        return mCachedGroqKey;

    try {
        std::unique_ptr<TextInputStream> stream = TextInputStream::Open(file);
        const QString text = stream->ReadAll();
        stream->Close();
        const QString key = GroqKeyFile::KeyFromText(text);
        if (!key.isEmpty()) {
            mCachedGroqKey = key;
            Groq()->SetAPIKey(key);
        }
    } catch (const IOException &) {
        // An unreadable key file counts as no key; the caller says what is missing.
    }
    return mCachedGroqKey;
}

namespace {

std::optional<FolderItem> &KeyFileFolderForTesting()
{
    static std::optional<FolderItem> folder;
    return folder;
}

} // namespace

void winMain::SetKeyFileFolderForTesting(const std::optional<FolderItem> &folder)
{
    KeyFileFolderForTesting() = folder;
}

FolderItem winMain::KeyFileFolder()
{
    if (KeyFileFolderForTesting())
        return *KeyFileFolderForTesting();
    return App::ExecutableFile().Parent();
}
