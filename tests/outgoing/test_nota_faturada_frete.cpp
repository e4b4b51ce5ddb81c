// The freight button of a shipping list's invoices on the demo plant (shipping list
// 997801 of db/demo/99_fretes_ctrc_detalhe.sql: hauled by the plant's own transport
// company, invoices 7811 and 7812 without freight bills): it asks for a selection and
// opens the generation for the invoices selected.

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/freight/U_GerarFrete.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

TEST(NotaFaturadaFrete, TheFreightButtonNeedsASelectionAndGeneratesForTheSelectedInvoices) {
    TestDatabase base(TestDatabase::Template::Demo);
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 997801));
    auto* lista = ui::Create<TF_Nota_Faturada>(nullptr);
    lista->Show();
    ASSERT_EQ(lista->Q_Nota_Fiscal.RecordCount(), 2);
    ASSERT_TRUE(lista->b_ctrc->Visible());
    ASSERT_TRUE(lista->b_ctrc->Enabled());
    EXPECT_EQ(lista->b_ctrc->Caption(), QStringLiteral("Gerar CTRC"));

    lista->b_ctrc->Click();
    EXPECT_EQ(seam.Texts().value(0), QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(seam.shownForms.empty());

    lista->b_seleciona_todos->Click();
    RomaneioFrete recebido;
    double pesoNotas = -1;
    seam.OnShowModal([&](QWidget& janela) {
        auto& gerar = dynamic_cast<TF_GerarFrete&>(janela);
        recebido = gerar.Romaneio;
        pesoNotas = gerar.NumEdit4->Value();
        return int(ui::mrCancel);
    });
    lista->b_ctrc->Click();
    ASSERT_EQ(recebido.Notas.size(), 2u);
    EXPECT_EQ(recebido.SEQUENCIAL_ROMANEIO.toDouble(), 997801.0);
    EXPECT_EQ(recebido.frete, QStringLiteral("E"));
    EXPECT_EQ(recebido.Empresa.toInt(), 1);
    EXPECT_EQ(pesoNotas, 2000.0);
    // Nothing generated: the dialog was left without "Gerar Frete".
    EXPECT_EQ(lista->b_ctrc->Caption(), QStringLiteral("Gerar CTRC"));
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pec.frete_ctrc where sequencial_romaneio = 997801")).toInt(), 0);
    if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
    lista->Free();
    RomaneioCorrente.Limpa();
    nota_saida::Libera();
}

}  // namespace
