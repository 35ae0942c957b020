#include "ui/mainwindow/winMain.h"

#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"

#include <QPair>
#include <QVariant>

// Each popup row carries its content type as a (label, key) pair in its tag; the table
// of types is the three AddVideoType calls below.

namespace {

using VideoType = QPair<QString, QString>;

const QString kDefaultLabel = QStringLiteral("Music Track");
const QString kDefaultKey = QStringLiteral("music-track");

bool IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

void winMain::PopulateVideoTypes()
{
    popupVideoType()->RemoveAllRows();
    AddVideoType(QStringLiteral("Music Track"), QStringLiteral("music-track"));
    AddVideoType(QStringLiteral("Music Video"), QStringLiteral("music-video"));
    AddVideoType(QStringLiteral("Other Video"), QStringLiteral("other-video"));
    if (popupVideoType()->RowCount() > 0) {
        popupVideoType()->SetSelectedRowIndex(1);
        // Called directly as well: the outcome must not depend on whether selecting in
        // code raised SelectionChanged.
        UpdateSelectedVideoType();
    }
}

void winMain::AddVideoType(const QString &label, const QString &key)
{
    DesktopPopupMenu *popup = popupVideoType();
    popup->AddRow(label);
    const int row = popup->RowCount() - 1;
    if (row < 0)
        return;
    popup->setItemData(row, QVariant::fromValue(VideoType(label, key)));
}

void winMain::UpdateSelectedVideoType()
{
    DesktopPopupMenu *popup = popupVideoType();
    const int row = popup->SelectedRowIndex();
    if (row < 0 || row >= popup->RowCount())
        return;

    const QVariant tag = popup->RowTagAt(row);
    if (tag.metaType() == QMetaType::fromType<VideoType>()) {
        const VideoType type = tag.value<VideoType>();
        mSelectedVideoType = type.first;
        mVideoTypeKey = type.second;
    } else {
        mSelectedVideoType = kDefaultLabel;
        mVideoTypeKey = kDefaultKey;
    }
    if (IsBlank(mSelectedVideoType))
        mSelectedVideoType = kDefaultLabel;
    if (IsBlank(mVideoTypeKey)) {
        // Only the first blank becomes "-"; the label is not trimmed first.
        QString key = mSelectedVideoType;
        const int blank = key.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            key.replace(blank, 1, QLatin1Char('-'));
        mVideoTypeKey = key.toLower();
    }

    lblStatus()->setText(QStringLiteral("Focus: ") + mSelectedVideoType);
}

QString winMain::SelectedVideoType() const
{
    return IsBlank(mSelectedVideoType) ? kDefaultLabel : mSelectedVideoType;
}

QString winMain::SelectedVideoTypeKey() const
{
    return IsBlank(mVideoTypeKey) ? kDefaultKey : mVideoTypeKey;
}

void winMain::popupVideoType_SelectionChanged(DesktopPopupMenu *, int)
{
    UpdateSelectedVideoType();
}
