#pragma once

// The record editor of one cattle purchase order. It owns no dataset of the order:
// the order is the current row of the list's MainTable (F_OrdemCompra), which the
// list hands over through NovoRegistro / AlteraRegistro. What the editor owns are the
// order's satellites, its company parameters and the rights of the session user;
// it opens, closes and saves the order, follows its tabs, opens a modification of
// an approved or received order after a re-authentication, and requests and reads
// back the geo-monitoring of the order's farms.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include "src/frame/Rotinas.h"
#include "src/purchase/C_OrdemCompraDetalhe.h"

namespace weighing {
class TRomaneioDados;
}

// How the order's broker is paid: `utiliza` 1 when the commission type pays a rate per
// cattle species; `permite_alterar_aliquota` 1 when that rate may be changed per item.
// The property of the situation buttons that names their picture ("ImageFechar",
// "ImageCancelar", "ImageAprovar", or "ImageRetorna" when the button undoes).
inline constexpr const char* kPropriedadeImagem = "imagem";

struct TComissaoEspecie {
    int idEspecieComissao = 0;
    int utiliza = 0;
    int permite_alterar_aliquota = 0;
};

class TF_OrdemCompraDetalhe : public TCF_OrdemCompraDetalhe {
public:
    explicit TF_OrdemCompraDetalhe(QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalhe() override;

    db::Query Q_Parametros;
    db::Query Q_Funcionario;
    db::Query Q_Tipo_Entidade;
    db::Query Q_Entidade;
    db::Query Q_Atualiza_Pesos;
    db::Query Q_Consulta_Acerto;
    db::Query Q_PropriedadeRural;
    db::DataSource DS_PropriedadeRural{&Q_PropriedadeRural};
    db::Query Q_Item_Ordem_Compra_Gado;
    db::DataSource DS_Item_Ordem_Compra_Gado{&Q_Item_Ordem_Compra_Gado};
    db::UpdateSQL Upd_Item_Ordem_Compra{db::Data_Base()};
    db::Query Q_LoteAbate;
    db::DataSource DS_LoteAbate{&Q_LoteAbate};
    db::Query Q_PecuaristaCartaoAssinatura;
    db::Query Q_AtualizaPauta;
    db::Query Q_Recebimento;
    db::DataSource DS_Recebimento{&Q_Recebimento};

    // The monitoring requests of the order's farms (newest first) and the monitoring
    // of the current one.
    db::Query Q_OrdemCompraMonitoramento{db::Data_Base()};
    db::UpdateSQL Upd_OrdemCompraMonitoramento{db::Data_Base()};
    db::DataSource DS_OrdemCompraMonitoramento{&Q_OrdemCompraMonitoramento};
    db::Query Q_Monitoramento{db::Data_Base()};
    db::DataSource DS_Monitoramento{&Q_Monitoramento};

    // The payment terms of the order, each line written as soon as it is posted or
    // deleted, and the sum of the order's saved percentages.
    db::Query Q_Forma_Pagamento{db::Data_Base()};
    db::UpdateSQL UpdForma_Pagamento{db::Data_Base()};
    db::DataSource DS_Forma_Pagamento{&Q_Forma_Pagamento};
    db::Query Q_Porcentagem{db::Data_Base()};
    // The discount rows attached to the order (its percent negotiable).
    db::Query Q_TabelaDesconto{db::Data_Base()};
    db::UpdateSQL UDT_TabelaDesconto{db::Data_Base()};
    db::DataSource DS_TabelaDesconto{&Q_TabelaDesconto};

    // The order's ID_MODIFICA_OC when the editor was shown; the close compares it.
    double v_id_modifica_oc = 0;
    // The broker code the advisor edit held when it was last entered.
    qint64 vAssessorAnterior = 0;
    int gera_faturamento_ordem_compra = 0;
    int digita_funrural_ordem_compra = 0;
    bool forma_pagamento = false;
    bool digita_comissao = false;
    double v_aliquota_funrural = 0;
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;
    bool vLiberandoFaturamento = false;
    bool login_alteracao_LoteAbatePreco = false;
    bool permite_alterar_precos_lote = false;
    // The farm edit's text when entered, and when last left with a valid farm.
    QString vPropriedadeEntrada;
    QString vPropriedadeSaida;
    // The assessor's commission is a fixed value.
    bool vComissaoFixa = false;

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void B_SairClick(ui::TObject* Sender) override;
    void PageControl2Change(ui::TObject* Sender);
    void btnModificarClick(ui::TObject* Sender);
    void DBGrid15TitleClick(ui::TColumn* Column);

    // Header lookups: each code edit with its search button, F3 and leave check.
    void DBEdit1Enter(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit3Enter(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void DBEdit6Exit(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void DBEdt_ProcedenciaExit(ui::TObject* Sender);
    void DBEDT_ResponsavelAbateExit(ui::TObject* Sender);
    void SpeedButton12Click(ui::TObject* Sender);
    void SpeedButton9Click(ui::TObject* Sender);
    void SpeedButton10Click(ui::TObject* Sender);
    void b_moedaClick(ui::TObject* Sender);
    void b_transportadoraClick(ui::TObject* Sender);
    void SpeedButton14Click(ui::TObject* Sender);
    void b_destino_abateClick(ui::TObject* Sender);
    void BTN_ResponsavelAbateClick(ui::TObject* Sender);
    void cxDBRadioGroup1Click(ui::TObject* Sender);
    void AdrockDBRadioGroup1Click(ui::TObject* Sender);
    void AtualizaResponsavelAbate(const QString& tipo_abate);
    void AtualizaCartaoAssinatura();
    void VisualizaCartaoAssinatura();

    // The receiving-order link and the receiving farmer and farm.
    void DBEditOrdemRecebimentoExit(ui::TObject* Sender);
    void bPesquisaOrdemRecebimentoClick(ui::TObject* Sender);
    void b_vincularOrdemRecebimentoClick(ui::TObject* Sender);
    // Refreshes the link button and locks the panel once a lot is released for
    // billing; with `avisar`, a locked panel warns and stops the caller.
    void AtualizaVinculoOrdemRecebimento(bool avisar);
    void VinculaOrdemRecebimento(const QVariant& ordem_compra, const QVariant& ordem_recebimento);
    void edtPecuaristaRecebExit(ui::TObject* Sender);
    void btnPecuaristaRecebClick(ui::TObject* Sender);
    void edtPropriedadeRecebExit(ui::TObject* Sender);
    void btnPropriedadeRecebClick(ui::TObject* Sender);

    // Geo-monitoring of the order's farms.
    void FormCreate(ui::TObject* Sender) override;
    void ConfiguraMonitoramento();
    // The closing check: with the service in use the order needs its monitoring number.
    bool ValidaNumeroMonitoramentoTac();
    // The header button, the receiving farm's button and "Inserir Solicitação de
    // Monitoramento": a new request, or the read-back of the farm's open one.
    void btnIntegracaoNicePlanetClick(ui::TObject* Sender);
    void btnAtualizaSolicitacaoClick(ui::TObject* Sender);
    void AtualizaBotoesMonitoramento();
    void Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& DataSet);
    void Q_OrdemCompraMonitoramentoAfterPost(db::DataSet& DataSet);
    void Q_OrdemCompraMonitoramentoAfterScroll(db::DataSet& DataSet);

    // --- Lots tab: slaughter lots, lot prices, release for billing ---
    db::UpdateSQL Upd_LoteAbate_obsAcerto{db::Data_Base()};
    db::Query Q_LoteAbatePreco{db::Data_Base()};
    db::UpdateSQL Upd_LoteAbatePreco{db::Data_Base()};
    db::DataSource DS_LoteAbatePreco{&Q_LoteAbatePreco};
    db::Query Q_TotalLoteAbatePreco{db::Data_Base()};
    db::Query Q_AdiantamentoAcerto{db::Data_Base()};
    db::Query Q_BuscaPeso{db::Data_Base()};
    db::Query Q_TotalLAPreco{db::Data_Base()};
    db::DataSource DS_TotalLAPreco{&Q_TotalLAPreco};
    // The live-weight negotiation per lot (tab "Peso Vivo" of the negotiation).
    db::Query Q_LoteAbateNegociacao{db::Data_Base()};
    db::UpdateSQL Upd_LoteAbateNegociacao{db::Data_Base()};
    db::DataSource DS_LoteAbateNegociacao{&Q_LoteAbateNegociacao};
    ui::TDBGrid* cxGrid6 = nullptr;
    ui::TSpeedButton* bNegociacaoPesoVivoLote = nullptr;
    void AbreLoteAbateNegociacao();
    void bNegociacaoPesoVivoLoteClick(ui::TObject* Sender);
    void Q_LoteAbateNegociacaoBeforePost(db::DataSet& DataSet);
    void Q_LoteAbateNegociacaoAfterPost(db::DataSet& DataSet);
    // The order's weight kind, its future-market negotiation and its live-weight figures.
    ui::TDBText* txtDescricaoSituacaoMercadoFuturo = nullptr;
    ui::TDBMemo* edtJustificativaMercadoFuturo = nullptr;
    ui::TDBEdit* edtPesoOrigem = nullptr;
    ui::TDBEdit* edtRendimentoNegociado = nullptr;
    ui::TDBEdit* edtLucroLote = nullptr;
    ui::TDBEdit* edtReducaoCusto = nullptr;
    void cxDBRadioGroupNegociacaoClick(ui::TObject* Sender);
    void HabilitaNegociacaoMercadoFuturo(bool AHabilitar);
    void AtualizaNegociacaoPesoVivo();
    // The heads per species of the current receipt (tab "Recebimento").
    db::Query Q_GadoRecebido{db::Data_Base()};
    db::DataSource DS_GadoRecebido{&Q_GadoRecebido};
    void AbreRecebimentos();
    // The species the price grid's two species columns offer.
    db::Query Q_EspeciePauta{db::Data_Base()};
    db::Query Q_EspecieNota{db::Data_Base()};
    ui::TSpeedButton* SpeedButton1 = nullptr;         // "Altera Preços do Lote "
    ui::TSpeedButton* b_LiberaFaturamento = nullptr;
    ui::TCheckBox* cbxReciboUnico = nullptr;
    // "Imprime Romaneio de Abate" and the focused lot's slip data it prints from.
    ui::TSpeedButton* SpeedButton3 = nullptr;
    std::unique_ptr<weighing::TRomaneioDados> RomaneioDados;
    void SpeedButton3Click(ui::TObject* Sender);
    // "Imprimir Acerto": the settlement report of the chosen lots (OrdemCompraRelAcerto.cpp).
    ui::TSpeedButton* SpeedButton5 = nullptr;
    void SpeedButton5Click(ui::TObject* Sender);
    // "Acerto": the payment lines of the order's closed settlements.
    ui::TSpeedButton* btnAcerto = nullptr;
    void btnAcertoClick(ui::TObject* Sender);
    // "Cadastrar Escala de Abate" (also the lots grid's double click): the day's schedule.
    ui::TSpeedButton* SpeedButton39 = nullptr;
    void SpeedButton39Click(ui::TObject* Sender);
    // "Alterar Classificação": the reclassification of the lot's weighings and its closing.
    ui::TSpeedButton* SpeedButton4 = nullptr;
    void SpeedButton4Click(ui::TObject* Sender);
    ui::TPanel* pnlTotaisLAPreco = nullptr;
    // The release button's mode: set, the next click releases; clear, it undoes.
    bool liberado_faturamento = false;
    // The lot remembered for the settlement print.
    QVariant id_lote_abate;
    void cxGrid2DBTableView1FocusedRecordChanged();
    void cxGrid2DBTableView1CellClick(ui::TObject* Sender);
    void AbreLoteAbatePreco();
    void PageControlPrecosLoteChange(ui::TObject* Sender);
    void AtualizaTotaisLote();
    // The Funrural discount of the lot totals: shown by the company's parameters, with
    // the rate label; and the order farmer's rate put into v_aliquota_funrural.
    ui::TLabel* lblDescontoFunrural = nullptr;
    ui::TLabel* lblFunrural = nullptr;
    ui::TLabel* lblPercentualFunrural = nullptr;
    ui::TDBText* txtValorFunrural = nullptr;
    void ApresentaFunrural();
    void atualizaAliquotaFunrural();
    // The searches of the price grid's "Clas.", "Tipif." and "Qualid" (live weight only).
    void cxGrid1DBBandedTableView1CLASSIFICACAOPropertiesButtonClick();
    void cxGrid1DBBandedTableView1TIPIFICACAOPropertiesButtonClick();
    void cxGrid1DBBandedTableView1DESCRICAOPropertiesButtonClick();
    bool LancarLoteAbatePreco(double v_idOrdemCompraGado);
    bool VerificaCurralNaoAlocado(double ordem, double empresa, const QDateTime& dataAbate);
    bool VerificaLoteEncerrado(double lote);
    // The first check of a payment-term line: true, after its warning, when the current
    // lot is in a closed settlement that is not cancelled (the caller cancels the line).
    bool LoteAtualFaturado();
    void BloqueiaPrecosLote();
    void AtualizaPesoLiquido();
    void liberaDadosNegociacao(bool libera);
    void Q_LoteAbateAfterInsert(db::DataSet& DataSet);
    void Q_LoteAbateAfterPost(db::DataSet& DataSet);
    void Q_LoteAbatePrecoBeforePost(db::DataSet& DataSet);
    void Q_LoteAbatePrecoAfterPost(db::DataSet& DataSet);
    void Q_LoteAbatePrecoAfterScroll(db::DataSet& DataSet);
    void SpeedButton1Click(ui::TObject* Sender);
    // The price-change mode's column rules on the current price row.
    void AplicaRegrasColunas(bool aoEntrar);
    // "Total" and "Vlr.Funrural" of the price row being edited.
    void AtualizaValorLinha();
    // The Funrural discount of the current price row at the editor's rate.
    double CalculaDescontoFunrural();
    // The release for billing of the current lot, and its undo.
    void b_LiberaFaturamentoClick(ui::TObject* Sender);
    void ValidaPrecosLiberacao();
    void AtualizaSituacaoItens(const QString& situacao);
    // The reason dialog for a changed unit price of a price row; true on OK.
    bool PedeJustificativaPreco(const QVariant& idLoteAbatePreco);

    // Where the signature card is written before it is opened; tests point it elsewhere.
    static QString PastaCartaoAssinatura();
    // Opens a written card with the desktop's viewer; tests record instead.
    static std::function<bool(const QString& arquivo)> AbreDocumento;

    // Items of the order, reopened for the row's order.
    void AtivaQuery();
    void AtivaEntidade(double codigo_entidade);
    // The authorisation to change an order's negotiated values and terms: refuses with
    // its message and the silent abort, otherwise true.
    bool ValidaAlteracaoNegociacao();
    void HabilitaDesconsideraDespesaAcessoria(double ordem);

    // Items of the order: their checks before a post, the broker's commission, the
    // order's totals and the discount tables that follow the items' species.
    void Q_Item_Ordem_Compra_GadoAfterInsert(db::DataSet& DataSet);
    void Q_Item_Ordem_Compra_GadoBeforePost(db::DataSet& DataSet);
    void Q_Item_Ordem_Compra_GadoBeforeDelete(db::DataSet& DataSet);
    // The price situation of the current item by the company's price regime; refuses
    // with its message and the silent abort.
    void SituacaoPrecoItem();
    TComissaoEspecie ComissaoEspecie(const QString& codigoAssessor);
    double aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado);
    void CalculaTotais();
    void InsereTabelasDescontoEspecie(const QVariant& ordem, const QVariant& especie, const QVariant& empresa);
    void RemoveTabelasDescontoEspecie(const QVariant& item, const QVariant& ordem, const QVariant& especie,
                                      const QVariant& empresa);
    bool AgruparPorIdade();
    void DigitaValorComissao();
    void HabilitaValorComissao(bool habilita);
    void RecalculaComissaoItens();
    bool validarLoteEncerradoComNegociacaoOC();
    // Item buttons of the tab and their menu entries.
    void SpeedButton6Click(ui::TObject* Sender);
    void SpeedButton11Click(ui::TObject* Sender);
    void SpeedButton13Click(ui::TObject* Sender);
    // Payment terms: the buttons and menu entries, the in-grid editing and the checks
    // of a line before it is written.
    void SpeedButton15Click(ui::TObject* Sender);
    void SpeedButton16Click(ui::TObject* Sender);
    void DBGrid14Enter(ui::TObject* Sender);
    void DBGrid14ColEnter(ui::TObject* Sender);
    void DBGrid14ColExit(ui::TObject* Sender);
    void DBGrid14KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBGrid14KeyPress(ui::TObject* Sender, QChar& Key);
    void Q_Forma_PagamentoBeforeInsert(db::DataSet& DataSet);
    void Q_Forma_PagamentoAfterInsert(db::DataSet& DataSet);
    void Q_Forma_PagamentoBeforePost(db::DataSet& DataSet);
    void Q_Forma_PagamentoAfterPost(db::DataSet& DataSet);
    void Q_Forma_PagamentoAfterOpen(db::DataSet& DataSet);
    // The line's percentage when a column of the grid was entered.
    double percentual_anterior = 0;

    // Discount tables of the order.
    void btnIncluirTabelaDescontoClick(ui::TObject* Sender);
    void btnAlterarTabelaDescontoClick(ui::TObject* Sender);
    void tbvTabelaDescontoDblClick(ui::TObject* Sender);
    void Q_TabelaDescontoAfterOpen(db::DataSet& DataSet);

    // Closing, cancelling and approving the order (OrdemCompraCiclo.cpp): each operation
    // asks the order package to move the order, or to undo the move, and answers true
    // when it did; the toolbar buttons then mirror the new situation in the row.
    bool Fechar(db::DataSet& tabela);
    bool Cancelar(db::DataSet& tabela);
    bool Aprovar(db::DataSet& tabela);
    void SpeedButton25Click(ui::TObject* Sender);
    void SpeedButton28Click(ui::TObject* Sender);
    void SpeedButton38Click(ui::TObject* Sender);
    // Button states by the order's situation (OrdemCompraBotoes.cpp), the header lock,
    // and the three locks of the show.
    void AtivaBotoes(db::DataSet& tabela);
    void HabilitaEdicaoCabecalho(bool flag);
    void BloqueioEscalaAbate();
    void BloqueioLoteAcertado();
    void BloqueioAprovacao();
    // The states of the lots' panel that follow the lots and their settlements.
    void AtivaBotoesLotes(db::DataSet& tabela);
    // APROVACAO_ORDEM_COMPRA is set and the session user may approve (the list's
    // permission query has a row; closed when the billing opened the list).
    bool CondicaoAprovacao() const;

    // --- Advances of the order, their payable titles and receipts, the payee accounts
    // and the ICMS collection guides (OrdemCompraAdiantamentos.cpp) ---
    db::Query Q_Adiantamento{db::Data_Base()};
    db::UpdateSQL UpdAdiantamento{db::Data_Base()};
    db::DataSource DS_Adiantamento{&Q_Adiantamento};
    db::Query Q_Total_Adiantamento{db::Data_Base()};
    db::DataSource DS_Total_Adiantamento{&Q_Total_Adiantamento};
    // The company of the receipt.
    db::Query Q_Empresa{db::Data_Base()};
    db::Query Q_AcertoContasBancarias{db::Data_Base()};
    db::UpdateSQL UpdAcertoContasBancarias{db::Data_Base()};
    db::DataSource DS_AcertoContasBancarias{&Q_AcertoContasBancarias};
    db::Query Qr_OrdemComprasGuia{db::Data_Base()};
    db::DataSource DS_OrdemComprasGuia{&Qr_OrdemComprasGuia};
    ui::TPanel* pnlBotoesAdiantamento = nullptr;
    ui::TSpeedButton* SpeedButton18 = nullptr;
    ui::TSpeedButton* SpeedButton19 = nullptr;
    ui::TSpeedButton* SpeedButton20 = nullptr;
    ui::TSpeedButton* SpeedButton7 = nullptr;
    ui::TSpeedButton* SpeedButton8 = nullptr;
    ui::TPanel* pnlTotalAdiantamento = nullptr;
    ui::TDBText* txtValorTotalAdiantamento = nullptr;
    ui::TDBText* txtTotalSimAdiantamento = nullptr;
    ui::TPopupMenu* PopupMenu3 = nullptr;
    ui::TMenuItem* Adiciona2 = nullptr;
    ui::TMenuItem* Modifica2 = nullptr;
    ui::TMenuItem* Exclui2 = nullptr;
    ui::TPanel* pnlContaBancaria = nullptr;
    ui::TSpeedButton* btn_NovoContaBancaria = nullptr;
    ui::TSpeedButton* btn_ExcluiContaBancaria = nullptr;
    ui::TPanel* pnlTotaisGuia = nullptr;
    // The amount in words of the receipts.
    TExtenso Extenso;
    // The key of the title the last title operation linked.
    double titulo_pagar = 0;
    void Ativa_Adiantamento();
    // The add, alter and delete buttons, their menu entries and the grid's double click.
    void AdiantamentoClick(ui::TObject* Sender);
    void Q_AdiantamentoAfterInsert(db::DataSet& DataSet);
    void Q_AdiantamentoBeforePost(db::DataSet& DataSet);
    void Q_AdiantamentoAfterPost(db::DataSet& DataSet);
    void Q_AdiantamentoBeforeDelete(db::DataSet& DataSet);
    void Q_AdiantamentoAfterScroll(db::DataSet& DataSet);
    // The advance's payable title: created through the payables' opening protocol and
    // linked, or the linked one opened.
    void SpeedButton7Click(ui::TObject* Sender);
    // The two-copy receipt of the current advance.
    void SpeedButton8Click(ui::TObject* Sender);
    // False when the entity's register holds that account deactivated.
    bool ValidaContaFavorecido(double CodEntidade, double Banco, const QString& Agencia, const QString& Conta);
    void HabilitaContasBancarias();
    void AbreContasBancarias();
    void btn_NovoContaBancariaClick(ui::TObject* Sender);
    void btn_ExcluiContaBancariaClick(ui::TObject* Sender);
    void Q_AcertoContasBancariasAfterInsert(db::DataSet& DataSet);
    void Q_AcertoContasBancariasBeforePost(db::DataSet& DataSet);
    void AbreGuiasRecolhimento();

    // Set by the item dialog while it is open with its justification memo shown.
    bool vJustificativaVisivel = false;
    // The item as it was before its alteration or deletion, for the audit log.
    QString Auditoria;

private:
    void LigaCiclo();
    // Reports the order to the webhook service ("I" approved, "D" approval undone);
    // raises "Erro ao comunicar com o WebHooks " and the cause when it fails.
    void EnviaOrdemCompraWebhook(const QString& idOrdem, const QString& operacao);
    void EdicaoPorSituacaoAprovacao();
    void PostaLotePendente();
    void GeraDocumentosFechamento(bool mercadoFuturo);
    bool LoteAtualComAcerto() const;
    std::vector<ui::TControl*> NegociacaoBloqueavel() const;

    void CriaMonitoramento();
    // Key 25 of ORBEX.CLAUSULA_IN: the order's farm and its receiving farm.
    void PreencheClausulaMonitoramento();
    void AbreMonitoramento();
    // The receiving farm, null when the cattle are received on the bought farm.
    QVariant PropriedadeRecebimento() const;

    void CriaItens();
    void CriaFormaPagamento();
    void CriaTabelaDesconto();
    void AbreFormaPagamento();
    void AbreTabelaDesconto();
    // The field of the payment-term grid's selected column, and selecting one by field.
    QString ColunaFormaPagamento() const;
    void SelecionaColunaFormaPagamento(const QString& campo);
    bool FormaPagamentoEditavel() const;
    void CriaLotes();
    // The lot list's state of the focused lot, for the lot panel's buttons.
    void AplicaBotoesLote();
    // Saves an edited order row before an item dialog, so that no item refers to an
    // unsaved order, and puts it back into edit; the payment terms reopen with it when
    // asked.
    void GravaOrdemAntesDoItem(bool reabreFormaPagamento);
    void AuditaItem(const QString& acao);
    void CriaConsultas();
    void CriaAdiantamentos();
    void LigaCabecalho();
    // The search of a header member: focus its edit, search, write the code, leave.
    void PesquisaCodigo(ui::TControl* edit, const QString& sql, const char* campo, int resultado, bool texto,
                        const std::function<void(ui::TObject*)>& saida);
    // The entity kind ids of Q_Tipo_Entidade ("Assessor", "Proprietario").
    QVariant TipoEntidade(const char* tipo);
    bool TemRelacionamento(const QVariant& id_entidade, const char* tipo);
    // Puts the order row in edit unless it is already edited or inserted.
    void EditaOrdem();
    void AtualizaPautaItens();
    // The lots tab by the session user's right to the order's lots.
    void MostraAbaLotes();
    // Sets the lot-price generation switch of the session.
    void GerarRegistros(int valor);
    void VerificaPesos();
    void AtualizaLista();
    QVariant Ordem() const;
    // A switch of a parameter dataset: on only when its value is 1.
    static bool Ligado(const db::Query& q, const char* campo);
};

// The editor of the current action; no instance outlives the action that created it.
extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;
