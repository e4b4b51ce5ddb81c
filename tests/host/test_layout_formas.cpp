// The layout check over the forms the module creates but never shows: they hold a
// report, a web-service client, the receipts of a payment or the hidden list of the
// receivable titles' detail, so no picture program can save them. Built on the demo
// plant at their opening size and laid out offscreen, each must show no breach should
// a screen ever show it. Every window the module shows is checked by the picture
// programs (tests/support/FotografiasDemo.h), the base forms by the forms' gallery.

#include <QApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LayoutCheck.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_Rel_DivergenciaHomologacao.h"
#include "src/forms/C_PesquisaGlobal5Report.h"
#include "src/forms/C_Print_Form5.h"
#include "src/forms/U_RelatorioExportar.h"
#include "src/frame/U_Biblioteca.h"
#include "src/integration/U_CEP.h"
#include "src/integration/U_SEFAZ.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "src/purchase/U_OrdemCompraDetalheRomaneioAbate.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace {

template <class Forma>
std::function<ui::TForm*()> forma() {
    return [] { return ui::Create<Forma>(nullptr); };
}

TEST(LayoutFormas, TheFormsTheModuleNeverShowsLayOutWithoutABreach) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
    const std::vector<std::pair<const char*, std::function<ui::TForm*()>>> formas{
        {"TF_OrdemCompraDetalheRomaneioAbate", forma<TF_OrdemCompraDetalheRomaneioAbate>()},
        {"TF_Rel_DivergenciaHomologacao", forma<TF_Rel_DivergenciaHomologacao>()},
        {"TF_SEFAZ", forma<TF_SEFAZ>()},
        {"TF_CEP", forma<TF_CEP>()},
        {"TF_Titulo_Pagar_DataPagamento", forma<TF_Titulo_Pagar_DataPagamento>()},
        {"TF_Titulo_Receber_Novo", forma<TF_Titulo_Receber_Novo>()},
        {"TF_eDocImpressaoBoleto", forma<TF_eDocImpressaoBoleto>()},
        {"TF_RelatorioExportar", forma<TF_RelatorioExportar>()},
        {"TF_Print_Form5", forma<TF_Print_Form5>()},
    };
    for (const auto& [nome, cria] : formas) {
        SCOPED_TRACE(nome);
        ui::TForm* janela = nullptr;
        try {
            janela = cria();
            janela->Show();
            ui::ProcessMessages();
        } catch (const std::exception& erro) {
            ADD_FAILURE() << erro.what();
            if (janela != nullptr) janela->Free();
            continue;
        }
        EXPECT_FALSE(janela->size().isEmpty());
        for (const ui::LayoutBreach& falha : ui::LayoutBreaches(*janela))
            ADD_FAILURE() << ui::Describe(falha).toStdString();
        janela->Hide();
        janela->Free();
    }
    // The report search has no caller yet: opened as a caller would open it, on the
    // banks with several rows to choose.
    auto* pesquisa = ui::Create<TF_PesquisaGlobal5Report>(nullptr);
    pesquisa->parametrosPesquisa.Sql = QStringLiteral("select codigo_banco, nome from orbex_fin.banco order by nome");
    pesquisa->parametrosPesquisa.utilizaMultiplasSelecao = true;
    int vistas = 0;
    seam.OnShowModal([&](QWidget& janela) {
        ++vistas;
        for (const ui::LayoutBreach& falha : ui::LayoutBreaches(janela))
            ADD_FAILURE() << ui::Describe(falha).toStdString();
        return int(ui::mrCancel);
    });
    pesquisa->Open();
    pesquisa->Free();
    EXPECT_EQ(vistas, 1);
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
}

}  // namespace
