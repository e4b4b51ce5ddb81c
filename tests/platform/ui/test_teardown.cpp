// Screens keep their datasets and data sources as members, while their grids and
// data-aware controls are children of the window, deleted by QWidget after the members
// are gone. Whichever of the two dies first, and however the form is freed, a control
// is left unbound, never pointing at a dead source or dataset. Run under AddressSanitizer
// (or valgrind) these tests also show that nothing reads freed memory on the way.

#include <QCoreApplication>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <memory>

#include "platform/data/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::FieldType;

void fillFarmers(db::MemTable& table) {
    table.Name = QStringLiteral("Q_Pecuarista");
    table.AddFieldDef(QStringLiteral("CODIGO"), FieldType::Integer);
    table.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 40);
    table.CreateDataSet();
    for (const auto& [code, name] : {std::pair{1, "Fazenda Santa Luzia"}, std::pair{2, "Sítio São José"}}) {
        table.Append();
        table.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(code);
        table.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(name));
        table.Post();
    }
    table.First();
}

// The controls of the screen; the datasets come with the concrete form below.
class TF_Pecuaristas : public TForm {
public:
    explicit TF_Pecuaristas(QWidget* owner) : TForm(owner, QStringLiteral("F_Pecuaristas")) {
        SetClientSize(420, 240);
        DBEdit1 = new TDBEdit(this, QStringLiteral("DBEdit1"));
        DBEdit1->SetBounds(8, 8, 200, 21);
        DBEdit1->SetDataField(QStringLiteral("NOME"));
        DBLookupComboBox1 = new TDBLookupComboBox(this, QStringLiteral("DBLookupComboBox1"));
        DBLookupComboBox1->SetBounds(216, 8, 196, 21);
        DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO"));
        DBLookupComboBox1->SetListField(QStringLiteral("NOME"));
        DBGrid1 = new TDBGrid(this, QStringLiteral("DBGrid1"));
        DBGrid1->SetBounds(8, 40, 404, 190);
        DBGrid1->AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"), 60);
        DBGrid1->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 250);
        OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    }

    void Bind(db::DataSource* source) {
        DBEdit1->SetDataSource(source);
        DBLookupComboBox1->SetListSource(source);
        DBGrid1->SetDataSource(source);
    }

    TDBEdit* DBEdit1;
    TDBLookupComboBox* DBLookupComboBox1;
    TDBGrid* DBGrid1;
};

// Members die in reverse order: the source first here...
class TF_PecuaristasQuery : public TF_Pecuaristas {
public:
    explicit TF_PecuaristasQuery(QWidget* owner) : TF_Pecuaristas(owner) {
        fillFarmers(Q_Pecuarista);
        Bind(&DS_Pecuarista);
    }
    db::MemTable Q_Pecuarista;
    db::DataSource DS_Pecuarista{&Q_Pecuarista};
};

// ...the dataset first here, leaving its source without one for a moment.
class TF_PecuaristasSource : public TF_Pecuaristas {
public:
    explicit TF_PecuaristasSource(QWidget* owner) : TF_Pecuaristas(owner) {
        fillFarmers(Q_Pecuarista);
        DS_Pecuarista.SetDataSet(&Q_Pecuarista);
        Bind(&DS_Pecuarista);
    }
    db::DataSource DS_Pecuarista;
    db::MemTable Q_Pecuarista;
};

enum class Members { DataSetThenSource, SourceThenDataSet };
enum class Focus { EditWithTypedText, GridCellEditor };
enum class Ending { Free, Release, CloseCaFree, Delete, OwnerFree, OwnerDelete };

struct TeardownCase {
    const char* name;
    Members members;
    Focus focus;
    Ending ending;
};

class Teardown : public ::testing::TestWithParam<TeardownCase> {
protected:
    ScriptedSeam seam;
};

TEST_P(Teardown, TheFormGoesWithoutItsControlsReachingItsDeadData) {
    const TeardownCase& c = GetParam();
    const bool owned = c.ending == Ending::OwnerFree || c.ending == Ending::OwnerDelete;
    TForm* owner = owned ? Create<TForm>(nullptr, QStringLiteral("F_Dono")) : nullptr;
    TF_Pecuaristas* form = c.members == Members::DataSetThenSource
                               ? static_cast<TF_Pecuaristas*>(Create<TF_PecuaristasQuery>(owner))
                               : static_cast<TF_Pecuaristas*>(Create<TF_PecuaristasSource>(owner));
    QPointer<TForm> alive(form);
    uitest::showAndActivate(*form);

    // Something left pending where the focus is: a typed text, an open cell editor.
    if (c.focus == Focus::EditWithTypedText) {
        form->DBEdit1->SetFocus();
        QTest::keyClicks(form->DBEdit1, QStringLiteral(" Ltda."));
        ASSERT_TRUE(form->DBEdit1->Text().endsWith(QStringLiteral(" Ltda.")));
    } else {
        form->DBGrid1->SetFocus();
        form->DBGrid1->SetSelectedIndex(1);
        uitest::type(QStringLiteral("Nova"));
        ASSERT_TRUE(form->DBGrid1->EditorMode());
    }

    switch (c.ending) {
    case Ending::Free: form->Free(); break;
    case Ending::Release:
        form->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case Ending::CloseCaFree:
        form->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case Ending::Delete: delete form; break;
    case Ending::OwnerFree: owner->Free(); break;
    case Ending::OwnerDelete: delete owner; break;
    }
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Teardown,
    ::testing::Values(
        TeardownCase{"Free", Members::DataSetThenSource, Focus::EditWithTypedText, Ending::Free},
        TeardownCase{"FreeSourceFirstDeclared", Members::SourceThenDataSet, Focus::EditWithTypedText, Ending::Free},
        TeardownCase{"FreeWithCellEditor", Members::DataSetThenSource, Focus::GridCellEditor, Ending::Free},
        TeardownCase{"Release", Members::DataSetThenSource, Focus::EditWithTypedText, Ending::Release},
        TeardownCase{"ReleaseSourceFirstDeclared", Members::SourceThenDataSet, Focus::GridCellEditor, Ending::Release},
        TeardownCase{"CloseCaFree", Members::DataSetThenSource, Focus::GridCellEditor, Ending::CloseCaFree},
        TeardownCase{"Delete", Members::DataSetThenSource, Focus::EditWithTypedText, Ending::Delete},
        TeardownCase{"DeleteWithCellEditor", Members::DataSetThenSource, Focus::GridCellEditor, Ending::Delete},
        TeardownCase{"DeleteSourceFirstDeclared", Members::SourceThenDataSet, Focus::EditWithTypedText, Ending::Delete},
        TeardownCase{"OwnerFree", Members::DataSetThenSource, Focus::EditWithTypedText, Ending::OwnerFree},
        TeardownCase{"OwnerDelete", Members::DataSetThenSource, Focus::GridCellEditor, Ending::OwnerDelete},
        TeardownCase{"OwnerDeleteSourceFirstDeclared", Members::SourceThenDataSet, Focus::EditWithTypedText,
                     Ending::OwnerDelete}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The data outside the form (a data module's dataset and source) that may die before the
// form or after it.
struct DataModule {
    DataModule() { fillFarmers(Q_Pecuarista); }
    db::MemTable Q_Pecuarista;
    db::DataSource DS_Pecuarista{&Q_Pecuarista};
};

class DeadSource : public ::testing::Test {
protected:
    void SetUp() override {
        module = std::make_unique<DataModule>();
        form = Create<TF_Pecuaristas>(nullptr);
        form->Bind(&module->DS_Pecuarista);
        uitest::showAndActivate(*form);
    }
    void TearDown() override {
        if (form != nullptr)
            form->Free();
    }

    ScriptedSeam seam;
    std::unique_ptr<DataModule> module;
    TF_Pecuaristas* form = nullptr;
};

TEST_F(DeadSource, ControlsLetGoOfASourceThatDiesBeforeThem) {
    ASSERT_EQ(form->DBGrid1->RowCount(), 2);
    form->DBEdit1->SetFocus();
    QTest::keyClicks(form->DBEdit1, QStringLiteral(" Ltda."));
    module.reset();

    EXPECT_EQ(form->DBEdit1->DataSource(), nullptr);
    EXPECT_EQ(form->DBEdit1->Field(), nullptr);
    EXPECT_EQ(form->DBLookupComboBox1->ListSource(), nullptr);
    EXPECT_EQ(form->DBGrid1->DataSource(), nullptr);
    EXPECT_EQ(form->DBGrid1->DataSet(), nullptr);
    EXPECT_EQ(form->DBGrid1->RowCount(), 0);

    // The screen goes on: the typed text has nowhere to go, the grid paints empty, and a
    // new source binds as before.
    uitest::press(Qt::Key_Tab);
    form->DBLookupComboBox1->SetKeyValue(1);
    EXPECT_EQ(form->DBLookupComboBox1->currentIndex(), -1);
    form->DBGrid1->View()->grab();
    DataModule other;
    other.Q_Pecuarista.Last();
    form->Bind(&other.DS_Pecuarista);
    EXPECT_EQ(form->DBGrid1->RowCount(), 2);
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Sítio São José"));
    form->Free();
    form = nullptr;
}

TEST_F(DeadSource, ControlsOfASourceWhoseDataSetDiesShowNothing) {
    auto table = std::make_unique<db::MemTable>();
    fillFarmers(*table);
    module->DS_Pecuarista.SetDataSet(table.get());
    ASSERT_EQ(form->DBGrid1->RowCount(), 2);
    table.reset();

    EXPECT_EQ(form->DBGrid1->DataSource(), &module->DS_Pecuarista);
    EXPECT_EQ(form->DBGrid1->DataSet(), nullptr);
    EXPECT_EQ(form->DBGrid1->RowCount(), 0);
    EXPECT_EQ(form->DBEdit1->Field(), nullptr);
    form->DBGrid1->View()->grab();
    form->DBEdit1->SetFocus();
    uitest::press(Qt::Key_Tab);
}

TEST_F(DeadSource, AFormFreedFirstLeavesTheSourceWithoutItsControls) {
    form->DBEdit1->SetFocus();
    QTest::keyClicks(form->DBEdit1, QStringLiteral(" Ltda."));
    form->Free();
    form = nullptr;

    // The data module lives on: its moves and changes reach no dead control.
    module->Q_Pecuarista.Next();
    module->Q_Pecuarista.Edit();
    module->Q_Pecuarista.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Sítio Novo"));
    module->Q_Pecuarista.Post();
    module->Q_Pecuarista.Close();
    EXPECT_FALSE(module->Q_Pecuarista.Active());
}

}  // namespace
