// The payment receipts of the payable-title list, rendered to PDF and read back. Each
// test adds to the demo plant three titles of company 1 issued like 95001 and due in ten
// days, so no fine, interest or discount applies:
//   98101 "R-1"   1 000,00 supplier 39001, paid 1 000,00 two days ago, not settled;
//   98102 "R-2"     500,50 supplier 39001, paid 200,00 yesterday and 300,50 today,
//                          settled today;
//   98103 "R-3"   2 000,00 supplier 39002, paid once yesterday and settled then.
// The payments leave by TED from account 96071 of Bradesco (237).

#include <QDate>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testsupport::TestDatabase;

QString mesAno(const QDate& d) {
    static const char* meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL",  "MAIO",     "JUNHO",
                                  "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return QString::number(d.day()) + QStringLiteral(" de ") + QString::fromUtf8(meses[d.month() - 1]) + QStringLiteral(" de ") +
           QString::number(d.year());
}

class Recibo : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        banco.exec(QStringLiteral(
            "insert into orbex_fin.titulo_pagar select * from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"
            " on conflict do nothing"));
        struct Titulo {
            int chave;
            const char* numero;
            const char* valor;
            int fornecedor;
            const char* baixa;
        } titulos[] = {{98101, "R-1", "1000", 39001, "null"},
                       {98102, "R-2", "500.50", 39001, "current_date"},
                       {98103, "R-3", "2000", 39002, "current_date - 1"}};
        for (const Titulo& t : titulos) {
            banco.exec(QStringLiteral("create temp table t as select * from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"));
            banco.exec(QStringLiteral("update t set sequencial_titulo_pagar = %1, numero_titulo = '%2', valor = %3, codigo_fornecedor = %4,"
                                      " data_baixa = %5, data_vencimento = current_date + 10, data_vencimento_original = current_date + 10,"
                                      " multa = 0, mora_diaria = 0, desconto = 0, desconto_diario = 0, abatimento = 0, valor_juros = 0,"
                                      " despesas = 0, codigo_cliente = null, sequencial_nota_entrada = null")
                           .arg(t.chave)
                           .arg(QString::fromLatin1(t.numero), QString::fromLatin1(t.valor))
                           .arg(t.fornecedor)
                           .arg(QString::fromLatin1(t.baixa)));
            banco.exec(QStringLiteral("insert into orbex_fin.titulo_pagar select * from t"));
            banco.exec(QStringLiteral("drop table t"));
        }
        banco.exec(QStringLiteral(
            "insert into orbex_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,"
            " valor) values (98111, 96071, current_date - 2, 'TED', 'T-1', 1000), (98112, 96071, current_date - 1, 'TED', 'T-2', 200),"
            " (98113, 96071, current_date, 'TED', 'T-3', 300.50), (98114, 96071, current_date - 1, 'TED', 'T-4', 2000)"));
        banco.exec(QStringLiteral(
            "insert into orbex_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
            " codigo_tipo_baixa, sequencial_movimento_bancario) values (98121, 98101, current_date - 2, 1000, 'PG', 98111),"
            " (98122, 98102, current_date - 1, 200, 'PG', 98112), (98123, 98102, current_date, 300.50, 'PG', 98113),"
            " (98124, 98103, current_date - 1, 2000, 'PG', 98114)"));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
        QLocale::setDefault(QLocale::c());
    }
    // Opens the list in `layout` with the given titles selected, the first current.
    void seleciona(const QString& layout, std::initializer_list<int> chaves) {
        banco.exec(QStringLiteral("update orbex.config_orbex set recibo_titulo_pagar = 1, imprime_recibo_pagar = '%1'").arg(layout));
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Show();
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
        lista->B_PesquisaClick(lista->B_Pesquisa);
        for (auto it = std::rbegin(chaves); it != std::rend(chaves); ++it) {
            ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), *it)) << *it;
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    // Prints the receipt; the preview writes it to the PDF, whose words come back on
    // one line per receipt copy.
    QString imprime(report::ReportLayout TF_Titulo_Pagar_DataPagamento::*relatorio, std::function<int(QWidget&)> dialogo = {}) {
        if (dialogo) seam.OnShowModal(dialogo);
        seam.OnShowModal([this, relatorio](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            report::exportPdf(report::prepareReport(F_Titulo_Pagar_DataPagamento->*relatorio), pdf);
            return static_cast<int>(ui::mrNone);
        });
        QFile::remove(pdf);
        lista->B_Recibo->Click();
        QStringList linhas;
        for (const QString& l : reporttest::pdfText(pdf).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) linhas << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        return linhas.join(QLatin1Char('|'));
    }
    static void emOrdem(const QString& texto, const QStringList& fragmentos) {
        qsizetype desde = 0;
        for (const QString& f : fragmentos) {
            const qsizetype achado = texto.indexOf(f, desde);
            ASSERT_GE(achado, 0) << "falta, nesta ordem: " << f.toStdString() << "\n" << texto.toStdString();
            desde = achado + f.size();
        }
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Titulo_Pagar* lista = nullptr;
    QTemporaryDir pasta;
    QString pdf = pasta.filePath(QStringLiteral("recibo.pdf"));
};

// Layout B: one receipt per supplier, both copies, the supplier's titles summed in
// words; what the payments add up to as the value received.
TEST_F(Recibo, LayoutBPrintsOneReceiptPerSupplierWithBothCopies) {
    // Both of the first supplier's titles open: one receipt for the two.
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 98102"));
    seleciona(QStringLiteral("LAYOUT_B"), {98101, 98102, 98103});
    const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport1);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(t.count(QStringLiteral("1ª Via")), 2);
    EXPECT_EQ(t.count(QStringLiteral("2ª Via")), 2);
    const QString emissao =
        banco.scalar(QStringLiteral("select to_char(data_emissao, 'DD/MM/YYYY') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"))
            .toString();
    const QString hoje = mesAno(QDate::currentDate());
    for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")})
        emOrdem(t, {via, QStringLiteral("Recibo|Valor Recebido|R$ 1.500,50"), QStringLiteral("Empresa: Frigorífico Modelo Ltda"),
                    QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma|Frigorífico Modelo Ltda"),
                    QStringLiteral("a importância líquida de R$ 1.500,50|(mil e quinhentos reais e cinquenta centavos)"),
                    QStringLiteral("referente ao pagamento do(s):|Título(s): R-1, R-2|Emissão(ões): ") + emissao,
                    QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber."),
                    QStringLiteral("Campo Grande, ") + hoje, QStringLiteral("Assinatura|Nome: Posto Rodovia Diesel Ltda"),
                    QStringLiteral("CPF/CNPJ: 04.512.876/0001-10")});
    emOrdem(t, {QStringLiteral("Nome: Posto Rodovia Diesel Ltda"), QStringLiteral("R$ 2.000,00"),
                QStringLiteral("a importância líquida de R$ 2.000,00|(dois mil reais)"), QStringLiteral("Título(s): R-3"),
                QStringLiteral("Nome: Embalagens Paulista")});
}

}  // namespace
