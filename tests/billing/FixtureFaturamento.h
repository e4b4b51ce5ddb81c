#pragma once

// The incoming-billing module opened on a fresh clone of the demo plant as the host
// opens it: the host's own connection handed over by DBSync, then Ex_F_Faturamento
// without waiting, in-process with the scripted seam; LibExit and FinalizaModulo at
// the end. A fixture that adds rows does so in its own SetUp before calling this one
// (the module reads some of them as it opens); one that needs a step between DBSync
// and the opening calls entregaConexao and abreModulo itself.
//
// Besides, the walk from the main window's list to the billing detail of an order
// ("&Detalhe") and on to the settlement detail (new or alter), each with the steps
// of a test run while the window is shown.

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/support/HostConnection.h"
#include "tests/support/TestDatabase.h"

namespace testsupport {

class FixtureFaturamento : public ::testing::Test {
protected:
    void SetUp() override {
        entregaConexao();
        abreModulo();
    }
    void TearDown() override {
        faturamento::LibExit();
        faturamento::FinalizaModulo();
    }

    // DBSync with the host's connection.
    void entregaConexao() { faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get())); }
    // The main window opened without waiting.
    void abreModulo() {
        faturamento::Ex_F_Faturamento(false);
        janela = F_FaturamentoEntrada;
        ASSERT_NE(janela, nullptr);
    }

    // Lists the orders slaughtered from `dias` days ago to today and opens the billing
    // detail of `ordem`; `passos` drive it while it is shown, and it leaves without its
    // close checks (the tests that need them call them).
    void abreDetalhe(qint64 ordem, const std::function<void(TF_FaturamentoDetalhe&)>& passos, int dias = 0) {
        TF_FaturamentoPesquisa* pesquisa = janela->Pesquisa();
        pesquisa->AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-dias));
        pesquisa->SpeedButton1->Click();
        ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem)) << ordem;
        bool mostrado = false;
        seam.OnShowModal([&](QWidget& form) {
            auto* detalhe = dynamic_cast<TF_FaturamentoDetalhe*>(&form);
            EXPECT_NE(detalhe, nullptr);
            if (detalhe == nullptr) return int(ui::mrCancel);
            mostrado = true;
            EXPECT_EQ(detalhe, F_FaturamentoDetalhe);
            passos(*detalhe);
            detalhe->OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        janela->B_Altera->Click();
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(F_FaturamentoDetalhe, nullptr);
    }

    // From the billing detail of `ordem` (listed from `dias` days ago), its new
    // settlement or the alteration of the one selected; `passos` drive the settlement
    // detail while it is shown. `antes` runs on the billing detail before the click.
    // The settlement detail leaves without its close checks unless the fixture set
    // acertoFechaPelasChecagens.
    void abreAcerto(qint64 ordem, bool novo, const std::function<void(TF_ItemFaturamentoDetalhe&)>& passos, int dias = 0,
                    const std::function<void(TF_FaturamentoDetalhe&)>& antes = {}) {
        bool mostrado = false;
        abreDetalhe(
            ordem,
            [&](TF_FaturamentoDetalhe& detalhe) {
                if (antes) antes(detalhe);
                seam.OnShowModal([&](QWidget& item) {
                    mostrado = true;
                    auto& detalheAcerto = dynamic_cast<TF_ItemFaturamentoDetalhe&>(item);
                    passos(detalheAcerto);
                    if (!acertoFechaPelasChecagens) detalheAcerto.OnCloseQuery = nullptr;
                    return int(ui::mrCancel);
                });
                (novo ? detalhe.SpeedButton4 : detalhe.SpeedButton5)->Click();
            },
            dias);
        EXPECT_TRUE(mostrado) << seam.Texts().join(QLatin1Char('|')).toStdString() << " forms: "
                              << QStringList(seam.shownForms.begin(), seam.shownForms.end()).join(QLatin1Char('|')).toStdString();
    }

    TestDatabase base{TestDatabase::Template::Demo};
    PgConn host = conectaComoHost(base);
    ui::ScriptedSeam seam;
    TF_FaturamentoEntrada* janela = nullptr;
    // The settlement detail closes through its own checks in abreAcerto.
    bool acertoFechaPelasChecagens = false;
};

}  // namespace testsupport
