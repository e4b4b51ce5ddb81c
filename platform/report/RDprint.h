#pragma once

// TRDprint: the text-printing component of the slip screens (RDprint1 of the
// purchase-order detail, the freight-bill list's RDprint and RDprint1), over
// TextDocument. The screens set its properties, open it, place texts by line and
// column, then write a text file or hand the pages to a printer queue raw.
//
//   Abrir        starts a document with the properties in force
//   Imp, ImpF    place a text (ImpF with a font set); the line spacing in force
//                (TamanhoQteLPP, changeable while open) goes with the line
//   Novapagina   starts a page
//   Setup        the print dialog "Imprimir" (installed by the user interface);
//                cancelling it abandons the document
//   gerarTXT     writes the pages as a plain-text file (fonts leave no trace);
//                each text cuts off what its line held from its column on
//   Fechar       closes the document; its pages go to the chosen queue (ESC/P,
//                raw) unless Setup abandoned it or it was only written to a text
//                file without a confirmed Setup
//   Abandonar    closes the document without printing it
//
// With OpcoesPreview.Preview set, Fechar shows the pages in the preview window
// (installed by the user interface) instead of sending them; the window's print and
// setup buttons are switched by the caller, and its print button sends the pages as
// Fechar would.

#include <QString>

#include <functional>
#include <memory>

#include "platform/report/TextPrinter.h"

namespace report {

// Font sets of ImpF (combine with |).
enum TFonteRDprint : unsigned { normal = 0, negrito = 1, expandido = 2, comp12 = 4, comp17 = 8, comp20 = 16 };
using TFontesRDprint = unsigned;
enum TTamanhoFonte { S10cpp, S12cpp, S17cpp, S20cpp };
enum TLinhasPorPolegada { Seis, Oito };

class TRDprint {
public:
    TRDprint();
    ~TRDprint();
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    bool UsaGerenciadorImpr = true;  // jobs always go through the CUPS spooler here
    TLinhasPorPolegada TamanhoQteLPP = Seis;
    TTamanhoFonte FonteTamanhoPadrao = S10cpp;
    QString TituloRelatorio;  // the print job's title

    QString Impressora;  // CUPS queue (empty: the default destination); Setup may change it
    int Copias = 1;
    // Printers with an unknown character table get the texts without accents.
    TextEncoding CodificacaoImpressora = TextEncoding::Ascii;
    TextOutputOptions FormatoArquivo{TextEncoding::Windows1252, LineEnd::CrLf, false};
    QString ProgramaImpressao = QStringLiteral("lp");  // for tests and unusual installations

    struct TOpcoesPreview {
        bool Preview = false;
        bool BotaoImprimir = true;
        bool BotaoSetup = true;
    };
    TOpcoesPreview OpcoesPreview;

    void Abrir();
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, TFontesRDprint fontes);
    void Novapagina();
    // Runs the installed print dialog; true when confirmed. Without a dialog
    // installed the document stays as it is and true is returned.
    bool Setup();
    // Throws EReportError when the file cannot be written.
    void gerarTXT(const QString& arquivo);
    // Throws EReportError when the queue refuses the job; the document is closed
    // in every case.
    void Fechar();
    void Abandonar();

    bool Aberto() const { return document_ != nullptr; }
    // True once the last Fechar handed the pages to the printer queue (directly or from
    // the preview's print button); false after Abrir, an abandoned or empty document,
    // a preview closed without printing, or a queue that refused the job.
    bool Enviado() const { return sent_; }
    // The open document (nullptr when closed): what the slip has written so far.
    const TextDocument* Documento() const { return document_.get(); }

    // The print dialog of the user interface: may set Impressora and Copias;
    // returns false when the user cancels.
    static std::function<bool(TRDprint&)> SetupDialog;
    // The preview window of the user interface over the closed document; returns true
    // when the user asked for it to be printed. Without a window installed a preview
    // is closed without printing.
    static std::function<bool(TRDprint&, const TextDocument&)> PreviewDialog;

private:
    TextDocument& open();

    std::unique_ptr<TextDocument> document_;
    bool abandoned_ = false;
    bool confirmed_ = false;
    bool writtenToFile_ = false;
    bool sent_ = false;
};

}  // namespace report
