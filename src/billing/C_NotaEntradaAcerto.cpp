/*
 * Builds a smaller settlement form and connects its single-record controls to a data source. The
 * constructor creates a header strip and two pages, one with the amounts and ICMS data and one
 * with the batches, giving each bound control its field name. LigaFonte then hands one shared
 * source to those controls, which show no record before that. The batch grid is not part of that
 * step and needs a source of its own.
 */
#include "src/billing/C_NotaEntradaAcerto.h"

namespace {

// Caption and hint are both required, so no button is left without an explanation. The default
// width of 23 suits "..." and "X"; the batch buttons pass 90 because they carry a whole word.
ui::TSpeedButton* acertoBotao(QWidget* pai, const QString& nome, const QString& caption, const QString& hint, int left, int top,
                              int width = 23) {
    auto* b = new ui::TSpeedButton(pai, nome);
    b->SetBounds(left, top, width, 22);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetShowHint(true);
    return b;
}

}  // namespace

// Panels and pages come first because every later control needs the client widget of one of them
// as parent. Many labels are created without keeping the pointer, while Label40, Label44 and
// Label1 are stored so that code can change or hide them later.
TCF_NotaEntradaAcerto::TCF_NotaEntradaAcerto(QWidget* owner, const QString& name) : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhes do Acerto"));
    SetClientSize(560, 420);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    // Only the height is set, since alTop gives the panel the width of the form. The page control
    // below is alClient and takes the remaining space.
    Panel1->SetHeight(34);
    Panel1->SetCaption({});
    QWidget* topo = Panel1->ClientWidget();
    forms::CriaRotulo(topo, QStringLiteral("Label2"), QStringLiteral("Data"), 8, 10);
    DBText1 = forms::CriaDBTexto(topo, QStringLiteral("DBText1"), QStringLiteral("DATA"), 40, 10, 90);
    forms::CriaRotulo(topo, QStringLiteral("Label3"), QStringLiteral("Usuário"), 150, 10);
    DBText2 = forms::CriaDBTexto(topo, QStringLiteral("DBText2"), QStringLiteral("USUARIO"), 200, 10, 160);

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    // The ampersand marks the access key: Alt+E for this page, Alt+L for "Lotes". Keep the letters
    // different when adding a page.
    TabSheet1->SetCaption(QStringLiteral("G&eral"));
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("&Lotes"));

    QWidget* g = TabSheet1->ClientWidget();
    forms::CriaRotulo(g, QStringLiteral("Label4"), QStringLiteral("Ordem de Compra"), 8, 6);
    DBEdit29 = forms::CriaDBEdit(g, QStringLiteral("DBEdit29"), QStringLiteral("ID_ORDEM_COMPRA_GADO"), 8, 20, 90);
    SpeedButton27 = acertoBotao(g, QStringLiteral("SpeedButton27"), QStringLiteral("..."), QStringLiteral("Pesquisa Ordem de Compra"), 100, 20);
    forms::CriaRotulo(g, QStringLiteral("Label5"), QStringLiteral("Propriedade Rural"), 136, 6);
    DBEdit1 = forms::CriaDBEdit(g, QStringLiteral("DBEdit1"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 136, 20, 80);
    SpeedButton28 = acertoBotao(g, QStringLiteral("SpeedButton28"), QStringLiteral("..."), QStringLiteral("Pesquisa Propriedade Rural"), 218, 20);
    // Shows the property's description next to its code. It is fed by the same source as the
    // edits, so that source must supply DESCRICAO along with the settlement's own fields.
    DBText3 = forms::CriaDBTexto(g, QStringLiteral("DBText3"), QStringLiteral("DESCRICAO"), 246, 24, 290);

    forms::CriaRotulo(g, QStringLiteral("Label6"), QStringLiteral("Despesas Acessorias - Adicional de Custo"), 8, 50);
    DBEdit32 = forms::CriaDBEdit(g, QStringLiteral("DBEdit32"), QStringLiteral("ICMS_ORIGEM"), 8, 64, 120);
    forms::CriaRotulo(g, QStringLiteral("Label7"), QStringLiteral("Subtotal"), 230, 50);
    // Subtotal, deductions and net total are separate fields. Nothing on this form calculates one
    // from another, so whoever changes an amount must also update the totals in the record.
    DBEdit33 = forms::CriaDBEdit(g, QStringLiteral("DBEdit33"), QStringLiteral("VALOR_BRUTO"), 230, 64, 120);
    Label40 = forms::CriaRotulo(g, QStringLiteral("Label40"), QStringLiteral("Funrural"), 8, 94);
    DBEdit36 = forms::CriaDBEdit(g, QStringLiteral("DBEdit36"), QStringLiteral("VALOR_FUNRURAL"), 8, 108, 120);
    forms::CriaRotulo(g, QStringLiteral("Label8"), QStringLiteral("Adiantamento"), 136, 94);
    DBEdit37 = forms::CriaDBEdit(g, QStringLiteral("DBEdit37"), QStringLiteral("VALOR_ADIANTAMENTO"), 136, 108, 120);
    forms::CriaRotulo(g, QStringLiteral("Label9"), QStringLiteral("Total Líquido"), 264, 94);
    DBEdit38 = forms::CriaDBEdit(g, QStringLiteral("DBEdit38"), QStringLiteral("VALOR_LIQUIDO"), 264, 108, 120);

    forms::CriaRotulo(g, QStringLiteral("Label10"), QStringLiteral("Nota Fiscal do Produtor"), 8, 138);
    DBEdit39 = forms::CriaDBEdit(g, QStringLiteral("DBEdit39"), QStringLiteral("NOTA_FISCAL_PRODUTOR"), 8, 152, 420);
    SpeedButton29 = acertoBotao(g, QStringLiteral("SpeedButton29"), QStringLiteral("..."), QStringLiteral("Pesquisa Nota Fiscal do Produtor"), 430, 152);
    // Sits right after the lookup button, which ends at 430 + 23 = 453. It is meant to empty the
    // field, whereas the other small buttons open a search.
    SpeedButton1 = acertoBotao(g, QStringLiteral("SpeedButton1"), QStringLiteral("X"), QStringLiteral("Limpa Nota Fiscal do Produtor"), 456, 152);

    Label44 = forms::CriaRotulo(g, QStringLiteral("Label44"), QStringLiteral("Alíquota Funrural"), 8, 182);
    DBEdit40 = forms::CriaDBEdit(g, QStringLiteral("DBEdit40"), QStringLiteral("ALIQUOTA_FUNRURAL"), 8, 196, 80);
    Label1 = forms::CriaRotulo(g, QStringLiteral("Label1"), QStringLiteral("Despesa"), 136, 182);
    DBEdit2 = forms::CriaDBEdit(g, QStringLiteral("DBEdit2"), QStringLiteral("VALOR_DESPESAS"), 136, 196, 120);

    GroupBox1 = new ui::TGroupBox(g, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("&Demonstrativo de Crédito de ICMS - Gado"));
    GroupBox1->SetBounds(8, 228, 530, 70);
    // Positions from here on are relative to the inside of the group box, not the page: an edit at
    // 32 with height 21 ends at 53, within the group's 70.
    QWidget* icms = GroupBox1->ClientWidget();
    forms::CriaRotulo(icms, QStringLiteral("Label11"), QStringLiteral("Data"), 8, 18);
    DBDateEdit1 = new ui::TDBDateEdit(icms, QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetBounds(8, 32, 100, 21);
    // Restricts the control to a date without a time of day.
    DBDateEdit1->SetDateKind(ui::dtkDate);
    DBDateEdit1->SetDataField(QStringLiteral("DATA_ICMS"));
    forms::CriaRotulo(icms, QStringLiteral("Label12"), QStringLiteral("Espécie"), 116, 18);
    DBEdit3 = forms::CriaDBEdit(icms, QStringLiteral("DBEdit3"), QStringLiteral("ESPECIE_ICMS"), 116, 32, 140);
    forms::CriaRotulo(icms, QStringLiteral("Label13"), QStringLiteral("Município"), 264, 18);
    DBEdit4 = forms::CriaDBEdit(icms, QStringLiteral("DBEdit4"), QStringLiteral("CIDADE_ICMS"), 264, 32, 250);
    // Typed letters are turned into capitals, so "Campinas" is entered as "CAMPINAS". Of the edits
    // on this form, only the municipality is treated this way.
    DBEdit4->SetCharCase(ui::ecUpperCase);

    QWidget* l = TabSheet2->ClientWidget();
    SpeedButton31 = acertoBotao(l, QStringLiteral("SpeedButton31"), QStringLiteral("Incluir"), QStringLiteral("Incluir Lote"), 8, 6, 90);
    SpeedButton30 = acertoBotao(l, QStringLiteral("SpeedButton30"), QStringLiteral("Excluir"), QStringLiteral("Excluir Lote"), 104, 6, 90);
    DBGrid6 = new ui::TDBGrid(l, QStringLiteral("DBGrid6"));
    DBGrid6->SetBounds(8, 34, 530, 280);
    // Rows cannot be edited in place; batches come and go through the two buttons above the grid.
    DBGrid6->SetReadOnly(true);
    DBGrid6->AddColumn(QStringLiteral("ID_LOTE_ABATE"), QStringLiteral("Lote"), 80);
    DBGrid6->AddColumn(QStringLiteral("NUMERO_LOTE"), QStringLiteral("Número Lote"), 100);
    DBGrid6->AddColumn(QStringLiteral("SEQUENCIA"), QStringLiteral("Sequencia"), 80);
    DBGrid6->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 90);
    // Names the purchase order as the first field, and can be set only after DBEdit29 has been
    // created.
    FirstTabField = DBEdit29;
}

// Call it after construction, when all the controls exist. Calling it again with another source
// moves every listed control to that one.
void TCF_NotaEntradaAcerto::LigaFonte(db::DataSource* fonte) {
    // The list is kept by hand and holds all twelve edits the constructor creates. A new TDBEdit
    // must be added here too, or it stays blank although its field name is set.
    for (ui::TDBEdit* e : {DBEdit29, DBEdit1, DBEdit32, DBEdit33, DBEdit36, DBEdit37, DBEdit38, DBEdit39, DBEdit40, DBEdit2, DBEdit3, DBEdit4})
        e->SetDataSource(fonte);
    for (ui::TDBText* t : {DBText1, DBText2, DBText3}) t->SetDataSource(fonte);
    // Bound on its own because TDBDateEdit is a different type from those in the two lists above.
    DBDateEdit1->SetDataSource(fonte);
}
