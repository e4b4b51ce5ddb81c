// The database session: connecting by parameters, adopting the host's handle, the
// session identity, transactions as the server sees them, and a lost connection.

#include "DataDb.h"

#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace {

using SessionTest = DataDb;

TEST_F(SessionTest, ConnectsByParametersRunsAfterConnectAndRegistersByName) {
    EXPECT_EQ(one({"select current_user"}).toString(), QStringLiteral("orbex_user"));  // the hook's SET ROLE ran
    EXPECT_EQ(one({"select current_database()"}).toString(), tdb.name());
    EXPECT_EQ(db::Database::Find(QStringLiteral("data_base")), session.get());
    EXPECT_EQ(&db::Data_Base(), session.get());
    EXPECT_FALSE(session->SessionId().isEmpty());
    EXPECT_EQ(one({"select current_setting('app.session_id')"}).toString(), session->SessionId());
}

TEST_F(SessionTest, ServerNameMayBeAConnInfo) {
    db::Database second(QStringLiteral("Segunda"));
    second.Params = QStringList{QStringLiteral("SERVER NAME=dbname=%1 user=operador").arg(tdb.name())};
    second.Open();
    db::Query q(second);
    q.SQL = QStringList{"select current_database(), current_user"};
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), tdb.name());
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("operador"));
    EXPECT_EQ(db::Database::Find(QStringLiteral("SEGUNDA")), &second);
}

TEST_F(SessionTest, RefusedConnectionRaisesTheServersMessage) {
    db::Database bad(QStringLiteral("Ruim"));
    bad.Params = QStringList{QStringLiteral("SERVER NAME=nao_existe_%1").arg(tdb.name())};
    try {
        bad.Open();
        FAIL() << "connected to a database that does not exist";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nao_existe_"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(bad.Connected());
}

TEST_F(SessionTest, AdoptedHandleGetsAnIdentityNoHookAndIsNeverClosed) {
    const QByteArray conninfo = QStringLiteral("dbname=%1 user=operador").arg(tdb.name()).toUtf8();
    PGconn* host = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        db::Database adopted(QStringLiteral("Adotada"));
        bool hookRan = false;
        adopted.AfterConnect = [&hookRan](db::Database&) { hookRan = true; };
        adopted.SetHandle(reinterpret_cast<std::intptr_t>(host));
        EXPECT_FALSE(hookRan);
        EXPECT_EQ(adopted.Handle(), reinterpret_cast<std::intptr_t>(host));
        db::Query q(adopted);
        q.SQL = QStringList{"select current_setting('app.session_id'), current_user"};
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), adopted.SessionId());
        EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("operador"));
        q.Close();

        const QString first = adopted.SessionId();
        adopted.SetHandle(reinterpret_cast<std::intptr_t>(host));  // adopted again: a new identity
        EXPECT_NE(adopted.SessionId(), first);
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PGresult* result = PQexec(host, "select 1");
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK);
    PQclear(result);
    PQfinish(host);
}

// The login is the server's session_user, whatever role the session set, on a
// connection of its own and on an adopted one, and asking for it sends nothing.
TEST_F(SessionTest, SessionUserIsTheLoginWithoutAStatement) {
    int enviados = 0;
    session->OnStatementSent = [&enviados](const db::Database::SentStatement&) { ++enviados; };
    const QString login = session->SessionUser();
    session->OnStatementSent = nullptr;
    EXPECT_EQ(enviados, 0);
    EXPECT_EQ(login, one({"select session_user::text"}).toString());
    EXPECT_NE(login, one({"select current_user::text"}).toString());  // the hook's SET ROLE

    const QByteArray conninfo = QStringLiteral("dbname=%1 user=operador").arg(tdb.name()).toUtf8();
    PGconn* host = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        db::Database adopted(QStringLiteral("Adotada"));
        adopted.SetHandle(reinterpret_cast<std::intptr_t>(host));
        EXPECT_EQ(adopted.SessionUser(), QStringLiteral("operador"));
    }
    PQfinish(host);
}

// Server warnings reach the module's log; notices stay where the connection sent them,
// and the host's handle gets its own receiver back when the module lets it go.
TEST_F(SessionTest, ServerWarningsGoToTheModulesLogAndTheHostKeepsItsReceiver) {
    static QStringList avisos;
    static int doHost = 0;
    avisos.clear();
    doHost = 0;
    const QByteArray conninfo = QStringLiteral("dbname=%1 user=operador").arg(tdb.name()).toUtf8();
    PGconn* host = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    PQsetNoticeReceiver(host, [](void*, const PGresult*) { ++doHost; }, nullptr);
    const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtWarningMsg) avisos << texto;
    });
    {
        db::Database adotada(QStringLiteral("Adotada"));
        adotada.SetHandle(reinterpret_cast<std::intptr_t>(host));
        db::Query q(adotada);
        q.SQL = QStringList{"select orbex_teste_aviso()"};
        tdb.exec(QStringLiteral("create function public.orbex_teste_aviso() returns int language plpgsql as $$ "
                                "begin raise warning 'gravação pulada' using detail = 'tabela cheia'; "
                                "raise notice 'só um aviso'; return 1; end $$"));
        q.Open();
        EXPECT_EQ(doHost, 1);  // the notice
    }
    PQclear(PQexec(host, "select orbex_teste_aviso()"));
    qInstallMessageHandler(anterior);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("data: aviso do servidor: gravação pulada (tabela cheia)")});
    EXPECT_EQ(doHost, 3);  // the host's own receiver again, for both
    PQfinish(host);
}

TEST_F(SessionTest, ScratchRowsOfOneSessionAreInvisibleToAnother) {
    auto other = tdb.openSession(QStringLiteral("Outra"));
    for (db::Database* s : {session.get(), other.get()}) {
        db::Query q(*s);
        q.SQL = QStringList{"INSERT INTO ORBEX.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"};
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
        q.ParamByName(QStringLiteral("DADOS")).SetAsInteger(s == session.get() ? 10 : 20);
        q.ExecSQL();
    }
    EXPECT_EQ(one({"SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1"}).toDouble(), 10.0);
    db::Query q(*other);
    q.SQL = QStringList{"SELECT count(*) FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = 20"};
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST_F(SessionTest, OutsideATransactionEachStatementCommitsByItself) {
    auto q = query({"update item set nome = :NOME where codigo = 1"});
    q->ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(tdb.scalar(QStringLiteral("select nome from item where codigo = 1")).toString(), QStringLiteral("Touro"));
}

TEST_F(SessionTest, InTransactionIsWhatTheServerSays) {
    EXPECT_FALSE(session->InTransaction());
    session->StartTransaction();
    EXPECT_TRUE(session->InTransaction());
    EXPECT_THROW(session->StartTransaction(), db::ELogicError);
    query({"COMMIT"})->ExecSQL();  // a block ending with COMMIT ends the session's transaction
    EXPECT_FALSE(session->InTransaction());
    query({"BEGIN"})->ExecSQL();
    EXPECT_TRUE(session->InTransaction());
    session->Rollback();
    EXPECT_FALSE(session->InTransaction());
}

TEST_F(SessionTest, RollbackDiscardsAndCommitKeeps) {
    session->StartTransaction();
    query({"delete from item where codigo = 1"})->ExecSQL();
    session->Rollback();
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toLongLong(), 3);
    session->StartTransaction();
    query({"delete from item where codigo = 1"})->ExecSQL();
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toLongLong(), 3);  // not yet visible outside
    session->Commit();
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toLongLong(), 2);
}

TEST_F(SessionTest, CommitOfAFailedTransactionSaysNothingWasStored) {
    session->StartTransaction();
    query({"delete from item where codigo = 1"})->ExecSQL();
    EXPECT_THROW(query({"insert into item (codigo, nome) values (2, 'Repetido')"})->ExecSQL(), db::EUniqueViolation);
    try {
        session->Commit();
        FAIL() << "a failed transaction was reported as committed";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("25P02"));
    }
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item")).toLongLong(), 3);
}

// ---- savepoints

class SavepointTest : public DataDb {
protected:
    void remove(int codigo) {
        auto q = query({"delete from item where codigo = :CODIGO"});
        q->ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        q->ExecSQL();
    }
    // The keys left, as another session sees them.
    QString stored() const {
        return tdb.scalar(QStringLiteral("select string_agg(codigo::text, ' ' order by codigo) from item")).toString();
    }
};

TEST_F(SavepointTest, DestroyedUnreleasedItUndoesItsWorkAndTheTransactionGoesOn) {
    session->StartTransaction();
    remove(1);
    {
        db::Savepoint savepoint(*session);
        EXPECT_TRUE(savepoint.Active());
        remove(2);
    }
    ASSERT_TRUE(session->InTransaction());
    remove(3);
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("2"));
}

TEST_F(SavepointTest, AFailedStatementInsideLeavesTheTransactionUsable) {
    session->StartTransaction();
    remove(1);
    try {
        db::Savepoint savepoint(*session);
        remove(2);
        query({"insert into item (codigo, nome) values (3, 'Repetido')"})->ExecSQL();
        savepoint.Release();
        FAIL() << "a duplicate key was stored";
    } catch (const db::EUniqueViolation&) {
    }
    ASSERT_TRUE(session->InTransaction());
    remove(3);
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("2"));
}

// ---- the unit-of-work guard (the item table holds keys 1, 2 and 3)

TEST_F(SavepointTest, TransactionGuardCommitsOnceFromTheOutermost) {
    {
        db::Transaction fora(*session);
        EXPECT_TRUE(fora.Owner());
        remove(1);
        {
            db::Transaction dentro(*session);
            EXPECT_FALSE(dentro.Owner());
            EXPECT_TRUE(dentro.Active());
            remove(2);
            dentro.Commit();  // joined: nothing is committed yet
            EXPECT_TRUE(session->InTransaction());
        }
        EXPECT_EQ(stored(), QStringLiteral("1 2 3"));
        fora.Commit();
    }
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(stored(), QStringLiteral("3"));
}

TEST_F(SavepointTest, TransactionGuardDestroyedUncommittedRollsBack) {
    try {
        db::Transaction transacao(*session);
        remove(1);
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(stored(), QStringLiteral("1 2 3"));
}

TEST_F(SavepointTest, TransactionGuardNeverReportsAWorkSomeoneElseRolledBack) {
    db::Transaction transacao(*session);
    remove(1);
    session->Rollback();  // an error handler that caught first
    EXPECT_FALSE(transacao.Active());
    remove(2);  // outside any transaction now: commits by itself
    EXPECT_THROW(transacao.Commit(), db::EDatabaseError);
    EXPECT_EQ(stored(), QStringLiteral("1 3"));
}

TEST_F(SavepointTest, NestedGuardsKeepOrUndoTheirOwnPart) {
    struct Case {
        const char* name;
        bool releaseInner;
        bool releaseOuter;
        const char* expected;  // keys left after commit; the outer guard removed 1, the inner 2
    };
    const Case cases[] = {
        {"both released", true, true, "3"},
        {"inner undone", false, true, "2 3"},
        {"outer undone takes the released inner along", true, false, "1 2 3"},
        {"both undone", false, false, "1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->StartTransaction();
        {
            db::Savepoint outer(*session);
            remove(1);
            {
                db::Savepoint inner(*session);
                remove(2);
                if (c.releaseInner) inner.Release();
            }
            EXPECT_TRUE(outer.Active());
            if (c.releaseOuter) outer.Release();
        }
        session->Commit();
        EXPECT_EQ(stored(), QString::fromUtf8(c.expected));
        tdb.exec(QStringLiteral("insert into item (codigo, nome) select k, 'x' from unnest(array[1, 2, 3]) k "
                                "where k not in (select codigo from item)"));
    }
}

TEST_F(SavepointTest, ReleaseAfterAFailureInsideIsRefusedAndTheGuardStillUndoes) {
    session->StartTransaction();
    remove(1);
    {
        db::Savepoint savepoint(*session);
        remove(2);
        EXPECT_THROW(query({"select 1/0"})->Open(), db::EDatabaseError);
        try {
            savepoint.Release();
            FAIL() << "released a savepoint whose work failed";
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.SqlState(), QStringLiteral("25P02"));
        }
        EXPECT_TRUE(savepoint.Active());
    }
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("2 3"));
}

TEST_F(SavepointTest, OutsideATransactionItDoesNothing) {
    {
        db::Savepoint savepoint(*session);
        EXPECT_FALSE(savepoint.Active());
        remove(1);  // committed by itself
    }
    EXPECT_FALSE(session->InTransaction());
    EXPECT_EQ(stored(), QStringLiteral("2 3"));
}

TEST_F(SavepointTest, ATransactionThatEndsUnderAGuardLeavesItNothingToDo) {
    session->StartTransaction();
    {
        db::Savepoint savepoint(*session);
        remove(1);
        session->Rollback();
        EXPECT_FALSE(savepoint.Active());
        session->StartTransaction();  // a new transaction has no such savepoint
        remove(2);
    }
    ASSERT_TRUE(session->InTransaction());
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("1 3"));
}

// ---- closing the session's datasets

TEST_F(SessionTest, CloseDataSetsClosesEveryQueryOfTheSessionAndNoOther) {
    auto other = tdb.openSession(QStringLiteral("Outra"));
    auto first = query({"select codigo from item"});
    auto second = query({"select nome from item"});
    db::Query elsewhere(*other);
    elsewhere.SQL = QStringList{"select 1"};
    QStringList closed;
    first->Name = QStringLiteral("Q_Primeira");
    second->Name = QStringLiteral("Q_Segunda");
    for (db::Query* q : {first.get(), second.get(), &elsewhere}) {
        q->AfterClose = [&closed](db::DataSet& ds) { closed << ds.Name; };
        q->Open();
    }
    {
        auto gone = query({"select 2"});  // freed before: nothing of it is left to close
        gone->Open();
    }
    second->Edit();
    second->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));

    session->CloseDataSets();
    EXPECT_FALSE(first->Active());
    EXPECT_FALSE(second->Active());
    EXPECT_TRUE(elsewhere.Active());
    closed.sort();
    EXPECT_EQ(closed, (QStringList{"Q_Primeira", "Q_Segunda"}));
    // They open again on the session as it is now.
    first->Open();
    EXPECT_EQ(first->RecordCount(), 3);
}

TEST_F(SessionTest, ALostConnectionRaisesAndTheNextUseReconnects) {
    const QString firstId = session->SessionId();
    EXPECT_EQ(one({"select 1"}).toLongLong(), 1);
    tdb.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                            "where datname = current_database() and pid <> pg_backend_pid() and usename = 'operador'"));
    auto q = query({"select 2"});
    EXPECT_THROW(q->Open(), db::EConnectionLost);
    EXPECT_FALSE(session->Connected());

    EXPECT_EQ(one({"select current_user"}).toString(), QStringLiteral("orbex_user"));  // reconnected, hook ran again
    EXPECT_NE(session->SessionId(), firstId);
    EXPECT_EQ(one({"select current_setting('app.session_id')"}).toString(), session->SessionId());
}

// A screen may swallow the first error (a focus handler, a logo loader): whatever
// runs after it must not reconnect in autocommit and commit the rest of the work.
TEST_F(SessionTest, AConnectionLostInsideATransactionRaisesUntilRolledBack) {
    session->StartTransaction();
    const quint64 numero = session->TransactionNumber();
    query({"insert into item (codigo, nome) values (10, 'A')"})->ExecSQL();
    tdb.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity "
                            "where datname = current_database() and pid <> pg_backend_pid() and usename = 'operador'"));
    try {
        query({"insert into item (codigo, nome) values (11, 'B')"})->ExecSQL();
        FAIL() << "a statement ran on a dropped connection";
    } catch (const db::EConnectionLost&) {
        // swallowed, as a screen might
    }

    EXPECT_TRUE(session->InTransaction());
    EXPECT_THROW(query({"insert into item (codigo, nome) values (12, 'C')"})->ExecSQL(), db::EConnectionLost);
    EXPECT_THROW(query({"select 1"})->Open(), db::EConnectionLost);
    EXPECT_THROW(session->StartTransaction(), db::EConnectionLost);
    EXPECT_THROW(session->Commit(), db::EConnectionLost);
    EXPECT_THROW(session->Commit(), db::EConnectionLost);  // still: only Rollback ends it
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item where codigo >= 10")).toLongLong(), 0);

    session->Rollback();
    EXPECT_FALSE(session->InTransaction());
    // Outside a transaction the session connects again, and the work can be redone.
    EXPECT_EQ(one({"select current_user"}).toString(), QStringLiteral("orbex_user"));
    query({"insert into item (codigo, nome) values (12, 'C')"})->ExecSQL();
    EXPECT_EQ(tdb.scalar(QStringLiteral("select string_agg(nome, ',') from item where codigo >= 10")).toString(),
              QStringLiteral("C"));
    session->StartTransaction();
    EXPECT_NE(session->TransactionNumber(), numero);
    session->Rollback();
}

TEST_F(SessionTest, TheTransactionNumberChangesWithEveryTransactionBegun) {
    const quint64 antes = session->TransactionNumber();
    query({"select 1"})->Open();  // autocommit: no transaction of its own
    EXPECT_EQ(session->TransactionNumber(), antes);
    session->StartTransaction();
    const quint64 primeira = session->TransactionNumber();
    EXPECT_NE(primeira, antes);
    query({"update item set nome = 'Touro' where codigo = 1"})->ExecSQL();
    EXPECT_EQ(session->TransactionNumber(), primeira);
    // Ended and begun again by statements, as a block with COMMIT would.
    query({"commit"})->ExecSQL();
    query({"begin"})->ExecSQL();
    EXPECT_TRUE(session->InTransaction());
    EXPECT_NE(session->TransactionNumber(), primeira);
    session->Rollback();
}

TEST_F(SessionTest, ALostAdoptedHandleIsForgottenNotClosed) {
    const QByteArray conninfo = QStringLiteral("dbname=%1 user=operador application_name=host").arg(tdb.name()).toUtf8();
    PGconn* host = PQconnectdb(conninfo.constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    db::Database adopted(QStringLiteral("Adotada"));
    adopted.SetHandle(reinterpret_cast<std::intptr_t>(host));
    tdb.exec(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where application_name = 'host'"));
    db::Query q(adopted);
    q.SQL = QStringList{"select 1"};
    EXPECT_THROW(q.Open(), db::EConnectionLost);
    EXPECT_EQ(adopted.Handle(), 0);
    EXPECT_THROW(q.Open(), db::EConnectionLost);  // no parameters to reconnect with
    PQfinish(host);                               // still ours to close
}

}  // namespace
