/*
 * Calls four free functions with plain values and compares their answers, mostly through tables of
 * cases. The field checks return a RecusaCampo carrying the field and the message, while the check
 * of the nature returns the message alone; in both, empty text means accepted. The functions get
 * everything as arguments and the tests share no state, so they can run in any order.
 */
#include "src/outgoing/NotaAvulsaValidacao.h"

#include <QDate>

#include <gtest/gtest.h>

// The manual invoice record's checks before post without window or database: the
// required fields in their order, the rural-producer series at and beyond its bounds,
// and the NF-e purpose.

namespace {

using namespace outgoing;

// Only the first missing field is reported, so the rows fill in one field after another. A total
// of 0.0 counts as informed, since only null is missing: the fourth row passes it and stops at the
// currency. The last row is complete and gives empty texts.
TEST(NotaAvulsaValidacao, RequiredFieldsInTheirOrder) {
    const QVariant dia = QDate(2026, 5, 4);
    const QVariant nulo;
    struct Caso {
        QVariant emissao, saida, total, indice;
        const char* campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {nulo, nulo, nulo, nulo, "DATA_EMISSAO", "É necessário informar a Data de Emissão da Nota! Por favor, verifique!"},
        {dia, nulo, nulo, nulo, "DATA_SAIDA", "É necessário informar a Data de Saída da Nota! Por favor, verifique!"},
        {dia, dia, nulo, 1, "TOTAL_PRODUTOS", "É necessário informar o Total dos Produtos! Por favor, verifique!"},
        {dia, dia, 0.0, nulo, "CODIGO_INDICE", "É necessário informar a Moeda! Por favor, verifique!"},
        {dia, dia, 0.0, 1, "", ""},
    };
    for (const Caso& c : casos) {
        const RecusaCampo r = RecusaCamposObrigatorios(c.emissao, c.saida, c.total, c.indice);
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
}

// Both bounds belong to the range: 920 and 969 pass, 919 and 970 do not. A blank series passes,
// one that is not a number is refused, and without the producer flag series 1 is not checked at
// all.
TEST(NotaAvulsaValidacao, RuralProducerSeriesRange) {
    struct Caso {
        bool produtor;
        const char* serie;
        bool recusada;
    };
    const Caso casos[] = {
        {true, "920", false}, {true, "969", false}, {true, "919", true}, {true, "970", true},
        {true, "", false},    {true, "  ", false},  {true, "A1", true},  {false, "1", false},
    };
    for (const Caso& c : casos) {
        const RecusaCampo r = RecusaSerieProdutorRural(c.produtor, QString::fromLatin1(c.serie));
        EXPECT_EQ(r.recusada(), c.recusada) << c.serie;
        EXPECT_EQ(r.campo, c.recusada ? QStringLiteral("SERIE") : QString()) << c.serie;
    }
    EXPECT_EQ(RecusaSerieProdutorRural(true, QStringLiteral("970")).mensagem,
              QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, "
                             "verifique configuração nos Parametros Comerciais, aba Faturamento!"));
}

TEST(NotaAvulsaValidacao, PurposeOfTheNFe) {
    // With the first argument true, the given purpose is kept and an empty one becomes "2"; the
    // third argument does not matter.
    EXPECT_EQ(FinalidadeEmissao(true, QString(), false), QStringLiteral("2"));
    EXPECT_EQ(FinalidadeEmissao(true, QStringLiteral("3"), false), QStringLiteral("3"));
    EXPECT_EQ(FinalidadeEmissao(true, QStringLiteral("1"), true), QStringLiteral("1"));
    // With the first argument false, the given "2" is ignored and the third argument alone decides
    // between "1" and "3".
    EXPECT_EQ(FinalidadeEmissao(false, QStringLiteral("2"), false), QStringLiteral("1"));
    EXPECT_EQ(FinalidadeEmissao(false, QStringLiteral("2"), true), QStringLiteral("3"));
}

}  // namespace

// The recipient's state chooses the rule and the message: the company's own state accepts only DE,
// EX only EI and another state FE. So EI towards MS is refused with the text about the inside of
// the state, not the one about export.
TEST(NotaAvulsaValidacao, NatureAgainstTheStates) {
    const QString dentro = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    const QString exterior = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    const QString fora = QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    const struct {
        const char* destino;
        const char* tipo;
        QString recusa;
    } casos[] = {
        {"MS", "DE", {}}, {"MS", "FE", dentro}, {"MS", "EI", dentro}, {"SP", "FE", {}}, {"SP", "DE", fora},
        {"EX", "EI", {}}, {"EX", "DE", exterior}, {"", "DE", fora},  // no recipient's state: not within the company's
    };
    for (const auto& c : casos) {
        // Names the case in a failure, since the table's rows share a single assertion.
        SCOPED_TRACE(std::string(c.destino) + " " + c.tipo);
        EXPECT_EQ(outgoing::RecusaNaturezaPorEstado(QStringLiteral("MS"), QString::fromLatin1(c.destino), QString::fromLatin1(c.tipo)),
                  c.recusa);
    }
}
