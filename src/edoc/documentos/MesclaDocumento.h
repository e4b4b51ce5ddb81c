#pragma once

// Word-processor models merged by the module itself, in place of the word processors'
// automation: the model's template is written to the session's private folder, one
// document is made from it per row of the model's main query with every "<<FIELD>>"
// replaced, the documents are opened by the desktop for a preview, or laid out as
// PDF by headless LibreOffice and sent to the printer for a print, each print job
// waited for by its own CUPS id, within a time limit.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>

namespace documentos {

class ConsultasModelo;

// "OPENOFFICE" when LibreOffice is installed, else "NENHUM".
QString verificarSoftware();

// The dialogs' messages: no word processor (false after telling the user when
// `software` is "NENHUM"), and a template that could not be merged, with its cause.
bool TemSoftware(const QString& software);
void AvisaFalhaModelo(const std::exception& erro);

// Writes the template under the stored file's safe base name in the session's private
// folder and returns its path; a ".doc" template is converted to ODT first (the merge
// reads ODT and DOCX). Throws report::EReportError.
QString GravaModeloDocumento(const QString& nomeArquivo, const QByteArray& modelo);

// The documents of one output: for each main query of the model (opened in a
// read-only transaction when closed), one numbered copy of the template per row (the
// template's name followed by the slot, from 0), with the row's placeholders replaced.
// A model without a main query gives the template itself, unchanged.
QStringList MesclaDocumentos(const QString& modelo, ConsultasModelo& consultas, const QStringList& principais);

// The documents as PDF files beside them, in one LibreOffice run with a profile of its
// own in the session's private folder.
QStringList ConverteDocumentosPdf(const QStringList& documentos);

// Prints the documents as PDF on the printer (empty: the default one), each job
// waited for by its CUPS id within the time limit; when one does not leave the queue
// in time the user is told and the rest are sent without waiting. A failed conversion
// is told and nothing is printed (false).
bool ImprimeDocumentos(const QStringList& documentos, const QString& impressora, int copias);

// How long a print waits for its job to leave the printer's queue; tests shorten it.
int PrazoEsperaImpressaoMs();
void setPrazoEsperaImpressaoMs(int prazoMs);

}  // namespace documentos
