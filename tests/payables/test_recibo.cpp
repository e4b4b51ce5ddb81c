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
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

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
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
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
            preparado = report::prepareReport(F_Titulo_Pagar_DataPagamento->*relatorio);
            report::exportPdf(preparado, pdf);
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
    report::PreparedReport preparado;

    // The texts of the first page that lie inside one of its boxes.
    QStringList emQuadro() const {
        QStringList dentro;
        const report::PreparedPage& pagina = preparado.pages.front();
        for (const report::PreparedItem& texto : pagina.items)
            if (texto.kind == report::ItemKind::Text && !texto.text.isEmpty())
                for (const report::PreparedItem& caixa : pagina.items)
                    if (caixa.kind == report::ItemKind::Box && caixa.rect.contains(texto.rect)) {
                        dentro << texto.text;
                        break;
                    }
        return dentro;
    }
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
    // Each copy frames its value received, the company and the declaration; the title,
    // the closing and the signature stand outside.
    const QStringList quadro = emQuadro();
    EXPECT_EQ(quadro.count(QStringLiteral("R$ 1.500,50")), 2);
    EXPECT_EQ(quadro.count(QStringLiteral("Empresa: Frigorífico Modelo Ltda")), 2);
    EXPECT_EQ(quadro.count(QStringLiteral("(mil e quinhentos reais e cinquenta centavos)")), 2);
    for (const char* fora : {"  Recibo", "1ª Via", "Assinatura", "Nome: Posto Rodovia Diesel Ltda"})
        EXPECT_FALSE(quadro.contains(QString::fromUtf8(fora))) << fora;
    emOrdem(t, {QStringLiteral("Nome: Posto Rodovia Diesel Ltda"), QStringLiteral("R$ 2.000,00"),
                QStringLiteral("a importância líquida de R$ 2.000,00|(dois mil reais)"), QStringLiteral("Título(s): R-3"),
                QStringLiteral("Nome: Embalagens Paulista")});
}

// The history layouts ask the payment date (the latest payment by default) and word
// the receipt by how that day's payment left the title.
TEST_F(Recibo, LayoutCWordsThePaymentOfTheDay) {
    const QDate hoje = QDate::currentDate();
    struct Caso {
        int titulo;
        int dias;  // the date typed, from today; 0 keeps the dialog's own
        const char* frase;
        const char* valor;
        const char* extenso;
        const char* forma;
    } casos[] = {
        {98102, 0, "referente ao pagamento final do(s):", "300,50", "(trezentos reais e cinquenta centavos)", "PAGAMENTO Nº T-3 do Banco 237 - BANCO BRADESCO S.A."},
        {98102, -1, "referente ao pagamento parcial do(s):", "200,00", "(duzentos reais)", "PAGAMENTO Nº T-2 do Banco 237 - BANCO BRADESCO S.A."},
        {98103, 0, "referente ao pagamento total do(s):", "2.000,00", "(dois mil reais)", "PAGAMENTO Nº T-4 do Banco 237 - BANCO BRADESCO S.A."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.frase);
        seleciona(QStringLiteral("LAYOUT_C"), {c.titulo});
        QDate oferecida;
        const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport2, [&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(janela);
            EXPECT_EQ(d.Caption(), QStringLiteral("Informe a data"));
            oferecida = d.data_pagamento->Date();
            if (c.dias != 0) d.data_pagamento->SetDate(hoje.addDays(c.dias));
            d.B_OK->Click();
            return d.ModalResult();
        });
        EXPECT_EQ(oferecida, c.titulo == 98102 ? hoje : hoje.addDays(-1));
        for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")})
            emOrdem(t, {via, QStringLiteral("Valor Recebido|R$ ") + QString::fromLatin1(c.valor),
                        QStringLiteral("a importância líquida de R$ ") + QString::fromLatin1(c.valor) + QLatin1Char('|') + QString::fromUtf8(c.extenso),
                        QString::fromUtf8(c.frase), QStringLiteral("Através das formas de pagamento:|") + QString::fromUtf8(c.forma),
                        QStringLiteral("Observações:|Título No. ") + (c.titulo == 98102 ? QStringLiteral("R-2") : QStringLiteral("R-3")) +
                            QStringLiteral(": Primeira parcela do diesel")});
        lista->Free();
        lista = nullptr;
    }
}

// A date before 1970 or more than ten years ahead counts as none: no title qualifies
// for the history layouts, so nothing is printed, though R-2 has a payment on each of
// those days.
TEST_F(Recibo, AnOutOfRangeDateQualifiesNoTitleForTheHistoryLayouts) {
    const QDate hoje = QDate::currentDate();
    banco.exec(QStringLiteral(
        "insert into orbex_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,"
        " valor) values (98117, 96071, date '1969-12-31', 'TED', 'T-6', 10), (98118, 96071, current_date + 3651, 'TED', 'T-7', 10);"
        "insert into orbex_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
        " codigo_tipo_baixa, sequencial_movimento_bancario) values (98125, 98102, date '1969-12-31', 10, 'PG', 98117),"
        " (98126, 98102, current_date + 3651, 10, 'PG', 98118)"));
    struct Caso {
        const char* layout;
        QDate data;
    } casos[] = {{"LAYOUT_C", QDate(1969, 12, 31)}, {"LAYOUT_C", hoje.addDays(3651)}, {"LAYOUT_D", QDate(1969, 12, 31)},
                 {"LAYOUT_D", hoje.addDays(3651)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.data.toString(Qt::ISODate).toStdString());
        seleciona(QString::fromLatin1(c.layout), {98102});
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(janela);
            d.data_pagamento->SetDate(c.data);
            EXPECT_EQ(d.data_pagamento->Date(), c.data);
            d.B_OK->Click();
            return d.ModalResult();
        });
        seam.messages.clear();
        seam.shownForms.clear();
        lista->B_Recibo->Click();
        // Only the date dialog was shown: no preview.
        EXPECT_EQ(seam.shownForms.size(), 1u);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Não existe pagamento para o título R-2!")));
        lista->Free();
        lista = nullptr;
    }
}

// Layout C takes the payments and observations of the first four history rows only:
// R-2 paid five times today (300,50 and four more of 1,00 to 4,00) lists four of them,
// and four observations, in each copy; the amount is still the day's whole sum.
TEST_F(Recibo, LayoutCMemosStopAfterFourEntries) {
    banco.exec(QStringLiteral(
        "insert into orbex_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,"
        " valor) select 98140 + n, 96071, current_date, 'TED', 'T-1' || n, n from generate_series(1, 4) n;"
        "insert into orbex_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
        " codigo_tipo_baixa, sequencial_movimento_bancario) select 98150 + n, 98102, current_date, n, 'PG', 98140 + n"
        " from generate_series(1, 4) n"));
    seleciona(QStringLiteral("LAYOUT_C"), {98102});
    const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport2, [](QWidget& janela) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(janela);
        d.B_OK->Click();
        return d.ModalResult();
    });
    const qsizetype segunda = t.indexOf(QStringLiteral("2ª Via"));
    ASSERT_GT(segunda, 0);
    for (const QString& via : {t.left(segunda), t.mid(segunda)}) {
        EXPECT_EQ(via.count(QStringLiteral("PAGAMENTO Nº T-")), 4) << via.toStdString();
        EXPECT_EQ(via.count(QStringLiteral("Primeira parcela do diesel")), 4) << via.toStdString();
        emOrdem(via, {QStringLiteral("a importância líquida de R$ 310,50"), QStringLiteral("referente ao pagamento final do(s):")});
    }
}

TEST_F(Recibo, LayoutDPrintsOneCopyAndLayoutEItsDueDates) {
    seleciona(QStringLiteral("LAYOUT_D"), {98102});
    QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport3, [](QWidget& janela) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(janela);
        d.B_OK->Click();
        return d.ModalResult();
    });
    EXPECT_EQ(t.count(QStringLiteral("1ª Via")), 1);
    EXPECT_EQ(t.count(QStringLiteral("2ª Via")), 0);
    emOrdem(t, {QStringLiteral("referente ao pagamento final do(s):"), QStringLiteral("Através das formas de pagamento:")});
    lista->Free();
    lista = nullptr;

    seleciona(QStringLiteral("LAYOUT_E"), {98103});
    t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport5);
    const QString vencimento = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")})
        emOrdem(t, {via, QStringLiteral("referente ao pagamento do(s):|Título(s): R-3"), QStringLiteral("Vencimento(s): ") + vencimento});
}

// Layout F: the company's registration and document, the payment lines, and the short
// closing of a title not settled.
TEST_F(Recibo, LayoutFListsThePaymentsAndClosesShortWhenNotSettled) {
    seleciona(QStringLiteral("LAYOUT_F"), {98101});
    const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppRLayout_F);
    const QString pago = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")})
        emOrdem(t, {via, QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa|Frigorífico Modelo Ltda|"
                                        "Inscrição Estadual 283.197.450 11.222.333/0001-81"),
                    QStringLiteral("a importância líquida de R$ 1.000,00|(mil reais)"), QStringLiteral("Data de Emissão: "),
                    QStringLiteral("Observação: Primeira parcela do diesel|Através das formas de Pagamento:"),
                    QStringLiteral("Tipo: PAGAMENTO Documento: (TED) T-1 Data: ") + pago + QStringLiteral(" Valor : 1.000,00"),
                    QStringLiteral("Por ser verdade, firmo o presente recibo.|Campo Grande - MS, ") + mesAno(QDate::currentDate())});
    EXPECT_FALSE(t.contains(QStringLiteral("quitação")));
}

// A reversal of one of the title's payments lists two lines, each with the reversal
// line's net value: the reversed movement on its own date, the movement the reversal
// made on the reversal's date; the value received adds them to the payment (1 000 +
// 150 + 150), while the amount declared stays the title's.
TEST_F(Recibo, LayoutFListsAReversalAsItsTwoMovements) {
    banco.exec(QStringLiteral(
        "insert into orbex_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento,"
        " valor) values (98115, 96071, current_date - 3, 'TED', 'T-5', 150), (98116, 96071, current_date, 'EST', 'E-1', 150);"
        "insert into orbex_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, id_movimento_estornado, id_movimento_gerado)"
        " values (98131, current_date - 1, 'OPERADOR', 98115, 98116);"
        "insert into orbex_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento, valor_bruto,"
        " valor_liquido) values (98131, 98101, current_date - 3, 150, 150)"));
    seleciona(QStringLiteral("LAYOUT_F"), {98101});
    const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppRLayout_F);
    auto dia = [](int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); };
    for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")})
        emOrdem(t, {via, QStringLiteral("Valor Recebido|R$ 1.300,00"), QStringLiteral("a importância líquida de R$ 1.000,00|(mil reais)"),
                    QStringLiteral("Através das formas de Pagamento:|Tipo: ESTORNO Documento: (TED) T-5 Data: ") + dia(-3) +
                        QStringLiteral(" Valor : 150,00|Tipo: PAGAMENTO Documento: (TED) T-1 Data: ") + dia(-2) +
                        QStringLiteral(" Valor : 1.000,00|Tipo: ESTORNO Documento: (EST) E-1 Data: ") + dia(-1) + QStringLiteral(" Valor : 150,00|"),
                    QStringLiteral("Por ser verdade, firmo o presente recibo.")});
}

// Any other configured value: one receipt per title number, without looking at payments.
TEST_F(Recibo, DefaultLayoutPrintsOneReceiptPerTitleNumber) {
    seleciona(QStringLiteral("OUTRO"), {98101, 98102});
    // pdftotext reads the letter-spaced "R E C I B O" back as one word.
    const QString t = imprime(&TF_Titulo_Pagar_DataPagamento::ppReport4);
    EXPECT_EQ(t.count(QStringLiteral("RECIBO")), 2);
    const QString vencimento = QStringLiteral("CAMPO GRANDE, ") + mesAno(QDate::currentDate().addDays(10));
    emOrdem(t, {QStringLiteral("RECIBO|Recebemos de FRIGORÍFICO MODELO LTDA|A Importância de : (mil reais)|Referente a: R-1"),
                QStringLiteral("VALOR ..................... 1.000,00|ACRÉSCIMOS.......... 0,00|DESCONTOS........... 0,00|LÍQUIDO................... 0,00"),
                QStringLiteral("Posto Rodovia Diesel Ltda"), QStringLiteral("CNPJ/CPF: 04.512.876/0001-10"), vencimento,
                QStringLiteral("RECIBO|Recebemos de FRIGORÍFICO MODELO LTDA|A Importância de : (quinhentos reais e cinquenta centavos)|"
                               "Referente a: R-2")});
}

TEST_F(Recibo, RefusalsStopBeforePrinting) {
    struct Caso {
        const char* layout;
        int titulo;  // 0: none selected
        const char* mensagem;
    } casos[] = {
        {"LAYOUT_B", 0, "ATENÇÃO: É necessário selecionar o(s) Título(s) !"},
        {"LAYOUT_B", 95005, "Não existe pagamento para o título DUP-5521!"},
        {"LAYOUT_C", 95005, "Não existe Pagamento nesta data!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        seam.messages.clear();
        if (c.titulo == 0) {
            seleciona(QString::fromLatin1(c.layout), {});
        } else {
            seleciona(QString::fromLatin1(c.layout), {c.titulo});
        }
        const size_t mostradas = seam.shownForms.size();
        lista->B_Recibo->Click();
        EXPECT_EQ(seam.shownForms.size(), mostradas);
        EXPECT_THAT(seam.Texts(), ElementsAre(QString::fromUtf8(c.mensagem)));
        lista->Free();
        lista = nullptr;
    }
    // An empty date keeps the dialog open; cancelling it prints nothing.
    seam.messages.clear();
    seleciona(QStringLiteral("LAYOUT_C"), {98102});
    seam.OnShowModal([](QWidget& janela) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(janela);
        d.data_pagamento->SetDate(QDate());
        d.B_OK->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        d.B_Cancela->Click();
        return d.ModalResult();
    });
    const size_t mostradas = seam.shownForms.size();
    lista->B_Recibo->Click();
    EXPECT_EQ(seam.shownForms.size(), mostradas + 1);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Informe uma data válida !")));
}

// The list's audit texts: the values before an alteration that changed the title, and
// those of a deleted title, each in one row while the audit log is on.
TEST_F(Recibo, AlterationAndDeletionLeaveTheirAuditTexts) {
    banco.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 0"));
    banco.exec(QStringLiteral("delete from orbex_fin.pagamento_titulo where sequencial_titulo_pagar = 98101"));
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set valor = 750, origem = 'D' where sequencial_titulo_pagar = 98101"));
    const QString emissao =
        banco.scalar(QStringLiteral("select to_char(data_emissao, 'DD/MM/YYYY') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"))
            .toString();
    const QString vencimento = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
    seleciona(QStringLiteral("LAYOUT_B"), {98101});
    // Leaving the editor without a change writes nothing.
    seam.OnShowModal([](QWidget& janela) {
        auto& e = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
        e.MainTable->Cancel();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex.log_orbex")).toInt(), 0);
    seam.OnShowModal([](QWidget& janela) {
        auto& e = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
        e.MainTable->FieldByName(QStringLiteral("VALOR")).SetAsFloat(800);
        e.B_Grava->Click();
        return static_cast<int>(ui::mrNone);
    });
    lista->B_Altera->Click();
    ASSERT_TRUE(lista->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 98101));
    seam.AnswerMessage(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 98101")).toInt(), 0);
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(form || '|' || action || '|' || observacao, chr(10) order by data, action)"
                                          " from orbex.log_orbex"))
                  .toString()
                  .toStdString(),
              (QStringLiteral("F_Titulo_Pagar|Alteração|Chave: 98101; Emissao: ") + emissao + QStringLiteral("; Vencimento: ") + vencimento +
               QStringLiteral("; Valor: 750,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1\n") +
               QStringLiteral("F_Titulo_Pagar|Exclusão|Número: R-1; Emissao: ") + emissao + QStringLiteral("; Vencimento: ") + vencimento +
               QStringLiteral("; Valor: 800,00; Baixa: ; Valor Pago: 0,00"))
                  .toStdString());
}

// The printed listing of the titles shown: title, company, the status marks, one line
// per title and the totals, read back from the PDF.
TEST_F(Recibo, ListingOfTheTitlesShown) {
    seleciona(QStringLiteral("LAYOUT_B"), {});
    lista->CheckBox3->SetChecked(false);
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->SetText(QStringLiteral("Iniciado"));
    lista->Word_Search->SetText(QStringLiteral("r-"));
    lista->B_PesquisaClick(nullptr);
    ASSERT_EQ(lista->Q_TituloPagar.RecordCount(), 3);
    seam.OnShowModal([this](QWidget& janela) {
        EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
        EXPECT_FALSE(lista->DBGrid1->Enabled());
        report::exportPdf(report::prepareReport(lista->ppRelatorio), pdf);
        return static_cast<int>(ui::mrNone);
    });
    lista->B_Print->Click();
    EXPECT_TRUE(lista->DBGrid1->Enabled());
    QStringList linhas;
    for (const QString& l : reporttest::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) linhas << l.simplified();
    const QString t = linhas.join(QLatin1Char('|'));
    const QString emissao =
        banco.scalar(QStringLiteral("select to_char(data_emissao, 'DD/MM/YYYY') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001"))
            .toString();
    const QString vencimento = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
    // The values are the list's: the settlement columns the fixture leaves at 0 (paid,
    // and, for R-1 paid whole, R-2 and R-3 settled, nothing open nor due).
    emOrdem(t, {QStringLiteral("Listagem de Títulos a Pagar"), QStringLiteral("Empresa: <Todas>"),
                QStringLiteral("[X] Abertos [X] Liquidados [ ] Vencidos [ ] PagFor"),
                QStringLiteral("Emp. Chave Esp. Número Favorecido Emissão Vencimento Vr. Original Vr. Aberto"),
                QStringLiteral("Vr. Atualizado Vr.Pago"),
                QStringLiteral("1 98101 DUP R-1 Posto Rodovia Diesel Ltda ") + emissao + QLatin1Char(' ') + vencimento +
                    QStringLiteral(" 1.000,00 0,00 0,00 0,00"),
                QStringLiteral("1 98102 DUP R-2 Posto Rodovia Diesel Ltda ") + emissao + QLatin1Char(' ') + vencimento +
                    QStringLiteral(" 500,50 0,00 0,00 0,00"),
                QStringLiteral("1 98103 DUP R-3 Embalagens Paulista S/A ") + emissao + QLatin1Char(' ') + vencimento +
                    QStringLiteral(" 2.000,00 0,00 0,00 0,00"),
                QStringLiteral("Total 3.500,50 0,00 0,00 0,00"),
                QStringLiteral("ORBEX - Sistemas Corporativos"), QStringLiteral("Usuário: OPERADOR")});
}

// The "PagFor" column shows its second picture on a title still waiting for the bank's
// return of an electronic-payment file, the first on any other; other columns none.
TEST_F(Recibo, PagForColumnPictures) {
    banco.exec(QStringLiteral("insert into orbex_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar)"
                              " values (98131, 98101)"));
    seleciona(QStringLiteral("LAYOUT_B"), {});
    ui::TDBGrid& g = *lista->DBGrid1;
    ASSERT_EQ(g.Columns(10)->FieldName(), QStringLiteral("RETORNO"));
    EXPECT_EQ(g.Columns(10)->Alignment(), ui::taCenter);
    const QImage aguardando = TF_Titulo_Pagar::FiguraPagFor(true);
    const QImage outro = TF_Titulo_Pagar::FiguraPagFor(false);
    EXPECT_NE(aguardando, outro);
    db::Query& q = lista->Q_TituloPagar;
    const int chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index();
    int vistas = 0;
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        const qint64 titulo = q.RowValue(linha, chave).toLongLong();
        if (titulo != 98101 && titulo != 98103) continue;
        ++vistas;
        EXPECT_EQ(g.CellStyle(linha, 10).Image, titulo == 98101 ? aguardando : outro) << titulo;
        EXPECT_TRUE(g.CellStyle(linha, 9).Image.isNull());
    }
    EXPECT_EQ(vistas, 2);

    // A mouse-up over the titles (where columns are resized) or over the cells puts the
    // PagFor column back to 40; the other columns keep what the user made of them.
    QTableView* vista = g.View();
    const int largura40 = vista->columnWidth(10);  // 40 as the view draws it
    for (QWidget* onde : {vista->horizontalHeader()->viewport(), vista->viewport()}) {
        g.Columns(10)->SetWidth(120);
        g.Columns(9)->SetWidth(130);
        QTest::mouseClick(onde, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(g.Columns(10)->Width(), 40);
        EXPECT_EQ(vista->columnWidth(10), largura40);
        EXPECT_EQ(vista->columnWidth(9), 130);
        EXPECT_EQ(g.Columns(9)->Width(), 130);
    }
}

}  // namespace
