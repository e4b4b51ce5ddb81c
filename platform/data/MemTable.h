#pragma once

// An in-memory dataset with no statement behind it: grids of typed criteria and
// computed rows. Fields are declared, then CreateDataSet opens it empty.

#include "platform/data/DataSet.h"

namespace db {

class MemTable : public DataSet {
public:
    MemTable();
    ~MemTable() override;

    void AddFieldDef(const QString& name, FieldType type, int size = 0, int scale = 0);
    void ClearFieldDefs();
    // Opens the table empty with the declared fields.
    void CreateDataSet();
    // Removes every row, staying open.
    void EmptyDataSet();

protected:
    void internalOpen() override;
    bool internalCanReread() const override { return false; }

private:
    std::vector<ColumnDef> defs_;
};

}  // namespace db
