// The write-off's arithmetic: what a staged title takes of its fine, interest,
// early-payment discount and rebate by the finance parameters' eight switches, the
// receipt detail's gross and net, and the totals compared as the user reads them.
// Expected figures are worked by hand from the cases' data.

#include <QDate>

#include <gtest/gtest.h>

#include "src/receivables/RecebimentoTituloRegras.h"

namespace {

using receivables::ChavesBaixa;
using receivables::Encargos;
using receivables::TituloAberto;

const QDate kBase(2026, 12, 18);

// A title of 1,000.00 with a fine of 20.00, interest of 3.30, 5 % off up to a date and a
// rebate of 15.00.
TituloAberto titulo(int diasAtraso, QDate dataDesconto) {
    TituloAberto t;
    t.diasAtraso = diasAtraso;
    t.valorMulta = 20.00;
    t.valorMora = 3.30;
    t.valorAberto = 1000.00;
    t.dataDesconto = dataDesconto;
    t.desconto = 5;
    t.abatimento = 15.00;
    return t;
}

struct CasoEncargos {
    const char* nome;
    int diasAtraso;
    QDate dataDesconto;
    ChavesBaixa chaves;
    Encargos esperado;
};

ChavesBaixa chaves(bool a1m, bool a1j, bool a2m, bool a2j, bool d1d, bool d1a, bool d2d, bool d2a) {
    return ChavesBaixa{a1m, a1j, a2m, a2j, d1d, d1a, d2d, d2a};
}

TEST(RecebimentoTituloRegras, EncargosPelasChaves) {
    const CasoEncargos casos[] = {
        // Late: fine to surcharge 1, interest to surcharge 2.
        {"atrasado", 3, {}, chaves(true, false, false, true, false, false, false, false), {20.00, 3.30, 0, 0}},
        // Not late: neither fine nor interest, whatever the amounts and switches.
        {"em dia", 0, {}, chaves(true, true, true, true, false, false, false, false), {0, 0, 0, 0}},
        // A fine switched on for both surcharges is counted in both.
        {"multa nos dois", 1, {}, chaves(true, false, true, false, false, false, false, false), {20.00, 20.00, 0, 0}},
        // Fine and interest in the same surcharge add up.
        {"multa e mora no 1", 10, {}, chaves(true, true, false, false, false, false, false, false), {23.30, 0, 0, 0}},
        // Paid on the discount date: 5 % of 1,000.00; the rebate on any date.
        {"no dia do desconto", 0, kBase, chaves(false, false, false, false, true, false, false, true), {0, 0, 50.00, 15.00}},
        // One day after the discount date: the rebate only.
        {"dia seguinte", 0, kBase.addDays(-1), chaves(false, false, false, false, true, false, false, true), {0, 0, 0, 15.00}},
        // No discount date never qualifies.
        {"sem data de desconto", 0, {}, chaves(false, false, false, false, true, true, false, false), {0, 0, 15.00, 0}},
        // Discount and rebate both in discount 1 and the discount also in 2.
        {"desconto nos dois", 0, kBase.addDays(5), chaves(false, false, false, false, true, true, true, false), {0, 0, 65.00, 50.00}},
        // Every switch off.
        {"tudo desligado", 5, kBase, chaves(false, false, false, false, false, false, false, false), {0, 0, 0, 0}},
    };
    for (const CasoEncargos& c : casos) {
        SCOPED_TRACE(c.nome);
        const Encargos e = receivables::CalculaEncargos(titulo(c.diasAtraso, c.dataDesconto), c.chaves, kBase);
        EXPECT_DOUBLE_EQ(e.acrescimo1, c.esperado.acrescimo1);
        EXPECT_DOUBLE_EQ(e.acrescimo2, c.esperado.acrescimo2);
        EXPECT_DOUBLE_EQ(e.desconto1, c.esperado.desconto1);
        EXPECT_DOUBLE_EQ(e.desconto2, c.esperado.desconto2);
    }
}

TEST(RecebimentoTituloRegras, DescontoAntecipadoArredondaNoCentavo) {
    // 2.5 % of 123.45 is 3.08625: 3.09.
    TituloAberto t = titulo(0, kBase);
    t.valorAberto = 123.45;
    t.desconto = 2.5;
    t.abatimento = 0;
    const Encargos e = receivables::CalculaEncargos(t, chaves(false, false, false, false, true, false, false, false), kBase);
    EXPECT_DOUBLE_EQ(e.desconto1, 3.09);
}

TEST(RecebimentoTituloRegras, BrutoELiquido) {
    struct Caso {
        const char* nome;
        bool peloBruto;
        receivables::ValoresRecebimento entrada;
        double bruto, liquido;
    } casos[] = {
        // The net typed: 100 with a surcharge of 5 and a discount of 2 gives a gross of 97.
        {"líquido", false, {0, 100.00, 5.00, 0, 2.00, 0}, 97.00, 100.00},
        // The gross typed: gross + both surcharges - both discounts.
        {"bruto", true, {3840.50, 0, 76.81, 38.10, 10.00, 0}, 3840.50, 3945.41},
        // Cents that binary floating point would miss: 0.1 + 0.2 - 0.3.
        {"centavos", true, {0.10, 0, 0.20, 0, 0.30, 0}, 0.10, 0.00},
        // Discounts above the gross give a negative net, as the plant's screen does.
        {"negativo", true, {10.00, 0, 0, 0, 4.00, 7.00}, 10.00, -1.00},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        receivables::AtualizaValor(c.entrada, c.peloBruto);
        EXPECT_DOUBLE_EQ(c.entrada.bruto, c.bruto);
        EXPECT_DOUBLE_EQ(c.entrada.liquido, c.liquido);
    }
}

TEST(RecebimentoTituloRegras, TotaisComparadosNoCentavo) {
    EXPECT_TRUE(receivables::TotaisIguais(150.004, 150.00));
    EXPECT_TRUE(receivables::TotaisIguais(0.1 + 0.2, 0.3));
    EXPECT_FALSE(receivables::TotaisIguais(150.01, 150.00));
    EXPECT_FALSE(receivables::TotaisIguais(499.99, 500.00));
}

TEST(RecebimentoTituloRegras, CaminhoPelaLetra) {
    using receivables::CaminhoBaixa;
    for (const char* l : {"D", "F", "N"}) EXPECT_EQ(receivables::CaminhoPorLetra(QString::fromLatin1(l)), CaminhoBaixa::UmTitulo) << l;
    EXPECT_EQ(receivables::CaminhoPorLetra(QStringLiteral("B")), CaminhoBaixa::Banco);
    EXPECT_EQ(receivables::CaminhoPorLetra(QStringLiteral("C")), CaminhoBaixa::Cheque);
    EXPECT_EQ(receivables::CaminhoPorLetra(QStringLiteral("V")), CaminhoBaixa::Conversao);
    for (const char* l : {"", "X", "d", "P"}) EXPECT_EQ(receivables::CaminhoPorLetra(QString::fromLatin1(l)), CaminhoBaixa::Invalido) << l;
}

}  // namespace
