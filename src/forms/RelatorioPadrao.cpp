/*
 * Lays out an A4 report with a logo and title above, issue time and page number below, and list
 * columns that callers append to a section. Preview, Print and ExportaPdf each call Prepara, which
 * loads the logo, fits the bands to the current page width and only then has the pages built.
 * Columns are added before that, since a column too wide for portrait turns the whole report to
 * landscape.
 */
#include "src/forms/RelatorioPadrao.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"

namespace forms {

namespace {

constexpr double kPadraoAlturaCabecalho = 52;
constexpr double kPadraoAlturaRodape = 24;
// How far the footer's right-hand printables move when the page turns: the landscape
// page is that much wider between the margins.
constexpr double kPadraoDeslocamentoPaisagem = 328;
constexpr double kPadraoEspacoEntreColunas = 10;
constexpr double kPadraoAlturaTituloColunas = 18;
constexpr double kPadraoAlturaDetalhe = 15;

// These names must match the ones the constructor gives the footer items; a name not found there
// makes PaisagemComRodape throw.
const char* const kItensDoRodapeQueAcompanhamAPagina[] = {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};

report::Item& padraoItemDaFaixa(report::Band& faixa, const QString& nome) {
    report::Item* item = faixa.findItem(nome);
    if (item == nullptr)
        throw std::logic_error("relatório: a faixa " + faixa.name.toStdString() + " não tem " + nome.toStdString());
    return *item;
}

}  // namespace

TRelatorioBase::TRelatorioBase(const NomesRelatorioPadrao& nomes)
    : QRBand2(QuickRep.pageHeader), QRBand4(QuickRep.pageFooter) {
    QuickRep.title = QStringLiteral("Visualização");
    QuickRep.unit = report::Unit::Pixel96;
    QuickRep.page.size = QPageSize::A4;
    QuickRep.page.orientation = QPageLayout::Portrait;
    QuickRep.page.margins = QMarginsF(10, 10, 10, 10);
    QuickRep.pageHeaderOnFirstPage = true;
    QuickRep.pageFooterOnLastPage = true;
    // Read only after page size, orientation and margins are set, because the printable width
    // comes from them.
    const double largura = LarguraFaixa();

    QRBand2.kind = report::BandKind::PageHeader;
    QRBand2.name = QStringLiteral("QRBand2");
    QRBand2.height = kPadraoAlturaCabecalho;
    QRBand2.addImage(QImage(), QRectF(0, 2, 150, 44)).named(QStringLiteral("QRImage1"));
    QRBand2.addLabel(QStringLiteral("Título do Relatório"), QRectF(160, 12, largura - 160, 26))
        .named(QStringLiteral("QRLabel1"))
        .size(14)
        .bold()
        .alignRight();
    QRBand2.addLine(QLineF(0, 49, largura, 49), 1.0).named(nomes.linhaCabecalho);

    QRBand4.kind = report::BandKind::PageFooter;
    QRBand4.name = QStringLiteral("QRBand4");
    QRBand4.height = kPadraoAlturaRodape;
    QRBand4.addLine(QLineF(0, 3, largura, 3), 0.75).named(nomes.linhaRodape);
    QRBand4.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos"), QRectF(0, 7, 260, 14))
        .named(QStringLiteral("QRLabel4"))
        .size(7)
        .italic();
    QRBand4.addLabel(QStringLiteral("Emissão:"), QRectF(466, 7, 44, 14)).named(QStringLiteral("QRLabel5")).size(7).bold();
    QRBand4.addSystem(QStringLiteral("{DATETIME}"), QRectF(514, 7, 100, 14)).named(QStringLiteral("QRSysData1")).size(7);
    QRBand4.addLabel(QStringLiteral("Página:"), QRectF(640, 7, 40, 14)).named(QStringLiteral("QRLabel6")).size(7).bold();
    QRBand4.addSystem(QStringLiteral("{PAGE}"), QRectF(680, 7, 38, 14))
        .named(QStringLiteral("QRSysData2"))
        .size(7)
        .alignRight();
}

TRelatorioBase::~TRelatorioBase() = default;

// The header is searched first, so a name present in both bands gives the header's item. A name in
// neither throws logic_error, with the footer named in the message.
report::Item& TRelatorioBase::Printable(const QString& nome) {
    if (report::Item* item = QRBand2.findItem(nome)) return *item;
    return padraoItemDaFaixa(QRBand4, nome);
}

report::Item& TRelatorioBase::QRLabel1() { return padraoItemDaFaixa(QRBand2, QStringLiteral("QRLabel1")); }
report::Item& TRelatorioBase::QRImage1() { return padraoItemDaFaixa(QRBand2, QStringLiteral("QRImage1")); }
report::Item& TRelatorioBase::QRLabel4() { return padraoItemDaFaixa(QRBand4, QStringLiteral("QRLabel4")); }
report::Item& TRelatorioBase::QRLabel5() { return padraoItemDaFaixa(QRBand4, QStringLiteral("QRLabel5")); }
report::Item& TRelatorioBase::QRSysData1() { return padraoItemDaFaixa(QRBand4, QStringLiteral("QRSysData1")); }
report::Item& TRelatorioBase::QRLabel6() { return padraoItemDaFaixa(QRBand4, QStringLiteral("QRLabel6")); }
report::Item& TRelatorioBase::QRSysData2() { return padraoItemDaFaixa(QRBand4, QStringLiteral("QRSysData2")); }

bool TRelatorioBase::Paisagem() const { return QuickRep.page.orientation == QPageLayout::Landscape; }

double TRelatorioBase::LarguraFaixa() const { return QuickRep.printableWidth(); }

void TRelatorioBase::PaisagemComRodape() {
    // Keeps the footer shift from being applied twice. A report already set to landscape by other
    // means returns here too, with its footer items unmoved.
    if (Paisagem()) return;
    QuickRep.page.orientation = QPageLayout::Landscape;
    // Example: QRSysData2 spans 680 to 718 in portrait and 1008 to 1046 after the shift. QRLabel4
    // is not in the list and stays at the left margin.
    for (const char* nome : kItensDoRodapeQueAcompanhamAPagina)
        padraoItemDaFaixa(QRBand4, QString::fromLatin1(nome)).rect.translate(kPadraoDeslocamentoPaisagem, 0);
}

void TRelatorioBase::CarregaLogotipo() {
    report::Item& imagem = QRImage1();
    // A hidden image leaves the tag at 0, so the logo can still be loaded by a later Prepara once
    // the image is made visible.
    if (!imagem.visible || QRImage1Tag != 0) return;
    // Set before the load, so the source is asked once per report object, even when it fails or
    // gives a null image.
    QRImage1Tag = 1;
    try {
        const QImage logotipo = FonteLogotipo ? FonteLogotipo() : LogotipoEmpresa();
        if (!logotipo.isNull()) imagem.image = logotipo;
    } catch (const db::EConnectionLost&) {
        // Needs its own handler ahead of the catch-all, which would otherwise swallow a lost
        // connection and let the report go on.
        throw;
    } catch (...) {
        // A report prints without the company's logo rather than not at all.
    }
}

bool TRelatorioBase::AntesDeImprimir() {
    CarregaLogotipo();
    return true;
}

void TRelatorioBase::EsticaItensDaFaixa() {
    // The title and the rules span the band, whichever way the page turned.
    const double largura = LarguraFaixa();
    report::Item& titulo = QRLabel1();
    // Only the right edge moves, to an absolute position, so repeated calls give the same result.
    // The minimum of left + 1 keeps the width positive on a very narrow page.
    titulo.rect.setRight(std::max(largura, titulo.rect.left() + 1));
    for (report::Band* faixa : {&QRBand2, &QRBand4})
        for (report::Item& item : faixa->items)
            if (item.kind == report::ItemKind::Line && item.rect.height() == 0) item.rect.setRight(largura);
}

report::PreparedReport TRelatorioBase::Prepara() {
    // A refusal yields a report with a title and nothing else; Print stops quietly when the page
    // count is zero.
    if (!AntesDeImprimir()) {
        report::PreparedReport vazio;
        vazio.title = QuickRep.title;
        return vazio;
    }
    // Runs after AntesDeImprimir, so an orientation changed there is taken into account, and
    // before prepareReport, which reads the bands.
    EsticaItensDaFaixa();
    report::PrepareOptions opcoes;
    opcoes.now = Emissao;
    return report::prepareReport(QuickRep, opcoes);
}

void TRelatorioBase::Preview() {
    report::PreviewWindow janela(Prepara());
    janela.viewer().setZoomMode(report::ZoomMode::WholePage);
    ui::ShowModal(janela);
}

void TRelatorioBase::Print() {
    // Prepared ahead of the dialog because the page count sets the upper limit of the range
    // offered.
    const report::PreparedReport paginas = Prepara();
    if (paginas.pageCount() == 0) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(paginas.title);
    QPrintDialog dialogo(&impressora);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setMinMax(1, paginas.pageCount());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (ui::ShowModal(dialogo) != ui::mrOk) return;
    // Both stay 0 unless the user picked a page range, and are passed on that way.
    int de = 0;
    int ate = 0;
    if (impressora.printRange() == QPrinter::PageRange) {
        de = impressora.fromPage();
        ate = impressora.toPage();
    }
    report::printReport(paginas, impressora, de, ate);
}

void TRelatorioBase::ExportaPdf(const QString& caminho) { report::exportPdf(Prepara(), caminho); }

bool AdicionaColunaListagem(TRelatorioBase& relatorio, report::Section& secao, const ColunaListagem& coluna) {
    report::Band& titulos = secao.columnHeader;
    report::Band& detalhe = secao.detail;
    // Heights only grow: a band the caller made taller keeps its height.
    titulos.height = std::max(titulos.height, kPadraoAlturaTituloColunas);
    detalhe.height = std::max(detalhe.height, kPadraoAlturaDetalhe);

    // The new column starts 10 units after the rightmost title, whatever the order of the items.
    // Widths 100 and 60 give spans 0 to 100 and 110 to 170.
    double esquerda = 0;
    if (!titulos.items.empty()) {
        double direita = 0;
        for (const report::Item& item : titulos.items) direita = std::max(direita, item.rect.right());
        esquerda = direita + kPadraoEspacoEntreColunas;
    }
    // Counted before the title is added, so the second column becomes Titulo2 and Texto2.
    const int numero = static_cast<int>(titulos.items.size()) + 1;

    titulos
        .addLabel(coluna.titulo, QRectF(esquerda, 2, coluna.largura, kPadraoAlturaTituloColunas - 4))
        .named(QStringLiteral("Titulo%1").arg(numero))
        .size(8)
        .bold()
        .align(coluna.alinhamentoTitulo | Qt::AlignVCenter);
    const QRectF area(esquerda, 1, coluna.largura, kPadraoAlturaDetalhe - 2);
    // A closed data set can't be asked for its fields, so the name is accepted as given. With no
    // data set, an empty name or a field missing from an open one, the column keeps its title over
    // a blank label.
    const bool temCampo = !coluna.campo.isEmpty() && secao.dataSet != nullptr &&
                          (!secao.dataSet->Active() || secao.dataSet->FindField(coluna.campo) != nullptr);
    report::Item& texto = temCampo ? detalhe.addField(coluna.campo, area, coluna.formato) : detalhe.addLabel({}, area);
    texto.named(QStringLiteral("Texto%1").arg(numero)).size(8).align(coluna.alinhamentoTexto | Qt::AlignVCenter);

    const double direitaDoTexto = esquerda + coluna.largura;
    // With bands of 718 in portrait and 1046 in landscape, a column ending at 800 turns the page
    // and stays; one ending at 1100 turns it and is then dropped.
    if (direitaDoTexto > relatorio.LarguraFaixa() && !relatorio.Paisagem()) relatorio.PaisagemComRodape();
    if (direitaDoTexto > relatorio.LarguraFaixa()) {
        // Each band got exactly one item in this call, so removing the last of each undoes the
        // pair. The page stays in landscape.
        titulos.items.pop_back();
        detalhe.items.pop_back();
        return false;
    }
    return true;
}

}  // namespace forms
