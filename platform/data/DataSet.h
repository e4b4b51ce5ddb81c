#pragma once

// Datasets: rows with a current row, states browse/edit/insert, the events the
// screens hang their rules on, cached updates through an update object, and data
// links through which controls and detail datasets follow a dataset.
//
// Ownership: a form owns its datasets as members; a dataset refers to its session
// and never owns it; a detail refers to its master through a non-owning DataSource.

#include "platform/data/Errors.h"
#include "platform/data/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace db {

class DataLink;
class DataSource;
class UpdateSQL;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
// What OnUpdateError decides: Fail raises the error (the default), Abort stops silently,
// Skip leaves the change in the cache and goes on, Retry runs the statement again,
// Applied counts the change as applied.
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// Opaque position of a row; stays valid while the row exists in the dataset.
struct Bookmark {
    qint64 id = -1;
    bool valid() const { return id >= 0; }
};

using DataSetEvent = std::function<void(class DataSet&)>;

// Outcome of a typed read from a row source (see DataSet::RowSource).
enum class TypedRead { Unsupported, Null, Value };

class DataSet {
public:
    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    QString Name;  // the component's name, for messages and the error window

    // Opening and closing. Open fires BeforeOpen/AfterOpen and lands on the first row
    // (AfterScroll fires too). The links hear of the opening before AfterOpen; when
    // AfterOpen (or that AfterScroll) changes a field's display properties (formats,
    // mask, label, width, visibility, alignment), they are told once more that the
    // dataset changed, so the controls show the new formats at once.
    // Close discards rows and pending cached updates.
    void Open();
    void Close();
    bool Active() const;
    void SetActive(bool active);
    // Re-reads the rows, keeping the current row when it still exists (by bookmark
    // of the same position in the new rows, else the first row). With cached changes
    // pending it raises ELogicError instead of dropping them.
    void Refresh();

    DataSetState State() const;

    // Fields of the result, plus calculated fields declared before Open.
    int FieldCount() const;
    Field& Fields(int index) const;
    Field& FieldByName(const QString& name) const;  // ELogicError when unknown (names ignore case)
    Field* FindField(const QString& name) const;    // nullptr when unknown
    // Declares a calculated field filled by OnCalcFields; only while inactive.
    Field& AddCalcField(const QString& name, FieldType type, int size = 0);
    // Declares a data field before Open (the screens' persistent fields), so that its
    // display properties can be set first: Open binds it to the result column of that
    // name (case-insensitive; the type comes from the result) and raises ELogicError
    // when the result has no such column. Only while inactive.
    Field& DeclareField(const QString& name, FieldType type = FieldType::Unknown, int size = 0, int scale = 0);

    // Navigation; each move out of edit/insert posts first, as the plant's screens expect.
    void First();
    void Next();
    void Prior();
    void Last();
    void MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const;  // 1-based; 0 when empty
    void SetRecNo(int recNo);
    // Moves to the first row whose fields (names separated by ';') equal the values;
    // true when found, else the current row stays.
    bool Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options = {});
    bool Locate(const QString& fieldName, const QVariant& value, LocateOptions options = {});
    // The value of a field of the first matching row, without moving; null when none.
    QVariant Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultField) const;
    // The value of a field in any row (0-based among the rows shown), without moving:
    // what a grid reads. Calculated fields are computed for that row.
    QVariant RowValue(int row, int fieldIndex) const;
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark bookmark);
    bool BookmarkValid(Bookmark bookmark) const;

    // Editing. Post writes through the update object at once unless CachedUpdates is on,
    // in which case the change waits in the cache until ApplyUpdates; a write that
    // fails leaves the dataset in edit/insert state with the user's values.
    // A dataset without update object keeps its changes in memory only.
    // Edit of an empty dataset inserts; Delete in insert state cancels; Delete of an
    // empty dataset raises ELogicError. Post checks Required fields (EDatabaseError).
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const;  // the current edit changed a value
    bool CanModify() const;

    // Cached updates.
    bool CachedUpdates = false;
    UpdateSQL* UpdateObject = nullptr;  // not owned
    // Runs the update object's statements for every change not yet applied, in the
    // order the changes were made, and marks them applied. On failure OnUpdateError
    // decides; by default the error propagates and the cache keeps every change.
    // When the session's transaction in which they were applied is rolled back, the
    // session marks them not applied again, so a later save sends them once more.
    // With OnUpdateError set inside a transaction, each statement runs under a
    // savepoint, so that Skip or Retry leave the transaction usable. Pending changes
    // without an UpdateObject raise ELogicError (they could not be stored).
    void ApplyUpdates();
    // Stores the changes not yet applied (as ApplyUpdates), then clears the cache so
    // the rows become unmodified.
    void CommitUpdates();
    // Drops every cached change and restores the rows as read.
    void CancelUpdates();
    // Takes the current row's posted values as what the database already holds: the
    // row becomes unmodified and nothing of it is sent (a row just reloaded from the
    // database). Other rows keep their changes; an edit in progress is posted first.
    void AcceptCurrentRow();
    bool UpdatesPending() const;
    UpdateStatus RowUpdateStatus() const;  // of the current row

    // Filtering of the rows read, in memory.
    std::function<bool(DataSet&)> OnFilterRecord;
    void SetFiltered(bool filtered);
    bool Filtered() const;

    // Events. A before-event that raises EAbort (or any error) stops the operation.
    DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    DataSetEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    DataSetEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    DataSetEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    DataSetEvent BeforeRefresh, AfterRefresh;
    DataSetEvent OnNewRecord;   // after a row is inserted, to give defaults
    DataSetEvent OnCalcFields;  // fills calculated fields of the row being calculated
    std::function<void(DataSet&, const EDatabaseError&, UpdateKind, UpdateAction&)> OnUpdateError;

    // Data links (controls, details). Links are not owned and unregister themselves.
    void AddLink(DataLink* link);
    void RemoveLink(DataLink* link);
    // While disabled, links are not told of scrolls and changes; EnableControls
    // tells them once that everything changed. Calls nest.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

protected:
    // What a concrete dataset provides.
    struct ColumnDef {
        QString name;
        FieldType type = FieldType::Unknown;
        int size = 0;
        int scale = 0;
        QString serverName;  // as the server gave it, when it differs from name
    };
    // Reads the rows: fills columns and calls addRow for each row, in order.
    virtual void internalOpen() = 0;
    virtual void internalClose() {}
    // Refreshes one row's values (Query with an update object's refresh statement).
    virtual bool internalRefreshRecord() { return false; }
    // False for datasets whose rows live only in memory: Refresh keeps them.
    virtual bool internalCanReread() const { return true; }

    void defineColumns(const std::vector<ColumnDef>& columns);
    // Appends a read row; values must match the columns' count and types.
    void addRow(std::vector<QVariant> values);
    // Lazy rows: a source that converts values on demand (a libpq result) instead of
    // copying every value at open. `at(row, col)` must stay valid until internalClose.
    struct RowSource {
        virtual ~RowSource() = default;
        virtual int rowCount() const = 0;
        virtual QVariant value(int row, int column) const = 0;
        virtual bool isNull(int row, int column) const = 0;
        // Typed reads for listings that read every value of every row: they skip the
        // QVariant. A source answers Unsupported where it has no cheaper way, and the
        // field then reads value().
        virtual TypedRead integerAt(int, int, qint64&) const { return TypedRead::Unsupported; }
        virtual TypedRead floatAt(int, int, double&) const { return TypedRead::Unsupported; }
        virtual TypedRead stringAt(int, int, QString&) const { return TypedRead::Unsupported; }
        virtual TypedRead boolAt(int, int, bool&) const { return TypedRead::Unsupported; }
        virtual TypedRead dateAt(int, int, QDate&) const { return TypedRead::Unsupported; }
        virtual TypedRead dateTimeAt(int, int, QDateTime&) const { return TypedRead::Unsupported; }
    };
    void setRowSource(std::unique_ptr<RowSource> source);

public:
    // Re-reads the current row from its source (RefreshRecord of the plant's screens).
    void RefreshRecord();

    // Display rows (grids, lookup lists, footers, exports): from BeginViewRow until the
    // matching EndViewRow the fields read row `row` (0-based, the order and filter of
    // RecNo() - 1, a row being inserted included) instead of the current row, with its
    // calculated fields computed for it; GetBookmark() gives that row's bookmark. Nothing
    // fires, the cursor, the state and a pending edit stay. Reading only; calls nest
    // (EndViewRow takes what BeginViewRow returned). A grid paints 10,000 rows this way, so
    // both are O(1).
    int BeginViewRow(int row) const;
    void EndViewRow(int token) const;

    // Internal use of Field and DataLink.
    struct Impl;
    Impl& impl() const { return *d; }

private:
    std::unique_ptr<Impl> d;
};

// Receives what happens to a dataset: the controls of a form, the detail datasets.
class DataLink {
public:
    virtual ~DataLink();
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}                 // rows reread, inserted or deleted
    virtual void DataSetScrolled() {}                // the current row moved
    virtual void RecordChanged(Field* /*field*/) {}  // a value of the current row changed
    virtual void StateChanged() {}                   // browse / edit / insert
    // Before a post: controls write their pending text into their fields.
    virtual void UpdateData() {}

    // The data source this link was added to (DataSource::AddLink); nullptr once that
    // source is destroyed or the link removed. A control that reads its source here, not
    // from a copy of its own, never reaches a source that died first (a form's member
    // source dies before the form's child controls).
    DataSource* LinkedSource() const { return linkedSource_; }

private:
    friend class DataSet;
    friend class DataSource;
    DataSet* linkedDataSet_ = nullptr;    // where this link is registered
    DataSource* linkedSource_ = nullptr;  // the source it follows, when added to one
    DataSource* relayOf_ = nullptr;       // set on a data source's own relay link
};

// The dataset a control or a detail follows. Not owned by anyone but its form.
class DataSource {
public:
    explicit DataSource(DataSet* dataSet = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);
    bool Enabled = true;

    // Links that follow this source (controls); forwarded to the dataset.
    void AddLink(DataLink* link);
    void RemoveLink(DataLink* link);

    std::function<void(Field*)> OnDataChange;
    std::function<void()> OnStateChange;

private:
    friend class DataSet;  // forgets a dataset that is destroyed first
    struct Relay;
    DataSet* dataSet_ = nullptr;
    std::unique_ptr<Relay> relay_;
    std::vector<DataLink*> links_;
};

// Keeps a dataset's controls from following it while the guard lives: a walk over
// many rows that the grids need not show one by one. The controls are told once, at the
// end, that everything changed (also when the walk ends by an error).
class ControlesDesligados {
public:
    explicit ControlesDesligados(DataSet& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~ControlesDesligados() { dataSet_.EnableControls(); }
    ControlesDesligados(const ControlesDesligados&) = delete;
    ControlesDesligados& operator=(const ControlesDesligados&) = delete;

private:
    DataSet& dataSet_;
};

}  // namespace db
