#pragma once

// Two data-aware controls that the filter dialog needs and the control toolkit does
// not offer: a control grid (one panel of data-aware controls repeated for several
// rows of a dataset, the live controls standing on the current row) and a navigator
// reduced to the insert and delete buttons.

#include <memory>

#include <QFrame>

#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"

namespace forms {

class TDBCtrlGrid : public ui::TWidgetControl<QFrame> {
public:
    TDBCtrlGrid(QWidget* parent, const QString& name);
    ~TDBCtrlGrid() override;
    ui::ControlKind Kind() const override { return ui::ControlKind::Panel; }

    db::DataSource* DataSource() const;
    void SetDataSource(db::DataSource* source);
    // Rows shown at once; each row is as high as the grid divided by this count.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    int PanelHeight() const;

    // The panel of the current row: data-aware controls created on it edit the current
    // row, and the other rows show the same controls' texts.
    ui::TPanel* Panel() const { return panel_; }
    // The first row (0-based) shown.
    int TopRow() const { return topRow_; }
    // Makes row (0-based) the dataset's current row, as a click on it does.
    void SelectRow(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool KeyDownDefault(int& key, ui::TShiftState shift) override;

private:
    class Link;
    void layoutPanel();
    int currentRow() const;

    std::unique_ptr<Link> link_;
    ui::TPanel* panel_;
    int rowCount_ = 3;
    int topRow_ = 0;
};

enum TNavigateBtn { nbInsert, nbDelete };

class TDBNavigator : public ui::TWidgetControl<QFrame> {
public:
    TDBNavigator(QWidget* parent, const QString& name);
    ~TDBNavigator() override;
    ui::ControlKind Kind() const override { return ui::ControlKind::DBNavigator; }

    db::DataSource* DataSource() const;
    void SetDataSource(db::DataSource* source);
    // Delete asks "Excluir o registro?" first.
    bool ConfirmDelete = true;

    // What the button does: insert a row before the current one, delete the current one.
    void BtnClick(TNavigateBtn button);
    ui::TSpeedButton* Button(TNavigateBtn button) const { return button == nbInsert ? insert_ : delete_; }

private:
    class Link;
    void updateButtons();

    std::unique_ptr<Link> link_;
    ui::TSpeedButton* insert_;
    ui::TSpeedButton* delete_;
};

}  // namespace forms
