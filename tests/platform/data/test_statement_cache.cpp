// The session's prepared statements: what runs twice is prepared, within a bound, on
// the connection it was prepared on, and the server losing or refusing a name is
// handled without a silent retry where one would not be safe.

#include "DataDb.h"

#include "platform/data/Errors.h"
#include "platform/data/Session.h"
#include "platform/data/StatementCache.h"

#include <libpq-fe.h>

namespace {

class StatementCacheTest : public DataDb {
protected:
    // Names of ours that the server holds for the session, asked past the layer.
    static int preparedOnServer(db::Database& database) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexec(database.Connection(), "select count(*) from pg_prepared_statements where name like 'orbex_st_%'"),
            &PQclear);
        EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQerrorMessage(database.Connection());
        return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r.get(), 0, 0)) : -1;
    }
    static void behindTheLayersBack(db::Database& database, const char* sql) {
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(database.Connection(), sql), &PQclear);
        ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQerrorMessage(database.Connection());
    }
    // The name of item `codigo`, by the one statement text of these tests.
    QString name(int codigo, db::Database* database = nullptr) const {
        db::Query q(database ? *database : *session);
        q.SQL = QStringList{QStringLiteral("select nome from item where codigo = :codigo")};
        q.ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }
};

TEST_F(StatementCacheTest, OnlyPlannableStatementsAreKept) {
    const std::pair<const char*, bool> cases[] = {
        {"select 1", true},
        {"  /*PRG# 3321*/\n-- a note\n(SELECT 1)", true},
        {"with x as (select 1) select * from x", true},
        {"INSERT INTO t VALUES (1)", true},
        {"update t set a = 1", true},
        {"delete from t", true},
        {"values (1)", true},
        {"BEGIN", false},
        {"COMMIT", false},
        {"SAVEPOINT orbex_sp_1", false},
        {"SET DateStyle = ISO", false},
        {"LOCK TABLE t IN EXCLUSIVE MODE", false},
        {"call orbex.p(1)", false},
        {"alter table t add x int", false},
        {"selecting", false},
        {"", false},
    };
    for (const auto& [sql, kept] : cases) EXPECT_EQ(db::detail::StatementCache::cacheable(sql), kept) << sql;
}

TEST_F(StatementCacheTest, ATextRunTwiceIsPreparedAndEverySendIsSeen) {
    QList<QByteArray> sent;
    session->OnStatementSent = [&](const db::Database::SentStatement& s) {
        sent << s.sql + " <- " + (s.values.empty() ? QByteArray() : s.values[0]);
    };
    EXPECT_EQ(name(1), QStringLiteral("Boi"));
    EXPECT_EQ(preparedOnServer(*session), 0);  // a first run costs no preparation
    EXPECT_EQ(name(2), QStringLiteral("Vaca"));
    EXPECT_EQ(preparedOnServer(*session), 1);
    EXPECT_EQ(name(3), QStringLiteral("Novilha"));
    EXPECT_EQ(name(4), QString());
    EXPECT_EQ(preparedOnServer(*session), 1);
    const QByteArray text = "select nome from item where codigo = $1 <- ";
    EXPECT_EQ(sent, (QList<QByteArray>{text + "1", text + "2", text + "3", text + "4"}));

    // Utility statements never are.
    for (int i = 0; i < 3; ++i) {
        session->StartTransaction();
        session->Commit();
    }
    EXPECT_EQ(preparedOnServer(*session), 1);
}

TEST_F(StatementCacheTest, TheLimitDeallocatesTheLeastRecentlyUsed) {
    session->Params << QStringLiteral("STATEMENT CACHE=3");
    const auto runTwice = [&](int i) {
        for (int k = 0; k < 2; ++k) EXPECT_EQ(one({QStringLiteral("select %1").arg(i)}).toInt(), i);
    };
    for (int i = 1; i <= 5; ++i) runTwice(i);
    EXPECT_EQ(preparedOnServer(*session), 3);
    // Inside a transaction the evicted names go when it ends, and the statements run.
    session->StartTransaction();
    for (int i = 6; i <= 9; ++i) runTwice(i);
    session->Commit();
    EXPECT_EQ(one({"select 1"}).toInt(), 1);
    EXPECT_EQ(preparedOnServer(*session), 3);
    const auto counters = db::SessionAccess::statementCache(*session);
    EXPECT_EQ(counters.prepared, 9u);
    EXPECT_EQ(counters.evicted, 6u);
    EXPECT_EQ(counters.size, 3);

    // 0 turns the cache off.
    auto plain = tdb.openSession(QStringLiteral("Sem_Cache"));
    plain->Params << QStringLiteral("STATEMENT CACHE=0");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(name(1, plain.get()), QStringLiteral("Boi"));
    EXPECT_EQ(preparedOnServer(*plain), 0);
}

// A reconnect, a close and a lost connection all start from an empty cache: the first
// run on the new connection is plain again (a stale name would be prepared at once).
TEST_F(StatementCacheTest, ANewConnectionStartsWithoutNames) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"close and open",
         [&] {
             session->Close();
             session->Open();
         }},
        {"connection lost",
         [&] {
             tdb.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where datname = "
                                     "current_database() and pid <> pg_backend_pid() and usename = 'operador'"));
             EXPECT_THROW(name(1), db::EConnectionLost);
         }},
    };
    for (const auto& [what, reconnect] : cases) {
        SCOPED_TRACE(what);
        name(1);
        name(2);
        ASSERT_EQ(preparedOnServer(*session), 1);
        reconnect();
        EXPECT_EQ(name(3), QStringLiteral("Novilha"));
        EXPECT_EQ(preparedOnServer(*session), 0);
        EXPECT_EQ(db::SessionAccess::statementCache(*session).size, 0);
    }
}

TEST_F(StatementCacheTest, ANameDroppedOnTheServerIsPreparedAgainOnlyWhereThatIsSafe) {
    name(1);
    name(2);
    // Outside a transaction the run is simply repeated.
    behindTheLayersBack(*session, "DEALLOCATE ALL");
    EXPECT_EQ(name(3), QStringLiteral("Novilha"));
    EXPECT_EQ(preparedOnServer(*session), 1);

    // As the only statement of its savepoint, rolled back to it and repeated.
    session->StartTransaction();
    query({"delete from item where codigo = 1"})->ExecSQL();
    behindTheLayersBack(*session, "DEALLOCATE ALL");
    {
        db::Savepoint savepoint(*session);
        EXPECT_EQ(name(2), QStringLiteral("Vaca"));
        savepoint.Release();
    }
    session->Commit();
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toInt(), 2);

    // Anywhere else in a transaction the error stands and the work is undone.
    session->StartTransaction();
    query({"delete from item where codigo = 2"})->ExecSQL();
    behindTheLayersBack(*session, "DEALLOCATE ALL");
    try {
        name(3);
        FAIL() << "a lost name was run again inside the transaction";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("26000"));
    }
    EXPECT_THROW(session->Commit(), db::EDatabaseError);
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toInt(), 2);
    EXPECT_EQ(name(3), QStringLiteral("Novilha"));
}

TEST_F(StatementCacheTest, APlanRefusedAfterTheTableChangedFailsOnceThenPreparesAfresh) {
    const QStringList sql{QStringLiteral("select * from item where codigo = 1")};
    one(sql);
    one(sql);
    tdb.exec(QStringLiteral("alter table public.item add column peso numeric(10,2)"));
    auto q = query(sql);
    try {
        q->Open();
        FAIL() << "the changed result was read through the old plan";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("0A000"));
    }
    auto again = query(sql);
    again->Open();
    EXPECT_EQ(again->FieldCount(), 7);
    EXPECT_EQ(again->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Boi"));
}

TEST_F(StatementCacheTest, TwoConnectionsKeepTheirOwnNames) {
    auto second = tdb.openSession(QStringLiteral("Segunda"));
    name(1);
    name(2);
    EXPECT_EQ(name(1, second.get()), QStringLiteral("Boi"));
    EXPECT_EQ(preparedOnServer(*second), 0);
    EXPECT_EQ(name(2, second.get()), QStringLiteral("Vaca"));
    EXPECT_EQ(preparedOnServer(*second), 1);
    EXPECT_EQ(preparedOnServer(*session), 1);
    second->Close();
    EXPECT_EQ(name(3), QStringLiteral("Novilha"));
}

}  // namespace
