#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

const QString kLocal = QStringLiteral("LOCAL");

// The boxes of an order whose item's product has the code (0: every product).
const QStringList kPedidoNormal = {
    QStringLiteral("SELECT /*PRG# 6174*/ 'LOCAL' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,"),
    QStringLiteral("       L.SEQUENCIAL_PRODUTO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,"),
    QStringLiteral("       SUBSTR(LPAD(CAST(P.CODIGO_PRODUTO AS VARCHAR(10)), 8, '0') || ' - ' || P.DESCRICAO_PRODUTO, 1, 250) PRODUTO,"),
    QStringLiteral("       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,"),
    QStringLiteral("       (SELECT MAX(NVL(T.NUMERO_SIF, E.NUMERO_SIF)) FROM ORBEX_PCP.LOTE_ENTRADA E"),
    QStringLiteral("          LEFT JOIN ORBEX_PCP.ITEM_TABELA_PCP T ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP"),
    QStringLiteral("         WHERE E.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF"),
    QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L"),
    QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"),
    QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
    QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
    QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND (:CODIGO_PRODUTO = 0 OR PI.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
    QStringLiteral(" ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE"),
};

int contagem(const QStringList& sql, const QString& parametro, double valor) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(parametro).SetAsFloat(valor);
    q.Open();
    return q.Fields(0).AsInteger();
}

[[noreturn]] void recusa(const QString& texto, ui::TControl* foco = nullptr) {
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
    throw db::EAbort();
}

}  // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_ExportacaoProdutosExpedidos")), Q_Origem(db::Data_Base()),
      Q_Destino(db::Data_Base()) {
    SetCaption(QStringLiteral("Exportação de Produtos Expedidos"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(1000, 560);
    SetWindowState(ui::wsMaximized);
    Q_Origem.Name = QStringLiteral("Q_Origem");
    Q_Destino.Name = QStringLiteral("Q_Destino");

    // Each half: the order and item on top, the boxes below.
    const auto lado = [this](const QString& nome, const QString& titulo, ui::TAlign alinhamento) {
        auto* p = new ui::TPanel(this, nome);
        p->SetAlign(alinhamento);
        p->SetWidth(460);
        p->SetCaption({});
        auto* cabecalho = new ui::TPanel(p, nome + QStringLiteral("Cabecalho"));
        cabecalho->SetAlign(ui::alTop);
        cabecalho->SetHeight(80);
        cabecalho->SetBevelOuter(ui::bvNone);
        cabecalho->SetCaption({});
        auto* t = new ui::TLabel(cabecalho, nome + QStringLiteral("Titulo"));
        t->SetBounds(8, 4, 0, 13);
        t->SetFontStyle(ui::fsBold);
        t->SetCaption(titulo);
        return std::pair{p, cabecalho};
    };
    const auto [origem, cabecalhoOrigem] = lado(QStringLiteral("pnlOrigem"), QStringLiteral("Origem"), ui::alLeft);
    const auto [destino, cabecalhoDestino] = lado(QStringLiteral("pnlDestino"), QStringLiteral("Destino"), ui::alRight);
    pnlOrigem = origem;
    pnlDestino = destino;
    pnlBotoes = new ui::TPanel(this, QStringLiteral("pnlBotoes"));
    pnlBotoes->SetAlign(ui::alClient);
    pnlBotoes->SetCaption({});

    const auto campos = [](ui::TPanel* metade, ui::TPanel* p, const QString& sufixo, ui::TLabel*& lblPed, ui::TNumEdit*& pedido,
                           ui::TSpeedButton*& psqPed, ui::TLabel*& cliente, ui::TLabel*& lblItem,
                           ui::TNumEdit*& item, ui::TSpeedButton*& psqItem, ui::TLabel*& descricao,
                           ui::TDBGrid*& grade, db::DataSource* fonte, const QString& nomePed,
                           const QString& nomePsqPed, const QString& nomeItem, const QString& nomePsqItem,
                           const QString& nomeDescricao) {
        lblPed = new ui::TLabel(p, QStringLiteral("lblPed") + sufixo);
        lblPed->SetBounds(8, 28, 0, 13);
        lblPed->SetCaption(QStringLiteral("Pedido"));
        pedido = new ui::TNumEdit(p, nomePed);
        pedido->SetBounds(60, 24, 90, 21);
        pedido->SetDecimalPlaces(0);
        pedido->SetDisplayFormat(QStringLiteral("0;-0; "));
        psqPed = new ui::TSpeedButton(p, nomePsqPed);
        psqPed->SetBounds(152, 24, 23, 21);
        psqPed->SetCaption(QStringLiteral("..."));
        cliente = new ui::TLabel(p, QStringLiteral("lb_Cliente") + sufixo);
        cliente->SetAutoSize(false);
        cliente->SetBounds(182, 28, 270, 13);
        cliente->SetCaption(QStringLiteral("-"));
        lblItem = new ui::TLabel(p, QStringLiteral("lblItem") + sufixo);
        lblItem->SetBounds(8, 56, 0, 13);
        lblItem->SetCaption(QStringLiteral("Produto"));
        item = new ui::TNumEdit(p, nomeItem);
        item->SetBounds(60, 52, 90, 21);
        item->SetDecimalPlaces(0);
        psqItem = new ui::TSpeedButton(p, nomePsqItem);
        psqItem->SetBounds(152, 52, 23, 21);
        psqItem->SetCaption(QStringLiteral("..."));
        descricao = new ui::TLabel(p, nomeDescricao);
        descricao->SetAutoSize(false);
        descricao->SetBounds(182, 56, 270, 13);
        descricao->SetCaption({});
        grade = new ui::TDBGrid(metade, QStringLiteral("Grid") + sufixo);
        grade->SetAlign(ui::alClient);
        grade->SetDataSource(fonte);
        grade->SetReadOnly(true);
        grade->SetOptions(grade->Options() | ui::dgMultiSelect | ui::dgRowSelect);
        grade->AddColumn(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa"), 90);
        grade->AddColumn(QStringLiteral("PRODUTO"), QStringLiteral("Produto"), 150);
        grade->AddColumn(QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Data Produção"), 80);
        grade->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 60)->SetDisplayFormat(QStringLiteral("##,###,##0.0"));
        grade->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde"), 40);
        grade->AddColumn(QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF"), 40);
        grade->AddColumn(QStringLiteral("ID_ITEM_PEDIDO_LOTE"), QStringLiteral("Seq Item Lote"), 80);
    };
    campos(pnlOrigem, cabecalhoOrigem, QStringLiteral("Origem"), lblPedOrigem, nedtPedOrigem, btnPsqPedOrigem, lb_ClienteOrigem,
           lblItemOrigem, Edt_ItemOrigem, b_item_origem, lb_ItemOrigem, GridOrigem, &DS_Origem,
           QStringLiteral("nedtPedOrigem"), QStringLiteral("btnPsqPedOrigem"), QStringLiteral("Edt_ItemOrigem"),
           QStringLiteral("b_item_origem"), QStringLiteral("lb_ItemOrigem"));
    campos(pnlDestino, cabecalhoDestino, QStringLiteral("Destino"), lblPedDestino, nedtPedDestino, btnPsqPedDestino,
           lb_ClienteDestino, lblItemDestino, Edt_ItemDestino, b_item_destino, Lb_ItemDestino, GridDestino,
           &DS_Destino, QStringLiteral("nedtPedDestino"), QStringLiteral("btnPsqPedDestino"),
           QStringLiteral("Edt_ItemDestino"), QStringLiteral("b_item_destino"), QStringLiteral("Lb_ItemDestino"));

    const auto botao = [this](const QString& nome, const QString& texto, int topo) {
        auto* b = new ui::TButton(pnlBotoes, nome);
        b->SetBounds(16, topo, 40, 28);
        b->SetCaption(texto);
        b->SetEnabled(false);
        return b;
    };
    btnTransfere = botao(QStringLiteral("btnTransfere"), QStringLiteral(">"), 140);
    btnTransfereTodos = botao(QStringLiteral("btnTransfereTodos"), QStringLiteral(">>"), 176);
    btnRetorna = botao(QStringLiteral("btnRetorna"), QStringLiteral("<"), 232);
    btnRetornaTodos = botao(QStringLiteral("btnRetornaTodos"), QStringLiteral("<<"), 268);

    nedtPedOrigem->OnExit = [this](ui::TObject* s) { nedtPedOrigemExit(s); };
    nedtPedDestino->OnExit = [this](ui::TObject* s) { nedtPedDestinoExit(s); };
    Edt_ItemOrigem->OnExit = [this](ui::TObject* s) { Edt_ItemOrigemExit(s); };
    Edt_ItemDestino->OnExit = [this](ui::TObject* s) { Edt_ItemDestinoExit(s); };
    btnPsqPedOrigem->OnClick = [this](ui::TObject* s) { btnPsqPedOrigemClick(s); };
    btnPsqPedDestino->OnClick = [this](ui::TObject* s) { btnPsqPedDestinoClick(s); };
    b_item_origem->OnClick = [this](ui::TObject* s) { b_item_origemClick(s); };
    b_item_destino->OnClick = [this](ui::TObject* s) { b_item_destinoClick(s); };
    btnTransfere->OnClick = [this](ui::TObject* s) { btnTransfereClick(s); };
    btnTransfereTodos->OnClick = [this](ui::TObject* s) { btnTransfereTodosClick(s); };
    btnRetorna->OnClick = [this](ui::TObject* s) { btnRetornaClick(s); };
    btnRetornaTodos->OnClick = [this](ui::TObject* s) { btnRetornaTodosClick(s); };
    Q_Origem.AfterOpen = [this](db::DataSet&) { HabilitaBotoesTransferencia(); };
    Q_Origem.AfterScroll = [this](db::DataSet&) { HabilitaBotoesTransferencia(); };
    Q_Destino.AfterOpen = [this](db::DataSet&) { HabilitaBotoesTransferencia(); };
    Q_Destino.AfterScroll = [this](db::DataSet&) { HabilitaBotoesTransferencia(); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
}

// ---- The calls of the cancellation -------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0) return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    vSimilarComposicao = possuiComposto(AOrigem) || possuiSimilar(AOrigem);
    if (!vDesfazerTransferenciaPedido) ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0) return true;
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (ui::TNumEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->SetEnabled(true);
    nedtPedOrigem->SetValue(AOrigem);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    FormShow(this);
    if (vSimilarComposicao) {
        const int caixas = contagem(
            {QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO_LOTE L"),
             QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"),
             QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")},
            QStringLiteral("SEQUENCIAL_PEDIDO"), ADestino);
        if (caixas > 0) {
            ui::MessageDlg(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                                          "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente "
                                          "em \"Transferência Expedição\" de todos os Pedidos de Destino"),
                           ui::MsgDlgType::Error, ui::mbOK);
            return false;
        }
        return true;
    }
    Edt_ItemOrigem->SetEnabled(true);
    Edt_ItemDestino->SetEnabled(true);
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnRetornaTodos->SetEnabled(true);
    btnRetornaTodosClick(btnRetornaTodos);
    return true;
}

// ---- The calls of the goods return -------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::TransferirDevolucao(double APedidoDevolvido, double APedidoNovo) {
    executandoDevolucao = true;
    nedtPedOrigem->SetValue(APedidoDevolvido);
    nedtPedDestino->SetValue(APedidoNovo);
    ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::TransferirTodasDevolucao(double APedidoDevolvido, double APedidoNovo) {
    executandoDevolucao = true;
    moveuCaixas = false;
    nedtPedOrigem->SetValue(APedidoDevolvido);
    nedtPedDestino->SetValue(APedidoNovo);
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    const bool correu = ui::Guard([this] {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedDestinoExit(nedtPedDestino);
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        Edt_ItemDestinoExit(Edt_ItemDestino);
        Show();
        Hide();
        btnTransfereTodosClick(btnTransfereTodos);
    });
    return correu && moveuCaixas;
}

// ---- Show and close ----------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::FormShow(ui::TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    for (ui::TButton* b : {btnTransfere, btnTransfereTodos, btnRetorna, btnRetornaTodos}) b->SetEnabled(false);
    if (nedtPedOrigem->Value() != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->SetEnabled(false);
    }
    if (nedtPedDestino->Value() != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->SetEnabled(false);
    }
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    // The cancellation: everything at once unless the origin holds composed or similar
    // products, which the user moves item by item between the two fixed orders.
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->SetEnabled(true);
        Edt_ItemOrigem->SetValue(0);
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnTransfereTodos->SetEnabled(true);
        if (Q_Origem.Active() && !Q_Origem.IsEmpty()) btnTransfereTodosClick(btnTransfereTodos);
        Edt_ItemDestino->SetEnabled(true);
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem,
                                                                Edt_ItemDestino, pnlOrigem, pnlDestino, pnlBotoes,
                                                                btnRetornaTodos, btnRetorna, btnTransfereTodos,
                                                                b_item_origem, b_item_destino})
        c->SetEnabled(vSimilarComposicao);
    btnPsqPedOrigem->SetEnabled(false);
    btnPsqPedDestino->SetEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(ui::TObject*, ui::TCloseAction&) {
    vFinalizadaTransferencia = false;
    const double origem = nedtPedOrigem->Value();
    if (!executandoCancelamentoNFe || origem == 0) return;
    if (vSimilarComposicao) {
        db::Query produtos(db::Data_Base());
        produtos.SQL = {
            QStringLiteral("SELECT /*PRG# 6174*/ DISTINCT P.CODIGO_PRODUTO FROM ORBEX_VEN.ITEM_PEDIDO I"),
            QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY 1"),
        };
        produtos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(origem);
        produtos.Open();
        vFinalizadaTransferencia = !produtos.IsEmpty();
        for (produtos.First(); !produtos.Eof() && vFinalizadaTransferencia; produtos.Next()) {
            Edt_ItemOrigem->SetValue(produtos.Fields(0).AsFloat());
            Edt_ItemOrigemExit(Edt_ItemOrigem);
            vFinalizadaTransferencia = Q_Origem.Active() && Q_Origem.IsEmpty();
        }
        return;
    }
    abreLista(Q_Origem, origem, 0);
    vFinalizadaTransferencia = Q_Origem.IsEmpty();
}

void TF_ExportacaoProdutosExpedidos::FormKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key != ui::VK_F3) return;
    ui::TControl* ativo = ActiveControl();
    ui::TSpeedButton* botao = ativo == nedtPedOrigem    ? btnPsqPedOrigem
                              : ativo == nedtPedDestino ? btnPsqPedDestino
                              : ativo == Edt_ItemOrigem ? b_item_origem
                              : ativo == Edt_ItemDestino ? b_item_destino
                                                         : nullptr;
    if (botao != nullptr && botao->Enabled()) {
        Key = 0;
        botao->Click();
    }
}

// ---- Lookups -----------------------------------------------------------------------------------

bool TF_ExportacaoProdutosExpedidos::possuiComposto(double pedido) {
    return contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I"),
                     QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                     QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                     QStringLiteral("   AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1 OR ORBEX_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL) = 1)")},
                    QStringLiteral("SEQUENCIAL_PEDIDO"), pedido) > 0;
}

bool TF_ExportacaoProdutosExpedidos::possuiSimilar(double pedido) {
    return contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I"),
                     QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                     QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_VEN.GRUPO_PRODUTO G"),
                     QStringLiteral("                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                     QStringLiteral("                   OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)")},
                    QStringLiteral("SEQUENCIAL_PEDIDO"), pedido) > 0;
}

bool TF_ExportacaoProdutosExpedidos::buscaPedido(double pedido, const QString& condicao, QString& cliente) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 6174*/ C.RAZAO_SOCIAL FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO") + condicao,
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    q.Open();
    if (q.IsEmpty()) return false;
    cliente = q.Fields(0).AsString();
    return true;
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(ui::TObject*) {
    const double pedido = nedtPedOrigem->Value();
    if (pedido == 0) {
        lb_ClienteOrigem->SetCaption(QStringLiteral("-"));
    } else if (pedido != pedidoOrigemAntigo) {
        Q_Origem.Close();
        link_PedidoOrigem.clear();
        QString cliente;
        const QString condicao = executandoCancelamentoNFe ? QString() : QStringLiteral(" AND P.SITUACAO <> 'F'");
        if (!buscaPedido(pedido, condicao, cliente)) {
            lb_ClienteOrigem->SetCaption({});
            recusa(QStringLiteral("Pedido Inexistente ou já Faturado!"), nedtPedOrigem);
        }
        lb_ClienteOrigem->SetCaption(cliente);
        link_PedidoOrigem = kLocal;
    }
    pedidoOrigemAntigo = pedido;
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(ui::TObject*) {
    const double pedido = nedtPedDestino->Value();
    if (pedido == 0) {
        lb_ClienteDestino->SetCaption(QStringLiteral("-"));
    } else if (pedido != pedidoDestinoAntigo) {
        Q_Destino.Close();
        link_PedidoDestino.clear();
        QString cliente;
        if (!buscaPedido(pedido, QStringLiteral(" AND P.SITUACAO NOT IN ('F', 'C')"), cliente)) {
            lb_ClienteDestino->SetCaption({});
            recusa(QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"), nedtPedDestino);
        }
        lb_ClienteDestino->SetCaption(cliente);
        link_PedidoDestino = kLocal;
    }
    pedidoDestinoAntigo = pedido;
    if (nedtPedDestino->Value() == nedtPedOrigem->Value())
        recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::abreLista(db::Query& lista, double pedido, double produto) {
    lista.Close();
    lista.SQL = kPedidoNormal;
    lista.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    lista.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
    lista.Open();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(ui::TObject*) {
    const double pedido = nedtPedOrigem->Value();
    if (pedido == 0) return;
    const double produto = Edt_ItemOrigem->Value();
    db::Query itens(db::Data_Base());
    itens.SQL = {
        QStringLiteral("SELECT /*PRG# 6174*/ I.SEQUENCIAL_ITEM_PEDIDO, P.DESCRICAO_PRODUTO FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO_PRODUTO = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
    };
    itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    itens.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
    itens.Open();
    if (itens.IsEmpty()) {
        lb_ItemOrigem->SetCaption({});
        recusa(QStringLiteral("Item Pedido inexistente!"), Edt_ItemOrigem);
    }
    if (produto != 0) {
        lb_ItemOrigem->SetCaption(itens.Fields(1).AsString());
        nSeqItemPedidoOrigem = itens.Fields(0).AsFloat();
    } else {
        if (possuiComposto(pedido)) {
            lb_ItemOrigem->SetCaption({});
            recusa(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        if (possuiSimilar(pedido)) {
            lb_ItemOrigem->SetCaption({});
            recusa(QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        lb_ItemOrigem->SetCaption(QStringLiteral("<Todos>"));
        nSeqItemPedidoOrigem = 0;
    }
    abreLista(Q_Origem, pedido, produto);
    if (Visible() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(ui::TObject*) {
    const double pedido = nedtPedDestino->Value();
    if (pedido == 0) return;
    const double produto = Edt_ItemDestino->Value();
    // A local order without items takes any product code (its item is then 0).
    db::Query itens(db::Data_Base());
    itens.SQL = {
        QStringLiteral("SELECT /*PRG# 6174*/ NVL(I.SEQUENCIAL_ITEM_PEDIDO, 0) SEQUENCIAL_ITEM_PEDIDO,"),
        QStringLiteral("       NVL(P.DESCRICAO_PRODUTO, (SELECT X.DESCRICAO_PRODUTO FROM ORBEX_VEN.PRODUTO X"),
        QStringLiteral("                                  WHERE X.CODIGO_PRODUTO = :CODIGO_PRODUTO)) DESCRICAO_PRODUTO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO PE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND (:CODIGO_PRODUTO = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO OR I.SEQUENCIAL_ITEM_PEDIDO IS NULL)"),
        QStringLiteral(" ORDER BY 1"),
    };
    itens.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    itens.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
    itens.Open();
    if (itens.IsEmpty()) {
        Lb_ItemDestino->SetCaption({});
        recusa(QStringLiteral("Item Pedido inexistente!"), Edt_ItemDestino);
    }
    if (produto != 0) {
        Lb_ItemDestino->SetCaption(itens.Fields(1).AsString());
        nSeqItemPedidoDestino = itens.Fields(0).AsFloat();
    } else {
        Lb_ItemDestino->SetCaption(QStringLiteral("<Todos>"));
        nSeqItemPedidoDestino = 0;
    }
    abreLista(Q_Destino, pedido, produto);
}

void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia() {
    const bool origem = Q_Origem.Active() && !Q_Origem.IsEmpty() && Q_Destino.Active();
    const bool destino = Q_Destino.Active() && !Q_Destino.IsEmpty() && Q_Origem.Active();
    btnTransfere->SetEnabled(origem);
    btnTransfereTodos->SetEnabled(origem);
    btnRetorna->SetEnabled(destino);
    btnRetornaTodos->SetEnabled(destino);
}

// ---- Searches ----------------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::escolhePedido(ui::TNumEdit& edit, const QString& sql,
                                                   const std::function<void()>& saida) {
    if (Visible() && edit.CanFocus()) edit.SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    edit.SetValue(valor.toDouble());
    saida();
}

void TF_ExportacaoProdutosExpedidos::escolheItem(ui::TNumEdit& edit, double pedido, const std::function<void()>& saida) {
    if (Visible() && edit.CanFocus()) edit.SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT DISTINCT P.CODIGO_PRODUTO \"Produto\", P.DESCRICAO_PRODUTO \"Descrição\""
                       " FROM ORBEX_VEN.ITEM_PEDIDO I JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                       " WHERE I.SEQUENCIAL_PEDIDO = %1")
            .arg(QString::number(static_cast<qint64>(pedido))),
        1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    edit.SetValue(valor.toDouble());
    saida();
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(ui::TObject*) {
    escolhePedido(*nedtPedOrigem,
                  QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\", P.DATA_EMISSAO "
                                 "\"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\" FROM ORBEX_VEN.PEDIDO P"
                                 " JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE") +
                      (executandoCancelamentoNFe ? QString() : QStringLiteral(" WHERE P.SITUACAO <> 'F'")),
                  [this] { nedtPedOrigemExit(nedtPedOrigem); });
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(ui::TObject*) {
    escolhePedido(*nedtPedDestino,
                  QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL "
                                 "\"Cliente\" FROM ORBEX_VEN.PEDIDO P JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = "
                                 "P.CODIGO_CLIENTE WHERE P.SITUACAO <> 'F'"),
                  [this] { nedtPedDestinoExit(nedtPedDestino); });
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(ui::TObject*) {
    escolheItem(*Edt_ItemOrigem, nedtPedOrigem->Value(), [this] { Edt_ItemOrigemExit(Edt_ItemOrigem); });
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(ui::TObject*) {
    escolheItem(*Edt_ItemDestino, nedtPedDestino->Value(), [this] { Edt_ItemDestinoExit(Edt_ItemDestino); });
}

// ---- The moves ---------------------------------------------------------------------------------

namespace {

bool confirmaTransferencia(const QString& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::Confirmation, ui::mbYesNo, QStringLiteral(".:: Confirmação ::.")) ==
           ui::mrYes;
}

const QString kPerguntaSelecionadas = QStringLiteral(
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
const QString kPerguntaTodas =
    QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");

}  // namespace

void TF_ExportacaoProdutosExpedidos::btnTransfereClick(ui::TObject*) {
    nTodos = 0;
    if (!confirmaTransferencia(kPerguntaSelecionadas)) return;
    TransfereCaixas(Q_Origem, Q_Destino, *GridOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                    nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, false);
}

void TF_ExportacaoProdutosExpedidos::btnTransfereTodosClick(ui::TObject*) {
    nTodos = 1;
    if (!executandoCancelamentoNFe && !confirmaTransferencia(kPerguntaTodas)) return;
    TransfereCaixas(Q_Origem, Q_Destino, *GridOrigem, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                    nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, true);
}

void TF_ExportacaoProdutosExpedidos::btnRetornaClick(ui::TObject*) {
    nTodos = 0;
    if (!confirmaTransferencia(kPerguntaSelecionadas)) return;
    TransfereCaixas(Q_Destino, Q_Origem, *GridDestino, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                    nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, false);
}

void TF_ExportacaoProdutosExpedidos::btnRetornaTodosClick(ui::TObject*) {
    nTodos = 2;
    if (!executandoCancelamentoNFe && !confirmaTransferencia(kPerguntaTodas)) return;
    TransfereCaixas(Q_Destino, Q_Origem, *GridDestino, nedtPedDestino->Value(), nedtPedOrigem->Value(),
                    nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem, true);
}

void TF_ExportacaoProdutosExpedidos::TransfereCaixas(db::Query& origem, db::Query& destino, ui::TDBGrid& grade,
                                                     double pedidoOrigem, double pedidoDestino, double itemDestino,
                                                     const QString& linkOrigem, const QString& linkDestino,
                                                     bool todos) {
    moveuCaixas = false;
    // 1.
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    // 2.
    if (!origem.Active() || origem.IsEmpty()) {
        if (vDesfazerTransferenciaPedido) return;
        recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"));
    }
    // 3.
    if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0)
        recusa(QStringLiteral("Selecione o item de destino!"));
    if (todos) grade.SelectAll();
    if (grade.SelectedRowsCount() == 0)
        recusa(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    if (pedidoOrigem == 0) recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (pedidoDestino == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    if (!executandoDevolucao && !executandoCancelamentoNFe &&
        contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.PEDIDO"),
                  QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SITUACAO = 'F'")},
                 QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoOrigem) > 0)
        recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
    // The master database is not reached from here yet: both orders are this database's.
    if (linkOrigem != kLocal || linkDestino != kLocal)
        recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));

    // 4.
    db::Database& base = db::Data_Base();
    origem.DisableControls();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // 6. The target order's items that take a box of this product (itself, or a
        // product made of it, or of a product made of it).
        db::Query itemDestinoQ(base);
        itemDestinoQ.SQL = {
            QStringLiteral("SELECT /*PRG# 6174*/ DISTINCT I.SEQUENCIAL_ITEM_PEDIDO FROM ORBEX_VEN.ITEM_PEDIDO I"),
            QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
            QStringLiteral("   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"),
            QStringLiteral("   AND (I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral("                      AND C.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO)"),
            QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_VEN.COMPOSICAO C"),
            QStringLiteral("                     JOIN ORBEX_VEN.COMPOSICAO C2 ON C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"),
            QStringLiteral("                    WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral("                      AND C2.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO))"),
            QStringLiteral(" ORDER BY 1"),
        };
        const bool consistencia =
            contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.PEDIDO P"),
                      QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
                      QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) = 1")},
                     QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoOrigem) > 0;
        QString relatorio;
        QString ultimoNaoMovido;
        bool moveu = false;
        // 7.
        const std::vector<db::Bookmark> selecionadas = grade.SelectedRows();
        for (const db::Bookmark& marca : selecionadas) {
            origem.GotoBookmark(marca);
            const double caixa = origem.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).AsFloat();
            itemDestinoQ.Close();
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoDestino);
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(itemDestino);
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                .SetAsFloat(origem.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).AsFloat());
            itemDestinoQ.Open();
            if (itemDestinoQ.IsEmpty()) {
                const QString produto = origem.FieldByName(QStringLiteral("PRODUTO")).AsString();
                if (produto != ultimoNaoMovido) {
                    relatorio += relatorio.isEmpty()
                                     ? QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e "
                                                      "não puderam ser transferidos.\r") + produto
                                     : QStringLiteral("\r") + produto;
                    ultimoNaoMovido = produto;
                }
            } else {
                // 5. Both orders are this database's.
                const double item = itemDestinoQ.Fields(0).AsFloat();
                db::Query move(base);
                move.SQL = {QStringLiteral("UPDATE ORBEX_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
                                           " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE")};
                move.ParamByName(QStringLiteral("SEQ_ITEM_PEDIDO_DESTINO")).SetAsFloat(item);
                move.ParamByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).SetAsFloat(caixa);
                move.ExecSQL();
                db::StoredProc consist(base, QStringLiteral("orbex_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao"));
                consist.AddParam(QStringLiteral("p_id_item_pedido_lote")).SetAsFloat(caixa);
                consist.ExecProc();
                InsereClausulaIn(1, origem.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat());
                InsereClausulaIn(2, item);
                moveu = true;
            }
            if (consistencia) {
                db::Query apaga(base);
                apaga.SQL = {QStringLiteral("DELETE FROM ORBEX_VEN.CONSISTENCIA_ITEM_RECEPCAO"
                                            " WHERE NUMERO_CAIXA = :NUMERO_CAIXA AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")};
                apaga.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(origem.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString());
                apaga.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoOrigem);
                apaga.ExecSQL();
            }
        }
        // 8. The items recomputed once per move.
        if (moveu) {
            db::Query itens(base);
            itens.SQL = {QStringLiteral("SELECT /*PRG# 6174*/ DISTINCT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY 1")};
            const auto atualiza = [&](int chave, bool marcaExpedido) {
                itens.Close();
                itens.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
                itens.Open();
                for (itens.First(); !itens.Eof(); itens.Next()) {
                    const double item = itens.Fields(0).AsFloat();
                    if (marcaExpedido) {
                        db::Query expedido(base);
                        expedido.SQL = {QStringLiteral("UPDATE ORBEX_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM")};
                        expedido.ParamByName(QStringLiteral("ITEM")).SetAsFloat(item);
                        expedido.ExecSQL();
                    }
                    db::StoredProc proc(base, QStringLiteral("orbex_ven.pkg_item_pedido_lote.atualiza_item_pedido"));
                    proc.AddParam(QStringLiteral("p_sequencial_item_pedido")).SetAsFloat(item);
                    proc.ExecProc();
                }
            };
            if (linkOrigem == kLocal && !executandoDevolucao && !executandoCancelamentoNFe) atualiza(1, false);
            atualiza(2, true);
        }
        // 9. and 10.
        if (!relatorio.isEmpty()) {
            ui::MessageDlg(relatorio, ui::MsgDlgType::Information, ui::mbOK);
        } else if (nTodos == 0) {
            DesfazControleEtiqueta(origem.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString(), pedidoOrigem,
                                   pedidoDestino);
        } else {
            db::Query& lista = nTodos == 1 ? Q_Origem : Q_Destino;
            const db::ControlesDesligados congelada(lista);
            for (lista.First(); !lista.Eof(); lista.Next())
                DesfazControleEtiqueta(lista.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString(), pedidoOrigem,
                                       pedidoDestino);
        }
        moveuCaixas = moveu;
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        origem.EnableControls();
        if (base.InTransaction()) base.Rollback();
        if (origem.Active()) origem.Refresh();
        if (destino.Active()) destino.Refresh();
        throw std::runtime_error(mensagem.toStdString());
    }
    // 11.
    origem.EnableControls();
    if (base.InTransaction()) base.Commit();
    grade.ClearSelection();
    origem.Close();
    origem.Open();
    if (!destino.SQL.isEmpty()) {
        destino.Close();
        destino.Open();
    }
}

void TF_ExportacaoProdutosExpedidos::DesfazControleEtiqueta(const QString& caixa, double pedidoOrigem,
                                                            double pedidoDestino) {
    db::Database& base = db::Data_Base();
    db::Query controle(base);
    controle.SQL = {
        QStringLiteral("SELECT /*PRG# 6174*/ ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"),
        QStringLiteral("  FROM ORBEX_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :NUMERO_CAIXA"),
        QStringLiteral(" ORDER BY ID_CONTROLE_ETIQUETA DESC"),
    };
    controle.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(caixa);
    controle.Open();
    if (!controle.IsEmpty()) {
        const double o = controle.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).AsFloat();
        const double d = controle.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).AsFloat();
        if ((o == pedidoOrigem && d == pedidoDestino) || (o == pedidoDestino && d == pedidoOrigem)) {
            // The move undoes an earlier one.
            db::Query apaga(base);
            apaga.SQL = {QStringLiteral("DELETE FROM ORBEX_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID")};
            apaga.ParamByName(QStringLiteral("ID")).SetAsFloat(controle.FieldByName(QStringLiteral("ID_CONTROLE_ETIQUETA")).AsFloat());
            apaga.ExecSQL();
            return;
        }
    }
    db::Query insere(base);
    insere.SQL = {
        QStringLiteral("INSERT INTO ORBEX_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"),
        QStringLiteral("       SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"),
        QStringLiteral("VALUES (:ID, :NUMERO_CAIXA, :ORIGEM, :DESTINO, :DATA, USER)"),
    };
    insere.ParamByName(QStringLiteral("ID")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_VEN.SQ_CONTROLE_ETIQUETA")));
    insere.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(caixa);
    insere.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(pedidoOrigem);
    insere.ParamByName(QStringLiteral("DESTINO")).SetAsFloat(pedidoDestino);
    insere.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime::currentDateTime());
    insere.ExecSQL();
}
