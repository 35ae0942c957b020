/*
 * Relays Qt's currentIndexChanged as SelectionChanged. Its row methods map onto QComboBox's items,
 * with the tag held as item data.
 */
#include "desktop/widgets/DesktopPopupMenu.h"

#include <QSignalBlocker>

DesktopPopupMenu::DesktopPopupMenu(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &DesktopPopupMenu::SelectionChanged);
}

void DesktopPopupMenu::AddRow(const QString &text, const QVariant &tag)
{
    // The selection is saved before adding and restored with signals blocked. A first row added to
    // an empty list therefore leaves the index at -1 and emits no SelectionChanged.
    const int selected = currentIndex();
    {
        // QComboBox selects the first row added to an empty list by itself.
        const QSignalBlocker blocker(this);
        addItem(text, tag);
        setCurrentIndex(selected);
    }
}

QVariant DesktopPopupMenu::RowTagAt(int row) const
{
    // An out-of-range row gives an invalid QVariant.
    return itemData(row);
}

QString DesktopPopupMenu::RowTextAt(int row) const
{
    return itemText(row);
}

void DesktopPopupMenu::RemoveAllRows()
{
    // After clearing, no row is selected, so SelectedRowIndex returns -1.
    clear();
}

int DesktopPopupMenu::RowCount() const
{
    return count();
}

int DesktopPopupMenu::SelectedRowIndex() const
{
    return currentIndex();
}

void DesktopPopupMenu::SetSelectedRowIndex(int row)
{
    setCurrentIndex(row);
}
