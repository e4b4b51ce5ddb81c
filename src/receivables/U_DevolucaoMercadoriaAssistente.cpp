/*
 * Runs the goods-return wizard, a set of pages whose route depends on the return type read from
 * the open return screen through Tela(). FormShow picks the first page, and the Avançar, Voltar
 * and Concluir handlers choose the next one from the page number and the type. The action buttons
 * register the return in the database and open the forms for instructions, write-off, titles, the
 * new order and box transfer, and the end of such a step unlocks the navigation button that
 * follows it. The handlers share atualiza_item, tipo_devolucao, pedido and
 * sequencial_pedido_abatimento, so page 0 has to register the return before later steps can use
 * its id.
 */
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

#include <stdexcept>

#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QStyle>
#include <QTabBar>

#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/PedidoDevolucao.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "src/outgoing/U_DevolucaoExportacaoProdutosManual.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/receivables/DevolucaoAssistenteRegras.h"
#include "src/receivables/DevolucaoMercadoria.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

// Starts null and is reset by the destructor of the instance it points to, so code that uses it
// has to test it first.
TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

constexpr int kLarguraForm = 560;
constexpr int kAlturaForm = 340;
// The pictures end at 8 + 260 = 268, so a button row at 290 clears them, and with a height of 25
// it ends at 315, inside the 340 of the form.
constexpr int kTopoBotoes = 290;

// The picture on the left of a page: the step's symbol on the wizard's blue strip.
QPixmap figuraPagina(QStyle::StandardPixmap simbolo) {
    QPixmap figura(140, 260);
    figura.fill(QColor(0x1F, 0x4E, 0x79));
    QPainter p(&figura);
    p.setPen(QColor(0x9D, 0xC3, 0xE6));
    // Ten slanted lines: y runs 20, 44, ... 236, and each line climbs 20 pixels from the left edge
    // to the right one. The first goes from (0, 20) to (140, 0).
    for (int y = 20; y < 260; y += 24) p.drawLine(0, y, 140, y - 20);
    const QPixmap icone = QApplication::style()->standardIcon(simbolo).pixmap(64, 64);
    // Centred by the width really obtained, since the style may return a pixmap smaller than the
    // 64 asked for. A 64-pixel icon lands at x = (140 - 64) / 2 = 38.
    p.drawPixmap((140 - icone.width()) / 2, 90, icone);
    return figura;
}

// One entry of the table below. The table is read by page index, so its order must follow the page
// numbers used in the navigation switches; moving an entry puts the wrong text on two pages.
struct DescricaoPagina {
    const char* texto;
    QStyle::StandardPixmap simbolo;
};

// The instruction text of each page.
const std::array<DescricaoPagina, TF_DevolucaoMercadoriaAssistente::kPaginas> kDescricoes = {{
    {"Clique no Botão Atualiza Pedido Devolvido para atualizar os valores de desconto e as quantidades devolvidas do pedido.",
     QStyle::SP_BrowserReload},
    {"Clique no botão Instrução para lançar a instrução de abatimento nos títulos do pedido.", QStyle::SP_FileDialogDetailedView},
    {"Clique no botão Instrução para lançar a instrução de devolução integral nos títulos do pedido.",
     QStyle::SP_FileDialogDetailedView},
    {"Clique no botão Baixa Título para baixar os títulos do cliente.", QStyle::SP_DialogApplyButton},
    {"Clique no botão Gerar Pedido para digitar o novo pedido de refaturamento.", QStyle::SP_FileDialogNewFolder},
    {"Clique no botão Instrução para lançar as instruções nos títulos do pedido.", QStyle::SP_FileDialogDetailedView},
    {"Informe o motivo da Devolução:", QStyle::SP_MessageBoxQuestion},
    {"Clique no botão abaixo para lançar o Título a Receber:", QStyle::SP_FileIcon},
    {"Exporte as caixas expedidas do pedido devolvido para o novo pedido.", QStyle::SP_ArrowRight},
    {"Clique no botão Instrução para lançar a instrução de abatimento, ou no botão Título Pagar para lançar o título a pagar.",
     QStyle::SP_FileDialogDetailedView},
    {"Informe o Pedido de Venda para Abatimento:", QStyle::SP_FileDialogContentsView},
    {"Escolha como a devolução será acertada com o cliente:", QStyle::SP_MessageBoxQuestion},
}};

}  // namespace

// Prepares the queries and the order rules first, then builds the pages and wires them. No return
// is read here: the handlers fetch the screen's values when they run, so the form can be created
// before the return's data is final.
TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_DevolucaoMercadoriaAssistente")) {
    SetCaption(QStringLiteral("Assistente - Devolução Mercadoria"));
    SetBorderStyle(ui::bsSingle);
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    SetPosition(ui::poScreenCenter);
    SetClientSize(kLarguraForm, kAlturaForm);

    // Q_Pedido gets its update object before regrasPedido_ is built on the pair; the order entry
    // opened in B_GerarPedidoClick works through those rules.
    Q_Pedido.CachedUpdates = true;
    Q_Pedido.UpdateObject = &UPD_Pedido;
    // Finds the distribution order that groups the returned one and has both an outgoing invoice
    // and a link to a receivable title. With several candidates, LIMIT 1 after the ORDER BY keeps
    // the lowest distribution id, then the lowest invoice number, so repeated runs on the same
    // data pick the same row.
    Q_PedidoAgrupado.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  FROM ORBEX_VEN.DISTRIBUICAO_PEDIDO D"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_DISTRIBUICAO_PEDIDO I ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)"),
        QStringLiteral(" ORDER BY D.ID_DISTRIBUICAO_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
    };
    // Read when a type 4 return leaves page 0: the operation of the order's category decides
    // whether the wizard ends there or goes on to the instruction page.
    Q_Verifica_Categoria.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ C.OPERACAO FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    };
    // Returns a row only if the order has the given customer and representative and at least one
    // linked title without a settlement date. The search in B_PesquisaPedidoAbatimentoClick
    // repeats these conditions as text, so a change to one must be made in the other.
    Q_ValidaPedido.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ P.SEQUENCIAL_PEDIDO FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        QStringLiteral("   AND P.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("                 JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.DATA_BAIXA IS NULL)"),
    };

    // The order record's rules read the company of the return in progress when a new
    // order is inserted.
    regrasPedido_ = std::make_unique<outgoing::RegrasPedidoDevolucao>(
        Q_Pedido, UPD_Pedido, [] { return F_DevolucaoMercadoria != nullptr ? F_DevolucaoMercadoria->Empresa().toDouble() : 0.0; });

    // The pages must exist before Conecta runs, because it dereferences the action buttons and
    // edits that CriaPaginas creates.
    CriaPaginas();
    Conecta();
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
    // Clears the global only when it refers to this instance, so destroying another instance
    // leaves a live pointer untouched.
    if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

// Ties the controls to their handlers. Page buttons share one handler per kind and pass their page
// number, which the lambdas capture by value because the loop variable is gone by the time of the
// click.
void TF_DevolucaoMercadoriaAssistente::Conecta() {
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    for (int i = 0; i < kPaginas; ++i) {
        // A page lacks some navigation buttons, and their array slots are then null: page 6 has no
        // Voltar, and no page has both Avançar and Concluir. Cancelar is created for each page, so
        // it needs no test.
        if (B_Voltar[i] != nullptr) B_Voltar[i]->OnClick = [this, i](ui::TObject*) { B_VoltarClick(i); };
        if (B_Avancar[i] != nullptr) B_Avancar[i]->OnClick = [this, i](ui::TObject*) { B_AvancarClick(i); };
        if (B_Concluir[i] != nullptr) B_Concluir[i]->OnClick = [this, i](ui::TObject*) { B_ConcluirClick(i); };
        B_Cancelar[i]->OnClick = [this, i](ui::TObject*) { B_CancelarClick(i); };
    }
    for (int i : {1, 5, 9}) B_Instrucao[i]->OnClick = [this, i](ui::TObject*) { B_InstrucaoClick(i); };
    // Page 2 is wired apart from pages 1, 5 and 9 because its instructions cover the full return
    // and follow other rules in AbreInstrucao.
    B_Instrucao[2]->OnClick = [this](ui::TObject* s) { B_InstrucaoIntegralClick(s); };
    B_AtualizaPedido->OnClick = [this](ui::TObject* s) { B_AtualizaPedidoClick(s); };
    B_GerarPedido->OnClick = [this](ui::TObject* s) { B_GerarPedidoClick(s); };
    B_BaixaTitulo->OnClick = [this](ui::TObject* s) { B_BaixaTituloClick(s); };
    B_TituloReceber->OnClick = [this](ui::TObject* s) { B_TituloReceberClick(s); };
    B_TituloPagar->OnClick = [this](ui::TObject* s) { B_TituloPagarClick(s); };
    B_ExportacaoExpedidos->OnClick = [this](ui::TObject* s) { B_ExportacaoExpedidosClick(s); };
    B_ExportacaoManual->OnClick = [this](ui::TObject* s) { B_ExportacaoManualClick(s); };
    B_PesquisaMotivo->OnClick = [this](ui::TObject* s) { B_PesquisaMotivoClick(s); };
    B_CadastroMotivo->OnClick = [this](ui::TObject* s) { B_CadastroMotivoClick(s); };
    B_PesquisaPedidoAbatimento->OnClick = [this](ui::TObject* s) { B_PesquisaPedidoAbatimentoClick(s); };
    Edit_Motivo->OnExit = [this](ui::TObject* s) { Edit_MotivoExit(s); };
    Edit_PedidoAbatimento->OnExit = [this](ui::TObject* s) { Edit_PedidoAbatimentoExit(s); };
    // Builds a key handler that makes F3 act as the search button beside an edit. The Enabled test
    // keeps the key from reaching a search whose button is switched off.
    auto f3 = [](ui::TSpeedButton* b) {
        return [b](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && b->Enabled()) b->Click();
        };
    };
    Edit_Motivo->OnKeyDown = f3(B_PesquisaMotivo);
    Edit_PedidoAbatimento->OnKeyDown = f3(B_PesquisaPedidoAbatimento);
    // Enter moves on from the edits, which runs their checks.
    Enter.enabled = true;
}

// Creates the pages, their pictures and texts, the navigation row and then the controls of single
// pages. The order matters: every control takes its page as parent, and the focus policy set on
// B_Cancelar[6] needs the navigation row to exist.
void TF_DevolucaoMercadoriaAssistente::CriaPaginas() {
    Notebook1 = new ui::TPageControl(this, QStringLiteral("Notebook1"));
    Notebook1->SetBounds(0, 0, kLarguraForm, kAlturaForm);
    // A notebook: the pages change by the wizard's buttons only.
    Notebook1->tabBar()->setVisible(false);
    // The index i ties together the page, its picture, its text and the number in the control
    // names, so page 4 shows entry 4 of kDescricoes.
    for (int i = 0; i < kPaginas; ++i) {
        Pagina[i] = new ui::TTabSheet(Notebook1, QStringLiteral("Pagina%1").arg(i));
        Pagina[i]->SetCaption(QStringLiteral("Pagina%1").arg(i));
        Imagem[i] = new ui::TImage(Pagina[i], QStringLiteral("Image%1").arg(i));
        Imagem[i]->SetBounds(8, 8, 140, 260);
        Imagem[i]->SetPicture(figuraPagina(kDescricoes[i].simbolo));
        Texto[i] = new ui::TLabel(Pagina[i], QStringLiteral("Label%1").arg(i));
        Texto[i]->SetWordWrap(true);
        Texto[i]->SetBounds(164, 16, 380, 64);
        Texto[i]->SetCaption(QString::fromUtf8(kDescricoes[i].texto));
    }

    // The navigation row of every page: Voltar, Avançar or Concluir, Cancelar.
    auto navegacao = [this](int i, bool voltar, bool avancar, bool concluir) {
        // A button that is not asked for is not created, which leaves its slot null for the tests
        // in Conecta.
        if (voltar) B_Voltar[i] = CriaBotao(i, QStringLiteral("B_Voltar%1").arg(i), QStringLiteral("< &Voltar"), 176);
        // This caption is also state on pages 0 and 11: B_AvancarClick compares it with
        // "&Concluir" to tell a click that goes on from one that ends the wizard. Changing that
        // text here or there means changing the comparisons too.
        if (avancar)
            B_Avancar[i] = CriaBotao(i, QStringLiteral("B_Avancar%1").arg(i), i == 6 ? QStringLiteral("&Avançar>") : QStringLiteral("&Avançar >"), 270);
        // Shares the left position 270 with Avançar. This works because none of the calls below
        // asks for both on one page.
        if (concluir) B_Concluir[i] = CriaBotao(i, QStringLiteral("B_Concluir%1").arg(i), QStringLiteral("&Concluir"), 270);
        B_Cancelar[i] = CriaBotao(i, QStringLiteral("B_Cancelar%1").arg(i), QStringLiteral("&Cancelar"), 380);
    };
    navegacao(0, true, true, false);
    navegacao(1, true, false, true);
    navegacao(2, true, true, false);
    navegacao(3, true, false, true);
    navegacao(4, true, true, false);
    navegacao(5, true, false, true);
    // Page 6 is where the wizard starts for types other than 2, so there is nothing to go back to
    // and no Voltar is made.
    navegacao(6, false, true, false);
    navegacao(7, true, false, true);
    navegacao(8, true, true, false);
    navegacao(9, true, false, true);
    navegacao(10, true, true, false);
    navegacao(11, true, true, false);

    // Places an action button in the column right of the picture. The first row is at 96 and ends
    // at 121, so a second button on the same page goes at 132.
    auto acao = [this](int i, const QString& nome, const QString& caption, int top, int width = 200) {
        auto* b = new ui::TButton(Pagina[i], nome);
        b->SetCaption(caption);
        b->SetBounds(164, top, width, 25);
        return b;
    };
    B_AtualizaPedido = acao(0, QStringLiteral("B_AtualizaPedido"), QStringLiteral("&Atualiza Pedido Devolvido"), 96);
    // Pages 1, 2, 5 and 9 get an instruction button; the other slots of B_Instrucao are not set
    // here, so code must not loop over the whole array without a test.
    for (int i : {1, 2, 5, 9}) B_Instrucao[i] = acao(i, QStringLiteral("B_Instrucao%1").arg(i), QStringLiteral("&Instrução"), 96);
    B_BaixaTitulo = acao(3, QStringLiteral("B_BaixaTitulo"), QStringLiteral("&Baixa Título"), 96);
    B_GerarPedido = acao(4, QStringLiteral("B_GerarPedido"), QStringLiteral("&Gerar Pedido"), 96);
    B_TituloReceber = acao(7, QStringLiteral("B_TituloReceber"), QStringLiteral("&Título a Receber"), 96);
    B_ExportacaoExpedidos = acao(8, QStringLiteral("B_ExportacaoExpedidos"), QStringLiteral("Exportação dos Produtos Expedidos"), 96, 260);
    B_ExportacaoManual = acao(8, QStringLiteral("B_ExportacaoManual"), QStringLiteral("Exportação dos Produtos - Manual"), 132, 260);
    B_TituloPagar = acao(9, QStringLiteral("B_TituloPagar"), QStringLiteral("&Título Pagar"), 132);

    // Page 6: the reason, with its search and the reasons' register.
    QWidget* p6 = Pagina[6];
    Lb_Motivo = new ui::TLabel(p6, QStringLiteral("Lb_Motivo"));
    Lb_Motivo->SetCaption(QStringLiteral("Motivo"));
    Lb_Motivo->SetBounds(164, 76, 80, 16);
    Edit_Motivo = new ui::TNumEdit(p6, QStringLiteral("Edit_Motivo"));
    // Codes are whole numbers, so no decimals are accepted. The value 0 counts as no code in
    // Edit_MotivoExit.
    Edit_Motivo->SetDecimalPlaces(0);
    Edit_Motivo->SetDisplayFormat(QStringLiteral("0"));
    Edit_Motivo->SetBounds(164, 94, 80, 21);
    B_PesquisaMotivo = new ui::TSpeedButton(p6, QStringLiteral("B_PesquisaMotivo"));
    B_PesquisaMotivo->SetBounds(248, 94, 23, 21);
    B_PesquisaMotivo->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));
    Lb_DescricaoMotivo = new ui::TLabel(p6, QStringLiteral("Lb_DescricaoMotivo"));
    Lb_DescricaoMotivo->SetBounds(278, 97, 266, 16);
    B_CadastroMotivo = acao(6, QStringLiteral("B_CadastroMotivo"), QStringLiteral("Cadastro de &Motivos"), 132);
    // Opening the register to look a code up, or giving up, must not first run the
    // check of the code not typed yet: these two buttons leave the focus in the edit.
    B_CadastroMotivo->setFocusPolicy(Qt::NoFocus);
    B_Cancelar[6]->setFocusPolicy(Qt::NoFocus);

    // Page 10: the order of the rebate.
    QWidget* p10 = Pagina[10];
    Edit_PedidoAbatimento = new ui::TNumEdit(p10, QStringLiteral("Edit_PedidoAbatimento"));
    Edit_PedidoAbatimento->SetDecimalPlaces(0);
    Edit_PedidoAbatimento->SetDisplayFormat(QStringLiteral("0"));
    Edit_PedidoAbatimento->SetBounds(164, 94, 100, 21);
    B_PesquisaPedidoAbatimento = new ui::TSpeedButton(p10, QStringLiteral("B_PesquisaPedidoAbatimento"));
    B_PesquisaPedidoAbatimento->SetBounds(268, 94, 23, 21);
    B_PesquisaPedidoAbatimento->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));

    // Page 11: how a re-billing is settled.
    cxRadioGroup1 = new ui::TRadioGroup(Pagina[11], QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetBounds(164, 80, 200, 72);
    cxRadioGroup1->SetItems({QStringLiteral("Instrução"), QStringLiteral("Título a Pagar")});
    // Instrução is preselected. B_AvancarClick reads this index on page 11: 0 leads to the
    // instruction page and the other choice to the title to pay.
    cxRadioGroup1->SetItemIndex(0);
}

// Adds a button to the navigation row of a page. The page must already exist, and the callers
// store the pointer in the array of the button's kind.
ui::TButton* TF_DevolucaoMercadoriaAssistente::CriaBotao(int pagina, const QString& nome, const QString& caption, int left) {
    auto* b = new ui::TButton(Pagina[pagina], nome);
    b->SetCaption(caption);
    b->SetBounds(left, kTopoBotoes, 90, 25);
    return b;
}

// Single access point to the return screen. It throws instead of handing out a null reference, so
// a handler run without the screen stops before it changes anything through it. The reference is
// valid only while that screen exists, which is why handlers fetch it anew and do not keep it.
TDevolucaoMercadoriaTela& TF_DevolucaoMercadoriaAssistente::Tela() const {
    if (F_DevolucaoMercadoria == nullptr) throw std::logic_error("a tela de devolução de mercadoria não está aberta");
    return *F_DevolucaoMercadoria;
}

int TF_DevolucaoMercadoriaAssistente::PaginaAtual() const { return Notebook1->ActivePageIndex(); }

void TF_DevolucaoMercadoriaAssistente::MostraPagina(int pagina) { Notebook1->SetActivePageIndex(pagina); }

// ---- Show, navigation and the end of the wizard ----------------------------------------

void TF_DevolucaoMercadoriaAssistente::FormShow(ui::TObject*) {
    TDevolucaoMercadoriaTela& tela = Tela();
    // Forgets the rebate order and the registration of an earlier showing, so the gates on pages 0
    // and 10 start closed.
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    B_AtualizaPedido->SetEnabled(true);
    B_Voltar[0]->SetEnabled(false);
    // Avançar on page 0 opens once B_AtualizaPedidoClick has stored the return; the later pages
    // rely on its id and type code.
    B_Avancar[0]->SetEnabled(false);
    // Type 2 skips the reason and the registration and starts on the instruction page. Its
    // Concluir stays locked until AbreInstrucao has run. The other types start with the reason,
    // where Avançar waits for a valid code.
    if (tela.TipoDevolucao() == 2) {
        MostraPagina(5);
        B_Voltar[5]->SetEnabled(false);
        B_Concluir[5]->SetEnabled(false);
    } else {
        MostraPagina(6);
        B_Avancar[6]->SetEnabled(false);
    }
    tela.SetAssistenteExecutando(1);
}

// Works out the next page from the current page and the return type. A combination without a
// branch leaves the wizard where it is. Before showing a page, the branches lock the button that
// its action unlocks, so a step cannot be skipped.
void TF_DevolucaoMercadoriaAssistente::B_AvancarClick(int pagina) {
    TDevolucaoMercadoriaTela& tela = Tela();
    const int tipo = tela.TipoDevolucao();
    switch (pagina) {
    case 0:
        switch (tipo) {
        case 0:
        case 3:
        case 8: {
            // Types 0 and 3 go to page 1 and type 8 to page 5. The caption is set again because
            // page 1's button may still read "&Avançar >" from the type 4 route, and
            // B_ConcluirClick acts on that text.
            const int destino = tipo == 8 ? 5 : 1;
            B_Concluir[destino]->SetCaption(QStringLiteral("&Concluir"));
            B_Concluir[destino]->SetEnabled(false);
            MostraPagina(destino);
            break;
        }
        case 1:
            // Opens again in the cleanup of B_GerarPedidoClick, since page 8 transfers boxes to
            // the order created there.
            B_Avancar[4]->SetEnabled(false);
            MostraPagina(4);
            break;
        case 4:
            Q_Verifica_Categoria.Close();
            Q_Verifica_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(tela.PedidoDevolvido());
            Q_Verifica_Categoria.Open();
            // For a category with operation "B" the return ends here: the wizard closes as
            // concluded, with no instruction and no receivable title.
            if (Q_Verifica_Categoria.FieldByName(QStringLiteral("OPERACAO")).AsString() == QLatin1String("B")) {
                Finaliza(true);
                return;
            }
            // This exact caption is what B_ConcluirClick looks for on page 1. It turns the button
            // from ending the wizard into leading on to page 7.
            B_Concluir[1]->SetCaption(QStringLiteral("&Avançar >"));
            B_Concluir[1]->SetEnabled(false);
            MostraPagina(1);
            break;
        case 6:
            MostraPagina(9);
            break;
        case 7:
            // Type 7 uses this button twice. The first click creates the title to pay and, if one
            // was saved, renames the button; the second click finds the new caption and ends the
            // wizard.
            if (B_Avancar[0]->Caption() == QLatin1String("&Concluir")) {
                Finaliza(true);
                return;
            }
            // A result of 0 means no title was kept. The else branch then leaves the wizard on
            // page 0 with Avançar enabled, so the user can try the title again.
            if (GeraTituloPagar() != 0) {
                B_Avancar[0]->SetCaption(QStringLiteral("&Concluir"));
                for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Voltar[0], B_Cancelar[0], B_AtualizaPedido})
                    c->SetEnabled(false);
            } else {
                B_Avancar[0]->SetCaption(QStringLiteral("&Avançar"));
                B_Voltar[0]->SetEnabled(true);
                B_Cancelar[0]->SetEnabled(true);
                // The return is registered already: a second registration would return the
                // goods twice.
                B_AtualizaPedido->SetEnabled(!atualiza_item);
            }
            B_Avancar[0]->SetEnabled(true);
            break;
        default:
            break;
        }
        break;
    case 2:
        B_Voltar[3]->SetEnabled(true);
        // Locked until the write-off form opened by B_BaixaTituloClick has closed.
        B_Concluir[3]->SetEnabled(false);
        MostraPagina(3);
        break;
    case 4:
        // The manual export is offered under one calculation method only. A setting that reads as
        // empty text, or as another method, hides the button.
        B_ExportacaoManual->SetVisible(BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_E"));
        MostraPagina(8);
        break;
    case 6: {
        const int destino = receivables::PaginaAposMotivo(tipo);
        // A negative page means this type has no step after the reason, so the wizard stays on
        // page 6.
        if (destino < 0) return;
        // Coming here again after the return was stored must not offer the registration a second
        // time.
        if (destino == 0) B_AtualizaPedido->SetEnabled(!atualiza_item);
        // Going back to page 6 keeps the rebate order already checked, so coming forward again
        // finds Avançar open without retyping it. With 0, meaning no valid order, it stays locked.
        if (destino == 10) B_Avancar[10]->SetEnabled(sequencial_pedido_abatimento > 0);
        MostraPagina(destino);
        break;
    }
    case 8:
        // After the boxes, type 1 first asks how the re-billing is settled, while a full type 0
        // return goes to the full-return instructions.
        if (tipo == 1) {
            MostraPagina(11);
        } else if (tipo == 0 && tela.ParcialIntegral() == 1) {
            MostraPagina(2);
        } else if (tipo == 7) {
            B_Concluir[1]->SetCaption(QStringLiteral("&Concluir"));
            MostraPagina(1);
        }
        break;
    case 10:
        B_AtualizaPedido->SetEnabled(!atualiza_item);
        MostraPagina(0);
        break;
    case 11:
        if (cxRadioGroup1->ItemIndex() == 0) {
            // Restores the ending caption, so that Concluir on page 1 ends the wizard on this
            // route instead of opening page 7.
            B_Concluir[1]->SetCaption(QStringLiteral("&Concluir"));
            MostraPagina(1);
        } else if (B_Avancar[11]->Caption() == QLatin1String("&Concluir")) {
            Finaliza(true);
            tela.SetAssistenteExecutando(0);
        } else if (GeraTituloPagar() != 0) {
            // The saved title changes what the next click does, as on page 0 for type 7. Voltar is
            // locked so that the boxes and the new order behind this page are not repeated.
            B_Avancar[11]->SetCaption(QStringLiteral("&Concluir"));
            B_Voltar[11]->SetEnabled(false);
            B_Cancelar[11]->SetEnabled(true);
        }
        break;
    default:
        break;
    }
}

// Walks the routes of B_AvancarClick in reverse. Pages reached from more than one place need the
// type again to find where the user came from.
void TF_DevolucaoMercadoriaAssistente::B_VoltarClick(int pagina) {
    TDevolucaoMercadoriaTela& tela = Tela();
    const int tipo = tela.TipoDevolucao();
    const bool integral = tela.ParcialIntegral() == 1;
    switch (pagina) {
    case 0:
    case 10:
        // Page 0 returns to the reason even when page 10 lay between them; going forward works out
        // the route again and passes page 10 where it applies.
        MostraPagina(6);
        break;
    case 1:
    case 5:
    case 9:
        // Type 1 reaches page 1 through the choice on page 11, and the types listed below come
        // straight from page 0. Type 2 matches neither branch; it starts on page 5, where FormShow
        // locks Voltar.
        if (tipo == 1) {
            MostraPagina(11);
        } else if (tipo == 0 || tipo == 3 || tipo == 4 || tipo == 6 || tipo == 7 || tipo == 8) {
            MostraPagina(0);
        }
        break;
    case 2:
        if (tipo == 1 && integral) MostraPagina(4);
        else if (tipo == 0 && integral) MostraPagina(0);
        break;
    case 3:
        MostraPagina(2);
        break;
    case 4:
        if (tipo == 1) MostraPagina(0);
        break;
    case 7:
        MostraPagina(1);
        break;
    case 8:
        MostraPagina(4);
        break;
    case 11:
        MostraPagina(8);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::B_ConcluirClick(int pagina) {
    // In the bonus-return path page 1's button leads on to the receivable title.
    if (pagina == 1 && B_Concluir[1]->Caption() == QStringLiteral("&Avançar >")) {
        // Locked until B_TituloReceberClick has run the entry of the receivable title.
        B_Concluir[7]->SetEnabled(false);
        MostraPagina(7);
        return;
    }
    Finaliza(true);
}

// Asks for confirmation, empties the list of returned items on the screen and closes the wizard as
// not concluded. On page 6 no question is asked.
void TF_DevolucaoMercadoriaAssistente::B_CancelarClick(int pagina) {
    if (pagina != 6 &&
        ui::MessageDlg(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "),
                       ui::MsgDlgType::Warning, ui::mbYesNo) != ui::mrYes)
        return;
    TDevolucaoMercadoriaTela& tela = Tela();
    db::DataSet& itens = tela.Q_WorkItemPedido();
    // Removes items until the set is empty: with three items the count goes 3, 2, 1, 0 and the
    // loop ends. Active is tested on each turn because a removal may close the set, and a closed
    // set must not be asked for its contents.
    while (itens.Active() && !itens.IsEmpty()) {
        const int antes = itens.RecordCount();
        tela.RemoveItemDevolvido();
        // A screen whose removal took nothing away would keep the loop turning.
        if (itens.Active() && itens.RecordCount() >= antes) break;
    }
    Finaliza(false);
}

// Common end of the wizard. The outcome is handed to the screen before Close, so it is already in
// place when the closing starts.
void TF_DevolucaoMercadoriaAssistente::Finaliza(bool concluido) {
    Tela().SetConcluido(concluido);
    Close();
}

// ---- Reason and rebate order -------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::Edit_MotivoExit(ui::TObject*) {
    const double codigo = Edit_Motivo->Value();
    QVariant descricao;
    // Code 0 means nothing was typed, so the register is not read. The description stays null and
    // takes the same refusal as an unknown code.
    if (codigo != 0)
        descricao = BuscaCampo(QStringLiteral("ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), {}, codigo);
    // A code that is not in the register would record a return with no reason.
    if (codigo == 0 || descricao.isNull()) {
        Lb_DescricaoMotivo->SetCaption({});
        B_Avancar[6]->SetEnabled(false);
        ui::MessageDlg(QStringLiteral("É necessário informar o motivo da Devolução! "), ui::MsgDlgType::Information, ui::mbOK);
        if (Edit_Motivo->CanFocus()) Edit_Motivo->SetFocus();
        // Ends the handler by exception after the message. This must not return: the lines below
        // would otherwise enable Avançar for the refused code. A caller such as
        // B_PesquisaMotivoClick is left the same way.
        db::Abort();
    }
    Lb_DescricaoMotivo->SetCaption(descricao.toString());
    B_Avancar[6]->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::B_PesquisaMotivoClick(ui::TObject*) {
    if (Edit_Motivo->CanFocus()) Edit_Motivo->SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG# 5123*/ CODIGO_MOTIVO_DEVOLUCAO_VENDA \"Código\", DESCRICAO \"Descrição\""
                       " FROM ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        1, 2, 1, pgWordSearch);
    // Null means no row was chosen. The code and description already on the page stay as they are.
    if (valor.isNull()) return;
    Edit_Motivo->SetValue(valor.toDouble());
    // Runs the exit check at once instead of waiting for the focus to leave, so the description
    // appears and Avançar opens right after the choice.
    Edit_MotivoExit(Edit_Motivo);
}

void TF_DevolucaoMercadoriaAssistente::B_CadastroMotivoClick(ui::TObject*) {
    auto* motivos = ui::Create<TF_MotivoDevolucao>(this);
    // The register is freed after its modal run. A code added there is not copied back; the user
    // still types it or picks it with the search.
    forms::ExecutaEDepois([motivos] { motivos->ShowModal(); }, [motivos] { motivos->Free(); });
}

void TF_DevolucaoMercadoriaAssistente::Edit_PedidoAbatimentoExit(ui::TObject*) {
    // Checks the order that takes the rebate. Unlike the reason's check, a refusal shows no
    // message and does not hold the focus; it resets the stored order to 0 and locks Avançar.
    const double numero = Edit_PedidoAbatimento->Value();
    bool valido = false;
    if (numero > 0) {
        TDevolucaoMercadoriaTela& tela = Tela();
        Q_ValidaPedido.Close();
        Q_ValidaPedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(numero);
        Q_ValidaPedido.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(tela.Cliente());
        // The representative comes from the returned order, not from the user. If that order has
        // none, a null is compared in the SQL, which matches no row, and the typed order is
        // refused.
        Q_ValidaPedido.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                                 {}, tela.PedidoDevolvido()));
        Q_ValidaPedido.Open();
        valido = !Q_ValidaPedido.IsEmpty();
    }
    // An order typed after a valid one no longer takes the rebate.
    sequencial_pedido_abatimento = valido ? numero : 0;
    // Zero, a negative number and an order the query does not return all leave the button locked.
    B_Avancar[10]->SetEnabled(valido);
}

void TF_DevolucaoMercadoriaAssistente::B_PesquisaPedidoAbatimentoClick(ui::TObject*) {
    if (Edit_PedidoAbatimento->CanFocus()) Edit_PedidoAbatimento->SetFocus();
    TDevolucaoMercadoriaTela& tela = Tela();
    const QVariant representante = BuscaCampo(QStringLiteral("ORBEX_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                              QStringLiteral("SEQUENCIAL_PEDIDO"), {}, tela.PedidoDevolvido());
    // The search dialog takes its statement as text: both keys are whole numbers of the
    // return itself, never typed text (no representative lists no order).
    auto numero = [](const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toLongLong()); };
    // Lists orders under the conditions of Q_ValidaPedido, so a chosen row should pass the check
    // made again below. Both values are put in with one arg call, which fills %1 and %2 in a
    // single pass.
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG# 5123*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.CODIGO_EMPRESA \"Empresa\", P.SEQUENCIAL_ROMANEIO \"Romaneio\","
                       " P.DATA_EMISSAO \"Emissão\" FROM ORBEX_VEN.PEDIDO P WHERE P.CODIGO_CLIENTE = %1 AND P.CODIGO_REPRESENTANTE = %2"
                       " AND EXISTS (SELECT 1 FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                       " JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
                       " WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND T.DATA_BAIXA IS NULL)")
            .arg(numero(static_cast<qlonglong>(tela.Cliente())), numero(representante)),
        1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    Edit_PedidoAbatimento->SetValue(valor.toDouble());
    // The check also stores the order in sequencial_pedido_abatimento. Setting the edit alone
    // would leave the rebate without it.
    Edit_PedidoAbatimentoExit(Edit_PedidoAbatimento);
}

// ---- Registration ------------------------------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::PedidoAgrupadoComTitulo() {
    Q_PedidoAgrupado.Close();
    Q_PedidoAgrupado.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(Tela().PedidoDevolvido());
    Q_PedidoAgrupado.Open();
    // Returns 0 when no grouping order qualifies. The query is left open on its row on purpose:
    // B_AtualizaPedidoClick reads the invoice number from it right after this call.
    return Q_PedidoAgrupado.IsEmpty() ? 0 : Q_PedidoAgrupado.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
}

// Registers the return: one header call gives the id, then one call per returned item uses it. The
// outcome ends up in atualiza_item, which sets the buttons of page 0 and guards against a second
// registration from other pages.
void TF_DevolucaoMercadoriaAssistente::B_AtualizaPedidoClick(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Confirma atualização do pedido? "), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    TDevolucaoMercadoriaTela& tela = Tela();
    const double motivo = Edit_Motivo->Value();
    // With no rebate order the procedures receive a null and not the number 0, which could be
    // taken for an order key.
    const QVariant abatimento = sequencial_pedido_abatimento != 0 ? QVariant(sequencial_pedido_abatimento) : QVariant();
    try {
        // The return and every item update are one unit: a failure leaves neither.
        db::Transaction transacao(db::Data_Base());
        // Kept in a member because the instruction step later chooses its order and fills its
        // context from this same code.
        tipo_devolucao = receivables::TipoDevolucaoCodigo(tela.TipoDevolucao(), tela.QuebraPeso());
        double nota = tela.NotaDevolucao();
        // The flag is tested first, and the call then leaves the query on the row read below. For
        // example, if returned order 500 with invoice 700 is grouped under order 900 with invoice
        // 910, the return is stored for order 500 but with invoice 910.
        if (tela.PedidoAgrupado() == 1 && PedidoAgrupadoComTitulo() != 0)
            nota = Q_PedidoAgrupado.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();

        db::StoredProc inclui(db::Data_Base(), QStringLiteral("ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO__INCLUI_DEVOLUCAO"));
        inclui.AddParam(QStringLiteral("P_SEQUENCIAL_PEDIDO")).SetAsFloat(tela.PedidoDevolvido());
        inclui.AddParam(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
        inclui.AddParam(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO")).SetAsFloat(motivo);
        inclui.AddParam(QStringLiteral("P_TIPO_DEVOLUCAO")).SetAsString(tipo_devolucao);
        inclui.AddParam(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO")).SetValue(abatimento);
        // Filled by the procedure when it runs, so the id can be read only after ExecProc. The
        // item calls below need it, which is why the header goes first.
        inclui.AddParam(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), db::ParamDirection::Output);
        inclui.ExecProc();
        const double id = inclui.ParamByName(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO")).AsFloat();

        db::DataSet& itens = tela.Q_WorkItemPedido();
        // Starts from the first row because the user may have left the cursor elsewhere in the
        // list. The cursor ends past the last item.
        for (itens.First(); !itens.Eof(); itens.Next()) {
            // Built anew for each item, so the parameters start empty and no value of the previous
            // item can carry over.
            db::StoredProc atualiza(db::Data_Base(), QStringLiteral("ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO__ATUALIZA_PEDIDO"));
            atualiza.AddParam(QStringLiteral("id_devolucao_pedido")).SetAsFloat(id);
            atualiza.AddParam(QStringLiteral("sequencial_pedido")).SetAsFloat(tela.PedidoDevolvido());
            atualiza.AddParam(QStringLiteral("codigo_motivo_devolucao")).SetAsFloat(motivo);
            atualiza.AddParam(QStringLiteral("sequencial_produto")).SetValue(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
            atualiza.AddParam(QStringLiteral("tipo_devolucao")).SetAsString(tipo_devolucao);
            atualiza.AddParam(QStringLiteral("desconto")).SetValue(itens.FieldByName(QStringLiteral("DESCONTO")).Value());
            atualiza.AddParam(QStringLiteral("quantidade_devolvida")).SetValue(itens.FieldByName(QStringLiteral("QUANTIDADE")).Value());
            atualiza.AddParam(QStringLiteral("sequencial_pedido_abatimento")).SetValue(abatimento);
            atualiza.ExecProc();
        }
        // Up to this call the stored header and items can still be undone; an exception from a
        // procedure above skips it.
        transacao.Commit();
        // The screen learns the return only once it is stored.
        tela.SetIdDevolucao(id);
        atualiza_item = true;
    } catch (const db::EAbort&) {
        // An abort ends quietly, as it stands for a stop that needs no further message; the
        // handler below is the one that reports an error.
        atualiza_item = false;
    } catch (const std::exception& erro) {
        atualiza_item = false;
        // Leaving the try block has already destroyed transacao, so no transaction is held while
        // the message waits for the user.
        ui::MessageDlg(ui::ExceptionMessage(erro), ui::MsgDlgType::Error, ui::mbOK);
    }
    if (atualiza_item) ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::MsgDlgType::Information, ui::mbOK);
    // After success the way is forward only. After a failure the user can go back or try the
    // registration again, and Avançar stays locked.
    B_Voltar[0]->SetEnabled(!atualiza_item);
    B_Avancar[0]->SetEnabled(atualiza_item);
    B_AtualizaPedido->SetEnabled(!atualiza_item);
}

// ---- Instructions, write-off and titles ---------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::PedidoDasInstrucoes() {
    TDevolucaoMercadoriaTela& tela = Tela();
    // Empty when this wizard has registered nothing, as on the type 2 route, which starts at page
    // 5. The code is then worked out from the screen by the same function the registration uses.
    const QString tipo = tipo_devolucao.isEmpty() ? receivables::TipoDevolucaoCodigo(tela.TipoDevolucao(), tela.QuebraPeso()) : tipo_devolucao;
    // The order of the tests decides whose titles get the instruction. For returned order 500
    // grouped under 900, code "O" with rebate order 620 gives 620, another code gives 900, and
    // without a qualifying group the result is 500.
    if (tipo == QLatin1String("O")) return sequencial_pedido_abatimento;
    if (tela.PedidoAgrupado() == 1) {
        const double agrupador = PedidoAgrupadoComTitulo();
        if (agrupador != 0) return agrupador;
    }
    return tela.PedidoDevolvido();
}

// Opens the instruction form on the titles of one order, filled with the data of the return, and
// unlocks the wizard's buttons when it closes. Full-return instructions differ in three ways: they
// use the returned order itself, lock fewer filters and take the suggested instruction from
// another parameter column.
void TF_DevolucaoMercadoriaAssistente::AbreInstrucao(bool integral) {
    TDevolucaoMercadoriaTela& tela = Tela();
    const int tipo = tela.TipoDevolucao();
    const int extensao = tela.ParcialIntegral();
    // The full return ignores both the grouping order and the rebate order; the other instructions
    // let PedidoDasInstrucoes choose.
    const double pedidoTitulos = integral ? tela.PedidoDevolvido() : PedidoDasInstrucoes();
    auto* instrucao = ui::Create<TF_Instrucao_Titulo>(this);
    forms::ExecutaEDepois(
        [&] {
            // Set before the form is filled and shown, and cleared in the cleanup before it is
            // freed.
            instrucao->devolucao = true;
            // What the screen's complements and closing check read of the return: its
            // value and the discount of the returned items, in cents.
            qint64 desconto = 0;
            db::DataSet& itens = tela.Q_WorkItemPedido();
            // Summing whole cents avoids drift: 0.10 and 0.20 add up to 10 + 20 = 30 cents, or
            // 0.30, while the doubles would give slightly more than 0.3. A closed item set leaves
            // the discount at 0.
            if (itens.Active())
                for (itens.First(); !itens.Eof(); itens.Next()) desconto += Centavos(itens.FieldByName(QStringLiteral("DESCONTO")).AsFloat());
            receivables::ContextoDevolucao& ctx = instrucao->contextoDevolucao;
            ctx.tipo = tipo;
            ctx.extensao = extensao;
            ctx.quebraPeso = tela.QuebraPeso();
            ctx.idDevolucao = tela.IdDevolucao();
            // The order whose titles are listed, which for a grouped or rebate return is not the
            // returned order. It must match the parameter given to the title query below.
            ctx.pedido = pedidoTitulos;
            ctx.agrupamento = tela.PedidoAgrupado();
            // The same fallback as in PedidoDasInstrucoes, so the context and the choice of order
            // rest on one code.
            ctx.composicao = tipo_devolucao.isEmpty() ? receivables::TipoDevolucaoCodigo(tipo, tela.QuebraPeso()) : tipo_devolucao;
            ctx.totalGeral = tela.ValorDevolucao();
            ctx.totalDesconto = CentavosValor(desconto);
            ctx.totalDesconto2 = CentavosValor(desconto);
            ctx.descontoSobrepreco = CentavosValor(desconto);

            db::Query& titulos = instrucao->Q_Titulo;
            titulos.Close();
            // The form's own title query takes over the screen's statement. The parameter is set
            // after the text, because it belongs to the new statement.
            titulos.SQL = tela.Q_InstrucaoTitulo().SQL;
            titulos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedidoTitulos);
            titulos.Open();

            // Locks the controls that could replace the listed titles with others. On the full
            // return the period, the company and the select-all button stay usable.
            std::vector<ui::TControl*> travados{instrucao->ComboBox_Campo, instrucao->ComboBox_Operador, instrucao->B_Pesquisar};
            if (!integral) travados.insert(travados.end(), {instrucao->cbPeriodo, instrucao->cbEmpresa, instrucao->B_SelecionarTodos});
            for (ui::TControl* c : travados) c->SetEnabled(false);

            const QString coluna = integral ? receivables::ColunaInstrucaoIntegral(tipo, extensao)
                                            : receivables::ColunaInstrucaoDevolucao(tipo, extensao, tela.QuebraPeso());
            db::DataSet& parametros = tela.Q_Parametros();
            // The parameter row may hold an instruction code for this kind of return. The tests
            // run from left to right, so no field is looked up under an empty name or in a closed
            // or empty set. If one fails, nothing is suggested and the user fills the code in.
            if (!coluna.isEmpty() && parametros.Active() && !parametros.IsEmpty() && !parametros.FieldByName(coluna).IsNull()) {
                const QVariant codigo = parametros.FieldByName(coluna).Value();
                instrucao->Edit_Instrucao->SetText(QString::number(codigo.toLongLong()));
                // A code without a description in the register gives an empty label, as a null
                // value converts to empty text.
                instrucao->Label_Instrucao->SetCaption(BuscaCampo(QStringLiteral("ORBEX_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                                  QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, codigo)
                                                           .toString());
            }
            instrucao->ShowModal();
        },
        [&] {
            instrucao->devolucao = false;
            instrucao->Free();
            // The method knows only whether the return is full, not which page opened it. The
            // other case therefore unlocks Concluir on pages 1, 5 and 9 together, and only the
            // visible one matters.
            if (integral) {
                B_Voltar[2]->SetEnabled(false);
                B_Avancar[2]->SetEnabled(true);
            } else {
                B_Voltar[1]->SetEnabled(false);
                B_Voltar[9]->SetEnabled(false);
                for (int i : {1, 5, 9}) B_Concluir[i]->SetEnabled(true);
            }
        });
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(int) {
    // On page 9 the instruction and the title to pay are alternatives. Using one switches the
    // other off here and in B_TituloPagarClick.
    B_TituloPagar->SetEnabled(false);
    AbreInstrucao(false);
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoIntegralClick(ui::TObject*) { AbreInstrucao(true); }

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(ui::TObject*) {
    TDevolucaoMercadoriaTela& tela = Tela();
    // Tells the write-off form whether this is a full return; that holds only for types 0 and 1
    // with the full extent.
    const bool integral = (tela.TipoDevolucao() == 0 || tela.TipoDevolucao() == 1) && tela.ParcialIntegral() == 1;
    auto* baixa = ui::Create<TF_Recebimento_Titulo>(this);
    forms::ExecutaEDepois(
        [&] {
            // The customer's open titles of every local company: both company keys are 0.
            QStringList sql = baixa->sql_anterior_titulo;
            // Works on a copy of the form's statement. With LOCAL = 0 the new condition is true
            // for every company, while LOCAL = 3 would still limit it to company 3. The search
            // text must match the form's SQL letter by letter; otherwise nothing is replaced and
            // the company filter stays.
            sql.replaceInStrings(QStringLiteral("V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)"),
                                 QStringLiteral("(CAST(:LOCAL AS NUMERIC) = 0 OR V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC))"));
            const QString nome = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {},
                                            tela.Cliente())
                                     .toString();
            // Hands over the customer, the changed statement and the extent before the form is
            // shown.
            baixa->PreparaDevolucao(static_cast<qint64>(tela.Cliente()), nome, sql, integral);
            baixa->ShowModal();
        },
        [&] {
            baixa->devolucao = false;
            baixa->Free();
            B_Voltar[3]->SetEnabled(false);
            B_Concluir[3]->SetEnabled(true);
        });
}

// Uses the title list form only as a way to its new-title button; the list itself is not shown
// from here. Its queries are opened first because the button's handler works on them.
void TF_DevolucaoMercadoriaAssistente::B_TituloReceberClick(ui::TObject*) {
    auto* lista = ui::Create<TF_Titulo_Receber_Novo>(this);
    forms::ExecutaEDepois(
        [&] {
            lista->Q_Empresa.Open();
            db::Query& titulos = lista->Q_Titulo_Receber;
            titulos.Close();
            lista->Q_Empresa.First();
            // The list is opened for the first company its query returns, with key 0 and the three
            // status filters on.
            titulos.ParamByName(QStringLiteral("EMPRESA")).SetValue(lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
            for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
            titulos.Open();
            // Raised for the time of the click and lowered in the cleanup, so that a title created
            // later in the ordinary way is not marked as coming from a return.
            titulo_devolucao = true;
            lista->B_Novo->Click();
        },
        [&] {
            titulo_devolucao = false;
            B_Concluir[7]->SetEnabled(true);
            lista->Free();
        });
}

// Opens the entry of a title to pay for the return and gives back the title's key, or 0 if none
// was kept. Callers use the result to choose between locking the way back and allowing another
// try.
double TF_DevolucaoMercadoriaAssistente::GeraTituloPagar() {
    TDevolucaoMercadoriaTela& tela = Tela();
    double titulo = 0;
    auto* lista = ui::Create<TF_Titulo_Pagar>(this);
    forms::ExecutaEDepois(
        [&] {
            lista->Q_Empresa.Open();
            db::Query& titulos = lista->Q_TituloPagar;
            titulos.Close();
            lista->Q_Empresa.First();
            titulos.ParamByName(QStringLiteral("EMPRESA")).SetValue(lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
            titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
            titulos.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulos.Open();
            // The list form receives the return's company, its customer as supplier and its value
            // before the new record starts, since NovoRegistro works from them.
            lista->utiliza_devolucao = 1;
            lista->v_EmpresaDevolucao = tela.Empresa().toDouble();
            lista->v_ClienteDevolucao = tela.ClienteFornecedor();
            lista->v_ValorDevolucao = tela.ValorDevolucao();
            // The detail form is reached through its global pointer, which must be valid once the
            // list form has been created.
            F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
            F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
            // The link row is written by the detail's own save, in the transaction that
            // stores the title: a title is never kept without it, nor it without the title.
            // Every save of the title runs it, so a title already linked is not linked again.
            double ligado = 0;
            const double idDevolucao = tela.IdDevolucao();
            TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
            // The callback holds ligado by reference and the id by value. The reference is valid
            // only inside this function, so the callback must be removed before the function
            // leaves, as done after NovoRegistro.
            detalhe->AoGravarDevolucao = [&ligado, idDevolucao](db::Query& t) {
                const double chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
                // Uses the database of the query being saved, so the link row shares the
                // transaction of the title.
                db::Query liga(t.GetDatabase());
                liga.SQL = {
                    QStringLiteral("INSERT /*PRG# 5123*/ INTO ORBEX_VEN.DEVOLUCAO_PEDIDO_PAGAR (ID_DEVOLUCAO_PEDIDO_PAGAR, ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_TITULO_PAGAR)"),
                    QStringLiteral("SELECT NEXTVAL('ORBEX_VEN.SQ_DEVOLUCAO_PEDIDO_PAGAR'), :ID_DEVOLUCAO_PEDIDO, :SEQUENCIAL_TITULO_PAGAR"),
                    QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ORBEX_VEN.DEVOLUCAO_PEDIDO_PAGAR L"),
                    QStringLiteral("                    WHERE L.ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO AND L.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"),
                };
                liga.ParamByName(QStringLiteral("ID_DEVOLUCAO_PEDIDO")).SetAsFloat(idDevolucao);
                liga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(chave);
                liga.ExecSQL();
                // Set on a repeated save too. With return 40 and title 812, the first save inserts
                // the pair, a second one finds it and inserts nothing, and both report 812.
                ligado = chave;
            };
            // NovoRegistro runs the whole entry, saves included. Removing the callback afterwards
            // keeps later titles from being linked to this return.
            forms::ExecutaEDepois([&] { detalhe->NovoRegistro(*lista->MainTable); }, [&] { detalhe->AoGravarDevolucao = nullptr; });
            // Linked and then rolled back by a later step of the save leaves no title.
            if (ligado != 0 && !BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                            QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, ligado)
                                     .isNull())
                titulo = ligado;
        },
        [&] { lista->Free(); });
    // The member keeps the key after the call. It is overwritten on each run, so a later try
    // without a title sets it back to 0.
    gerou_titulo = titulo;
    return gerou_titulo;
}

void TF_DevolucaoMercadoriaAssistente::B_TituloPagarClick(ui::TObject*) {
    // The counterpart of the lock in B_InstrucaoClick: the title has been chosen over the
    // instruction.
    B_Instrucao[9]->SetEnabled(false);
    const bool salvo = GeraTituloPagar() != 0;
    // A saved title closes the way back from page 9. Without one the user can return to page 0,
    // where Cancelar is usable again.
    B_Voltar[9]->SetEnabled(!salvo);
    B_Concluir[9]->SetEnabled(true);
    B_Cancelar[0]->SetEnabled(!salvo);
    // Registered once, the return is never registered again from here.
    B_AtualizaPedido->SetEnabled(!salvo && !atualiza_item);
}

// ---- Shipped boxes ------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoExpedidosClick(ui::TObject*) {
    TDevolucaoMercadoriaTela& tela = Tela();
    const double origem = tela.PedidoDevolvido();
    // A full re-billing moves every box in one go and asks first, naming both orders. Other
    // returns go to the transfer that works between the same two orders without this question.
    const bool todas = tela.TipoDevolucao() == 1 && tela.ParcialIntegral() == 1;
    // The 'f' format with no decimals prints the orders as plain digits. The default format keeps
    // six significant digits and would show 1234567 as 1.23457e+06.
    if (todas && ui::MessageDlg(QStringLiteral("Deseja exportar todas as caixas do pedido origem (") + QString::number(origem, 'f', 0) +
                                    QStringLiteral(") para o pedido destino (") + QString::number(pedido, 'f', 0) +
                                    QStringLiteral(") gerado?"),
                                ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    auto* transferencia = ui::Create<TF_ExportacaoProdutosExpedidos>(this);
    forms::ExecutaEDepois(
        [&] {
            // The destination is the order number that B_GerarPedidoClick stored, so this step
            // makes sense only after page 4.
            if (todas) transferencia->TransferirTodasDevolucao(origem, pedido);
            else transferencia->TransferirDevolucao(origem, pedido);
        },
        [&] { transferencia->Free(); });
}

void TF_DevolucaoMercadoriaAssistente::B_ExportacaoManualClick(ui::TObject*) {
    auto* manual = ui::Create<TF_DevolucaoExportacaoProdutosManual>(this);
    forms::ExecutaEDepois([manual] { manual->ShowModal(); }, [manual] { manual->Free(); });
}

// ---- New order for re-billing ----------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(ui::TObject*) {
    TDevolucaoMercadoriaTela& tela = Tela();
    // Loads the order rules with the returned order before the entry form is created on top of
    // them.
    regrasPedido_->AbrePedido(tela.PedidoDevolvido());
    LimpaClausulaIn(0);
    DevolucaoEmAndamento devolucao;
    devolucao.codigoEmpresa = tela.Empresa().toDouble();
    devolucao.tipoDevolucao = tela.TipoDevolucao();
    devolucao.idDevolucaoPedido = tela.IdDevolucao();
    devolucao.placaVeiculo = tela.Placa();
    devolucao.numeroLacre = tela.Lacre();
    devolucao.sequencialTransportadora = tela.Transportadora();
    // Passes a pointer to the screen's own item set, not a copy. The entry form sees its current
    // rows and cursor, and the screen must stay open while the form is in use.
    devolucao.Q_WorkItemPedido = &tela.Q_WorkItemPedido();
    auto* entrada = ui::Create<TF_DevolucaoDigitacaoPedido>(*regrasPedido_, devolucao, this);
    // Both functions use locals of this method by reference, so they have to finish before it
    // returns.
    forms::ExecutaEDepois([&] { entrada->NovoRegistro(regrasPedido_->Q_Pedido()); },
                          [&] {
                              // Takes over the number of the new order once the entry has ended;
                              // the box transfers on page 8 use it as their destination.
                              pedido = regrasPedido_->pedido;
                              v_controla_numeracao_pedido = regrasPedido_->v_controla_numeracao_pedido;
                              entrada->Free();
                              // The order step is done, so the way back to it closes and Avançar,
                              // locked when page 4 was shown, opens.
                              B_Voltar[4]->SetEnabled(false);
                              B_Avancar[4]->SetEnabled(true);
                          });
}
