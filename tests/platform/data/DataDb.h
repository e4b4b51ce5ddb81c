#pragma once

// A fresh database with a small table of the tests' own, and the module's session
// "Data_Base" on it as the plant's user.

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

class DataDb : public ::testing::Test {
protected:
    void SetUp() override {
        tdb.exec(QStringLiteral(
            "create table public.item (codigo numeric(10) primary key, nome varchar(20) not null,"
            "  valor numeric(15,2), data timestamp(0), obs varchar(200), foto bytea);"
            "grant select, insert, update, delete on public.item to orbex_user;"));
        tdb.insert(QStringLiteral("public.item"), {{"codigo", 1}, {"nome", "Boi"}, {"valor", 10.5}});
        tdb.insert(QStringLiteral("public.item"), {{"codigo", 2}, {"nome", "Vaca"}, {"valor", 20}});
        tdb.insert(QStringLiteral("public.item"), {{"codigo", 3}, {"nome", "Novilha"}});
        session = tdb.openSession();
    }

    // A query on the session with the given lines.
    std::unique_ptr<db::Query> query(const QStringList& sql) const {
        auto q = std::make_unique<db::Query>(*session);
        q->SQL = sql;
        return q;
    }

    QVariant one(const QStringList& sql) const {
        auto q = query(sql);
        q->Open();
        return q->Fields(0).Value();
    }

    testsupport::TestDatabase tdb;
    std::unique_ptr<db::Database> session;
};
