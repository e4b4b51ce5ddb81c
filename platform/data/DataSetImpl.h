#pragma once

// Private to the data layer: the engine behind DataSet.
//
// Rows are kept as read (a libpq result converted on access, or values handed in)
// and overlaid per row by what the dataset changed: the values the database holds
// after an apply and the values posted but not yet applied. Untouched rows cost
// a few bytes; a row's values exist as QVariants only once it is changed.

#include "platform/data/DataSet.h"
#include "platform/data/Session.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace db {

struct FieldAccess {
    static void place(Field& field, int index, FieldType type, int size, int scale, const QString& serverName = {}) {
        field.index_ = index;
        field.serverName_ = serverName;
        field.type_ = type;
        field.size_ = size;
        field.scale_ = scale;
    }
};

using RowValues = std::vector<QVariant>;

struct DataSetRow {
    struct Overlay {
        RowValues read;                // as read, when not from the row source
        std::optional<RowValues> db;   // what the database holds after an apply
        std::optional<RowValues> cur;  // posted, not yet applied
        // The state before the session's open transaction applied this row.
        std::optional<RowValues> txDb;
        bool txInDb = true;
        // The state before a savepoint of that transaction applied this row, per
        // savepoint in the order they were set: rolling back to one restores it.
        struct SavepointMark {
            quint64 savepoint = 0;
            std::optional<RowValues> db;
            bool inDb = true;
        };
        std::vector<SavepointMark> spMarks;
    };

    qint64 id = 0;
    int src = -1;  // row of the row source, -1 when the overlay holds the values as read
    UpdateStatus status = UpdateStatus::Unmodified;
    bool pending = false;    // a change the update object has not yet sent
    bool inDb = true;        // the database holds this row, as far as this dataset knows
    bool hidden = false;     // deleted; kept for ApplyUpdates and CancelUpdates
    bool txApplied = false;  // applied inside the session's open transaction
    bool unposted = false;   // the row of an Insert not yet posted
    bool created = false;    // inserted into the cache; CancelUpdates removes it
    qint64 seq = 0;          // order of the change, for ApplyUpdates
    std::unique_ptr<Overlay> v;
};

struct DataSet::Impl {
    explicit Impl(DataSet& owner);
    ~Impl();

    DataSet& self;
    DataSetState state = DataSetState::Inactive;

    // Fields: every Field ever made stays alive (screens keep references across
    // reopening); `fields` is the current list, data columns first.
    std::vector<std::unique_ptr<Field>> ownedFields;
    std::vector<Field*> fields;
    std::vector<Field*> calcFields;
    std::vector<Field*> declaredFields;
    std::vector<ColumnDef> columns;
    QHash<QString, int> byName;  // case-folded name → index
    // `columns`, `fields` and `byName` as the building numbered `columnsEdition` left
    // them, while `columnsBuilt` holds (no field added or declared since): a query
    // reopened on a result of the very same columns keeps them instead of building again.
    bool columnsBuilt = false;
    quint64 columnsEdition = 0;

    // Rows.
    std::unique_ptr<RowSource> source;
    // The libpq result behind `source` when it is one (a query's rows) and its columns'
    // kinds, owned by the source: RowValue reads an unchanged row straight from it,
    // without the source's virtual call. Null for any other source.
    const PGresult* pgResult = nullptr;
    const detail::ValueKind* pgKinds = nullptr;
    std::vector<DataSetRow> rows;
    bool identity = true;  // every row shown, in order: `visible` unused
    std::vector<int> visible;
    int hiddenCount = 0;
    int pos = -1;
    bool bof = true;
    bool eof = true;
    qint64 nextId = 0;
    qint64 seqCounter = 0;
    bool filtered = false;

    // Edit buffer of the current row.
    RowValues editBuf;
    int editRow = -1;
    bool modified = false;

    // Where field accessors read while the dataset works on a row that is not
    // the current one (applying, filtering, locating, calculating).
    struct Ctx {
        int row = -1;
        const RowValues* values = nullptr;
    };
    mutable std::vector<Ctx> ctx;

    // Calculated fields: one cached row.
    mutable RowValues calcValues;
    mutable qint64 calcKey = -100;
    mutable quint64 calcGeneration = 0;
    mutable bool calculating = false;
    mutable RowValues* calcTarget = nullptr;
    quint64 generation = 1;

    // Links.
    std::vector<DataLink*> links;
    int disableCount = 0;
    bool pendingActive = false;
    bool pendingEvent = false;

    std::shared_ptr<TxWatch> txWatch;
    quint64 highestMark = 0;  // the last savepoint any row holds a mark of; 0 for none

    // ---- values
    int dataCount() const { return static_cast<int>(columns.size()); }
    QVariant readValue(const DataSetRow& row, int c) const {
        if (row.v && row.src < 0) return row.v->read[static_cast<size_t>(c)];
        return source->value(row.src, c);
    }
    QVariant dbValue(const DataSetRow& row, int c) const {
        if (row.v && row.v->db) return (*row.v->db)[static_cast<size_t>(c)];
        return readValue(row, c);
    }
    QVariant curValue(const DataSetRow& row, int c) const {
        if (row.v && row.v->cur) return (*row.v->cur)[static_cast<size_t>(c)];
        return dbValue(row, c);
    }
    RowValues curValues(const DataSetRow& row) const;
    DataSetRow::Overlay& overlay(DataSetRow& row);

    // The row of the row source that a field reads as it stands (browse state, row
    // never changed), or nullptr: typed reads go straight to the source then.
    const DataSetRow* plainSourceRow(int column) const {
        if (column >= dataCount()) return nullptr;
        int r;
        if (!ctx.empty()) {
            if (ctx.back().values) return nullptr;
            r = ctx.back().row;
        } else {
            if (state != DataSetState::Browse) return nullptr;
            r = currentRow();
        }
        if (r < 0) return nullptr;
        const DataSetRow& row = rows[static_cast<size_t>(r)];
        return row.v ? nullptr : &row;
    }
    template <class T>
    TypedRead typedRead(int column, T& out, TypedRead (RowSource::*read)(int, int, T&) const) const {
        const DataSetRow* row = column >= 0 ? plainSourceRow(column) : nullptr;
        return row ? (source.get()->*read)(row->src, column, out) : TypedRead::Unsupported;
    }

    TypedRead readInteger(int c, qint64& v) const { return typedRead(c, v, &RowSource::integerAt); }
    TypedRead readFloat(int c, double& v) const { return typedRead(c, v, &RowSource::floatAt); }
    TypedRead readString(int c, QString& v) const { return typedRead(c, v, &RowSource::stringAt); }
    TypedRead readBool(int c, bool& v) const { return typedRead(c, v, &RowSource::boolAt); }
    TypedRead readDate(int c, QDate& v) const { return typedRead(c, v, &RowSource::dateAt); }
    TypedRead readDateTime(int c, QDateTime& v) const { return typedRead(c, v, &RowSource::dateTimeAt); }
    // Whether the field reads NULL, told from the libpq result without making the value:
    // 1 NULL, 0 a value, -1 when only the value can tell (another source, a changed row,
    // a date whose text may not be one).
    int readNull(int c) const {
        if (!pgResult || c < 0) return -1;
        const DataSetRow* row = plainSourceRow(c);
        return row ? detail::nullAt(pgResult, pgKinds, row->src, c) : -1;
    }

    QVariant fieldValue(const Field& field) const;
    QVariant fieldOldValue(const Field& field) const;
    void setFieldValue(Field& field, const QVariant& value);
    QVariant calcValue(int index) const;
    QVariant rowFieldValue(int rowIndex, int fieldIndex) const;

    // ---- positions
    int visibleCount() const { return identity ? static_cast<int>(rows.size()) : static_cast<int>(visible.size()); }
    int rowAt(int p) const { return identity ? p : visible[static_cast<size_t>(p)]; }
    int currentRow() const { return (pos >= 0 && pos < visibleCount()) ? rowAt(pos) : -1; }
    int positionOfId(qint64 id) const;
    void rebuildVisible(qint64 keepId);
    bool passesFilter(int rowIndex);
    void eraseRow(int rowIndex);
    void hideRow(int rowIndex);
    void insertRow(int at, DataSetRow row);  // at: position among the rows shown

    // ---- life cycle
    void resetRows();
    void defineColumns(const std::vector<ColumnDef>& defs);
    // The columns of the building numbered `edition` stay, as defineColumns would build
    // them again from the same definitions; false when they no longer stand.
    bool keepColumns(quint64 edition);
    void requireActive(const char* operation) const;
    void checkBrowseMode();
    void discardEdit();
    QString name() const;

    void beginInsert(bool append);

    // ---- cached updates
    void applyRow(int rowIndex, bool useSavepoint);
    void markApplied(int rowIndex, UpdateKind kind);
    void transactionEnded(bool committed);
    void savepointEnded(quint64 savepoint, bool rolledBack, quint64 parent);
    // The row's current values become the values as read: unmodified, nothing to send.
    void acceptRow(DataSetRow& row);
    void clearCache();

    // ---- events and links
    void fire(const DataSetEvent& event) {
        if (event) event(self);
    }
    template <class F>
    void forLinks(F f) {
        if (links.empty()) return;
        const std::vector<DataLink*> snapshot = links;
        for (DataLink* link : snapshot) {
            if (std::find(links.begin(), links.end(), link) != links.end()) f(link);
        }
    }
    // What the controls show of each field, to tell them again when AfterOpen changed it.
    struct FieldDisplay {
        QString displayFormat, editFormat, editMask, displayLabel;
        int displayWidth = 0;
        bool visible = true;
        Qt::Alignment alignment;
    };
    std::vector<FieldDisplay> fieldDisplays() const;  // empty without links
    bool fieldDisplaysChanged(const std::vector<FieldDisplay>& before) const;
    void notifyActive();
    void notifyChanged();
    void notifyScrolled();
    void notifyRecord(Field* field);
    void notifyState();
    void notifyUpdateData();
};

// Converts a value to the type of a field (pt-BR text for numbers and dates);
// text that is not a value of the type raises EDatabaseError.
QVariant coerceToField(const QVariant& value, const Field& field);
QVariant coerceToType(const QVariant& value, FieldType type, const QString& label);

// Equality as Locate and Lookup see it.
bool locateMatches(const QVariant& fieldValue, const QVariant& wanted, FieldType type, LocateOptions options);

}  // namespace db
