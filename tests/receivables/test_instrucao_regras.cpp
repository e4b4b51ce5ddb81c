// The rules of collection instructions and of the title detail's tabs that need no
// database: the complement checks, the goods return's rounding, preselection and
// complement, the re-rating of a title moved to a bank-collection species, who may
// delete a comment, the currency panels, the approval colours and the CSV fields.

#include <gtest/gtest.h>

#include "src/frame/Rotinas.h"
#include "src/receivables/InstrucaoCobrancaRegras.h"
#include "src/receivables/TituloReceberCsv.h"
#include "src/receivables/TituloReceberDetalheRegras.h"

namespace {

using namespace receivables;

TEST(Truncar, TerceiraCasaDecide) {
    const struct {
        double valor, esperado;
    } casos[] = {{10.125, 10.13}, {10.124, 10.12}, {0.005, 0.01}, {7.0, 7.0}, {1234.567, 1234.57}, {2.994, 2.99}, {2.995, 3.00}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // What must agree is the result of Centavos on both sides, not the two raw doubles.
        EXPECT_EQ(Centavos(Truncar(c.valor)), Centavos(c.esperado));
    }
}

// An empty expected text means the complement is accepted. The same "-5" is refused under "N" and
// accepted under "C", so the kind decides and not the text. A date must exist in the calendar, and
// an empty mask counts as an invalid date, not as a complement left out.
TEST(ComplementoInstrucao, NumeroNegativoEDataInvalidaSaoRecusados) {
    const struct {
        const char* tipo;
        const char* texto;
        const char* erro;
    } casos[] = {
        {"N", "-5", "Não são permitidos valores negativos!"},
        {"N", "12,50", ""},
        {"N", "0", ""},
        {"D", "31/02/2026", "Data inválida. Por favor, verifique!"},
        {"D", "  /  /    ", "Data inválida. Por favor, verifique!"},
        {"D", "15/03/2026", ""},
        {"C", "-5", ""},
        {"V", ".", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.texto);
        // The kinds are plain ASCII, while the messages carry accents and must be read as UTF-8 to
        // compare equal.
        EXPECT_EQ(ErroComplementoInstrucao(QString::fromLatin1(c.tipo), QString::fromUtf8(c.texto)), QString::fromUtf8(c.erro));
    }
    // A number that is no number is a conversion failure, reported by the error window.
    EXPECT_THROW(ErroComplementoInstrucao(QStringLiteral("N"), QStringLiteral("abc")), EConvertError);
}

// The two methods work in opposite directions. Under METODO_C the mora stays a rate and the fine
// becomes an amount, 2000 x 2 / 100 = 40; otherwise the mora becomes an amount, 2000 x 0,033 / 100
// = 0,66, and the fine stays 2. The lower-case row shows that case is ignored for the mora, and an
// empty method gives the same figures as METODO_A.
TEST(ReTarifaTitulo, MoraEMultaPorMetodo) {
    // A title of 2.000,00 moved to a species of 0,033 % daily mora and 2 % fine.
    const struct {
        const char *mora, *multa;
        double esperadaMora, esperadaMulta;
    } casos[] = {
        {"METODO_C", "METODO_C", 0.033, 40.0},
        {"metodo_c", "METODO_A", 0.033, 2.0},
        {"METODO_A", "METODO_C", 0.66, 40.0},
        {"", "", 0.66, 2.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mora) + "/" + c.multa);
        const MoraMulta r = ReTarifaTitulo(2000.0, 0.033, 2.0, QString::fromLatin1(c.mora), QString::fromLatin1(c.multa));
        EXPECT_DOUBLE_EQ(r.mora, c.esperadaMora);
        EXPECT_DOUBLE_EQ(r.multa, c.esperadaMulta);
    }
}

// The codes are given by position, so they must follow the member order of InstrucoesDevolucao.
// They are all different, which lets a wrong choice show up as a wrong number.
InstrucoesDevolucao codigos() { return {11, 10, 13, 12, 14, 15, 21, 23}; }

// A weight break wins over the extension: its first row has extension 0 and still gives 14, not
// 11. Otherwise extension 0 picks 11 or 13 and extension 1 picks 10 or 12, electronic first. Type
// 8 has its own pair, 21 and 23. Type 3, a missing extension or a missing species row preselects
// nothing.
TEST(InstrucaoDevolucao, PreSelecaoPorTipoExtensaoEEspecie) {
    const struct {
        const char* nome;
        int tipo, extensao;
        bool quebra, existe, eletronica;
        QVariant esperada;
    } casos[] = {
        {"quebra de peso eletrônica", 0, 0, true, true, true, 14},
        {"quebra de peso depósito", 0, 1, true, true, false, 15},
        {"classificação", 6, -1, false, true, true, 14},
        {"devolução parcial eletrônica", 0, 0, false, true, true, 11},
        {"devolução parcial depósito", 0, 0, false, true, false, 13},
        {"refaturamento integral eletrônico", 1, 1, false, true, true, 10},
        {"refaturamento integral depósito", 1, 1, false, true, false, 12},
        {"sem extensão", 0, -1, false, true, true, QVariant()},
        {"outra venda eletrônica", 8, 1, false, true, true, 21},
        {"outra venda depósito", 8, 1, false, true, false, 23},
        {"bonificação", 3, 1, false, true, true, QVariant()},
        {"espécie sem linha", 0, 1, false, false, true, QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ContextoDevolucao ctx;
        ctx.tipo = c.tipo;
        ctx.extensao = c.extensao;
        ctx.quebraPeso = c.quebra;
        const QVariant r = InstrucaoDevolucao(ctx, codigos(), c.existe, c.eletronica);
        // A null QVariant converts to 0, so nullness is compared on its own and the number is read
        // when one is expected.
        EXPECT_EQ(r.isNull(), c.esperada.isNull());
        if (!c.esperada.isNull()) {
            EXPECT_EQ(r.toInt(), c.esperada.toInt());
        }
    }
}

// The whole return takes 1000,50 + 234,10 = 1234,60, capped by the open value: with 800,25 open it
// gives 800,25. In the grouped case 350 - 100 = 250 is less than the discount of 300, so 250 is
// used; with 1000 - 100 = 900 the 300 fits. The partial and grouped results carry no thousands
// separator or fixed decimals.
TEST(ComplementoDevolucao, PorComposicaoExtensaoEAgrupamento) {
    const struct {
        const char* nome;
        const char* composicao;
        int tipo, extensao, agrupamento;
        double aberto, abatimento, valor;
        const char* esperado;
    } casos[] = {
        {"composição O trunca o sobrepreço", "O", 0, 1, 0, 5000, 0, 5000, "10,13"},
        {"integral cabe no aberto", "N", 0, 1, 0, 5000, 0, 5000, "1.234,60"},
        {"integral maior que o aberto", "N", 0, 1, 0, 800.25, 0, 5000, "800,25"},
        {"bonificação usa o desconto 2", "N", 3, 0, 0, 5000, 0, 5000, "1.234,60"},
        {"parcial usa o total geral", "N", 0, 0, 0, 5000, 0, 5000, "4321,5"},
        {"agrupado com valor abaixo do abatido", "N", 0, 1, 1, 350, 100, 350, "250"},
        {"agrupado com valor suficiente", "N", 0, 1, 1, 1000, 100, 1000, "300"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ContextoDevolucao ctx;
        ctx.composicao = QString::fromLatin1(c.composicao);
        ctx.tipo = c.tipo;
        ctx.extensao = c.extensao;
        ctx.agrupamento = c.agrupamento;
        // Each amount leads to a different text, so a complement taken from the wrong field cannot
        // pass by chance.
        ctx.descontoSobrepreco = 10.125;
        ctx.totalDesconto2 = 1000.50;
        ctx.totalValorIcmsSt = 234.10;
        ctx.totalGeral = 4321.5;
        ctx.totalDesconto = 300;
        EXPECT_EQ(ComplementoDevolucao(ctx, c.aberto, c.abatimento, c.valor), QString::fromLatin1(c.esperado));
    }
}

// Each switch serves its own group: the author needs permiteAutor and a collection user needs
// permiteOutros. Being the author does not help when the second switch alone is on, nor the
// reverse. With both off, even an author who is also a collection user is refused.
TEST(ComentarioTitulo, QuemPodeExcluir) {
    const struct {
        bool permiteAutor, permiteOutros, autor, cobranca, pode;
    } casos[] = {
        {true, false, true, false, true},   {true, false, false, true, false}, {true, false, false, false, false},
        {false, true, true, false, false},  {false, true, false, true, true},  {false, true, false, false, false},
        {true, true, true, false, true},    {true, true, false, true, true},   {true, true, false, false, false},
        {false, false, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.permiteAutor << c.permiteOutros << c.autor << c.cobranca);
        EXPECT_EQ(PodeExcluirComentario(c.permiteAutor, c.permiteOutros, c.autor, c.cobranca), c.pode);
    }
}

// With a foreign currency the national panel shrinks from 608 to 409 and ends at 185 + 409 = 594,
// which leaves 8 before the quotation panel at 602.
TEST(PaineisMoeda, NacionalLargoOuTresLadoALado) {
    const PosicaoPaineisMoeda nacional = PaineisMoeda(false);
    EXPECT_EQ(nacional.nacionalWidth, 608);
    const PosicaoPaineisMoeda estrangeira = PaineisMoeda(true);
    EXPECT_EQ(estrangeira.nacionalLeft, 185);
    EXPECT_EQ(estrangeira.nacionalWidth, 409);
    EXPECT_EQ(estrangeira.cotacaoLeft, 602);
    EXPECT_EQ(estrangeira.estrangeiraLeft, 680);
}

// A TColor holds blue, green and red from the high byte down, so 0x00FFFF is yellow and 0x0000FF
// is red. The unknown "X" falls back to the colours of "P".
TEST(SituacaoAprovacao, CoresPorSituacao) {
    const struct {
        const char* situacao;
        ui::TColor fundo, fonte;
    } casos[] = {{"N", 0x00FFFF, ui::clBlack}, {"A", 0x0F9E00, ui::clWhite}, {"R", 0x0000FF, ui::clWhite},
                 {"P", 0xE4782B, ui::clWhite}, {"X", 0xE4782B, ui::clWhite}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        const CorSituacao cor = CorSituacaoAprovacao(QString::fromLatin1(c.situacao));
        EXPECT_EQ(cor.fundo, c.fundo);
        EXPECT_EQ(cor.fonte, c.fonte);
    }
}

// A comma, a quote or a line break puts the field in quotes, and inner quotes are doubled. A
// semicolon does not, since the comma is the separator.
TEST(CsvTitulos, CamposComSeparadorVaoEntreAspas) {
    EXPECT_EQ(CampoCsv(QStringLiteral("Frigorífico Boi Bom, Ltda")), QStringLiteral("\"Frigorífico Boi Bom, Ltda\""));
    EXPECT_EQ(CampoCsv(QStringLiteral("Diz \"olá\"")), QStringLiteral("\"Diz \"\"olá\"\"\""));
    EXPECT_EQ(CampoCsv(QStringLiteral("linha\r\nnova")), QStringLiteral("\"linha\r\nnova\""));
    EXPECT_EQ(CampoCsv(QStringLiteral("Couros; sebo")), QStringLiteral("Couros; sebo"));
    EXPECT_EQ(ValorCsv(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(ValorCsv(0), QStringLiteral("0.00"));
    // Values are rounded to two places, here from -3.456, and written with a point and no
    // thousands separator.
    EXPECT_EQ(ValorCsv(-3.456), QStringLiteral("-3.46"));
}

}  // namespace
