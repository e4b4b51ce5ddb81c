// The payable title's rules without a window: the net value of the day, the title
// number's clean-up and the list's status rule. Dates around Monday 14/12/2026.

#include <QDate>

#include <gtest/gtest.h>

#include "src/payables/TituloPagarRegras.h"

namespace {

using payables::ValoresTitulo;

// Fixed so that no case depends on the clock; each case passes its own "today", derived from this
// Monday by adding or subtracting days.
const QDate kSegunda(2026, 12, 14);

// One row of the parameterised test. The name becomes the suffix of the test's name, so it must be
// unique and made of plain letters, digits or underscores.
struct CasoLiquido {
    const char* nome;
    ValoresTitulo titulo;
    QDate hoje;
    double esperado;
};

// Sets only the value and the original due date; the other fields keep the struct's own initial
// values. An invalid date is accepted and stands for a title without an original due date.
ValoresTitulo titulo(double valor, const QDate& vencimento) {
    ValoresTitulo t;
    t.valor = valor;
    t.dataVencimentoOriginal = vencimento;
    return t;
}

// Takes and returns a copy, so calls can be nested. With these numbers a late title of 1000 is
// worth 1000 + 20 + 2 per day counted, which lets the expected value reveal the number of days.
ValoresTitulo comMultaEMora(ValoresTitulo t) {
    t.multa = 20;
    t.moraDiaria = 2;
    return t;
}

// The type decides how the discount is read: with 1000, "%" and 10 take off 100, while "$" and 50
// take off 50. The limit date is inclusive: a discount ending today still gives 900, one that
// ended yesterday gives 1000.
ValoresTitulo comDesconto(ValoresTitulo t, double desconto, const char* tipo, const QDate& ate) {
    t.desconto = desconto;
    t.descTipoDesconto = QString::fromLatin1(tipo);
    t.dataDesconto = ate;
    return t;
}

// Days late are counted from the original due date. A weekend title seen on the following Monday
// is not late, but from Tuesday the weekend counts in full: Saturday to Tuesday is 3 days, so 6 of
// daily interest. Seen on a Monday, a Saturday 16 days back counts 14 days, hence 28, while a
// Friday 3 days back keeps all 3.
std::vector<CasoLiquido> casosLiquido() {
    const QDate sabado = kSegunda.addDays(-2);
    const QDate domingo = kSegunda.addDays(-1);
    std::vector<CasoLiquido> casos{
        {"SabadoVistoNaSegundaNaoAtrasa", comMultaEMora(titulo(1000, sabado)), kSegunda, 1000},
        {"DomingoVistoNaSegundaNaoAtrasa", comMultaEMora(titulo(1000, domingo)), kSegunda, 1000},
        {"SabadoVistoNoDomingoUmDia", comMultaEMora(titulo(1000, sabado)), domingo, 1000 + 20 + 2},
        {"SabadoVistoNaTercaTresDias", comMultaEMora(titulo(1000, sabado)), kSegunda.addDays(1), 1000 + 20 + 6},
        {"SabadoDezesseisDiasAntesContaQuatorze", comMultaEMora(titulo(1000, kSegunda.addDays(-16))), kSegunda, 1000 + 20 + 28},
        {"SextaVistaNaSegundaNaoMuda", comMultaEMora(titulo(1000, kSegunda.addDays(-3))), kSegunda, 1000 + 20 + 6},
        {"EmDiaSemMultaNemMora", comMultaEMora(titulo(1000, kSegunda)), kSegunda, 1000},
        {"DescontoPercentualAteHoje", comDesconto(titulo(1000, kSegunda.addDays(10)), 10, "%", kSegunda), kSegunda, 900},
        {"DescontoPercentualVencidoOntem", comDesconto(titulo(1000, kSegunda.addDays(10)), 10, "%", kSegunda.addDays(-1)), kSegunda,
         1000},
        {"DescontoEmValor", comDesconto(titulo(1000, kSegunda.addDays(10)), 50, "$", kSegunda.addDays(1)), kSegunda, 950},
        {"SemVencimentoOriginalNuncaAtrasa", comMultaEMora(titulo(1000, QDate())), kSegunda, 1000},
    };
    // The daily discount is earned for each day left until the due date: 5 days at 3 give 15, so
    // 1000 becomes 985.
    ValoresTitulo diario = titulo(1000, kSegunda.addDays(5));
    diario.descontoDiario = 3;
    casos.push_back({"DescontoDiarioAteOVencimento", diario, kSegunda, 985});
    // The copy still carries the daily discount of 3, and the expected 800 shows that it is
    // dropped once a dated discount applies. The 10% is taken from the full 1000, not from the 900
    // left after the rebate, which would end in 810.
    ValoresTitulo abatimentoEDesconto = comDesconto(diario, 10, "%", kSegunda);
    abatimentoEDesconto.abatimento = 100;
    casos.push_back({"AbatimentoComDescontoSemDescontoDiario", abatimentoEDesconto, kSegunda, 900 - 100});
    // Without a dated discount the rebate and the daily discount add up: 1000 - 100 - 15 = 885.
    ValoresTitulo abatimento = diario;
    abatimento.abatimento = 100;
    casos.push_back({"AbatimentoSemDescontoMantemDiario", abatimento, kSegunda, 900 - 15});
    // The title is due in 3 days, so this fixed interest does not depend on being late.
    ValoresTitulo juros = titulo(1000, kSegunda.addDays(3));
    juros.valorJuros = 7;
    casos.push_back({"JurosFixosSempreSomados", juros, kSegunda, 1007});
    // The fee is added after the percentage: 1000 - 100 + 3.5 = 903.5. Adding it first would give
    // 903.15.
    ValoresTitulo taxa = comDesconto(titulo(1000, kSegunda.addDays(3)), 10, "%", kSegunda);
    taxa.taxaBoleto = 3.5;
    casos.push_back({"TaxaDeBoletoPorUltimo", taxa, kSegunda, 903.5});
    // Thirty days late with fine and daily interest set, so the zero can only come from the paid
    // flag overriding the whole calculation.
    ValoresTitulo pago = comMultaEMora(titulo(1000, kSegunda.addDays(-30)));
    pago.baixado = true;
    casos.push_back({"TituloPagoValeZero", pago, kSegunda, 0});
    return casos;
}

class ValorLiquido : public ::testing::TestWithParam<CasoLiquido> {};

// The comparison allows a few units in the last place, enough for binary fractions but not for a
// cent of difference.
TEST_P(ValorLiquido, DoDia) {
    EXPECT_DOUBLE_EQ(payables::CalculaValorLiquidoHoje(GetParam().titulo, GetParam().hoje), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorLiquido, ::testing::ValuesIn(casosLiquido()),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Accented vowels lose their accent, while Ç stays. Refused symbols each become one dot, so "1ºª"
// gives "1.." and the length does not change. Hyphen, slash and space pass through.
TEST(NumeroTitulo, TrocaOQueOsBancosRecusam) {
    struct Caso {
        const char* digitado;
        const char* esperado;
    } casos[] = {
        {"São João@12", "Sao Joao.12"},
        {"AÇÚCAR$1ºª", "AÇUCAR.1.."},
        {"~^`´", "...."},
        {"ÀÉÎÕÜ àéîõü", "AEIOU aeiou"},
        {"NF-15820/1", "NF-15820/1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Both sides are decoded as UTF-8 because the literals hold multi-byte letters; Latin-1
        // would split each of them in two.
        EXPECT_EQ(payables::LimpaNumeroTitulo(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.esperado));
    }
}

// All eight combinations of the three S/N flags, in the order open, settled, overdue. All set and
// none set both give an empty list, so neither combination selects a section.
TEST(RegraStatus, SecoesPorCombinacao) {
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        QStringList secoes;
    } casos[] = {
        {"S", "N", "N", {"A", "B"}}, {"S", "S", "N", {"F"}},      {"S", "N", "S", {"A"}}, {"N", "S", "N", {"D"}},
        {"N", "S", "S", {"C"}},      {"N", "N", "S", {"A", "C"}}, {"S", "S", "S", {}},    {"N", "N", "N", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aberto) + c.liquidado + c.vencido);
        EXPECT_EQ(payables::SecoesStatus(QString::fromLatin1(c.aberto), QString::fromLatin1(c.liquidado), QString::fromLatin1(c.vencido)),
                  c.secoes);
    }
}

// Ties go to the even last digit: 2.675 gives 2.68 and 2.665 gives 2.66. The double nearest to
// 2.675 lies slightly below it, so the tie has to be recognised in decimal terms. The first
// argument is the number of decimals.
TEST(ArredondaValor, MeiosParaOPar) {
    EXPECT_DOUBLE_EQ(payables::ArredondaValor(2, 2.675), 2.68);
    EXPECT_DOUBLE_EQ(payables::ArredondaValor(2, 2.665), 2.66);
    EXPECT_DOUBLE_EQ(payables::ArredondaValor(2, 10.004), 10.0);
}

// The number after the first separator grows by the step, and a further part follows a slash:
// "NF55-1-A" becomes "NF55-2/A". Without a separator the whole text is the number and the prefix
// is empty, so "5000" gives "-5001". An empty number counts as 1. One that is not numeric is
// replaced by the step, plus 1 for a contract: "NF-X" at step 2 gives "NF-3".
TEST(NumeroParcela, PorNumeroAtualEContador) {
    struct Caso {
        const char* atual;
        int passo;
        bool contrato;
        const char* esperado;
    } casos[] = {
        {"123/1", 1, false, "123-2"},     {"123/1", 2, false, "123-3"},   {"NF55-1-A", 1, false, "NF55-2/A"},
        {"NF55/1/A", 2, false, "NF55-3/A"}, {"5000", 1, false, "-5001"},  {"NF-X", 1, false, "NF-1"},
        {"NF-X", 1, true, "NF-2"},        {"NF-X", 2, true, "NF-3"},      {"NF-", 1, false, "NF-2"},
        {"OC- 7 -B-C", 1, false, "OC-8/B-C"}, {"MNT-100", 2, true, "MNT-102"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.atual) + " " + std::to_string(c.passo) + (c.contrato ? " contrato" : ""));
        EXPECT_EQ(payables::NumeroParcela(QString::fromUtf8(c.atual), c.passo, c.contrato), QString::fromUtf8(c.esperado));
    }
}

// Projected dates are always counted from the base, as days times step: 15 days at step 3 is 45
// days after 10 January, 24 February. A fixed date ignores both the days and the step.
TEST(VencimentoParcela, DataFixaEProjecaoDias) {
    using payables::PrazoParcela;
    const QDate base(2027, 1, 10);
    struct Caso {
        PrazoParcela prazo;
        int dias;
        int passo;
        QDate esperado;
    } casos[] = {
        {PrazoParcela::ProjecaoDias, 30, 1, QDate(2027, 2, 9)},  {PrazoParcela::ProjecaoDias, 30, 2, QDate(2027, 3, 11)},
        {PrazoParcela::ProjecaoDias, 15, 3, QDate(2027, 2, 24)}, {PrazoParcela::DataFixa, 30, 1, base},
        {PrazoParcela::DataFixa, 30, 4, base},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        EXPECT_EQ(payables::VencimentoParcela(c.prazo, base, c.dias, c.passo), c.esperado);
    }
}

TEST(LayoutMoedas, LinhasECaptionsDoResumo) {
    using payables::MoedasHistorico;
    // Only the arguments vary between cases. The currency codes follow from them: national is 1,
    // and foreign currency 1 is 2 when it has a symbol, otherwise 0. The title's own symbol is R$
    // for index 1 and US$ for any other index.
    auto moedas = [](bool config, const char* estrangeira1, int conta, const char* pag1, const char* pag2, int indice) {
        MoedasHistorico m;
        m.temConfiguracao = config;
        m.simboloNacional = QStringLiteral("R$");
        m.simboloEstrangeira1 = QString::fromUtf8(estrangeira1);
        m.contaMoedaInternacional = conta;
        m.simboloPagamento1 = QString::fromUtf8(pag1);
        m.simboloPagamento2 = QString::fromUtf8(pag2);
        m.indiceTitulo = indice;
        m.cifraTitulo = indice == 1 ? QStringLiteral("R$") : QStringLiteral("US$");
        m.moedaNacional = 1;
        m.moedaEstrangeira1 = *estrangeira1 ? 2 : 0;
        return m;
    };
    struct Caso {
        const char* nome;
        MoedasHistorico moedas;
        // national caption | foreign caption | foreign panels | line 1 | line 2 | open moves up | quotation of the day
        const char* esperado;
    } casos[] = {
        {"no switch row", moedas(false, "", 0, "", "", 1), "Moeda Nacional||0|-|-|1|0"},
        {"national title, nothing foreign", moedas(true, "", 0, "", "", 1), "Moeda Nacional (R$) |R$|0|-|-|1|0"},
        {"foreign currency 1 configured, no foreign payment", moedas(true, "US$", 0, "", "", 2),
         "Moeda Nacional (R$) |US$|1|Liquidado (US$) |-|0|0"},
        {"paid in two foreign currencies", moedas(true, "", 0, "US$", "€", 2),
         "Moeda Nacional (R$) |US$ (US$) |1|Liquidado (US$) |Liquidado (€) |0|1"},
        {"international account without foreign payment", moedas(true, "", 1, "", "", 1), "Moeda Nacional (R$) |R$ () |0|-|-|1|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const payables::LayoutHistorico l = payables::LayoutMoedas(c.moedas);
        // Flattens the layout into one text, so a failure shows all seven values together. A
        // hidden settled line is written as "-", which leaves its caption unchecked. The trailing
        // spaces in the captions are part of the comparison.
        const QString obtido = QStringList{l.captionNacional, l.captionEstrangeiro, QString::number(l.paineisEstrangeiros),
                                           l.liquidado1 ? l.captionLiquidado1 : QStringLiteral("-"),
                                           l.liquidado2 ? l.captionLiquidado2 : QStringLiteral("-"), QString::number(l.emAbertoSobe),
                                           QString::number(l.cotacaoDia)}
                                   .join(QLatin1Char('|'));
        EXPECT_EQ(obtido, QString::fromUtf8(c.esperado));
    }
}

}  // namespace
