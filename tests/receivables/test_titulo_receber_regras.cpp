// The receivable list's rules that need no database: the status boxes' sections, the
// search's operator and bound value per field, the grid colours, the status boxes'
// keeping one checked, the issue-date window and the installment numbers.

#include <QDate>

#include <gtest/gtest.h>

#include "src/frame/PesquisaTitulos.h"
#include "src/frame/Rotinas.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

namespace {

TEST(SecoesStatusReceber, AsOitoCombinacoes) {
    struct Caso {
        const char *a, *l, *v;
        QStringList secoes;
    };
    const Caso casos[] = {
        {"S", "N", "N", {"A", "B"}}, {"S", "S", "N", {"F"}}, {"S", "N", "S", {"A"}}, {"N", "S", "N", {"D"}},
        {"N", "S", "S", {"C"}},      {"N", "N", "S", {"A", "C"}}, {"S", "S", "S", {}}, {"N", "N", "N", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.a) + c.l + c.v);
        EXPECT_EQ(titulos::SecoesStatus(QString::fromLatin1(c.a), QString::fromLatin1(c.l), QString::fromLatin1(c.v)), c.secoes);
    }
}

TEST(PesquisaReceber, OperadorEValorPorCampo) {
    struct Caso {
        int campo;
        const char* item;
        const char* texto;
        const char* operador;  // "" refused
        QVariant valor;        // null: not bound (refused operator)
    };
    const Caso casos[] = {
        {0, "Iniciado", "12", "LIKE", QStringLiteral("12%")},
        {0, "Contendo", "rc-10", "LIKE", QStringLiteral("%RC-10%")},
        {0, "Finalizado", "-1", "LIKE", QStringLiteral("%-1")},
        {0, "<>", "RC-1001-1", "<>", QStringLiteral("RC-1001-1")},
        {1, "Iniciado", "12", "", QVariant()},
        {1, "=", "74001", "=", 74001.0},
        {6, ">=", "12045", ">=", 12045.0},
        {8, "<", "05/01/2027", "<", QDate(2027, 1, 5)},
        {11, "=", "12.500,00", "=", 12500.0},
        {14, "=", "sem número", "=", 0.0},
        {17, ">", "abc", ">", 0.0},
        {15, "=", "26501", "=", QStringLiteral("26501")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const QString item = QString::fromLatin1(c.item);
        EXPECT_EQ(receivables::OperadorReceber(c.campo, item), QString::fromLatin1(c.operador));
        if (c.valor.isNull()) continue;
        const QString valor = titulos::ValorPesquisa(QString::fromUtf8(c.texto), item, titulos::CaixaPesquisa::Maiusculas);
        EXPECT_EQ(receivables::ValorCampoReceber(c.campo, valor), c.valor);
    }
    // A number or date field that cannot convert fails as a conversion.
    EXPECT_THROW(receivables::ValorCampoReceber(1, QStringLiteral("12a")), EConvertError);
    EXPECT_THROW(receivables::ValorCampoReceber(7, QStringLiteral("31/02/2026")), EConvertError);
    EXPECT_EQ(receivables::OperadorReceber(18, QStringLiteral("=")), QString());
    EXPECT_EQ(receivables::OperadorReceber(0, QStringLiteral("LIKE; DROP")), QString());
}

TEST(PesquisaReceber, OperadorNaSecao) {
    QStringList sql{QStringLiteral("   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO == :NUMERO_TITULO /*CRITERIO-00(F)*/"),
                    QStringLiteral("   /*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER == :CHAVE /*CRITERIO-01(F)*/")};
    titulos::AplicaOperadorPesquisa(sql, QStringLiteral("/*CRITERIO-00(I)*/"), QStringLiteral("LIKE"), QStringLiteral("=="));
    EXPECT_EQ(sql[0], QStringLiteral("   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO LIKE :NUMERO_TITULO /*CRITERIO-00(F)*/"));
    EXPECT_TRUE(sql[1].contains(QStringLiteral(" == :CHAVE")));
}

TEST(GradeReceber, CoresDasLinhas) {
    const QDate hoje(2026, 12, 18);
    EXPECT_EQ(receivables::CorLinhaTitulo(true, false, hoje.addDays(-3), hoje), ui::clWhite);
    EXPECT_EQ(receivables::CorLinhaTitulo(false, false, hoje.addDays(-1), hoje), ui::clRed);
    EXPECT_EQ(receivables::CorLinhaTitulo(false, false, hoje, hoje), ui::clBlue);
    EXPECT_EQ(receivables::CorLinhaTitulo(false, true, hoje.addDays(-30), hoje), ui::clBlack);
}

TEST(StatusReceber, UmaCaixaSempreMarcada) {
    EXPECT_EQ(receivables::CaixaStatusAMarcar(0, false, false, false), 1);  // "Abertos" unchecked: "Liquidados"
    EXPECT_EQ(receivables::CaixaStatusAMarcar(1, false, false, false), 0);
    EXPECT_EQ(receivables::CaixaStatusAMarcar(2, false, false, false), 0);
    EXPECT_EQ(receivables::CaixaStatusAMarcar(0, false, true, false), -1);
}

TEST(EmissaoAvulsa, JanelaNosLimites) {
    const QDate hoje(2026, 12, 18);
    EXPECT_TRUE(titulos::RecusaDataEmissao(5, hoje, hoje.addDays(-5)).isEmpty());
    EXPECT_TRUE(titulos::RecusaDataEmissao(5, hoje, hoje).isEmpty());
    EXPECT_EQ(titulos::RecusaDataEmissao(5, hoje, hoje.addDays(-6)),
              QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 13/12/2026 e 18/12/2026"));
    EXPECT_FALSE(titulos::RecusaDataEmissao(5, hoje, hoje.addDays(1)).isEmpty());
}

TEST(ParcelasReceber, NumerosDasParcelas) {
    struct Caso {
        const char* numero;
        int passo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"123-1", 1, "123-2"}, {"123-1", 3, "123-4"}, {"500/1/A", 1, "500-2/A"}, {"500/1/A", 2, "500-3/A"},
        {"500", 1, "-501"},    {"ABC-X", 1, "ABC-1"}, {"ABC-X", 2, "ABC-2"},     {"NF-", 1, "NF-2"},
    };
    for (const Caso& c : casos) EXPECT_EQ(titulos::NumeroParcela(QString::fromLatin1(c.numero), c.passo, false), QString::fromLatin1(c.esperado)) << c.numero;
}

}  // namespace
