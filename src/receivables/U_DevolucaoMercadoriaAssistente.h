#pragma once

// "Assistente - Devolução Mercadoria": leads the user through the steps that follow a
// goods return of a sales order held by the goods-return screen (F_DevolucaoMercadoria):
// the return's reason, its registration with the update of the returned order, and, by
// the kind of return, the rebate or full-return instruction on the order's titles, the
// write-off of the customer's titles, a receivable or payable title, or a new order for
// re-billing with the move of the returned order's shipped boxes onto it.
//
// A notebook of twelve pages (Pagina0 .. Pagina11), each with its picture, its text and
// its own row of buttons; the button arrays below hold, per page, the buttons that page
// has (null where it has none).
//
// The receivable title detail creates the wizard hidden and reads `titulo_devolucao`;
// the return details open the re-billing order entry on its `Q_Pedido`, whose statement,
// update object and record rules the re-billing order's unit (RegrasPedidoDevolucao)
// installs when the wizard is created.

#include <array>
#include <memory>

#include <QString>
#include <QVariant>

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TDevolucaoMercadoriaTela;
namespace outgoing {
class RegrasPedidoDevolucao;
}

class TF_DevolucaoMercadoriaAssistente : public ui::TForm {
public:
    explicit TF_DevolucaoMercadoriaAssistente(QWidget* owner = nullptr);
    ~TF_DevolucaoMercadoriaAssistente() override;

    static constexpr int kPaginas = 12;

    // ---- Data ----
    // The re-billing order (one ORBEX_VEN.PEDIDO row, cached updates).
    db::Query Q_Pedido{db::Data_Base()};
    db::UpdateSQL UPD_Pedido{db::Data_Base()};
    db::DataSource DS_Pedido{&Q_Pedido};
    // The first grouping order of the returned order with an invoice and a title.
    db::Query Q_PedidoAgrupado{db::Data_Base()};
    // The returned order's category operation ('B': a bonus category).
    db::Query Q_Verifica_Categoria{db::Data_Base()};
    // The order typed for the rebate of kind 8.
    db::Query Q_ValidaPedido{db::Data_Base()};

    // ---- Components ----
    ui::TPageControl* Notebook1 = nullptr;
    std::array<ui::TTabSheet*, kPaginas> Pagina{};
    std::array<ui::TImage*, kPaginas> Imagem{};
    std::array<ui::TLabel*, kPaginas> Texto{};
    std::array<ui::TButton*, kPaginas> B_Voltar{};
    std::array<ui::TButton*, kPaginas> B_Avancar{};
    std::array<ui::TButton*, kPaginas> B_Concluir{};
    std::array<ui::TButton*, kPaginas> B_Cancelar{};
    // Page 0: registration.
    ui::TButton* B_AtualizaPedido = nullptr;
    // Pages 1, 5, 9 ("&Instrução"), 2 (full-return instruction).
    std::array<ui::TButton*, kPaginas> B_Instrucao{};
    // Page 3.
    ui::TButton* B_BaixaTitulo = nullptr;
    // Page 4.
    ui::TButton* B_GerarPedido = nullptr;
    // Page 6: the return's reason.
    ui::TLabel* Lb_Motivo = nullptr;
    ui::TNumEdit* Edit_Motivo = nullptr;
    ui::TSpeedButton* B_PesquisaMotivo = nullptr;
    ui::TLabel* Lb_DescricaoMotivo = nullptr;
    ui::TButton* B_CadastroMotivo = nullptr;
    // Page 7.
    ui::TButton* B_TituloReceber = nullptr;
    // Page 8: the shipped boxes.
    ui::TButton* B_ExportacaoExpedidos = nullptr;
    ui::TButton* B_ExportacaoManual = nullptr;
    // Page 9.
    ui::TButton* B_TituloPagar = nullptr;
    // Page 10: the order of the rebate (kind 8).
    ui::TNumEdit* Edit_PedidoAbatimento = nullptr;
    ui::TSpeedButton* B_PesquisaPedidoAbatimento = nullptr;
    // Page 11: "Instrução" or "Título a Pagar" (kind 1).
    ui::TRadioGroup* cxRadioGroup1 = nullptr;

    // ---- State ----
    // The new order created for re-billing (the order record sets it on insert).
    double pedido = 0;
    // The order chosen on page 10 for the rebate of kind 8; 0 when none.
    double sequencial_pedido_abatimento = 0;
    // The return was registered and the returned order updated.
    bool atualiza_item = false;
    // A receivable title is being raised from page 7.
    bool titulo_devolucao = false;
    // The payable title raised by the last payable step; 0 when none was saved.
    double gerou_titulo = 0;
    // 'Q', 'R', 'B', 'O' or 'D', worked out at the registration.
    QString tipo_devolucao;
    // `controla_numeracao_pedido` of ORBEX.CONFIG_ORBEX, read by the order record when
    // a new order is inserted.
    int v_controla_numeracao_pedido = 0;

    // The re-billing order's record rules, installed on `Q_Pedido` and `UPD_Pedido`.
    outgoing::RegrasPedidoDevolucao& RegrasPedido() const { return *regrasPedido_; }

    // The goods-return screen the wizard works for (F_DevolucaoMercadoria); throws when
    // the surrounding system has none open.
    TDevolucaoMercadoriaTela& Tela() const;

    // ---- Handlers ----
    void FormShow(ui::TObject* Sender);
    void B_AtualizaPedidoClick(ui::TObject* Sender);
    void B_AvancarClick(int pagina);
    void B_VoltarClick(int pagina);
    void B_ConcluirClick(int pagina);
    void B_CancelarClick(int pagina);
    void B_InstrucaoClick(int pagina);
    void B_InstrucaoIntegralClick(ui::TObject* Sender);
    void B_BaixaTituloClick(ui::TObject* Sender);
    void B_GerarPedidoClick(ui::TObject* Sender);
    void B_TituloReceberClick(ui::TObject* Sender);
    void B_TituloPagarClick(ui::TObject* Sender);
    void B_ExportacaoExpedidosClick(ui::TObject* Sender);
    void B_ExportacaoManualClick(ui::TObject* Sender);
    void Edit_MotivoExit(ui::TObject* Sender);
    void B_PesquisaMotivoClick(ui::TObject* Sender);
    void B_CadastroMotivoClick(ui::TObject* Sender);
    void Edit_PedidoAbatimentoExit(ui::TObject* Sender);
    void B_PesquisaPedidoAbatimentoClick(ui::TObject* Sender);

    // The page shown now.
    int PaginaAtual() const;
    void MostraPagina(int pagina);

    // Raises a payable title for the return value through the payable-title list in its
    // return mode and links a saved title to the return; the saved title or 0.
    double GeraTituloPagar();

private:
    std::unique_ptr<outgoing::RegrasPedidoDevolucao> regrasPedido_;

    void CriaPaginas();
    void Conecta();
    ui::TButton* CriaBotao(int pagina, const QString& nome, const QString& caption, int left);
    // The order whose titles the instruction step lists.
    double PedidoDasInstrucoes();
    double PedidoAgrupadoComTitulo();
    void AbreInstrucao(bool integral);
    void Finaliza(bool concluido);
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;
