#pragma once

#include <QComboBox>
#include <QVariant>

// A drop-down list of rows, each with a text and a tag. Unlike a bare QComboBox, adding
// the first row selects nothing: SelectedRowIndex stays -1 until it is set.
class DesktopPopupMenu : public QComboBox
{
    Q_OBJECT
public:
    explicit DesktopPopupMenu(QWidget *parent = nullptr);

    void AddRow(const QString &text, const QVariant &tag = QVariant());
    QVariant RowTagAt(int row) const;
    QString RowTextAt(int row) const;
    void RemoveAllRows();
    int RowCount() const;

    // -1 when no row is selected.
    int SelectedRowIndex() const;
    void SetSelectedRowIndex(int row);

signals:
    // The selection changed, by the user or in code; `row` is -1 when nothing is selected.
    void SelectionChanged(int row);
};
