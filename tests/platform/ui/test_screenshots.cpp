// Two business windows painted offscreen: a browse list and a record editor. The
// pictures land in $ORBEX_SCREENSHOT_DIR (else the temporary folder) for a look by eye;
// the tests check them with the layout check (captions that fit, nothing overlapping).

#include "platform/ui/Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

#include "platform/data/MemTable.h"
#include "platform/ui/Components.h"
#include "platform/ui/LayoutCheck.h"
#include "tests/platform/ui/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;
using db::FieldType;

QString pictureFile(const QString& name) {
    const QString folder = qEnvironmentVariableIsEmpty("ORBEX_SCREENSHOT_DIR")
                               ? QDir::temp().filePath(QStringLiteral("orbex-ui"))
                               : qEnvironmentVariable("ORBEX_SCREENSHOT_DIR");
    return QDir(folder).filePath(name);
}

// The white tool strip of the base forms, with navy bold captions.
TToolBar* toolStrip(TForm* form, const QStringList& captions) {
    auto* panel = new TPanel(form, QStringLiteral("Panel_ToolBar"));
    panel->SetHeight(37);
    panel->SetAlign(alTop);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    auto* topGap = new TPanel(panel, QStringLiteral("Panel_TopToolBar"));
    topGap->SetHeight(5);
    topGap->SetAlign(alTop);
    topGap->SetBevelOuter(bvNone);
    topGap->SetColor(clWhite);
    auto* bar = new TToolBar(panel, QStringLiteral("ToolBar1"));
    bar->SetTop(5);
    bar->SetButtonWidth(70);
    bar->SetButtonHeight(26);
    bar->SetColor(clWhite);
    auto* line = new TBevel(panel, QStringLiteral("Bevel_Panel"));
    line->SetShape(bsBottomLine);
    line->SetHeight(2);
    line->SetAlign(alBottom);
    for (const QString& caption : captions) {
        auto* button = new TSpeedButton(bar, QStringLiteral("B_") + StripMnemonic(caption));
        button->SetCaption(caption);
        button->SetFontColor(clNavy);
        button->SetFontStyle(fsBold);
    }
    return bar;
}

// The layout check of the module's windows: captions that fit, nothing over a sibling.
void expectNothingCut(TForm& form) {
    for (const LayoutBreach& breach : LayoutBreaches(form))
        ADD_FAILURE() << Describe(breach).toStdString();
}

TEST(Screenshots, ABrowseList) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_FaturamentoEntrada"));
    form->SetCaption(QStringLiteral("Faturamento de Entrada"));
    form->SetClientSize(680, 380);
    db::MemTable MainTable;
    MainTable.AddFieldDef(QStringLiteral("Número Ordem Compra"), FieldType::Integer);
    MainTable.AddFieldDef(QStringLiteral("Data"), FieldType::Date);
    MainTable.AddFieldDef(QStringLiteral("Pecuarista"), FieldType::String, 40);
    MainTable.AddFieldDef(QStringLiteral("Comprador"), FieldType::String, 20);
    MainTable.AddFieldDef(QStringLiteral("Valor Total Compra"), FieldType::Float);
    MainTable.AddFieldDef(QStringLiteral("Valor Total Acerto"), FieldType::Float);
    MainTable.CreateDataSet();
    static const char* const farmers[] = {"João da Silva", "Maria Aparecida Gonçalves", "Pedro Álvares", "Agropecuária Três Irmãos"};
    for (int i = 0; i < 14; ++i) {
        MainTable.Append();
        MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).SetAsInteger(20431 + i);
        MainTable.FieldByName(QStringLiteral("Data")).SetAsDate(QDate(2024, 3, 5).addDays(i));
        MainTable.FieldByName(QStringLiteral("Pecuarista")).SetAsString(QString::fromUtf8(farmers[i % 4]));
        MainTable.FieldByName(QStringLiteral("Comprador")).SetAsString(QStringLiteral("ORBEX"));
        MainTable.FieldByName(QStringLiteral("Valor Total Compra")).SetAsFloat(84123.5 * (i + 1) / 3);
        MainTable.FieldByName(QStringLiteral("Valor Total Acerto")).SetAsFloat(i % 3 == 0 ? 0 : 83000.25 * (i + 1) / 3);
        MainTable.Post();
    }
    MainTable.First();
    db::DataSource DS_MainTable(&MainTable);

    toolStrip(form, {QStringLiteral("&Detalhe"), QStringLiteral("&Localiza"), QStringLiteral("&Pesquisa"),
                     QStringLiteral("&Filtro"), QStringLiteral("&Carcaças"), QStringLiteral("&Sair")});
    auto* Panel2 = new TPanel(form, QStringLiteral("Panel2"));
    Panel2->SetHeight(41);
    Panel2->SetAlign(alTop);
    auto* Label1 = new TLabel(Panel2, QStringLiteral("Label1"));
    Label1->SetBounds(8, 14, 41, 13);
    Label1->SetCaption(QStringLiteral("Empresa"));
    auto* DBLookupComboBox1 = new TComboBox(Panel2, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetStyle(csDropDownList);
    DBLookupComboBox1->SetBounds(60, 10, 300, 21);
    DBLookupComboBox1->SetItems({QStringLiteral("( 01) Frigorífico Matriz Ltda")});
    DBLookupComboBox1->SetItemIndex(0);
    auto* Panel4 = new TPanel(form, QStringLiteral("Panel4"));
    Panel4->SetHeight(48);
    Panel4->SetAlign(alBottom);
    struct Legend {
        const char* caption;
        TColor color;
    };
    int x = 8;
    for (const Legend& legend : {Legend{"Legenda:", clBlack}, Legend{"Pendente", clBlack}, Legend{"Faturada", clBlue},
                                 Legend{"Impressa", clGreen}, Legend{"Cancelada/Denegada", 277905}}) {
        auto* label = new TLabel(Panel4, QString::fromUtf8(legend.caption));
        label->SetBounds(x, 8, 60, 13);
        label->SetCaption(QString::fromUtf8(legend.caption));
        label->SetFontColor(legend.color);
        label->SetFontStyle(fsBold);
        x += label->Width() + 16;
    }
    auto* DBGrid1 = new TDBGrid(form, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetTitleFontStyle(fsBold);
    DBGrid1->AddColumn(QStringLiteral("Número Ordem Compra"), QStringLiteral("Nº OC"), 55);
    DBGrid1->AddColumn(QStringLiteral("Data"), {}, 75);
    DBGrid1->AddColumn(QStringLiteral("Pecuarista"), {}, 200);
    DBGrid1->AddColumn(QStringLiteral("Comprador"), {}, 80);
    DBGrid1->AddColumn(QStringLiteral("Valor Total Compra"), {}, 115)->SetColor(14286847);
    DBGrid1->AddColumn(QStringLiteral("Valor Total Acerto"), {}, 115)->SetColor(14803455);
    for (int c = 4; c <= 5; ++c)
        DBGrid1->Columns(c)->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    DBGrid1->OnDrawColumnCell = [&MainTable](TObject*, TColumn&, TGridDrawState, TCellStyle& style) {
        if (MainTable.FieldByName(QStringLiteral("Valor Total Acerto")).AsFloat() != 0)
            style.FontColor = clBlue;
    };
    DBGrid1->SetDataSource(&DS_MainTable);
    uitest::showAndActivate(*form);

    const QString file = pictureFile(QStringLiteral("browse-list.png"));
    ASSERT_TRUE(SaveScreenshot(*form, file));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    expectNothingCut(*form);
    form->Free();
}

TEST(Screenshots, ARecordEditor) {
    auto* form = Create<TForm>(nullptr, QStringLiteral("F_ItemFaturamentoDetalhe"));
    form->SetCaption(QStringLiteral("Acerto do Pecuarista"));
    form->SetClientSize(640, 430);
    db::MemTable Q_Acerto;
    Q_Acerto.AddFieldDef(QStringLiteral("ID_ACERTO"), FieldType::Integer);
    Q_Acerto.AddFieldDef(QStringLiteral("DATA"), FieldType::Date);
    Q_Acerto.AddFieldDef(QStringLiteral("DESCRICAO"), FieldType::String, 40);
    Q_Acerto.AddFieldDef(QStringLiteral("VALOR_BRUTO"), FieldType::Float);
    Q_Acerto.AddFieldDef(QStringLiteral("ICMS_ORIGEM"), FieldType::String, 1);
    Q_Acerto.AddFieldDef(QStringLiteral("NF_TERCEIROS"), FieldType::Integer);
    Q_Acerto.AddFieldDef(QStringLiteral("OBSERVACAO"), FieldType::Memo);
    Q_Acerto.CreateDataSet();
    Q_Acerto.Append();
    Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).SetAsInteger(5120);
    Q_Acerto.FieldByName(QStringLiteral("DATA")).SetAsDate(QDate(2024, 3, 5));
    Q_Acerto.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Fazenda Santa Luzia"));
    Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(152340.75);
    Q_Acerto.FieldByName(QStringLiteral("ICMS_ORIGEM")).SetAsString(QStringLiteral("S"));
    Q_Acerto.FieldByName(QStringLiteral("NF_TERCEIROS")).SetAsInteger(0);
    Q_Acerto.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Lote entregue com atraso de 2 dias."));
    Q_Acerto.Post();
    Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).DisplayFormat = QStringLiteral("#,##0.00");
    db::DataSource DS_Acerto(&Q_Acerto);

    db::MemTable Q_Carcacas;
    for (const char* name : {"Espécie", "Número Carcaça1", "Peso", "Número Carcaça2", "Peso2", "Total"})
        Q_Carcacas.AddFieldDef(QString::fromUtf8(name), name[0] == 'E' ? FieldType::String : FieldType::Float, 20);
    Q_Carcacas.CreateDataSet();
    for (int i = 0; i < 6; ++i) {
        Q_Carcacas.Append();
        Q_Carcacas.Fields(0).SetAsString(i % 2 ? QStringLiteral("Vaca") : QStringLiteral("Boi"));
        Q_Carcacas.Fields(1).SetAsFloat(2 * i + 1);
        Q_Carcacas.Fields(2).SetAsFloat(131.4 + i);
        Q_Carcacas.Fields(3).SetAsFloat(2 * i + 2);
        Q_Carcacas.Fields(4).SetAsFloat(129.9 + i);
        Q_Carcacas.Fields(5).SetAsFloat(261.3 + 2 * i);
        Q_Carcacas.Post();
    }
    Q_Carcacas.First();
    db::DataSource DS_Carcacas(&Q_Carcacas);

    toolStrip(form, {QStringLiteral("&Novo"), QStringLiteral("&Grava"), QStringLiteral("&Sair")});
    auto* PageControl1 = new TPageControl(form, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(alClient);
    auto* TabSheet1 = new TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("&Acerto"));
    auto* TabSheet2 = new TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("&Carcaças"));
    auto* TabSheet3 = new TTabSheet(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet3->SetCaption(QStringLiteral("&Observação"));

    auto* GroupBox1 = new TGroupBox(TabSheet1, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 8, 360, 150);
    GroupBox1->SetCaption(QStringLiteral("Dados do Acerto"));
    int top = 24;
    auto field = [&](const char* caption, TControl* control, int width) {
        auto* label = new TLabel(GroupBox1, QStringLiteral("Label_") + control->Name());
        label->SetBounds(10, top + 4, 80, 13);
        label->SetCaption(QString::fromUtf8(caption));
        control->SetBounds(110, top, width, 21);
        top += 30;
    };
    auto* DBEdit1 = new TDBEdit(GroupBox1, QStringLiteral("DBEdit1"));
    field("Nº Acerto", DBEdit1, 80);
    DBEdit1->SetDataSource(&DS_Acerto);
    DBEdit1->SetDataField(QStringLiteral("ID_ACERTO"));
    auto* DBDateEdit1 = new TDBDateEdit(GroupBox1, QStringLiteral("DBDateEdit1"));
    field("Data", DBDateEdit1, 100);
    DBDateEdit1->SetDataSource(&DS_Acerto);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    auto* DBEdit2 = new TDBEdit(GroupBox1, QStringLiteral("DBEdit2"));
    field("Propriedade", DBEdit2, 230);
    DBEdit2->SetDataSource(&DS_Acerto);
    DBEdit2->SetDataField(QStringLiteral("DESCRICAO"));
    auto* DBNumEdit1 = new TDBNumEdit(GroupBox1, QStringLiteral("DBNumEdit1"));
    field("Valor Bruto", DBNumEdit1, 120);
    DBNumEdit1->SetDataSource(&DS_Acerto);
    DBNumEdit1->SetDataField(QStringLiteral("VALOR_BRUTO"));

    auto* DBRadioGroup1 = new TDBRadioGroup(TabSheet1, QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->SetBounds(380, 8, 230, 70);
    DBRadioGroup1->SetCaption(QStringLiteral("ICMS Recebido na Origem"));
    DBRadioGroup1->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    DBRadioGroup1->SetValues({QStringLiteral("S"), QStringLiteral("N")});
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->SetDataSource(&DS_Acerto);
    DBRadioGroup1->SetDataField(QStringLiteral("ICMS_ORIGEM"));
    auto* DBCheckBox1 = new TDBCheckBox(TabSheet1, QStringLiteral("DBCheckBox1"));
    DBCheckBox1->SetBounds(380, 90, 100, 17);
    DBCheckBox1->SetCaption(QStringLiteral("NF de Terceiros"));
    DBCheckBox1->ValueChecked = QStringLiteral("1");
    DBCheckBox1->ValueUnchecked = QStringLiteral("0");
    DBCheckBox1->SetDataSource(&DS_Acerto);
    DBCheckBox1->SetDataField(QStringLiteral("NF_TERCEIROS"));
    auto* Edit1 = new TEdit(TabSheet1, QStringLiteral("edtCategoriaEntrada"));
    Edit1->SetBounds(380, 120, 60, 21);
    Edit1->SetText(QStringLiteral("101"));
    auto* lblDescricaoCategoria = new TLabel(TabSheet1, QStringLiteral("lblDescricaoCategoria"));
    lblDescricaoCategoria->SetBounds(446, 124, 100, 13);
    lblDescricaoCategoria->SetCaption(QStringLiteral("Compra de gado para abate"));
    auto* Memo1 = new TDBMemo(TabSheet3, QStringLiteral("DBMemo1"));
    Memo1->SetBounds(8, 8, 400, 120);
    Memo1->SetDataSource(&DS_Acerto);
    Memo1->SetDataField(QStringLiteral("OBSERVACAO"));

    auto* DBGrid1 = new TDBGrid(TabSheet1, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 168, 606, 180);
    DBGrid1->SetAnchors(akLeft | akTop | akRight | akBottom);
    DBGrid1->SetReadOnly(true);
    const int carcaca1 = DBGrid1->AddBand(QStringLiteral("Carcaça 1"));
    const int carcaca2 = DBGrid1->AddBand(QStringLiteral("Carcaça 2"));
    DBGrid1->AddColumn(QStringLiteral("Espécie"), {}, 90);
    DBGrid1->AddColumn(QStringLiteral("Número Carcaça1"), QStringLiteral("Número"), 70)->SetBand(carcaca1);
    DBGrid1->AddColumn(QStringLiteral("Peso"), QStringLiteral("Peso 1"), 80)->SetBand(carcaca1);
    DBGrid1->AddColumn(QStringLiteral("Número Carcaça2"), QStringLiteral("Número"), 70)->SetBand(carcaca2);
    DBGrid1->AddColumn(QStringLiteral("Peso2"), {}, 80)->SetBand(carcaca2);
    DBGrid1->AddColumn(QStringLiteral("Total"), {}, 90);
    DBGrid1->Columns(1)->SetDisplayFormat(QStringLiteral("0000"));
    DBGrid1->Columns(3)->SetDisplayFormat(QStringLiteral("0000"));
    for (int c : {2, 4, 5})
        DBGrid1->Columns(c)->SetDisplayFormat(QStringLiteral("##,###,##0.0"));
    DBGrid1->SetFooterVisible(true);
    DBGrid1->Columns(0)->SetFooter(TFooterKind::Count, QStringLiteral("Total:,0"));
    DBGrid1->Columns(5)->SetFooter(TFooterKind::Sum, QStringLiteral("##,###,##0.0"));
    DBGrid1->SetDataSource(&DS_Carcacas);
    uitest::showAndActivate(*form);
    DBEdit2->SetFocus();

    const QString file = pictureFile(QStringLiteral("record-editor.png"));
    ASSERT_TRUE(SaveScreenshot(*form, file));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    EXPECT_EQ(DBGrid1->View()->horizontalHeader()->sizeHint().height() % 2, 0);
    expectNothingCut(*form);
    form->Free();
}

}  // namespace
