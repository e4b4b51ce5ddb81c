#pragma once

// "Cancelamento": the dialog the console opens before it cancels documents. It always
// asks for the justification. For the notes of a shipping list whose sales orders were
// shipped reading their boxes (reader items) it also asks why the sale is cancelled and,
// by the reason, the closed physical reception that took the goods back or the
// destination order to which the shipped boxes move; it drives that move through the
// shipped-box transfer form and undoes it when the user leaves without confirming. The
// answer goes to the console through dadosCancelamento: OK with everything checked,
// Sair without confirming.

#include "platform/data/DataSet.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Form5.h"

class TF_eDoc;

class TF_eDocCancelamento : public TF_Single_Form5 {
public:
    explicit TF_eDocCancelamento(TF_eDoc* owner);

    ui::TPanel* pnlJustificativa;
    ui::TLabel* LabelJustificativa;
    ui::TMemo* MemoJustificativaCancelamento;
    ui::TPanel* pnlMotivoCancelamento;
    ui::TRadioButton* rdbDesistenciaVenda;
    ui::TRadioButton* rdbNovoFaturamento;
    ui::TPanel* pnlRecepcaoFisica;
    ui::TLabel* lblRecepcaoFisica;
    ui::TEdit* edtRecepcaoFisica;
    ui::TSpeedButton* spBtnPesquisaRecepFisica;
    ui::TPanel* pnlPedidoDestino;
    ui::TLabel* lblPedidoDestino;
    ui::TEdit* edtPedidoDestino;
    ui::TSpeedButton* spBtnPesquisaPedidoDestino;
    ui::TButton* btnTranferenciaExpedicao;
    ui::TPanel* pnlRealizouTransferencia;
    ui::TCheckBox* ckbRealizaTransferencia;
    ui::TPanel* pnlDocumentosItensLeitor;
    ui::TGroupBox* GroupBoxDocumentosLeitor;
    ui::TDBGrid* cxGridDocumentos;
    ui::TColumn* colDocumento;
    ui::TColumn* colRecepcaoFisica;
    ui::TColumn* colPedidoDestino;
    ui::TColumn* colTransferenciaExpedicao;
    ui::TColumn* colBotaoTransferencia;
    db::DataSource dtsDocumentosComLeitor;
    // "&Sair" (the OK button of the toolbar is B_Sair, captioned "&OK").
    ui::TSpeedButton* SpeedButton3;

    // Several selected notes with reader items are handled row by row (read by the
    // database cancellation).
    bool vVariosDocumentosComLeitor = false;
    // Reprint flag handed to the console: stays 0.
    int imprime = 0;

    // The justification rule: at least 15 characters.
    bool validaJustificativa(const QString& justificativa);
    // The reception typed (or the grid row's) must be closed and belong to the note.
    void ValidarRecepcaoFisica(const QVariant& recepcaoDaLinha = {});
    // The destination typed must not be the note's own order nor an already shipped one.
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    // The destination order's checks (the edit's, or the grid row's).
    void ValidaPedidoDestino(const QVariant& destinoDaLinha = {});

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    // OK.
    void SpeedButton3Click(ui::TObject* Sender);
    // Sair.
    void B_SairClick(ui::TObject* Sender) override;
    // Esc leaves as Sair does.
    void Sair1Click(ui::TObject* Sender) override;
    void rdbDesistenciaVendaClick(ui::TObject* Sender);
    void rdbNovoFaturamentoClick(ui::TObject* Sender);
    void edtRecepcaoFisicaExit(ui::TObject* Sender);
    void edtPedidoDestinoExit(ui::TObject* Sender);
    void spBtnPesquisaRecepFisicaClick(ui::TObject* Sender);
    void spBtnPesquisaPedidoDestinoClick(ui::TObject* Sender);
    void btnTranferenciaExpedicaoClick(ui::TObject* Sender);
    // The grid's button column: the transfer of its row.
    void transferirLinha();
    // Undoes the transfers made for "Novo Faturamento"; false when one could not be.
    bool desfazerTransferencias();

private:
    TF_eDoc& console_;
    QString vMotivoCancelamento = QStringLiteral("D");
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;

    db::DataSet& selecao();
    void regrasMotivo();
    void controlesTransferencia();
    void lerMotivo();
    void filtroSelecao(bool ligado);
    double empresaLinha();
    double pedidoOrigemLinha();
    // One transfer between the note's order and the destination, or its undo.
    bool transfere(double origem, double destino);
    bool desfaz(double origem, double destino);
    QString sqlRecepcoes();
    QString sqlPedidosDestino();
};
