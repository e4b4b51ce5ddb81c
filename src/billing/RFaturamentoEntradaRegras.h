#pragma once

// The wording rules of the settlement's receipts, apart from the report that prints
// them: what each copy says the payment line settles, from the line count, the
// settlement's net value and the sum of the receipts printed so far in this printing.

#include <QDate>
#include <QString>

#include <optional>

namespace rfaturamento {

// The invoice's kind on the receipt: "NFF" for a company without NF-e or in the
// homologation environment (2), else "NFe".
QString DocumentoRecibo(int utilizaNfe, int tipoAmbiente);

struct ReciboLinha {
    int quantidadeLinhas = 0;       // every payment line of the settlement
    double valorLiquido = 0;        // the settlement's net value
    double somaImpressa = 0;        // this receipt's value and those printed before it
    double valorNotaEntrada = 0;    // the invoice's product total
    QString documento;              // DocumentoRecibo
    QString numeroNota;
    QDate emissaoNota;
    bool espanhol = false;          // a company abroad (country 5860)
};

// The text after "referente ao pagamento de" on copy `via` (1 or 2); nullopt when no
// rule applies and the label keeps what it said before. Values compare to the cent.
std::optional<QString> ReferenteRecibo(int via, const ReciboLinha& linha);

}  // namespace rfaturamento
