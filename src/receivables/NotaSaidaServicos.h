#pragma once

// What the receivable titles need of the outgoing-invoice screens until those screens
// come into the module: whether the manual-invoice list, the shipping-list invoices
// and the billing form exist, and the invoice each stands on. Whoever plays such a
// screen registers it with the key of its current invoice; the invoice's row is read
// from the database, so only invoices that exist are reported.

#include <QVariant>

#include <functional>

namespace nota_saida {

struct NotaCorrente {
    QVariant nota;     // SEQUENCIAL_NOTA_SAIDA
    QVariant pedido;   // SEQUENCIAL_PEDIDO (the shipping list's invoices)
    QVariant empresa;  // CODIGO_EMPRESA
};

// The manual-invoice list (F_Nota_Avulsa): its current invoice, or none. Creating it
// creates the shipping-list invoices hidden, and so the billing form.
void RegistraNotaAvulsa(std::function<QVariant()> notaAtual);
bool NotaAvulsaExiste();
NotaCorrente NotaAvulsaAtual();

// The shipping-list invoices (F_Nota_Faturada). Creating it creates the billing form
// (F_Faturamento_Nota_Saida), which is never cleared afterwards.
void RegistraNotaFaturada(std::function<QVariant()> notaAtual);
bool NotaFaturadaExiste();
NotaCorrente NotaFaturadaAtual();
bool FaturamentoNotaSaidaExiste();

// Forgets both screens (the billing form too): a new run of the host.
void Libera();

}  // namespace nota_saida
