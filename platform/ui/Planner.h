#pragma once

// A day-period planner: one column per day of a period, a number of positions (rows)
// per day, and items placed by day and position, each with HTML notes, a font colour
// and a background colour. It knows nothing of what its items are.
//
// Three pieces:
//  - TPlannerModel, a plain model (period, columns, positions, items, colours, texts)
//    that needs no screen;
//  - TDBPeriodSource, the item source over a dataset: one item per row of the period,
//    built from named fields (and a handler that adjusts each item while its row is
//    read), and the way back: a moved item's new day is written through the dataset
//    (edit, post, apply);
//  - TDBPlanner, the thin painting view over the model: scrolls, lays out only the
//    items it shows, double-clicks and drags items to another day.

#include <QAbstractScrollArea>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/ui/Controls.h"

class QTextDocument;

namespace ui {

struct TPlannerItem {
    QVariant Key;
    QDate Day;         // the day column it stands in
    int Position = 0;  // its row in the day's column
    QString Notes;     // HTML; colours may be written by name ("clGreen")
    TColor FontColor = clBlack;
    TColor Color = clWhite;  // the background
    // No in-place editing of the text (the planner offers none; kept for the sources
    // that set it).
    bool ReadOnly = true;
};

class TPlannerModel {
public:
    TPlannerModel();

    // The period, both days included: one column per day.
    void SetPeriod(const QDate& start, const QDate& end);
    QDate PeriodStart() const { return start_; }
    QDate PeriodEnd() const { return end_; }
    int ColumnCount() const;
    QDate ColumnDate(int column) const;
    // The column of a day; -1 outside the period.
    int ColumnOf(const QDate& day) const;

    // The column shown first at the left (kept inside the period).
    int FirstVisibleColumn() const { return firstVisible_; }
    void SetFirstVisibleColumn(int column);

    int Positions() const { return positions_; }
    void SetPositions(int positions);

    // The side bar on top: the date of each column in the date format (written as the
    // screens write it, "DD/MM/YYYY"), with the day's name from DayNames (Sunday first)
    // when ShowDayNames is on.
    void SetDateFormat(const QString& format);
    QString DateFormat() const { return dateFormat_; }
    void SetDayNames(const QStringList& sundayFirst);
    QString DayName(int column) const;
    QString SideBarText(int column) const;
    bool ShowDayNames = true;
    // The caption above the side bar: the day's name.
    QString CaptionText(int column) const { return DayName(column); }

    // Items. Adding places the item on its day at its position; when that position of
    // the day is taken or outside the positions, the item goes to the first free one
    // after it (then before it), so items of one day stack and never hide each other.
    // An item outside the period is not added (-1).
    void ClearItems();
    int AddItem(TPlannerItem item);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    const TPlannerItem& Item(int index) const { return items_[static_cast<size_t>(index)]; }
    TPlannerItem& Item(int index) { return items_[static_cast<size_t>(index)]; }
    int IndexOfKey(const QVariant& key) const;
    // The item at a cell, -1 when it is free.
    int ItemAt(int column, int position) const;
    // The items inside the columns and positions given (both ranges inclusive), by
    // column then position: what a view lays out.
    std::vector<int> ItemsIn(int firstColumn, int lastColumn, int firstPosition, int lastPosition) const;

    // The notes as the text layout reads them: colour names turned into #rrggbb, and the
    // paragraph background ("bgcolor" of <P>) into its style; plain text (no tag) keeps
    // its lines.
    static QString NotesHtml(const QString& notes);
    static QColor ItemColor(TColor color);

    // Increases whenever the items change (a view drops its laid-out texts).
    int Generation() const { return generation_; }

private:
    QDate start_, end_;
    int firstVisible_ = 0;
    int positions_ = 1;
    QString dateFormat_;
    QStringList dayNames_;
    std::vector<TPlannerItem> items_;
    // The item index of each cell, per column.
    std::vector<std::vector<int>> cells_;
    int generation_ = 0;
    void rebuildCells();
    int freePosition(int column, int wanted) const;
};

class TDBPeriodSource {
public:
    TDBPeriodSource();
    ~TDBPeriodSource();
    TDBPeriodSource(const TDBPeriodSource&) = delete;
    TDBPeriodSource& operator=(const TDBPeriodSource&) = delete;

    QString Name;
    void SetDataSource(db::DataSource* source);
    db::DataSource* DataSource() const;
    db::DataSet* DataSet() const;

    QString StartTimeField, EndTimeField, KeyField, ResourceField, NotesField;
    int NumberOfResources = 1;
    QDate StartDate, EndDate;

    // Runs for each row while its item is built, the fields reading that row (never
    // the current one moved): the screen adjusts colours or texts.
    std::function<void(TDBPeriodSource& Sender, TPlannerItem& Item)> OnFieldsToItem;

    // The model filled. The items follow the dataset: opened, reread, a row changed.
    TPlannerModel& Model();
    void Reload();

    // Writes a new day for the item's row through the dataset: moves to the row, edits,
    // sets the start (and end) field to the start of that day, posts and applies the
    // cached updates. A post its checks refuse (a silent abort) cancels the edit and
    // answers false: nothing stored, the row and the item as they were. Other failures
    // cancel what this call changed in the row and propagate.
    bool WriteItemDay(const QVariant& key, const QDate& day);
    // How the edited row is stored; by default post, then apply the cached updates.
    // A screen that saves its rows in a transaction of its own puts its save here.
    std::function<void(db::DataSet& DataSet)> OnWriteItem;

    // Runs when the dataset changed the items (the view repaints).
    std::function<void()> OnChanged;

private:
    struct Link;
    std::unique_ptr<Link> link_;
    TPlannerModel model_;
    bool dirty_ = true;
    void invalidate();
    void load();
};

class TDBPlanner : public TWidgetControl<QAbstractScrollArea> {
public:
    TDBPlanner(QWidget* parent, const QString& name);
    ~TDBPlanner() override;
    ControlKind Kind() const override { return ControlKind::DBPlanner; }

    void SetItemSource(TDBPeriodSource* source);
    TDBPeriodSource* ItemSource() const { return source_; }
    TPlannerModel& Model();

    // Geometry of the cells, in pixels.
    int ColumnWidth = 160;
    int PositionHeight = 96;
    int SideBarHeight = 36;
    void SetColumnWidth(int width);
    void SetPositionHeight(int height);

    // Scrolls so that the model's first visible column stands at the left.
    void ApplyFirstVisibleColumn();
    // Where an item is drawn now (viewport coordinates), empty when not shown.
    QRect ItemRect(int index) const;
    // The item under a viewport point, -1 when none; the column under it, -1 outside.
    int ItemAtPoint(const QPoint& point) const;
    int ColumnAtPoint(const QPoint& point) const;
    // The items laid out at the last paint (those the view shows).
    int LaidOutCount() const { return laidOut_; }

    std::function<void(TObject* Sender, const TPlannerItem& Item)> OnItemDblClick;
    // After an item was dropped on another day and its source took the new day.
    std::function<void(TObject* Sender, const TPlannerItem& Item, const QDate& FromDay)> OnItemMoved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TDBPeriodSource* source_ = nullptr;
    TPlannerModel ownModel_;
    int laidOut_ = 0;
    // Laid-out notes of the items shown, by item index; dropped when the items change.
    struct Texto;
    std::vector<std::unique_ptr<Texto>> textos_;
    int textosGeneration_ = -1;
    int dragItem_ = -1;
    QPoint dragStart_;
    QPoint dragNow_;
    bool dragging_ = false;

    void updateScrollBars();
    QTextDocument& texto(int index);
    void drawItem(class QPainter& painter, int index, const QRect& rect);
    void drop(const QPoint& point);
};

}  // namespace ui
