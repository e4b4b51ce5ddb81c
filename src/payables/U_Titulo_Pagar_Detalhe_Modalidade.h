#pragma once

// The payment-modality editor: one modality record of a payable title (the title
// editor's Q_Titulo_Modalidade, which it never owns), with one tab per paying bank.
// The paying bank above the tabs picks the tab; the tab's chooser writes the bank's
// modality code and what it implies (ModalidadePagamentoRegras); the PIX pages follow
// the key rules of the same unit. The record's checks before post belong to the title
// editor, which owns the query.

#include <QHash>
#include <QString>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"
#include "src/payables/CodigoBarras.h"
#include "src/payables/ModalidadePagamentoRegras.h"

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* owner = nullptr);

    db::Query Q_ModalidadePagFor;
    db::DataSource DS_ModalidadePagFor{&Q_ModalidadePagFor};
    db::Query Q_FinalidadeDocPagto;
    db::DataSource DS_FinalidadeDocPagto{&Q_FinalidadeDocPagto};
    db::Query Q_CompTipoServicoPagto;
    db::DataSource DS_CompTipoServicoPagto{&Q_CompTipoServicoPagto};
    db::Query Q_FinalidadeTedPagto;
    db::DataSource DS_FinalidadeTedPagto{&Q_FinalidadeTedPagto};
    // The paying company, for the Itaú payer.
    db::Query Q_EmpresaLocal;
    // The serial barcode reader: the workstation's parameters, the port and its packets.
    db::Query Q_ParametroPerifericos;
    serial::TComPort* ComPortLeitor = nullptr;
    serial::TComDataPacket ComDataPacketLeitor;

    // The boleto field grid: one row per layout field of the record's barcode type.
    db::MemTable Q_Grid;
    db::DataSource DS_Grid{&Q_Grid};

    // The paying bank.
    ui::TPanel* Panel1;
    ui::TDBEdit* DBEdit2;
    ui::TDBText* DBText1;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* SpeedButton7;
    ui::TSpeedButton* B_AtualizaCadForn;
    ui::TSpeedButton* B_Leitor;

    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabBradesco;
    ui::TTabSheet* TabHSBC;
    ui::TTabSheet* TabBrasil;
    ui::TTabSheet* TabReal;
    ui::TTabSheet* TabUnibanco;
    ui::TTabSheet* TabCitibank;
    ui::TTabSheet* TabItau;
    ui::TTabSheet* TabSantander;
    ui::TTabSheet* TabBradescoCNAB240;
    ui::TTabSheet* TbSSicoob;
    ui::TTabSheet* tabSofisa;
    ui::TTabSheet* tabBanrisul;

    // Bradesco, Pagfor layout.
    ui::TDBComboBox* DBComboBox1;
    ui::TPageControl* PageControl2;
    ui::TTabSheet* TabSheet_cc;
    ui::TTabSheet* TabSheet_doc;
    ui::TTabSheet* TabSheet_terceiro;
    ui::TTabSheet* TabSheet_ChequeOp;
    ui::TTabSheet* TabDDA;
    ui::TDBEdit* DBEdit19;
    ui::TDBEdit* DBEdit1;
    ui::TEdit* Edit1;
    ui::TDBRadioGroup* AdrockRadioGroup2 = nullptr;
    ui::TDBRadioGroup* AdrockRadioGroup3 = nullptr;
    ui::TDBRadioGroup* AdrockRadioGroup4 = nullptr;
    ui::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
    ui::TDBEdit* AdrockDBDateTimeEdit4 = nullptr;
    void AdrockRadioGroup2Click();
    // Pagfor's DDA page: the account type and the document type it proposes.
    ui::TDBRadioGroup* cxDBRadioGroup10 = nullptr;
    ui::TDBRadioGroup* cxDBRadioGroup18 = nullptr;
    void cxDBRadioGroup10Exit();
    // HSBC.
    ui::TDBComboBox* DBComboBox2;
    ui::TPageControl* PageControl3;
    ui::TTabSheet* TabSheet1;
    ui::TTabSheet* TabSheet2;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit6;
    ui::TDBEdit* DBEdit7;
    ui::TDBEdit* DBEdit9;
    ui::TDBEdit* DBEdit8;
    ui::TDBEdit* DBEdit10;
    ui::TDBEdit* DBEdit13;
    ui::TSpeedButton* SpeedButton2;
    // The other choosers and their sub-page controls.
    ui::TDBComboBox* dbFormaLancamento;
    ui::TPageControl* pgFormaLancBB;
    ui::TDBComboBox* dbFormaLancamentoReal;
    ui::TPageControl* pgFormaLancReal;
    ui::TDBComboBox* dbFormaLancamentoUnb;
    ui::TPageControl* pgFormaLancUnb;
    ui::TDBComboBox* dbFormaLancamentoCtb;
    ui::TPageControl* pgFormaLancCtb;
    ui::TDBComboBox* dbFormaLancamentoItau;
    ui::TPageControl* pgFormaLancItau;
    ui::TDBComboBox* dbFormaLancamentoSantander;
    ui::TPageControl* pgFormaLancSantander;
    ui::TDBComboBox* DBCBFormaLancamentoBradesco;
    ui::TPageControl* pgFormaLancBradesco;
    ui::TDBLookupComboBox* DBLkC_ModalidadeSicoob;
    ui::TPageControl* PgCSicoob;
    ui::TDBLookupComboBox* cmbSofisaModalidade;
    ui::TPageControl* pgcSofisaTipoDocumentos;
    ui::TDBLookupComboBox* cmbBanrisulModalidade;
    ui::TPageControl* pgcBanrisulTipoDocumentos;
    ui::TTabSheet* TabCreditoCCItau;
    ui::TTabSheet* TabCreditoCCBradesco;
    // PIX pages.
    ui::TTabSheet* tbPIX;
    ui::TDBRadioGroup* cxTipoChave;
    ui::TDBMemo* memoChave;
    ui::TDBMemo* memoQRCode;
    ui::TDBRadioGroup* rgTipoConta;
    ui::TDBRadioGroup* cxDBRG_itau_pix;
    ui::TTabSheet* TabPix;
    ui::TDBRadioGroup* cxDBRG_tipo_chave_pix;
    ui::TDBMemo* DBM_chave_pix;
    ui::TDBMemo* DBM_pix_qrcode;
    ui::TDBRadioGroup* cxDBRG_tipo_conta;
    ui::TDBRadioGroup* cxDBRG_tipo_do_pagamento;
    // Sofisa's PIX page.
    ui::TTabSheet* tabSofisaPIX;
    ui::TDBRadioGroup* ckb_Sofisa_tipo_chave_pix;
    ui::TDBMemo* edt_Sofisa_chave_pix;
    ui::TDBMemo* edt_sofisa_pix_qrcode;
    ui::TDBRadioGroup* cxDBRadioGroup34;
    ui::TDBRadioGroup* ckb_sofisa_tipo_do_pagamento;
    // Banrisul's account page with its PIX panel.
    ui::TTabSheet* tabBanrisulContaCorrente;
    ui::TDBRadioGroup* rgpBanrisulCamaraCompensacao;
    ui::TPanel* pnlBanrisulPix;
    ui::TDBRadioGroup* ckb_Banrisul_tipo_chave_pix;
    ui::TDBMemo* edt_Banrisul_chave_pix;
    ui::TDBRadioGroup* ckb_Banrisul_tipo_conta_pix = nullptr;
    ui::TDBLookupComboBox* ckb_Banrisul_tipo_do_pagamento = nullptr;
    // Sofisa's and Sicoob's clearing houses (Banrisul's is above), by the paying bank.
    ui::TDBRadioGroup* rgpSofisaCamaraCompensacao = nullptr;
    ui::TDBRadioGroup* cxDBRadioGroup28 = nullptr;
    ui::TDBRadioGroup* GrupoCompensacao(int banco) const;
    ui::TDBEdit* edtBanrisulBancoFornecedor;
    ui::TSpeedButton* btnBanrisulBancoFornecedor;
    ui::TDBEdit* edtBanrisulAgenciaFornecedor;
    ui::TDBEdit* edtBanrisulDigitoAgenciaFornecedor;
    ui::TDBEdit* edtBanrisulContaCorrenteFornecedor;
    ui::TDBEdit* edtBanrisulDigitoContaCorrenteFornecedor;

    // Field groups that the visibility run reaches by name are found through
    // FindComponent; these few are also used directly.
    ui::TDBCheckBox* ckPagFGTSBB = nullptr;
    ui::TDBCheckBox* ckPagFGTSReal = nullptr;
    ui::TEdit* edtObservacaoPagfor = nullptr;
    ui::TPanel* Panel14 = nullptr;

    // The fixed search lists built at creation: GPS payment codes and Citibank branches.
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;

    // The paying bank's LEIAUTE_PAGFOR: "CNAB 240" selects the Bradesco CNAB 240 tab.
    QString leiaute_pagfor;

    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void Grava() override;
    void B_AtualizaCadFornClick(ui::TObject* Sender);
    void AtualizaContaFornecedor();
    void MostraTabBanco();
    void MostraCamposModalidade();
    void MontaGradeBoleto();
    void MostraCamposBancoNovo(int banco);
    // The layout radio of a bank's boleto page (nullptr for a bank without one).
    ui::TRadioGroup* RadioLeiaute(int banco) const;
    // The boleto members: the code field's exit and Enter, the split by the layout of
    // the record's barcode type, and the grid's values back into the record.
    ui::TEdit* CampoCodigo(const TMembroBoleto& m) const;
    void CodigoBoletoExit(const TMembroBoleto& m);
    void CodigoBoletoKeyDown(const TMembroBoleto& m, int& Key);
    void SetarCodBarraBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    // The supplier's bank and the barcode type: exits, searches and the bank's default type.
    QVariant TipoCodBarPadrao(const QVariant& banco) const;
    void BancoBoletoExit(const TMembroBoleto& m);
    void TipoBoletoExit(const TMembroBoleto& m);
    void BuscaBanco(ui::TDBEdit* campo, const std::function<void()>& saida);
    void BuscaTipoCodBar(const TMembroBoleto& m);
    void BancoCreditoExit(ui::TDBEdit* campo, char variante);
    void LigaBancosCredito();
    void buscasBoleto(QWidget* pai, const TMembroBoleto& m);
    // INSS payment codes, the GPS list of Unibanco and Banrisul's clearing house.
    void CodigoPagamentoExit(bool hsbc);
    void BuscaCodigoPagamento(ui::TDBEdit* campo, bool hsbc);
    void BuscaGps(ui::TDBEdit* campo, int coluna, const char* destino);
    void LigaCodigosPagamento();
    void rgpBanrisulCamaraCompensacaoClick();
    void FilialCitiBankExit();
    void FavorecidoNomeExit();
    // The collection members: the barcode field and the typeable-line blocks of the five
    // "Contas e Tributos com Código de Barras" pages, and their layout switch.
    void paginaArrecadacao(const TMembroArrecadacao& m);
    void CodigoArrecadacaoExit(const TMembroArrecadacao& m);
    void BlocoArrecadacaoExit(const TMembroArrecadacao& m, ui::TDBEdit* bloco);
    void AjustaCamposCodBarArrecadacao(const QString& tipo);
    QDate DataEmissaoTitulo() const;
    // The reader opened from the workstation's parameters at every showing; each line it
    // reads goes into the barcode field of the record's bank.
    void AbreLeitorCodBar();
    void ComDataPacketLeitorPacket(const QString& texto);
    void B_LeitorClick(ui::TObject* Sender);
    // The reader's lamps, one per barcode tab, each with its caption beside it: the
    // boleto tabs of Pagfor, HSBC, Banco do Brasil, Real, Unibanco, Citibank, Itaú and
    // Santander (1 to 8), Sicoob's boleto and collection tabs, and the others' lamps,
    // which share the caption routine.
    ui::TComLed* ComLed1 = nullptr;
    ui::TComLed* ComLed2 = nullptr;
    ui::TComLed* ComLed3 = nullptr;
    ui::TComLed* ComLed4 = nullptr;
    ui::TComLed* ComLed5 = nullptr;
    ui::TComLed* ComLed6 = nullptr;
    ui::TComLed* ComLed7 = nullptr;
    ui::TComLed* ComLed8 = nullptr;
    ui::TComLed* ComLedSicoob = nullptr;
    ui::TComLed* ComLedCtoSicoob = nullptr;
    void ComLed1Change(ui::TObject* Sender, bool ValueState);
    void ComLed2Change(ui::TObject* Sender, bool ValueState);
    void ComLed3Change(ui::TObject* Sender, bool ValueState);
    void ComLed4Change(ui::TObject* Sender, bool ValueState);
    void ComLed5Change(ui::TObject* Sender, bool ValueState);
    void ComLed6Change(ui::TObject* Sender, bool ValueState);
    void ComLed7Change(ui::TObject* Sender, bool ValueState);
    void ComLed8Change(ui::TObject* Sender, bool ValueState);
    void ComLedSicoobChange(ui::TObject* Sender, bool ValueState);
    void ComLedCtoSicoobChange(ui::TObject* Sender, bool ValueState);
    // Every lamp of the editor with the label that reads its state.
    QHash<ui::TComLed*, ui::TLabel*> LedsLeitor;
    ui::TComLed* ledLeitor(QWidget* pai, const QString& nome, const QString& campo, int left, int top, bool desativado);
    void RotuloLed(ui::TObject* led, bool ligado);
    void AbreListasBanco();
    void SetaModalidadeBB();
    void DBEdit2Exit(ui::TObject* Sender);
    void SpeedButton6Click(ui::TObject* Sender);
    void SpeedButton7Click(ui::TObject* Sender);
    // The chooser of a tab was picked.
    void EscolheModalidade(payables::Escolhedor escolhedor, ui::TDBComboBox* combo);
    void EscolheModalidadeLista(ui::TDBLookupComboBox* combo);
    // The PIX key field of a tab: typed, left, and its key type changed.
    void ChavePixKeyPress(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave, QChar& Key);
    void ChavePixExit(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave);
    void TipoChavePixChange(ui::TDBRadioGroup* tipo, ui::TDBMemo* chave, bool esvazia);
    void DBM_chave_pixExit(ui::TObject* Sender);
    void ckb_Banrisul_tipo_chave_pixClick(ui::TObject* Sender);

private:
    db::Query& Registro() const { return *MainTable; }
    db::Field& Campo(const char* nome) const;
    bool EmEdicaoOuInsercao() const;
    // The current record's columns, for the rules.
    payables::RegistroModalidade Colunas() const;
    void Aplica(const QList<payables::Escrita>& escritas);
    void AtivaPagina(ui::TPageControl* controle, const QString& pagina, const QString& legenda, bool soEla);
    void PaginaPeloCodigo();
    void AtualizaNomeBancoFavorecido();
    void ReleBancoFavorecidoSantander();
    QVariant CodigoFornecedor() const;
    ui::TTabSheet* aba(ui::TPageControl* pc, const QString& nome, const QString& caption);
    void favorecido(QWidget* pai, const QString& sufixo, int top);
    ui::TPanel* grupo(QWidget* pai, const QString& nome, int left, int top, int width, int height);
    ui::TPanel* painelFavorecido(QWidget* pai, const QString& sufixo, const QString& nomeFavorecido = {}, const QString& nomeDados = {});
    void gruposTributo(ui::TTabSheet* tributo, payables::Escolhedor e, const QString& sufixo);
    void gruposCredito(ui::TTabSheet* credito, ui::TTabSheet* boleto, payables::Escolhedor e);
    ui::TDBCheckBox* checkFgts(QWidget* pai, const QString& nome);
    // Applies the groups of the record's modality and the favoured-party defaults.
    void AplicaGrupos(int banco);
    void DefaultsFavorecido(int banco);
    QHash<int, QList<ui::TControl*>> referencias_;
    void pix(ui::TTabSheet* pagina, ui::TDBRadioGroup*& tipo, ui::TDBMemo*& chave, ui::TDBMemo*& qrcode, ui::TDBRadioGroup*& conta,
             ui::TDBRadioGroup*& servico, const QString& nomeTipo, const QString& nomeChave, const QString& nomeQr,
             const QString& nomeConta, const QString& nomeServico);
    void LigaFonte(db::DataSource* fonte);
    ui::TPageControl* PaginasDoBanco(int banco) const;
    QHash<ui::TTabSheet*, ui::TLabel*> exercicios_;
    QHash<QString, ui::TRadioGroup*> radiosLeiaute_;
    QHash<ui::TTabSheet*, ui::TDBEdit*> periodos_;
    void gradeBoleto(QWidget* pai, int banco, const QString& radio, const QString& grade);
    bool montandoGrade_ = false;
    QString avisoGrade_;
    bool ligado_ = false;
    QList<ui::TDBRadioGroup*> gruposPessoa_;
    QList<ui::TControl*> buscasBancoFavorecido_;
    QList<ui::TControl*> camposFavorecido_;
    // The favoured bank for which the default barcode type was last proposed.
    QVariant NovoCodBanco;
    // The modality code last handled by the Banrisul, Sofisa and Sicoob defaults.
    QString V_ModalidadePagamento;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;
