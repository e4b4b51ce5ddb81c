// The receipt's wording of a settlement with net value 1 000,00, invoice 4521 of
// 03/02/2026 (product total 980,00), printed newest line first.

#include <gtest/gtest.h>

#include <optional>

#include "src/billing/RFaturamentoEntradaRegras.h"

namespace {

using rfaturamento::ReciboLinha;
using rfaturamento::ReferenteRecibo;

const QString kNota = QStringLiteral("4521 de 03/02/2026");

ReciboLinha linha(int quantidade, double soma, bool espanhol = false) {
    ReciboLinha l;
    l.quantidadeLinhas = quantidade;
    l.valorLiquido = 1000;
    l.somaImpressa = soma;
    l.valorNotaEntrada = 980;
    l.documento = QStringLiteral("NFe");
    l.numeroNota = QStringLiteral("4521");
    l.emissaoNota = QDate(2026, 2, 3);
    l.espanhol = espanhol;
    return l;
}

TEST(ReciboFaturamento, DocumentKindByNfeAndEnvironment) {
    EXPECT_EQ(rfaturamento::DocumentoRecibo(0, 1), QStringLiteral("NFF"));
    EXPECT_EQ(rfaturamento::DocumentoRecibo(1, 2), QStringLiteral("NFF"));
    EXPECT_EQ(rfaturamento::DocumentoRecibo(1, 1), QStringLiteral("NFe"));
}

// Each copy's wording, or none (the label keeps its previous text).
TEST(ReciboFaturamento, WordingOfEachCopy) {
    const QString total = QStringLiteral("total líquido da NFe ") + kNota;
    const QString parcial = QStringLiteral("parcial do total líquido da NFe ") + kNota;
    const QString saldo = QStringLiteral("saldo do total líquido da NFe ") + kNota;
    const struct {
        const char* nome;
        int quantidade;
        double soma;
        std::optional<QString> primeira;
        std::optional<QString> segunda;
    } casos[] = {
        {"one line for the net value", 1, 1000, total, total},
        {"one line for the invoice's products only", 1, 980, total, std::nullopt},
        {"one line for neither", 1, 700, std::nullopt, std::nullopt},
        // Three lines 500, 300 and 200: the running sum 500, 800, 1000.
        {"first of three", 3, 500, parcial, parcial},
        {"second of three", 3, 800, parcial, parcial},
        {"last of three", 3, 1000, saldo, saldo},
        // Had the sum run on into a second printing, the copies would disagree.
        {"sum beyond the net value", 3, 1500, saldo, parcial},
        {"a cent below the net value", 3, 999.99, parcial, parcial},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ReferenteRecibo(1, linha(c.quantidade, c.soma)), c.primeira);
        EXPECT_EQ(ReferenteRecibo(2, linha(c.quantidade, c.soma)), c.segunda);
    }
}

TEST(ReciboFaturamento, SpanishWordingHasNoDocumentKind) {
    EXPECT_EQ(ReferenteRecibo(1, linha(1, 1000, true)), QStringLiteral("total liquido de la factura  ") + kNota);
    EXPECT_EQ(ReferenteRecibo(2, linha(2, 600, true)), QStringLiteral("parcial do total líquido de la factura   ") + kNota);
    EXPECT_EQ(ReferenteRecibo(1, linha(2, 1000, true)), QStringLiteral("saldo do total líquido de la factura  ") + kNota);
}

// A whole printing: the running sum starts at zero each time, and a copy no rule covers
// repeats the receipt before it (nothing before the first).
TEST(ReciboFaturamento, PrintingRunsItsOwnSum) {
    using rfaturamento::ReciboImpresso;
    using Textos = std::vector<std::pair<QString, QString>>;
    const QString parcial = QStringLiteral("parcial do total líquido da NFe ") + kNota;
    const QString saldo = QStringLiteral("saldo do total líquido da NFe ") + kNota;
    const QString total = QStringLiteral("total líquido da NFe ") + kNota;
    auto recibo = [](double valor) { return ReciboImpresso{valor, 980, QStringLiteral("4521"), QDate(2026, 2, 3)}; };
    const std::vector<ReciboImpresso> duas = {recibo(600), recibo(400)};
    const Textos esperado = {{parcial, parcial}, {saldo, saldo}};
    EXPECT_EQ(rfaturamento::ReferentesImpressao(duas, 2, 1000, QStringLiteral("NFe"), false), esperado);
    EXPECT_EQ(rfaturamento::ReferentesImpressao(duas, 2, 1000, QStringLiteral("NFe"), false), esperado);
    // One line worth the invoice's product total but not the net: only copy 1 has a rule.
    EXPECT_EQ(rfaturamento::ReferentesImpressao({recibo(980)}, 1, 1000, QStringLiteral("NFe"), false), (Textos{{total, QString()}}));
    // Three receipts over a net of 1000 whose sum passes it: copy 2 reads "parcial"
    // again once the sum is past the net, copy 1 stays "saldo".
    EXPECT_EQ(rfaturamento::ReferentesImpressao({recibo(500), recibo(500), recibo(100)}, 3, 1000, QStringLiteral("NFe"), false),
              (Textos{{parcial, parcial}, {saldo, saldo}, {saldo, parcial}}));
}

}  // namespace

