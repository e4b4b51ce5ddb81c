// Data-aware controls over in-memory datasets: they show the field of the current row,
// follow the row as it moves, put the dataset in edit state when the user types, and
// write back when the focus leaves or before a post.

#include "platform/ui/DBCtrls.h"

#include <QTest>

#include "platform/data/Errors.h"
#include "platform/data/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::DataSetState;
using db::FieldType;

// A settlement header: two rows of ACERTO.
class TF_Acerto : public TForm {
public:
    // Builds both datasets completely before any control is created, so that the controls find
    // their fields and a current row as soon as they are bound.
    TF_Acerto() : TForm(nullptr, QStringLiteral("F_Acerto")) {
        SetClientSize(420, 260);
        Q_Acerto.Name = QStringLiteral("Q_Acerto");
        Q_Acerto.AddFieldDef(QStringLiteral("ID_ACERTO"), FieldType::Integer);
        Q_Acerto.AddFieldDef(QStringLiteral("DESCRICAO"), FieldType::String, 30);
        Q_Acerto.AddFieldDef(QStringLiteral("VALOR_BRUTO"), FieldType::Float);
        Q_Acerto.AddFieldDef(QStringLiteral("DATA"), FieldType::Date);
        Q_Acerto.AddFieldDef(QStringLiteral("ENCERRADO"), FieldType::String, 1);
        Q_Acerto.AddFieldDef(QStringLiteral("TIPO"), FieldType::String, 1);
        Q_Acerto.AddFieldDef(QStringLiteral("CODIGO_EMPRESA"), FieldType::Integer);
        Q_Acerto.CreateDataSet();
        add(10, "Fazenda Boa Vista", 1234.5, QDate(2024, 3, 5), "N", "C", 1);
        add(11, "Sítio Água Limpa", 99.9, QDate(2024, 4, 1), "S", "V", 2);
        // Adding rows leaves the dataset on the last one, and the tests expect to start on row 10.
        Q_Acerto.First();
        // Kept on the field and so shared by the controls that show it: both DBEdit2 and DBText1
        // display 1234.5 as 1.234,50.
        Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).DisplayFormat = QStringLiteral("#,##0.00");

        Q_Empresa.AddFieldDef(QStringLiteral("CODIGO_EMPRESA"), FieldType::Integer);
        Q_Empresa.AddFieldDef(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, 40);
        Q_Empresa.CreateDataSet();
        for (const auto& [code, name] : {std::pair{1, "( 01) Frigorífico Matriz"}, std::pair{2, "( 02) Filial Norte"},
                                          std::pair{3, "( 03) Filial Sul"}}) {
            Q_Empresa.Append();
            Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(code);
            Q_Empresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(QString::fromUtf8(name));
            Q_Empresa.Post();
        }
        Q_Empresa.First();

        DBEdit1 = new TDBEdit(this, QStringLiteral("DBEdit1"));
        DBEdit1->SetBounds(8, 8, 200, 21);
        DBEdit1->SetDataSource(&DS_Acerto);
        DBEdit1->SetDataField(QStringLiteral("DESCRICAO"));
        DBEdit2 = new TDBEdit(this, QStringLiteral("DBEdit2"));
        DBEdit2->SetBounds(8, 36, 100, 21);
        DBEdit2->SetDataSource(&DS_Acerto);
        DBEdit2->SetDataField(QStringLiteral("VALOR_BRUTO"));
        DBDateEdit1 = new TDBDateEdit(this, QStringLiteral("DBDateEdit1"));
        DBDateEdit1->SetBounds(8, 64, 100, 21);
        DBDateEdit1->SetDataSource(&DS_Acerto);
        DBDateEdit1->SetDataField(QStringLiteral("DATA"));
        DBCheckBox1 = new TDBCheckBox(this, QStringLiteral("DBCheckBox1"));
        DBCheckBox1->SetBounds(8, 92, 120, 17);
        DBCheckBox1->SetCaption(QStringLiteral("Encerrado"));
        // The column holds a letter, not a boolean; these two values tell which letter ticks the
        // box and which one a click writes back.
        DBCheckBox1->ValueChecked = QStringLiteral("S");
        DBCheckBox1->ValueUnchecked = QStringLiteral("N");
        DBCheckBox1->SetDataSource(&DS_Acerto);
        DBCheckBox1->SetDataField(QStringLiteral("ENCERRADO"));
        DBRadioGroup1 = new TDBRadioGroup(this, QStringLiteral("DBRadioGroup1"));
        DBRadioGroup1->SetBounds(220, 8, 180, 60);
        DBRadioGroup1->SetCaption(QStringLiteral("Tipo"));
        DBRadioGroup1->SetItems({QStringLiteral("Animais"), QStringLiteral("Valor")});
        // Matched to the items by position: "C" is stored for the first button and "V" for the
        // second, so ItemIndex 0 means "C".
        DBRadioGroup1->SetValues({QStringLiteral("C"), QStringLiteral("V")});
        DBRadioGroup1->SetDataSource(&DS_Acerto);
        DBRadioGroup1->SetDataField(QStringLiteral("TIPO"));
        DBLookupComboBox1 = new TDBLookupComboBox(this, QStringLiteral("DBLookupComboBox1"));
        DBLookupComboBox1->SetBounds(220, 80, 180, 21);
        // Two datasets meet here. The list source supplies the companies' keys and names, and the
        // data source further down is the row whose CODIGO_EMPRESA holds the chosen key.
        DBLookupComboBox1->SetListSource(&DS_Empresa);
        DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
        DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
        DBLookupComboBox1->SetDataSource(&DS_Acerto);
        DBLookupComboBox1->SetDataField(QStringLiteral("CODIGO_EMPRESA"));
        DBText1 = new TDBText(this, QStringLiteral("DBText1"));
        DBText1->SetBounds(220, 110, 100, 13);
        DBText1->SetDataSource(&DS_Acerto);
        DBText1->SetDataField(QStringLiteral("VALOR_BRUTO"));
        Edit1 = new TEdit(this, QStringLiteral("Edit1"));
        Edit1->SetBounds(8, 130, 100, 21);
    }

    // Appends one row and posts it; the columns must exist by then. The description is read as
    // UTF-8 because it holds accents, the one-letter codes as Latin-1.
    void add(qint64 id, const char* descricao, double valor, QDate data, const char* encerrado, const char* tipo,
             qint64 empresa) {
        Q_Acerto.Append();
        Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).SetAsInteger(id);
        Q_Acerto.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(descricao));
        Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(valor);
        Q_Acerto.FieldByName(QStringLiteral("DATA")).SetAsDate(data);
        Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).SetAsString(QString::fromLatin1(encerrado));
        Q_Acerto.FieldByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(tipo));
        Q_Acerto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        Q_Acerto.Post();
    }

    // Gives the live field, not a copy: its value is that of the row the dataset stands on when it
    // is read.
    db::Field& field(const char* name) { return Q_Acerto.FieldByName(QString::fromLatin1(name)); }

    // Each dataset is declared before the data source that points to it, so it is built earlier
    // and destroyed later. Keep that order.
    db::MemTable Q_Acerto;
    db::DataSource DS_Acerto{&Q_Acerto};
    db::MemTable Q_Empresa;
    db::DataSource DS_Empresa{&Q_Empresa};
    TDBEdit* DBEdit1;
    TDBEdit* DBEdit2;
    TDBDateEdit* DBDateEdit1;
    TDBCheckBox* DBCheckBox1;
    TDBRadioGroup* DBRadioGroup1;
    TDBLookupComboBox* DBLookupComboBox1;
    TDBText* DBText1;
    TEdit* Edit1;
};

class DataAware : public ::testing::Test {
protected:
    void SetUp() override {
        form = Create<TF_Acerto>();
        // Focus is what makes these controls write or refuse, and the form must be active to give
        // it.
        uitest::showAndActivate(*form);
    }
    void TearDown() override { form->Free(); }

    ScriptedSeam seam;
    TF_Acerto* form = nullptr;
};

TEST_F(DataAware, ControlsShowTheCurrentRowAndFollowItsMoves) {
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(form->DBEdit2->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(form->DBDateEdit1->Text(), QStringLiteral("05/03/2024"));
    EXPECT_FALSE(form->DBCheckBox1->Checked());
    EXPECT_EQ(form->DBRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), QStringLiteral("( 01) Frigorífico Matriz"));
    EXPECT_EQ(form->DBText1->Caption(), QStringLiteral("1.234,50"));

    // Nothing is called on the controls: moving the dataset must be enough to refresh them. The
    // second row differs from the first in all the fields checked, so a control left behind would
    // show it.
    form->Q_Acerto.Next();
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Sítio Água Limpa"));
    EXPECT_EQ(form->DBEdit2->Text(), QStringLiteral("99,90"));
    EXPECT_TRUE(form->DBCheckBox1->Checked());
    EXPECT_EQ(form->DBRadioGroup1->Value(), QStringLiteral("V"));
    EXPECT_EQ(form->DBLookupComboBox1->KeyValue().toLongLong(), 2);
    EXPECT_EQ(form->DBText1->Caption(), QStringLiteral("99,90"));

    // With no current row left the control becomes empty instead of keeping the last text.
    form->Q_Acerto.Close();
    EXPECT_EQ(form->DBEdit1->Text(), QString());
}

// A value wider than its field shows from its start ("18/10/2026 16:40:00", not
// "8/10/2026 16:40:00"), as it comes and after the user leaves the field.
TEST_F(DataAware, ANarrowFieldShowsItsValueFromTheStart) {
    // Much too narrow for either description, so the cursor position decides which part is seen.
    form->DBEdit1->SetWidth(40);
    form->DBEdit2->SetFocus();  // the field with the focus keeps its cursor where the user left it
    form->Q_Acerto.Next();
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Sítio Água Limpa"));
    EXPECT_EQ(form->DBEdit1->cursorPosition(), 0);
    form->DBEdit1->SetFocus();
    // Puts the cursor at the end without selecting, as a user reading the rest would; leaving must
    // bring it back to 0.
    form->DBEdit1->end(false);
    form->DBEdit2->SetFocus();
    EXPECT_EQ(form->DBEdit1->cursorPosition(), 0);
}

TEST_F(DataAware, TypingPutsTheDatasetInEditAndLeavingWritesTheField) {
    form->DBEdit1->SetFocus();
    // With the old text selected, the first key replaces it, and that same key is what starts the
    // edit.
    form->DBEdit1->selectAll();
    QTest::keyClicks(form->DBEdit1, QStringLiteral("Fazenda Nova"));
    EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Edit);
    EXPECT_EQ(form->field("DESCRICAO").AsString(), QStringLiteral("Fazenda Boa Vista"));  // not yet written

    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(form->field("DESCRICAO").AsString(), QStringLiteral("Fazenda Nova"));
    // Leaving the control writes the field but does not post the row: the dataset remains in edit
    // state until someone calls Post or cancels.
    EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Edit);
}

TEST_F(DataAware, APostTakesTheTextOfTheControlThatStillHasTheFocus) {
    form->DBEdit2->SetFocus();
    form->DBEdit2->selectAll();
    QTest::keyClicks(form->DBEdit2, QStringLiteral("2500,75"));
    // The focus has not moved, so nothing has written the text yet. The post itself has to collect
    // it from the control first, or 1234.5 would be stored again.
    form->Q_Acerto.Post();
    EXPECT_DOUBLE_EQ(form->field("VALOR_BRUTO").AsFloat(), 2500.75);
    EXPECT_EQ(form->DBText1->Caption(), QStringLiteral("2.500,75"));
}

TEST_F(DataAware, ATextThatIsNoValueOfTheFieldRefusesTheLeave) {
    form->DBEdit2->SetFocus();
    form->DBEdit2->selectAll();
    // Each character is acceptable on its own, but two commas make no number, so the error comes
    // when the control is left and not while typing.
    QTest::keyClicks(form->DBEdit2, QStringLiteral("12,3,4"));
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(uitest::focused(), form->DBEdit2);
    // One refusal, one message; a second attempt to write during the same leave would show here.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(form->field("VALOR_BRUTO").AsFloat(), 1234.5);
}

TEST_F(DataAware, EscGivesTheFieldsValueBack) {
    form->DBEdit1->SetFocus();
    QTest::keyClicks(form->DBEdit1, QStringLiteral(" X"));
    uitest::press(Qt::Key_Escape);
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Fazenda Boa Vista"));
    // Leaving after Esc must not write the abandoned text, so the field is checked as well as the
    // control.
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(form->field("DESCRICAO").AsString(), QStringLiteral("Fazenda Boa Vista"));
}

TEST_F(DataAware, AReadOnlyFieldRefusesTyping) {
    // Set on the field, not on the control: the key is refused because the dataset may not start
    // an edit for this field, and the text stays as it was.
    form->field("DESCRICAO").ReadOnly = true;
    form->DBEdit1->SetFocus();
    QTest::keyClicks(form->DBEdit1, QStringLiteral("abc"));
    EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Browse);
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Fazenda Boa Vista"));
}

TEST_F(DataAware, AControlMadeReadOnlyNeitherEditsNorWrites) {
    struct Case {
        const char* name;
        TControl* control;
    };
    const Case cases[] = {{"DBEdit1", form->DBEdit1}, {"DBEdit2", form->DBEdit2}, {"DBDateEdit1", form->DBDateEdit1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table holds TControl pointers, so the edit is reached by a cast. A control for which
        // it failed would stay writable, and the state check below would then report it.
        if (auto* edit = dynamic_cast<TEdit*>(c.control))
            edit->SetReadOnly(true);
        // From the second case on this also takes the focus off the previous control, so leaving a
        // read-only control is tested too.
        c.control->SetFocus();
        QTest::keyClicks(c.control->Widget(), QStringLiteral("12"));
        // Delete changes a text without typing a character, so it needs its own check besides the
        // digits.
        uitest::press(Qt::Key_Delete);
        EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Browse);
    }
    EXPECT_EQ(form->field("DESCRICAO").AsString(), QStringLiteral("Fazenda Boa Vista"));
}

TEST_F(DataAware, ABeforeEditThatAbortsRefusesTyping) {
    // Abort cancels silently: the typing is refused as with a read-only field, and the seam must
    // have received no message.
    form->Q_Acerto.BeforeEdit = [](db::DataSet&) { db::Abort(); };
    form->DBEdit1->SetFocus();
    QTest::keyClicks(form->DBEdit1, QStringLiteral("abc"));
    EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Browse);
    EXPECT_EQ(form->DBEdit1->Text(), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(DataAware, ADateTypedIsWrittenAsADate) {
    form->DBDateEdit1->SetFocus();
    // Starts at the first position so that the eight digits replace the date shown, 05/03/2024. No
    // slashes are typed, and the result must still be 15 August 2023.
    form->DBDateEdit1->setCursorPosition(0);
    QTest::keyClicks(form->DBDateEdit1, QStringLiteral("15082023"));
    uitest::press(Qt::Key_Tab);
    EXPECT_EQ(form->field("DATA").AsDate(), QDate(2023, 8, 15));
}

TEST_F(DataAware, ClickingTheCheckBoxWritesItsValueAtOnce) {
    QTest::mouseClick(form->DBCheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->Q_Acerto.State(), DataSetState::Edit);
    // Unlike the edits, the check box does not wait for the focus to leave: the field already
    // holds the new value while the dataset is in edit state.
    EXPECT_EQ(form->field("ENCERRADO").AsString(), QStringLiteral("S"));
    QTest::mouseClick(form->DBCheckBox1, Qt::LeftButton);
    EXPECT_EQ(form->field("ENCERRADO").AsString(), QStringLiteral("N"));
}

TEST_F(DataAware, PickingARadioButtonWritesItsValue) {
    int clicks = 0;
    form->DBRadioGroup1->OnClick = [&](TObject*) { ++clicks; };
    // Finds the real Qt button and clicks it, as setting the index from code would not go through
    // the user's path. Position 1 is the item "Valor", stored as "V".
    form->DBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(form->field("TIPO").AsString(), QStringLiteral("V"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(DataAware, PickingInTheLookupWritesTheKeyAndMovesTheList) {
    QStringList fired;
    form->DBLookupComboBox1->OnClick = [&](TObject*) { fired << QStringLiteral("click"); };
    // Records the company on which the list stands at that moment. "closeup 2" therefore proves
    // that the list had already moved when the handler ran, which a screen reading the company
    // there relies on.
    form->DBLookupComboBox1->OnCloseUp = [&](TObject*) {
        fired << QStringLiteral("closeup %1").arg(form->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    };
    form->DBLookupComboBox1->SetFocus();
    // The row starts at company 1, so two presses go through 2 to 3. Each press is a complete pick
    // with its own click and close-up, in that order.
    uitest::press(Qt::Key_Down);
    uitest::press(Qt::Key_Down);
    EXPECT_EQ(form->field("CODIGO_EMPRESA").AsInteger(), 3);
    EXPECT_EQ(form->Q_Empresa.RecNo(), 3);
    EXPECT_EQ(form->DBLookupComboBox1->currentText(), QStringLiteral("( 03) Filial Sul"));
    EXPECT_EQ(fired, QStringList({QStringLiteral("click"), QStringLiteral("closeup 2"), QStringLiteral("click"),
                                  QStringLiteral("closeup 3")}));
}

TEST_F(DataAware, AnUnboundLookupPicksAKeyAndLocatesTheList) {
    auto* picker = new TDBLookupComboBox(form, QStringLiteral("DBLookupComboBox2"));
    picker->SetListSource(&form->DS_Empresa);
    picker->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    picker->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    // This lookup has no data source, so the key is not written to any row. Setting it must still
    // show the name and move the list to the second company.
    picker->SetKeyValue(2);
    EXPECT_EQ(picker->currentText(), QStringLiteral("( 02) Filial Norte"));
    EXPECT_EQ(form->Q_Empresa.RecNo(), 2);
    // A key that is not in the list selects nothing, and raises no error.
    picker->SetKeyValue(99);
    EXPECT_EQ(picker->currentIndex(), -1);

    // The list reopened with other rows: the key is shown again among them.
    picker->SetKeyValue(3);
    // Company 3 is the last row and also the key just picked. Once it is deleted the lookup has
    // nothing to show for its key, and it must find that out from the list without being set
    // again.
    form->Q_Empresa.Last();
    form->Q_Empresa.Delete();
    EXPECT_EQ(picker->currentIndex(), -1);
}

// Purchase-order totals read at every opening, as a query reads them.
class Q_TotalOrdem final : public db::DataSet {
protected:
    // Defines the columns first, since the rows below give their values by position: the order's
    // number and then its total.
    void internalOpen() override {
        defineColumns({{QStringLiteral("ID_ORDEM_COMPRA"), FieldType::Integer},
                       {QStringLiteral("VALOR_TOTAL"), FieldType::Float}});
        addRow({QVariant(qint64(1001)), QVariant(1234.5)});
        addRow({QVariant(qint64(1002)), QVariant(99.9)});
    }
};

// A screen that gives its fields their formats in AfterOpen sees them at the first
// opening: the controls, told of the opening before AfterOpen ran, are told again.
// An opening that changes no format tells them nothing more.
TEST_F(DataAware, FormatsGivenInAfterOpenShowAtTheFirstOpening) {
    Q_TotalOrdem totais;
    totais.Name = QStringLiteral("Q_TotalOrdem");
    db::DataSource fonte(&totais);
    auto* texto = new TDBText(form, QStringLiteral("DBText2"));
    texto->SetDataSource(&fonte);
    texto->SetDataField(QStringLiteral("VALOR_TOTAL"));
    auto* edit = new TDBEdit(form, QStringLiteral("DBEdit3"));
    edit->SetDataSource(&fonte);
    edit->SetDataField(QStringLiteral("VALOR_TOTAL"));
    auto* grid = new TDBGrid(form, QStringLiteral("DBGrid1"));
    grid->SetBounds(8, 160, 300, 90);
    grid->SetReadOnly(true);
    grid->AddColumn(QStringLiteral("ID_ORDEM_COMPRA"), {}, 60);
    // The footer adds up the column: 1234.5 + 99.9 = 1334.4, which the field's format turns into
    // 1.334,40.
    grid->AddColumn(QStringLiteral("VALOR_TOTAL"), {}, 100)->SetFooter(TFooterKind::Sum);
    grid->SetFooterVisible(true);
    grid->SetDataSource(&fonte);
    int mudancas = 0;
    // Installed before the opening, so that notices sent during Open are counted too.
    fonte.OnDataChange = [&](db::Field*) { ++mudancas; };

    totais.AfterOpen = [](db::DataSet& d) {
        db::Field& valor = d.FieldByName(QStringLiteral("VALOR_TOTAL"));
        // Sets a format just where there is none. The field keeps it through Close, so at the
        // second opening this line changes nothing.
        if (valor.DisplayFormat.isEmpty()) valor.DisplayFormat = QStringLiteral("#,##0.00");
    };
    totais.Open();
    EXPECT_EQ(texto->Caption(), QStringLiteral("1.234,50"));
    EXPECT_EQ(edit->Text(), QStringLiteral("1.234,50"));
    // Columns and rows count from 0: this is the total of the second order.
    EXPECT_EQ(grid->CellText(1, 1), QStringLiteral("99,90"));
    EXPECT_EQ(grid->Columns(1)->FooterText(), QStringLiteral("1.334,40"));
    // The single notice is the repeated one, sent because AfterOpen changed a format. The opening
    // itself does not count here, as the 0 after the second opening shows.
    EXPECT_EQ(mudancas, 1);

    // Opened again with the format already given: no second notice.
    totais.Close();
    // Counts from zero again, so that the last check sees the second opening alone.
    mudancas = 0;
    totais.Open();
    EXPECT_EQ(texto->Caption(), QStringLiteral("1.234,50"));
    EXPECT_EQ(mudancas, 0);
}

}  // namespace
