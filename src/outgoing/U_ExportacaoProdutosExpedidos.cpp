#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"

#include <memory>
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

const QString kRemoto = QStringLiteral("REMOTO");
const QString kMarcador = QStringLiteral("MASTER");

// The boxes of an order whose item's product has the code (0: every product), the
// order in this database or (over the link) in the master database; the inspection
// number is always read here.
QStringList listaCaixas(bool remota) {
    const QString m = remota ? QStringLiteral("@MASTER") : QString();
    return {
        QStringLiteral("SELECT /*PRG# 6174*/ '%1' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,")
            .arg(remota ? kRemoto : kLocal),
        QStringLiteral("       L.SEQUENCIAL_PRODUTO, L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,"),
        QStringLiteral("       SUBSTR(LPAD(CAST(P.CODIGO_PRODUTO AS VARCHAR(10)), 8, '0') || ' - ' || P.DESCRICAO_PRODUTO, 1, 250) PRODUTO,"),
        QStringLiteral("       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,"),
        QStringLiteral("       (SELECT MAX(COALESCE(T.NUMERO_SIF, E.NUMERO_SIF)) FROM ORBEX_PCP.LOTE_ENTRADA E"),
        QStringLiteral("          LEFT JOIN ORBEX_PCP.ITEM_TABELA_PCP T ON T.ID_ITEM_TABELA_PCP = E.ID_ITEM_TABELA_PCP"),
        QStringLiteral("         WHERE E.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO_LOTE%1 L").arg(m),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO%1 I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO").arg(m),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO%1 PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO").arg(m),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PRODUTO%1 P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO").arg(m),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND (:CODIGO_PRODUTO = 0 OR PI.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
        QStringLiteral(" ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE"),
    };
}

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
        // Counted where the destination order is (the show looked it up): boxes left
        // on a master order are left all the same.
        const QString m = link_PedidoDestino == kRemoto ? QStringLiteral("@MASTER") : QString();
        const QStringList sql = {
            QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO_LOTE%1 L").arg(m),
            QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO%1 I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO").arg(m),
            QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")};
        const int caixas =
            contagem(m.isEmpty() ? sql : remoto(sql), QStringLiteral("SEQUENCIAL_PEDIDO"), ADestino);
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
    abreLista(Q_Origem, origem, 0, link_PedidoOrigem == kRemoto);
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

const db::DatabaseLink* TF_ExportacaoProdutosExpedidos::master() {
    if (!masterProcurado) {
        master_ = db::DatabaseLink::Find(db::Data_Base(), kMarcador);
        masterProcurado = true;
    }
    return master_ ? &*master_ : nullptr;
}

QStringList TF_ExportacaoProdutosExpedidos::remoto(const QStringList& sql) {
    const db::DatabaseLink* link = master();
    if (link == nullptr)
        throw db::ELinkRefused(QStringLiteral("O link de banco de dados \"MASTER\" não está configurado neste banco de dados."));
    QStringList saida;
    for (const QString& linha : sql) saida << link->Rewrite(linha, kMarcador);
    return saida;
}

bool TF_ExportacaoProdutosExpedidos::possuiComposto(double pedido, bool remota) {
    if (!remota)
        return contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO I"),
                         QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                         QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                         QStringLiteral("   AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1 OR ORBEX_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL) = 1)")},
                        QStringLiteral("SEQUENCIAL_PEDIDO"), pedido) > 0;
    // The far database's own COMPOSICAO_VIRTUAL, read through its view.
    return contagem(remoto({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO@MASTER I"),
                            QStringLiteral("  JOIN ORBEX_VEN.PRODUTO@MASTER P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                            QStringLiteral("  JOIN ORBEX_VEN.V_PRODUTO_COMPOSICAO_VIRTUAL@MASTER V ON V.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
                            QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                            QStringLiteral("   AND (COALESCE(P.ROMANEIO_COMPOSICAO, 0) = 1 OR V.COMPOSICAO_VIRTUAL = 1)")}),
                    QStringLiteral("SEQUENCIAL_PEDIDO"), pedido) > 0;
}

bool TF_ExportacaoProdutosExpedidos::possuiSimilar(double pedido, bool remota) {
    const QString m = remota ? QStringLiteral("@MASTER") : QString();
    const QStringList sql = {QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.ITEM_PEDIDO%1 I").arg(m),
                             QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                             QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_VEN.GRUPO_PRODUTO%1 G").arg(m),
                             QStringLiteral("                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                             QStringLiteral("                   OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)")};
    return contagem(remota ? remoto(sql) : sql, QStringLiteral("SEQUENCIAL_PEDIDO"), pedido) > 0;
}

bool TF_ExportacaoProdutosExpedidos::buscaPedido(double pedido, const QString& condicao, QString& cliente,
                                                 bool remota) {
    if (remota && master() == nullptr) return false;
    const QString m = remota ? QStringLiteral("@MASTER") : QString();
    const QStringList sql = {
        QStringLiteral("SELECT /*PRG# 6174*/ C.RAZAO_SOCIAL FROM ORBEX_VEN.PEDIDO%1 P").arg(m),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE%1 C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE").arg(m),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO") + condicao,
    };
    db::Query q(db::Data_Base());
    q.SQL = remota ? remoto(sql) : sql;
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
        if (buscaPedido(pedido, condicao, cliente, false)) {
            link_PedidoOrigem = kLocal;
        } else if (buscaPedido(pedido, condicao, cliente, true)) {
            link_PedidoOrigem = kRemoto;
        } else {
            lb_ClienteOrigem->SetCaption({});
            recusa(QStringLiteral("Pedido Inexistente ou já Faturado!"), nedtPedOrigem);
        }
        lb_ClienteOrigem->SetCaption(cliente);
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
        const QString condicao = QStringLiteral(" AND P.SITUACAO NOT IN ('F', 'C')");
        if (buscaPedido(pedido, condicao, cliente, false)) {
            link_PedidoDestino = kLocal;
        } else if (buscaPedido(pedido, condicao, cliente, true)) {
            link_PedidoDestino = kRemoto;
        } else {
            lb_ClienteDestino->SetCaption({});
            recusa(QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"), nedtPedDestino);
        }
        lb_ClienteDestino->SetCaption(cliente);
    }
    pedidoDestinoAntigo = pedido;
    if (nedtPedDestino->Value() == nedtPedOrigem->Value())
        recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::abreLista(db::Query& lista, double pedido, double produto, bool remota) {
    lista.Close();
    lista.SQL = remota ? remoto(listaCaixas(true)) : listaCaixas(false);
    lista.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
    lista.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
    lista.Open();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(ui::TObject*) {
    const double pedido = nedtPedOrigem->Value();
    if (pedido == 0) return;
    const double produto = Edt_ItemOrigem->Value();
    // The order's items of the product (0: every item), here first, then over the link.
    const auto itensDe = [&](bool remota) {
        const QString m = remota ? QStringLiteral("@MASTER") : QString();
        const QStringList sql = {
            QStringLiteral("SELECT /*PRG# 6174*/ I.SEQUENCIAL_ITEM_PEDIDO, P.DESCRICAO_PRODUTO FROM ORBEX_VEN.ITEM_PEDIDO%1 I").arg(m),
            QStringLiteral("  JOIN ORBEX_VEN.PRODUTO%1 P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO").arg(m),
            QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO_PRODUTO = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
            QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
        };
        auto q = std::make_unique<db::Query>(db::Data_Base());
        q->SQL = remota ? remoto(sql) : sql;
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
        q->Open();
        return q;
    };
    // The items are read where the order was found: an invoiced local order of the
    // same number must not lend its items to a master order. An order not looked up
    // yet is looked for here, then over the link.
    bool remota = link_PedidoOrigem == kRemoto;
    std::unique_ptr<db::Query> itens = itensDe(remota);
    if (itens->IsEmpty() && link_PedidoOrigem.isEmpty() && master() != nullptr) {
        remota = true;
        itens = itensDe(true);
    }
    if (itens->IsEmpty()) {
        lb_ItemOrigem->SetCaption({});
        recusa(QStringLiteral("Item Pedido inexistente!"), Edt_ItemOrigem);
    }
    if (produto != 0) {
        lb_ItemOrigem->SetCaption(itens->Fields(1).AsString());
        nSeqItemPedidoOrigem = itens->Fields(0).AsFloat();
    } else {
        if (possuiComposto(pedido, remota)) {
            lb_ItemOrigem->SetCaption({});
            recusa(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        if (possuiSimilar(pedido, remota)) {
            lb_ItemOrigem->SetCaption({});
            recusa(QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                   Edt_ItemOrigem);
        }
        lb_ItemOrigem->SetCaption(QStringLiteral("<Todos>"));
        nSeqItemPedidoOrigem = 0;
    }
    abreLista(Q_Origem, pedido, produto, remota);
    if (Visible() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(ui::TObject*) {
    const double pedido = nedtPedDestino->Value();
    if (pedido == 0) return;
    const double produto = Edt_ItemDestino->Value();
    // Here, a local order without items takes any product code (its item is then 0);
    // over the link only the order's items count.
    const QStringList local = {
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
    const QStringList distante = {
        QStringLiteral("SELECT /*PRG# 6174*/ I.SEQUENCIAL_ITEM_PEDIDO, P.DESCRICAO_PRODUTO"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO@MASTER I"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO@MASTER P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO_PRODUTO = 0 OR P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"),
        QStringLiteral(" ORDER BY 1"),
    };
    const auto itensDe = [&](bool remota) {
        auto q = std::make_unique<db::Query>(db::Data_Base());
        q->SQL = remota ? remoto(distante) : local;
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido);
        q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(produto);
        q->Open();
        return q;
    };
    // Where the order was found, as on the origin side.
    bool remota = link_PedidoDestino == kRemoto;
    std::unique_ptr<db::Query> itens = itensDe(remota);
    if (itens->IsEmpty() && link_PedidoDestino.isEmpty() && master() != nullptr) {
        remota = true;
        itens = itensDe(true);
    }
    if (itens->IsEmpty()) {
        Lb_ItemDestino->SetCaption({});
        recusa(QStringLiteral("Item Pedido inexistente!"), Edt_ItemDestino);
    }
    if (produto != 0) {
        Lb_ItemDestino->SetCaption(itens->Fields(1).AsString());
        nSeqItemPedidoDestino = itens->Fields(0).AsFloat();
    } else {
        Lb_ItemDestino->SetCaption(QStringLiteral("<Todos>"));
        nSeqItemPedidoDestino = 0;
    }
    abreLista(Q_Destino, pedido, produto, remota);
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

namespace {

// A box written into the other database from its source row (alias L): the target's
// key, the target item, the source's data, the links of the source cleared, released,
// written by this user.
QString copiaCaixa(const QString& alvo, const QString& fonte, const QString& chave) {
    return QStringLiteral(
               "INSERT /*PRG# 6174*/ INTO %1 (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,"
               " DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, DISTRIBUIDO,"
               " ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA, CODIGO_ALMOXARIFADO, SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO,"
               " ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO, CONTA_CORRENTE_CANCELADA, LIBERADO, USUARIO_CRIACAO)"
               " SELECT %3, :SEQ_ITEM_PEDIDO_DESTINO, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,"
               " L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_MOVIMENTACAO, L.PESO_EMBALAGEM, L.DISTRIBUIDO,"
               " L.ID_LOTE_VALIDADE, L.ID_ITEM_PRATELEIRA, L.CODIGO_ALMOXARIFADO, NULL, NULL, NULL, NULL, NULL, 1, USER"
               " FROM %2 L WHERE L.ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE AND L.SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_ORIGEM")
        .arg(alvo, fonte, chave);
}

// The target order's items that take a box of the product: the product itself, a
// product made of it, or a product made of a product made of it.
QStringList localizadorItem(bool remota) {
    const QString m = remota ? QStringLiteral("@MASTER") : QString();
    return {
        QStringLiteral("SELECT /*PRG# 6174*/ DISTINCT I.SEQUENCIAL_ITEM_PEDIDO FROM ORBEX_VEN.ITEM_PEDIDO%1 I").arg(m),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)"),
        QStringLiteral("   AND (I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_VEN.COMPOSICAO%1 C WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO").arg(m),
        QStringLiteral("                      AND C.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO)"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM ORBEX_VEN.COMPOSICAO%1 C").arg(m),
        QStringLiteral("                     JOIN ORBEX_VEN.COMPOSICAO%1 C2 ON C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO").arg(m),
        QStringLiteral("                    WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                      AND C2.SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO))"),
        QStringLiteral(" ORDER BY 1"),
    };
}

const QString kRotinaConsistencia = QStringLiteral("ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO");
const QString kRotinaItem = QStringLiteral("ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO");
const QString kLigaReplicacao = QStringLiteral("ORBEX.PKG_RPL.ENABLE_REPLICATION_MODE");
const QString kDesligaReplicacao = QStringLiteral("ORBEX.PKG_RPL.DISABLE_REPLICATION_MODE");

void chamaLocal(const QString& rotina, const QString& argumento = {}, double valor = 0) {
    db::StoredProc proc(db::Data_Base(), rotina);
    if (!argumento.isEmpty()) proc.AddParam(argumento).SetAsFloat(valor);
    proc.ExecProc();
}

}  // namespace

void TF_ExportacaoProdutosExpedidos::moveCaixa(const QString& linkOrigem, const QString& linkDestino, double caixa,
                                               double itemOrigem, double itemDestino, const QString& numeroCaixa) {
    db::Database& base = db::Data_Base();
    const auto executa = [&](const QStringList& sql) {
        db::Query q(base);
        q.SQL = sql;
        q.ParamByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).SetAsFloat(caixa);
        q.ParamByName(QStringLiteral("SEQ_ITEM_PEDIDO_ORIGEM")).SetAsFloat(itemOrigem);
        if (sql.join(QString()).contains(QStringLiteral(":SEQ_ITEM_PEDIDO_DESTINO")))
            q.ParamByName(QStringLiteral("SEQ_ITEM_PEDIDO_DESTINO")).SetAsFloat(itemDestino);
        q.ExecSQL();
        // The box was read before the move began: one that another workstation moved
        // meanwhile (now on another item, or gone) refuses the whole move.
        if (q.RowsAffected() != 1)
            throw std::runtime_error(
                QStringLiteral("A caixa %1 não está mais no pedido de origem (outra estação já a transferiu). "
                               "Nenhuma caixa foi transferida.")
                    .arg(numeroCaixa)
                    .toStdString());
    };
    const QString atualiza = QStringLiteral(
        "UPDATE /*PRG# 6174*/ ORBEX_VEN.ITEM_PEDIDO_LOTE%1 SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO"
        " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE AND SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_ORIGEM");
    const QString apaga = QStringLiteral(
        "DELETE /*PRG# 6174*/ FROM ORBEX_VEN.ITEM_PEDIDO_LOTE%1"
        " WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE AND SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_ORIGEM");
    // A failure anywhere rolls the transaction back, which also takes back the
    // replication mode set in it on either side (a setting made in a transaction that
    // rolls back does not survive it).
    if (linkOrigem == kLocal && linkDestino == kLocal) {
        executa({atualiza.arg(QString())});
        chamaLocal(QStringLiteral("orbex_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao"),
                   QStringLiteral("p_id_item_pedido_lote"), caixa);
        return;
    }
    const db::DatabaseLink* link = master();
    if (link == nullptr)
        throw db::ELinkRefused(QStringLiteral("O link de banco de dados \"MASTER\" não está configurado neste banco de dados."));
    if (linkOrigem != kLocal && linkDestino != kLocal) {
        // The box stays in the master database and keeps its key.
        link->Call(base, kLigaReplicacao);
        executa(remoto({atualiza.arg(QStringLiteral("@MASTER"))}));
        link->Call(base, kRotinaConsistencia, caixa);
        link->Call(base, kDesligaReplicacao);
        return;
    }
    // Between the databases: the box is written on the target side with the target's
    // own key and deleted on the source side.
    const QString local = QStringLiteral("ORBEX_VEN.ITEM_PEDIDO_LOTE");
    const QString distante = link->Table(local);
    chamaLocal(QStringLiteral("orbex.pkg_rpl.enable_replication_mode"));
    link->Call(base, kLigaReplicacao);
    if (linkOrigem == kLocal) {
        executa({copiaCaixa(distante, local, link->NextValueSql(QStringLiteral("ORBEX_VEN.SQ_ITEM_PEDIDO_LOTE")))});
        executa({apaga.arg(QString())});
    } else {
        executa({copiaCaixa(local, distante, QStringLiteral("NEXTVAL('orbex_ven.sq_item_pedido_lote')"))});
        executa(remoto({apaga.arg(QStringLiteral("@MASTER"))}));
    }
    link->Call(base, kDesligaReplicacao);
    chamaLocal(QStringLiteral("orbex.pkg_rpl.disable_replication_mode"));
}

void TF_ExportacaoProdutosExpedidos::atualizaItens(int chave, const QString& link, bool marcaExpedido) {
    db::Database& base = db::Data_Base();
    // The scratch keys are this session's, always read here.
    db::Query itens(base);
    itens.SQL = {QStringLiteral("SELECT /*PRG# 6174*/ DISTINCT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY 1")};
    itens.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    itens.Open();
    const bool remota = link != kLocal;
    const QStringList expedido = {QStringLiteral("UPDATE /*PRG# 6174*/ ORBEX_VEN.ITEM_PEDIDO%1 SET EXPEDIDO = 1"
                                                 " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM")
                                      .arg(remota ? QStringLiteral("@MASTER") : QString())};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double item = itens.Fields(0).AsFloat();
        if (marcaExpedido) {
            db::Query q(base);
            q.SQL = remota ? remoto(expedido) : expedido;
            q.ParamByName(QStringLiteral("ITEM")).SetAsFloat(item);
            q.ExecSQL();
        }
        if (remota)
            master()->Call(base, kRotinaItem, item);
        else
            chamaLocal(QStringLiteral("orbex_ven.pkg_item_pedido_lote.atualiza_item_pedido"),
                       QStringLiteral("p_sequencial_item_pedido"), item);
    }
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
    // The source order's situation is read where the order is: an invoiced local order
    // of the same number says nothing of a master order.
    if (!executandoDevolucao && !executandoCancelamentoNFe) {
        const QStringList faturado = {
            QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.PEDIDO%1")
                .arg(linkOrigem == kRemoto ? QStringLiteral("@MASTER") : QString()),
            QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SITUACAO = 'F'")};
        if (contagem(linkOrigem == kRemoto ? remoto(faturado) : faturado, QStringLiteral("SEQUENCIAL_PEDIDO"),
                     pedidoOrigem) > 0)
            recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
    }

    // 4. One transaction for the whole press; its far steps run in the link's remote
    // session and commit or roll back with it.
    db::Database& base = db::Data_Base();
    origem.DisableControls();
    if (!base.InTransaction()) base.StartTransaction();
    QString relatorio;
    try {
        db::Query itemDestinoQ(base);
        itemDestinoQ.SQL = linkDestino == kLocal ? localizadorItem(false) : remoto(localizadorItem(true));
        const bool consistencia =
            contagem({QStringLiteral("SELECT /*PRG# 6174*/ COUNT(*) FROM ORBEX_VEN.PEDIDO P"),
                      QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
                      QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) = 1")},
                     QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoOrigem) > 0;
        db::Query apagaConsistencia(base);
        apagaConsistencia.SQL = {QStringLiteral("DELETE /*PRG# 6174*/ FROM ORBEX_VEN.CONSISTENCIA_ITEM_RECEPCAO"
                                                " WHERE NUMERO_CAIXA = :NUMERO_CAIXA AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")};
        QString ultimoNaoMovido;
        QStringList movidas;
        // 7. The selected boxes in the order of the selection.
        const std::vector<db::Bookmark> selecionadas = grade.SelectedRows();
        for (const db::Bookmark& marca : selecionadas) {
            origem.GotoBookmark(marca);
            const double caixa = origem.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).AsFloat();
            const QString numeroCaixa = origem.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
            itemDestinoQ.Close();
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoDestino);
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetAsFloat(itemDestino);
            itemDestinoQ.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                .SetAsFloat(origem.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).AsFloat());
            itemDestinoQ.Open();
            if (itemDestinoQ.IsEmpty()) {
                // The box stays; its product goes into the report once per run of boxes.
                const QString produto = origem.FieldByName(QStringLiteral("PRODUTO")).AsString();
                if (produto != ultimoNaoMovido) {
                    relatorio += relatorio.isEmpty()
                                     ? QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e "
                                                      "não puderam ser transferidos.\r") + produto
                                     : QStringLiteral("\r") + produto;
                    ultimoNaoMovido = produto;
                }
            } else {
                const double itemOrigem = origem.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
                const double item = itemDestinoQ.Fields(0).AsFloat();
                moveCaixa(linkOrigem, linkDestino, caixa, itemOrigem, item, numeroCaixa);
                InsereClausulaIn(1, itemOrigem);
                InsereClausulaIn(2, item);
                movidas << numeroCaixa;
            }
            if (consistencia) {
                apagaConsistencia.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numeroCaixa);
                apagaConsistencia.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoOrigem);
                apagaConsistencia.ExecSQL();
            }
        }
        // 8. The items recomputed once per press, each in its own database: the items
        // the boxes left (outside a goods return and a cancellation, which keep the
        // source order as it was shipped), then the items they reached.
        if (!movidas.isEmpty()) {
            if (!executandoDevolucao && !executandoCancelamentoNFe) atualizaItens(1, linkOrigem, false);
            atualizaItens(2, linkDestino, true);
        }
        // 10. Every box that moved gets its control row, or undoes the row of the move it
        // reverses, also when others stayed behind.
        for (const QString& numeroCaixa : movidas) DesfazControleEtiqueta(numeroCaixa, pedidoOrigem, pedidoDestino);
        moveuCaixas = !movidas.isEmpty();
    } catch (const std::exception& e) {
        const QString mensagem = ui::ExceptionMessage(e);
        origem.EnableControls();
        if (base.InTransaction()) base.Rollback();
        moveuCaixas = false;
        grade.ClearSelection();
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
    // 9. The boxes left behind, told once everything is committed.
    if (!relatorio.isEmpty()) ui::MessageDlg(relatorio, ui::MsgDlgType::Information, ui::mbOK);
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
