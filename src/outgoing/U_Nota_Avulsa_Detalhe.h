#pragma once

// The record editor of one manual outgoing invoice ("Detalhes da Nota Fiscal de Saída
// Manual"). It owns no dataset of the invoice: its controls stand on the list's
// DS_Nota_Saida, so the list's record rules run inside its saves. The header, the
// body and the carrier tabs, the reference-invoice and fiscal-coupon panels of the
// body are here; the items, titles, referenced documents and containers, tax lines
// and divergences tabs list what the invoice has.

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"

namespace outgoing {
struct NotaReferenciada;
class EditorItemNota;
}
class TF_Nota_Avulsa_Detalhe_Tributacao;
class TF_Nota_Avulsa_Detalhe_Desconto;
class TF_Nota_Avulsa_Detalhe_Container;
class TF_Titulo_Receber_Novo;

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Nota_Avulsa_Detalhe(QWidget* owner = nullptr);

    db::Query Q_Parametros;
    db::Query Q_ModalidadeFrete;
    db::DataSource DS_ModalidadeFrete{&Q_ModalidadeFrete};
    db::Query Q_UF;
    db::Query Q_Item_Servico;
    db::UpdateSQL Upd_Item_Servico;
    db::DataSource DS_Item_Servico{&Q_Item_Servico};
    db::Query Q_Titulo_Receber;
    db::DataSource DS_Titulos{&Q_Titulo_Receber};
    db::Query Q_Tributacao;
    db::UpdateSQL UPD_Tributacao;
    db::DataSource DS_Tributacao{&Q_Tributacao};
    db::Query Q_NotaSaidaDocumentos;
    db::UpdateSQL UPDNotaSaidaDocumentos;
    db::DataSource DS_NotaSaidaDocumentos{&Q_NotaSaidaDocumentos};
    db::Query Q_Divergencias;
    db::DataSource DS_Divergencias{&Q_Divergencias};
    db::Query Q_Container;
    db::UpdateSQL UPD_Container;
    db::DataSource DS_Container{&Q_Container};
    // The database's generation of the invoice's receivable titles.
    db::StoredProc Q_Gera_Titulo;

    // Header.
    ui::TPanel* PanelCabecalho = nullptr;
    ui::TDBEdit* DBEditEspecie = nullptr;
    ui::TDBEdit* DBEditSerie = nullptr;
    ui::TDBEdit* DBEditNota = nullptr;
    ui::TDBEdit* DBEditChaveAcesso = nullptr;
    ui::TDBCheckBox* DBCheckBoxNotaManual = nullptr;
    ui::TLabel* LabelComplemento = nullptr;
    ui::TDBEdit* DBEditComplemento = nullptr;
    ui::TDBEdit* DBEditCategoria = nullptr;
    ui::TSpeedButton* b_categoria = nullptr;
    ui::TDBEdit* DBEditDescricaoCategoria = nullptr;
    ui::TDBEdit* DBEditCliente = nullptr;
    ui::TSpeedButton* b_cliente = nullptr;
    ui::TDBEdit* DBEditRazaoCliente = nullptr;
    ui::TLabel* LabelPropriedade = nullptr;
    ui::TDBEdit* DBEditPropriedade = nullptr;
    ui::TSpeedButton* b_propriedade = nullptr;
    ui::TDBEdit* DBEditDescricaoPropriedade = nullptr;
    ui::TLabel* LabelPedido = nullptr;
    ui::TDBEdit* DBEditPedido = nullptr;
    ui::TSpeedButton* b_pedido = nullptr;
    ui::TDBEdit* DBEditEmissaoPedido = nullptr;
    ui::TPanel* PanelServico = nullptr;
    ui::TDBEdit* DBEditAtividade = nullptr;
    ui::TSpeedButton* b_atividade = nullptr;
    ui::TDBEdit* DBEditDescricaoAtividade = nullptr;
    ui::TSpeedButton* b_conferir_nota = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;
    ui::TMenuItem* Fechar1 = nullptr;

    ui::TPageControl* PageControl1 = nullptr;
    // "Corpo da Nota"
    ui::TTabSheet* TabCorpo = nullptr;
    ui::TDBEdit* DBEditIndice = nullptr;
    ui::TSpeedButton* b_indice = nullptr;
    ui::TDBEdit* DBEditDescricaoIndice = nullptr;
    ui::TDBDateEdit* DBDateSaida = nullptr;
    ui::TDBDateEdit* DBDateEmissao = nullptr;
    ui::TDBEdit* DBEditTotalProdutos = nullptr;
    ui::TDBEdit* DBEditValorTotal = nullptr;
    ui::TDBEdit* DBEditFrete = nullptr;
    ui::TDBEdit* DBEditAliquotaFrete = nullptr;
    ui::TDBEdit* DBEditDespesas = nullptr;
    ui::TDBEdit* DBEditIpi = nullptr;
    ui::TDBEdit* DBEditIcmsSt = nullptr;
    ui::TLabel* LabelDesconto = nullptr;
    ui::TDBEdit* DBEditDesconto = nullptr;
    ui::TLabel* LabelSelo = nullptr;
    ui::TDBEdit* DBEditSelo = nullptr;
    ui::TDBEdit* DBEditCondicao = nullptr;
    ui::TSpeedButton* b_condicao = nullptr;
    ui::TDBEdit* DBEditDescricaoCondicao = nullptr;
    ui::TDBEdit* DBEditEspecieCobranca = nullptr;
    ui::TSpeedButton* b_especie_cobranca = nullptr;
    ui::TDBEdit* DBEditDescricaoEspecieCobranca = nullptr;
    ui::TDBMemo* DBMemoCorpo = nullptr;
    ui::TDBMemo* DBMemoAdicionais = nullptr;
    // "Nota Referenciada"
    ui::TGroupBox* PanelReferencia = nullptr;
    ui::TDBEdit* DBEditEspecieReferencia = nullptr;
    ui::TDBEdit* DBEditSerieReferencia = nullptr;
    ui::TDBEdit* DBEditNumeroReferencia = nullptr;
    ui::TSpeedButton* B_Nota_Referencia = nullptr;
    ui::TDBEdit* DBEditDataReferencia = nullptr;
    ui::TDBRadioGroup* DBRadioFinalidade = nullptr;
    // "Cupom Fiscal Referenciado"
    ui::TGroupBox* PanelCupom = nullptr;
    ui::TDBEdit* DBEditCodigoPdv = nullptr;
    ui::TSpeedButton* b_ecf = nullptr;
    ui::TDBEdit* DBEditNomePdv = nullptr;
    ui::TDBEdit* DBEditNumeroCupom = nullptr;
    ui::TSpeedButton* btnPesquisaCupom = nullptr;
    ui::TDBDateEdit* DBDateCupom = nullptr;
    // "Transportador/Volumes"
    ui::TTabSheet* TabTransportador = nullptr;
    ui::TDBEdit* DBEditTransportadora = nullptr;
    ui::TSpeedButton* b_transportadora = nullptr;
    ui::TDBEdit* DBEditRazaoTransportadora = nullptr;
    ui::TDBLookupComboBox* DBLookupModalidade = nullptr;
    ui::TDBEdit* DBEditPesagem = nullptr;
    ui::TSpeedButton* b_pesagem = nullptr;
    ui::TDBEdit* DBEditPlaca = nullptr;
    ui::TDBEdit* DBEditUfPlaca = nullptr;
    ui::TDBEdit* DBEditQuantidadeVolumes = nullptr;
    ui::TDBEdit* DBEditEspecieVolumes = nullptr;
    ui::TDBEdit* DBEditPesoLiquido = nullptr;
    ui::TDBEdit* DBEditPesoBruto = nullptr;
    ui::TPanel* PanelPorto = nullptr;
    ui::TDBEdit* DBEditPorto = nullptr;
    ui::TSpeedButton* b_porto = nullptr;
    ui::TDBEdit* DBEditDescricaoPorto = nullptr;
    // The other tabs.
    ui::TTabSheet* TabItens = nullptr;
    ui::TDBGrid* DBGridItens = nullptr;
    ui::TTabSheet* TabTitulos = nullptr;
    ui::TDBGrid* DBGridTitulos = nullptr;
    ui::TTabSheet* TabReferenciados = nullptr;
    ui::TDBGrid* DBGridReferenciados = nullptr;
    ui::TPanel* PanelReferenciados = nullptr;
    ui::TSpeedButton* B_Adiciona_Documento = nullptr;
    ui::TSpeedButton* B_Exclui_Documento = nullptr;
    ui::TTabSheet* TabTributacao = nullptr;
    ui::TDBGrid* DBGridTributacao = nullptr;
    // Items and tax lines: their commands.
    ui::TPanel* PanelItens = nullptr;
    ui::TSpeedButton* B_Adiciona_Item = nullptr;
    ui::TSpeedButton* B_Modifica_Item = nullptr;
    ui::TSpeedButton* B_Exclui_Item = nullptr;
    ui::TPopupMenu* PopupMenuItens = nullptr;
    ui::TMenuItem* AdicionaItem1 = nullptr;
    ui::TMenuItem* ModificaItem1 = nullptr;
    ui::TMenuItem* ExcluiItem1 = nullptr;
    ui::TPanel* PanelTributacao = nullptr;
    ui::TSpeedButton* B_Adiciona_Tributacao = nullptr;
    ui::TSpeedButton* B_Modifica_Tributacao = nullptr;
    ui::TSpeedButton* B_Exclui_Tributacao = nullptr;
    ui::TSpeedButton* B_Reprocessar = nullptr;
    ui::TPopupMenu* PopupMenuTributacao = nullptr;
    ui::TMenuItem* AdicionaTributacao1 = nullptr;
    ui::TMenuItem* ModificaTributacao1 = nullptr;
    ui::TMenuItem* ExcluiTributacao1 = nullptr;
    ui::TMenuItem* Reprocessar1 = nullptr;
    ui::TTabSheet* TabDivergencias = nullptr;
    ui::TDBGrid* DBGridDivergencias = nullptr;
    // Containers and service orders of an export invoice, with their commands.
    ui::TTabSheet* TabContainer = nullptr;
    ui::TPanel* PanelContainer = nullptr;
    ui::TSpeedButton* B_Adiciona_Container = nullptr;
    ui::TSpeedButton* B_Modifica_Container = nullptr;
    ui::TSpeedButton* B_Exclui_Container = nullptr;
    ui::TDBGrid* DBGridContainer = nullptr;
    // Titles: their commands.
    ui::TPanel* PanelTitulos = nullptr;
    ui::TSpeedButton* B_Adiciona_Titulo = nullptr;
    ui::TSpeedButton* B_Modifica_Titulo = nullptr;
    ui::TSpeedButton* B_Exclui_Titulo = nullptr;
    ui::TPopupMenu* PopupMenuTitulos = nullptr;
    ui::TMenuItem* AdicionaTitulo1 = nullptr;
    ui::TMenuItem* ModificaTitulo1 = nullptr;
    ui::TMenuItem* ExcluiTitulo1 = nullptr;

    // State read at opening and at the category's exit (the list's record rules read
    // several of them).
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int valida_cfop = 0;
    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    double OldCategoria = 0;
    double NewCategoria = 0;
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_PRODUTOR_RURAL = 0;
    int vCategoria = 0;
    double NFE_transferencia_icms = 0;
    int vObrigatorioTituloReceber = 0;
    double pesagemAnterior = 0;
    int nfeTransmitidaForaSistema = 0;
    int informaOsTerceiro = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void PageControl1Change(ui::TObject* Sender);

    void AplicaConfiguracaoCategoria();
    void habilita_campos_transportadora();
    bool NFeTrasmitidaForaSistema() const { return nfeTransmitidaForaSistema == 1; }
    // Situations "G", "I", "C" and "R" lock the invoice's controls.
    void AtivaDesativaTela(bool ativa);

    // Field exits and searches.
    void DBEditCategoriaEnter(ui::TObject* Sender);
    void DBEditCategoriaExit(ui::TObject* Sender);
    void DBEditClienteExit(ui::TObject* Sender);
    void DBEditPropriedadeExit(ui::TObject* Sender);
    void DBEditPedidoExit(ui::TObject* Sender);
    void DBEditCondicaoExit(ui::TObject* Sender);
    void DBEditEspecieCobrancaExit(ui::TObject* Sender);
    void DBEditIndiceExit(ui::TObject* Sender);
    void DBEditTransportadoraExit(ui::TObject* Sender);
    void DBEditPortoExit(ui::TObject* Sender);
    void DBEditAtividadeExit(ui::TObject* Sender);
    void DBEditPesagemEnter(ui::TObject* Sender);
    void DBEditPesagemExit(ui::TObject* Sender);
    void NumeraNotaPorEspecieSerie(ui::TObject* Sender);
    void b_clienteClick(ui::TObject* Sender);
    void b_propriedadeClick(ui::TObject* Sender);
    void b_categoriaClick(ui::TObject* Sender);
    void b_pedidoClick(ui::TObject* Sender);
    void b_condicaoClick(ui::TObject* Sender);
    void b_especie_cobrancaClick(ui::TObject* Sender);
    void b_indiceClick(ui::TObject* Sender);
    void b_transportadoraClick(ui::TObject* Sender);
    void b_portoClick(ui::TObject* Sender);
    void b_atividadeClick(ui::TObject* Sender);
    void b_pesagemClick(ui::TObject* Sender);

    // The reference invoice and the fiscal coupon.
    void B_Nota_ReferenciaClick(ui::TObject* Sender);
    void DBEditNumeroReferenciaExit(ui::TObject* Sender);
    void b_ecfClick(ui::TObject* Sender);
    void DBEditCodigoPdvExit(ui::TObject* Sender);
    void btnPesquisaCupomClick(ui::TObject* Sender);
    void DBEditNumeroCupomKeyPress(ui::TObject* Sender, QChar& Key);
    void DBEditNumeroCupomExit(ui::TObject* Sender);

    // ---- Items grid (U_Nota_Avulsa_Detalhe_Itens.cpp) ----
    // The item editor, owned by this form; set where it is created.
    outgoing::EditorItemNota* EditorItem = nullptr;
    enum class ComandoItem { Adiciona, Modifica, Exclui };
    void ExecutaComandoItem(ComandoItem comando);
    void B_Adiciona_ItemClick(ui::TObject* Sender);
    void B_Modifica_ItemClick(ui::TObject* Sender);
    void B_Exclui_ItemClick(ui::TObject* Sender);
    void DBGridItensDblClick(ui::TObject* Sender);
    // The item editor's commit hook while an item command runs, and the one between.
    void AtualizaNotaAposItem(bool exclusao);
    void ComitItemVazio(bool exclusao);
    void Q_Item_ServicoAfterOpen(db::DataSet& DataSet);
    void Q_Item_ServicoAfterInsert(db::DataSet& DataSet);
    void Q_Item_ServicoBeforePost(db::DataSet& DataSet);
    void Q_Item_ServicoAfterPost(db::DataSet& DataSet);
    void Q_Item_ServicoBeforeDelete(db::DataSet& DataSet);
    void Q_Item_ServicoAfterDelete(db::DataSet& DataSet);
    void itemCombustivel();
    void FocaCFOPItem();

    // ---- Totals and tax lines (U_Nota_Avulsa_Detalhe_Totais.cpp) ----
    // Guarded: the module's shut-down may free them before this editor.
    QPointer<TF_Nota_Avulsa_Detalhe_Tributacao> F_Tributacao;
    QPointer<TF_Nota_Avulsa_Detalhe_Desconto> F_Desconto;
    QPointer<TF_Nota_Avulsa_Detalhe_Container> F_Container;
    void Calcula_Valores();
    void GerarTributacaoNota(int reprocesso);
    void RateiaDesconto();
    void DBEditDespesasExit(ui::TObject* Sender);
    void Q_TributacaoAfterOpen(db::DataSet& DataSet);
    void Q_TributacaoAfterInsert(db::DataSet& DataSet);
    void Q_TributacaoAfterScroll(db::DataSet& DataSet);
    void Q_TributacaoBeforePost(db::DataSet& DataSet);
    void B_Adiciona_TributacaoClick(ui::TObject* Sender);
    void B_Modifica_TributacaoClick(ui::TObject* Sender);
    void B_Exclui_TributacaoClick(ui::TObject* Sender);
    void B_ReprocessarClick(ui::TObject* Sender);
    // The country code of the invoice's company ("55" Brazil).
    QString CodigoPaisEmpresa() const;
    // Q_UF again for the list's current invoice (its stored state).
    void ReabreUF();
    // An outgoing nature of operation that the states of the company and of the
    // invoice allow: its name; else the refusal was shown and nothing is returned.
    std::optional<QString> ValidaNaturezaSaida(double codigo);

    // ---- Titles (U_Nota_Avulsa_Detalhe_Titulos.cpp) ----
    void B_Adiciona_TituloClick(ui::TObject* Sender);
    void B_Modifica_TituloClick(ui::TObject* Sender);
    void B_Exclui_TituloClick(ui::TObject* Sender);
    void DBGridTitulosDblClick(ui::TObject* Sender);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    // The after-insert installed on the title list's dataset while a title command runs.
    void PreencheTituloNovo(db::DataSet& DataSet);
    // Reopens the titles and warns when their sum, formatted, differs from the total's.
    void Total_Titulo();
    void BloqueiaClientePorTitulos();
    // Q_Gera_Titulo for the list's current invoice, committed.
    void GeraTitulos();
    // The titles tab opened: titles generated when the invoice has none and may have.
    void AbreAbaTitulos();
    // The editor's closing question about an invoice with a condition and no title.
    void PerguntaGeraTituloAoFechar();

    // ---- Containers (U_Nota_Avulsa_Detalhe_Containers.cpp) ----
    void B_Adiciona_ContainerClick(ui::TObject* Sender);
    void B_Modifica_ContainerClick(ui::TObject* Sender);
    void B_Exclui_ContainerClick(ui::TObject* Sender);
    void Q_ContainerAfterOpen(db::DataSet& DataSet);
    void Q_ContainerAfterInsert(db::DataSet& DataSet);
    void Q_ContainerBeforePost(db::DataSet& DataSet);
    void ReabreContainers();

    // ---- Referenced documents (U_Nota_Avulsa_Detalhe_Referenciados.cpp) ----
    void B_Adiciona_DocumentoClick(ui::TObject* Sender);
    void B_Exclui_DocumentoClick(ui::TObject* Sender);
    void Q_NotaSaidaDocumentosAfterOpen(db::DataSet& DataSet);
    void ReabreDocumentosReferenciados();

    // ---- Closing, reopening and cancelling (U_Nota_Avulsa_Detalhe_Fechamento.cpp) ----
    void b_conferir_notaClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void Verifica_Divergencias();
    void AutorizaNFeExterna();
    void cancelarNfeSistema(qint64 idNotaFiscal, const QDateTime& data_cancelamento);
    // The captions of the close/reopen command for an open (true) or closed invoice.
    void LegendasFechamento(bool aberta);

private:
    void CriaContainers();
    void LigaContainers();
    void CriaDocumentosReferenciados();
    void LigaDocumentosReferenciados();
    // A header in insert or edit is saved and put back in edit.
    void GravaCabecalhoEmEdicao();
    void CriaTitulos();
    void LigaTitulos();
    void HabilitaComandosTitulos(bool temTitulos);
    // Runs a title command on a receivable-title list created for it and released after.
    void ComandoListaTitulos(const QVariant& chave, bool novo);
    TF_Titulo_Receber_Novo* ListaTitulos_ = nullptr;
    void CriaItens();
    void CriaTributacao();
    void CriaEditores();
    void LiberaEditores();
    void LigaItens();
    void LigaTributacao();
    void ReabreItens();
    void ReabreTributacao();
    void HabilitaComandosTributacao(bool alteraExclui);
    // The category and the item and tax-line commands as the rows allow them.
    void HabilitaComandosGrades();
    // What AtivaDesativaTela last did (-1 before its first call): the items' reopening
    // after each item save walks the controls only when the lock changes.
    int telaAtiva_ = -1;
    // An item command's hook failed after reading the items again.
    bool itensRelidosNaFalha_ = false;
    // The company whose country CodigoPaisEmpresa read last, and that country's code.
    mutable std::pair<QVariant, QString> paisEmpresa_;
    void CriaCabecalho();
    void CriaCorpo();
    void CriaReferencias();
    void CriaTransportador();
    void CriaOutrasAbas();
    void LigaEventos();
    db::Query& Nota() const;
    bool EmEdicao() const;
    void ReabreDetalhes();
    void TravaNumeracao();
    void EscreveReferencia(const outgoing::NotaReferenciada& r);
};

extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;
