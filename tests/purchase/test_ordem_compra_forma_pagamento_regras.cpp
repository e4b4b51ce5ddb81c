// The payment terms' own rules: the 100 % ceiling of the saved lines, when a due date
// follows a newly chosen form, the account a line is charged to and the minimum term.

#include <gtest/gtest.h>

#include "src/purchase/OrdemCompraFormaPagamentoRegras.h"

namespace {

using namespace ordem_compra;

TEST(FormaPagamentoRegras, SomaDasLinhasGravadasAteCem) {
    struct Caso {
        const char* nome;
        double soma;
        double percentual;
        bool nova;
        double anterior;
        bool ultrapassa;
    } casos[] = {
        {"60_30_nova_10", 90, 10, true, 0, false},
        {"60_30_nova_10_01", 90, 10.01, true, 0, true},
        {"altera_30_para_40", 90, 40, false, 30, false},
        {"altera_30_para_40_01", 90, 40.01, false, 30, true},
        {"tercos_ao_centesimo", 66.66, 33.34, true, 0, false},
        {"primeira_linha_100", 0, 100, true, 0, false},
        {"altera_unica_de_100_para_100", 100, 100, false, 100, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The expected results follow from adding the new percentage to the saved sum and, on an
        // edited line, first taking out that line's previous value. With 90 saved, changing 30 to
        // 40 gives 90 - 30 + 40 = 100 and fits, while 40.01 gives 100.01 and exceeds. Exactly 100
        // is still allowed.
        EXPECT_EQ(SomaPercentualUltrapassa(c.soma, c.percentual, c.nova, c.anterior), c.ultrapassa);
    }
}

TEST(FormaPagamentoRegras, VencimentoSoSegueAFormaQuandoMudamOsDias) {
    const QVariant data(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    struct Caso {
        const char* nome;
        QVariant data, anteriores, novos;
        bool recalcula;
    } casos[] = {
        {"sem_data", QVariant(), 15, 15, true},
        {"mesmos_dias", data, 30, 30, false},
        {"outros_dias", data, 15, 30, true},
        {"primeira_forma", data, QVariant(), 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A missing date forces a recalculation even when the days are equal. With a date present,
        // a change of days decides, and a null previous value counts as different from 0, so the
        // first form chosen still sets the date.
        EXPECT_EQ(RecalculaVencimento(c.data, c.anteriores, c.novos), c.recalcula);
    }
    // The days are calendar days across the month end: 2026 has 28 days in February, so 20
    // February plus 15 lands on 7 March.
    EXPECT_EQ(VencimentoPorDias(QDate(2026, 2, 20), 15), QDate(2026, 3, 7));
}

TEST(FormaPagamentoRegras, ContaDaLinhaETextoDoPrazoMinimo) {
    // The flag in the first argument wins over the form: 3102 is returned although the form is VI.
    // Without it VI takes 3001, and both PR and an empty form take 3002.
    EXPECT_EQ(ContaEmpenhoLinha(true, 3102, QStringLiteral("VI"), 3001, 3002), QVariant(3102));
    EXPECT_EQ(ContaEmpenhoLinha(false, 3102, QStringLiteral("VI"), 3001, 3002), QVariant(3001));
    EXPECT_EQ(ContaEmpenhoLinha(false, 3102, QStringLiteral("PR"), 3001, 3002), QVariant(3002));
    EXPECT_EQ(ContaEmpenhoLinha(false, 3102, QString(), 3001, 3002), QVariant(3002));

    struct Caso {
        const char* nome;
        QVariant padrao, daConta;
        double dias;
        const char* mensagem;
    } casos[] = {
        {"padrao_acima", 10, QVariant(), 0,
         "A data informada deverá ser maior que 10 dias! Por favor, verifique a configuração nos Parametros Financeiros, "
         "Guia Vencimentos! "},
        {"padrao_igual", 10, QVariant(), 10, ""},
        {"conta_acima_mesmo_com_padrao_menor", 0, 20, 15,
         "Para a conta contabil 3002 a data informada deverá ser maior que 20 dias! Por favor, verifique a configuração nos "
         "Parametros Financeiros, Guia Vencimentos!"},
        {"conta_atendida_padrao_ignorado", 40, 5, 15, ""},
        {"sem_minimo", QVariant(), QVariant(), 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The account's own minimum, when present, replaces the default instead of being combined
        // with it: 15 days fail against 20 although the default is 0, and pass against 5 although
        // the default is 40. Equality passes, despite the text saying "maior que".
        EXPECT_EQ(MensagemPrazoMinimo(3002, c.padrao, c.daConta, c.dias), QString::fromUtf8(c.mensagem));
    }
}

TEST(FormaPagamentoRegras, TextoETipoDaForma) {
    EXPECT_EQ(DescricaoFormaPagamento(QStringLiteral("VI")), QStringLiteral("A Vista"));
    EXPECT_EQ(DescricaoFormaPagamento(QStringLiteral("PR")), QStringLiteral("A Prazo"));
    EXPECT_EQ(DescricaoFormaPagamento(QStringLiteral("XX")), QString());
    EXPECT_EQ(TipoFormaPagamento(QStringLiteral("A Prazo"), QStringLiteral("VI")), QStringLiteral("PR"));
    EXPECT_EQ(TipoFormaPagamento(QStringLiteral("A Vista"), QStringLiteral("PR")), QStringLiteral("VI"));
    // An unknown text leaves the type passed as second argument unchanged, whereas an unknown code
    // in DescricaoFormaPagamento gives an empty text.
    EXPECT_EQ(TipoFormaPagamento(QStringLiteral("Outra"), QStringLiteral("PR")), QStringLiteral("PR"));
}

}  // namespace
