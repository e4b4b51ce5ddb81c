#pragma once

// Plumbing of the banded report bases (TF_Relatorio_Default5, TF_Relatorio_Default)
// and of the automatic listings built on them: the page header with the company's
// logo and the report's title, the page footer with the product's caption, the issue
// date and the page number, and the placing of a grid's columns on a listing.
//
// Positions are in the screen pixels the grids use (96 per inch), as the plant's
// report forms were laid out: a grid column's width becomes the width of its column
// on paper as it stands. A4 leaves 718 of them between the margins in portrait and
// 1047 in landscape.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportLayout.h"

namespace forms {

// What the standard bands are called in each generation of the base (the older one
// names its lines differently).
struct NomesRelatorioPadrao {
    QString linhaCabecalho;  // the line under the title
    QString linhaRodape;     // the line over the footer
};

class TRelatorioBase {
public:
    explicit TRelatorioBase(const NomesRelatorioPadrao& nomes);
    virtual ~TRelatorioBase();
    TRelatorioBase(const TRelatorioBase&) = delete;
    TRelatorioBase& operator=(const TRelatorioBase&) = delete;

    // The report: A4 portrait, 10 mm margins, title "Visualização"; page header on
    // every page, the first included; page footer on every page, the last included.
    report::ReportLayout QuickRep;
    report::Band& QRBand2;  // page header
    report::Band& QRBand4;  // page footer

    // Printables of the page header and footer, by their names.
    report::Item& QRLabel1();    // the report's title, right-aligned to the band
    report::Item& QRImage1();    // the company's logo; its image is the design-time picture until then
    report::Item& QRLabel4();    // the product's caption
    report::Item& QRLabel5();    // "Emissão:"
    report::Item& QRSysData1();  // date and time of printing
    report::Item& QRLabel6();    // "Página:"
    report::Item& QRSysData2();  // page number, right-aligned to the band
    report::Item& Printable(const QString& nome);  // std::logic_error when there is none

    // 1 once the company's logo was put into QRImage1 (or tried): it is loaded once
    // per report, whoever asks first.
    int QRImage1Tag = 0;
    // Where the logo comes from; the current company's (LogotipoEmpresa) unless a
    // caller gives another source.
    std::function<QImage()> FonteLogotipo;
    // The clock of the issue date; invalid: the workstation's clock at printing.
    QDateTime Emissao;

    // Turns the page to landscape and moves the issue date and the page number 328
    // units right, where the wider page's footer ends. Nothing when already landscape.
    void PaisagemComRodape();
    bool Paisagem() const;
    // The width between the margins in the current orientation.
    double LarguraFaixa() const;

    // Runs the report's before-print step, then the engine: the pages as they print.
    // Errors of the engine propagate.
    report::PreparedReport Prepara();
    // The engine's own preview: maximised, the whole page in view, saving as PDF.
    void Preview();
    // Asks for the printer through the seam and prints.
    void Print();
    // Writes the pages as a PDF file (report::EReportError when it cannot).
    void ExportaPdf(const QString& caminho);

protected:
    // Loads the logo into QRImage1 when it is enabled and was not loaded yet; any
    // failure leaves the design-time picture.
    void CarregaLogotipo();
    // What the report runs before it prints (the bases load the logo there); false
    // cancels the printing and the report has no pages.
    virtual bool AntesDeImprimir();

private:
    void EsticaItensDaFaixa();
};

// One column of a listing as the grid shows it.
struct ColunaListagem {
    QString titulo;
    QString campo;           // the dataset's field; empty or unknown: an empty text
    double largura = 64;     // the grid column's width
    QString formato;         // the column's display format; empty: the field's own text
    Qt::Alignment alinhamentoTitulo = Qt::AlignLeft;
    Qt::Alignment alinhamentoTexto = Qt::AlignLeft;
};

// Puts a column on a listing: its title on the column header band and its text on the
// detail band, 10 units right of the rightmost printable already there. A column that
// would end past a portrait page turns the report to landscape first; one that still
// does not fit is left out (false), and later, narrower columns are still tried.
bool AdicionaColunaListagem(TRelatorioBase& relatorio, report::Section& secao, const ColunaListagem& coluna);

}  // namespace forms
