#pragma once

// "Exportação de Produtos Expedidos": moves shipped boxes (rows of
// ORBEX_VEN.ITEM_PEDIDO_LOTE) from the items of one sales order to the items of another,
// updating the order items on both sides, dropping the reception-consistency rows of the
// boxes and recording each move in ORBEX_VEN.CONTROLE_ETIQUETA. The left half is the
// origin, the right half the destination; ">" and ">>" move the selected or all boxes
// to the destination, "<" and "<<" back to the origin.
//
// The cancellation of an invoiced order's NF-e drives it through SetarPedidoOrigemDestino
// (the boxes of the cancelled order go to the new order) and
// DesfazerTransferenciaPedidoOrigemDestino (they come back); the goods-return wizard
// through TransferirDevolucao and TransferirTodasDevolucao. An order is looked up in
// this database first, then in the master database over the link MASTER: the four
// pairs of LOCAL and REMOTO orders move in one transaction of this database, whose
// far steps run in the link's remote session and commit with it.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_Form.h"

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget* owner = nullptr);

    // The goods-return wizard opened the form.
    bool executandoDevolucao = false;
    // SetarPedidoOrigemDestino ran: the form works for an NF-e cancellation.
    bool executandoCancelamentoNFe = false;
    // For the cancellation's caller, worked out when the form closes: no box of the
    // origin order is left.
    bool vFinalizadaTransferencia = false;

    // Moves the boxes of AOrigem to ADestino: fixes both orders, works out whether the
    // origin holds composed or similar products and shows the form (all boxes move at
    // once without them; with them the user moves them item by item). Nothing when
    // either order is 0.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // Moves every box of ADestino back to AOrigem, without showing the form. With
    // composed or similar products nothing is moved: false (after its message) while a
    // box still hangs on an item of ADestino. True at once when either order is 0.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    // The goods-return wizard, "Parcial" or any kind but an integral one: the returned
    // order as origin, the new order as destination, the form shown modally (both
    // orders looked up and locked) for a transfer item by item.
    void TransferirDevolucao(double APedidoDevolvido, double APedidoNovo);
    // The goods-return wizard, integral return: both orders and both item lists with
    // every box, then ">>" with its question. True when the boxes moved; false when the
    // user said no, a check refused the move (after its message) or the move failed
    // (after the error window). Either way the lists show what each order holds.
    bool TransferirTodasDevolucao(double APedidoDevolvido, double APedidoNovo);

    // ---- Components ----
    ui::TPanel* pnlOrigem;
    ui::TPanel* pnlBotoes;
    ui::TPanel* pnlDestino;
    ui::TLabel* lblPedOrigem;
    ui::TNumEdit* nedtPedOrigem;
    ui::TSpeedButton* btnPsqPedOrigem;
    ui::TLabel* lb_ClienteOrigem;
    ui::TLabel* lblItemOrigem;
    ui::TNumEdit* Edt_ItemOrigem;
    ui::TSpeedButton* b_item_origem;
    ui::TLabel* lb_ItemOrigem;
    ui::TDBGrid* GridOrigem;
    ui::TLabel* lblPedDestino;
    ui::TNumEdit* nedtPedDestino;
    ui::TSpeedButton* btnPsqPedDestino;
    ui::TLabel* lb_ClienteDestino;
    ui::TLabel* lblItemDestino;
    ui::TNumEdit* Edt_ItemDestino;
    ui::TSpeedButton* b_item_destino;
    ui::TLabel* Lb_ItemDestino;
    ui::TDBGrid* GridDestino;
    ui::TButton* btnTransfere;         // ">"
    ui::TButton* btnTransfereTodos;    // ">>"
    ui::TButton* btnRetorna;           // "<"
    ui::TButton* btnRetornaTodos;      // "<<"

    db::Query Q_Origem;
    db::DataSource DS_Origem{&Q_Origem};
    db::Query Q_Destino;
    db::DataSource DS_Destino{&Q_Destino};

    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void nedtPedOrigemExit(ui::TObject* Sender);
    void nedtPedDestinoExit(ui::TObject* Sender);
    void Edt_ItemOrigemExit(ui::TObject* Sender);
    void Edt_ItemDestinoExit(ui::TObject* Sender);
    void btnPsqPedOrigemClick(ui::TObject* Sender);
    void btnPsqPedDestinoClick(ui::TObject* Sender);
    void b_item_origemClick(ui::TObject* Sender);
    void b_item_destinoClick(ui::TObject* Sender);
    void btnTransfereClick(ui::TObject* Sender);
    void btnTransfereTodosClick(ui::TObject* Sender);
    void btnRetornaClick(ui::TObject* Sender);
    void btnRetornaTodosClick(ui::TObject* Sender);
    void HabilitaBotoesTransferencia();

private:
    bool vDesfazerTransferenciaPedido = false;
    bool vSimilarComposicao = true;
    // 0 for ">" and "<", 1 for ">>", 2 for "<<": which boxes get control rows.
    double nTodos = 0;
    QString link_PedidoOrigem;
    QString link_PedidoDestino;
    double nSeqItemPedidoOrigem = 0;
    double nSeqItemPedidoDestino = 0;
    double pedidoOrigemAntigo = 0;
    double pedidoDestinoAntigo = 0;
    // Some box moved in the last press of a move button.
    bool moveuCaixas = false;

    bool possuiComposto(double pedido);
    bool possuiSimilar(double pedido);
    // The order with its client's name (the condition on its situation by the side).
    bool buscaPedido(double pedido, const QString& condicao, QString& cliente);
    void abreLista(db::Query& lista, double pedido, double produto);
    void TransfereCaixas(db::Query& origem, db::Query& destino, ui::TDBGrid& grade, double pedidoOrigem,
                         double pedidoDestino, double itemDestino, const QString& linkOrigem,
                         const QString& linkDestino, bool todos);
    void DesfazControleEtiqueta(const QString& caixa, double pedidoOrigem, double pedidoDestino);
    void escolhePedido(ui::TNumEdit& edit, const QString& sql, const std::function<void()>& saida);
    void escolheItem(ui::TNumEdit& edit, double pedido, const std::function<void()>& saida);
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;
