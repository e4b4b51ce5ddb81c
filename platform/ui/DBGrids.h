#pragma once

// The grid over a dataset. One model adapter reads the dataset's rows on demand (rows are
// never copied), so a grid of tens of thousands of rows opens and scrolls at once. The
// grid's current row is the dataset's current row, both ways.
//
// Columns name a field each, with title, width, alignment, display format, colours,
// visibility and read-only state; a grid without columns shows every visible field.
// Titles may stand under bands (two-level titles), a footer may sum or count a column,
// clicking a title reports the column (OnTitleClick) and shows the sort arrow, and
// OnDrawColumnCell picks the colours of a cell while the dataset's fields read that
// cell's row, as the plant's drawing handlers expect.

#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"

#include <QFrame>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTableView;

namespace ui {

class TDBGrid;

enum TGridOption : unsigned {
    dgEditing = 1u << 0, dgAlwaysShowEditor = 1u << 1, dgTitles = 1u << 2, dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4, dgColLines = 1u << 5, dgRowLines = 1u << 6, dgTabs = 1u << 7,
    dgRowSelect = 1u << 8, dgAlwaysShowSelection = 1u << 9, dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11, dgMultiSelect = 1u << 12,
};
using TGridOptions = unsigned;
inline constexpr TGridOptions dgDefaultOptions = dgEditing | dgTitles | dgIndicator | dgColumnResize |
                                                 dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
                                                 dgCancelOnExit;

enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

// The colours of one cell; a drawing handler changes what it wants.
struct TCellStyle {
    TColor Color = clDefault;      // background
    TColor FontColor = clDefault;  // text
    TFontStyles FontStyle = 0;
    QImage Image;                  // a small picture drawn in the cell; none when null
};

enum class TFooterKind { None, Count, Sum, Min, Max, Average };

class TColumn {
public:
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    TDBGrid* Grid() const { return grid_; }
    int Index() const;
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // The field of the grid's dataset (nullptr when closed or unknown).
    db::Field* Field() const;

    // Title.Caption: the field's label when empty.
    QString TitleCaption() const;
    void SetTitleCaption(const QString& caption);
    void SetTitleAlignment(TAlignment alignment);
    TAlignment TitleAlignment() const { return titleAlignment_; }
    int Width() const { return width_; }
    void SetWidth(int width);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Numbers and dates default to the right, text to the left.
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignment);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    void SetFontStyle(TFontStyles style);
    TFontStyles FontStyle() const { return fontStyle_; }
    // Overrides the field's display format ("#,##0.00", "dd/mm/yyyy").
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);
    // The most characters a text cell takes while editing; 0: the field's size.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    // Values offered in a drop-down while editing the cell.
    QStringList PickList() const { return pickList_; }
    void SetPickList(const QStringList& values) { pickList_ = values; }
    // A check-box column: checked when the field's text equals valueChecked.
    bool IsCheckBox() const { return checkBox_; }
    void SetCheckBox(const QString& valueChecked, const QString& valueUnchecked);
    QString ValueChecked() const { return valueChecked_; }
    QString ValueUnchecked() const { return valueUnchecked_; }
    // The band (two-level titles) this column stands under; -1 for none.
    int Band() const { return band_; }
    void SetBand(int band);
    // Footer summary of the column: count of rows, sum, minimum, maximum or average,
    // formatted with `format` ("Total:,0", "#,##0.00").
    void SetFooter(TFooterKind kind, const QString& format = {});
    TFooterKind FooterKind() const { return footerKind_; }
    QString FooterText() const;

    // The text the cell of the row being read shows.
    QString CellText() const;

    // --- Per-column editing: switches, validation, button edit, lookup ---
    // Editable is the column's own switch (the opposite of ReadOnly); a column that is
    // not Focusable is never the selected cell by the keyboard or the mouse: the cursor
    // goes on to the nearest focusable column. Screens flip both on every row scroll.
    bool Editable() const { return !readOnly_; }
    void SetEditable(bool editable) { readOnly_ = !editable; }
    bool Focusable() const { return focusable_; }
    void SetFocusable(bool focusable) { focusable_ = focusable; }
    // Runs when a typed value is about to go into the field, with the row already in
    // edit: it may change the value, write other fields of the row, or raise to refuse
    // it (the field keeps its value and the error reaches the error window).
    std::function<void(TColumn& Column, QVariant& Value)> OnValidate;
    // A button-edit cell: its editor carries a button, and the button or F3 in the cell
    // runs OnButtonClick (typically a search dialog that fills fields of the row); the
    // cell then shows what the handler wrote.
    bool ButtonEdit() const { return buttonEdit_; }
    void SetButtonEdit(bool buttonEdit) { buttonEdit_ = buttonEdit; }
    std::function<void(TColumn& Column)> OnButtonClick;
    // A lookup column: the field holds a key of `list`; the cell shows the list's
    // `resultField` of that key and is edited with a drop-down of the list's results.
    // The list must outlive the column's use; nullptr removes the lookup.
    void SetLookup(db::DataSet* list, const QString& keyField, const QString& resultField);
    db::DataSet* LookupDataSet() const { return lookupList_; }
    QString LookupKeyField() const { return lookupKey_; }
    QString LookupResultField() const { return lookupResult_; }
    // The list's (key, result text) pairs in its order (empty without a lookup or closed list).
    std::vector<std::pair<QVariant, QString>> LookupItems() const;

private:
    friend class TDBGrid;
    explicit TColumn(TDBGrid* grid) : grid_(grid) {}
    void changed(bool layout);
    bool focusable_ = true;
    bool buttonEdit_ = false;
    db::DataSet* lookupList_ = nullptr;
    QString lookupKey_;
    QString lookupResult_;

    TDBGrid* grid_;
    QString fieldName_;
    QString title_;
    TAlignment titleAlignment_ = taLeftJustify;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    std::optional<TAlignment> alignment_;
    TColor color_ = clDefault;
    TColor fontColor_ = clDefault;
    TFontStyles fontStyle_ = 0;
    QString displayFormat_;
    int maxLength_ = 0;
    QStringList pickList_;
    bool checkBox_ = false;
    QString valueChecked_;
    QString valueUnchecked_;
    int band_ = -1;
    TFooterKind footerKind_ = TFooterKind::None;
    QString footerFormat_;
    QString footerText_;
    bool persistent_ = true;
};

class TDBGrid : public TWidgetControl<QFrame> {
public:
    TDBGrid(QWidget* parent, const QString& name);
    ~TDBGrid() override;
    ControlKind Kind() const override { return ControlKind::DBGrid; }

    // The source, as the grid's data link is registered with it: nullptr once the source
    // is destroyed, as a form's member source is before the form's grids.
    db::DataSource* DataSource() const;
    void SetDataSource(db::DataSource* source);
    db::DataSet* DataSet() const;

    // Columns. Without any added column the grid shows the dataset's visible fields
    // (rebuilt at every open).
    TColumn* AddColumn(const QString& fieldName = {}, const QString& title = {}, int width = 64);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn* Columns(int index) const { return columns_.at(static_cast<size_t>(index)).get(); }
    TColumn* ColumnByField(const QString& fieldName) const;
    void ClearColumns();

    // Bands over the titles: AddBand returns the band's index for TColumn::SetBand.
    int AddBand(const QString& caption);
    int BandCount() const { return static_cast<int>(bands_.size()); }
    QString BandCaption(int band) const;
    void SetBandCaption(int band, const QString& caption);
    // A band's width: the sum of its visible columns' widths. Setting it scales those
    // columns in proportion (the last takes what rounding leaves), as a screen does when
    // a band loses or gains columns at run time.
    int BandWidth(int band) const;
    void SetBandWidth(int band, int width);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    void SetTitleFontStyle(TFontStyles style);
    void SetFooterVisible(bool visible);
    bool FooterVisible() const { return footerVisible_; }
    void SetDefaultRowHeight(int height);
    void SetColor(TColor color) override;

    // The selected column (an index into Columns).
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    TColumn* SelectedColumn() const;
    // The next visible column, from the last back to the first (of the next row when
    // `nextRow`); commits an edit in progress first.
    void SelectNextColumn(bool nextRow = false);

    // Sort arrow on a column (the grid never sorts by itself; the form rewrites the
    // statement's ORDER BY and reopens). nullptr clears the arrow.
    void SetSortColumn(TColumn* column, bool ascending = true);
    TColumn* SortColumn() const;

    // Rows selected with dgMultiSelect, as bookmarks of the dataset, in row order.
    std::vector<db::Bookmark> SelectedRows() const;
    int SelectedRowsCount() const;
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool selected);
    void ClearSelection();
    void SelectAll();

    // Commits the cell being edited into its field (as leaving the cell does).
    void CommitEdit();
    bool EditorMode() const;

    // The table view and row count as shown (for screenshots and tests).
    QTableView* View() const;
    int RowCount() const;
    // The text and style of a cell as painted (row 0-based in the dataset's order).
    QString CellText(int row, int column) const;
    TCellStyle CellStyle(int row, int column) const;
    // Recomputes the footer.
    void UpdateFooter();
    // Runs the selected column's button (as its button or F3 does); false when the
    // column is not an editable button-edit column.
    bool ClickColumnButton();

    std::function<void(TColumn* Column)> OnTitleClick;
    std::function<void(TObject* Sender, TColumn& Column, TGridDrawState State, TCellStyle& Style)>
        OnDrawColumnCell;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnCellClick;
    // A mouse button released over the cells or the titles (after a column was resized
    // by its title's edge, too).
    TNotifyEvent OnMouseUp;

    // Leaving the selected column for another one of the same grid (a click, Tab, the
    // arrows, the Enter rule, SetSelectedIndex). It runs before the move, while
    // SelectedIndex() still names the column being left and the text typed in its cell
    // is already in the field. A handler that raises (the silent abort after its
    // message) keeps the selection where it was; one that selects a column itself wins
    // over the move under way. A column selected from inside the handler does not run
    // it again. Moves by the user go through the exception edge; SetSelectedIndex
    // passes the handler's error to its caller.
    TNotifyEvent OnColExit;

    int ControlCount() const override { return 0; }
    TControl* Controls(int) const override { return nullptr; }

protected:
    bool KeyDownDefault(int& key, TShiftState shift) override;
    void DoExit() override;
    void OwnerDestroying() override;
    void showEvent(QShowEvent* event) override;

private:
    friend class TColumn;
    class Model;
    class GridView;
    class Header;
    class RowsHeader;
    class Footer;
    class Link;
    class Delegate;
    class ColumnGate;

    // Runs OnColExit before the selection moves to column `to`; true when the move
    // may go on (the handler neither refused nor selected another column itself).
    bool leaveColumn(int to, bool byUser);

    void columnsChanged(bool layout);
    void rebuildDefaultColumns();
    void applyColumnLayout();
    bool deferLayout();
    void ensureView() const;
    void ensureLayout() const;
    void syncCurrentRow();
    void currentChanged(int row, int column);
    void titleClicked(int section);
    void mouseReleased();
    // keepSelection: the rows marked stay marked when the dataset still holds as many
    // rows (its rows were walked or changed in place, not reopened).
    void dataReset(bool keepSelection = false);
    void rowChanged(int row);
    bool editable(const TColumn* column) const;
    bool canEditDataSet() const;
    void deleteCurrent();
    void applyOptions();
    int nearestFocusable(int column) const;

    std::vector<std::unique_ptr<TColumn>> columns_;
    QStringList bands_;
    TGridOptions options_ = dgDefaultOptions;
    bool readOnly_ = false;
    bool footerVisible_ = false;
    bool syncing_ = false;
    bool applyingLayout_ = false;
    // The titles' widths as last measured, with the font they were measured in: a
    // reopened list lays its columns out again without shaping every title anew.
    struct TitleWidth {
        QString caption;
        int width = -1;
    };
    std::vector<TitleWidth> titleWidths_;
    QFont titleWidthsFont_;
    // A hidden grid lays its columns and rows out once, when it is first needed (shown,
    // or asked about its view), not at every column a form adds while it builds.
    bool layoutPending_ = true;
    // The pending reset may keep the marked rows (every reset asked for since was so).
    bool pendingKeepsSelection_ = false;
    int rowsAtReset_ = -1;  // the rows the model showed after its last reset
    // Resets the model; with keepSelection the marked rows are marked again when the
    // dataset holds as many rows as at the last reset.
    void resetModel(bool keepSelection);
    TFontStyles titleFontStyle_ = 0;
    int defaultRowHeight_ = 0;
    TColor viewColor_ = clDefault;
    bool inColExit_ = false;
    int lastColumn_ = -1;
    bool sortAscending_ = true;
    QString sortField_;
    std::unique_ptr<Link> link_;
    Model* model_;
    GridView* view_ = nullptr;
    Header* header_ = nullptr;
    Footer* footer_;
    Delegate* delegate_ = nullptr;
};

// The texts a grid shows of its own (not the screen's), each under a key, with the
// Portuguese text it shows by default:
//   GridDeleteConfirmation   "Excluir registro?"   the question before Ctrl+Del deletes
//                                                  the current row (dgConfirmDelete)
// A module that translates its grids (a translation file of its own) installs one hook
// for the process: it gets the key and the default text and returns the text to show
// (the default when it has no other). The hook is asked each time a text is shown, so
// installing or changing it acts at once, on grids that exist too. An empty hook
// restores the defaults; whoever installs one removes it before the code it calls goes.
inline constexpr char GridDeleteConfirmation[] = "GridDeleteConfirmation";
using TGridTextHook = std::function<QString(const QString& key, const QString& text)>;
void SetGridTextHook(TGridTextHook hook);
// The text of `key` as a grid shows it: the hook's answer, else `text`.
QString GridText(const QString& key, const QString& text);

}  // namespace ui
