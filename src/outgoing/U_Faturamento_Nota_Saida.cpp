/*
 * Edits one outgoing invoice with its items, discounts, transport data, tax lines and receivable
 * titles, the child lists being keyed by the invoice's SEQUENCIAL_NOTA_SAIDA. The invoice row
 * belongs to the calling list's query, which Nota() returns. FormShow reads the company's branch
 * and the calculation method first, because they choose the SQL and the formulas used later. Item,
 * discount and freight changes end in Atualiza_Totais, which writes new figures into the invoice
 * row. The stored procedures work on the database, so a pending edit is saved before they are
 * called and the rows they affect are read again afterwards.
 */
#include "src/outgoing/U_Faturamento_Nota_Saida.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_EntryGrid2.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/outgoing/FaturamentoNotaSaidaRegras.h"
#include "src/outgoing/NotaAvulsaCabecalho.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

// Points at the editor constructed last. The OnDestroy handler clears it only while it still
// points at the editor going away, so destroying an older instance does not wipe the pointer to a
// newer one.
TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

// The header with its stamp row.
const int kAlturaCabecalho = 134;

// The source is a parameter because not every bound edit shows the invoice row:
// DBEditTotalDescontos reads the discount sum through a source of its own.
ui::TDBEdit* fnsEdit(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = forms::CriaDBEdit(pai, nome, campo, left, top, width);
    e->SetDataSource(fonte);
    return e;
}

// A shown text: read-only, greyed.
ui::TDBEdit* fnsTexto(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = fnsEdit(pai, fonte, nome, campo, left, top, width);
    e->SetReadOnly(true);
    e->SetColor(ui::clBtnFace);
    // Takes the field out of the tab order, so that Tab goes from one editable field to the next.
    e->SetTabStop(false);
    return e;
}

// Unbound edits, for values that are not typed into the invoice row: the charge species, agent and
// payment condition of the titles page and the descriptions beside them. Their text is filled and
// read by code, with no data source behind it.
ui::TEdit* fnsEditSimples(QWidget* pai, const QString& nome, int left, int top, int width, bool somenteLeitura) {
    auto* e = new ui::TEdit(pai, nome);
    e->SetBounds(left, top, width, 21);
    if (somenteLeitura) {
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
        e->SetTabStop(false);
    }
    return e;
}

ui::TSpeedButton* fnsBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int top, int width) {
    auto* b = new ui::TSpeedButton(pai, nome);
    b->SetBounds(left, top, width, 24);
    b->SetCaption(caption);
    return b;
}

}  // namespace

// The order of the calls matters. PageControl1 has to exist before the pages are built,
// CriaTitulos comes last of them because its menu entries point at the sheets made before it, and
// LigaEventos needs the controls and datasets it hooks.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Nota_Saida")),
      Q_Item_Saida(db::Data_Base()),
      Upd_Item_Saida(db::Data_Base()),
      Q_Desconto_Nota(db::Data_Base()),
      Upd_Desconto_Nota(db::Data_Base()),
      Q_Total_Desconto(db::Data_Base()),
      Q_Tributacao_Saida(db::Data_Base()),
      Q_Titulos(db::Data_Base()),
      Q_Totais(db::Data_Base()),
      Q_ValidaPedido(db::Data_Base()) {
    F_Faturamento_Nota_Saida = this;
    SetCaption(QStringLiteral("Detalhes Nota Fiscal"));
    SetClientSize(800, 600);
    CriaDatasets();

    CriaCabecalho();
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    CriaItens();
    CriaTransporte();
    CriaValores();
    CriaTitulos();
    LigaEventos();
    OnDestroy = [this](ui::TObject*) {
        if (F_Faturamento_Nota_Saida == this) F_Faturamento_Nota_Saida = nullptr;
    };
}

// Builds the header and binds it to DS_Nota, which receives its dataset later, when NovoRegistro,
// AlteraRegistro or ExcluiRegistro hands over the list's query. The stamp labels are kept in
// members, unlike the other labels here, because FormShow hides them together with their edits.
void TF_Faturamento_Nota_Saida::CriaCabecalho() {
    db::DataSource* ds = &DS_Nota;
    PanelCabecalho = new ui::TPanel(this, QStringLiteral("PanelCabecalho"));
    PanelCabecalho->SetAlign(ui::alTop);
    PanelCabecalho->SetHeight(kAlturaCabecalho);
    PanelCabecalho->SetCaption({});
    QWidget* p = PanelCabecalho->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelNota"), QStringLiteral("Número"), 8, 4);
    DBEditNota = fnsEdit(p, ds, QStringLiteral("DBEditNota"), QStringLiteral("NOTA_SAIDA"), 8, 20, 80);
    forms::CriaRotulo(p, QStringLiteral("LabelEspecie"), QStringLiteral("Espécie"), 96, 4);
    DBEditEspecie = fnsEdit(p, ds, QStringLiteral("DBEditEspecie"), QStringLiteral("ESPECIE"), 96, 20, 50);
    forms::CriaRotulo(p, QStringLiteral("LabelSerie"), QStringLiteral("Série"), 154, 4);
    DBEditSerie = fnsEdit(p, ds, QStringLiteral("DBEditSerie"), QStringLiteral("SERIE"), 154, 20, 40);
    forms::CriaRotulo(p, QStringLiteral("LabelPedido"), QStringLiteral("Pedido"), 202, 4);
    DBEditPedido = fnsEdit(p, ds, QStringLiteral("DBEditPedido"), QStringLiteral("NUMERO_PEDIDO"), 202, 20, 80);
    b_pedido = forms::CriaBotaoPesquisa(p, QStringLiteral("b_pedido"), 284, 19);
    forms::CriaRotulo(p, QStringLiteral("LabelEmissao"), QStringLiteral("Emissão"), 316, 4);
    DBDateEmissao = forms::CriaDBDateEdit(p, QStringLiteral("DBDateEmissao"), QStringLiteral("DATA_EMISSAO"), 316, 20);
    DBDateEmissao->SetDataSource(ds);
    forms::CriaRotulo(p, QStringLiteral("LabelSaida"), QStringLiteral("Saída"), 434, 4);
    DBDateSaida = forms::CriaDBDateEdit(p, QStringLiteral("DBDateSaida"), QStringLiteral("DATA_SAIDA"), 434, 20);
    DBDateSaida->SetDataSource(ds);
    forms::CriaRotulo(p, QStringLiteral("LabelCliente"), QStringLiteral("Cliente"), 8, 46);
    DBEditCliente = fnsEdit(p, ds, QStringLiteral("DBEditCliente"), QStringLiteral("CODIGO_CLIENTE"), 8, 62, 70);
    b_cliente = forms::CriaBotaoPesquisa(p, QStringLiteral("b_cliente"), 80, 61);
    // Shown text that follows CODIGO_CLIENTE: DBEditClienteExit looks the name up and writes it
    // into the row. The category and carrier descriptions work the same way with their own exit
    // handlers.
    DBEditRazaoSocial = fnsTexto(p, ds, QStringLiteral("DBEditRazaoSocial"), QStringLiteral("RAZAO_SOCIAL"), 106, 62, 280);
    forms::CriaRotulo(p, QStringLiteral("LabelCategoria"), QStringLiteral("Categoria Nota"), 396, 46);
    DBEditCategoria = fnsEdit(p, ds, QStringLiteral("DBEditCategoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 396, 62, 60);
    b_categoria = forms::CriaBotaoPesquisa(p, QStringLiteral("b_categoria"), 458, 61);
    DBEditDescricaoCategoria =
        fnsTexto(p, ds, QStringLiteral("DBEditDescricaoCategoria"), QStringLiteral("DESCRICAO_CATEGORIA"), 484, 62, 300);
    LabelSelo = forms::CriaRotulo(p, QStringLiteral("LabelSelo"), QStringLiteral("Selo Fiscal"), 8, 88);
    DBEditSeloNumero = fnsEdit(p, ds, QStringLiteral("DBEditSeloNumero"), QStringLiteral("SELO_FISCAL_NUMERO"), 8, 104, 90);
    DBEditSeloDigito = fnsEdit(p, ds, QStringLiteral("DBEditSeloDigito"), QStringLiteral("SELO_FISCAL_DIGITO"), 100, 104, 30);
    LabelSeloSerie = forms::CriaRotulo(p, QStringLiteral("LabelSeloSerie"), QStringLiteral("Série"), 138, 88);
    DBEditSeloSerie = fnsEdit(p, ds, QStringLiteral("DBEditSeloSerie"), QStringLiteral("SELO_FISCAL_SERIE"), 138, 104, 50);
}

// Builds the items page from its edges inwards: the button panel is aligned to the top, the footer
// to the bottom, and the grid takes the space left between them.
void TF_Faturamento_Nota_Saida::CriaItens() {
    db::DataSource* ds = &DS_Nota;
    TabItens = new ui::TTabSheet(PageControl1, QStringLiteral("TabItens"));
    TabItens->SetCaption(QStringLiteral("&Itens"));
    QWidget* aba = TabItens->ClientWidget();
    PanelItens = new ui::TPanel(aba, QStringLiteral("PanelItens"));
    PanelItens->SetAlign(ui::alTop);
    PanelItens->SetHeight(32);
    PanelItens->SetCaption({});
    B_Adiciona_Item = fnsBotao(PanelItens->ClientWidget(), QStringLiteral("B_Adiciona_Item"), QStringLiteral("&Adiciona"), 8, 4, 96);
    B_Modifica_Item = fnsBotao(PanelItens->ClientWidget(), QStringLiteral("B_Modifica_Item"), QStringLiteral("&Modifica"), 108, 4, 96);
    B_Exclui_Item = fnsBotao(PanelItens->ClientWidget(), QStringLiteral("B_Exclui_Item"), QStringLiteral("&Exclui"), 208, 4, 96);

    auto* rodape = new ui::TPanel(aba, QStringLiteral("PanelRodapeItens"));
    rodape->SetAlign(ui::alBottom);
    rodape->SetHeight(160);
    rodape->SetCaption({});
    QWidget* r = rodape->ClientWidget();
    GroupBoxVolumes = new ui::TGroupBox(r, QStringLiteral("GroupBoxVolumes"));
    GroupBoxVolumes->SetBounds(4, 2, 624, 62);
    GroupBoxVolumes->SetCaption(QStringLiteral("&Características dos Volumes"));
    QWidget* v = GroupBoxVolumes->ClientWidget();
    // Each row names the member that will hold the edit, by address, so that the loop below can
    // create the control and store it in one step. A new volume field needs just a row here, as
    // long as the group box has room for it.
    const struct {
        ui::TDBEdit** edit;
        const char* nome;
        const char* campo;
        const char* rotulo;
        int width;
    } volumes[] = {
        {&DBEditEspecieVolumes, "DBEditEspecieVolumes", "ESPECIE_VOLUMES", "Espécie", 150},
        {&DBEditQuantidadeVolumes, "DBEditQuantidadeVolumes", "QUANTIDADE_VOLUMES", "Quantidade", 100},
        {&DBEditMarca, "DBEditMarca", "MARCA", "Marca", 120},
        {&DBEditPesoLiquido, "DBEditPesoLiquido", "PESO_LIQUIDO", "Peso Líquido", 100},
        {&DBEditPesoBruto, "DBEditPesoBruto", "PESO_BRUTO", "Peso Bruto", 100},
    };
    // Running x position of the next edit: its width plus a gap of 8 is added after each one. The
    // five edits start at 8, 166, 274, 402 and 510, and the last ends at 610, inside the box's
    // width of 624.
    int left = 8;
    for (const auto& c : volumes) {
        forms::CriaRotulo(v, QStringLiteral("Label_") + QString::fromLatin1(c.campo), QString::fromUtf8(c.rotulo), left, 16);
        *c.edit = fnsEdit(v, ds, QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), left, 32, c.width);
        left += c.width + 8;
    }
    forms::CriaRotulo(r, QStringLiteral("LabelTotalProdutosItens"), QStringLiteral("Total Produtos"), 640, 18);
    DBEditTotalProdutosItens =
        fnsTexto(r, ds, QStringLiteral("DBEditTotalProdutosItens"), QStringLiteral("TOTAL_PRODUTOS"), 640, 34, 120);
    GroupBoxObservacaoCorpo = new ui::TGroupBox(r, QStringLiteral("GroupBoxObservacaoCorpo"));
    GroupBoxObservacaoCorpo->SetBounds(4, 68, 788, 88);
    GroupBoxObservacaoCorpo->SetCaption(QStringLiteral("&Observação Corpo"));
    DBMemoObservacaoCorpo = new ui::TDBMemo(GroupBoxObservacaoCorpo->ClientWidget(), QStringLiteral("DBMemoObservacaoCorpo"));
    DBMemoObservacaoCorpo->SetBounds(8, 18, 772, 62);
    DBMemoObservacaoCorpo->SetDataSource(ds);
    DBMemoObservacaoCorpo->SetDataField(QStringLiteral("OBSERVACOES_CORPO"));

    DBGridItens = new ui::TDBGrid(aba, QStringLiteral("DBGridItens"));
    DBGridItens->SetAlign(ui::alClient);
    DBGridItens->SetReadOnly(true);
    DBGridItens->SetDataSource(&DS_Item_Saida);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"CODIGO_PRODUTO", "Produto", 60},       {"DESCRICAO_PRODUTO", "Descrição", 150},
                   {"QUANTIDADE", "Qtde", 66},              {"PESO", "Peso", 66},
                   {"DESCRICAO_TIPO_UNIDADE", "Unidade", 56}, {"VALOR_UNITARIO", "Valor Unitário", 86},
                   {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 100}, {"DESCONTO", "Desc. (%)", 60},
                   {"VALOR_TOTAL", "Valor Total", 80}};
    // Field names are plain ASCII and go through fromLatin1. The titles carry accents, as in
    // "Descrição", and have to be decoded as UTF-8 or they would show wrong characters.
    for (const auto& c : colunas) DBGridItens->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    PopupMenuItens = new ui::TPopupMenu(this, QStringLiteral("PopupMenuItens"));
    // Makes a menu action that presses the matching button. Going through the button keeps one
    // rule for both: when FormShow leaves the button disabled, the menu entry and its shortcut do
    // nothing. The button is captured by value because this lambda and its parameter are gone when
    // the menu is used.
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("AdicionaItem1"), QStringLiteral("&Adiciona"),
                                        ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Item));
    ModificaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("ModificaItem1"), QStringLiteral("&Modifica"),
                                        ui::ShortCut(ui::VK_RETURN, 0), clica(B_Modifica_Item));
    // Deleting asks for Ctrl+Delete, while adding and modifying take plain Insert and Enter.
    ExcluiItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("ExcluiItem1"), QStringLiteral("&Exclui"),
                                      ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Item));
    DBGridItens->SetPopupMenu(PopupMenuItens);
}

void TF_Faturamento_Nota_Saida::CriaTransporte() {
    db::DataSource* ds = &DS_Nota;
    TabTransporte = new ui::TTabSheet(PageControl1, QStringLiteral("TabTransporte"));
    TabTransporte->SetCaption(QStringLiteral("Trans&porte"));
    QWidget* p = TabTransporte->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelTransportadora"), QStringLiteral("Transportadora"), 8, 8);
    DBEditTransportadora = fnsEdit(p, ds, QStringLiteral("DBEditTransportadora"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8, 24, 70);
    b_transportadora = forms::CriaBotaoPesquisa(p, QStringLiteral("b_transportadora"), 80, 23);
    DBEditRazaoTransportadora =
        fnsTexto(p, ds, QStringLiteral("DBEditRazaoTransportadora"), QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), 106, 24, 340);
    forms::CriaRotulo(p, QStringLiteral("LabelFrete"), QStringLiteral("Valor Frete"), 8, 54);
    DBEditFrete = fnsEdit(p, ds, QStringLiteral("DBEditFrete"), QStringLiteral("FRETE"), 8, 70, 100);
    forms::CriaRotulo(p, QStringLiteral("LabelAliquotaFrete"), QStringLiteral("Alíquota Frete"), 116, 54);
    DBEditAliquotaFrete = fnsEdit(p, ds, QStringLiteral("DBEditAliquotaFrete"), QStringLiteral("ALIQUOTA_FRETE"), 116, 70, 80);
    forms::CriaRotulo(p, QStringLiteral("LabelPercentualFrete"), QStringLiteral("%"), 200, 74);
    DBRadioTipoFrete = new ui::TDBRadioGroup(p, QStringLiteral("DBRadioTipoFrete"));
    DBRadioTipoFrete->SetBounds(228, 52, 218, 42);
    DBRadioTipoFrete->SetCaption(QStringLiteral("Tipo Frete"));
    DBRadioTipoFrete->SetColumns(2);
    DBRadioTipoFrete->SetItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    // Paired by position with the captions above: choosing CIF stores C in TIPO_FRETE and choosing
    // FOB stores F. The two lists have to keep the same order and length.
    DBRadioTipoFrete->SetValues({QStringLiteral("C"), QStringLiteral("F")});
    DBRadioTipoFrete->SetDataSource(ds);
    DBRadioTipoFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
}

// Builds the values page. Its edits and memo mostly show the invoice row, while the discount sum,
// the discount grid and the tax grid have sources of their own and are refreshed separately by
// ReabreDescontos and B_GerarClick.
void TF_Faturamento_Nota_Saida::CriaValores() {
    db::DataSource* ds = &DS_Nota;
    TabValores = new ui::TTabSheet(PageControl1, QStringLiteral("TabValores"));
    TabValores->SetCaption(QStringLiteral("&Valores"));
    QWidget* p = TabValores->ClientWidget();

    GroupBoxTotais = new ui::TGroupBox(p, QStringLiteral("GroupBoxTotais"));
    GroupBoxTotais->SetBounds(4, 4, 170, 168);
    GroupBoxTotais->SetCaption(QStringLiteral("Totais Nota"));
    QWidget* t = GroupBoxTotais->ClientWidget();
    forms::CriaRotulo(t, QStringLiteral("LabelProdutos"), QStringLiteral("Produtos"), 8, 18);
    DBEditTotalProdutos = fnsTexto(t, ds, QStringLiteral("DBEditTotalProdutos"), QStringLiteral("TOTAL_PRODUTOS"), 8, 34, 150);
    forms::CriaRotulo(t, QStringLiteral("LabelDescontos"), QStringLiteral("Descontos"), 8, 62);
    // This sum comes from Q_Total_Desconto and so from the stored discounts. Rows posted in the
    // grid but not yet saved are not in it until ReabreDescontos or PageControl1Change reads it
    // again.
    DBEditTotalDescontos = fnsTexto(t, &DS_Total_Desconto, QStringLiteral("DBEditTotalDescontos"), QStringLiteral("TOTAL"), 8, 78, 150);
    forms::CriaRotulo(t, QStringLiteral("LabelTotal"), QStringLiteral("Total"), 8, 106);
    DBEditValorTotal = fnsTexto(t, ds, QStringLiteral("DBEditValorTotal"), QStringLiteral("VALOR_TOTAL"), 8, 122, 150);

    GroupBoxDescontos = new ui::TGroupBox(p, QStringLiteral("GroupBoxDescontos"));
    GroupBoxDescontos->SetBounds(180, 4, 330, 168);
    GroupBoxDescontos->SetCaption(QStringLiteral("&Descontos"));
    QWidget* d = GroupBoxDescontos->ClientWidget();
    PanelDescontos = new ui::TPanel(d, QStringLiteral("PanelDescontos"));
    PanelDescontos->SetBounds(8, 16, 314, 30);
    PanelDescontos->SetCaption({});
    B_Adiciona_Desconto = fnsBotao(PanelDescontos->ClientWidget(), QStringLiteral("B_Adiciona_Desconto"), QStringLiteral("A&diciona"), 4, 3, 96);
    B_Modifica_Desconto = fnsBotao(PanelDescontos->ClientWidget(), QStringLiteral("B_Modifica_Desconto"), QStringLiteral("Modi&fica"), 104, 3, 96);
    B_Exclui_Desconto = fnsBotao(PanelDescontos->ClientWidget(), QStringLiteral("B_Exclui_Desconto"), QStringLiteral("E&xclui"), 204, 3, 96);
    DBGridDescontos = new ui::TDBGrid(d, QStringLiteral("DBGridDescontos"));
    DBGridDescontos->SetBounds(8, 50, 314, 110);
    DBGridDescontos->SetDataSource(&DS_Desconto_Nota);
    ui::TColumn* tipo = DBGridDescontos->AddColumn(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 150);
    // The grid edits the description, and Q_Desconto_NotaBeforePost derives the stored code from
    // it. The list offers four types, though the query can also describe rows of two more,
    // "Suframa" and "ICMS Dispensado". A changed wording has to agree with the query's CASE and
    // with outgoing::TipoDesconto.
    tipo->SetPickList({QStringLiteral("Promocional"), QStringLiteral("Especial"), QStringLiteral("Concedido"), QStringLiteral("Troca")});
    DBGridDescontos->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 110);

    GroupBoxObservacoes = new ui::TGroupBox(p, QStringLiteral("GroupBoxObservacoes"));
    GroupBoxObservacoes->SetBounds(516, 4, 276, 168);
    GroupBoxObservacoes->SetCaption(QStringLiteral("&Observações"));
    DBMemoObservacoes = new ui::TDBMemo(GroupBoxObservacoes->ClientWidget(), QStringLiteral("DBMemoObservacoes"));
    DBMemoObservacoes->SetBounds(8, 18, 260, 142);
    DBMemoObservacoes->SetDataSource(ds);
    DBMemoObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));

    GroupBoxTributacao = new ui::TGroupBox(p, QStringLiteral("GroupBoxTributacao"));
    GroupBoxTributacao->SetBounds(4, 176, 788, 212);
    GroupBoxTributacao->SetCaption(QStringLiteral("&Tributação de Impostos"));
    QWidget* g = GroupBoxTributacao->ClientWidget();
    B_Gerar = fnsBotao(g, QStringLiteral("B_Gerar"), QStringLiteral("Gerar"), 8, 18, 80);
    forms::CriaRotulo(g, QStringLiteral("LabelNatureza"), QStringLiteral("Natureza Operação"), 100, 23);
    DBEditNatureza = fnsTexto(g, ds, QStringLiteral("DBEditNatureza"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), 214, 19, 80);
    DBEditDescricaoNatureza =
        fnsTexto(g, ds, QStringLiteral("DBEditDescricaoNatureza"), QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"), 298, 19, 300);
    DBGridTributacao = new ui::TDBGrid(g, QStringLiteral("DBGridTributacao"));
    DBGridTributacao->SetBounds(8, 48, 772, 156);
    DBGridTributacao->SetReadOnly(true);
    DBGridTributacao->SetDataSource(&DS_Tributacao_Saida);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"DESCRICAO_TIPO_IMPOSTO", "Imposto", 150}, {"DESCRICAO_TRIBUTACAO", "Tributação", 120},
                   {"CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 120}, {"BASE_CALCULO", "Base Cálculo", 110},
                   {"ALIQUOTA", "Alíquota", 80}, {"IMPOSTO_DEBITADO", "Valor", 110}};
    for (const auto& c : colunas) DBGridTributacao->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
}

// Builds the titles page. Charge species, agent and condition are unbound inputs for generating or
// adding titles: Q_TitulosAfterOpen fills the first two from an existing title, FormShow fills the
// condition from the invoice, and the title commands read their text.
void TF_Faturamento_Nota_Saida::CriaTitulos() {
    TabTitulos = new ui::TTabSheet(PageControl1, QStringLiteral("TabTitulos"));
    TabTitulos->SetCaption(QStringLiteral("Tít&ulos"));
    QWidget* aba = TabTitulos->ClientWidget();
    auto* topo = new ui::TPanel(aba, QStringLiteral("PanelTitulos"));
    topo->SetAlign(ui::alTop);
    topo->SetHeight(118);
    topo->SetCaption({});
    QWidget* p = topo->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelEspecieCobranca"), QStringLiteral("Espécie Cobrança"), 8, 6);
    EditEspecieCobranca = fnsEditSimples(p, QStringLiteral("EditEspecieCobranca"), 130, 2, 60, false);
    b_especie_cobranca = forms::CriaBotaoPesquisa(p, QStringLiteral("b_especie_cobranca"), 192, 1);
    EditDescricaoEspecieCobranca = fnsEditSimples(p, QStringLiteral("EditDescricaoEspecieCobranca"), 218, 2, 300, true);
    forms::CriaRotulo(p, QStringLiteral("LabelRepresentante"), QStringLiteral("Agente Venda"), 8, 32);
    EditRepresentante = fnsEditSimples(p, QStringLiteral("EditRepresentante"), 130, 28, 60, false);
    b_representante = forms::CriaBotaoPesquisa(p, QStringLiteral("b_representante"), 192, 27);
    EditNomeRepresentante = fnsEditSimples(p, QStringLiteral("EditNomeRepresentante"), 218, 28, 300, true);
    forms::CriaRotulo(p, QStringLiteral("LabelCondicao"), QStringLiteral("Condição Pagamento"), 8, 58);
    EditCondicao = fnsEditSimples(p, QStringLiteral("EditCondicao"), 130, 54, 60, false);
    // "0" stands for no condition chosen: EditCondicaoExit shows no description for it and
    // B_Gerar_TitulosClick refuses it like an empty text.
    EditCondicao->SetText(QStringLiteral("0"));
    b_condicao = forms::CriaBotaoPesquisa(p, QStringLiteral("b_condicao"), 192, 53);
    EditDescricaoCondicao = fnsEditSimples(p, QStringLiteral("EditDescricaoCondicao"), 218, 54, 300, true);
    B_Gerar_Titulos = fnsBotao(p, QStringLiteral("B_Gerar_Titulos"), QStringLiteral("G&erar Títulos "), 8, 86, 120);
    B_Adiciona_Titulo = fnsBotao(p, QStringLiteral("B_Adiciona_Titulo"), QStringLiteral("Adiciona&r Títulos"), 134, 86, 130);
    B_Modifica_Titulo = fnsBotao(p, QStringLiteral("B_Modifica_Titulo"), QStringLiteral("&Modificar Títu&los"), 270, 86, 130);

    DBGridTitulos = new ui::TDBGrid(aba, QStringLiteral("DBGridTitulos"));
    DBGridTitulos->SetAlign(ui::alClient);
    DBGridTitulos->SetReadOnly(true);
    DBGridTitulos->SetDataSource(&DS_Titulos);
    // The order counts here: FormShow retitles Columns(5), which is DESCRICAO_EMPENHO, according
    // to the chart-of-accounts setting. A column inserted before it would make that line rename
    // the wrong one.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"DESCRICAO_BANCO", "Banco", 120},     {"DATA_EMISSAO", "Data Emissão", 84},
                   {"DATA_VENCIMENTO", "Vencimento", 84}, {"NUMERO_TITULO", "Número Título", 100},
                   {"VALOR", "Valor", 90},                {"DESCRICAO_EMPENHO", "Empenho", 110},
                   {"DATA_BAIXA", "Data Baixa", 84},      {"VALOR_RECEBIDO", "Valor Recebido", 96}};
    for (const auto& c : colunas) DBGridTitulos->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    // Makes a menu entry that opens a page. It calls PageControl1Change itself, so the discount
    // sum is refreshed on this path whether or not SetActivePage raises OnChange. The sheet is
    // captured by value because the entry outlives this function.
    auto pagina = [this](const char* nome, const char* caption, ui::TTabSheet* folha) {
        return forms::CriaItemMenu(PopupMenu1, QString::fromLatin1(nome), QString::fromUtf8(caption), {},
                                   [this, folha](ui::TObject*) {
                                       PageControl1->SetActivePage(folha);
                                       PageControl1Change(PageControl1);
                                   });
    };
    Itens1 = pagina("Itens1", "&Itens", TabItens);
    Transporte1 = pagina("Transporte1", "Trans&porte", TabTransporte);
    Valores1 = pagina("Valores1", "&Valores", TabValores);
    Titulos1 = pagina("Titulos1", "Tít&ulos", TabTitulos);
}

namespace {

// Handed to GravaLogAuditoria with the entries AuditaItem writes, so the log of item changes is
// kept under one form name.
const QString kFormFaturamento = QStringLiteral("F_Faturamento_Nota_Saida");

// The discounted unit price of an item row, as the statements write it.
const QString kPrecoLiquido = QStringLiteral("(I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100)");

// The base of an item with lots (plain) or of every item (method C): the weight for a
// product sold by the kilo without a unit of its own, the product's gross weight for
// an item in kilos, else the quantity. `peso` is the item's weight or its lots' sum.
QString fnsBaseLote(const QString& peso) {
    // The text of `peso` is put into the CASE as it is, so it must be a single-value expression
    // over the alias I. With no unit on the item and a product in KG, a weight of 12.5 gives a
    // base of 12.5. With no unit and a product not in KG, the quantity counts. With KG on the item
    // itself, the product's PESO_BRUTO is taken.
    return QStringLiteral("CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN ") + peso +
           QStringLiteral(" ELSE I.QUANTIDADE END WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN P.PESO_BRUTO ELSE I.QUANTIDADE END");
}

// Columns shared by the variants of the item list. The trailing comma expects the statement to add
// its own QUANTIDADE and VALOR_TOTAL. ID_ITEM_SAIDA_PRODUTO has to stay first, because the plain
// list sorts its union by column 1. CODIGO_UNIDADE_MEDIDA is the product's unit here, not the
// item's.
const QString kColunasItem = QStringLiteral(
    "I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA,"
    " I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO, I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS,"
    " I.ALIQUOTA_REDUCAO, P.CODIGO_UNIDADE_MEDIDA, P.CODIGO_PRODUTO, P.DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, P.MARCA,"
    " DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE,");

// Weight of one item as the sum of its lots, tied to the outer alias I. SUM over no rows gives
// null rather than 0, so it is meant for items known to have lots.
const QString kLotesItem = QStringLiteral(
    "(SELECT SUM(L.PESO) FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");
// True for an item without lot rows. The plain totals use it to choose between valuing an item by
// its quantity and valuing it by the weight of its lots.
const QString kSemLotes = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)");

// Closes before binding, so that Open runs the statement with the new key instead of leaving the
// earlier rows in place. A null key equals nothing in SQL, which leaves the lists empty, while the
// discount sum still returns its one row with 0.
void fnsReabre(db::Query& q, const QVariant& chave) {
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    q.Open();
}

// The oldest search dialog over a word-search statement: the chosen value, or null.
QVariant fnsPesquisa(const QStringList& sql, int resultado) {
    // F_PesquisaGlobal is one shared dialog, so its query is closed before its statement is
    // replaced. The statement has to contain :wordsearch to go with WordSearch, and the callers
    // here pass 2 because the code is their second column.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = sql;
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

}  // namespace

// Writes the statements and connects the cached updates; no query is opened here. Items, titles
// and totals have two variants each, a plain one and one for the companies EmpresaFrigorifico
// recognises. The plain one is set first, and the other is chosen when FormShow or Atualiza_Totais
// knows the company.
void TF_Faturamento_Nota_Saida::CriaDatasets() {
    Q_Item_Saida.Name = QStringLiteral("Q_Item_Saida");
    // Joins items valued by themselves with items valued by their lots. In the second part
    // QUANTIDADE is the lots' weight, not the stored quantity. An example of the first part: an
    // item by weight without a unit of its own, weighing 10.5 at 4.00 with 10 % discount, has a
    // net price of 3.60 and a VALOR_TOTAL of 37.80.
    Q_Item_Saida_Plano = {
        QStringLiteral("SELECT /*PRG# 4492*/ ") + kColunasItem, QStringLiteral("       I.QUANTIDADE,"),
        QStringLiteral("       ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"),
        QStringLiteral("                  WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END * ") + kPrecoLiquido +
            QStringLiteral(", 2) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND ") + kSemLotes,
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT /*PRG# 4492*/ ") + kColunasItem, QStringLiteral("       ") + kLotesItem + QStringLiteral(" QUANTIDADE,"),
        QStringLiteral("       ROUND(") + fnsBaseLote(kLotesItem) + QStringLiteral(" * ") + kPrecoLiquido + QStringLiteral(", 2) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND NOT ") + kSemLotes,
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY 1")};
    // Here the lots are not consulted: an item is valued from its own PESO through fnsBaseLote,
    // and QUANTIDADE is the stored one. The result has the same column names as the plain list, so
    // the grid and the handlers work with either.
    Q_Item_Saida_MetodoC = {
        QStringLiteral("SELECT /*PRG# 4492*/ ") + kColunasItem, QStringLiteral("       I.QUANTIDADE,"),
        QStringLiteral("       ROUND(") + fnsBaseLote(QStringLiteral("I.PESO")) + QStringLiteral(" * ") + kPrecoLiquido +
            QStringLiteral(", 2) VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY I.ID_ITEM_SAIDA_PRODUTO")};
    Q_Item_Saida.SQL = Q_Item_Saida_Plano;
    // Posted changes stay in the dataset's cache until they are applied, and Upd_Item_Saida
    // supplies the statements. The joined product columns and the computed VALOR_TOTAL can
    // therefore sit in the row without being written to the table.
    Q_Item_Saida.CachedUpdates = true;
    Q_Item_Saida.UpdateObject = &Upd_Item_Saida;
    // The row is found by OLD_ID_ITEM_SAIDA_PRODUTO, the key as it was read. VALOR_TOTAL is not
    // among the columns: it is worked out again by the SELECT when the list is reopened.
    Upd_Item_Saida.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.ITEM_SAIDA_PRODUTO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,"),
        QStringLiteral("       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,"),
        QStringLiteral("       VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       ALIQUOTA_ICMS = :ALIQUOTA_ICMS, ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO"),
        QStringLiteral(" WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")};
    Upd_Item_Saida.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 4492*/ INTO ORBEX_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA,"),
        QStringLiteral("       CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)"),
        QStringLiteral("VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,"),
        QStringLiteral("       :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS,"),
        QStringLiteral("       :ALIQUOTA_REDUCAO)")};
    Upd_Item_Saida.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 4492*/ FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")};

    // The key of a discount is SEQUENCIAL_NOTA_SAIDA_DESCONTO, which the manual invoice's
    // discounts use too; the shipping-list screens know it as ID_NOTA_SAIDA_DESCONTO.
    Q_Desconto_Nota.Name = QStringLiteral("Q_Desconto_Nota");
    Q_Desconto_Nota.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ D.SEQUENCIAL_NOTA_SAIDA_DESCONTO ID_NOTA_SAIDA_DESCONTO, D.SEQUENCIAL_NOTA_SAIDA, D.TIPO,"),
        QStringLiteral("       D.VALOR, CASE D.TIPO WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido'"),
        QStringLiteral("                    WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END DESCRICAO_TIPO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY D.SEQUENCIAL_NOTA_SAIDA_DESCONTO")};
    // Cached so that discounts can be applied by AoGravar together with the invoice whose totals
    // they change, instead of being stored as soon as the grid posts them.
    Q_Desconto_Nota.CachedUpdates = true;
    Q_Desconto_Nota.UpdateObject = &Upd_Desconto_Nota;
    Upd_Desconto_Nota.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_MAT.NOTA_SAIDA_DESCONTO SET TIPO = :TIPO, VALOR = :VALOR"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")};
    Upd_Desconto_Nota.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 4492*/ INTO ORBEX_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO,"),
        QStringLiteral("       VALOR) VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)")};
    Upd_Desconto_Nota.DeleteSQL = {QStringLiteral(
        "DELETE /*PRG# 4492*/ FROM ORBEX_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")};
    // NVL turns the sum of no rows into 0, so an invoice without discounts shows 0,00 style text
    // and not an empty field.
    Q_Total_Desconto.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(SUM(VALOR), 0) TOTAL FROM ORBEX_MAT.NOTA_SAIDA_DESCONTO"),
                            QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};

    // The tax lines are read-only here; B_GerarClick has them produced and reads them again. The
    // left join keeps a line whose tax type has no description row. Type 5, "Substituição", is the
    // one the totals query picks for ICMS_ST.
    Q_Tributacao_Saida.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ T.ID_TRIBUTACAO_SAIDA, T.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO,"),
        QStringLiteral("       T.CODIGO_TIPO_TRIBUTACAO, CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas'"),
        QStringLiteral("            WHEN 3 THEN 'Outras' WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END DESCRICAO_TRIBUTACAO,"),
        QStringLiteral("       T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO"),
        QStringLiteral("  FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO")};

    // A title belongs to the invoice by its link's invoice, or, when the link names no
    // invoice, by the link's order being the invoice's.
    const QStringList vinculo = {
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral(" WHERE (R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("        OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))")};
    // VALOR_ABERTO treats null as 0 on both sides: a title of 500 with nothing received gives 500,
    // and one with 200 received gives 300. MASCARA comes along because Q_TitulosAfterOpen formats
    // the value column with it.
    const QString colunas = QStringLiteral(
        "T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_ORIGEM, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,"
        " T.VALOR, T.DATA_BAIXA, T.VALOR_RECEBIDO, T.ID_ESPECIE_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
        " T.CODIGO_REPRESENTANTE, RP.NOME NOME_REPRESENTANTE, T.CODIGO_EMPENHO, EM.DESCRICAO DESCRICAO_EMPENHO, T.CODIGO_INDICE,"
        " IX.MASCARA, ET.CODIGO_ESPECIE, B.NOME DESCRICAO_BANCO, NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_ABERTO");
    Q_Titulos_Plano = QStringList{QStringLiteral("SELECT /*PRG# 4492*/ ") + colunas, QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T")} +
                      vinculo + QStringList{QStringLiteral(" ORDER BY T.NUMERO_TITULO")};
    // CONTADOR is the number for the next title, repeated on the rows: with two titles listed it
    // is 3. PreencheTituloNovo reads it from the current row and uses 1 when the list is empty,
    // since then there is no row to carry it. The plain variant has no such column.
    Q_Titulos_MetodoC = QStringList{QStringLiteral("SELECT /*PRG# 4492*/ ") + colunas + QStringLiteral(","),
                                    QStringLiteral("       COUNT(*) OVER () + 1 CONTADOR"),
                                    QStringLiteral("  FROM ORBEX_FIN.V_TITULO_RECEBER T")} +
                        vinculo + QStringList{QStringLiteral(" ORDER BY T.NUMERO_TITULO")};
    Q_Titulos.SQL = Q_Titulos_Plano;
    Q_Titulos.AfterOpen = [this](db::DataSet& d) { Q_TitulosAfterOpen(d); };

    // The invoice's figures of its stored items and tax lines; the freight and the
    // category are the row's, as the editor holds them.
    const QStringList somaItens = {
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) PRODUTOS,"),
        QStringLiteral("       (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) VOLUMES,"),
        QStringLiteral("       (SELECT NVL(SUM(T.IMPOSTO_DEBITADO), 0) FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 2) IPI,"),
        QStringLiteral("       (SELECT NVL(SUM(T.IMPOSTO_DEBITADO), 0) FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral("         WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND T.CODIGO_TIPO_IMPOSTO = 1"),
        QStringLiteral("           AND T.CODIGO_TIPO_TRIBUTACAO = 5) ICMS_ST,"),
        QStringLiteral("       (SELECT NVL(MAX(C.FRETE_VALOR_FIXO), 0) FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
        QStringLiteral("         WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA) FRETE_VALOR_FIXO FROM DUAL")};
    // Opens a subselect that the first lines of somaItens close, so the two pieces make sense only
    // together. Items are valued with the same expression as this variant's item list and rounded
    // one by one before the sum: three lines of 1.004 count as 1.00 each and give 3.00, not 3.01.
    Q_Totais_MetodoC = QStringList{QStringLiteral("SELECT /*PRG# 4492*/ (SELECT NVL(SUM(ROUND(") + fnsBaseLote(QStringLiteral("I.PESO")) +
                                   QStringLiteral(" * ") + kPrecoLiquido + QStringLiteral(", 2)), 0)")} +
                       somaItens;
    Q_Totais_Plano = QStringList{QStringLiteral("SELECT /*PRG# 4492*/ (SELECT NVL(SUM(CASE WHEN ") + kSemLotes +
                                 QStringLiteral(" THEN ROUND(I.QUANTIDADE * ") + kPrecoLiquido + QStringLiteral(", 2)"),
                                 QStringLiteral("            ELSE ROUND(") + fnsBaseLote(kLotesItem) + QStringLiteral(" * ") + kPrecoLiquido +
                                     QStringLiteral(", 2) END), 0)")} +
                     somaItens;
    Q_Totais.SQL = Q_Totais_Plano;

    // Asks only whether the order number is on the given shipping list; DBEditPedidoExit looks at
    // IsEmpty and not at the key returned.
    Q_ValidaPedido.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ P.SEQUENCIAL_PEDIDO FROM ORBEX_VEN.PEDIDO P"),
                          QStringLiteral(" WHERE P.NUMERO_PEDIDO = :NUMERO_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")};
}

// Connects controls and datasets to their methods. It runs last in the constructor, as it
// dereferences the controls the Cria methods made. The handlers capture this, so they belong to
// the lifetime of the editor.
void TF_Faturamento_Nota_Saida::LigaEventos() {
    // Gives a field the F3 key as a shortcut to its search button. The Enabled test keeps a search
    // locked by DesabilitaAlteracoes locked for the keyboard too.
    auto f3 = [](ui::TSpeedButton* botao) {
        return [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    DBEditPedido->OnExit = [this](ui::TObject* s) { DBEditPedidoExit(s); };
    DBEditCliente->OnExit = [this](ui::TObject* s) { DBEditClienteExit(s); };
    DBEditCategoria->OnExit = [this](ui::TObject* s) { DBEditCategoriaExit(s); };
    DBEditTransportadora->OnExit = [this](ui::TObject* s) { DBEditTransportadoraExit(s); };
    DBEditFrete->OnExit = [this](ui::TObject* s) { DBEditFreteExit(s); };
    // The rate shares the freight's handler. Atualiza_Totais reads FRETE and not the rate, so
    // leaving this field recalculates with whatever freight the row holds.
    DBEditAliquotaFrete->OnExit = [this](ui::TObject* s) { DBEditFreteExit(s); };
    EditEspecieCobranca->OnExit = [this](ui::TObject* s) { EditEspecieCobrancaExit(s); };
    EditRepresentante->OnExit = [this](ui::TObject* s) { EditRepresentanteExit(s); };
    EditCondicao->OnExit = [this](ui::TObject* s) { EditCondicaoExit(s); };
    b_pedido->OnClick = [this](ui::TObject* s) { b_pedidoClick(s); };
    b_cliente->OnClick = [this](ui::TObject* s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](ui::TObject* s) { b_categoriaClick(s); };
    b_transportadora->OnClick = [this](ui::TObject* s) { b_transportadoraClick(s); };
    b_especie_cobranca->OnClick = [this](ui::TObject* s) { b_especie_cobrancaClick(s); };
    b_representante->OnClick = [this](ui::TObject* s) { b_representanteClick(s); };
    b_condicao->OnClick = [this](ui::TObject* s) { b_condicaoClick(s); };
    DBEditPedido->OnKeyDown = f3(b_pedido);
    DBEditCliente->OnKeyDown = f3(b_cliente);
    DBEditCategoria->OnKeyDown = f3(b_categoria);
    DBEditTransportadora->OnKeyDown = f3(b_transportadora);
    EditEspecieCobranca->OnKeyDown = f3(b_especie_cobranca);
    EditRepresentante->OnKeyDown = f3(b_representante);
    EditCondicao->OnKeyDown = f3(b_condicao);

    B_Adiciona_Item->OnClick = [this](ui::TObject* s) { B_Adiciona_ItemClick(s); };
    B_Modifica_Item->OnClick = [this](ui::TObject* s) { B_Modifica_ItemClick(s); };
    B_Exclui_Item->OnClick = [this](ui::TObject* s) { B_Exclui_ItemClick(s); };
    DBGridItens->OnDblClick = [this](ui::TObject*) {
        if (B_Modifica_Item->Enabled()) B_Modifica_Item->Click();
    };
    DBGridItens->OnTitleClick = [this](ui::TColumn* c) { CliqueTituloSimples(*DBGridItens, c); };
    Q_Item_Saida.OnNewRecord = [this](db::DataSet& d) { Q_Item_SaidaAfterInsert(d); };
    // The item's checks and lookups hang on the dataset and not on the item editor, so they run on
    // a post wherever it comes from.
    Q_Item_Saida.BeforePost = [this](db::DataSet& d) { Q_Item_SaidaBeforePost(d); };
    Q_Item_Saida.AfterPost = [this](db::DataSet& d) { Q_Item_SaidaAfterPost(d); };
    Q_Item_Saida.AfterDelete = [this](db::DataSet& d) { Q_Item_SaidaAfterDelete(d); };
    // The formats are set again on each open, so they still hold after FormShow has swapped the
    // SQL between the two variants. Both variants have to deliver these field names, or
    // FieldByName would not find them.
    Q_Item_Saida.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat = QStringLiteral(",0.000");
        d.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral(",0.000");
        d.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral(",0.000");
        d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral(",0.00");
        d.FieldByName(QStringLiteral("DESCONTO")).DisplayFormat = QStringLiteral("0.00");
        d.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).DisplayFormat = QStringLiteral("0.000");
    };

    B_Adiciona_Desconto->OnClick = [this](ui::TObject* s) { B_Adiciona_DescontoClick(s); };
    B_Modifica_Desconto->OnClick = [this](ui::TObject* s) { B_Modifica_DescontoClick(s); };
    B_Exclui_Desconto->OnClick = [this](ui::TObject* s) { B_Exclui_DescontoClick(s); };
    Q_Desconto_Nota.OnNewRecord = [this](db::DataSet& d) { Q_Desconto_NotaAfterInsert(d); };
    Q_Desconto_Nota.BeforePost = [this](db::DataSet& d) { Q_Desconto_NotaBeforePost(d); };
    Q_Desconto_Nota.AfterPost = [this](db::DataSet& d) { Q_Desconto_NotaAfterPost(d); };
    Q_Desconto_Nota.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_Total_Desconto.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("TOTAL")).DisplayFormat = QStringLiteral(",0.00"); };
    Q_Tributacao_Saida.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("BASE_CALCULO")).DisplayFormat = QStringLiteral("0.00");
        d.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).DisplayFormat = QStringLiteral("0.00");
        d.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat = QStringLiteral("0.0000");
    };

    B_Gerar->OnClick = [this](ui::TObject* s) { B_GerarClick(s); };
    B_Gerar_Titulos->OnClick = [this](ui::TObject* s) { B_Gerar_TitulosClick(s); };
    B_Adiciona_Titulo->OnClick = [this](ui::TObject* s) { B_Adiciona_TituloClick(s); };
    B_Modifica_Titulo->OnClick = [this](ui::TObject* s) { B_Modifica_TituloClick(s); };
    // Calls the handler directly instead of pressing the button; the handler tests Enabled itself,
    // so a disabled button also stops the double click.
    DBGridTitulos->OnDblClick = [this](ui::TObject* s) { B_Modifica_TituloClick(s); };
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
}

// Returns the list's own query, so an edit made through it changes the row the list shows.
// MainTable is dereferenced without a test: it has to be set before a method here uses it, and
// ComandoTitulo puts it back after the title screens have run.
db::Query& TF_Faturamento_Nota_Saida::Nota() const { return *MainTable; }

// The main switch of the editor. For these two branches the item, title and totals statements are
// the method C ones, the special discount stays out of the total, the order must be on the
// shipping list, and species and series are locked at opening. It depends on ramo_, which FormShow
// reads.
bool TF_Faturamento_Nota_Saida::EmpresaFrigorifico() const {
    return ramo_ == QLatin1String("FRIG") || ramo_ == QLatin1String("SOAP");
}

// The setting as FormShow read it; it is not read again while the window stays open.
QString TF_Faturamento_Nota_Saida::CalculoFaturamento() const { return calculo_; }

// ---- The list's commands ----------------------------------------------------------

void TF_Faturamento_Nota_Saida::NovoRegistro(db::Query& MTable) {
    // The source is connected before the base's command runs, so that whatever the command shows
    // already has the list's query behind the bound controls. The edit and delete commands keep
    // the same order.
    DS_Nota.SetDataSet(&MTable);
    TF_DetailGrid2::NovoRegistro(MTable);
}

void TF_Faturamento_Nota_Saida::AlteraRegistro(db::Query& MTable) {
    DS_Nota.SetDataSet(&MTable);
    TF_DetailGrid2::AlteraRegistro(MTable);
}

void TF_Faturamento_Nota_Saida::ExcluiRegistro(db::Query& MTable) {
    DS_Nota.SetDataSet(&MTable);
    TF_DetailGrid2::ExcluiRegistro(MTable);
}

// Posting a discount here fires Q_Desconto_NotaAfterPost, which calls Grava itself. In that inner
// call the row has already left editing, so it is not posted twice. The handler then puts the
// invoice back in edit, and the outer save goes on from there.
void TF_Faturamento_Nota_Saida::Grava() {
    // A discount typed in the grid belongs to this save.
    if (Q_Desconto_Nota.Active() && forms::EmEdicao(Q_Desconto_Nota)) Q_Desconto_Nota.Post();
    // The base's save calls back AoGravar, where the discounts are applied. If it throws,
    // CommitUpdates below is not reached and the discounts stay pending for a later attempt.
    TF_DetailGrid2::Grava();
    // Applied and committed with the invoice: the cache only forgets them now.
    if (Q_Desconto_Nota.Active()) Q_Desconto_Nota.CommitUpdates();
}

// The discounts posted in the grid are stored by the invoice's save, in its transaction
// (the packing companies' number is confirmed there too, by the list's before-post).
void TF_Faturamento_Nota_Saida::AoGravar(bool exclusao) {
    // A deletion of the invoice skips this, so changes still waiting in the discount cache are not
    // written for an invoice that is going away.
    if (!exclusao && Q_Desconto_Nota.Active()) Q_Desconto_Nota.ApplyUpdates();
}

// ---- Opening and closing ----------------------------------------------------------

void TF_Faturamento_Nota_Saida::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEditNota;
    // Hooks the discounts into the base's save, which tells through `exclusao` whether the invoice
    // is being deleted. Without this line posted discounts would stay in the cache, since no other
    // place here applies them.
    OnCommit = [this](bool exclusao) { AoGravar(exclusao); };
    // One item editor serves the add, modify and delete commands; this form is its owner.
    EditorItem = ui::Create<TF_Faturamento_Nota_Saida_Item>(this);
}

// One list for both directions: DesabilitaAlteracoes switches these controls off and FormShow
// switches them on again for an editable shipping list. A new control that must stay locked on
// other shipping lists has to be added here.
std::vector<ui::TControl*> TF_Faturamento_Nota_Saida::ControlesAlteracao() const {
    return {DBEditFrete, DBEditAliquotaFrete, PanelItens, B_Adiciona_Item, B_Modifica_Item, B_Exclui_Item, DBEditNota, DBDateEmissao,
            DBDateSaida, DBEditPedido, b_pedido, DBEditCliente, b_cliente, DBEditCategoria, b_categoria, PanelDescontos,
            B_Adiciona_Desconto, B_Modifica_Desconto, B_Exclui_Desconto};
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
    for (ui::TControl* c : ControlesAlteracao()) c->SetEnabled(false);
}

// The steps depend on their order. Branch and method come first because the SQL and the locks ask
// for them; the controls are locked before the base shows the form; the lists are opened next; the
// unlocking in step 7 follows, so that it has the last word over step 1.
void TF_Faturamento_Nota_Saida::FormShow(ui::TObject* Sender) {
    db::Query& nota = Nota();
    // The branch is taken from the company of the invoice itself and not from the current shipping
    // list.
    ramo_ = RamoAtividadeEmpresa(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    calculo_ = BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // 1
    FirstTabField = DBEditNota;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);
    // 2
    DBGridTitulos->Columns(5)->SetTitleCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 3
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    Q_Item_Saida.Close();
    // The statement is swapped while the query is closed and before fnsReabre binds the key,
    // because the parameter belongs to the new statement.
    Q_Item_Saida.SQL = EmpresaFrigorifico() ? Q_Item_Saida_MetodoC : Q_Item_Saida_Plano;
    fnsReabre(Q_Item_Saida, chave);
    fnsReabre(Q_Tributacao_Saida, chave);
    fnsReabre(Q_Desconto_Nota, chave);
    fnsReabre(Q_Total_Desconto, chave);
    Q_Titulos.Close();
    Q_Titulos.SQL = EmpresaFrigorifico() ? Q_Titulos_MetodoC : Q_Titulos_Plano;
    // Titles need the order's key besides the invoice's, hence their own method. Opening them also
    // runs Q_TitulosAfterOpen, which fills the charge species and agent and locks the generation
    // when titles exist.
    ReabreTitulos();
    // 4
    DBEditEspecie->SetEnabled(!EmpresaFrigorifico());
    DBEditSerie->SetEnabled(!EmpresaFrigorifico());
    // 5
    const db::Field& condicao = nota.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    EditDescricaoCondicao->SetText({});
    if (condicao.IsNull()) {
        EditCondicao->SetText(QStringLiteral("0"));
    } else {
        // The invoice stores the condition's internal key, while the screen shows its code. The
        // key is translated to the code here, and EditCondicaoExit then turns the code into the
        // description. A key without a match ends up as "0", meaning no condition.
        const QVariant codigo = BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"),
                                           QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), {}, condicao.Value());
        EditCondicao->SetText(codigo.isNull() ? QStringLiteral("0") : db::VarToStr(codigo));
        EditCondicaoExit(EditCondicao);
    }
    // 6
    numero_pedido = nota.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsFloat();
    PageControl1->SetActivePage(TabItens);
    // 7: only a meat-dealer or distributed shipping list whose lots are not distributed
    // yet is edited here; the others keep what their billing gave them.
    if (RomaneioMarchantOuDistribuido()) {
        // Zero distributed lots unlocks the form. With any other count the locks of step 1 stay
        // and only the exit button is made sure of, leaving the invoice to be viewed.
        if (LotesDistribuidos() == 0) {
            HabilitaControles(this, true);
            // The edits step 1 switched off are switched on again with the rest.
            for (ui::TControl* c : ControlesAlteracao()) c->SetEnabled(true);
        } else
            B_Sair->SetEnabled(true);
    }
    // 8
    const bool selo = BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                          .toInt() == 1;
    // Labels and edits go together, so no caption is left without its field. A company without a
    // parameter row gives a null, which toInt reads as 0, and the stamp row is hidden. The panel
    // height below then becomes 112 instead of 134.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelSelo, DBEditSeloNumero, DBEditSeloDigito, LabelSeloSerie, DBEditSeloSerie})
        c->SetVisible(selo);
    // Without stamps the header is 22 pixels shorter: the stamp row goes.
    PanelCabecalho->SetHeight(selo ? kAlturaCabecalho : kAlturaCabecalho - 22);
}

void TF_Faturamento_Nota_Saida::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // The base decides first. If it refuses the close, the method stops at the next line and
    // nothing is saved or refreshed, as the window stays open.
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    // A discount still being typed, or posted since the last save, is saved with the
    // invoice rather than dropped with the window.
    db::Query& nota = Nota();
    if (Q_Desconto_Nota.Active() && (forms::EmEdicao(Q_Desconto_Nota) || Q_Desconto_Nota.UpdatesPending()) && nota.Active() &&
        !nota.IsEmpty()) {
        if (forms::EmEdicao(Q_Desconto_Nota)) Q_Desconto_Nota.Post();
        // Puts the invoice in edit and writes its totals, so that Grava has something to save even
        // when the discounts were posted earlier and the invoice row itself was untouched.
        // Refreshing the list comes after it, so the list's total includes this save.
        Atualiza_Totais();
        Grava();
    }
    AtualizaLista();
}

void TF_Faturamento_Nota_Saida::PageControl1Change(ui::TObject*) {
    // The sum is read from the database, so it is left alone while discounts wait in the cache: a
    // fresh read would not count them.
    if (Q_Total_Desconto.Active() && !Q_Desconto_Nota.UpdatesPending())
        fnsReabre(Q_Total_Desconto, Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
}

// Stores what is being typed and returns to editing, so the caller finds the invoice in the
// database and the user can go on typing. Outside editing it does nothing. Commands that add child
// rows or call a procedure use it, since both need the stored invoice.
void TF_Faturamento_Nota_Saida::GravaNotaEmEdicao() {
    if (!forms::EmEdicao(Nota())) return;
    Grava();
    Nota().Edit();
}

// ---- Totals -------------------------------------------------------------------------

qint64 TF_Faturamento_Nota_Saida::DescontosCentavos(bool semEspecial) {
    // With the list closed there is nothing to add up, and the discount counts as 0.
    if (!Q_Desconto_Nota.Active()) return 0;
    // The sum runs in whole cents, so repeated additions do not gather binary rounding: 0.10 and
    // 0.20 are added as 10 and 20 and give exactly 30.
    qint64 total = 0;
    // The loop moves the cursor of the dataset the grid shows, so the position is kept and
    // restored at the end, provided the bookmark is still valid. The guard below keeps the grid
    // from following the walk and lets go of it when the method returns.
    const db::Bookmark onde = Q_Desconto_Nota.GetBookmark();
    db::ControlesDesligados desligados(Q_Desconto_Nota);
    for (Q_Desconto_Nota.First(); !Q_Desconto_Nota.Eof(); Q_Desconto_Nota.Next()) {
        // With semEspecial, rows of type ES stay out: a promotional discount of 10.00 and a
        // special one of 5.00 give 1000 cents instead of 1500. Atualiza_Totais asks for this for
        // the EmpresaFrigorifico companies.
        if (semEspecial && Q_Desconto_Nota.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("ES")) continue;
        total += Centavos(Q_Desconto_Nota.FieldByName(QStringLiteral("VALOR")).AsFloat());
    }
    if (Q_Desconto_Nota.BookmarkValid(onde)) Q_Desconto_Nota.GotoBookmark(onde);
    return total;
}

// Works out the invoice's figures from three places: items, tax lines and category are read from
// the database, the freight from the row being edited, and the discounts from the grid's dataset.
// Items have to be stored before the call to count. The invoice is left in edit, so saving it is
// up to the caller.
void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
    db::Query& nota = Nota();
    const bool frigorifico = EmpresaFrigorifico();
    Q_Totais.Close();
    Q_Totais.SQL = frigorifico ? Q_Totais_MetodoC : Q_Totais_Plano;
    Q_Totais.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Totais.ParamByName(QStringLiteral("CATEGORIA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    Q_Totais.Open();
    // Turns a column of the totals row into cents, so that the whole calculation below is done
    // with integers.
    auto centavos = [this](const char* campo) { return Centavos(Q_Totais.FieldByName(QString::fromLatin1(campo)).AsFloat()); };
    const qint64 produtos = centavos("PRODUTOS");
    const qint64 frete = Centavos(nota.FieldByName(QStringLiteral("FRETE")).AsFloat());
    // The discounts as the grid holds them: rows posted since the last save count too.
    const qint64 descontos = DescontosCentavos(frigorifico);
    // Example with products 1000.00, discounts 50.00, IPI 30.00, ICMS_ST 20.00 and freight 40.00.
    // For EmpresaFrigorifico the total is 1000.00, or 1040.00 when the category has
    // FRETE_VALOR_FIXO 1. Under METODO_D it is 980.00, without the freight. Under the other
    // methods it is 990.00, without the taxes.
    qint64 total = produtos - descontos;
    if (frigorifico) {
        total += centavos("IPI") + centavos("ICMS_ST");
        if (Q_Totais.FieldByName(QStringLiteral("FRETE_VALOR_FIXO")).AsInteger() == 1) total += frete;
    } else if (calculo_ == QLatin1String("METODO_D")) {
        total += centavos("IPI");
    } else {
        total += frete;
    }
    // The fields below can be written only in edit state, and some callers arrive with the invoice
    // just saved or merely shown.
    if (!forms::EmEdicao(nota)) nota.Edit();
    // The number of volumes is the sum of the item quantities and replaces what was typed in the
    // volumes box before.
    nota.FieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).SetAsFloat(Q_Totais.FieldByName(QStringLiteral("VOLUMES")).AsFloat());
    // Cents become currency only here, at the end of the calculation, so the division does not
    // feed into further sums.
    nota.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(double(total) / 100.0);
    nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS")).SetAsFloat(double(produtos) / 100.0);
    ReabreDescontos();
}

void TF_Faturamento_Nota_Saida::ReabreDescontos() {
    const QVariant chave = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    // Rows posted since the last save stay until the save applies them.
    if (Q_Desconto_Nota.UpdatesPending()) return;
    // Rows and sum are read together, so that the grid and the discount total beside it show the
    // same state of the database.
    fnsReabre(Q_Desconto_Nota, chave);
    fnsReabre(Q_Total_Desconto, chave);
}

void TF_Faturamento_Nota_Saida::DBEditFreteExit(ui::TObject*) {
    // Atualiza_Totais would put the invoice in edit by itself; the test keeps a mere pass through
    // the freight field from starting an edit.
    if (forms::EmEdicao(Nota())) Atualiza_Totais();
}

// ---- Header exits and searches ----------------------------------------------------

void TF_Faturamento_Nota_Saida::DBEditPedidoExit(ui::TObject*) {
    db::Query& nota = Nota();
    // Outside editing there is nothing to check or fill, so leaving the field has no effect.
    if (!forms::EmEdicao(nota)) return;
    const db::Field& numero = nota.FieldByName(QStringLiteral("NUMERO_PEDIDO"));
    // Says who decides the category. Free means that no order gives one: the field is opened and
    // cleared for the user to choose. Not free means that it came from the order: the field is
    // locked and its contents are kept, which is why the method returns before the clearing.
    auto categoriaLivre = [this, &nota](bool livre) {
        DBEditCategoria->SetEnabled(livre);
        b_categoria->SetEnabled(livre);
        if (!livre) return;
        nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsFloat(0);
        nota.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).SetAsString({});
    };
    if (numero.IsNull()) {
        categoriaLivre(true);
        return;
    }
    // For these companies the number must belong to the shipping list being billed, and the test
    // runs even when the number has not changed. The other companies go straight on to the lookup.
    if (EmpresaFrigorifico()) {
        Q_ValidaPedido.Close();
        Q_ValidaPedido.ParamByName(QStringLiteral("NUMERO_PEDIDO")).SetValue(numero.Value());
        Q_ValidaPedido.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
        Q_ValidaPedido.Open();
        if (Q_ValidaPedido.IsEmpty()) {
            ui::ShowMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
            if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
            // Abort throws, so nothing after it runs and the row keeps its earlier order key and
            // category. Focus is set first, which leaves the user at the field to correct.
            db::Abort();
        }
    }
    // The number the invoice was opened with changes nothing: reopening an invoice of order 120
    // and tabbing through the field keeps the category as stored.
    if (numero.AsFloat() == numero_pedido) return;
    db::Query pedido(db::Data_Base());
    pedido.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO"),
                  QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
                  QStringLiteral("  LEFT JOIN ORBEX_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
                  QStringLiteral(" WHERE P.NUMERO_PEDIDO = :NUMERO_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    pedido.ParamByName(QStringLiteral("NUMERO_PEDIDO")).SetValue(numero.Value());
    // The number is looked up within the company of the current shipping list. The left join
    // returns an order without a category too, with a null description.
    pedido.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(RomaneioCorrente.romaneio.CODIGO_EMPRESA);
    pedido.Open();
    if (pedido.IsEmpty()) {
        // An unknown number is accepted, but no order stands behind it: the key becomes 0, which
        // b_clienteClick reads as an invoice without an order, and the category is left to the
        // user.
        nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(0);
        categoriaLivre(true);
        return;
    }
    nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(pedido.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    nota.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).SetValue(pedido.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // Called after the fields are filled: with false it just locks the category, so the values
    // copied from the order stay.
    categoriaLivre(false);
}

void TF_Faturamento_Nota_Saida::DBEditClienteExit(ui::TObject*) {
    db::Query& nota = Nota();
    const db::Field& cliente = nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"));
    if (!forms::EmEdicao(nota) || cliente.IsNull()) return;
    // The client is tested when the field is left, also after a choice in the search, which calls
    // this method. A blocked client aborts before the name is looked up, so the row does not get
    // the name of a client that was refused.
    if (outgoing::ClienteBloqueado(db::Data_Base(), cliente.AsFloat())) {
        ui::MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEditCliente->CanFocus()) DBEditCliente->SetFocus();
        db::Abort();
    }
    nota.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {},
                             cliente.Value()));
}

void TF_Faturamento_Nota_Saida::DBEditCategoriaExit(ui::TObject*) {
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) return;
    // Shown text only. The lookup's result is written as it comes, so a null for an unknown code
    // empties the description instead of leaving the one of the category before it.
    nota.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                             nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value()));
}

void TF_Faturamento_Nota_Saida::DBEditTransportadoraExit(ui::TObject*) {
    db::Query& nota = Nota();
    if (!forms::EmEdicao(nota)) return;
    // Follows the carrier's code in the same way, so the name on screen cannot belong to a carrier
    // typed earlier.
    nota.FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {},
                             nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value()));
}

void TF_Faturamento_Nota_Saida::b_pedidoClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
    // The orders of the shipping list being billed; its key is a number of ours, so the
    // search's text may carry it.
    const qint64 sequencial = qint64(RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
    const QVariant numero = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", P.CODIGO_CLIENTE \"Cliente\","
                       " C.RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_VEN.PEDIDO P"
                       " JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                       " WHERE P.SEQUENCIAL_ROMANEIO = %1 ORDER BY P.NUMERO_PEDIDO")
            .arg(sequencial),
        1, 4, 1, pgWordSearch);
    if (numero.isNull()) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("NUMERO_PEDIDO")).SetValue(numero);
    // The number was written by code, so the exit handler is called by hand. A choice from the
    // search then goes through the same check and the same filling as a typed number.
    DBEditPedidoExit(DBEditPedido);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditCliente->CanFocus()) DBEditCliente->SetFocus();
    // A client's state is the type of its latest history row, by date and then by key when dates
    // are equal. Clients whose latest row is 'B' are left out; one that was blocked and later got
    // another type is listed. NVL turns a missing history into a blank, since a comparison with
    // null would have dropped the client.
    QString sql = QStringLiteral(
        "SELECT E.NOME_FANTASIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" FROM ORBEX_FIN.CLIENTE C"
        " LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
        " WHERE NVL((SELECT H.TIPO FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
        "            ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC FETCH FIRST 1 ROWS ONLY), ' ') <> 'B'");
    // Converted to a whole number, because it is written into the text of the statement: an
    // integer comes out as plain digits, where a large double could be written with an exponent.
    // The key 0 of an unknown order adds no condition.
    const qint64 pedido = qint64(nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    // Without method C an invoice of an order sells only to the order's representative's
    // customers. The order key is a number of ours.
    if (calculo_ != QLatin1String("METODO_C") && pedido > 0)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ORBEX_FIN.CLIENTE_REPRESENTANTE CR JOIN ORBEX_VEN.PEDIDO P"
                              " ON P.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                              " AND P.SEQUENCIAL_PEDIDO = %1)")
                   .arg(pedido);
    // Appended last, as the optional condition above still belongs to the WHERE clause.
    sql += QStringLiteral(" ORDER BY C.RAZAO_SOCIAL");
    const QVariant codigo = F_PesquisaGlobal2->Open(sql, 3, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
    // Runs the blocking check and the name lookup for the chosen client, exactly as after typing
    // the code.
    DBEditClienteExit(DBEditCliente);
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditCategoria->CanFocus()) DBEditCategoria->SetFocus();
    const QVariant codigo = fnsPesquisa(
        {QStringLiteral("SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
         QStringLiteral(" WHERE UPPER(C.DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY C.DESCRICAO")},
        2);
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(codigo);
    DBEditCategoriaExit(DBEditCategoria);
    // Goes straight on to the first item once a category is chosen. The button's handler returns
    // if items are locked; otherwise it saves the invoice first, so the category just set is
    // stored when the item editor looks for its tax group.
    B_Adiciona_Item->Click();
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditTransportadora->CanFocus()) DBEditTransportadora->SetFocus();
    const QVariant codigo = fnsPesquisa(
        {QStringLiteral("SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ORBEX_VEN.TRANSPORTADORA T"),
         QStringLiteral(" WHERE UPPER(T.RAZAO_SOCIAL) LIKE UPPER(:wordsearch) ORDER BY T.RAZAO_SOCIAL")},
        2);
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(codigo);
    // Fills the carrier's name as leaving the field would, since the code was set by the program.
    DBEditTransportadoraExit(DBEditTransportadora);
}

// ---- Items --------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::AuditaItem(const QString& operacao, const QString& acao) {
    const QString usuario = QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + db::DateToStr(DataHoraServidor().date());
    // An insertion is logged before the item exists, so the entry names the invoice and its
    // present total and leaves `operacao` unused. The other actions describe the current row of
    // the item list.
    if (acao == QLatin1String("insert")) {
        db::Query& nota = Nota();
        GravaLogAuditoria(QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") + db::VarToStr(nota.FieldByName(QStringLiteral("NOTA_SAIDA")).Value()) +
                              QStringLiteral(" - Valor Total: ") + db::VarToStr(nota.FieldByName(QStringLiteral("VALOR_TOTAL")).Value()) + usuario,
                          acao, kFormFaturamento);
        return;
    }
    // Reads the row the cursor stands on, so the caller has to log while that item is current:
    // before the editor for a change, and before the deletion for a removal.
    auto v = [this](const char* campo) { return db::VarToStr(Q_Item_Saida.FieldByName(QString::fromLatin1(campo)).Value()); };
    GravaLogAuditoria(operacao + QStringLiteral(" - ID Item Saida Produto: ") + v("ID_ITEM_SAIDA_PRODUTO") + QStringLiteral(" - Quantidade: ") +
                          v("QUANTIDADE") + QStringLiteral(" - Peso: ") + v("PESO") + QStringLiteral(" - Total: ") + v("VALOR_TOTAL") + usuario,
                      acao, kFormFaturamento);
}

void TF_Faturamento_Nota_Saida::ReabreItens() {
    // Keeps the place in the list over a reread. The key of the current item is copied into a
    // variant before the query is closed; with a closed or empty list it stays null and the search
    // afterwards is skipped.
    const db::Field& chave = Q_Item_Saida.Active() && !Q_Item_Saida.IsEmpty() ? Q_Item_Saida.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
                                                                                : Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const QVariant atual = Q_Item_Saida.Active() && !Q_Item_Saida.IsEmpty() ? chave.Value() : QVariant();
    fnsReabre(Q_Item_Saida, Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    if (!atual.isNull()) Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), atual);
}

void TF_Faturamento_Nota_Saida::B_Adiciona_ItemClick(ui::TObject*) {
    // The handler is also reached from b_categoriaClick, so it repeats the test of the button's
    // state instead of counting on the caller.
    if (!B_Adiciona_Item->Enabled()) return;
    AuditaItem({}, QStringLiteral("insert"));
    // The invoice must be in the database before an item refers to it, which matters most for one
    // just being inserted. The call also returns the row to edit for the totals below.
    GravaNotaEmEdicao();
    EditorItem->NovoRegistro(Q_Item_Saida);
    // Runs after the item editor has returned, because the totals are computed from the stored
    // items and not from the rows in the list.
    Atualiza_Totais();
    if (calculo_ == QLatin1String("METODO_B")) CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_Modifica_ItemClick(ui::TObject*) {
    if (!B_Modifica_Item->Enabled() || !Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
    // This entry holds the figures before the change. Q_Item_SaidaAfterPost writes another, marked
    // "[Gravação]", with the figures after it, so the two can be compared.
    AuditaItem(QStringLiteral("(Alteração - Itens NF)"), QStringLiteral("update"));
    EditorItem->AlteraRegistro(Q_Item_Saida);
    Atualiza_Totais();
    if (calculo_ == QLatin1String("METODO_B")) CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_Exclui_ItemClick(ui::TObject*) {
    if (!B_Exclui_Item->Enabled() || !Q_Item_Saida.Active() || Q_Item_Saida.IsEmpty()) return;
    AuditaItem(QStringLiteral("(Exclusão - Itens NF [Antes])"), QStringLiteral("delete"));
    // Kept before the deletion: afterwards the dataset no longer stands on that row, and
    // Q_Item_SaidaAfterDelete needs the key to remove the lots and free the shipping-list boxes.
    item_saida = Q_Item_Saida.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value();
    EditorItem->ExcluiRegistro(Q_Item_Saida);
    Atualiza_Totais();
    if (calculo_ == QLatin1String("METODO_B")) CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The key is drawn from the sequence when the row is created, so the item is identified before
    // it is stored and the insert statement can bind it like the other columns.
    campo("ID_ITEM_SAIDA_PRODUTO").SetAsFloat(ProximaSequencia(QStringLiteral("orbex_ven.sq_item_saida_produto")));
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    campo("VALOR_UNITARIO").SetAsFloat(0);
    campo("QUANTIDADE").SetAsFloat(0);
    campo("DESCONTO").SetAsFloat(0);
    // The type and its description are set as a pair: P shows as "Peso". Q_Item_SaidaBeforePost
    // derives the description again from the type, so a later change of type cannot leave the old
    // word in the row.
    campo("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("P"));
    campo("DESCRICAO_TIPO_UNIDADE").SetAsString(QStringLiteral("Peso"));
    // Under METODO_B a new item starts by the unit and with weight 0; the stored procedure called
    // by CalculaPesoB runs once the item has been saved.
    if (calculo_ == QLatin1String("METODO_B")) {
        campo("PESO").SetAsFloat(0);
        campo("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
    }
}

// Completes an item before it is stored, in this order: product key from the typed code,
// description of the unit type, list price, tax data. The product comes first because the later
// lookups use its key. A refusal aborts the post, so the item does not get into the cache.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const QVariant produto = BuscaCampo(QStringLiteral("ORBEX_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                        QStringLiteral("CODIGO_PRODUTO"), {}, campo("CODIGO_PRODUTO").Value());
    if (produto.isNull()) {
        ui::MessageDlg(QStringLiteral("Produto não cadastrado!"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    campo("SEQUENCIAL_PRODUTO").SetValue(produto);
    campo("DESCRICAO_TIPO_UNIDADE").SetAsString(campo("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                                                              : QStringLiteral("Peso"));
    // Looked up only when null, so a price that was typed stays, 0 included. The price comes from
    // the table named in the configuration and must be above 0. Without one the field gets 0 and
    // not null, so later posts do not search again.
    if (campo("VALOR_UNITARIO_PAUTA").IsNull()) {
        db::Query pauta(db::Data_Base());
        pauta.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ I.PRECO FROM ORBEX_VEN.ITEM_PRECO I"),
                     QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = :PRODUTO AND I.PRECO > 0"),
                     QStringLiteral("   AND I.SEQUENCIAL_TABELA_PRECO = (SELECT TABELA_PAUTA FROM ORBEX.CONFIG_ORBEX FETCH FIRST 1 ROWS ONLY)"),
                     QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PRECO FETCH FIRST 1 ROWS ONLY")};
        pauta.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
        pauta.Open();
        campo("VALOR_UNITARIO_PAUTA").SetAsFloat(pauta.IsEmpty() ? 0 : pauta.FieldByName(QStringLiteral("PRECO")).AsFloat());
    }
    // The three tax fields are kept only as a complete set. If one is missing they are all taken
    // from the tax group: with a nature typed but no rate, the nature is replaced as well.
    if (!campo("CODIGO_NATUREZA_OPERACAO").IsNull() && !campo("ALIQUOTA_ICMS").IsNull() && !campo("ALIQUOTA_REDUCAO").IsNull()) return;
    db::Query grupo(db::Data_Base());
    // The row is chosen by the product's ICMS group, the region of the client's state as
    // destination and the invoice's category. NVL gives 0 for an empty rate or reduction, so an
    // item filled from here has both. Of several rows the one with the lowest key is taken.
    grupo.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ G.CODIGO_NATUREZA_OPERACAO, NVL(G.ALIQUOTA, 0) ALIQUOTA, NVL(G.REDUCAO, 0) REDUCAO"),
                 QStringLiteral("  FROM ORBEX_VEN.ITEM_GRUPO_ICMS G"),
                 QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS"),
                 QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE"),
                 QStringLiteral("  JOIN ORBEX_MAT.ESTADO E ON E.UF = C.UF AND E.CODIGO_REGIAO_UF = G.DESTINO"),
                 QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"),
                 QStringLiteral(" ORDER BY G.SEQUENCIAL_ITEM_GRUPO_ICMS FETCH FIRST 1 ROWS ONLY")};
    grupo.ParamByName(QStringLiteral("CLIENTE")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    grupo.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
    grupo.ParamByName(QStringLiteral("CATEGORIA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    grupo.Open();
    // An empty result also means that a link on the way is missing: an invoice without client or
    // category, or a state without a region, ends here with the same message.
    if (grupo.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    campo("CODIGO_NATUREZA_OPERACAO").SetValue(grupo.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value());
    campo("ALIQUOTA_ICMS").SetAsFloat(grupo.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat());
    campo("ALIQUOTA_REDUCAO").SetAsFloat(grupo.FieldByName(QStringLiteral("REDUCAO")).AsFloat());
}

// The weight recalculation of "METODO_B" commits and reads the list again: it runs when
// the item editor has finished its save (the item commands), never inside it.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(db::DataSet&) {
    // Logged after the post, so the entry holds the quantity and weight as they now stand. It is
    // written for new items too, since they pass through the same event.
    AuditaItem(QStringLiteral("(Alteração - Itens NF [Gravação])"), QStringLiteral("update"));
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(db::DataSet&) {
    // Without a remembered key there is nothing to clean up; the key is set by B_Exclui_ItemClick.
    if (item_saida.isNull()) return;
    // The item's weighings go with it, in the deletion's transaction.
    db::Query lotes(db::Data_Base());
    lotes.SQL = {QStringLiteral("DELETE /*PRG# 4492*/ FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM")};
    lotes.ParamByName(QStringLiteral("ITEM")).SetValue(item_saida);
    lotes.ExecSQL();
    // Only for these companies and shipping lists are boxes bound to the item and to be released;
    // for the rest, deleting the weighings is enough.
    if (!EmpresaFrigorifico() || !RomaneioMarchantOuDistribuido()) return;
    // Freed in the deletion's transaction: a failure keeps the lots bound to the item.
    db::Query libera(db::Data_Base());
    // Clears both the mark and the link, so the boxes count as not distributed again. The
    // condition on DISTRIBUIDO limits the change to boxes that were actually marked.
    libera.SQL = {QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"),
                  QStringLiteral(" WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM AND DISTRIBUIDO = 1")};
    libera.ParamByName(QStringLiteral("ITEM")).SetValue(item_saida);
    libera.ExecSQL();
}

void TF_Faturamento_Nota_Saida::CalculaPesoB() {
    // The recalculation commits: the invoice is saved first, so that what the editor
    // holds is in it, and it is then read again into the list.
    db::Query& nota = Nota();
    // Remembered now because saving and reopening both end the edit state. After the item commands
    // it is true, as Atualiza_Totais has just left the invoice in edit.
    const bool emEdicao = forms::EmEdicao(nota);
    if (emEdicao) Grava();
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    {
        // The block keeps the transaction short: it is over before the list is read again. If the
        // procedure throws, Commit is not reached.
        db::Transaction transacao(db::Data_Base());
        db::Query peso(db::Data_Base());
        peso.SQL = {QStringLiteral("CALL /*PRG# 4492*/ ORBEX_VEN.PKG_NOTA_SAIDA__CALCULA_PESO_B(:SEQUENCIAL)")};
        peso.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(chave);
        peso.ExecSQL();
        transacao.Commit();
    }
    // The procedure works in the database, so the row held in memory may be out of date. Reopening
    // loses the position, hence the search by the key saved above; then editing is resumed if it
    // was on.
    nota.Close();
    nota.Open();
    nota.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
    if (emEdicao) nota.Edit();
}

// ---- Discounts ----------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::B_Adiciona_DescontoClick(ui::TObject*) {
    if (!B_Adiciona_Desconto->Enabled()) return;
    // A discount carries the invoice's key, so the invoice is stored first. Append then fires
    // Q_Desconto_NotaAfterInsert, which sets the keys and the default type before the user types
    // the value.
    GravaNotaEmEdicao();
    Q_Desconto_Nota.Append();
    if (DBGridDescontos->CanFocus()) DBGridDescontos->SetFocus();
}

void TF_Faturamento_Nota_Saida::B_Modifica_DescontoClick(ui::TObject*) {
    if (!B_Modifica_Desconto->Enabled() || Q_Desconto_Nota.IsEmpty()) return;
    // Only opens the row for typing. The saving is done when the grid posts it, through
    // Q_Desconto_NotaAfterPost.
    Q_Desconto_Nota.Edit();
    if (DBGridDescontos->CanFocus()) DBGridDescontos->SetFocus();
}

void TF_Faturamento_Nota_Saida::B_Exclui_DescontoClick(ui::TObject*) {
    if (!B_Exclui_Desconto->Enabled() || Q_Desconto_Nota.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    // The deletion is applied with the totals it changes, in the invoice's save.
    try {
        // The deletion stays in the cache at first. Atualiza_Totais then sums the remaining rows,
        // its reread of the discounts being held back by the pending deletion, and Grava applies
        // deletion and totals together.
        Q_Desconto_Nota.Delete();
        Atualiza_Totais();
        Grava();
        Nota().Edit();
    } catch (...) {
        // The row comes back, and the totals with it.
        Q_Desconto_Nota.CancelUpdates();
        Atualiza_Totais();
        // Passed on after the restoring, so the caller still learns of the failure and the reread
        // below is skipped.
        throw;
    }
    // After a successful save nothing is pending any more, so this call really reads again and the
    // discount sum on screen follows.
    ReabreDescontos();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterInsert(db::DataSet& DataSet) {
    // The field carries the alias given in the query, not the column's own name; the insert
    // statement binds it under that alias.
    DataSet.FieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO")).SetAsFloat(ProximaSequencia(QStringLiteral("orbex_mat.sq_nota_saida_desconto")));
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    // Type and description are set as a pair, since the grid shows only the description. A row
    // left unchanged is stored as PR.
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("PR"));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Promocional"));
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(db::DataSet& DataSet) {
    // The pick list changes the description alone. The code is derived from it here, so what is
    // stored always agrees with the word chosen in the grid.
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(outgoing::TipoDesconto(DataSet.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString()));
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(db::DataSet&) {
    // The posted row and the totals it changes are saved together with the invoice; the
    // grid's row is never marked stored before that save has applied it.
    Atualiza_Totais();
    // AoGravar applies the discount during this save, so a failure affects discount and totals
    // alike. The row goes back to edit afterwards, as the user was still working on the invoice.
    Grava();
    Nota().Edit();
    ReabreDescontos();
}

// ---- Tax lines ----------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::B_GerarClick(ui::TObject*) {
    db::Query& nota = Nota();
    // The procedure computes from the stored invoice, so what the user has typed must be saved
    // before the call.
    GravaNotaEmEdicao();
    const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    {
        // The commit ends the block, so the lines and the nature of operation read below come from
        // finished work. If the procedure throws, neither the grid nor the invoice row is touched.
        db::Transaction transacao(db::Data_Base());
        db::Query gera(db::Data_Base());
        gera.SQL = {QStringLiteral("CALL /*PRG# 4492*/ ORBEX_VEN.PKG_NOTA_SAIDA__TRIBUTACAO(:SEQUENCIAL_NOTA_SAIDA)")};
        gera.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
        gera.ExecSQL();
        transacao.Commit();
    }
    fnsReabre(Q_Tributacao_Saida, chave);
    db::Query natureza(db::Data_Base());
    // Both values come from database functions and are cut to 20 characters, so a longer
    // description arrives shortened.
    natureza.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ SUBSTR(ORBEX_VEN.CODIGO_NATUREZA(:SEQUENCIAL_NOTA_SAIDA), 1, 20) CODIGO,"),
                    QStringLiteral("       SUBSTR(ORBEX_VEN.DESCRICAO_NATUREZA(:SEQUENCIAL_NOTA_SAIDA), 1, 20) DESCRICAO FROM DUAL")};
    natureza.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    natureza.Open();
    // The nature is written into the row being edited and not saved here; it is stored with the
    // next save of the invoice.
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(natureza.FieldByName(QStringLiteral("CODIGO")).Value());
    nota.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).SetValue(natureza.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// ---- Titles -------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::ReabreTitulos() {
    // Both keys are bound again on each reading, because the order may have changed since the last
    // one. A null order matches no title, which leaves only those linked to the invoice itself.
    db::Query& nota = Nota();
    Q_Titulos.Close();
    Q_Titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Titulos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_Titulos.Open();
}

void TF_Faturamento_Nota_Saida::HabilitaTitulos(bool habilita) {
    // Covers the generation and its three inputs with their searches. The buttons that add or
    // modify a single title are not in the list, so they stay usable once titles exist.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Gerar_Titulos, EditEspecieCobranca, EditRepresentante, EditCondicao,
                                                                b_especie_cobranca, b_representante, b_condicao})
        c->SetEnabled(habilita);
}

void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen(db::DataSet& DataSet) {
    // The mask of the first title serves the whole column. Without titles or without a mask the
    // value falls back to two decimals with thousands separators.
    const QString mascara = DataSet.IsEmpty() ? QString() : DataSet.FieldByName(QStringLiteral("MASCARA")).AsString();
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = mascara.isEmpty() ? QStringLiteral(",0.00") : mascara;
    DataSet.FieldByName(QStringLiteral("VALOR_RECEBIDO")).DisplayFormat = QStringLiteral("0.00");
    // Shows the charge species and agent of the first title and calls the exit handlers for their
    // descriptions. With an empty list the edits are left alone, so what the user typed survives a
    // reread.
    if (!DataSet.IsEmpty()) {
        EditEspecieCobranca->SetText(db::VarToStr(DataSet.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value()));
        EditEspecieCobrancaExit(EditEspecieCobranca);
        EditRepresentante->SetText(db::VarToStr(DataSet.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()));
        EditRepresentanteExit(EditRepresentante);
    }
    // Generation is open only while the invoice has no titles. As this runs on each opening, the
    // controls lock as soon as generated titles are read.
    HabilitaTitulos(DataSet.IsEmpty());
}

void TF_Faturamento_Nota_Saida::EditEspecieCobrancaExit(ui::TObject*) {
    // Text that is empty or not a number counts as 0, and 0 shows an empty description without
    // asking the database.
    const double codigo = db::StrToFloat(EditEspecieCobranca->Text()).value_or(0);
    EditDescricaoEspecieCobranca->SetText(
        codigo == 0 ? QString()
                    : db::VarToStr(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_ESPECIE_COBRANCA"), {}, codigo)));
}

void TF_Faturamento_Nota_Saida::EditRepresentanteExit(ui::TObject*) {
    // Treats empty or invalid text as 0 as well, so no agent's name is left beside a code that
    // names nobody.
    const double codigo = db::StrToFloat(EditRepresentante->Text()).value_or(0);
    EditNomeRepresentante->SetText(codigo == 0 ? QString()
                                               : db::VarToStr(BuscaCampo(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("NOME"),
                                                                         QStringLiteral("CODIGO_REPRESENTANTE"), {}, codigo)));
}

void TF_Faturamento_Nota_Saida::EditCondicaoExit(ui::TObject*) {
    const QString codigo = EditCondicao->Text().trimmed();
    // Empty text and "0" both mean no condition. Other text that is not a number is looked up as
    // -1, so it is not confused with the 0 that stands for none.
    EditDescricaoCondicao->SetText(
        codigo.isEmpty() || codigo == QLatin1String("0")
            ? QString()
            : db::VarToStr(BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, db::StrToFloat(codigo).value_or(-1))));
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(ui::TObject*) {
    const QVariant codigo = fnsPesquisa(
        {QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM ORBEX_FIN.ESPECIE_COBRANCA"),
         QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY DESCRICAO")},
        2);
    if (codigo.isNull()) return;
    // Set as text, because the edit is unbound; the call below then fetches the description as if
    // the code had been typed.
    EditEspecieCobranca->SetText(db::VarToStr(codigo));
    EditEspecieCobrancaExit(EditEspecieCobranca);
}

void TF_Faturamento_Nota_Saida::b_representanteClick(ui::TObject*) {
    const QVariant codigo = fnsPesquisa(
        {QStringLiteral("SELECT NOME \"Razão Social\", CODIGO_REPRESENTANTE \"Código\" FROM ORBEX_FIN.REPRESENTANTE"),
         QStringLiteral(" WHERE UPPER(NOME) LIKE UPPER(:wordsearch) ORDER BY NOME")},
        2);
    if (codigo.isNull()) return;
    EditRepresentante->SetText(db::VarToStr(codigo));
    EditRepresentanteExit(EditRepresentante);
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(ui::TObject*) {
    F_PesquisaGlobal->Query.Close();
    // Offers only the conditions allowed for the situation of the invoice's client. The dialog is
    // set up here and not through fnsPesquisa because the client has to be bound too, and that can
    // be done only after the statement with its parameter is in place.
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORBEX_VEN.CONDICAO_PAGAMENTO CP"),
        QStringLiteral("  JOIN ORBEX_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"),
        QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND UPPER(CP.DESCRICAO) LIKE UPPER(:wordsearch)"),
        QStringLiteral(" ORDER BY CP.DESCRICAO")};
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    EditCondicao->SetText(db::VarToStr(codigo));
    EditCondicaoExit(EditCondicao);
}

void TF_Faturamento_Nota_Saida::B_Gerar_TitulosClick(ui::TObject*) {
    if (!B_Gerar_Titulos->Enabled()) return;
    // Shows the message, puts the focus on the missing input and aborts. It does not return, so
    // the checks below need no return of their own and the later code can rely on the values being
    // there.
    auto recusa = [](const QString& texto, ui::TEdit* campo) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (campo->CanFocus()) campo->SetFocus();
        db::Abort();
    };
    const double agente = db::StrToFloat(EditRepresentante->Text()).value_or(0);
    const double especie = db::StrToFloat(EditEspecieCobranca->Text()).value_or(0);
    const QString condicao = EditCondicao->Text().trimmed();
    if (agente == 0) recusa(QStringLiteral("Agente de Vendas deve ser informado!"), EditRepresentante);
    if (especie == 0) recusa(QStringLiteral("Espécie de cobrança deve ser informada!"), EditEspecieCobranca);
    if (condicao.isEmpty() || condicao == QLatin1String("0")) recusa(QStringLiteral("Condição de Pagamento deve ser informada!"), EditCondicao);
    // The procedure takes the condition's internal key, not the code on screen. The lookup also
    // proves that the condition exists: a code without a match gives null and is refused before
    // anything is saved.
    const QVariant sequencialCondicao =
        BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                   QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, db::StrToFloat(condicao).value_or(-1));
    if (sequencialCondicao.isNull()) {
        ui::MessageDlg(QStringLiteral("Condição de Pagamento não cadastrada!"), ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // The generation reads the stored invoice: what the editor holds is saved first.
    GravaNotaEmEdicao();
    {
        // The titles of one generation are committed together. A failure leaves the block before
        // Commit, and the list is not read again.
        db::Transaction transacao(db::Data_Base());
        db::Query gera(db::Data_Base());
        gera.SQL = {QStringLiteral("CALL /*PRG# 4492*/ ORBEX_VEN.PKG_NOTA_SAIDA__GERA_TITULO(:sequencial_nota_saida, :agente, :especie,"),
                    QStringLiteral("       :condicao)")};
        gera.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        gera.ParamByName(QStringLiteral("agente")).SetAsFloat(agente);
        gera.ParamByName(QStringLiteral("especie")).SetAsFloat(especie);
        gera.ParamByName(QStringLiteral("condicao")).SetValue(sequencialCondicao);
        gera.ExecSQL();
        transacao.Commit();
    }
    // Shows the new titles. Through Q_TitulosAfterOpen it also disables the generation, which
    // keeps a second press from generating them again.
    ReabreTitulos();
}

// Fills a new title from the invoice and the inputs of the titles page. The list's own defaults
// run first, since this handler takes the place of its AfterInsert, and the values set afterwards
// win over them.
void TF_Faturamento_Nota_Saida::PreencheTituloNovo(db::DataSet& DataSet) {
    ListaTitulos_->Q_Titulo_ReceberAfterInsert(DataSet);
    db::Query& nota = Nota();
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const QVariant especie = db::StrToFloat(EditEspecieCobranca->Text()).value_or(0);
    // The title's species is reached through the charge species: its row names the species key,
    // and the second lookup below turns that key into the code shown.
    const QVariant sequencialEspecie = BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                  QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie);
    campo("CODIGO_CLIENTE").SetValue(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    campo("CODIGO_EMPRESA").SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    campo("ORIGEM").SetAsString(QStringLiteral("F"));
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(sequencialEspecie);
    campo("CODIGO_ESPECIE").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                                QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), {}, sequencialEspecie));
    campo("CODIGO_REPRESENTANTE").SetAsFloat(db::StrToFloat(EditRepresentante->Text()).value_or(0));
    // The commitment code also comes from the charge species, so the user does not have to choose
    // it for the new title.
    campo("CODIGO_EMPENHO").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("CODIGO_EMPENHO"),
                                                QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie));
    campo("ID_ESPECIE_COBRANCA").SetValue(especie);
    campo("DATA_EMISSAO").SetValue(nota.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    // Here the title gets the whole invoice total and a number made of the invoice number and a
    // counter. The counter is 1 without titles and CONTADOR otherwise: with two titles already
    // there the new one is number 3. CONTADOR exists because the same test chose the method C
    // statement in FormShow.
    if (EmpresaFrigorifico()) {
        campo("VALOR").SetValue(nota.FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
        const double contador = Q_Titulos.IsEmpty() ? 1 : Q_Titulos.FieldByName(QStringLiteral("CONTADOR")).AsFloat();
        campo("NUMERO_TITULO").SetAsString(outgoing::NumeroTituloMetodoC(nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat(), contador));
    }
}

void TF_Faturamento_Nota_Saida::ComandoTitulo(bool novo) {
    // Nota() goes through MainTable, so the pointer is kept here and restored before the titles
    // are read again.
    db::Query* principal = MainTable;
    // Two steps: the first opens the title screens, the second cleans up after them. Both capture
    // locals by reference, so they have to run before this method returns.
    forms::ExecutaEDepois(
        [&] {
            ListaTitulos_ = ui::Create<TF_Titulo_Receber_Novo>(this);
            ListaTitulos_->avulsa = false;
            ListaTitulos_->Q_Empresa.Close();
            ListaTitulos_->Q_Empresa.Open();
            db::Query& q = ListaTitulos_->Q_Titulo_Receber;
            q.Close();
            // A new title belongs to the invoice's company. An existing one is opened with the
            // company stored on it, which the titles query reads from the title itself.
            const QVariant empresa = novo ? Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                          : Q_Titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
            // A new title passes -1 where an existing one passes its key, so the query is still
            // opened and has its fields before the insertion.
            q.ParamByName(QStringLiteral("CHAVE")).SetValue(novo ? QVariant(-1) : Q_Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            q.Open();
            // The detail editor is a separate global that may not exist. Hiding its button and
            // menu entry for new titles keeps the user to the one title this command was started
            // for.
            if (F_Titulo_Receber_Novo_Detalhe != nullptr) {
                F_Titulo_Receber_Novo_Detalhe->B_Novo->SetVisible(false);
                F_Titulo_Receber_Novo_Detalhe->Novo1->SetVisible(false);
                if (novo) F_Titulo_Receber_Novo_Detalhe->AdrockDBRadioGroup1->SetEnabled(false);
            }
            if (novo) {
                // Set before B_NovoClick, which starts the new title, so that the row is filled
                // from the invoice. When modifying, the list keeps its own handler.
                q.AfterInsert = [this](db::DataSet& d) { PreencheTituloNovo(d); };
                ListaTitulos_->B_NovoClick(ListaTitulos_->B_Novo);
            } else {
                ListaTitulos_->B_AlteraClick(ListaTitulos_->B_Altera);
            }
        },
        [&] {
            // Frees the titles list and clears the pointer, so nothing reaches the destroyed form
            // later. MainTable is restored next, because ReabreTitulos reads the invoice's keys
            // through it.
            if (ListaTitulos_ != nullptr) ListaTitulos_->Free();
            ListaTitulos_ = nullptr;
            MainTable = principal;
            ReabreTitulos();
        });
}

void TF_Faturamento_Nota_Saida::B_Adiciona_TituloClick(ui::TObject*) {
    if (!B_Adiciona_Titulo->Enabled()) return;
    db::Query& nota = Nota();
    // Saves only an invoice not stored yet, because the title needs an existing one to refer to.
    // One that is merely being edited is left as it is, unlike with GravaNotaEmEdicao.
    if (nota.State() == db::DataSetState::Insert) {
        Grava();
        nota.Edit();
    }
    auto recusa = [](const QString& texto, ui::TEdit* campo) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (campo->CanFocus()) campo->SetFocus();
        db::Abort();
    };
    // Agent and charge species are required because PreencheTituloNovo copies them into the title
    // and derives its species from them. The payment condition is not asked for, as a single title
    // does not use it.
    if (db::StrToFloat(EditRepresentante->Text()).value_or(0) == 0) recusa(QStringLiteral("Agente de Vendas deve ser informado!"), EditRepresentante);
    if (db::StrToFloat(EditEspecieCobranca->Text()).value_or(0) == 0)
        recusa(QStringLiteral("Espécie de cobrança deve ser informada!"), EditEspecieCobranca);
    ComandoTitulo(true);
}

void TF_Faturamento_Nota_Saida::B_Modifica_TituloClick(ui::TObject*) {
    // Tests everything itself, since the grid's double click comes here without passing through
    // the button.
    if (!B_Modifica_Titulo->Enabled() || !Q_Titulos.Active() || Q_Titulos.IsEmpty()) return;
    ComandoTitulo(false);
}

// ---- What the editor reads of the shipping list and its list ----------------------

bool TF_Faturamento_Nota_Saida::RomaneioMarchantOuDistribuido() const { return RomaneioCorrente.MarchantOuDistribuido(); }

// The list that created the editor owns it (the manual-invoice list keeps a hidden list
// of its own, so the global instance need not be this editor's).
TF_Nota_Faturada* TF_Faturamento_Nota_Saida::Lista() const {
    // The cast gives null when the owner is another kind of form, and then the global list is
    // used. That one can be null too, which is why both callers test the result.
    if (auto* lista = dynamic_cast<TF_Nota_Faturada*>(Owner())) return lista;
    return F_Nota_Faturada;
}

int TF_Faturamento_Nota_Saida::LotesDistribuidos() const {
    TF_Nota_Faturada* lista = Lista();
    // Without a list there is no count to read and the answer is 0, the value FormShow takes as
    // not distributed yet.
    if (lista == nullptr) return 0;
    db::Query& distribuido = lista->Q_Distribuido;
    // The query is closed and reopened on each call, so the count reflects the lots as they are
    // now and not as they were when the list was opened.
    distribuido.Close();
    distribuido.ParamByName(QStringLiteral("romaneio")).SetAsFloat(RomaneioCorrente.romaneio.SEQUENCIAL_ROMANEIO);
    distribuido.Open();
    return distribuido.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
}

void TF_Faturamento_Nota_Saida::AtualizaLista() {
    TF_Nota_Faturada* lista = Lista();
    // Nothing to refresh when the editor has no list behind it.
    if (lista == nullptr) return;
    lista->novo_registro = 0;
    db::Query& total = lista->Q_Total;
    total.Close();
    // The shipping list is taken from the invoice row and not from RomaneioCorrente, so the sum
    // shown is that of the list this invoice belongs to. FormClose calls this after its own save,
    // so that save is already counted.
    total.ParamByName(QStringLiteral("romaneio")).SetAsFloat(Nota().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
    total.Open();
    lista->L_Total->SetCaption(db::FormatFloat(QStringLiteral("###,###,##0.00"), total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}
