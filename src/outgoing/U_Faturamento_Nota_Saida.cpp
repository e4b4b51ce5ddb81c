#include "src/outgoing/U_Faturamento_Nota_Saida.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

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
    e->SetTabStop(false);
    return e;
}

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

void TF_Faturamento_Nota_Saida::CriaCabecalho() {
    db::DataSource* ds = &DS_Nota;
    PanelCabecalho = new ui::TPanel(this, QStringLiteral("PanelCabecalho"));
    PanelCabecalho->SetAlign(ui::alTop);
    PanelCabecalho->SetHeight(92);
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
    LabelSelo = forms::CriaRotulo(p, QStringLiteral("LabelSelo"), QStringLiteral("Selo Fiscal"), 552, 4);
    DBEditSeloNumero = fnsEdit(p, ds, QStringLiteral("DBEditSeloNumero"), QStringLiteral("SELO_FISCAL_NUMERO"), 552, 20, 90);
    DBEditSeloDigito = fnsEdit(p, ds, QStringLiteral("DBEditSeloDigito"), QStringLiteral("SELO_FISCAL_DIGITO"), 644, 20, 30);
    LabelSeloSerie = forms::CriaRotulo(p, QStringLiteral("LabelSeloSerie"), QStringLiteral("Série"), 682, 4);
    DBEditSeloSerie = fnsEdit(p, ds, QStringLiteral("DBEditSeloSerie"), QStringLiteral("SELO_FISCAL_SERIE"), 682, 20, 50);

    forms::CriaRotulo(p, QStringLiteral("LabelCliente"), QStringLiteral("Cliente"), 8, 46);
    DBEditCliente = fnsEdit(p, ds, QStringLiteral("DBEditCliente"), QStringLiteral("CODIGO_CLIENTE"), 8, 62, 70);
    b_cliente = forms::CriaBotaoPesquisa(p, QStringLiteral("b_cliente"), 80, 61);
    DBEditRazaoSocial = fnsTexto(p, ds, QStringLiteral("DBEditRazaoSocial"), QStringLiteral("RAZAO_SOCIAL"), 106, 62, 280);
    forms::CriaRotulo(p, QStringLiteral("LabelCategoria"), QStringLiteral("Categoria Nota"), 396, 46);
    DBEditCategoria = fnsEdit(p, ds, QStringLiteral("DBEditCategoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 396, 62, 60);
    b_categoria = forms::CriaBotaoPesquisa(p, QStringLiteral("b_categoria"), 458, 61);
    DBEditDescricaoCategoria =
        fnsTexto(p, ds, QStringLiteral("DBEditDescricaoCategoria"), QStringLiteral("DESCRICAO_CATEGORIA"), 484, 62, 300);
}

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
    GroupBoxVolumes->SetBounds(4, 2, 600, 62);
    GroupBoxVolumes->SetCaption(QStringLiteral("&Características dos Volumes"));
    QWidget* v = GroupBoxVolumes->ClientWidget();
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
    int left = 8;
    for (const auto& c : volumes) {
        forms::CriaRotulo(v, QStringLiteral("Label_") + QString::fromLatin1(c.campo), QString::fromUtf8(c.rotulo), left, 16);
        *c.edit = fnsEdit(v, ds, QString::fromLatin1(c.nome), QString::fromLatin1(c.campo), left, 32, c.width);
        left += c.width + 8;
    }
    forms::CriaRotulo(r, QStringLiteral("LabelTotalProdutosItens"), QStringLiteral("Total Produtos"), 616, 18);
    DBEditTotalProdutosItens =
        fnsTexto(r, ds, QStringLiteral("DBEditTotalProdutosItens"), QStringLiteral("TOTAL_PRODUTOS"), 616, 34, 120);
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
    } colunas[] = {{"CODIGO_PRODUTO", "Produto", 70},       {"DESCRICAO_PRODUTO", "Descrição", 190},
                   {"QUANTIDADE", "Qtde", 70},              {"PESO", "Peso", 70},
                   {"DESCRICAO_TIPO_UNIDADE", "Unidade", 60}, {"VALOR_UNITARIO", "Valor Unitário", 90},
                   {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 100}, {"DESCONTO", "Desc. (%)", 60},
                   {"VALOR_TOTAL", "Valor Total", 90}};
    for (const auto& c : colunas) DBGridItens->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

    PopupMenuItens = new ui::TPopupMenu(this, QStringLiteral("PopupMenuItens"));
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("AdicionaItem1"), QStringLiteral("&Adiciona"),
                                        ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Item));
    ModificaItem1 = forms::CriaItemMenu(PopupMenuItens, QStringLiteral("ModificaItem1"), QStringLiteral("&Modifica"),
                                        ui::ShortCut(ui::VK_RETURN, 0), clica(B_Modifica_Item));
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
    DBRadioTipoFrete->SetValues({QStringLiteral("C"), QStringLiteral("F")});
    DBRadioTipoFrete->SetDataSource(ds);
    DBRadioTipoFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
}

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
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"DESCRICAO_BANCO", "Banco", 120},     {"DATA_EMISSAO", "Data Emissão", 84},
                   {"DATA_VENCIMENTO", "Vencimento", 84}, {"NUMERO_TITULO", "Número Título", 100},
                   {"VALOR", "Valor", 90},                {"DESCRICAO_EMPENHO", "Empenho", 110},
                   {"DATA_BAIXA", "Data Baixa", 84},      {"VALOR_RECEBIDO", "Valor Recebido", 96}};
    for (const auto& c : colunas) DBGridTitulos->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);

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

void TF_Faturamento_Nota_Saida::LigaEventos() {}

db::Query& TF_Faturamento_Nota_Saida::Nota() const { return *MainTable; }

void TF_Faturamento_Nota_Saida::NovoRegistro(db::Query& MTable) {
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

void TF_Faturamento_Nota_Saida::Grava() { TF_DetailGrid2::Grava(); }

void TF_Faturamento_Nota_Saida::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEditNota;
    EditorItem = ui::Create<TF_Faturamento_Nota_Saida_Item>(this);
}

void TF_Faturamento_Nota_Saida::FormShow(ui::TObject* Sender) { TF_DetailGrid2::FormShow(Sender); }

void TF_Faturamento_Nota_Saida::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Faturamento_Nota_Saida::PageControl1Change(ui::TObject*) {}
