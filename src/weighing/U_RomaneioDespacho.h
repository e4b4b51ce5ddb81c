#pragma once

// The lot panel's print button ("Imprime Romaneio de Abate"): the slip of the
// current slaughter lot in the layout the installation configures in
// LAYOUT_ROMANEIO_ORDEM_COMPRA. The order editor calls SpeedButton3Click from its
// button with its slip data (TRomaneioDados, reopened on every lot focus change).

#include <QDateTime>
#include <QString>

#include <functional>

#include "platform/report/ReportLayout.h"
#include "src/weighing/RomaneioBanco.h"

namespace weighing {

// "Não há dados para impressão do relatório!"
QString MensagemSemDados();

// LAYOUT_ROMANEIO_ORDEM_COMPRA of ORBEX.CONFIG_ORBEX as text (Null: empty).
QString LayoutRomaneioConfigurado();

enum class ResultadoRomaneio {
    Impresso,          // a text slip went through its frame
    SemDados,          // the no-data message was shown, nothing opened
    Visualizado,       // H or M: the report went to the preview
    LayoutRelatorio,   // N: the editor's own report form shows it
};

struct DespachoRomaneio {
    // Posts the lot list's and the lot prices' pending edits (step one of the click);
    // a database error stops the click before anything prints.
    std::function<void()> gravaPendentes;
    // The information box of the no-data message.
    std::function<void(const QString&)> mensagem;
    // The preview window of layouts H and M (it shows the report modally).
    std::function<void(report::ReportLayout&)> previa;
};

// `layout` is compared upper-cased; `idLoteAbate` is the lot list's current lot
// and `dataAbate` the order's "Data Abate". A failure while composing closes the
// document without printing and reaches the caller.
ResultadoRomaneio SpeedButton3Click(TRomaneioDados& dados, const QString& layout, double idLoteAbate,
                                    const QDateTime& dataAbate, const DespachoRomaneio& acoes);

// The self-framed slips by lot, on their own queries, as the farmer's e-mail calls
// them (to-printer flag off and one file name per lot). The slaughter romaneio of
// layout I takes the farmer, farm and city of its own header: no editor is open.
void ImprimeRomaneioPesagemEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 double idLoteAbate, double codigoEmpresa);
void ImprimeRelatorioPesagensEmail(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                   double idLoteAbate);
void ImprimeRomaneioAbate(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                          double idLoteAbate);
void ImprimeRomaneioAbateDestino(report::TRDprint& rdprint, bool paraImpressora, const QString& arquivo,
                                 double idLoteAbate);

}  // namespace weighing
