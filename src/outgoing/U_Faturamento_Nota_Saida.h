#pragma once

// The record editor of one outgoing invoice of a shipping list ("Detalhes Nota
// Fiscal"). It owns no dataset of the invoice: the list opens it with NovoRegistro,
// AlteraRegistro or ExcluiRegistro on its Q_Nota_Fiscal, and the header controls follow
// that query through DS_Nota, so the list's record rules run inside every save. Items,
// discounts, tax lines and receivable titles are the editor's own datasets; the item
// and discount rows posted in their grids are applied inside the invoice's save.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

class TF_Faturamento_Nota_Saida_Item;
class TF_Titulo_Receber_Novo;
class TF_Nota_Faturada;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
public:
    explicit TF_Faturamento_Nota_Saida(QWidget* owner = nullptr);

    // The list's current invoice, whichever query the editor was opened on.
    db::DataSource DS_Nota;

    db::Query Q_Item_Saida;
    db::UpdateSQL Upd_Item_Saida;
    db::DataSource DS_Item_Saida{&Q_Item_Saida};
    // The item statement of packing companies; it replaces Q_Item_Saida's text at opening.
    QStringList Q_Item_Saida_MetodoC;
    QStringList Q_Item_Saida_Plano;
    db::Query Q_Desconto_Nota;
    db::UpdateSQL Upd_Desconto_Nota;
    db::DataSource DS_Desconto_Nota{&Q_Desconto_Nota};
    db::Query Q_Total_Desconto;
    db::DataSource DS_Total_Desconto{&Q_Total_Desconto};
    db::Query Q_Tributacao_Saida;
    db::DataSource DS_Tributacao_Saida{&Q_Tributacao_Saida};
    db::Query Q_Titulos;
    db::DataSource DS_Titulos{&Q_Titulos};
    QStringList Q_Titulos_MetodoC;
    QStringList Q_Titulos_Plano;
    db::Query Q_Totais;
    QStringList Q_Totais_MetodoC;
    QStringList Q_Totais_Plano;
    db::Query Q_ValidaPedido;

    // Header.
    ui::TPanel* PanelCabecalho = nullptr;
    ui::TDBEdit* DBEditNota = nullptr;
    ui::TDBEdit* DBEditEspecie = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TDBEdit* DBEditPedido = nullptr;
    ui::TSpeedButton* b_pedido = nullptr;
    ui::TDBEdit* DBEditCliente = nullptr;
    ui::TSpeedButton* b_cliente = nullptr;
    ui::TDBEdit* DBEditRazaoSocial = nullptr;
    ui::TDBEdit* DBEditCategoria = nullptr;
    ui::TSpeedButton* b_categoria = nullptr;
    ui::TDBEdit* DBEditDescricaoCategoria = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBDateEdit* DBDateSaida = nullptr;
    ui::TLabel* LabelSelo = nullptr;
    ui::TDBEdit* DBEditSeloNumero = nullptr;
    ui::TDBEdit* DBEditSeloDigito = nullptr;
    ui::TLabel* LabelSeloSerie = nullptr;
    ui::TDBEdit* DBEditSeloSerie = nullptr;

    ui::TPageControl* PageControl1 = nullptr;
    // "&Itens"
    ui::TTabSheet* TabItens = nullptr;
    ui::TPanel* PanelItens = nullptr;
    ui::TSpeedButton* B_Adiciona_Item = nullptr;
    ui::TSpeedButton* B_Modifica_Item = nullptr;
    ui::TSpeedButton* B_Exclui_Item = nullptr;
    ui::TDBGrid* DBGridItens = nullptr;
    ui::TPopupMenu* PopupMenuItens = nullptr;
    ui::TMenuItem* AdicionaItem1 = nullptr;
    ui::TMenuItem* ModificaItem1 = nullptr;
    ui::TMenuItem* ExcluiItem1 = nullptr;
    ui::TGroupBox* GroupBoxVolumes = nullptr;
    ui::TDBEdit* DBEditEspecieVolumes = nullptr;
    ui::TDBEdit* DBEditQuantidadeVolumes = nullptr;
    ui::TDBEdit* DBEditMarca = nullptr;
    ui::TDBEdit* DBEditPesoLiquido = nullptr;
    ui::TDBEdit* DBEditPesoBruto = nullptr;
    ui::TDBEdit* DBEditTotalProdutosItens = nullptr;
    ui::TGroupBox* GroupBoxObservacaoCorpo = nullptr;
    ui::TDBMemo* DBMemoObservacaoCorpo = nullptr;
    // "Trans&porte"
    ui::TTabSheet* TabTransporte = nullptr;
    ui::TDBEdit* DBEditTransportadora = nullptr;
    ui::TSpeedButton* b_transportadora = nullptr;
    ui::TDBEdit* DBEditRazaoTransportadora = nullptr;
    ui::TDBEdit* DBEditFrete = nullptr;
    ui::TDBEdit* DBEditAliquotaFrete = nullptr;
    ui::TDBRadioGroup* DBRadioTipoFrete = nullptr;
    // "&Valores"
    ui::TTabSheet* TabValores = nullptr;
    ui::TGroupBox* GroupBoxTotais = nullptr;
    ui::TDBEdit* DBEditTotalProdutos = nullptr;
    ui::TDBEdit* DBEditTotalDescontos = nullptr;
    ui::TDBEdit* DBEditValorTotal = nullptr;
    ui::TGroupBox* GroupBoxDescontos = nullptr;
    ui::TPanel* PanelDescontos = nullptr;
    ui::TSpeedButton* B_Adiciona_Desconto = nullptr;
    ui::TSpeedButton* B_Modifica_Desconto = nullptr;
    ui::TSpeedButton* B_Exclui_Desconto = nullptr;
    ui::TDBGrid* DBGridDescontos = nullptr;
    ui::TGroupBox* GroupBoxTributacao = nullptr;
    ui::TDBGrid* DBGridTributacao = nullptr;
    ui::TSpeedButton* B_Gerar = nullptr;
    ui::TDBEdit* DBEditNatureza = nullptr;
    ui::TDBEdit* DBEditDescricaoNatureza = nullptr;
    ui::TGroupBox* GroupBoxObservacoes = nullptr;
    ui::TDBMemo* DBMemoObservacoes = nullptr;
    // "Tít&ulos"
    ui::TTabSheet* TabTitulos = nullptr;
    ui::TEdit* EditEspecieCobranca = nullptr;
    ui::TSpeedButton* b_especie_cobranca = nullptr;
    ui::TEdit* EditDescricaoEspecieCobranca = nullptr;
    ui::TEdit* EditRepresentante = nullptr;
    ui::TSpeedButton* b_representante = nullptr;
    ui::TEdit* EditNomeRepresentante = nullptr;
    // The list's before-post reads the condition typed here for a meat-dealer order.
    ui::TEdit* EditCondicao = nullptr;
    ui::TSpeedButton* b_condicao = nullptr;
    ui::TEdit* EditDescricaoCondicao = nullptr;
    ui::TDBGrid* DBGridTitulos = nullptr;
    ui::TSpeedButton* B_Gerar_Titulos = nullptr;
    ui::TSpeedButton* B_Adiciona_Titulo = nullptr;
    ui::TSpeedButton* B_Modifica_Titulo = nullptr;
    // The page entries of the editor's menu.
    ui::TMenuItem* Itens1 = nullptr;
    ui::TMenuItem* Transporte1 = nullptr;
    ui::TMenuItem* Valores1 = nullptr;
    ui::TMenuItem* Titulos1 = nullptr;

    // The item editor, created with this editor and freed with it.
    TF_Faturamento_Nota_Saida_Item* EditorItem = nullptr;

    double numero_pedido = 0;
    QVariant item_saida;
    int plano_contas_unificado = 0;
    QString Log_Orbex;

    // The list's commands: the editor follows the query it is given.
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;
    void ExcluiRegistro(db::Query& MTable) override;
    void Grava() override;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void PageControl1Change(ui::TObject* Sender);

    void Atualiza_Totais();
    void DesabilitaAlteracoes();
    // Packing companies ("FRIG", "SOAP") of the invoice's company.
    bool EmpresaFrigorifico() const;
    QString CalculoFaturamento() const;

    // Header exits and searches.
    void DBEditPedidoExit(ui::TObject* Sender);
    void DBEditClienteExit(ui::TObject* Sender);
    void DBEditCategoriaExit(ui::TObject* Sender);
    void DBEditTransportadoraExit(ui::TObject* Sender);
    void DBEditFreteExit(ui::TObject* Sender);
    void b_pedidoClick(ui::TObject* Sender);
    void b_clienteClick(ui::TObject* Sender);
    void b_categoriaClick(ui::TObject* Sender);
    void b_transportadoraClick(ui::TObject* Sender);

    // Items.
    void B_Adiciona_ItemClick(ui::TObject* Sender);
    void B_Modifica_ItemClick(ui::TObject* Sender);
    void B_Exclui_ItemClick(ui::TObject* Sender);
    void Q_Item_SaidaAfterInsert(db::DataSet& DataSet);
    void Q_Item_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Item_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Item_SaidaAfterDelete(db::DataSet& DataSet);
    void CalculaPesoB();
    void ReabreItens();

    // Discounts.
    void B_Adiciona_DescontoClick(ui::TObject* Sender);
    void B_Modifica_DescontoClick(ui::TObject* Sender);
    void B_Exclui_DescontoClick(ui::TObject* Sender);
    void Q_Desconto_NotaAfterInsert(db::DataSet& DataSet);
    void Q_Desconto_NotaBeforePost(db::DataSet& DataSet);
    void Q_Desconto_NotaAfterPost(db::DataSet& DataSet);
    void ReabreDescontos();

    // Tax lines.
    void B_GerarClick(ui::TObject* Sender);

    // Titles.
    void Q_TitulosAfterOpen(db::DataSet& DataSet);
    void B_Gerar_TitulosClick(ui::TObject* Sender);
    void B_Adiciona_TituloClick(ui::TObject* Sender);
    void B_Modifica_TituloClick(ui::TObject* Sender);
    void EditEspecieCobrancaExit(ui::TObject* Sender);
    void EditRepresentanteExit(ui::TObject* Sender);
    void EditCondicaoExit(ui::TObject* Sender);
    void b_especie_cobrancaClick(ui::TObject* Sender);
    void b_representanteClick(ui::TObject* Sender);
    void b_condicaoClick(ui::TObject* Sender);
    void ReabreTitulos();

private:
    void CriaDatasets();
    // What DesabilitaAlteracoes switches off.
    std::vector<ui::TControl*> ControlesAlteracao() const;
    void CriaCabecalho();
    void CriaItens();
    void CriaTransporte();
    void CriaValores();
    void CriaTitulos();
    void LigaEventos();
    db::Query& Nota() const;
    // The invoice in insert or edit is saved and put back in edit.
    void GravaNotaEmEdicao();
    // The discount rows posted since the last save, applied in the save's transaction.
    void AplicaPendentes();
    void PreencheTituloNovo(db::DataSet& DataSet);
    void ComandoTitulo(bool novo);
    // The save's hook, inside its transaction: the discounts applied.
    void AoGravar(bool exclusao);
    // The audit line of an item command.
    void AuditaItem(const QString& operacao, const QString& acao);
    // What the editor reads of the shipping list being billed and of its list.
    TF_Nota_Faturada* Lista() const;
    bool RomaneioMarchantOuDistribuido() const;
    int LotesDistribuidos() const;
    void AtualizaLista();
    void HabilitaTitulos(bool habilita);
    // Sums of the discount grid's rows in cents (pending rows too): all, or all but 'ES'.
    qint64 DescontosCentavos(bool semEspecial);
    TF_Titulo_Receber_Novo* ListaTitulos_ = nullptr;
    QString ramo_;
    QString calculo_;
};

extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;
