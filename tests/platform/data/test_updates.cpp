// Cached updates through an update object: applied in change order with old
// values, committed, cancelled, failing without losing anything, and kept in step
// with the session's transaction.

#include "DataDb.h"

#include "platform/data/Errors.h"

namespace {

class UpdatesTest : public DataDb {
protected:
    void SetUp() override {
        DataDb::SetUp();
        upd = std::make_unique<db::UpdateSQL>(*session);
        upd->ModifySQL = QStringList{"update item set codigo = :CODIGO, nome = :NOME, valor = :VALOR",
                                     " where codigo = :OLD_CODIGO"};
        upd->InsertSQL = QStringList{"insert into item (codigo, nome, valor) values (:CODIGO, :NOME, :VALOR)"};
        upd->DeleteSQL = QStringList{"delete from item where codigo = :OLD_CODIGO"};
        q = query({"select codigo, nome, valor from item order by codigo"});
        q->Name = QStringLiteral("Q_Item");
        q->CachedUpdates = true;
        q->UpdateObject = upd.get();
        q->Open();
    }
    void setNome(const char* nome) {
        q->Edit();
        q->FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        q->Post();
    }
    void append(qint64 codigo, const char* nome) {
        q->Append();
        q->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        q->FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        q->Post();
    }
    // The table as another session sees it: "codigo:nome" in key order.
    QString stored() const {
        return tdb.scalar(QStringLiteral("select string_agg(codigo || ':' || nome, ' ' order by codigo) from item")).toString();
    }

    std::unique_ptr<db::UpdateSQL> upd;
    std::unique_ptr<db::Query> q;
};

TEST_F(UpdatesTest, ApplyRunsChangesInTheOrderTheyWereMadeWithOldValues) {
    q->Edit();
    q->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(10);  // the key itself: found by :OLD_CODIGO
    q->Post();
    q->Next();
    q->Delete();         // 2 goes first...
    append(2, "Bezerro");  // ...so that its key is free for the new row
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));

    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("2:Bezerro 3:Novilha 10:Boi"));
    EXPECT_TRUE(q->UpdatesPending());  // applied, not yet committed
    q->ApplyUpdates();                 // nothing is sent twice
    EXPECT_EQ(stored(), QStringLiteral("2:Bezerro 3:Novilha 10:Boi"));

    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->RowUpdateStatus(), db::UpdateStatus::Unmodified);
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO")).OldValue().toLongLong(), 10);
}

TEST_F(UpdatesTest, CommitUpdatesStoresWhatWasNotAppliedThenClearsTheCache) {
    setNome("Touro");
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).OldValue().toString(), QStringLiteral("Touro"));
}

TEST_F(UpdatesTest, CancelUpdatesRestoresTheRowsAsRead) {
    setNome("Touro");
    q->Last();
    q->Delete();
    append(4, "Garrote");
    q->CancelUpdates();
    EXPECT_EQ(q->RecordCount(), 3);
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Boi"));
    q->Last();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Novilha"));
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));
}

TEST_F(UpdatesTest, AcceptCurrentRowKeepsItsValuesAndSendsNothingOfIt) {
    // The first row reloaded from the database; another row keeps its pending change.
    q->Last();
    q->Edit();
    q->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Novilha Parida"));
    q->Post();
    q->First();
    setNome("Boi Gordo");
    q->AcceptCurrentRow();
    EXPECT_EQ(q->RowUpdateStatus(), db::UpdateStatus::Unmodified);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Boi Gordo"));
    EXPECT_TRUE(q->UpdatesPending());
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha Parida"));
    // Cancelling afterwards keeps the accepted values as the row's own.
    q->CancelUpdates();
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Boi Gordo"));
}

TEST_F(UpdatesTest, AFailedApplyKeepsEveryChangeAndCarriesTheServersError) {
    setNome("Touro");
    append(2, "Repetido");
    try {
        q->ApplyUpdates();
        FAIL() << "a duplicate key was applied";
    } catch (const db::EUniqueViolation& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("23505"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("item_pkey"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Statement().contains(QStringLiteral("insert into item")));
    }
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Repetido"));
    // Outside a transaction the first change committed by itself and is not sent again.
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));
    q->Edit();
    q->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(4);
    q->Post();
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha 4:Repetido"));
}

TEST_F(UpdatesTest, RollbackMarksTheChangesAppliedInsideItAsNotApplied) {
    setNome("Touro");
    session->StartTransaction();
    q->ApplyUpdates();
    session->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Touro"));

    session->StartTransaction();
    q->ApplyUpdates();
    session->Commit();
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));
}

TEST_F(UpdatesTest, ASaveThatFailsInsideATransactionCanBeRetriedWhole) {
    // The screens' save: start, apply, commit; on failure roll back and let the user fix it.
    setNome("Touro");
    append(2, "Repetido");
    session->StartTransaction();
    EXPECT_THROW(q->ApplyUpdates(), db::EUniqueViolation);
    session->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));

    q->Edit();
    q->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(4);
    q->Post();
    session->StartTransaction();
    q->ApplyUpdates();
    session->Commit();
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha 4:Repetido"));
}

TEST_F(UpdatesTest, AStatementThatEndsTheTransactionCountsAsItsEnd) {
    setNome("Touro");
    session->StartTransaction();
    q->ApplyUpdates();
    EXPECT_THROW(query({"select 1/0"})->Open(), db::EDatabaseError);  // the transaction is now lost
    query({"ROLLBACK"})->ExecSQL();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));
    q->ApplyUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));

    setNome("Boi Gordo");
    session->StartTransaction();
    q->ApplyUpdates();
    query({"COMMIT"})->ExecSQL();
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi Gordo 2:Vaca 3:Novilha"));
}

TEST_F(UpdatesTest, AStatementFailingInsideASavepointDoesNotEndTheTransactionForTheDatasets) {
    append(4, "Garrote");
    session->StartTransaction();
    q->ApplyUpdates();
    {
        db::Savepoint savepoint(*session);
        EXPECT_THROW(query({"select 1/0"})->Open(), db::EDatabaseError);
    }
    ASSERT_TRUE(session->InTransaction());
    session->Commit();
    // Stored once: the insert is not sent again as if the transaction had been lost.
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha 4:Garrote"));
}

TEST_F(UpdatesTest, ChangesAppliedUnderASavepointThatIsUndoneWaitToBeSentAgain) {
    setNome("Touro");
    session->StartTransaction();
    q->ApplyUpdates();  // before the savepoint: stays applied
    {
        db::Savepoint savepoint(*session);
        q->First();
        setNome("Touro Gordo");
        append(4, "Garrote");
        q->ApplyUpdates();
    }
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));
    EXPECT_TRUE(q->UpdatesPending());
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro Gordo 2:Vaca 3:Novilha 4:Garrote"));
}

TEST_F(UpdatesTest, ChangesOfAReleasedSavepointGoWithTheTransaction) {
    append(4, "Garrote");
    session->StartTransaction();
    {
        db::Savepoint savepoint(*session);
        q->ApplyUpdates();
        savepoint.Release();
    }
    session->Rollback();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha 4:Garrote"));
}

TEST_F(UpdatesTest, ChangesOfAReleasedInnerSavepointGoWithTheOuterOne) {
    append(4, "Garrote");
    session->StartTransaction();
    {
        db::Savepoint outer(*session);
        db::Savepoint inner(*session);
        q->ApplyUpdates();
        inner.Release();
    }  // the outer one undoes the insert
    session->Commit();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha"));
    q->CommitUpdates();
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha 4:Garrote"));
}

TEST_F(UpdatesTest, UpdateErrorHandlerMaySkipWithoutLosingTheTransaction) {
    append(2, "Repetido");
    append(5, "Garrote");
    QStringList seen;
    q->OnUpdateError = [&seen](db::DataSet& ds, const db::EDatabaseError& e, db::UpdateKind kind, db::UpdateAction& action) {
        seen << ds.FieldByName(QStringLiteral("NOME")).AsString() + u'/' + e.SqlState();
        EXPECT_EQ(kind, db::UpdateKind::Insert);
        action = db::UpdateAction::Skip;
    };
    session->StartTransaction();
    q->ApplyUpdates();
    EXPECT_TRUE(session->InTransaction());
    session->Commit();
    EXPECT_EQ(seen, QStringList{"Repetido/23505"});
    EXPECT_EQ(stored(), QStringLiteral("1:Boi 2:Vaca 3:Novilha 5:Garrote"));
}

TEST_F(UpdatesTest, AnUpdateThatReachesNoRowIsAnError) {
    q->Next();
    tdb.exec(QStringLiteral("delete from item where codigo = 2"));
    setNome("Vaca Mocha");
    EXPECT_THROW(q->ApplyUpdates(), db::EDatabaseError);
    EXPECT_TRUE(q->UpdatesPending());
}

TEST_F(UpdatesTest, WithoutCachedUpdatesPostAndDeleteWriteAtOnce) {
    q->CachedUpdates = false;
    setNome("Touro");
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 2:Vaca 3:Novilha"));
    EXPECT_FALSE(q->UpdatesPending());

    q->Next();
    q->Edit();
    q->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(3);  // taken
    EXPECT_THROW(q->Post(), db::EUniqueViolation);
    EXPECT_EQ(q->State(), db::DataSetState::Edit);  // the user's edit is still there
    q->Cancel();

    q->Delete();
    EXPECT_EQ(stored(), QStringLiteral("1:Touro 3:Novilha"));
    EXPECT_EQ(q->RecordCount(), 2);
}

}  // namespace
