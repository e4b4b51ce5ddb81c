#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"

#include <stdexcept>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTabBar>

#include "src/forms/BaseForms.h"
#include "src/receivables/DevolucaoMercadoria.h"

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

constexpr int kLarguraForm = 560;
constexpr int kAlturaForm = 340;
constexpr int kTopoBotoes = 290;

// The picture on the left of a page: the step's symbol on the wizard's blue strip.
QPixmap figuraPagina(QStyle::StandardPixmap simbolo) {
    QPixmap figura(140, 260);
    figura.fill(QColor(0x1F, 0x4E, 0x79));
    QPainter p(&figura);
    p.setPen(QColor(0x9D, 0xC3, 0xE6));
    for (int y = 20; y < 260; y += 24) p.drawLine(0, y, 140, y - 20);
    const QPixmap icone = QApplication::style()->standardIcon(simbolo).pixmap(64, 64);
    p.drawPixmap((140 - icone.width()) / 2, 90, icone);
    return figura;
}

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

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_DevolucaoMercadoriaAssistente")) {
    SetCaption(QStringLiteral("Assistente - Devolução Mercadoria"));
    SetBorderStyle(ui::bsSingle);
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize);
    SetPosition(ui::poScreenCenter);
    SetClientSize(kLarguraForm, kAlturaForm);

    Q_Pedido.CachedUpdates = true;
    Q_Pedido.UpdateObject = &UPD_Pedido;

    CriaPaginas();
}

void TF_DevolucaoMercadoriaAssistente::CriaPaginas() {
    Notebook1 = new ui::TPageControl(this, QStringLiteral("Notebook1"));
    Notebook1->SetBounds(0, 0, kLarguraForm, kAlturaForm);
    // A notebook: the pages change by the wizard's buttons only.
    Notebook1->tabBar()->setVisible(false);
    for (int i = 0; i < kPaginas; ++i) {
        Pagina[i] = new ui::TTabSheet(Notebook1, QStringLiteral("Pagina%1").arg(i));
        Pagina[i]->SetCaption(QStringLiteral("Pagina%1").arg(i));
        Imagem[i] = new ui::TImage(Pagina[i], QStringLiteral("Image%1").arg(i));
        Imagem[i]->SetBounds(8, 8, 140, 260);
        Imagem[i]->SetPicture(figuraPagina(kDescricoes[i].simbolo));
        Texto[i] = new ui::TLabel(Pagina[i], QStringLiteral("Label%1").arg(i));
        Texto[i]->SetWordWrap(true);
        Texto[i]->SetBounds(164, 16, 380, 48);
        Texto[i]->SetCaption(QString::fromUtf8(kDescricoes[i].texto));
    }

    // The navigation row of every page: Voltar, Avançar or Concluir, Cancelar.
    auto navegacao = [this](int i, bool voltar, bool avancar, bool concluir) {
        if (voltar) B_Voltar[i] = CriaBotao(i, QStringLiteral("B_Voltar%1").arg(i), QStringLiteral("< &Voltar"), 176);
        if (avancar)
            B_Avancar[i] = CriaBotao(i, QStringLiteral("B_Avancar%1").arg(i), i == 6 ? QStringLiteral("&Avançar>") : QStringLiteral("&Avançar >"), 270);
        if (concluir) B_Concluir[i] = CriaBotao(i, QStringLiteral("B_Concluir%1").arg(i), QStringLiteral("&Concluir"), 270);
        B_Cancelar[i] = CriaBotao(i, QStringLiteral("B_Cancelar%1").arg(i), QStringLiteral("&Cancelar"), 380);
    };
    navegacao(0, true, true, false);
    navegacao(1, true, false, true);
    navegacao(2, true, true, false);
    navegacao(3, true, false, true);
    navegacao(4, true, true, false);
    navegacao(5, true, false, true);
    navegacao(6, false, true, false);
    navegacao(7, true, false, true);
    navegacao(8, true, true, false);
    navegacao(9, true, false, true);
    navegacao(10, true, true, false);
    navegacao(11, true, true, false);

    auto acao = [this](int i, const QString& nome, const QString& caption, int top, int width = 200) {
        auto* b = new ui::TButton(Pagina[i], nome);
        b->SetCaption(caption);
        b->SetBounds(164, top, width, 25);
        return b;
    };
    B_AtualizaPedido = acao(0, QStringLiteral("B_AtualizaPedido"), QStringLiteral("&Atualiza Pedido Devolvido"), 96);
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
    Edit_Motivo->SetDecimalPlaces(0);
    Edit_Motivo->SetBounds(164, 94, 80, 21);
    B_PesquisaMotivo = new ui::TSpeedButton(p6, QStringLiteral("B_PesquisaMotivo"));
    B_PesquisaMotivo->SetBounds(248, 94, 23, 21);
    B_PesquisaMotivo->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));
    Lb_DescricaoMotivo = new ui::TLabel(p6, QStringLiteral("Lb_DescricaoMotivo"));
    Lb_DescricaoMotivo->SetBounds(278, 97, 266, 16);
    B_CadastroMotivo = acao(6, QStringLiteral("B_CadastroMotivo"), QStringLiteral("Cadastro de &Motivos"), 132);

    // Page 10: the order of the rebate.
    QWidget* p10 = Pagina[10];
    Edit_PedidoAbatimento = new ui::TNumEdit(p10, QStringLiteral("Edit_PedidoAbatimento"));
    Edit_PedidoAbatimento->SetDecimalPlaces(0);
    Edit_PedidoAbatimento->SetBounds(164, 94, 100, 21);
    B_PesquisaPedidoAbatimento = new ui::TSpeedButton(p10, QStringLiteral("B_PesquisaPedidoAbatimento"));
    B_PesquisaPedidoAbatimento->SetBounds(268, 94, 23, 21);
    B_PesquisaPedidoAbatimento->SetGlyph(forms::IconeGlifo(forms::Glifo::Pesquisa));

    // Page 11: how a re-billing is settled.
    cxRadioGroup1 = new ui::TRadioGroup(Pagina[11], QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetBounds(164, 80, 200, 72);
    cxRadioGroup1->SetItems({QStringLiteral("Instrução"), QStringLiteral("Título a Pagar")});
    cxRadioGroup1->SetItemIndex(0);
}

ui::TButton* TF_DevolucaoMercadoriaAssistente::CriaBotao(int pagina, const QString& nome, const QString& caption, int left) {
    auto* b = new ui::TButton(Pagina[pagina], nome);
    b->SetCaption(caption);
    b->SetBounds(left, kTopoBotoes, 90, 25);
    return b;
}

TDevolucaoMercadoriaTela& TF_DevolucaoMercadoriaAssistente::Tela() const {
    if (F_DevolucaoMercadoria == nullptr) throw std::logic_error("a tela de devolução de mercadoria não está aberta");
    return *F_DevolucaoMercadoria;
}

int TF_DevolucaoMercadoriaAssistente::PaginaAtual() const { return Notebook1->ActivePageIndex(); }

void TF_DevolucaoMercadoriaAssistente::MostraPagina(int pagina) { Notebook1->SetActivePageIndex(pagina); }
