#include "platform/data/DataSet.h"

#include "platform/data/DataSetImpl.h"
#include "platform/data/PgValues.h"
#include "platform/data/Query.h"

#include <numeric>

namespace db {
namespace {

struct DataSetTxWatch final : TxWatch {
    explicit DataSetTxWatch(DataSet::Impl* owner) : impl(owner) {}
    void transactionEnded(bool committed) override { impl->transactionEnded(committed); }
    void savepointEnded(quint64 savepoint, bool rolledBack, quint64 parent) override {
        impl->savepointEnded(savepoint, rolledBack, parent);
    }
    DataSet::Impl* impl;
};

// Field accessors read this row while the guard lives.
class DataSetCtxGuard {
public:
    DataSetCtxGuard(const DataSet::Impl& d, int row, const RowValues* values) : d_(d) { d_.ctx.push_back({row, values}); }
    ~DataSetCtxGuard() { d_.ctx.pop_back(); }
    DataSetCtxGuard(const DataSetCtxGuard&) = delete;
    DataSetCtxGuard& operator=(const DataSetCtxGuard&) = delete;

private:
    const DataSet::Impl& d_;
};

}  // namespace

// ---------------------------------------------------------------- Impl

DataSet::Impl::Impl(DataSet& owner) : self(owner), txWatch(std::make_shared<DataSetTxWatch>(this)) {}

DataSet::Impl::~Impl() = default;

QString DataSet::Impl::name() const { return self.Name.isEmpty() ? QStringLiteral("DataSet") : self.Name; }

RowValues DataSet::Impl::curValues(const DataSetRow& row) const {
    if (row.v && row.v->cur) return *row.v->cur;
    if (row.v && row.v->db) return *row.v->db;
    if (row.v && row.src < 0) return row.v->read;
    RowValues values(static_cast<size_t>(dataCount()));
    for (int c = 0; c < dataCount(); ++c) values[static_cast<size_t>(c)] = source->value(row.src, c);
    return values;
}

DataSetRow::Overlay& DataSet::Impl::overlay(DataSetRow& row) {
    if (!row.v) row.v = std::make_unique<DataSetRow::Overlay>();
    return *row.v;
}

QVariant DataSet::Impl::fieldValue(const Field& field) const {
    const int c = field.Index();
    if (c < 0 || (state == DataSetState::Inactive && ctx.empty())) return {};
    if (c >= dataCount()) return calcValue(c);
    if (!ctx.empty()) {
        const Ctx& x = ctx.back();
        if (x.values) return (*x.values)[static_cast<size_t>(c)];
        return x.row >= 0 ? curValue(rows[static_cast<size_t>(x.row)], c) : QVariant();
    }
    if (state == DataSetState::Edit || state == DataSetState::Insert) return editBuf[static_cast<size_t>(c)];
    const int r = currentRow();
    return r < 0 ? QVariant() : curValue(rows[static_cast<size_t>(r)], c);
}

QVariant DataSet::Impl::fieldOldValue(const Field& field) const {
    const int c = field.Index();
    if (c < 0 || c >= dataCount()) return {};
    int r;
    if (!ctx.empty()) {
        r = ctx.back().row;
    } else if (state == DataSetState::Edit || state == DataSetState::Insert) {
        r = editRow;
    } else {
        r = currentRow();
    }
    return r < 0 ? QVariant() : dbValue(rows[static_cast<size_t>(r)], c);
}

QVariant DataSet::Impl::calcValue(int index) const {
    const size_t k = static_cast<size_t>(index - dataCount());
    if (calculating) return calcTarget ? (*calcTarget)[k] : QVariant();
    int row;
    const RowValues* values = nullptr;
    qint64 key;
    if (!ctx.empty()) {
        row = ctx.back().row;
        values = ctx.back().values;
        key = values ? -2 : (row >= 0 ? rows[static_cast<size_t>(row)].id : -1);
    } else if (state == DataSetState::Edit || state == DataSetState::Insert) {
        row = editRow;
        values = &editBuf;
        key = -2;
    } else {
        row = currentRow();
        key = row >= 0 ? rows[static_cast<size_t>(row)].id : -1;
    }
    if (row < 0 && !values) return {};
    if (k >= calcFields.size()) return {};
    if (calcKey == key && calcGeneration == generation && k < calcValues.size()) return calcValues[k];

    RowValues fresh(calcFields.size());
    if (self.OnCalcFields) {
        calculating = true;
        calcTarget = &fresh;
        try {
            DataSetCtxGuard guard(*this, row, values);
            self.OnCalcFields(self);
        } catch (...) {
            calculating = false;
            calcTarget = nullptr;
            throw;
        }
        calculating = false;
        calcTarget = nullptr;
    }
    calcValues = std::move(fresh);
    calcKey = key;
    calcGeneration = generation;
    return calcValues[k];
}

QVariant DataSet::Impl::rowFieldValue(int rowIndex, int fieldIndex) const {
    const bool editing = (state == DataSetState::Edit || state == DataSetState::Insert) && rowIndex == editRow;
    DataSetCtxGuard guard(*this, rowIndex, editing ? &editBuf : nullptr);
    return fieldValue(*fields[static_cast<size_t>(fieldIndex)]);
}

void DataSet::Impl::setFieldValue(Field& field, const QVariant& value) {
    const int c = field.Index();
    if (c < 0) {
        throw ELogicError(QStringLiteral("%1: o campo '%2' não faz parte do resultado atual.").arg(name(), field.FieldName()));
    }
    if (c >= dataCount()) {
        if (!calculating || !calcTarget) {
            throw ELogicError(QStringLiteral("%1: o campo calculado '%2' só recebe valor em OnCalcFields.")
                                  .arg(name(), field.FieldName()));
        }
        (*calcTarget)[static_cast<size_t>(c - dataCount())] = coerceToField(value, field);
        return;
    }
    if (state != DataSetState::Edit && state != DataSetState::Insert) {
        throw ELogicError(QStringLiteral("%1: o conjunto de dados não está em edição (campo '%2').")
                              .arg(name(), field.FieldName()));
    }
    if (field.ReadOnly) {
        throw ELogicError(QStringLiteral("%1: o campo '%2' é somente leitura.").arg(name(), field.FieldName()));
    }
    QVariant converted = coerceToField(value, field);
    if (field.OnValidate) field.OnValidate(field, converted);
    editBuf[static_cast<size_t>(c)] = std::move(converted);
    modified = true;
    ++generation;
    if (field.OnChange) field.OnChange(field);
    notifyRecord(&field);
}

int DataSet::Impl::positionOfId(qint64 id) const {
    const int count = visibleCount();
    for (int p = 0; p < count; ++p) {
        if (rows[static_cast<size_t>(rowAt(p))].id == id) return p;
    }
    return -1;
}

bool DataSet::Impl::passesFilter(int rowIndex) {
    DataSetCtxGuard guard(*this, rowIndex, nullptr);
    return self.OnFilterRecord(self);
}

void DataSet::Impl::rebuildVisible(qint64 keepId) {
    const bool filterOn = filtered && self.OnFilterRecord;
    visible.clear();
    if (hiddenCount == 0 && !filterOn) {
        identity = true;
    } else {
        identity = false;
        visible.reserve(rows.size());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const DataSetRow& row = rows[static_cast<size_t>(r)];
            if (row.hidden) continue;
            if (filterOn && !row.unposted && !passesFilter(r)) continue;
            visible.push_back(r);
        }
    }
    const int count = visibleCount();
    int p = keepId >= 0 ? positionOfId(keepId) : -1;
    if (p < 0) p = count > 0 ? std::clamp(pos, 0, count - 1) : -1;
    pos = p;
    if (count == 0) bof = eof = true;
    ++generation;
}

void DataSet::Impl::eraseRow(int rowIndex) {
    if (!identity) {
        std::erase(visible, rowIndex);
        for (int& v : visible) {
            if (v > rowIndex) --v;
        }
    }
    if (rows[static_cast<size_t>(rowIndex)].hidden) --hiddenCount;
    rows.erase(rows.begin() + rowIndex);
    if (editRow == rowIndex) {
        editRow = -1;
    } else if (editRow > rowIndex) {
        --editRow;
    }
    ++generation;
}

void DataSet::Impl::hideRow(int rowIndex) {
    if (identity) {
        identity = false;
        visible.resize(rows.size());
        std::iota(visible.begin(), visible.end(), 0);
    }
    rows[static_cast<size_t>(rowIndex)].hidden = true;
    ++hiddenCount;
    std::erase(visible, rowIndex);
    ++generation;
}

void DataSet::Impl::insertRow(int at, DataSetRow row) {
    const int rowIndex = at < visibleCount() ? rowAt(at) : static_cast<int>(rows.size());
    rows.insert(rows.begin() + rowIndex, std::move(row));
    if (!identity) {
        for (int& v : visible) {
            if (v >= rowIndex) ++v;
        }
        visible.insert(visible.begin() + at, rowIndex);
    }
    if (editRow >= rowIndex) ++editRow;
    ++generation;
}

void DataSet::Impl::resetRows() {
    rows.clear();
    source.reset();
    pgResult = nullptr;
    pgKinds = nullptr;
    identity = true;
    visible.clear();
    hiddenCount = 0;
    pos = -1;
    bof = eof = true;
    nextId = 0;
    editBuf.clear();
    editRow = -1;
    modified = false;
    ++generation;
}

bool DataSet::Impl::keepColumns(quint64 edition) {
    if (!columnsBuilt || edition != columnsEdition) return false;
    // What a building from the same definitions would change: nothing but the
    // calculated row, which belongs to the rows read before.
    calcKey = -100;
    return true;
}

void DataSet::Impl::defineColumns(const std::vector<ColumnDef>& defs) {
    columnsBuilt = false;
    columns = defs;
    std::vector<Field*> list;
    list.reserve(defs.size() + calcFields.size());
    QHash<QString, int> names;
    // The fields kept from an earlier opening, by name and in the order they were made:
    // a statement of a hundred columns reopened would otherwise compare every column
    // with every field.
    QHash<QString, std::vector<Field*>> kept;
    for (const auto& owned : ownedFields)
        if (!owned->Calculated()) kept[detail::nameKey(owned->FieldName())].push_back(owned.get());
    for (size_t i = 0; i < defs.size(); ++i) {
        const ColumnDef& def = defs[i];
        // Two columns of the same name ("a.CODIGO, b.CODIGO") keep both: the second
        // becomes CODIGO_1, as the plant's screens know them.
        QString fieldName = def.name;
        QString key = detail::nameKey(fieldName);
        for (int n = 1; names.contains(key); ++n) {
            fieldName = def.name + u'_' + QString::number(n);
            key = detail::nameKey(fieldName);
        }
        Field* field = nullptr;
        if (const auto same = kept.constFind(key); same != kept.cend()) {
            for (Field* candidate : *same) {
                if (std::find(list.begin(), list.end(), candidate) == list.end()) {
                    field = candidate;
                    break;
                }
            }
        }
        const int index = static_cast<int>(i);
        if (field) {
            FieldAccess::place(*field, index, def.type, def.size, def.scale, def.serverName);
        } else {
            ownedFields.push_back(std::make_unique<Field>(self, index, fieldName, def.type, def.size, def.scale));
            field = ownedFields.back().get();
            FieldAccess::place(*field, index, def.type, def.size, def.scale, def.serverName);
        }
        list.push_back(field);
        names.insert(key, index);
    }
    for (Field* calc : calcFields) {
        const int index = static_cast<int>(list.size());
        FieldAccess::place(*calc, index, calc->DataType(), calc->Size(), calc->Scale());
        list.push_back(calc);
        const QString key = detail::nameKey(calc->FieldName());
        if (!names.contains(key)) names.insert(key, index);
    }
    for (Field* declared : declaredFields) {
        if (std::find(list.begin(), list.end(), declared) == list.end()) {
            throw ELogicError(QStringLiteral("%1: o campo '%2' não existe no resultado do comando.")
                                  .arg(name(), declared->FieldName()));
        }
    }
    for (const auto& owned : ownedFields) {
        if (std::find(list.begin(), list.end(), owned.get()) == list.end()) {
            FieldAccess::place(*owned, -1, owned->DataType(), owned->Size(), owned->Scale());
        }
    }
    fields = std::move(list);
    byName = std::move(names);
    calcKey = -100;
    columnsBuilt = true;
    ++columnsEdition;
}

void DataSet::Impl::requireActive(const char* operation) const {
    if (state == DataSetState::Inactive) {
        throw ELogicError(QStringLiteral("%1: %2 com o conjunto de dados fechado.").arg(name(), QLatin1String(operation)));
    }
}

void DataSet::Impl::checkBrowseMode() {
    if (state != DataSetState::Edit && state != DataSetState::Insert) return;
    notifyUpdateData();
    if (modified) {
        self.Post();
    } else {
        self.Cancel();
    }
}

void DataSet::Impl::discardEdit() {
    if (state == DataSetState::Insert && editRow >= 0) {
        eraseRow(editRow);
        const int count = visibleCount();
        if (pos >= count) pos = count - 1;
        if (count == 0) bof = eof = true;
    }
    state = DataSetState::Browse;
    editBuf.clear();
    editRow = -1;
    modified = false;
    ++generation;
}

void DataSet::Impl::beginInsert(bool append) {
    requireActive(append ? "Append" : "Insert");
    checkBrowseMode();
    fire(self.BeforeInsert);
    fire(self.BeforeScroll);
    DataSetRow row;
    row.id = nextId++;
    row.status = UpdateStatus::Inserted;
    row.inDb = false;
    row.unposted = true;
    row.created = true;
    row.v = std::make_unique<DataSetRow::Overlay>();
    row.v->read.assign(static_cast<size_t>(dataCount()), QVariant());
    const int at = append ? visibleCount() : std::max(pos, 0);
    insertRow(at, std::move(row));
    pos = at;
    editRow = rowAt(at);
    editBuf.assign(static_cast<size_t>(dataCount()), QVariant());
    modified = false;
    state = DataSetState::Insert;
    bof = eof = false;
    ++generation;
    notifyState();
    notifyChanged();
    try {
        fire(self.OnNewRecord);
    } catch (...) {
        discardEdit();
        notifyState();
        notifyChanged();
        throw;
    }
    fire(self.AfterInsert);
    fire(self.AfterScroll);
}

void DataSet::Impl::applyRow(int rowIndex, bool useSavepoint) {
    Database& db = self.UpdateObject->GetDatabase();
    const DataSetRow& row = rows[static_cast<size_t>(rowIndex)];
    const UpdateKind kind = row.hidden ? UpdateKind::Delete : (row.inDb ? UpdateKind::Modify : UpdateKind::Insert);
    // The handler of an update error reads the fields of the row that failed.
    DataSetCtxGuard guard(*this, rowIndex, nullptr);
    for (;;) {
        std::optional<Savepoint> savepoint;
        if (useSavepoint) savepoint.emplace(db);
        try {
            self.UpdateObject->Apply(self, kind);
            if (savepoint) savepoint->Release();
        } catch (const EDatabaseError& error) {
            if (savepoint) savepoint->Rollback();
            UpdateAction action = UpdateAction::Fail;
            if (self.OnUpdateError) self.OnUpdateError(self, error, kind, action);
            switch (action) {
            case UpdateAction::Fail:
                throw;
            case UpdateAction::Abort:
                throw EAbort();
            case UpdateAction::Skip:
                return;
            case UpdateAction::Retry:
                continue;
            case UpdateAction::Applied:
                break;
            }
        }
        markApplied(rowIndex, kind);
        return;
    }
}

void DataSet::Impl::markApplied(int rowIndex, UpdateKind kind) {
    DataSetRow& row = rows[static_cast<size_t>(rowIndex)];
    DataSetRow::Overlay& o = overlay(row);
    Database& db = self.UpdateObject->GetDatabase();
    if (SessionAccess::inTransaction(db)) {
        if (!row.txApplied) {
            o.txDb = o.db;
            o.txInDb = row.inDb;
            row.txApplied = true;
        }
        const quint64 savepoint = SessionAccess::innermostSavepoint(db);
        if (savepoint != 0 && (o.spMarks.empty() || o.spMarks.back().savepoint < savepoint)) {
            o.spMarks.push_back({savepoint, o.db, row.inDb});
            highestMark = std::max(highestMark, savepoint);
        }
        SessionAccess::watch(db, txWatch);
    }
    if (kind == UpdateKind::Delete) {
        row.inDb = false;
    } else {
        o.db = curValues(row);
        o.cur.reset();
        row.inDb = true;
    }
    row.pending = false;
    ++generation;
}

void DataSet::Impl::transactionEnded(bool committed) {
    for (DataSetRow& row : rows) {
        if (!row.txApplied) continue;
        DataSetRow::Overlay& o = *row.v;
        if (!committed) {
            // The database is back where it was before the transaction; what the user
            // sees stays, and the change waits to be sent again.
            if (!row.hidden && !o.cur) o.cur = curValues(row);
            o.db = std::move(o.txDb);
            row.inDb = o.txInDb;
            row.pending = true;
        }
        o.txDb.reset();
        o.spMarks.clear();
        row.txApplied = false;
    }
    highestMark = 0;
    ++generation;
}

void DataSet::Impl::savepointEnded(quint64 savepoint, bool rolledBack, quint64 parent) {
    // Savepoints set inside the one that ended end with it; marks of earlier ones stay.
    if (savepoint > highestMark) return;
    quint64 highest = 0;
    for (DataSetRow& row : rows) {
        if (!row.v || row.v->spMarks.empty()) continue;
        DataSetRow::Overlay& o = *row.v;
        auto& marks = o.spMarks;
        const auto first = std::find_if(marks.begin(), marks.end(),
                                        [savepoint](const auto& mark) { return mark.savepoint >= savepoint; });
        if (first != marks.end()) {
            if (rolledBack) {
                // The database is back where it was when the savepoint was set; as at
                // the end of a transaction, what the user sees stays and waits.
                if (!row.hidden && !o.cur) o.cur = curValues(row);
                o.db = std::move(first->db);
                row.inDb = first->inDb;
                row.pending = true;
                marks.erase(first, marks.end());
            } else if (parent == 0 || (first != marks.begin() && (first - 1)->savepoint == parent)) {
                // The work now belongs to what already holds the row's earlier state.
                marks.erase(first, marks.end());
            } else {
                first->savepoint = parent;
                marks.erase(first + 1, marks.end());
            }
        }
        if (!marks.empty()) highest = std::max(highest, marks.back().savepoint);
    }
    highestMark = highest;
    ++generation;
}

void DataSet::Impl::acceptRow(DataSetRow& row) {
    if (row.v) {
        if (row.v->cur || row.v->db) {
            row.v->read = curValues(row);
            row.src = -1;
        }
        row.v->db.reset();
        row.v->cur.reset();
        row.v->txDb.reset();
        row.v->spMarks.clear();
    }
    row.status = UpdateStatus::Unmodified;
    row.pending = row.txApplied = row.created = false;
    row.inDb = true;
}

void DataSet::Impl::clearCache() {
    const int current = currentRow();
    const qint64 keepId = current >= 0 ? rows[static_cast<size_t>(current)].id : -1;
    std::vector<DataSetRow> kept;
    kept.reserve(rows.size());
    for (DataSetRow& row : rows) {
        if (row.hidden) continue;
        acceptRow(row);
        kept.push_back(std::move(row));
    }
    rows = std::move(kept);
    hiddenCount = 0;
    rebuildVisible(keepId);
}

std::vector<DataSet::Impl::FieldDisplay> DataSet::Impl::fieldDisplays() const {
    std::vector<FieldDisplay> displays;
    if (links.empty()) return displays;  // nobody shows the fields
    displays.reserve(fields.size());
    for (const Field* field : fields) {
        displays.push_back({field->DisplayFormat, field->EditFormat, field->EditMask, field->DisplayLabel,
                            field->DisplayWidth, field->Visible, field->Alignment});
    }
    return displays;
}

bool DataSet::Impl::fieldDisplaysChanged(const std::vector<FieldDisplay>& before) const {
    if (links.empty()) return false;
    if (before.size() != fields.size()) return true;  // a link came in meanwhile
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = *fields[i];
        const FieldDisplay& was = before[i];
        if (field.DisplayFormat != was.displayFormat || field.EditFormat != was.editFormat ||
            field.EditMask != was.editMask || field.DisplayLabel != was.displayLabel ||
            field.DisplayWidth != was.displayWidth || field.Visible != was.visible || field.Alignment != was.alignment) {
            return true;
        }
    }
    return false;
}

void DataSet::Impl::notifyActive() {
    if (disableCount > 0) {
        pendingActive = true;
        return;
    }
    forLinks([](DataLink* link) { link->ActiveChanged(); });
}

void DataSet::Impl::notifyChanged() {
    if (disableCount > 0) {
        pendingEvent = true;
        return;
    }
    forLinks([](DataLink* link) { link->DataSetChanged(); });
}

void DataSet::Impl::notifyScrolled() {
    if (disableCount > 0) {
        pendingEvent = true;
        return;
    }
    forLinks([](DataLink* link) { link->DataSetScrolled(); });
}

void DataSet::Impl::notifyRecord(Field* field) {
    if (disableCount > 0) {
        pendingEvent = true;
        return;
    }
    forLinks([field](DataLink* link) { link->RecordChanged(field); });
}

void DataSet::Impl::notifyState() {
    if (disableCount > 0) {
        pendingEvent = true;
        return;
    }
    forLinks([](DataLink* link) { link->StateChanged(); });
}

void DataSet::Impl::notifyUpdateData() {
    // Even with controls disabled: text typed into a control must not be lost.
    forLinks([](DataLink* link) { link->UpdateData(); });
}

// ---------------------------------------------------------------- DataSet

DataSet::DataSet() : d(std::make_unique<Impl>(*this)) {}

DataSet::~DataSet() {
    for (DataLink* link : d->links) {
        if (link->relayOf_) link->relayOf_->dataSet_ = nullptr;
        link->linkedDataSet_ = nullptr;
    }
}

void DataSet::Open() {
    if (Active()) return;
    d->fire(BeforeOpen);
    d->resetRows();
    try {
        internalOpen();
    } catch (...) {
        d->resetRows();
        throw;
    }
    d->state = DataSetState::Browse;
    d->rebuildVisible(-1);
    d->pos = d->visibleCount() > 0 ? 0 : -1;
    d->bof = true;
    d->eof = d->visibleCount() == 0;
    d->notifyActive();
    // The controls learnt of the opening before AfterOpen ran: a screen that gives its
    // fields their formats, labels or masks there (or in the opening's AfterScroll)
    // has them told once more, as a change of the fields' display would tell them.
    const std::vector<Impl::FieldDisplay> shown = d->fieldDisplays();
    d->fire(AfterOpen);
    d->fire(AfterScroll);
    if (d->fieldDisplaysChanged(shown)) d->notifyChanged();
}

void DataSet::Close() {
    if (!Active()) return;
    d->fire(BeforeClose);
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) d->discardEdit();
    internalClose();
    d->resetRows();
    d->state = DataSetState::Inactive;
    d->notifyActive();
    d->fire(AfterClose);
}

bool DataSet::Active() const { return d->state != DataSetState::Inactive; }

void DataSet::SetActive(bool active) {
    if (active) {
        Open();
    } else {
        Close();
    }
}

void DataSet::Refresh() {
    d->requireActive("Refresh");
    d->checkBrowseMode();
    if (UpdatesPending()) {
        throw ELogicError(QStringLiteral("%1: Refresh com alterações pendentes; aplique ou cancele antes.").arg(d->name()));
    }
    d->fire(BeforeRefresh);
    if (internalCanReread()) {
        const int oldPos = d->pos;
        internalClose();
        d->resetRows();
        try {
            internalOpen();
        } catch (...) {
            d->resetRows();
            d->state = DataSetState::Inactive;
            d->notifyActive();
            throw;
        }
        d->rebuildVisible(-1);
        const int count = d->visibleCount();
        d->pos = oldPos >= 0 && oldPos < count ? oldPos : (count > 0 ? 0 : -1);
        d->bof = d->pos <= 0;
        d->eof = count == 0;
    }
    d->notifyChanged();
    d->fire(AfterRefresh);
}

void DataSet::RefreshRecord() {
    d->requireActive("RefreshRecord");
    d->checkBrowseMode();
    if (d->currentRow() < 0) return;
    if (!internalRefreshRecord()) {
        Refresh();
        return;
    }
    ++d->generation;
    d->notifyChanged();
}

DataSetState DataSet::State() const { return d->state; }

int DataSet::FieldCount() const { return static_cast<int>(d->fields.size()); }

Field& DataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount()) {
        throw ELogicError(QStringLiteral("%1: campo de índice %2 não existe.").arg(d->name()).arg(index));
    }
    return *d->fields[static_cast<size_t>(index)];
}

Field* DataSet::FindField(const QString& name) const {
    // A name of ASCII (nearly every one) is folded as nameKey folds it into a buffer of
    // the stack and looked up from there: a lookup per read of a field by name would
    // otherwise allocate the folded copy each time. Any other name goes through nameKey.
    constexpr qsizetype shortName = 64;
    const qsizetype n = name.size();
    char16_t folded[shortName];
    qsizetype ascii = 0;
    if (n <= shortName) {
        const QChar* c = name.constData();
        for (; ascii < n && c[ascii].unicode() < 0x80; ++ascii) {
            const char16_t u = c[ascii].unicode();
            folded[ascii] = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
        }
    }
    const int index = n <= shortName && ascii == n
                          ? d->byName.value(QString::fromRawData(reinterpret_cast<const QChar*>(folded), n), -1)
                          : d->byName.value(detail::nameKey(name), -1);
    return index < 0 ? nullptr : d->fields[static_cast<size_t>(index)];
}

Field& DataSet::FieldByName(const QString& name) const {
    if (Field* field = FindField(name)) return *field;
    throw ELogicError(QStringLiteral("%1: campo '%2' não encontrado.").arg(d->name(), name));
}

Field& DataSet::AddCalcField(const QString& name, FieldType type, int size) {
    if (Active()) {
        throw ELogicError(QStringLiteral("%1: campo calculado '%2' só pode ser criado com o conjunto fechado.").arg(d->name(), name));
    }
    const int index = static_cast<int>(d->fields.size());
    d->ownedFields.push_back(std::make_unique<Field>(*this, index, name, type, size, 0, true));
    Field* field = d->ownedFields.back().get();
    d->calcFields.push_back(field);
    d->fields.push_back(field);
    d->columnsBuilt = false;
    d->byName.insert(detail::nameKey(name), index);
    return *field;
}

Field& DataSet::DeclareField(const QString& name, FieldType type, int size, int scale) {
    if (Active()) {
        throw ELogicError(QStringLiteral("%1: o campo '%2' só pode ser declarado com o conjunto fechado.").arg(d->name(), name));
    }
    if (Field* existing = FindField(name); existing && !existing->Calculated()) {
        if (std::find(d->declaredFields.begin(), d->declaredFields.end(), existing) == d->declaredFields.end()) {
            d->declaredFields.push_back(existing);
            d->columnsBuilt = false;
        }
        return *existing;
    }
    const int index = static_cast<int>(d->fields.size());
    d->ownedFields.push_back(std::make_unique<Field>(*this, index, name, type, size, scale));
    Field* field = d->ownedFields.back().get();
    d->declaredFields.push_back(field);
    d->fields.push_back(field);
    d->columnsBuilt = false;
    d->byName.insert(detail::nameKey(name), index);
    return *field;
}

void DataSet::First() {
    d->requireActive("First");
    d->checkBrowseMode();
    d->fire(BeforeScroll);
    const int count = d->visibleCount();
    const int target = count > 0 ? 0 : -1;
    const bool moved = target != d->pos;
    d->pos = target;
    d->bof = true;
    d->eof = count == 0;
    if (moved) d->notifyScrolled();
    d->fire(AfterScroll);
}

void DataSet::Last() {
    d->requireActive("Last");
    d->checkBrowseMode();
    d->fire(BeforeScroll);
    const int count = d->visibleCount();
    const int target = count - 1;
    const bool moved = target != d->pos;
    d->pos = target;
    d->eof = true;
    d->bof = count == 0;
    if (moved) d->notifyScrolled();
    d->fire(AfterScroll);
}

void DataSet::Next() { MoveBy(1); }

void DataSet::Prior() { MoveBy(-1); }

void DataSet::MoveBy(int distance) {
    d->requireActive("MoveBy");
    d->checkBrowseMode();
    if (distance == 0) return;
    d->fire(BeforeScroll);
    const int count = d->visibleCount();
    int target = d->pos + distance;
    if (distance > 0) {
        d->eof = target >= count;
        if (d->eof) target = count - 1;
        d->bof = count == 0;
    } else {
        d->bof = target < 0;
        if (d->bof) target = count > 0 ? 0 : -1;
        d->eof = count == 0;
    }
    const bool moved = target != d->pos;
    d->pos = target;
    if (moved) d->notifyScrolled();
    d->fire(AfterScroll);
}

bool DataSet::Eof() const { return !Active() || d->eof; }

bool DataSet::Bof() const { return !Active() || d->bof; }

bool DataSet::IsEmpty() const { return !Active() || d->visibleCount() == 0; }

int DataSet::RecordCount() const { return Active() ? d->visibleCount() : 0; }

int DataSet::RecNo() const { return Active() && d->pos >= 0 ? d->pos + 1 : 0; }

void DataSet::SetRecNo(int recNo) {
    d->requireActive("RecNo");
    MoveBy(recNo - RecNo());
}

namespace {

std::vector<Field*> dataSetFieldList(const DataSet& dataSet, const QString& names) {
    std::vector<Field*> list;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) list.push_back(&dataSet.FieldByName(name.trimmed()));
    return list;
}

int dataSetFind(const DataSet::Impl& d, const std::vector<Field*>& fields, const QVariantList& values,
                LocateOptions options) {
    if (static_cast<qsizetype>(fields.size()) != values.size()) {
        throw ELogicError(QStringLiteral("%1: Locate com %2 campos e %3 valores.")
                              .arg(d.name())
                              .arg(fields.size())
                              .arg(values.size()));
    }
    const int count = d.visibleCount();
    for (int p = 0; p < count; ++p) {
        DataSetCtxGuard guard(d, d.rowAt(p), nullptr);
        bool all = true;
        for (size_t i = 0; i < fields.size() && all; ++i) {
            all = locateMatches(fields[i]->Value(), values[static_cast<qsizetype>(i)], fields[i]->DataType(), options);
        }
        if (all) return p;
    }
    return -1;
}

}  // namespace

bool DataSet::Locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    if (!Active()) return false;
    d->checkBrowseMode();
    const int found = dataSetFind(*d, dataSetFieldList(*this, fieldNames), values, options);
    if (found < 0) return false;
    d->fire(BeforeScroll);
    const bool moved = found != d->pos;
    d->pos = found;
    d->bof = d->eof = false;
    if (moved) d->notifyScrolled();
    d->fire(AfterScroll);
    return true;
}

bool DataSet::Locate(const QString& fieldName, const QVariant& value, LocateOptions options) {
    return Locate(fieldName, QVariantList{value}, options);
}

QVariant DataSet::Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultField) const {
    if (!Active()) return {};
    const int found = dataSetFind(*d, dataSetFieldList(*this, keyFields), keyValues, {});
    if (found < 0) return {};
    const std::vector<Field*> results = dataSetFieldList(*this, resultField);
    DataSetCtxGuard guard(*d, d->rowAt(found), nullptr);
    if (results.size() == 1) return results.front()->Value();
    QVariantList list;
    for (Field* field : results) list.append(field->Value());
    return list;
}

QVariant DataSet::RowValue(int row, int fieldIndex) const {
    // A grid or an export reads every value of every row through here: the checks read
    // the engine's members directly rather than through the public accessors, which a
    // position-independent build calls out of line, and compare unsigned, so that a
    // negative row or field fails the same test as one past the end.
    const Impl& x = *d;
    if (x.state == DataSetState::Inactive || static_cast<unsigned>(row) >= static_cast<unsigned>(x.visibleCount()) ||
        static_cast<size_t>(static_cast<unsigned>(fieldIndex)) >= x.fields.size()) {
        return {};
    }
    const int r = x.rowAt(row);
    // A stored column of a row that is not being edited is the row's value: read it
    // without making the row the one the fields read (what a whole result read pays
    // per value otherwise).
    const int c = x.fields[static_cast<size_t>(fieldIndex)]->Index();
    const bool editing = x.state != DataSetState::Browse && r == x.editRow;
    if (!editing && static_cast<unsigned>(c) < static_cast<unsigned>(x.dataCount())) {
        const DataSetRow& stored = x.rows[static_cast<size_t>(r)];
        if (!stored.v) {
            return x.pgResult ? detail::valueAt(x.pgResult, x.pgKinds, stored.src, c) : x.source->value(stored.src, c);
        }
        return x.curValue(stored, c);
    }
    return x.rowFieldValue(r, fieldIndex);
}

int DataSet::BeginViewRow(int row) const {
    const int token = static_cast<int>(d->ctx.size());
    const int r = Active() && row >= 0 && row < d->visibleCount() ? d->rowAt(row) : -1;
    const bool editing = (d->state == DataSetState::Edit || d->state == DataSetState::Insert) && r == d->editRow && r >= 0;
    d->ctx.push_back({r, editing ? &d->editBuf : nullptr});
    return token;
}

void DataSet::EndViewRow(int token) const {
    if (token >= 0 && static_cast<size_t>(token) < d->ctx.size()) d->ctx.resize(static_cast<size_t>(token));
}

Bookmark DataSet::GetBookmark() const {
    const int r = d->ctx.empty() ? d->currentRow() : d->ctx.back().row;
    return r < 0 ? Bookmark{} : Bookmark{d->rows[static_cast<size_t>(r)].id};
}

void DataSet::GotoBookmark(Bookmark bookmark) {
    d->requireActive("GotoBookmark");
    d->checkBrowseMode();
    const int p = bookmark.valid() ? d->positionOfId(bookmark.id) : -1;
    if (p < 0) throw ELogicError(QStringLiteral("%1: registro do marcador não existe mais.").arg(d->name()));
    d->fire(BeforeScroll);
    const bool moved = p != d->pos;
    d->pos = p;
    d->bof = d->eof = false;
    if (moved) d->notifyScrolled();
    d->fire(AfterScroll);
}

bool DataSet::BookmarkValid(Bookmark bookmark) const {
    return Active() && bookmark.valid() && d->positionOfId(bookmark.id) >= 0;
}

void DataSet::Edit() {
    d->requireActive("Edit");
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert) return;
    if (d->visibleCount() == 0) {
        Insert();
        return;
    }
    d->fire(BeforeEdit);
    d->editRow = d->currentRow();
    d->editBuf = d->curValues(d->rows[static_cast<size_t>(d->editRow)]);
    d->modified = false;
    d->state = DataSetState::Edit;
    ++d->generation;
    d->notifyState();
    d->fire(AfterEdit);
}

void DataSet::Insert() { d->beginInsert(false); }

void DataSet::Append() { d->beginInsert(true); }

void DataSet::Post() {
    d->requireActive("Post");
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert) return;
    d->notifyUpdateData();
    d->fire(BeforePost);
    for (Field* field : d->fields) {
        const int c = field->Index();
        if (c < d->dataCount() && field->Required && !d->editBuf[static_cast<size_t>(c)].isValid()) {
            throw EDatabaseError(QStringLiteral("O campo '%1' deve ser preenchido.")
                                     .arg(field->DisplayLabel.isEmpty() ? field->FieldName() : field->DisplayLabel));
        }
    }
    const int r = d->editRow;
    const bool inserting = d->state == DataSetState::Insert;
    if (!CachedUpdates && UpdateObject) {
        {
            DataSetCtxGuard guard(*d, r, &d->editBuf);
            UpdateObject->Apply(*this, inserting || !d->rows[static_cast<size_t>(r)].inDb ? UpdateKind::Insert
                                                                                          : UpdateKind::Modify);
        }
        DataSetRow& row = d->rows[static_cast<size_t>(r)];
        DataSetRow::Overlay& o = d->overlay(row);
        o.read = d->editBuf;
        o.db.reset();
        o.cur.reset();
        row.src = -1;
        row.status = UpdateStatus::Unmodified;
        row.inDb = true;
        row.pending = row.created = false;
    } else if (CachedUpdates) {
        DataSetRow& row = d->rows[static_cast<size_t>(r)];
        d->overlay(row).cur = d->editBuf;
        if (!row.pending) {
            row.pending = true;
            row.seq = ++d->seqCounter;
        }
        if (row.status == UpdateStatus::Unmodified) row.status = UpdateStatus::Modified;
    } else {
        DataSetRow& row = d->rows[static_cast<size_t>(r)];
        DataSetRow::Overlay& o = d->overlay(row);
        o.read = d->editBuf;
        o.db.reset();
        o.cur.reset();
        row.src = -1;
        row.status = UpdateStatus::Unmodified;
        row.inDb = true;
        row.created = false;
    }
    DataSetRow& row = d->rows[static_cast<size_t>(r)];
    row.unposted = false;
    const qint64 id = row.id;
    d->state = DataSetState::Browse;
    d->editBuf.clear();
    d->editRow = -1;
    d->modified = false;
    ++d->generation;
    if (d->filtered && OnFilterRecord) d->rebuildVisible(id);
    d->notifyState();
    d->notifyChanged();
    d->fire(AfterPost);
}

void DataSet::Cancel() {
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert) return;
    const bool inserting = d->state == DataSetState::Insert;
    d->fire(BeforeCancel);
    if (inserting) d->fire(BeforeScroll);
    d->discardEdit();
    d->notifyState();
    d->notifyChanged();
    d->fire(AfterCancel);
    if (inserting) d->fire(AfterScroll);
}

void DataSet::Delete() {
    d->requireActive("Delete");
    if (d->state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (d->visibleCount() == 0) throw ELogicError(QStringLiteral("%1: não há registro para excluir.").arg(d->name()));
    d->fire(BeforeDelete);
    d->fire(BeforeScroll);
    if (d->state == DataSetState::Edit) d->discardEdit();
    const int r = d->currentRow();
    DataSetRow& row = d->rows[static_cast<size_t>(r)];
    if (!CachedUpdates && UpdateObject && row.inDb) {
        {
            DataSetCtxGuard guard(*d, r, nullptr);
            UpdateObject->Apply(*this, UpdateKind::Delete);
        }
        d->eraseRow(r);
    } else if (CachedUpdates && row.inDb) {
        row.status = UpdateStatus::Deleted;
        row.pending = true;
        row.seq = ++d->seqCounter;
        d->hideRow(r);
    } else {
        d->eraseRow(r);
    }
    const int count = d->visibleCount();
    d->eof = d->pos >= count;
    if (d->pos >= count) d->pos = count - 1;
    d->bof = count == 0;
    if (count == 0) d->eof = true;
    d->notifyChanged();
    d->fire(AfterDelete);
    d->fire(AfterScroll);
}

bool DataSet::Modified() const {
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert) && d->modified;
}

bool DataSet::CanModify() const { return Active(); }

void DataSet::ApplyUpdates() {
    if (!Active()) return;
    d->checkBrowseMode();
    std::vector<int> order;
    for (int r = 0; r < static_cast<int>(d->rows.size()); ++r) {
        if (d->rows[static_cast<size_t>(r)].pending) order.push_back(r);
    }
    if (order.empty()) return;
    if (!UpdateObject) {
        throw ELogicError(QStringLiteral("%1: ApplyUpdates sem UpdateObject; as alterações continuam em memória.").arg(d->name()));
    }
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return d->rows[static_cast<size_t>(a)].seq < d->rows[static_cast<size_t>(b)].seq;
    });
    // With an error handler that may skip or retry, each statement runs under a
    // savepoint, so that one failure does not end the caller's transaction.
    const bool savepoints = bool(OnUpdateError) && SessionAccess::inTransaction(UpdateObject->GetDatabase());
    for (int r : order) d->applyRow(r, savepoints);
}

void DataSet::CommitUpdates() {
    if (!Active()) return;
    ApplyUpdates();
    d->clearCache();
    d->notifyChanged();
}

void DataSet::AcceptCurrentRow() {
    if (!Active()) return;
    d->checkBrowseMode();
    const int current = d->currentRow();
    if (current < 0) return;
    d->acceptRow(d->rows[static_cast<size_t>(current)]);
    d->notifyChanged();
}

void DataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    const int current = d->currentRow();
    const qint64 keepId = current >= 0 ? d->rows[static_cast<size_t>(current)].id : -1;
    std::vector<DataSetRow> kept;
    kept.reserve(d->rows.size());
    for (DataSetRow& row : d->rows) {
        if (row.created) continue;
        if (row.v) {
            row.v->cur.reset();
            row.v->db.reset();
            row.v->txDb.reset();
            row.v->spMarks.clear();
        }
        row.hidden = row.pending = row.txApplied = false;
        row.status = UpdateStatus::Unmodified;
        row.inDb = true;
        kept.push_back(std::move(row));
    }
    d->rows = std::move(kept);
    d->hiddenCount = 0;
    d->rebuildVisible(keepId);
    d->notifyChanged();
}

bool DataSet::UpdatesPending() const {
    return std::any_of(d->rows.begin(), d->rows.end(),
                       [](const DataSetRow& row) { return row.status != UpdateStatus::Unmodified && !row.unposted; });
}

UpdateStatus DataSet::RowUpdateStatus() const {
    if (d->state == DataSetState::Insert) return UpdateStatus::Inserted;
    const int r = d->currentRow();
    return r < 0 ? UpdateStatus::Unmodified : d->rows[static_cast<size_t>(r)].status;
}

void DataSet::SetFiltered(bool filtered) {
    if (d->filtered == filtered) return;
    d->filtered = filtered;
    if (!Active()) return;
    d->checkBrowseMode();
    d->rebuildVisible(-1);
    const int count = d->visibleCount();
    d->pos = count > 0 ? 0 : -1;
    d->bof = true;
    d->eof = count == 0;
    d->notifyChanged();
}

bool DataSet::Filtered() const { return d->filtered; }

void DataSet::AddLink(DataLink* link) {
    if (!link || link->linkedDataSet_ == this) return;
    if (link->linkedDataSet_) link->linkedDataSet_->RemoveLink(link);
    d->links.push_back(link);
    link->linkedDataSet_ = this;
}

void DataSet::RemoveLink(DataLink* link) {
    if (!link) return;
    std::erase(d->links, link);
    if (link->linkedDataSet_ == this) link->linkedDataSet_ = nullptr;
}

void DataSet::DisableControls() { ++d->disableCount; }

void DataSet::EnableControls() {
    if (d->disableCount == 0) return;
    if (--d->disableCount > 0) return;
    const bool active = std::exchange(d->pendingActive, false);
    const bool event = std::exchange(d->pendingEvent, false);
    if (active) d->forLinks([](DataLink* link) { link->ActiveChanged(); });
    if (active || event) d->forLinks([](DataLink* link) { link->DataSetChanged(); });
}

bool DataSet::ControlsDisabled() const { return d->disableCount > 0; }

void DataSet::defineColumns(const std::vector<ColumnDef>& columns) { d->defineColumns(columns); }

void DataSet::addRow(std::vector<QVariant> values) {
    if (static_cast<int>(values.size()) != d->dataCount()) {
        throw ELogicError(QStringLiteral("%1: linha com %2 valores para %3 colunas.")
                              .arg(d->name())
                              .arg(values.size())
                              .arg(d->dataCount()));
    }
    DataSetRow row;
    row.id = d->nextId++;
    row.v = std::make_unique<DataSetRow::Overlay>();
    row.v->read = std::move(values);
    d->rows.push_back(std::move(row));
    if (!d->identity) d->visible.push_back(static_cast<int>(d->rows.size()) - 1);
}

void DataSet::setRowSource(std::unique_ptr<RowSource> source) {
    d->source = std::move(source);
    d->pgResult = nullptr;
    d->pgKinds = nullptr;
    const int count = d->source->rowCount();
    const size_t base = d->rows.size();
    d->rows.resize(base + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        DataSetRow& row = d->rows[base + static_cast<size_t>(i)];
        row.id = d->nextId++;
        row.src = i;
    }
}

// ---------------------------------------------------------------- DataLink, DataSource

DataLink::~DataLink() {
    if (linkedDataSet_) linkedDataSet_->RemoveLink(this);
    if (linkedSource_) linkedSource_->RemoveLink(this);
}

struct DataSource::Relay final : DataLink {
    explicit Relay(DataSource& source) : owner(source) {}
    template <class F>
    void forward(F f) {
        if (!owner.Enabled) return;
        const std::vector<DataLink*> snapshot = owner.links_;
        for (DataLink* link : snapshot) {
            if (std::find(owner.links_.begin(), owner.links_.end(), link) != owner.links_.end()) f(link);
        }
    }
    void ActiveChanged() override {
        forward([](DataLink* link) { link->ActiveChanged(); });
        if (owner.Enabled && owner.OnStateChange) owner.OnStateChange();
    }
    void DataSetChanged() override {
        forward([](DataLink* link) { link->DataSetChanged(); });
        if (owner.Enabled && owner.OnDataChange) owner.OnDataChange(nullptr);
    }
    void DataSetScrolled() override {
        forward([](DataLink* link) { link->DataSetScrolled(); });
        if (owner.Enabled && owner.OnDataChange) owner.OnDataChange(nullptr);
    }
    void RecordChanged(Field* field) override {
        forward([field](DataLink* link) { link->RecordChanged(field); });
        if (owner.Enabled && owner.OnDataChange) owner.OnDataChange(field);
    }
    void StateChanged() override {
        forward([](DataLink* link) { link->StateChanged(); });
        if (owner.Enabled && owner.OnStateChange) owner.OnStateChange();
    }
    void UpdateData() override {
        forward([](DataLink* link) { link->UpdateData(); });
    }
    DataSource& owner;
};

DataSource::DataSource(DataSet* dataSet) : relay_(std::make_unique<Relay>(*this)) {
    relay_->relayOf_ = this;
    SetDataSet(dataSet);
}

DataSource::~DataSource() {
    if (dataSet_) dataSet_->RemoveLink(relay_.get());
    for (DataLink* link : links_) link->linkedSource_ = nullptr;
}

void DataSource::SetDataSet(DataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->RemoveLink(relay_.get());
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddLink(relay_.get());
    relay_->ActiveChanged();
    relay_->DataSetChanged();
}

void DataSource::AddLink(DataLink* link) {
    if (!link || link->linkedSource_ == this) return;
    if (link->linkedSource_) link->linkedSource_->RemoveLink(link);
    links_.push_back(link);
    link->linkedSource_ = this;
}

void DataSource::RemoveLink(DataLink* link) {
    if (!link) return;
    std::erase(links_, link);
    if (link->linkedSource_ == this) link->linkedSource_ = nullptr;
}

}  // namespace db
