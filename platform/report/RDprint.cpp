/*
 * Collects text written by line and column into one document and sends it to a print queue as raw
 * bytes. Abrir() creates the document, the writing methods and gerarTXT() need it open, and
 * Fechar() takes it away and decides from the flags left by Setup() and gerarTXT() whether it is
 * printed.
 */
#include "platform/report/RDprint.h"

#include <stdexcept>

namespace report {

// Both hooks are shared by all instances. Without SetupDialog, Setup() counts as accepted; without
// PreviewDialog, a report with preview on is not sent.
std::function<bool(TRDprint&)> TRDprint::SetupDialog;
std::function<bool(TRDprint&, const TextDocument&)> TRDprint::PreviewDialog;

namespace {

Pitch pitchOfSize(TTamanhoFonte size) {
    switch (size) {
    case S10cpp: return Pitch::Cpi10;
    case S12cpp: return Pitch::Cpi12;
    case S17cpp: return Pitch::Cpi17;
    case S20cpp: return Pitch::Cpi20;
    }
    return Pitch::Cpi10;
}

TextFont fontOfSet(TFontesRDprint fontes) {
    TextFont font;
    font.bold = fontes & negrito;
    font.expanded = fontes & expandido;
    // The narrowest pitch wins when several are set: comp20 with comp12 gives Cpi20.
    if (fontes & comp20) font.pitch = Pitch::Cpi20;
    else if (fontes & comp17) font.pitch = Pitch::Cpi17;
    else if (fontes & comp12) font.pitch = Pitch::Cpi12;
    return font;
}

}  // namespace

TRDprint::TRDprint() = default;
TRDprint::~TRDprint() = default;

void TRDprint::Abrir() {
    TextPageSetup setup;
    setup.lines = TamanhoQteLinhas;
    setup.columns = TamanhoQteColunas;
    setup.pitch = pitchOfSize(FonteTamanhoPadrao);
    setup.linesPerInch = TamanhoQteLPP == Oito ? 8 : 6;
    // The component's text files keep what a later text leaves: a text at a
    // column replaces the rest of its line.
    setup.writeMode = TextWrite::CutRest;
    document_ = std::make_unique<TextDocument>(setup);
    abandoned_ = false;
    confirmed_ = false;
    writtenToFile_ = false;
    sent_ = false;
}

TextDocument& TRDprint::open() {
    if (!document_) throw std::logic_error("TRDprint: the document is not open (Abrir)");
    return *document_;
}

void TRDprint::Imp(int linha, int coluna, const QString& texto) { ImpF(linha, coluna, texto, normal); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFontesRDprint fontes) {
    TextDocument& doc = open();
    // Read again at each write, so the line spacing can change within a document; the other page
    // settings are fixed in Abrir().
    doc.setLinesPerInch(TamanhoQteLPP == Oito ? 8 : 6);
    doc.write(linha, coluna, texto, fontOfSet(fontes));
}

void TRDprint::Novapagina() { open().newPage(); }

bool TRDprint::Setup() {
    open();
    const bool ok = SetupDialog ? SetupDialog(*this) : true;
    abandoned_ = !ok;
    confirmed_ = ok;
    return ok;
}

void TRDprint::gerarTXT(const QString& arquivo) {
    open().saveToFile(arquivo, FormatoArquivo);
    writtenToFile_ = true;
}

void TRDprint::Fechar() {
    sent_ = false;
    if (!document_) return;
    // Taken out first, so the document is closed on every path, even if sending throws.
    const std::unique_ptr<TextDocument> doc = std::move(document_);
    if (OpcoesPreview.Preview) {
        // A document already written to a file is printed only if Setup() was accepted; one never
        // written needs no Setup().
        if (abandoned_ || doc->isEmpty() || !PreviewDialog || !PreviewDialog(*this, *doc)) return;
    } else if (abandoned_ || (!confirmed_ && writtenToFile_) || doc->isEmpty()) {
        return;
    }
    TextOutputOptions options;
    options.encoding = CodificacaoImpressora;
    options.lineEnd = LineEnd::CrLf;
    options.printerCodes = true;
    RawPrintJob job;
    job.queue = Impressora;
    job.title = TituloRelatorio;
    job.copies = Copias;
    job.program = ProgramaImpressao;
    sendRaw(doc->toBytes(options), job);
    sent_ = true;
}

void TRDprint::Abandonar() { document_.reset(); }

}  // namespace report
