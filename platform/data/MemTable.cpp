/*
 * Keeps a list of declared columns that can change only while the table is closed and is handed to
 * the dataset each time internalOpen runs, so the declarations outlive a close and a reopen.
 */
#include "platform/data/MemTable.h"

#include "platform/data/DataSetImpl.h"

namespace db {

MemTable::MemTable() = default;

MemTable::~MemTable() = default;

void MemTable::AddFieldDef(const QString& name, FieldType type, int size, int scale) {
    if (Active()) throw ELogicError(QStringLiteral("%1: campos só podem ser definidos com a tabela fechada.").arg(Name));
    defs_.push_back(ColumnDef{name, type, size, scale, {}});
}

void MemTable::ClearFieldDefs() {
    if (Active()) throw ELogicError(QStringLiteral("%1: campos só podem ser definidos com a tabela fechada.").arg(Name));
    defs_.clear();
}

void MemTable::CreateDataSet() {
    Close();
    Open();
}

void MemTable::EmptyDataSet() {
    // A closed table is left as it is, with no error and no notification.
    if (!Active()) return;
    Cancel();
    Impl& d = impl();
    d.rows.clear();
    d.identity = true;
    d.visible.clear();
    d.hiddenCount = 0;
    d.pos = -1;
    d.bof = d.eof = true;
    ++d.generation;
    d.notifyChanged();
}

void MemTable::internalOpen() { defineColumns(defs_); }

}  // namespace db
