// The EPEC contingency watch of the console on a clone of the demo plant: the alert
// bar counts the company's EPEC NF-e in processing in the mode Normal and is left as it
// stands in any other mode.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

class ContingenciaEPEC : public ::testing::Test {
public:
    void SetUp() override {
        console = ui::Create<TF_eDoc>(nullptr);
        base.exec(QStringLiteral(
            "update orbex_nfe.parametros set ativa_controle_epec = 1, controle_epec_intervalo = 5 where codigo_empresa = 1;"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"
            // Two EPEC notes waiting, one authorised, one of another company, one without key.
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
            "  situacao, forma_emissao, data_criacao, chave_acesso) values"
            "  (995001, 1, 6001, '1', 'NFE', 'P', 4, now(), '50261211222333000181550010000060014000060013'),"
            "  (995002, 1, 6002, '1', 'NFE', 'P', 4, now(), '50261211222333000181550010000060024000060023'),"
            "  (995003, 1, 6003, '1', 'NFE', 'A', 4, now(), '50261211222333000181550010000060034000060033'),"
            "  (995004, 2, 6004, '1', 'NFE', 'P', 4, now(), '50261299888777000166550010000060044000060043'),"
            "  (995005, 1, 6005, '1', 'NFE', 'P', 4, now(), null);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida)"
            "  values (995001, 1, 6001, 995001, 990001, 990001, 26501, date_trunc('day', now()));"));
        InsereClausulaIn(14, 990001.0);
    }
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

TEST_F(ContingenciaEPEC, BarraContaAsPendentesNoModoNormal) {
    bool visivel = false;
    QString texto;
    bool timer = false;
    seam.OnShowModal([&](QWidget& w) {
        visivel = console->pnlAlerta->isVisibleTo(&w);
        texto = console->lblContingencia->Caption();
        timer = console->TimerStandBy.Enabled();
        // One authorised later: the timer's next tick counts one.
        base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 995002"));
        console->TimerStandByTimer(nullptr);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(timer);
    EXPECT_EQ(texto, "Documentos em Contingência não Autorizados: 2 (Transmitir)");
    EXPECT_EQ(console->lblContingencia->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
}

TEST_F(ContingenciaEPEC, NenhumaPendenteEscondeABarra) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal in (995001, 995002)"));
    bool visivel = true;
    seam.OnShowModal([&](QWidget& w) {
        visivel = console->pnlAlerta->isVisibleTo(&w);
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_FALSE(visivel);
}

TEST_F(ContingenciaEPEC, OutroModoDeixaABarraComoEsta) {
    manager->defineModo(QStringLiteral("EPEC"));
    bool visivel = true;
    QString texto;
    seam.OnShowModal([&](QWidget& w) {
        edoc::TFormaEmissao forma;
        console->formaEmissaoSelecionada(forma);
        EXPECT_EQ(forma.codigo, 4);
        visivel = console->pnlAlerta->isVisibleTo(&w);
        texto = console->lblContingencia->Caption();
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_FALSE(visivel);
    EXPECT_EQ(texto, "Documentos em Contingência não Autorizados: %s (Transmitir)");
}

}  // namespace
