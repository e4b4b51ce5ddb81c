// The grid's editing per column: columns the cursor skips, a validation that writes
// other cells of the row, button-edit cells with F3, lookup columns over a list, and
// band widths set at run time.

#include "platform/ui/DBGrids.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Components.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::FieldType;

// Lot price rows: class, farmer-given species code, heads and net weight.
class TF_Precos : public TForm {
public:
    // The columns get their indices from the order of the AddColumn calls: 0 class, 1 heads, 2
    // gross weight, 3 net weight, 4 species key. The tests address columns by these numbers, so a
    // column added in between shifts their expectations.
    TF_Precos() : TForm(nullptr, QStringLiteral("F_Precos")) {
        SetClientSize(640, 300);
        Precos.AddFieldDef(QStringLiteral("CLASSIFICACAO"), FieldType::String, 20);
        Precos.AddFieldDef(QStringLiteral("QUANTIDADE"), FieldType::Integer);
        Precos.AddFieldDef(QStringLiteral("PESO"), FieldType::Float);
        Precos.AddFieldDef(QStringLiteral("PESO_LIQUIDO"), FieldType::Float);
        Precos.AddFieldDef(QStringLiteral("ESPECIE_PAUTA"), FieldType::Integer);
        Precos.CreateDataSet();
        // Two rows result: LEVE with 10 heads and species key 1, PESADO with 11 heads and key 2,
        // both weighing 1000 gross and net.
        for (int i = 0; i < 2; ++i) {
            Precos.Append();
            Precos.FieldByName(QStringLiteral("CLASSIFICACAO")).SetAsString(i == 0 ? QStringLiteral("LEVE") : QStringLiteral("PESADO"));
            Precos.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(10 + i);
            Precos.FieldByName(QStringLiteral("PESO")).SetAsFloat(1000);
            Precos.FieldByName(QStringLiteral("PESO_LIQUIDO")).SetAsFloat(1000);
            Precos.FieldByName(QStringLiteral("ESPECIE_PAUTA")).SetAsInteger(1 + i);
            Precos.Post();
        }
        // After the appends the cursor stands on the last row. The tests read fields through the
        // cursor and cells as row 0, so the two agree only once it is back on the first record.
        Precos.First();
        Especies.AddFieldDef(QStringLiteral("ID_ESPECIE_GADO"), FieldType::Integer);
        Especies.AddFieldDef(QStringLiteral("DESCRICAO"), FieldType::String, 30);
        Especies.CreateDataSet();
        // The rows above use keys 1 and 2; key 3 is left for the lookup test to choose, so the
        // choice shows as a change.
        for (const auto& [codigo, nome] : {std::pair{1, "BOI"}, std::pair{2, "VACA"}, std::pair{3, "NOVILHA"}}) {
            Especies.Append();
            Especies.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(codigo);
            Especies.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(nome));
            Especies.Post();
        }

        Grade = new TDBGrid(this, QStringLiteral("Grade"));
        Grade->SetAlign(alClient);
        // The first four widths, 80, 60, 90 and 110, add up to the 340 that the band test starts
        // from.
        Grade->AddColumn(QStringLiteral("CLASSIFICACAO"), QStringLiteral("Clas."), 80);
        Grade->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde"), 60);
        Grade->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso Bruto"), 90);
        Grade->AddColumn(QStringLiteral("PESO_LIQUIDO"), QStringLiteral("Peso Líq.(Kg)"), 110);
        Grade->AddColumn(QStringLiteral("ESPECIE_PAUTA"), QStringLiteral("Espécie Pauta"), 100);
        Grade->SetDataSource(&DS_Precos);
    }

    // Declared ahead of DS_Precos, whose initializer takes this table's address; members are built
    // in declaration order and destroyed in reverse.
    db::MemTable Precos;
    db::DataSource DS_Precos{&Precos};
    db::MemTable Especies;
    TDBGrid* Grade;
};

class GridColunas : public ::testing::Test {
protected:
    // The window is shown and activated before the grid takes focus, because the tests send their
    // keys without naming a widget.
    void SetUp() override {
        form = Create<TF_Precos>();
        uitest::showAndActivate(*form);
        grid = form->Grade;
        grid->SetFocus();
    }
    void TearDown() override { form->Free(); }
    // Gives the field of the current record, so what it reads or writes depends on the cursor's
    // row. Names pass through fromLatin1 and must stay plain ASCII.
    db::Field& campo(const char* nome) { return form->Precos.FieldByName(QString::fromLatin1(nome)); }

    ScriptedSeam seam;
    TF_Precos* form = nullptr;
    TDBGrid* grid = nullptr;
};

TEST_F(GridColunas, ColunasNaoFocaveisSaoPuladasPeloTecladoEPeloClique) {
    // With 1 and 3 switched off, columns 0, 2 and 4 remain as stops, so each step below has to
    // jump over exactly one column.
    grid->Columns(1)->SetFocusable(false);
    grid->Columns(3)->SetFocusable(false);
    grid->SetSelectedIndex(0);
    grid->SelectNextColumn();
    EXPECT_EQ(grid->SelectedIndex(), 2);
    grid->SelectNextColumn();
    EXPECT_EQ(grid->SelectedIndex(), 4);
    // A click on a column that takes no focus lands on the next one that does.
    grid->View()->setCurrentIndex(grid->View()->model()->index(1, 3));
    EXPECT_EQ(grid->SelectedIndex(), 4);
    // The column is redirected but the row of the click still counts: model row 1 is record 2, as
    // RecNo counts from one.
    EXPECT_EQ(form->Precos.RecNo(), 2);
    // Switched back on a later row, it is reached again.
    grid->Columns(3)->SetFocusable(true);
    grid->SetSelectedIndex(2);
    grid->SelectNextColumn();
    EXPECT_EQ(grid->SelectedIndex(), 3);
}

TEST_F(GridColunas, ValidacaoDaColunaEscreveOutrasCelulasDaLinha) {
    // Gross weight typed: the net weight follows with a 3 % discount; a negative weight
    // is refused and nothing changes.
    grid->Columns(2)->OnValidate = [this](TColumn&, QVariant& valor) {
        // Text that does not parse counts as 0 and so passes the check below, giving a net weight
        // of 0.
        const double peso = db::StrToFloat(valor.toString()).value_or(0);
        // Abort throws, so it has to come before the write to the other cell; otherwise a refused
        // weight would still change the net one.
        if (peso < 0) db::Abort();
        // For 500 this is 500 - 500 x 3 / 100 = 485. The weight is a double, so the division keeps
        // its fraction.
        campo("PESO_LIQUIDO").SetAsFloat(peso - peso * 3 / 100);
    };
    grid->SetSelectedIndex(2);
    uitest::type(QStringLiteral("500"));
    uitest::press(Qt::Key_Tab);
    // Tab commits the cell but does not post the row, so both new weights are still pending in the
    // record.
    EXPECT_EQ(form->Precos.State(), db::DataSetState::Edit);
    EXPECT_DOUBLE_EQ(campo("PESO").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(campo("PESO_LIQUIDO").AsFloat(), 485);
    EXPECT_EQ(grid->CellText(0, 3), QStringLiteral("485"));

    // Tab has left the weight column, so it is selected again before the refused value is typed.
    grid->SetSelectedIndex(2);
    uitest::type(QStringLiteral("-5"));
    uitest::press(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(campo("PESO").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(campo("PESO_LIQUIDO").AsFloat(), 485);
}

TEST_F(GridColunas, BotaoDaCelulaEF3AbremOSeletorSoComAColunaEditavel) {
    int chamadas = 0;
    TColumn* classe = grid->Columns(0);
    classe->SetButtonEdit(true);
    classe->OnButtonClick = [&](TColumn&) {
        ++chamadas;
        // The table is put in edit state before the fields are written. The handler changes two
        // cells, so the test can see that the whole row is refreshed and not just the clicked
        // cell.
        form->Precos.Edit();
        campo("CLASSIFICACAO").SetAsString(QStringLiteral("MEDIO"));
        campo("QUANTIDADE").SetAsInteger(7);
    };
    grid->SetSelectedIndex(0);
    uitest::press(Qt::Key_F3);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("MEDIO"));
    EXPECT_EQ(grid->CellText(0, 1), QStringLiteral("7"));

    // With the editor open F3 goes to the same picker, and the cell shows what it wrote.
    campo("CLASSIFICACAO").SetAsString(QStringLiteral("LEVE"));
    // Typing a character opens the cell editor; the X stands for pending text that the picker's
    // value must win over.
    uitest::type(QStringLiteral("X"));
    ASSERT_TRUE(grid->EditorMode());
    uitest::press(Qt::Key_F3);
    EXPECT_EQ(chamadas, 2);
    // The picker closes the editor, and the pending X is not written over MEDIO afterwards.
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(campo("CLASSIFICACAO").AsString(), QStringLiteral("MEDIO"));

    // Not editable, or another column: nothing.
    classe->SetEditable(false);
    uitest::press(Qt::Key_F3);
    // The two conditions are tried one at a time: first the right column while not editable, then
    // a neighbour while the button column is editable again. The count of 2 must survive both.
    grid->SetSelectedIndex(1);
    classe->SetEditable(true);
    uitest::press(Qt::Key_F3);
    EXPECT_EQ(chamadas, 2);
}

TEST_F(GridColunas, ColunaDeConsultaMostraODescritivoEGravaAChave) {
    TColumn* especie = grid->Columns(4);
    // From here the cell shows the description found for its key, while the field goes on holding
    // the number: key 1 reads BOI and key 2 reads VACA.
    especie->SetLookup(&form->Especies, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(grid->CellText(0, 4), QStringLiteral("BOI"));
    EXPECT_EQ(grid->CellText(1, 4), QStringLiteral("VACA"));
    const auto itens = especie->LookupItems();
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[2].second, QStringLiteral("NOVILHA"));

    // The editor is a list of the descriptions; choosing one writes its key.
    grid->SetSelectedIndex(4);
    uitest::press(Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    // The combo box is searched for once the editor is open, and checked for null before it is
    // used.
    auto* lista = grid->View()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->currentText(), QStringLiteral("BOI"));
    // Index 2 is the third entry, NOVILHA with key 3. Changing the list's selection is followed by
    // an explicit commit, which writes the key to the field.
    lista->setCurrentIndex(2);
    grid->CommitEdit();
    EXPECT_EQ(campo("ESPECIE_PAUTA").AsInteger(), 3);
    EXPECT_EQ(grid->CellText(0, 4), QStringLiteral("NOVILHA"));
    // A key the list lacks shows nothing.
    campo("ESPECIE_PAUTA").SetAsInteger(9);
    EXPECT_EQ(grid->CellText(0, 4), QString());
}

TEST_F(GridColunas, LarguraDaBandaRepartidaEntreSuasColunasVisiveis) {
    const int pesagem = grid->AddBand(QStringLiteral("Pesagem"));
    // Column 4 stays outside the band, so its width of 100 must not enter the sum.
    for (int i = 0; i < 4; ++i) grid->Columns(i)->SetBand(pesagem);
    EXPECT_EQ(grid->BandWidth(pesagem), 80 + 60 + 90 + 110);
    // 340 -> 170: each column halved.
    grid->SetBandWidth(pesagem, 170);
    // Each column keeps its share of the band: 80 x 170 / 340 = 40, and likewise 30, 45 and 55.
    // These divide evenly, so rounding plays no part yet.
    EXPECT_EQ(grid->Columns(0)->Width(), 40);
    EXPECT_EQ(grid->Columns(1)->Width(), 30);
    EXPECT_EQ(grid->Columns(2)->Width(), 45);
    EXPECT_EQ(grid->Columns(3)->Width(), 55);
    // Two columns hidden: 40 + 45 = 85 -> 397 gives 40 x 397 / 85 = 186.8 -> 187 and the rest, 210.
    grid->Columns(1)->SetVisible(false);
    grid->Columns(3)->SetVisible(false);
    grid->SetBandWidth(pesagem, 397);
    EXPECT_EQ(grid->Columns(0)->Width(), 187);
    // The last visible column takes what is left, 397 - 187 = 210, so the widths add up to the
    // band's exactly despite the rounding.
    EXPECT_EQ(grid->Columns(2)->Width(), 210);
    EXPECT_EQ(grid->BandWidth(pesagem), 397);
    // A hidden column neither counts in the band's width nor is resized with it; it keeps the 30
    // from the earlier split.
    EXPECT_EQ(grid->Columns(1)->Width(), 30);
}

}  // namespace
