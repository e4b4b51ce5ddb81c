#pragma once

// The manual invoice list's e-doc command: the console of electronic documents on the
// current invoice's NF-e, or on the service invoices selected in the list.

#include <QList>
#include <QString>
#include <QVariant>

class TF_eDoc;

namespace outgoing {

// What the command reads of the list's current row.
struct NotaAvulsaEDoc {
    QVariant idNotaFiscal;              // ID_NOTA_FISCAL
    int nfeTransmitidaForaSistema = 0;  // the category's NFE_TRANSMITIDA_FORA_SISTEMA
    QString especie;                    // ESPECIE
};

// Refuses an invoice without an electronic document and one whose category transmits
// elsewhere (each with its message); otherwise creates the console F_eDoc, runs it on
// the invoice's NF-e ("NFe") or, for any other species, on the ID_NOTA_FISCAL of every
// row selected in the list (under key 10 of ORBEX.CLAUSULA_IN), and releases it. True
// when the console ran: the list then closes and reopens.
bool AbreEDocNotaAvulsa(const NotaAvulsaEDoc& atual, const QList<QVariant>& idsSelecionados);

// The console's service-invoice route: its NFS-e tab on the documents under `chave` of
// ORBEX.CLAUSULA_IN.
void GerenciaNFSeNotaAvulsa(TF_eDoc& console, int chave);

}  // namespace outgoing
