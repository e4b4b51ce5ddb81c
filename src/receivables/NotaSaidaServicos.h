#pragma once

// What the receivable titles need of the outgoing-invoice screens, which the titles'
// library cannot reach itself: whether the manual-invoice list, the shipping-list
// invoices and the billing form exist, and the invoice each stands on. Each screen
// registers itself with the key of its current invoice when it is created and
// withdraws when it goes; the invoice's row is read from the database, so only
// invoices that exist are reported.

#include <QVariant>

#include <functional>

namespace nota_saida {

struct NotaCorrente {
    QVariant nota;     // SEQUENCIAL_NOTA_SAIDA
    QVariant pedido;   // SEQUENCIAL_PEDIDO (the shipping list's invoices)
    QVariant empresa;  // CODIGO_EMPRESA
};

// The manual-invoice list (F_Nota_Avulsa): its current invoice, or none (the list is
// gone). The hidden shipping-list invoices it creates register themselves.
void RegistraNotaAvulsa(std::function<QVariant()> notaAtual);
bool NotaAvulsaExiste();
NotaCorrente NotaAvulsaAtual();

// The shipping-list invoices (F_Nota_Faturada): its current invoice, or none (the list
// is gone).
void RegistraNotaFaturada(std::function<QVariant()> notaAtual);
bool NotaFaturadaExiste();
NotaCorrente NotaFaturadaAtual();
// The billing form (F_Faturamento_Nota_Saida), created by the shipping-list invoices:
// once created it counts as existing for the rest of the run.
void RegistraFaturamentoNotaSaida();
bool FaturamentoNotaSaidaExiste();

// Forgets both screens (the billing form too): a new run of the host.
void Libera();

}  // namespace nota_saida
