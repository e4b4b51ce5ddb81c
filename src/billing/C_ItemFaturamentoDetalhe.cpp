/*
 * Builds the widgets of the settlement detail form and ties its data-aware controls to fields by
 * name; no data source is set and no click is handled here. The constructor drives a fixed chain
 * of Cria methods, each of which fills the member pointers of one region. The order matters:
 * GroupBox2 must exist before four of those methods receive it as parent, and the alClient page
 * control comes last to take the space left. The members have no initial value, so a pointer is
 * usable only once the method that creates it has run.
 */
#include "src/billing/C_ItemFaturamentoDetalhe.h"

#include "src/forms/BaseForms.h"

namespace {

// Shared by the lookup, add, change and delete buttons, so they all get the same height of 22 and
// have hints switched on. The defaults, width 23 and caption "...", are those of a lookup button.
// Because width comes before caption, a call that wants "+" or "-" must pass a width too, here 26.
ui::TSpeedButton* itemBotao(QWidget* pai, const QString& nome, const QString& hint, int left, int top, int width = 23,
                            const QString& caption = QStringLiteral("...")) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, width, 22);
    botao->SetCaption(caption);
    botao->SetHint(hint);
    botao->SetShowHint(true);
    return botao;
}

// Makes the grid read-only, so rows are not typed in place; the forms of entry are the buttons
// placed beside each grid. Columns are left to the caller, which adds them in the order they
// should appear from left to right.
ui::TDBGrid* itemGrade(QWidget* pai, const QString& nome, int left, int top, int width, int height) {
    auto* grid = new ui::TDBGrid(pai, nome);
    grid->SetBounds(left, top, width, height);
    grid->SetReadOnly(true);
    return grid;
}

// Returns a plain TEdit, not a TDBEdit: it has no field name, so its text does not follow a record
// and code must read it and fill it explicitly.
ui::TEdit* itemEditNota(QWidget* pai, const QString& nome, int left, int top, int width) {
    auto* edit = new ui::TEdit(pai, nome);
    edit->SetBounds(left, top, width, 21);
    return edit;
}

}  // namespace

// The base constructor runs first, which is why the inherited buttons and separator can be used in
// this body at once. Of the client height of 700, Panel1 takes 52 and GroupBox2 420, leaving 228
// for the bottom tabs and whatever the base form docks.
TCF_ItemFaturamentoDetalhe::TCF_ItemFaturamentoDetalhe(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhe do Acerto"));
    SetClientSize(920, 700);
    // The inherited buttons are hidden, not deleted, so base code that holds these pointers still
    // finds valid objects. The separator is hidden with them so that it does not stand alone on
    // the bar.
    B_Novo->SetVisible(false);
    B_Grava->SetVisible(false);
    Template_Separator2->SetVisible(false);

    CriaCabecalho();
    // Created here rather than in one of the Cria methods because four of them share it as parent.
    // Their rectangles are all relative to this group: totals on the right from x 600, the rest on
    // the left from x 6 to 594.
    GroupBox2 = new ui::TGroupBox(this, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(0, 96, 920, 420);
    GroupBox2->SetAlign(ui::alTop);
    GroupBox2->SetCaption(QStringLiteral("Faturamento"));
    CriaTotais(GroupBox2);
    CriaNotas(GroupBox2);
    CriaAbasFinanceiras(GroupBox2);
    CriaDemonstrativoIcms(GroupBox2);
    CriaDocumentosELotes();
}

// Lays out date, owner and rural property in one row. Each lookup follows the same pattern: an
// edit holding the code, a "..." button, and a text showing the description. For the owner, the
// edit ends at 116 + 70 = 186, the button runs from 188 to 211 and the text starts at 214; a wider
// edit means moving the other two.
void TCF_ItemFaturamentoDetalhe::CriaCabecalho() {
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 40, 920, 52);
    Panel1->SetAlign(ui::alTop);
    Panel1->SetCaption({});
    Label1 = forms::CriaRotulo(Panel1, QStringLiteral("Label1"), QStringLiteral("Data"), 8, 4);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(Panel1, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(8, 20, 100, 21);
    // Only the field name is given. The control shows a value once it also has a data source whose
    // records carry a DATA field.
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    Label2 = forms::CriaRotulo(Panel1, QStringLiteral("Label2"), QStringLiteral("Pecuarista"), 116, 4);
    DBEdit1 = forms::CriaDBEdit(Panel1, QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_ENTIDADE"), 116, 20, 70);
    SpeedButton12 = itemBotao(Panel1, QStringLiteral("SpeedButton12"), QStringLiteral("Pesquisa Pecuarista"), 188, 20);
    // A TDBText displays its field without letting the user type, so the name can change only when
    // the record does, while the code beside it sits in an edit.
    DBText8 = forms::CriaDBTexto(Panel1, QStringLiteral("DBText8"), QStringLiteral("PROPRIETARIO"), 214, 24, 290);
    Label3 = forms::CriaRotulo(Panel1, QStringLiteral("Label3"), QStringLiteral("Propriedade Rural"), 512, 4);
    DBEdit2 = forms::CriaDBEdit(Panel1, QStringLiteral("DBEdit2"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 512, 20, 70);
    SpeedButton9 = itemBotao(Panel1, QStringLiteral("SpeedButton9"), QStringLiteral("Pesquisa Propriedade Rural"), 584, 20);
    DBText9 = forms::CriaDBTexto(Panel1, QStringLiteral("DBText9"), QStringLiteral("DESCRICAO"), 610, 24, 300);
}

// Builds the column of amounts from a table, one row per entry, then hangs the rates and the two
// buttons on the positions that the loop produced. Adding a line therefore moves everything below
// it by 22 pixels, and the panel height of 398 has to be checked again.
void TCF_ItemFaturamentoDetalhe::CriaTotais(QWidget* pai) {
    Panel10 = new ui::TPanel(pai, QStringLiteral("Panel10"));
    Panel10->SetBounds(600, 16, 314, 398);
    Panel10->SetCaption({});
    // One entry per row: caption, component name and field. A null nome marks a heading, such as
    // "Retenções", which gets a bold label and no value. The signs in the captions are only text;
    // nothing is added or subtracted here, as each total is read from its own field.
    const struct {
        const char* rotulo;
        const char* nome;
        const char* campo;
    } linhas[] = {
        {"Valor Negociado (+)", "txtValorNegociado", "TOTAL_PRECO_OC"},
        {"ICMS Origem (+)", "txtIcmOrigem", "ICMS_ORIGEM"},
        {"Bônus Qualidade (+)", "txtBonusQualidade", "VALOR_BONUS_QUALIDADE"},
        {"Bônus Fidelidade (+)", "txtBonusFidelidade", "VALOR_BONUS_FIDELIDADE"},
        {"Incentivo Precoce (+)", "txtIncentivoPrecoce", "VALOR_INCENTIVO"},
        {"Custo Total", "txtCustoTotal", "CUSTO_TOTAL"},
        {"Retenções", nullptr, nullptr},
        {"Funrural (-)", "txtFunrural", "VALOR_FUNRURAL"},
        {"Fundeinfra (-)", "txtFundeIndra", "VALOR_FUNDEINFRA"},
        {"Fundesa (-)", "txtFundesa", "VALOR_FUNDESA"},
        {"Acerto", nullptr, nullptr},
        {"Total Líquido", "txtTotalLiquido", "CUSTO_LIQUIDO"},
        {"Adiantamento (-)", "txtAdiantamento", "VALOR_ADIANTAMENTO"},
        {"Total Pagar", "txtTotalPagar", "VALOR_LIQUIDO_TELA"},
    };
    // Holds the addresses of the member pointers so the loop can assign them. It runs parallel to
    // linhas and is matched by index alone: the headings at 6 and 10 need their nullptr here, or
    // later amounts land in the wrong members. For instance, index 7 pairs "Funrural (-)" with
    // txtFunrural. A row inserted in one array must be inserted at the same place in the other.
    ui::TDBText** textos[] = {&txtValorNegociado, &txtIcmOrigem, &txtBonusQualidade, &txtBonusFidelidade,
                              &txtIncentivoPrecoce, &txtCustoTotal, nullptr, &txtFunrural, &txtFundeIndra,
                              &txtFundesa, nullptr, &txtTotalLiquido, &txtAdiantamento, &txtTotalPagar};
    // Row n sits at 6 + 22 * n, so the Funrural row, n = 7, is at 160. After the 14 rows top is
    // 314, and the code below the loop relies on that final value.
    int top = 6;
    int n = 0;
    for (const auto& linha : linhas) {
        // The caption goes through fromUtf8 because it holds accented letters, as in "Bônus";
        // reading it as Latin-1 would split each of those into two characters. Component and field
        // names are plain ASCII, so fromLatin1 is enough for them. The label name uses n, which
        // keeps it unique.
        ui::TLabel* rotulo = forms::CriaRotulo(Panel10, QStringLiteral("LabelTotal%1").arg(n), QString::fromUtf8(linha.rotulo), 8, top);
        // This test protects the dereference in the other branch: heading rows have a null slot in
        // textos, and writing through it would crash.
        if (linha.nome == nullptr) rotulo->SetFontStyle(ui::fsBold);
        else {
            *textos[n] = forms::CriaDBTexto(Panel10, QString::fromLatin1(linha.nome), QString::fromLatin1(linha.campo), 180, top, 126);
            (*textos[n])->SetAlignment(ui::taRightJustify);
        }
        top += 22;
        ++n;
    }
    // The rates sit beside their levies.
    txtAliquotaFunrural = forms::CriaDBTexto(Panel10, QStringLiteral("txtAliquotaFunrural"), QStringLiteral("ALIQUOTA_FUNRURAL"),
                                    96, txtFunrural->Top(), 80);
    // Takes its height from the amount already placed, so rate and levy stay on one row if the
    // table changes. This must come after the loop, since txtFundeIndra points nowhere before it.
    // The rate spans 96 to 176 and the amount starts at 180.
    txtAliqFundeindra = forms::CriaDBTexto(Panel10, QStringLiteral("txtAliqFundeindra"), QStringLiteral("ALIQUOTA_FUNDEINFRA"),
                                  96, txtFundeIndra->Top(), 80);
    // With top at 314 this button lies at 322 and the next at 352, ending at 377 inside the panel.
    // Both start disabled, so they do nothing until code enables them.
    B_CalcularTFSA = new ui::TButton(Panel10, QStringLiteral("B_CalcularTFSA"));
    B_CalcularTFSA->SetBounds(8, top + 8, 140, 25);
    B_CalcularTFSA->SetCaption(QStringLiteral("Calcular &TFSA"));
    B_CalcularTFSA->SetEnabled(false);
    btnFundepec = new ui::TButton(Panel10, QStringLiteral("btnFundepec"));
    btnFundepec->SetBounds(8, top + 38, 140, 25);
    btnFundepec->SetCaption(QStringLiteral("Calc. FUNDEPEC"));
    btnFundepec->SetEnabled(false);
    // Both labels are created invisible, yet they exist from the start, so code can set or show
    // them without checking for null.
    Label4 = forms::CriaRotulo(Panel10, QStringLiteral("Label4"), QStringLiteral("2.3"), 160, top + 12);
    Label4->SetVisible(false);
    Label6 = forms::CriaRotulo(Panel10, QStringLiteral("Label6"), QStringLiteral("%"), 200, top + 12);
    Label6->SetVisible(false);
}

// Puts the invoice grid with its add and delete buttons in a group, followed by the older number
// fields. Panel5 covers y 16 to 216 of the parent, while PageControl1 later starts at y 104 in the
// same parent. The older fields, from y 110 inside the group, fall in that overlap, and Qt stacks
// a later sibling above an earlier one, so the order of creation decides what is seen.
void TCF_ItemFaturamentoDetalhe::CriaNotas(QWidget* pai) {
    Panel5 = new ui::TPanel(pai, QStringLiteral("Panel5"));
    Panel5->SetBounds(6, 16, 588, 200);
    Panel5->SetCaption({});
    // Without a bevel the panel draws no frame of its own, leaving the group box border as the
    // only one.
    Panel5->SetBevelOuter(ui::bvNone);
    GroupBox4 = new ui::TGroupBox(Panel5, QStringLiteral("GroupBox4"));
    GroupBox4->SetBounds(0, 0, 588, 200);
    GroupBox4->SetCaption(QStringLiteral("NF de Terceiros (NFe, NF Modelo 1, NFPe) / NFe Própria"));
    cxGrid1 = itemGrade(GroupBox4, QStringLiteral("cxGrid1"), 6, 18, 546, 174);
    cxGrid1->AddColumn(QStringLiteral("TIPO_NOTA_DESCRICAO"), QStringLiteral("Tipo Nota"), 110);
    cxGrid1->AddColumn(QStringLiteral("NUMERO_NOTA"), QStringLiteral("Nota Fiscal"), 70);
    cxGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 50);
    cxGrid1->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    cxGrid1->AddColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 80);
    cxGrid1->AddColumn(QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("% ICMS"), 50);
    // AddColumn returns the new column, which lets the format be chained on. The mask has a part
    // for positive numbers and one for negatives: 1234.5 shows as 1,234.50 and -1234.5 as
    // -1,234.50, with the separators of the locale.
    cxGrid1->AddColumn(QStringLiteral("BASE_ICMS"), QStringLiteral("Base de Cálculo"), 80)
        ->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    cxGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor Total"), 80)
        ->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    SpeedButton17 = itemBotao(GroupBox4, QStringLiteral("SpeedButton17"), QStringLiteral("Inclui NF PJ / NFe"), 556, 18, 26, QStringLiteral("+"));
    SpeedButton19 = itemBotao(GroupBox4, QStringLiteral("SpeedButton19"), QStringLiteral("Exclui NF PJ / NFe"), 556, 42, 26, QStringLiteral("-"));

    // The invoice numbers as the module asked for them before the invoice lines existed:
    // the save still reads them, so they stay on the form, hidden.
    CheckBox2 = new ui::TCheckBox(GroupBox4, QStringLiteral("CheckBox2"));
    // The checkbox heads a second set of number, species, series and value: Edit4 to Edit6 with
    // NumEdit2. The first set is Edit1 to Edit3 with NumEdit1. Keep the two apart when changing
    // names, because their label captions are identical.
    CheckBox2->SetBounds(6, 150, 90, 17);
    CheckBox2->SetCaption(QStringLiteral("Complemento"));
    Label19 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label19"), QStringLiteral("Nota Fiscal"), 6, 110);
    Edit1 = itemEditNota(GroupBox4, QStringLiteral("Edit1"), 6, 126, 80);
    Label20 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label20"), QStringLiteral("Espécie"), 90, 110);
    Edit2 = itemEditNota(GroupBox4, QStringLiteral("Edit2"), 90, 126, 50);
    Label21 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label21"), QStringLiteral("Série"), 144, 110);
    Edit3 = itemEditNota(GroupBox4, QStringLiteral("Edit3"), 144, 126, 40);
    Label22 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label22"), QStringLiteral("Valor"), 188, 110);
    // A numeric edit rather than a TEdit, limited to two decimals to suit a money value. Like the
    // text edits around it, it is bound to no field.
    NumEdit1 = new ui::TNumEdit(GroupBox4, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(188, 126, 90, 21);
    NumEdit1->SetDecimalPlaces(2);
    Label23 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label23"), QStringLiteral("Nota Fiscal"), 100, 152);
    Edit4 = itemEditNota(GroupBox4, QStringLiteral("Edit4"), 100, 168, 80);
    Label24 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label24"), QStringLiteral("Espécie"), 184, 152);
    Edit5 = itemEditNota(GroupBox4, QStringLiteral("Edit5"), 184, 168, 50);
    Label25 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label25"), QStringLiteral("Série"), 238, 152);
    Edit6 = itemEditNota(GroupBox4, QStringLiteral("Edit6"), 238, 168, 40);
    Label26 = forms::CriaRotulo(GroupBox4, QStringLiteral("Label26"), QStringLiteral("Valor"), 282, 152);
    NumEdit2 = new ui::TNumEdit(GroupBox4, QStringLiteral("NumEdit2"));
    NumEdit2->SetBounds(282, 168, 90, 21);
    NumEdit2->SetDecimalPlaces(2);
}

// Creates one page each for payments, advances, occurrences and returns, all with a grid on the
// left and buttons from x 554. The control ends at 104 + 247 = 351, just above the ICMS group at
// 354. Sheets appear in the order they are created.
void TCF_ItemFaturamentoDetalhe::CriaAbasFinanceiras(QWidget* pai) {
    PageControl1 = new ui::TPageControl(pai, QStringLiteral("PageControl1"));
    PageControl1->SetBounds(6, 104, 588, 247);

    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Pagamento"));
    // Controls must be placed on the sheet's client widget, not on the sheet itself. The variable
    // p is reused for every page, so it has to be reassigned before that page's controls are
    // built, or they end up on the previous tab.
    QWidget* p = TabSheet1->ClientWidget();
    // Unlike the other grids here, this one gets no columns in this method.
    DBGrid2 = itemGrade(p, QStringLiteral("DBGrid2"), 2, 2, 548, 210);
    SpeedButton1 = itemBotao(p, QStringLiteral("SpeedButton1"), QStringLiteral("Inclui Pagamento"), 554, 2, 26, QStringLiteral("+"));
    SpeedButton5 = itemBotao(p, QStringLiteral("SpeedButton5"), QStringLiteral("Altera Pagamento"), 554, 26, 26, QStringLiteral("A"));
    SpeedButton2 = itemBotao(p, QStringLiteral("SpeedButton2"), QStringLiteral("Exclui Pagamento"), 554, 50, 26, QStringLiteral("-"));
    // PopupMenu2 is not a member of this class but an inherited one, so the base constructor must
    // have created it before this line runs.
    DBGrid2->SetPopupMenu(PopupMenu2);

    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Adiantamentos"));
    p = TabSheet2->ClientWidget();
    DBGrid3 = itemGrade(p, QStringLiteral("DBGrid3"), 2, 2, 548, 210);
    DBGrid3->AddColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 120);
    DBGrid3->AddColumn(QStringLiteral("EMPENHO"), QStringLiteral("Conta Contábil"), 200);
    DBGrid3->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100)->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    SpeedButton3 = itemBotao(p, QStringLiteral("SpeedButton3"), QStringLiteral("Inclui Adiantamento"), 554, 2, 26, QStringLiteral("+"));
    SpeedButton8 = itemBotao(p, QStringLiteral("SpeedButton8"), QStringLiteral("Exclui Adiantamentos"), 554, 26, 26, QStringLiteral("-"));

    TabSheet3 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet3->SetCaption(QStringLiteral("Ocorrências"));
    p = TabSheet3->ClientWidget();
    DBGrid4 = itemGrade(p, QStringLiteral("DBGrid4"), 2, 2, 548, 210);
    DBGrid4->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 76);
    DBGrid4->AddColumn(QStringLiteral("CODIGO_OCORRENCIA"), QStringLiteral("Código"), 50);
    DBGrid4->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 150);
    DBGrid4->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 70);
    DBGrid4->AddColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 130);
    DBGrid4->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 80)->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    SpeedButton7 = itemBotao(p, QStringLiteral("SpeedButton7"), QStringLiteral("Inclui Ocorrência"), 554, 2, 26, QStringLiteral("+"));
    SpeedButton10 = itemBotao(p, QStringLiteral("SpeedButton10"), QStringLiteral("Exclui Ocorrência"), 554, 26, 26, QStringLiteral("-"));
    // Hidden from the start and given an empty hint, so the page opens with just the add and
    // delete buttons. Code that shows it should set a hint as well.
    SpeedButton11 = itemBotao(p, QStringLiteral("SpeedButton11"), {}, 554, 50, 26, QStringLiteral("A"));
    SpeedButton11->SetVisible(false);

    TabSheet4 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet4"));
    TabSheet4->SetCaption(QStringLiteral("Devoluções"));
    p = TabSheet4->ClientWidget();
    // Shorter than the 210 pixels of the other pages to make room for the panel below: the grid
    // ends at 178 and the panel runs from 182 to 212, the same bottom edge as the full-height
    // grids.
    DBGrid5 = itemGrade(p, QStringLiteral("DBGrid5"), 2, 2, 548, 176);
    DBGrid5->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 60);
    DBGrid5->AddColumn(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("Espécie"), 54);
    DBGrid5->AddColumn(QStringLiteral("DESCRICAO_ESPECIE"), QStringLiteral("Descrição"), 104);
    DBGrid5->AddColumn(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), QStringLiteral("Un. Medida"), 70);
    DBGrid5->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 70)->SetAlignment(ui::taRightJustify);
    DBGrid5->AddColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Un."), 76)->SetAlignment(ui::taRightJustify);
    DBGrid5->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 84);
    SpeedButton13 = itemBotao(p, QStringLiteral("SpeedButton13"), QStringLiteral("Inclui Devolução"), 554, 2, 26, QStringLiteral("+"));
    SpeedButton14 = itemBotao(p, QStringLiteral("SpeedButton14"), QStringLiteral("Exclui Devolução"), 554, 26, 26, QStringLiteral("-"));
    SpeedButton15 = itemBotao(p, QStringLiteral("SpeedButton15"), {}, 554, 50, 26, QStringLiteral("A"));
    SpeedButton15->SetVisible(false);
    pnlDevolucaoFinanceira = new ui::TPanel(p, QStringLiteral("pnlDevolucaoFinanceira"));
    pnlDevolucaoFinanceira->SetBounds(2, 182, 548, 30);
    pnlDevolucaoFinanceira->SetCaption({});
    pnlDevolucaoFinanceira->SetBevelOuter(ui::bvNone);
    Label27 = forms::CriaRotulo(pnlDevolucaoFinanceira, QStringLiteral("Label27"), QStringLiteral("Financeiro"), 4, 8);
    // Only the position is set; the combo has neither a field nor a list at this point, so it
    // offers no choices until both are assigned.
    cmbDevolucaoFinanceiraDefault = new ui::TDBLookupComboBox(pnlDevolucaoFinanceira, QStringLiteral("cmbDevolucaoFinanceiraDefault"));
    cmbDevolucaoFinanceiraDefault->SetBounds(70, 4, 300, 21);

    // A notice whose caption is the whole message. Its parent is the group, not a tab, and it is
    // created after PageControl1, so when shown it lies over whichever page is open. It covers
    // only 300 by 40 pixels, so it does not by itself block the controls around it.
    pnlDesabilitaFinanceiro = new ui::TPanel(pai, QStringLiteral("pnlDesabilitaFinanceiro"));
    pnlDesabilitaFinanceiro->SetBounds(160, 200, 300, 40);
    pnlDesabilitaFinanceiro->SetCaption(QStringLiteral("Operação configurada para não gerar Financeiro"));
    pnlDesabilitaFinanceiro->SetColor(ui::clGray);
    pnlDesabilitaFinanceiro->SetVisible(false);
}

// Fits five bound controls in one row, from x 6 to 358 + 222 = 580 in a group 588 wide. The labels
// are not kept in members, so later code can reach them only by component name. The date is bound
// to DATA_ICMS, separate from the header's DATA.
void TCF_ItemFaturamentoDetalhe::CriaDemonstrativoIcms(QWidget* pai) {
    GroupBox5 = new ui::TGroupBox(pai, QStringLiteral("GroupBox5"));
    GroupBox5->SetBounds(6, 354, 588, 60);
    GroupBox5->SetCaption(QStringLiteral("Demonstrativo de ICMS"));
    forms::CriaRotulo(GroupBox5, QStringLiteral("Label28"), QStringLiteral("Data"), 6, 16);
    AdrockDBDateTimeEdit2 = new ui::TDBDateEdit(GroupBox5, QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->SetBounds(6, 32, 96, 21);
    AdrockDBDateTimeEdit2->SetDataField(QStringLiteral("DATA_ICMS"));
    forms::CriaRotulo(GroupBox5, QStringLiteral("Label29"), QStringLiteral("Cidade"), 106, 16);
    DBEdit3 = forms::CriaDBEdit(GroupBox5, QStringLiteral("DBEdit3"), QStringLiteral("CIDADE_ICMS"), 106, 32, 150);
    forms::CriaRotulo(GroupBox5, QStringLiteral("Label30"), QStringLiteral("Espécie"), 260, 16);
    DBEdit4 = forms::CriaDBEdit(GroupBox5, QStringLiteral("DBEdit4"), QStringLiteral("ESPECIE_ICMS"), 260, 32, 50);
    forms::CriaRotulo(GroupBox5, QStringLiteral("Label31"), QStringLiteral("Série"), 314, 16);
    DBEdit5 = forms::CriaDBEdit(GroupBox5, QStringLiteral("DBEdit5"), QStringLiteral("SERIE_ICMS"), 314, 32, 40);
    forms::CriaRotulo(GroupBox5, QStringLiteral("Label32"), QStringLiteral("Documentos"), 358, 16);
    DBEdit6 = forms::CriaDBEdit(GroupBox5, QStringLiteral("DBEdit6"), QStringLiteral("DOCUMENTO_ICMS"), 358, 32, 222);
}

// Its parent is the form itself, not GroupBox2, and alClient makes it fill what the docked panels
// leave. It is therefore the region that grows and shrinks with the window, though the grids
// inside keep their fixed size.
void TCF_ItemFaturamentoDetalhe::CriaDocumentosELotes() {
    PageControl2 = new ui::TPageControl(this, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(ui::alClient);

    // TabSheet6 is created before TabSheet5, so the referenced documents come first; the numbers
    // in the names do not give the tab order.
    TabSheet6 = new ui::TTabSheet(PageControl2, QStringLiteral("TabSheet6"));
    TabSheet6->SetCaption(QStringLiteral("Documentos Referenciados"));
    QWidget* p = TabSheet6->ClientWidget();
    cxGrid2 = itemGrade(p, QStringLiteral("cxGrid2"), 2, 2, 870, 150);
    cxGrid2->AddColumn(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR"), QStringLiteral("Nota"), 90);
    cxGrid2->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 50);
    cxGrid2->AddColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão"), 90);
    cxGrid2->AddColumn(QStringLiteral("BASE_CALCULO_ICMS"), QStringLiteral("Base ICMS"), 100);
    cxGrid2->AddColumn(QStringLiteral("VALOR_ICMS"), QStringLiteral("ICMS"), 90);
    cxGrid2->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 110);
    SpeedButton18 = itemBotao(p, QStringLiteral("SpeedButton18"), QStringLiteral("Inclui Nota Fiscal do Produtor"), 876, 2, 26, QStringLiteral("+"));
    SpeedButton20 = itemBotao(p, QStringLiteral("SpeedButton20"), QStringLiteral("Exclui Nota Fiscal do Produtor"), 876, 26, 26, QStringLiteral("-"));

    TabSheet5 = new ui::TTabSheet(PageControl2, QStringLiteral("TabSheet5"));
    TabSheet5->SetCaption(QStringLiteral("Lotes Abatidos"));
    p = TabSheet5->ClientWidget();
    DBGrid1 = itemGrade(p, QStringLiteral("DBGrid1"), 2, 2, 870, 150);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_LOTE"), QStringLiteral("Lote"), 90);
    DBGrid1->AddColumn(QStringLiteral("DATA_ABATE"), QStringLiteral("Data Abate"), 100);
    DBGrid1->AddColumn(QStringLiteral("ESPECIE"), QStringLiteral("Espécie(s)"), 500);
    DBGrid1->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 90);
    SpeedButton4 = itemBotao(p, QStringLiteral("SpeedButton4"), QStringLiteral("Adiciona Lote"), 876, 2, 26, QStringLiteral("+"));
    SpeedButton6 = itemBotao(p, QStringLiteral("SpeedButton6"), QStringLiteral("Remove Lote"), 876, 26, 26, QStringLiteral("-"));

    // The menu offers by right click and keyboard what the "+" and "-" buttons offer for batches.
    // Adding uses plain Insert, while deleting needs Ctrl+Delete, so a stray Delete key does not
    // match the shortcut.
    PopupMenu3 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Adiciona2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"),
                                    ui::ShortCut(ui::VK_INSERT, 0), {});
    MenuItem2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("MenuItem2"), QStringLiteral("&Modifica"), {}, {});
    // The item stays visible but greyed out, so a batch can be added or removed from this menu but
    // not modified.
    MenuItem2->SetEnabled(false);
    Exclui2 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"),
                                  ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    // Attached to the batch grid alone; the referenced documents grid on the other tab gets no
    // menu here.
    DBGrid1->SetPopupMenu(PopupMenu3);
}
