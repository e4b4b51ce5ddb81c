// The dataset engine on an in-memory table: navigation, states, events, calculated
// fields, filtering, locating, bookmarks, links and the cache of changes.

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using db::FieldType;

// CODIGO, NOME, PRECO, QTD: (1, Boi, 10.5, 2), (2, Vaca, 20, 3), (3, Novilha, 7.25, 4).
class Gado : public ::testing::Test {
protected:
    void SetUp() override {
        t.Name = QStringLiteral("T_Gado");
        t.AddFieldDef(QStringLiteral("CODIGO"), FieldType::Integer);
        t.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
        t.AddFieldDef(QStringLiteral("PRECO"), FieldType::Float);
        t.AddFieldDef(QStringLiteral("QTD"), FieldType::Integer);
    }
    void fill() {
        t.CreateDataSet();
        add(1, "Boi", 10.5, 2);
        add(2, "Vaca", 20, 3);
        add(3, "Novilha", 7.25, 4);
        t.First();
    }
    void add(qint64 codigo, const char* nome, double preco, qint64 qtd) {
        t.Append();
        t.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        t.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        t.FieldByName(QStringLiteral("PRECO")).SetAsFloat(preco);
        t.FieldByName(QStringLiteral("QTD")).SetAsInteger(qtd);
        t.Post();
    }
    QStringList names() {
        QStringList list;
        const db::Bookmark here = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next()) list << t.FieldByName(QStringLiteral("NOME")).AsString();
        if (here.valid()) t.GotoBookmark(here);
        return list;
    }
    QString nome() const { return t.FieldByName(QStringLiteral("NOME")).AsString(); }

    db::MemTable t;
};

TEST_F(Gado, NavigatesWithEofAndBof) {
    t.CreateDataSet();
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.IsEmpty());

    add(1, "Boi", 10.5, 2);
    add(2, "Vaca", 20, 3);
    add(3, "Novilha", 7.25, 4);
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(names(), (QStringList{"Boi", "Vaca", "Novilha"}));

    t.Last();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_TRUE(t.Eof());
    t.Next();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_TRUE(t.Eof());
    t.Prior();
    EXPECT_EQ(nome(), QStringLiteral("Vaca"));
    EXPECT_FALSE(t.Eof());
    t.MoveBy(-5);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.RecNo(), 1);
    t.SetRecNo(3);
    EXPECT_EQ(nome(), QStringLiteral("Novilha"));
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(Gado, InsertGoesBeforeTheCurrentRowAndAppendToTheEnd) {
    fill();
    t.SetRecNo(2);
    t.Insert();
    EXPECT_EQ(t.RecNo(), 2);
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bezerro"));
    t.Post();
    t.First();
    t.Append();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Garrote"));
    t.Post();
    EXPECT_EQ(names(), (QStringList{"Boi", "Bezerro", "Vaca", "Novilha", "Garrote"}));
}

TEST_F(Gado, LeavingAnEditPostsWhenChangedAndCancelsOtherwise) {
    fill();
    t.Append();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Garrote"));
    t.First();
    EXPECT_EQ(t.State(), db::DataSetState::Browse);
    EXPECT_EQ(t.RecordCount(), 4);

    t.Append();
    t.First();
    EXPECT_EQ(t.RecordCount(), 4);

    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    t.Next();
    t.First();
    EXPECT_EQ(nome(), QStringLiteral("Touro"));
}

TEST_F(Gado, ABeforeEventThatAbortsStopsTheOperation) {
    fill();
    const auto abort = [](db::DataSet&) { db::Abort(); };

    t.BeforeEdit = abort;
    EXPECT_THROW(t.Edit(), db::EAbort);
    EXPECT_EQ(t.State(), db::DataSetState::Browse);
    t.BeforeEdit = nullptr;

    t.BeforePost = abort;
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    EXPECT_THROW(t.Post(), db::EAbort);
    EXPECT_EQ(t.State(), db::DataSetState::Edit);
    t.Cancel();
    EXPECT_EQ(nome(), QStringLiteral("Boi"));
    t.BeforePost = nullptr;

    t.BeforeInsert = abort;
    EXPECT_THROW(t.Append(), db::EAbort);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.State(), db::DataSetState::Browse);
    t.BeforeInsert = nullptr;

    t.BeforeDelete = abort;
    EXPECT_THROW(t.Delete(), db::EAbort);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(nome(), QStringLiteral("Boi"));
}

TEST_F(Gado, EventsFireInTheOrderScreensRelyOn) {
    fill();
    QStringList log;
    const auto record = [&log](const char* name) { return [&log, name](db::DataSet&) { log << QString::fromUtf8(name); }; };
    t.BeforeEdit = record("BeforeEdit");
    t.AfterEdit = record("AfterEdit");
    t.BeforePost = record("BeforePost");
    t.AfterPost = record("AfterPost");
    t.BeforeInsert = record("BeforeInsert");
    t.OnNewRecord = record("OnNewRecord");
    t.AfterInsert = record("AfterInsert");
    t.BeforeScroll = record("BeforeScroll");
    t.AfterScroll = record("AfterScroll");
    t.BeforeDelete = record("BeforeDelete");
    t.AfterDelete = record("AfterDelete");

    t.Edit();
    t.FieldByName(QStringLiteral("QTD")).SetAsInteger(9);
    t.Post();
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}));

    log.clear();
    t.Append();
    EXPECT_EQ(log, (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));

    log.clear();
    t.Cancel();
    t.Delete();
    EXPECT_EQ(log, (QStringList{"BeforeScroll", "AfterScroll", "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
}

// A row read by position is the row as it stands: the values typed into the row being
// edited or inserted, the posted ones of the others, nothing outside the rows.
TEST_F(Gado, RowValueReadsEachRowAsItStands) {
    fill();
    const int qtd = t.FieldByName(QStringLiteral("QTD")).Index();
    t.Next();
    t.Edit();
    t.FieldByName(QStringLiteral("QTD")).SetAsInteger(10);
    EXPECT_EQ(t.RowValue(1, qtd).toInt(), 10);
    EXPECT_EQ(t.RowValue(0, qtd).toInt(), 2);
    EXPECT_EQ(t.RowValue(2, qtd).toInt(), 4);
    t.Post();
    EXPECT_EQ(t.RowValue(1, qtd).toInt(), 10);
    t.Append();
    t.FieldByName(QStringLiteral("QTD")).SetAsInteger(7);
    EXPECT_EQ(t.RowValue(t.RecNo() - 1, qtd).toInt(), 7);
    EXPECT_EQ(t.RowValue(1, qtd).toInt(), 10);
    t.Cancel();
    EXPECT_FALSE(t.RowValue(3, qtd).isValid());
    EXPECT_FALSE(t.RowValue(0, t.FieldCount()).isValid());
    EXPECT_EQ(t.RowValue(2, t.FieldByName(QStringLiteral("NOME")).Index()).toString(), QStringLiteral("Novilha"));
}

TEST_F(Gado, CalculatedFieldsFollowTheRowBeingRead) {
    db::Field& total = t.AddCalcField(QStringLiteral("TOTAL"), FieldType::Float);
    t.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("TOTAL"))
            .SetAsFloat(ds.FieldByName(QStringLiteral("PRECO")).AsFloat() * ds.FieldByName(QStringLiteral("QTD")).AsFloat());
    };
    fill();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 21.0);
    t.Next();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 60.0);
    EXPECT_DOUBLE_EQ(t.RowValue(2, total.Index()).toDouble(), 29.0);
    EXPECT_EQ(t.RecNo(), 2);

    t.Edit();
    t.FieldByName(QStringLiteral("QTD")).SetAsInteger(10);
    EXPECT_DOUBLE_EQ(total.AsFloat(), 200.0);
    t.Cancel();
    EXPECT_DOUBLE_EQ(total.AsFloat(), 60.0);
    EXPECT_THROW(total.SetAsFloat(1), db::ELogicError);
}

TEST_F(Gado, ViewRowsReadAnyRowWithoutMovingOrFiring) {
    t.AddCalcField(QStringLiteral("TOTAL"), FieldType::Float);
    t.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("TOTAL"))
            .SetAsFloat(ds.FieldByName(QStringLiteral("PRECO")).AsFloat() * ds.FieldByName(QStringLiteral("QTD")).AsFloat());
    };
    fill();
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    int scrolls = 0;
    t.AfterScroll = [&scrolls](db::DataSet&) { ++scrolls; };
    const db::Bookmark current = t.GetBookmark();

    const int outer = t.BeginViewRow(2);
    EXPECT_EQ(nome(), QStringLiteral("Novilha"));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("TOTAL")).AsFloat(), 29.0);
    const db::Bookmark novilha = t.GetBookmark();
    const int inner = t.BeginViewRow(0);
    EXPECT_EQ(nome(), QStringLiteral("Touro"));  // the row being edited shows the edit
    t.EndViewRow(inner);
    EXPECT_EQ(nome(), QStringLiteral("Novilha"));
    t.EndViewRow(outer);

    EXPECT_EQ(nome(), QStringLiteral("Touro"));
    EXPECT_EQ(t.State(), db::DataSetState::Edit);
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(t.GetBookmark().id, current.id);
    t.Post();
    t.GotoBookmark(novilha);
    EXPECT_EQ(nome(), QStringLiteral("Novilha"));
}

TEST_F(Gado, FilterShowsOnlyTheAcceptedRows) {
    fill();
    t.OnFilterRecord = [](db::DataSet& ds) { return ds.FieldByName(QStringLiteral("PRECO")).AsFloat() > 8; };
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(names(), (QStringList{"Boi", "Vaca"}));
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(Gado, LocateAndLookup) {
    fill();
    db::LocateOptions insensitive;
    insensitive.caseInsensitive = true;
    db::LocateOptions partial = insensitive;
    partial.partialKey = true;

    EXPECT_TRUE(t.Locate(QStringLiteral("NOME"), QStringLiteral("vaca"), insensitive));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_FALSE(t.Locate(QStringLiteral("NOME"), QStringLiteral("boi")));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Locate(QStringLiteral("NOME"), QStringLiteral("nov"), partial));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_TRUE(t.Locate(QStringLiteral("CODIGO;NOME"), QVariantList{2, QStringLiteral("Vaca")}));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Locate(QStringLiteral("CODIGO"), QStringLiteral("1")));
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_TRUE(t.Locate(QStringLiteral("PRECO"), 7.25));
    EXPECT_EQ(t.RecNo(), 3);

    EXPECT_EQ(t.Lookup(QStringLiteral("CODIGO"), {2}, QStringLiteral("NOME")).toString(), QStringLiteral("Vaca"));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_FALSE(t.Lookup(QStringLiteral("CODIGO"), {9}, QStringLiteral("NOME")).isValid());
    EXPECT_THROW(t.Locate(QStringLiteral("NADA"), 1), db::ELogicError);
}

TEST_F(Gado, BookmarksFollowTheRowNotThePosition) {
    fill();
    t.SetRecNo(2);
    const db::Bookmark vaca = t.GetBookmark();
    t.First();
    t.Insert();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Bezerro"));
    t.Post();
    t.GotoBookmark(vaca);
    EXPECT_EQ(nome(), QStringLiteral("Vaca"));
    EXPECT_EQ(t.RecNo(), 3);
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(vaca));
    EXPECT_THROW(t.GotoBookmark(vaca), db::ELogicError);
}

struct RecordingLink : db::DataLink {
    QStringList events;
    void ActiveChanged() override { events << "active"; }
    void DataSetChanged() override { events << "changed"; }
    void DataSetScrolled() override { events << "scrolled"; }
    void RecordChanged(db::Field* field) override { events << "record:" + (field ? field->FieldName() : QString()); }
    void StateChanged() override { events << "state"; }
};

TEST_F(Gado, LinksAreToldAndDisableControlsNests) {
    fill();
    RecordingLink link;
    t.AddLink(&link);
    t.Next();
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    t.Post();
    EXPECT_EQ(link.events, (QStringList{"scrolled", "state", "record:NOME", "state", "changed"}));

    link.events.clear();
    t.DisableControls();
    t.DisableControls();
    t.Next();
    t.First();
    t.EnableControls();
    EXPECT_TRUE(link.events.isEmpty());
    EXPECT_TRUE(t.ControlsDisabled());
    t.EnableControls();
    EXPECT_EQ(link.events, (QStringList{"changed"}));

    {
        RecordingLink shortLived;
        t.AddLink(&shortLived);
    }
    t.Next();  // a destroyed link unregistered itself

    db::DataSource source(&t);
    int dataChanges = 0;
    source.OnDataChange = [&dataChanges](db::Field*) { ++dataChanges; };
    RecordingLink control;
    source.AddLink(&control);
    t.Next();
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(control.events, (QStringList{"scrolled"}));
}

TEST_F(Gado, CachedChangesStayUntilCancelledAndOldValueIsTheRowAsRead) {
    fill();
    t.CachedUpdates = true;
    t.Edit();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Touro"));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NOME")).OldValue().toString(), QStringLiteral("Boi"));
    EXPECT_EQ(t.RowUpdateStatus(), db::UpdateStatus::Modified);
    t.Append();
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Garrote"));
    t.Post();
    EXPECT_EQ(t.RowUpdateStatus(), db::UpdateStatus::Inserted);
    t.SetRecNo(2);
    t.Delete();
    EXPECT_EQ(names(), (QStringList{"Touro", "Novilha", "Garrote"}));
    EXPECT_TRUE(t.UpdatesPending());
    EXPECT_THROW(t.ApplyUpdates(), db::ELogicError);  // no update object: nothing would be stored

    t.CancelUpdates();
    EXPECT_EQ(names(), (QStringList{"Boi", "Vaca", "Novilha"}));
    EXPECT_FALSE(t.UpdatesPending());
}

TEST_F(Gado, FieldsConvertAsTheirTypeAndRefuseWhatIsNot) {
    fill();
    db::Field& preco = t.FieldByName(QStringLiteral("preco"));
    db::Field& qtd = t.FieldByName(QStringLiteral("Qtd"));
    EXPECT_THROW(preco.SetAsFloat(1), db::ELogicError);  // not editing
    EXPECT_THROW(t.FieldByName(QStringLiteral("NADA")), db::ELogicError);

    t.Edit();
    preco.SetAsString(QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(preco.AsFloat(), 1234.5);
    EXPECT_EQ(preco.AsString(), QStringLiteral("1234,5"));
    EXPECT_EQ(preco.DisplayText(), QStringLiteral("1234,5"));  // no format: no grouping
    preco.DisplayFormat = QStringLiteral("#,##0.00");
    EXPECT_EQ(preco.DisplayText(), QStringLiteral("1.234,50"));
    try {
        preco.SetAsString(QStringLiteral("abc"));
        FAIL() << "text accepted as a number";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' não é um número válido para o campo 'PRECO'."));
    }
    EXPECT_DOUBLE_EQ(preco.AsFloat(), 1234.5);

    preco.SetAsFloat(2.5);
    EXPECT_EQ(preco.AsInteger(), 2);  // halves to the even neighbour
    preco.SetAsFloat(3.5);
    EXPECT_EQ(preco.AsInteger(), 4);
    qtd.SetText(QString());
    EXPECT_TRUE(qtd.IsNull());
    EXPECT_EQ(qtd.AsInteger(), 0);
    EXPECT_THROW(qtd.SetText(QStringLiteral("1,5")), db::EDatabaseError);
    t.FieldByName(QStringLiteral("NOME")).SetAsString(QString());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("NOME")).IsNull());
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("1"));
}

TEST_F(Gado, RequiredFieldRefusesThePost) {
    fill();
    t.FieldByName(QStringLiteral("NOME")).Required = true;
    t.Append();
    t.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(4);
    try {
        t.Post();
        FAIL() << "posted without a required value";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O campo 'NOME' deve ser preenchido."));
    }
    EXPECT_EQ(t.State(), db::DataSetState::Insert);
}

}  // namespace
