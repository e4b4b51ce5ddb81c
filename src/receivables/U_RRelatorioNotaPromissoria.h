#pragma once

// The promissory note of a receivable title: one note per title whose key stands under
// key 0 of ORBEX.CLAUSULA_IN, with the due date and the amount in words filled out with
// " *" to the end of their lines, and the receipts of the titles it replaced listed
// under it. The conversion dialog prints the note of a new title; the settled
// write-offs print the notes of a past conversion.

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"

#include "src/forms/U_Relatorio_Default.h"

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();

    db::Query Q_Relatorio;  // one row per note
    db::Query Q_Titulos;    // the receipts linked to the current note

    report::Section& Notas;  // detail band DetailBand1, its group and sub-detail

    // Before each note: its receipts, the due date and the amount in words.
    void DetailBand1BeforePrint(report::Band::Event& Event);
};

// The notes of the keys under key 0 of ORBEX.CLAUSULA_IN in the report platform's
// preview, as every caller prints them: created, reopened, previewed and freed.
void VisualizaNotasPromissorias();

// The two lines of a text filled out with " *": the text followed by 300 copies of " *"
// is word-wrapped at `largura` points in `fonte`; each of the first two wrapped lines
// is followed by 80 copies of " *" (the item cuts what does not fit).
QStringList LinhasPreenchidas(const QString& texto, const report::FontSpec& fonte, double largura);

// "Cinco dia(s) do mês de Dezembro do ano de dois mil e vinte e seis".
QString VencimentoPorExtenso(int dia, const QString& mes, int ano);
