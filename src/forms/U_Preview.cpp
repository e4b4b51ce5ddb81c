/*
 * Shows a report's pages in a modal window, with page turning, zoom and printing. Both Execute
 * overloads wrap the report in a function that MostraRelatorio stores before showing the form; the
 * pages are produced later, once the form is activated or its page box gets the focus. The viewer
 * then holds the pages, and its page-change callback keeps the page box and the status line in
 * step with it. The page box is also the window's keyboard centre: its key handler scrolls and
 * turns pages, and the zoom list returns the focus to it.
 */
#include "src/forms/U_Preview.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>

#include <iterator>

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/RelatorioPadrao.h"

TF_Preview* F_Preview = nullptr;

namespace {

// The zoom list, in its order: the two fits, the paper's real size, then fixed sizes.
struct PreviewZoom {
    // UTF-8 bytes, decoded with fromUtf8 when the list is filled, since some texts have accents.
    const char* texto;
    report::ZoomMode modo;
    // Read for Percent rows alone; the two fits leave it at 0.
    int percentual;
};
// The row number is the item's index in AdrockComboBox1, so the constructor and
// AdrockComboBox1Change both depend on this order. The first row must stay the page-width fit,
// which the constructor sets on the viewer and FormShow selects in the list.
const PreviewZoom kPreviewZoom[] = {
    {"Largura da Página", report::ZoomMode::PageWidth, 0},
    {"Página Inteira", report::ZoomMode::WholePage, 0},
    {"Tamanho Normal", report::ZoomMode::Percent, 100},
    {"10%", report::ZoomMode::Percent, 10},
    {"25%", report::ZoomMode::Percent, 25},
    {"50%", report::ZoomMode::Percent, 50},
    {"75%", report::ZoomMode::Percent, 75},
    {"100%", report::ZoomMode::Percent, 100},
    {"150%", report::ZoomMode::Percent, 150},
};

// Page Up and Page Down scroll this many steps before they turn the page.
constexpr int kPreviewPassosPorPagina = 10;

// Makes a button with an icon and a hint but no caption. The icon comes from the application's
// current style, so it follows the platform's look; without a style the button has none.
ui::TSpeedButton* previewBotaoPagina(ui::TToolBar* barra, const QString& nome, const QString& dica,
                                     QStyle::StandardPixmap icone, int ordem) {
    ui::TSpeedButton* botao = forms::CriaBotaoBarra(barra, nome, {}, dica, forms::Glifo::Nenhum, ordem);
    if (QStyle* estilo = QApplication::style()) botao->SetGlyph(estilo->standardIcon(icone));
    // The tool bar orders its controls by the left they were given: size and place
    // together, after the button has been polished.
    botao->SetBounds(ordem, 0, 30, barra->ButtonHeight());
    return botao;
}

// Auto-size is turned off so that the label keeps the given width and the bar's height; the text
// is then centred vertically and set against the control to its right.
ui::TLabel* previewRotulo(ui::TToolBar* barra, const QString& nome, const QString& texto, int ordem, int largura) {
    auto* rotulo = new ui::TLabel(barra, nome);
    rotulo->SetAutoSize(false);
    rotulo->SetCaption(texto);
    rotulo->SetAlignment(ui::taRightJustify);
    rotulo->SetLayout(ui::tlCenter);
    rotulo->SetBounds(ordem, 0, largura, barra->ButtonHeight());
    return rotulo;
}

}  // namespace

// Wraps the engine's page viewer as a form control, which lets the form align it and give it a tab
// setting like the others.
TppViewer::TppViewer(QWidget* parent, const QString& name) : ui::TWidgetControl<report::PageViewer>(parent, name) {}

// Builds the controls first and connects the events afterwards, since the handlers reach across to
// other controls. No report is needed yet: the viewer stays empty until ProduzRelatorio runs.
TF_Preview::TF_Preview(QWidget* owner, const QString& name) : ui::TForm(owner, name) {
    SetCaption(QStringLiteral("Visualização"));
    SetClientSize(900, 680);
    SetPosition(ui::poScreenCenter);
    SetWindowState(ui::wsMaximized);

    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    B_Sair = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                   QStringLiteral("Fechar a janela"), forms::Glifo::Sair, 10);
    B_Imprime = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                      QStringLiteral("Imprimir o relatório"), forms::Glifo::Imprime, 20);
    ToolButton1 = forms::CriaSeparadorBarra(ToolBar1, QStringLiteral("ToolButton1"), 30);
    SpeedButton3 = previewBotaoPagina(ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("Primeira página"),
                                      QStyle::SP_MediaSkipBackward, 40);
    SpeedButton4 = previewBotaoPagina(ToolBar1, QStringLiteral("SpeedButton4"), QStringLiteral("Página anterior"),
                                      QStyle::SP_MediaSeekBackward, 50);
    SpeedButton5 = previewBotaoPagina(ToolBar1, QStringLiteral("SpeedButton5"), QStringLiteral("Próxima página"),
                                      QStyle::SP_MediaSeekForward, 60);
    SpeedButton6 = previewBotaoPagina(ToolBar1, QStringLiteral("SpeedButton6"), QStringLiteral("Última página"),
                                      QStyle::SP_MediaSkipForward, 70);
    Label1 = previewRotulo(ToolBar1, QStringLiteral("Label1"), QStringLiteral("Paginação "), 80, 72);
    NumEdit1 = new ui::TNumEdit(ToolBar1, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimalPlaces(0);
    NumEdit1->SetAllowNegative(false);
    NumEdit1->SetAlignment(ui::taCenter);
    NumEdit1->SetHint(QStringLiteral("Ir para a página ..."));
    // The left values on this bar are ranks rather than pixels: the box at 90 is 50 wide, yet the
    // next label is given 100. A new control takes a number between its neighbours' values.
    NumEdit1->SetBounds(90, 0, 50, 21);
    Label2 = previewRotulo(ToolBar1, QStringLiteral("Label2"), QStringLiteral("Zoom "), 100, 52);
    AdrockComboBox1 = new ui::TComboBox(ToolBar1, QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->SetStyle(ui::csDropDownList);
    for (const PreviewZoom& zoom : kPreviewZoom) AdrockComboBox1->AddItem(QString::fromUtf8(zoom.texto));
    AdrockComboBox1->SetBounds(110, 0, 140, 21);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alBottom);
    Panel1->SetHeight(20);
    Panel1->SetBevelOuter(ui::bvNone);
    Panel1->SetCaption({});
    L_Status = new ui::TLabel(Panel1, QStringLiteral("L_Status"));
    L_Status->SetBounds(8, 3, 400, 14);

    ppViewer1 = new TppViewer(this, QStringLiteral("ppViewer1"));
    ppViewer1->SetAlign(ui::alClient);
    // The viewer is kept out of the tab order because the keys are handled in NumEdit1.
    ppViewer1->SetTabStop(false);
    ppViewer1->setZoomMode(report::ZoomMode::PageWidth);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                                   ui::ShortCut('P', ui::ssCtrl), [this](ui::TObject* s) { Imprime1Click(s); });
    Irparapgina1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                                       ui::ShortCut('G', ui::ssCtrl), [this](ui::TObject* s) { Irparapgina1Click(s); });
    Zoom1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), ui::ShortCut('Z', ui::ssCtrl),
                                [this](ui::TObject* s) { Zoom1Click(s); });
    // The menu gives Escape to closing the window, and Ctrl+P, Ctrl+G and Ctrl+Z to printing, the
    // page box and the zoom list.
    Sair1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"),
                                ui::ShortCut(ui::VK_ESCAPE, 0), [this](ui::TObject* s) { Sair1Click(s); });
    SetPopupMenu(PopupMenu1);

    B_Sair->OnClick = [this](ui::TObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](ui::TObject* s) { SpeedButton5Click(s); };
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    NumEdit1->OnEnter = [this](ui::TObject* s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    AdrockComboBox1->OnChange = [this](ui::TObject* s) { AdrockComboBox1Change(s); };
    // Every page change arrives here whichever control caused it, so the navigation handlers need
    // not update the page box or the status line themselves.
    ppViewer1->onPageChange = [this](int) {
        ppViewer1PageChange(ppViewer1);
        ppViewer1StatusChange(ppViewer1);
    };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnActivate = [this](ui::TObject* s) { FormActivate(s); };

    // The page box comes first in the tab order, so the scrolling keys are close at hand when the
    // window opens.
    NumEdit1->SetTabOrder(0);
    AdrockComboBox1->SetTabOrder(1);
}

// The function holds a reference to Report, which must stay alive while the window is open; the
// modal call does not return before that. This overload prepares the layout alone, without a
// before-print step.
void TF_Preview::Execute(report::ReportLayout& Report) {
    MostraRelatorio([&Report] { return report::prepareReport(Report); });
}

// Goes through Prepara, so the report's before-print step runs first; when that step cancels, the
// window shows a report without pages.
void TF_Preview::Execute(forms::TRelatorioBase& Report) {
    MostraRelatorio([&Report] { return Report.Prepara(); });
}

// The function is stored before ShowModal because the form's events call it while the modal call
// is still running.
void TF_Preview::MostraRelatorio(std::function<report::PreparedReport()> produz) {
    relatorio_ = std::move(produz);
    ShowModal();
}

// Produces the pages once per showing. Activation and entering the page box both call this, in
// whichever order they come, and a form shown without a stored function does nothing.
void TF_Preview::ProduzRelatorio() {
    if (Executed || !relatorio_) return;
    // Set before the work starts, so a second activation during it, or after a failure, does not
    // produce the report again.
    Executed = true;
    try {
        ppViewer1->setReport(relatorio_());
    } catch (...) {
        // setReport may not have been reached, so the status line is refreshed by hand before the
        // error goes on to the caller.
        ppViewer1StatusChange(ppViewer1);
        throw;
    }
}

// Clears the flag so that the same form can produce a report at its next showing.
void TF_Preview::FormShow(ui::TObject*) {
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
}

void TF_Preview::FormActivate(ui::TObject*) { ProduzRelatorio(); }

void TF_Preview::NumEdit1Enter(ui::TObject*) { ProduzRelatorio(); }

// Leaving the box counts as confirming the number typed, just like Enter.
void TF_Preview::NumEdit1Exit(ui::TObject*) { ppViewer1->goToPage(static_cast<int>(NumEdit1->Value())); }

// Handles the keys that move through the report while the focus is in the page box. A key handled
// here is set to 0 so the edit does not act on it too; others, digits among them, return early and
// reach the edit unchanged.
void TF_Preview::NumEdit1KeyDown(ui::TObject*, int& Key, ui::TShiftState Shift) {
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    const bool ctrl = (Shift & ui::ssCtrl) != 0;
    switch (Key) {
    case ui::VK_RETURN:
    // The keypad's Enter has its own Qt code, apart from the main Return key.
    case Qt::Key_Enter:
        ppViewer1->goToPage(static_cast<int>(NumEdit1->Value()));
        break;
    case ui::VK_PRIOR:
        // Scrolls up while there is page left above. With a single step of 20 the move is 200
        // units, and the scroll bar itself stops at its minimum.
        if (vertical->value() > vertical->minimum()) {
            vertical->setValue(vertical->value() - kPreviewPassosPorPagina * vertical->singleStep());
        } else if (ppViewer1->currentPage() > 1) {
            ppViewer1->priorPage();
            // The previous page is entered at its bottom, so reading backwards continues where the
            // last page began.
            vertical->setValue(vertical->maximum());
        }
        break;
    case ui::VK_NEXT:
        // The mirror of Page Up: the page turns only when the bar is already at its end, and
        // nothing happens at the end of the last page.
        if (vertical->value() < vertical->maximum())
            vertical->setValue(vertical->value() + kPreviewPassosPorPagina * vertical->singleStep());
        else if (ppViewer1->currentPage() < ppViewer1->pageCount())
            ppViewer1->nextPage();
        break;
    case ui::VK_HOME:
        // Ctrl+Home and Ctrl+End move through the report; without Ctrl they move within the
        // current page.
        if (ctrl) ppViewer1->firstPage();
        else vertical->setValue(vertical->minimum());
        break;
    case ui::VK_END:
        if (ctrl) ppViewer1->lastPage();
        else vertical->setValue(vertical->maximum());
        break;
    case ui::VK_UP: vertical->setValue(vertical->value() - vertical->singleStep()); break;
    case ui::VK_DOWN: vertical->setValue(vertical->value() + vertical->singleStep()); break;
    case ui::VK_LEFT: horizontal->setValue(horizontal->value() - horizontal->singleStep()); break;
    case ui::VK_RIGHT: horizontal->setValue(horizontal->value() + horizontal->singleStep()); break;
    default: return;
    }
    Key = 0;
}

void TF_Preview::ppViewer1PageChange(ui::TObject*) { NumEdit1->SetValue(ppViewer1->currentPage()); }

// An empty report gets its own text instead of a page count; otherwise page 2 of 5 reads "Página 2
// de 5".
void TF_Preview::ppViewer1StatusChange(ui::TObject*) {
    const int paginas = ppViewer1->pageCount();
    L_Status->SetCaption(paginas == 0 ? QStringLiteral("Relatório sem páginas")
                                      : QStringLiteral("Página %1 de %2").arg(ppViewer1->currentPage()).arg(paginas));
}

void TF_Preview::SpeedButton3Click(ui::TObject*) { ppViewer1->firstPage(); }

void TF_Preview::SpeedButton4Click(ui::TObject*) { ppViewer1->priorPage(); }

void TF_Preview::SpeedButton5Click(ui::TObject*) { ppViewer1->nextPage(); }

void TF_Preview::SpeedButton6Click(ui::TObject*) { ppViewer1->lastPage(); }

// Index 5 is the "50%" row and sets 50 percent, while index 1 passes the whole-page mode. The
// range test covers -1, when nothing is selected.
void TF_Preview::AdrockComboBox1Change(ui::TObject*) {
    const int indice = AdrockComboBox1->ItemIndex();
    if (indice >= 0 && indice < static_cast<int>(std::size(kPreviewZoom))) {
        const PreviewZoom& zoom = kPreviewZoom[indice];
        if (zoom.modo == report::ZoomMode::Percent) ppViewer1->setZoomPercent(zoom.percentual);
        else ppViewer1->setZoomMode(zoom.modo);
    }
    // Gives the keyboard back to the page box; otherwise the arrow keys would go on changing the
    // zoom.
    NumEdit1->SetFocus();
}

// Prints the pages the viewer already holds, so the paper matches the screen and the report is not
// produced again. Without pages it returns before any dialog appears.
void TF_Preview::B_ImprimeClick(ui::TObject*) {
    const report::PreparedReport& paginas = ppViewer1->report();
    if (paginas.pageCount() == 0) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(paginas.title);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setMinMax(1, paginas.pageCount());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    if (ui::ShowModal(dialogo) != ui::mrOk) return;
    // Both stay 0 unless the user chose a page range or the current page; choosing the current
    // page while page 3 is shown gives 3 and 3.
    int de = 0;
    int ate = 0;
    if (impressora.printRange() == QPrinter::PageRange) {
        de = impressora.fromPage();
        ate = impressora.toPage();
    } else if (impressora.printRange() == QPrinter::CurrentPage) {
        de = ate = ppViewer1->currentPage();
    }
    report::printReport(paginas, impressora, de, ate);
}

void TF_Preview::Imprime1Click(ui::TObject* Sender) { B_ImprimeClick(Sender); }

void TF_Preview::B_SairClick(ui::TObject*) { Close(); }

void TF_Preview::Sair1Click(ui::TObject*) { Close(); }

// Puts the focus in the page box, where the user types a number; Enter or leaving the box makes
// the jump.
void TF_Preview::Irparapgina1Click(ui::TObject*) { NumEdit1->SetFocus(); }

void TF_Preview::Zoom1Click(ui::TObject*) { AdrockComboBox1->SetFocus(); }

void TF_Preview::SpeedButton1Click(ui::TObject* Sender) { B_ImprimeClick(Sender); }

void TF_Preview::SpeedButton2Click(ui::TObject*) { Close(); }
