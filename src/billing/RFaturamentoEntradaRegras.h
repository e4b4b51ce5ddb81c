#pragma once

// The wording rules of the settlement's receipts, apart from the report that prints
// them: what each copy says the payment line settles, from the line count, the
// settlement's net value and the sum of the receipts printed so far in this printing.

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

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

// One printed receipt: its payment line's value and invoice.
struct ReciboImpresso {
    double valor = 0;
    double valorNotaEntrada = 0;
    QString numeroNota;
    QDate emissaoNota;
};

// The wording of each receipt of one printing, in print order, for copy 1 and copy 2.
// The running sum starts at zero with every printing, so printing again in the same
// window reads as the first time; where no rule applies a copy repeats the wording
// of the receipt before it (empty on the first).
std::vector<std::pair<QString, QString>> ReferentesImpressao(const std::vector<ReciboImpresso>& recibos,
                                                             int quantidadeLinhas, double valorLiquido,
                                                             const QString& documento, bool espanhol);

}  // namespace rfaturamento
