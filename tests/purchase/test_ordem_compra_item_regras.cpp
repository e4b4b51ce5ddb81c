// The price situation of an order item under each regime, one row per boundary:
// quota prices cash 300,00 and term 310,00 (unless the row says otherwise), a release
// replacing the allowed price of its own payment form only, the origination table's
// base 300 and margin 15. Expected values worked out by hand from the rules.

#include <gtest/gtest.h>

#include "src/purchase/OrdemCompraItemRegras.h"
#include "tests/frame/PrintQt.h"

using namespace ordem_compra;

namespace {

struct CasoCota {
    const char* nome;
    const char* metodo;
    CotaPreco cota;
    LiberacaoPreco liberacao;
    const char* forma;
    double valor;
    const char* situacao;  // empty when refused
    const char* mensagem;  // empty when accepted
};

const CotaPreco cota{true, 300, 310};
const CotaPreco semCota{};
const LiberacaoPreco semLiberacao{};
const LiberacaoPreco liberaVista{true, QStringLiteral("VI"), 305};
const LiberacaoPreco liberaPrazo{true, QStringLiteral("PR"), 318.5};

const CasoCota casosCota[] = {
    // Method "G": above the allowed price is refused, with the allowed price in the message.
    {"G_vista_igual_cota", "G", cota, semLiberacao, "VI", 300, "O", ""},
    {"G_vista_um_centavo_acima", "G", cota, semLiberacao, "VI", 300.01, "",
     "Valor ultrapassa a Cota! O Valor à Vista permitido é 300,00"},
    {"G_prazo_igual_cota", "G", cota, semLiberacao, "PR", 310, "O", ""},
    {"G_prazo_acima", "G", cota, semLiberacao, "PR", 310.01, "", "Valor ultrapassa a Cota! O Valor à Prazo permitido é 310,00"},
    {"G_vista_liberado_igual_liberacao", "G", cota, liberaVista, "VI", 305, "L", ""},
    {"G_vista_acima_liberacao", "G", cota, liberaVista, "VI", 305.01, "",
     "Valor ultrapassa a Cota! O Valor à Vista permitido é 305,00"},
    // A cash release leaves the term price allowed at the quota's.
    {"G_prazo_com_liberacao_a_vista", "G", cota, liberaVista, "PR", 311, "",
     "Valor ultrapassa a Cota! O Valor à Prazo permitido é 310,00"},
    {"G_prazo_liberado", "G", cota, liberaPrazo, "PR", 318.5, "L", ""},
    {"G_prazo_abaixo_da_cota_com_liberacao", "G", cota, liberaPrazo, "PR", 309, "O", ""},
    {"G_sem_cota", "G", semCota, semLiberacao, "VI", 1, "", "Não existe Cota para esta data! "},
    {"G_milhar_formatado", "G", CotaPreco{true, 1234.5, 1300}, semLiberacao, "VI", 1300, "",
     "Valor ultrapassa a Cota! O Valor à Vista permitido é 1.234,50"},
    // Other methods: never refused, waiting for a release instead.
    {"F_vista_igual_cota", "F", cota, semLiberacao, "VI", 300, "O", ""},
    {"F_vista_acima", "F", cota, semLiberacao, "VI", 300.01, "A", ""},
    {"F_vista_liberado", "F", cota, liberaVista, "VI", 304, "L", ""},
    {"F_vista_acima_liberacao", "F", cota, liberaVista, "VI", 306, "A", ""},
    {"F_prazo_liberado", "F", cota, liberaPrazo, "PR", 315, "L", ""},
    {"F_sem_cota", "F", semCota, semLiberacao, "VI", 0, "A", ""},
    {"metodo_vazio_sem_cota", "", semCota, liberaVista, "VI", 100, "A", ""},
};

class SituacaoCota : public ::testing::TestWithParam<CasoCota> {};

TEST_P(SituacaoCota, ConformeAFormaEALiberacao) {
    const CasoCota& c = GetParam();
    const SituacaoPreco r =
        SituacaoPrecoCota(QString::fromUtf8(c.metodo), c.cota, c.liberacao, QString::fromUtf8(c.forma), c.valor);
    EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao));
    EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(r.recusado(), *c.mensagem != '\0');
}

INSTANTIATE_TEST_SUITE_P(Regimes, SituacaoCota, ::testing::ValuesIn(casosCota),
                         [](const ::testing::TestParamInfo<CasoCota>& i) { return std::string(i.param.nome); });

TEST(SituacaoOriginacao, BaseMargemEAcima) {
    struct {
        double valor;
        const char* esperado;
    } casos[] = {{250, "PO"}, {300, "PO"}, {300.01, "DM"}, {315, "DM"}, {315.01, "AM"}, {400, "AM"}};
    for (const auto& c : casos)
        EXPECT_EQ(SituacaoPrecoOriginacao(300, 15, c.valor), QString::fromUtf8(c.esperado)) << c.valor;
    // Without a margin the base is the only step.
    EXPECT_EQ(SituacaoPrecoOriginacao(300, 0, 300.01), QStringLiteral("AM"));
}

TEST(SituacaoOriginacao, DescricoesDasSituacoes) {
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("O")), QStringLiteral("Ok"));
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("L")), QStringLiteral("Liberado"));
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("A")), QStringLiteral("Ag. Liberação"));
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("PO")), QStringLiteral("Preço Ok"));
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("DM")), QStringLiteral("Preço Dentro da Margem"));
    EXPECT_EQ(DescricaoSituacao(QStringLiteral("AM")), QStringLiteral("Preço Acima da Margem"));
}

}  // namespace
