// Advances and occurrences of a settlement on the demo plant, driven through the
// settlement detail as the host opens it: DBSync, Ex_F_Faturamento, "&Detalhe" on the
// order, then alter on its settlement.
//
// Fixture: demo order 24549 (company 1) has an open settlement, 40041, and one advance
// of R$ 20.000,00 (account 3101) paid two days ago on a payable title, never deducted.
// Each test adds around that advance what it needs: a reimbursement, deductions on
// other invoices, staged rows.

#include <QApplication>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/support/TestDatabase.h"

namespace {

using PgConn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

void hostExec(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, decltype(&PQclear)> res(PQexec(conn, sql), &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn));
}

PgConn conectaComoHost(const testsupport::TestDatabase& base) {
    const QByteArray conninfo = base.libpqConnInfo();
    PgConn conn(PQconnectdb(conninfo.constData()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
    hostExec(conn.get(), "SET ROLE orbex_user");
    hostExec(conn.get(), "call orbex.set_nls_parameters()");
    hostExec(conn.get(), "call orbex.pkg_orbex__set_empresa(1)");
    return conn;
}

class AdiantamentosAcerto : public ::testing::Test {
protected:
    void SetUp() override {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::Ex_F_Faturamento(false);
        ASSERT_NE(F_FaturamentoEntrada, nullptr);
    }
    void TearDown() override {
        faturamento::LibExit();
        faturamento::FinalizaModulo();
    }

    // The settlement detail of the first settlement of `ordem`, altered from its billing
    // detail; `passos` drive it while it is shown.
    void abreAcerto(qint64 ordem, const std::function<void(TF_ItemFaturamentoDetalhe&)>& passos) {
        TF_FaturamentoEntrada* janela = F_FaturamentoEntrada;
        janela->Pesquisa()->AdrockDateTimeEdit1->SetDate(QDate::currentDate());
        janela->Pesquisa()->SpeedButton1->Click();
        ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem)) << ordem;
        bool mostrado = false;
        seam.OnShowModal([&](QWidget& form) {
            auto& detalhe = dynamic_cast<TF_FaturamentoDetalhe&>(form);
            seam.OnShowModal([&](QWidget& item) {
                mostrado = true;
                auto& detalheAcerto = dynamic_cast<TF_ItemFaturamentoDetalhe&>(item);
                passos(detalheAcerto);
                detalheAcerto.OnCloseQuery = nullptr;
                return int(ui::mrCancel);
            });
            detalhe.SpeedButton5->Click();
            detalhe.OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        janela->B_Altera->Click();
        EXPECT_TRUE(mostrado);
    }

    QVariant valor(const QString& sql) const { return base.scalar(sql); }

    testsupport::TestDatabase base{testsupport::TestDatabase::Template::Demo};
    PgConn host = conectaComoHost(base);
    ui::ScriptedSeam seam;
};

// Around the advance of order 24549 (20000.00): a reimbursement received (1500.00) and
// one still open (700.00) on the supplier advance behind its title, 2000.00 deducted on
// an earlier invoice, and 3000.00 that a settlement in state 'R' recorded.
const char* kSaldoComRessarcimento =
    "insert into orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar, valor)"
    "  select 990201, 1, sequencial_titulo_pagar, valor from orbex_pec.adiantamento_compra_gado"
    "   where id_ordem_compra_gado = 24549;"
    "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, data_baixa)"
    "  values (990201, 1, 1500, current_date - 1), (990202, 1, 700, null);"
    "insert into orbex_fin.adiantamento_resarcimento values (990201, 990201, 990201, 1500), (990202, 990201, 990202, 700);"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
    "  id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, valor)"
    "  select 990201, 990299, id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, 2000"
    "    from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549;"
    "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto) values (990201, 24549, 'R');"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
    "  id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, valor, id_acerto)"
    "  select 990202, 0, id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, 3000, 990201"
    "    from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549";

TEST_F(AdiantamentosAcerto, SaldoDoAdiantamentoDescontaDeducoesERessarcimentoRecebido) {
    base.exec(QString::fromLatin1(kSaldoComRessarcimento));
    // 20000 - 2000 deducted - 1500 received = 16500; the open 700 and the 'R' 3000 do not count.
    abreAcerto(24549, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.AnswerMessage(ui::IDNO);
        bool podeFechar = true;
        item.FormCloseQuery(&item, podeFechar);
        EXPECT_FALSE(podeFechar);
        db::Query& v = item.Q_VerificaAdiantamento;
        ASSERT_EQ(v.RecordCount(), 1);
        EXPECT_EQ(v.FieldByName(QStringLiteral("Valor")).AsFloat(), 16500.0);
        EXPECT_EQ(v.FieldByName(QStringLiteral("RESSARCIMENTO_ABERTO")).AsFloat(), 0.0);
        EXPECT_EQ(v.FieldByName(QStringLiteral("DESC_TIPO")).AsString(), QStringLiteral("ORDEM COMPRA - AD"));
    });
}

}  // namespace
