#pragma once

// The component form of the purchase-order editor: the header of the order (its
// number, dates, situation, advisor, farmer, farm, buyer), the order tool bar, the
// nine tabs of the order's satellites with the inner pages of the negotiation, and
// the observation memos. No behaviour: the editor built on it runs the order's
// steps. The order's own controls are bound to the list's row (F_OrdemCompra).

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_OrdemCompraDetalhe : public TF_DetailGrid5 {
public:
    // `ordem` is the list's source of the order row (F_OrdemCompra->DS_MainTable).
    explicit TCF_OrdemCompraDetalhe(QWidget* owner = nullptr,
                                    const QString& name = QStringLiteral("CF_OrdemCompraDetalhe"),
                                    db::DataSource* ordem = nullptr);

    // Header.
    ui::TPanel* PanelCabecalho;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdtNumero;
    ui::TLabel* Label2;
    ui::TDBDateEdit* DBEdtAbertura;
    ui::TLabel* Label3;
    ui::TDBDateEdit* DBEdtFechamento;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdtSituacao;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdtComprador;
    ui::TLabel* Label6;
    ui::TDBDateEdit* DBEdtDataAprovacao;
    ui::TLabel* Label7;
    ui::TDBEdit* DBEdtUsuarioFechamento;
    ui::TLabel* Label8;
    ui::TDBEdit* DBEdtUsuarioAprovacao;
    ui::TLabel* lblValidade;
    ui::TDBDateEdit* DBEdtValidade;
    ui::TLabel* Label9;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton12;
    ui::TDBEdit* DBEdtAssessor;
    ui::TLabel* Label10;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* SpeedButton9;
    ui::TDBEdit* DBEdtPecuarista;
    ui::TLabel* Label11;
    ui::TDBEdit* DBEdit3;
    ui::TSpeedButton* SpeedButton10;
    ui::TDBText* DBTextPropriedade;
    ui::TLabel* Label12;
    ui::TDBEdit* DBEdtCidade;
    ui::TLabel* Label13;
    ui::TDBEdit* DBEdtUF;
    ui::TLabel* Label14;
    ui::TDBEdit* DBEdtKmAsfalto;
    ui::TLabel* Label15;
    ui::TDBEdit* DBEdtKmTerra;
    ui::TLabel* Label16;
    ui::TDBEdit* DBEdtKmTotal;
    ui::TLabel* lblCar;
    ui::TDBEdit* DBEdtCar;
    ui::TLabel* Label17;
    ui::TDBEdit* DBEdtLatitude;
    ui::TLabel* Label18;
    ui::TDBEdit* DBEdtLongitude;
    ui::TLabel* Label19;
    ui::TDBMemo* cxDBRoteiro;
    ui::TPanel* PNL_ResponsavelAbate;
    ui::TLabel* Label20;
    ui::TDBEdit* DBEDT_ResponsavelAbate;
    ui::TSpeedButton* BTN_ResponsavelAbate;
    ui::TDBEdit* DBEdtNomeResponsavelAbate;
    ui::TPanel* Panel5;
    ui::TLabel* Label21;
    ui::TDBEdit* DBEdit7;
    ui::TSpeedButton* SpeedButton14;
    ui::TDBEdit* DBEdtCompradorOrdemCompra;
    // The farmer's signature card, where the procedência requires the check.
    ui::TPanel* pnlCartaoAssinatura;
    ui::TLabel* lblCartaoAssinatura;
    ui::TSpeedButton* bVisualizarCartaoAssinatura;

    // Order tool bar.
    ui::TToolBar* ToolBar2;
    ui::TSpeedButton* SpeedButton25;
    ui::TSpeedButton* SpeedButton28;
    ui::TSpeedButton* SpeedButton38;
    ui::TSpeedButton* btnModificar;

    // Tabs.
    ui::TPageControl* PageControl2;
    ui::TTabSheet* TabSheet2;
    ui::TTabSheet* TabSheet5;
    ui::TTabSheet* TabSheet9;
    ui::TTabSheet* TabSheet12;
    ui::TTabSheet* tabContaBancaria;
    ui::TTabSheet* tabApiIntegracao;
    ui::TTabSheet* TabSheet3;
    ui::TTabSheet* tabMonitoramento;
    ui::TTabSheet* TbS_GuiaRecolhimentoICMS;

    // "Negociação": the order's negotiation pages.
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabGeral;
    ui::TTabSheet* TabPesoVivo;
    ui::TTabSheet* tbPropriedadeRecebimento;
    ui::TTabSheet* TabPesoVivoLote;
    // "Propriedade Recebimento": the farmer and farm the cattle come from.
    ui::TLabel* lblPecuaristaReceb;
    ui::TDBEdit* edtPecuaristaReceb;
    ui::TSpeedButton* btnPecuaristaReceb;
    ui::TDBText* txtPecuaristaReceb;
    ui::TLabel* lblPropriedadeReceb;
    ui::TDBEdit* edtPropriedadeReceb;
    ui::TSpeedButton* btnPropriedadeReceb;
    ui::TDBText* txtPropriedadeSec;
    ui::TLabel* Label22;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TLabel* Label23;
    ui::TDBDateEdit* AdrockDBDateTimeEdit2;
    ui::TDBCheckBox* DBCheckBox2;
    ui::TDBCheckBox* DBCheckBox4;
    ui::TDBCheckBox* DBCheckBox1;
    ui::TLabel* Label24;
    ui::TDBEdit* DBEdit4;
    ui::TSpeedButton* b_moeda;
    ui::TDBEdit* DBEdtDescricaoMoeda;
    ui::TDBCheckBox* DBCheckBox5;
    ui::TDBCheckBox* DBChkDesconsideraDespesa;
    ui::TDBCheckBox* DBChkRastreado;
    ui::TLabel* Label25;
    ui::TDBEdit* DBEdt_Procedencia;
    ui::TSpeedButton* b_destino_abate;
    ui::TDBEdit* DBEdtDescricaoDestino;
    ui::TPanel* pnlTipoAbate;
    ui::TDBRadioGroup* cxDBRadioGroup1;
    ui::TDBRadioGroup* cxDBRadioGroupNegociacao;
    ui::TGroupBox* gbNegociacaoMercadoFuturo;
    ui::TDBCheckBox* ckbNegociacaoMercadoFuturo;
    ui::TDBEdit* DBEdtSituacaoMercadoFuturo;
    ui::TPageControl* pageControlItens;
    ui::TTabSheet* tabItens;
    ui::TTabSheet* tabTabelaDesconto;
    ui::TPanel* PanelItens;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* SpeedButton11;
    ui::TSpeedButton* SpeedButton13;
    ui::TDBGrid* DBGrid13;
    // The order's head count and value under the items.
    ui::TPanel* PanelTotalItens;
    ui::TLabel* LabelCabeca;
    ui::TDBEdit* DBEdtCabeca;
    ui::TLabel* LabelValorTotal;
    ui::TDBEdit* DBEdtValorTotal;
    ui::TGroupBox* GroupBoxFormaPagamento;
    ui::TPanel* PanelFormaPagamento;
    ui::TSpeedButton* SpeedButton15;
    ui::TSpeedButton* SpeedButton16;
    ui::TDBGrid* DBGrid14;
    ui::TPopupMenu* PopupFormaPagamento;
    ui::TMenuItem* AdicionaFormaPagamento1;
    ui::TMenuItem* ExcluiFormaPagamento1;
    // "Tabela de Descontos": the company's discount rows attached to the order.
    ui::TPanel* pnlTabelaDesconto;
    ui::TSpeedButton* btnIncluirTabelaDesconto;
    ui::TSpeedButton* btnAlterarTabelaDesconto;
    ui::TDBGrid* tbvTabelaDesconto;
    ui::TGroupBox* GroupBoxTransporte;
    ui::TDBRadioGroup* AdrockDBRadioGroup1;
    ui::TLabel* Label26;
    ui::TDBEdit* DBEdit6;
    ui::TSpeedButton* b_transportadora;
    ui::TDBEdit* DBEdtTransportadora;

    // "Adiantamentos".
    ui::TPanel* Panel40;
    ui::TDBGrid* DBGrid15;
    // "Recebimento".
    ui::TPanel* pnlOrdemRecebimento;
    ui::TLabel* lblOrdemRecebimento;
    ui::TDBEdit* DBEditOrdemRecebimento;
    ui::TSpeedButton* bPesquisaOrdemRecebimento;
    ui::TDBText* DBTextOrdemRecebimento;
    ui::TButton* b_vincularOrdemRecebimento;
    ui::TDBGrid* DBGrid16;
    ui::TDBGrid* DBGrid17;
    // "Lotes Abate".
    ui::TDBGrid* cxGrid2;
    ui::TPageControl* PageControlPrecosLote;
    ui::TTabSheet* TabSheetPesoMorto;
    ui::TTabSheet* TabSheetPesoVivo;
    ui::TDBGrid* cxGrid1;
    ui::TLabel* Label27;
    ui::TDBEdit* DBE_Comissao;
    // "Contas Bancárias".
    ui::TDBGrid* grdContaBancaria;
    // "API Integração".
    ui::TLabel* Label28;
    ui::TDBEdit* edtIdOrdemCompraIntegracao;
    // "Observação".
    ui::TGroupBox* GroupBoxObservacao;
    ui::TDBMemo* DBMemo1;
    ui::TGroupBox* GroupBoxObservacaoRecebimento;
    ui::TDBMemo* DBMemo2;
    ui::TGroupBox* GroupBoxObservacaoTransporte;
    ui::TDBMemo* DBMemo3;
    // "Monitoramento": the requests of the order's farms and the monitoring of the
    // current one.
    ui::TGroupBox* gbSolicitacao;
    ui::TPanel* pnlSolicitacao;
    ui::TSpeedButton* bNovaSolicitacao;
    ui::TSpeedButton* btnAtualizaSolicitacao;
    ui::TDBGrid* grdSolicitacao;
    ui::TGroupBox* gbMonitoramento;
    ui::TDBGrid* grdMonitoramento;
    // The monitoring number of the order's farm, in the header, and of the receiving
    // farm, on its page; each with the button that requests or reads it back.
    ui::TPanel* pnlNumeroMonitoramentoTac;
    ui::TLabel* lblNumeroMonitoramentoTac;
    ui::TDBEdit* DBEdtNumeroTAC;
    ui::TSpeedButton* btnIntegracaoNicePlanet;
    ui::TLabel* lblMonitTacReceb;
    ui::TDBEdit* edtMonitTacReceb;
    ui::TSpeedButton* btnSolicitacaoReceb;
    // "Guia Recolhimento ICMS".
    ui::TDBGrid* grdGuiaRecolhimento;

private:
    void CriaCabecalho();
    void CriaNegociacao();
    void CriaAbas();
    void CriaMonitoramento();
    db::DataSource* ordem_;
};
