// The agronomic prescriptions and the delivery order of a shipping list's invoices, on a
// small agricultural plant of their own (headless, the modal seam scripted): the
// emission per agronomist, the printed form against its golden page
// (tests/outgoing/golden), the dialog's choice of prescriptions and the delivery
// order's PDF read with pdftotext.
//
// Plant: company 993 ("AGRI"); shipping list 99801; order 99811 of customer 99801 with
// the single-unit products 99802 (for the culture "Soja") and 99804 (without culture);
// invoices 4321 (99821: four boxes of five litres of 99801, two of 99803), 4322 (99822,
// customer 99802: one box of 99801) and 4323 (99823, cancelled). Prescription 99861 of
// 99802 for "Soja": 0,5 L per hectare. Agronomist 99871 has an open ART, 99873 only a
// closed one.

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/report/RDprint.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/forms/U_Preview.h"
#include "src/outgoing/OrdemCarregamento.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Nota_Fiscal_Cancela.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/outgoing/Receituario.h"
#include "src/outgoing/U_Receituarios.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The table runs the text splitter over the area's capacity (linhas) and the expected rows.
// Accents are folded to plain letters ("nº" becomes "no"), both CRLF and LF end a line, and an
// empty text gives no rows at all.
TEST(LinhasArea, WrapsAt125AndCutsAtTheAreasLines) {
    const QString l125(125, QLatin1Char('a'));
    const QString l126 = l125 + QLatin1Char('b');
    // 125 a's, 125 b's and 10 c's make 260 characters. One source line yields at most two rows of
    // 125, so the c's are expected to vanish instead of opening a third row.
    const QString l260 = l125 + QString(125, QLatin1Char('b')) + QStringLiteral("cccccccccc");
    // linhas counts printed rows, not source lines. In the last case the area holds 2: "1" takes
    // the first row, the first 125 characters of the long line take the second, and both its
    // remaining "b" and the "3" are cut.
    struct Caso {
        const char* nome;
        QString texto;
        int linhas;
        QStringList esperado;
    } casos[] = {
        {"vazio", {}, 11, {}},
        {"acentos e quebras", QStringLiteral("Aplicação nº 1\r\nDose única\nFim"), 11,
         {QStringLiteral("Aplicacao no 1"), QStringLiteral("Dose unica"), QStringLiteral("Fim")}},
        {"125 cabem numa linha", l125, 11, {l125}},
        {"126 vão para duas", l126, 11, {l125, QStringLiteral("b")}},
        {"além de 250 se perde", l260, 11, {l125, QString(125, QLatin1Char('b'))}},
        {"cortado na área", QStringLiteral("1\n2\n3\n4"), 3, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {"a quebra conta na área", QStringLiteral("1\n") + l126 + QStringLiteral("\n3"), 2, {QStringLiteral("1"), l125}},
    };
    for (const Caso& c : casos) {
        // Puts the case's name in the failure message, since every row of the table fails on the
        // same line below.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(outgoing::LinhasArea(c.texto, c.linhas), c.esperado);
    }
}

// Each test gets its own database, session and scripted dialogs. The members are destroyed in
// reverse order of declaration, so the session goes before the database it was opened on; keep
// base declared ahead of sessao.
class Receituario : public ::testing::Test {
protected:
    void SetUp() override {
        // The invoices carry boxes while the order carries single units, and the pairs meet in
        // codigo_material: 99801 and 99802 share 99870, 99803 and 99804 share 99871. A box
        // therefore takes its culture from the order item of its single unit. The three lots of
        // order item 99841 match the 3 volumes expected on the delivery order; item 99842 has no
        // lots and shows none.
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, cgc, inscricao_estadual, fone, fax,"
            "  endereco, numero, cep, cidade, uf) values (993, 'Agro Planta Teste', 'AGRI', 1058, '12345678000199', '283000111',"
            "  '(67) 3300-1000', '(67) 3300-1001', 'Av. das Bandeiras', '500', '79000-000', 'Campo Grande', 'MS');"
            "insert into orbex_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual, fone, endereco, cidade, uf, cep) values"
            "  (99801, 'Fazenda Boa Vista Ltda', '98765432000155', '28311122', '(67) 99999-0001', 'Rod. BR-163, km 400', 'Sidrolândia', 'MS', '79170-000'),"
            "  (99802, 'Sítio das Araras', '11222333000144', '28399988', '(67) 99999-0002', 'Linha do Corguinho', 'Terenos', 'MS', '79190-000');"
            "insert into orbex_agr.propriedade_rural (id_propriedade_rural, codigo_cliente, descricao, endereco, cep, cidade, uf, complemento)"
            "  values (99801, 99801, 'Sítio Primavera', 'Estrada do Taboco km 12', '79170-500', 'Sidrolândia', 'MS', 'Entrada à direita após a ponte');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, razao_social, endereco, cidade, uf) values"
            "  (99881, 'Transportes Pantanal', 'Rua do Porto, 10', 'Campo Grande', 'MS');"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, sequencial_transportadora, nome_motorista)"
            "  values (99801, 993, '2026-12-27', 'ABC1D23', 99881, 'João Batista');"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao)"
            "  values (99811, 8811, 993, 99801, 99801, 'F');"
            "insert into orbex_mat.unidade_medida (codigo_unidade_medida, descricao) values ('HA', 'Hectare'), ('LT', 'Litro')"
            "  on conflict do nothing;"
            "insert into orbex_ven.embalagem (codigo_embalagem, descricao) values (99891, 'Caixa');"
            "insert into orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_unidade_medida, quantidade_caixa,"
            "  codigo_material, codigo_embalagem, metodo_conversao) values"
            "  (99801, 99801, 'Fungicida Orbital Cx 5L', 'LT', 5, 99870, 99891, null),"
            "  (99802, 99802, 'Fungicida Orbital 1L', 'LT', 1, 99870, null, null),"
            "  (99803, 99803, 'Herbicida Campo Cx 4L', 'LT', 4, 99871, 99891, 'E'),"
            "  (99804, 99804, 'Herbicida Campo 1L', 'LT', 1, 99871, null, null);"
            "insert into orbex_agr.cultura (id_cultura, descricao) values (99851, 'Soja');"
            "insert into orbex_agr.praga (id_praga, nome_comum) values (99852, 'Ferrugem asiática');"
            "insert into orbex_agr.forma_aplicacao (id_forma_aplicacao, descricao) values (99853, 'Pulverização terrestre');"
            "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, id_cultura) values"
            "  (99841, 99811, 99802, 25, 99851), (99842, 99811, 99804, 8, null);"
            "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) values (99845, 99841), (99846, 99841), (99847, 99841);"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) values (99861, 'Venda Agro', 'V');"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, origem, situacao,"
            "  sequencial_pedido, sequencial_romaneio, codigo_cliente, id_propriedade_rural, data_emissao, sequencial_categoria_pedido) values"
            "  (99821, 993, 4321, '1', 'NF', 'F', 'I', 99811, 99801, 99801, 99801, '2026-12-28', 99861),"
            "  (99822, 993, 4322, '1', 'NF', 'F', 'I', 99811, 99801, 99802, null, '2026-12-28', 99861),"
            "  (99823, 993, 4323, '1', 'NF', 'F', 'C', 99811, 99801, 99801, null, '2026-12-28', 99861);"
            "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade) values"
            "  (99831, 99821, 99801, 4), (99832, 99821, 99803, 2), (99833, 99822, 99801, 1), (99834, 99823, 99801, 1);"
            "insert into orbex_agr.agronomo (id_agronomo, nome, endereco, bairro, cidade, uf, cpf, crea, visto) values"
            "  (99871, 'Carlos Mendes', 'Rua das Flores, 100', 'Centro', 'Campo Grande', 'MS', '123.456.789-00', 'MS-12345', 'V-987'),"
            "  (99873, 'Beatriz Lima', 'Rua B', 'Centro', 'Dourados', 'MS', '987.654.321-00', 'MS-54321', null);"
            "insert into orbex_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado) values"
            "  (99872, 99871, 20260001, 0), (99874, 99873, 20250009, 1);"));
        // Twelve source lines, of which the third is longer than a printed row: 13 characters of
        // heading plus 24 times 5 make 133. It splits into 125 and 8, so the text needs 13 rows in
        // all.
        QStringList manejo = {QStringLiteral("Monitorar a lavoura semanalmente."),
                              QStringLiteral("Iniciar as aplicações no aparecimento dos primeiros sintomas."),
                              QStringLiteral("Faixa longa: ") + QStringLiteral("ação-").repeated(24)};
        for (int n = 4; n <= 12; ++n) manejo << QStringLiteral("Manejo linha %1").arg(n);
        QStringList recomendacao;
        // Fourteen short lines with accents and the ordinal sign, so the printed page also
        // exercises the folding to plain letters and the limit of the area.
        for (int n = 1; n <= 14; ++n) recomendacao << QStringLiteral("Recomendação nº %1").arg(n);
        // The dosage drives the area printed on the form: one box of 5 litres at 0.5 per hectare
        // covers 5 / 0.5 = 10 hectares. The two applications do not halve that figure.
        base.insert("orbex_agr.receituario", {{"id_receituario", 99861}, {"sequencial_produto", 99802}, {"id_cultura", 99851},
                                              {"id_praga", 99852}, {"id_forma_aplicacao", 99853}, {"unidade_medida_area", "HA"},
                                              {"dosagem", 0.5}, {"unidade_dosagem", "L"}, {"numero_aplicacao", 2}, {"formulacao", "SC"},
                                              {"concentracao", "200 g/L"}, {"epoca_aplicacao", "Início do florescimento"},
                                              {"intervalo_seguranca", "30 dias"}, {"manejo", manejo.join(QStringLiteral("\r\n"))},
                                              {"recomendacao", recomendacao.join(QStringLiteral("\r\n"))}});
        // Opened only after the plant is in place. The company is then set on this session,
        // because the code under test runs here and not on the connection behind base.
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(993)")};
        empresa.ExecSQL();
    }
    void TearDown() override {
        // The two hooks are static and the tests fill them with lambdas that refer to their own
        // local variables. They must be emptied here, or the next test would start with a hook
        // into a finished one.
        report::TRDprint::SetupDialog = nullptr;
        report::TRDprint::PreviewDialog = nullptr;
        // The messages the dialogs showed are added only to a test that has already failed, as
        // they often explain why a handler stopped early.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
    }

    QString texto(const QString& sql) const { return base.scalar(sql).toString(); }
    // The emitted prescriptions: invoice item, number, agronomist's ART.
    QString emitidos() const {
        // One entry per emission, written item:number:ART and sorted by number, such as
        // "99831:1:99872". With no emission string_agg gives null, which coalesce turns into an
        // empty text, so "none" can be compared like any other result.
        return texto(QStringLiteral("select coalesce(string_agg(id_item_saida_produto || ':' || numero_receita || ':' || id_agronomo_art,"
                                    " ',' order by numero_receita), '') from orbex_agr.emissao_receituario"));
    }
    // The keys are the session's own.
    QString chave(int c) const {
        // Read through sessao, since a query through base would not see this session's keys. The
        // cast to bigint drops any decimals from the stored number, and the sorting makes the
        // result independent of the order of insertion.
        db::Query q(*sessao);
        q.SQL = {QStringLiteral("select coalesce(string_agg(numero::bigint::text, ',' order by numero), '') chaves from orbex.clausula_in"
                                " where chave = :chave")};
        q.ParamByName(QStringLiteral("chave")).SetAsInteger(c);
        q.Open();
        return q.FieldByName(QStringLiteral("chaves")).AsString();
    }
    // Calls the package directly with agronomist 99871, going around EmiteReceituarios. No
    // question is asked, and the tests that use it fill the clause keys themselves.
    void emite(double nota) {
        db::Query q(*sessao);
        q.SQL = {QStringLiteral("CALL orbex_agr.pkg_emissao_receituario__imprime_receituario(99871, :nota)")};
        q.ParamByName(QStringLiteral("nota")).SetAsFloat(nota);
        q.ExecSQL();
    }
    // The text pages the print leaves, read where the preview would show them.
    QList<QStringList> imprime() {
        // The caller must first put the wanted emission ids under key 0, which is where the
        // prescriptions to print are taken from.
        QList<QStringList> paginas;
        report::TRDprint::PreviewDialog = [&paginas](report::TRDprint&, const report::TextDocument& doc) {
            // Pages are numbered from 1, so the loop runs up to and including pageCount.
            for (int p = 1; p <= doc.pageCount(); ++p) paginas << doc.pageLines(p);
            return false;
        };
        report::TRDprint rd;
        // With the preview option on, the finished document reaches the hook above, which copies
        // its pages and needs no printer.
        rd.OpcoesPreview.Preview = true;
        db::Query q(*sessao);
        q.SQL = outgoing::SqlReceituario(false);
        outgoing::Imprime_Receituario(rd, q);
        // Imprime_Receituario opens the query and the report itself and must leave both closed.
        // The form is fixed at 66 lines by 166 columns.
        EXPECT_FALSE(q.Active());
        EXPECT_FALSE(rd.Aberto());
        EXPECT_EQ(rd.TamanhoQteLinhas, 66);
        EXPECT_EQ(rd.TamanhoQteColunas, 166);
        return paginas;
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
};

TEST_F(Receituario, TheAgronomistChosenOnceServesTheRunAndEarlierEmissionsAreListedAgain) {
    int perguntas = 0;
    // The counter shows how often the agronomist is asked for. The callback is expected once for
    // the whole run, at the first invoice that needs an emission, and its answer then serves the
    // others.
    const auto carlos = [&perguntas] { ++perguntas; return QVariant(99871); };
    const std::vector<outgoing::NotaReceituario> notas = {
        {99821, QStringLiteral("Impressa")}, {99822, QStringLiteral("Impressa")}, {99823, QStringLiteral("Cancelada")}};
    // The status text decides who takes part: the two "Impressa" invoices are handled and
    // "Cancelada" is passed over. The agronomist used comes back as the result.
    EXPECT_EQ(outgoing::EmiteReceituarios(notas, carlos), QVariant(99871));
    EXPECT_EQ(perguntas, 1);
    // One prescription per item of a single unit with its culture: the herbicide's
    // order item has none; the cancelled invoice gets none and is not listed.
    EXPECT_EQ(emitidos(), QStringLiteral("99831:1:99872,99833:2:99872"));
    // Key 1 holds the invoices whose prescriptions the dialog will list.
    EXPECT_EQ(chave(1), QStringLiteral("99821,99822"));

    // Listed again without a new emission and without a question.
    perguntas = 0;
    // Invoice 99822 already has its emission, so the callback stays unused and no number 3
    // appears. Key 1 is replaced and not extended: 99821 from the first run is gone.
    outgoing::EmiteReceituarios({{99822, QStringLiteral("Impressa")}}, carlos);
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(emitidos(), QStringLiteral("99831:1:99872,99833:2:99872"));
    EXPECT_EQ(chave(1), QStringLiteral("99822"));
}

TEST_F(Receituario, ACancelledSearchLeavesTheInvoiceOutAndAsksAgainAtTheNext) {
    // The empty first answer stands for a search closed without a choice, the second for choosing
    // agronomist 99871.
    QList<QVariant> respostas = {QVariant(), QVariant(99871)};
    int perguntas = 0;
    // QList::value returns an invalid QVariant past the end, so an unexpected third question would
    // show up in the count below and not as an access out of range.
    const auto escolhe = [&] { return respostas.value(perguntas++); };
    outgoing::EmiteReceituarios({{99821, QStringLiteral("Impressa")}, {99822, QStringLiteral("Impressa")},
                                 {99823, QStringLiteral("Denegada")}},
                                escolhe);
    EXPECT_EQ(perguntas, 2);
    // The invoice left out consumes no number: 99822 is second in the list, yet its prescription
    // is number 1. "Denegada" is passed over just like "Cancelada".
    EXPECT_EQ(emitidos(), QStringLiteral("99833:1:99872"));
    EXPECT_EQ(chave(1), QStringLiteral("99822"));
    // An agronomist without an open ART is the package's refusal.
    EXPECT_THROW(outgoing::EmiteReceituarios({{99821, QStringLiteral("Impressa")}}, [] { return QVariant(99873); }), db::EDatabaseError);
    // The refused call must leave the table as it was, with no half-made emission for invoice
    // 99821.
    EXPECT_EQ(emitidos(), QStringLiteral("99833:1:99872"));
}

TEST_F(Receituario, ProductsWithoutCultureAreNamed) {
    // The names are those of the invoiced boxes, though the missing culture sits on the order item
    // of the single unit: 99804 has none, so 99803 is reported.
    EXPECT_EQ(outgoing::ProdutosSemCultura(99821), QStringLiteral("99803"));
    EXPECT_EQ(outgoing::ProdutosSemCultura(99822), QString());
    // With every culture removed the fungicide joins the list, which shows the codes separated by
    // a comma and in ascending order.
    base.exec(QStringLiteral("update orbex_ven.item_pedido set id_cultura = null"));
    EXPECT_EQ(outgoing::ProdutosSemCultura(99821), QStringLiteral("99801,99803"));
}

TEST_F(Receituario, ThePrintedPageMatchesTheForm) {
    // Invoice 99821 has two items but only the fungicide has a culture, so exactly one emission
    // exists and the scalar query below reads its id without a filter.
    emite(99821);
    LimpaClausulaIn(0);
    InsereClausulaIn(0, base.scalar(QStringLiteral("select id_emissao_receituario from orbex_agr.emissao_receituario")).toDouble());
    const QList<QStringList> paginas = imprime();
    ASSERT_EQ(paginas.size(), 1);
    QFile golden(QStringLiteral(ORBEX_SOURCE_DIR "/tests/outgoing/golden/receituario_agri.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The page is compared as a whole, blanks included. The line break added at the end matches
    // the one that closes the golden file, so an editor that strips it would make this test fail.
    EXPECT_EQ(paginas[0].join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromUtf8(golden.readAll()));
}

TEST_F(Receituario, OnePagePerPrescriptionInInvoiceOrderAndACancelledSetupPrintsNothing) {
    // Emitted in reverse on purpose of the check below: invoice 4322 gets prescription 1 and 4321
    // gets prescription 2. The pages must still come out by invoice, so sorting by prescription
    // number would fail here.
    emite(99822);
    emite(99821);
    LimpaClausulaIn(0);
    // The ids are gathered without an order by, so the order of the pages has to come from the
    // report's own query and not from the order of these insertions.
    for (const QString& id : texto(QStringLiteral("select string_agg(id_emissao_receituario::text, ',') from orbex_agr.emissao_receituario"))
                                 .split(QLatin1Char(',')))
        InsereClausulaIn(0, id.toDouble());
    const QList<QStringList> paginas = imprime();
    ASSERT_EQ(paginas.size(), 2);
    // value(9) is the tenth line of the page, counted from zero. On a shorter page it gives an
    // empty text, so the comparison fails cleanly and does not read out of range.
    EXPECT_EQ(paginas[0].value(9).trimmed(), QStringLiteral("Nota Fiscal Nr. 4321"));
    EXPECT_EQ(paginas[1].value(9).trimmed(), QStringLiteral("Nota Fiscal Nr. 4322"));
    // One box of five litres: ten hectares; the invoice names no property.
    EXPECT_TRUE(paginas[1].value(17).contains(QStringLiteral("      10,Hectare"))) << paginas[1].value(17).toStdString();
    // The line under the invoice number stays blank, since invoice 4322 has no
    // id_propriedade_rural.
    EXPECT_EQ(paginas[1].value(10).trimmed(), QString());

    bool mostrou = false;
    // A setup dialog answering false means the user gave up. That has to surface as EAbort before
    // the preview is reached, with report and query closed even though the exception leaves the
    // function midway.
    report::TRDprint::SetupDialog = [](report::TRDprint&) { return false; };
    report::TRDprint::PreviewDialog = [&mostrou](report::TRDprint&, const report::TextDocument&) { return mostrou = true; };
    report::TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    db::Query q(*sessao);
    q.SQL = outgoing::SqlReceituario(false);
    EXPECT_THROW(outgoing::Imprime_Receituario(rd, q), db::EAbort);
    EXPECT_FALSE(mostrou);
    EXPECT_FALSE(rd.Aberto());
    EXPECT_FALSE(q.Active());
}

TEST_F(Receituario, TheDialogPrintsOnlyTheSelectedPrescriptions) {
    // The order of these calls fixes the numbers: prescription 1 belongs to invoice 99821 and
    // prescription 2 to 99822. The checks through id() rely on it.
    emite(99821);
    emite(99822);
    // The dialog works with two keys: it lists the emissions of the invoices under key 1, filled
    // here by hand, and writes the ids of the chosen prescriptions under key 0.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 99821.0);
    InsereClausulaIn(1, 99822.0);
    // Forms are released through their own Free(), so the unique_ptr needs this deleter. It also
    // covers an ASSERT that leaves the test early.
    struct Libera {
        void operator()(TF_Receituarios* d) const { d->Free(); }
    };
    std::unique_ptr<TF_Receituarios, Libera> dialogo(ui::Create<TF_Receituarios>(nullptr));
    dialogo->Show();
    QString impressos;
    int impressoes = 0;
    // Takes the place of the real print and reads key 0 at the very moment of printing, which is
    // what the report would have found there.
    dialogo->Imprime_Receituario = [&] {
        ++impressoes;
        impressos = chave(0);
    };
    dialogo->Q_ReceituarioB.Open();
    ASSERT_EQ(dialogo->Q_ReceituarioB.RecordCount(), 2);
    // The product code is shown padded with zeros to eight digits.
    EXPECT_EQ(dialogo->Q_ReceituarioB.FieldByName(QStringLiteral("PRODUTO")).AsString(), QStringLiteral("00099802 - Fungicida Orbital 1L"));
    const auto id = [this](int receita) {
        return texto(QStringLiteral("select id_emissao_receituario from orbex_agr.emissao_receituario where numero_receita = %1").arg(receita));
    };

    // Nothing chosen.
    EXPECT_THROW(dialogo->B_ImprimirClick(nullptr), db::EAbort);
    // The message comes before the abort, and the print must not have been reached.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !")});
    EXPECT_EQ(impressoes, 0);

    // The second one chosen and current.
    dialogo->Q_ReceituarioB.Last();
    dialogo->DBGrid1->SetCurrentRowSelected(true);
    // Imprimir1 and B_Imprimir are two ways into the same print, so each is used once.
    dialogo->Imprimir1->Click();
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(impressos, id(2));

    // All of them.
    dialogo->B_SelecionaTodos->Click();
    dialogo->B_Imprimir->Click();
    EXPECT_EQ(impressoes, 2);
    // Key 0 now holds both ids and no repeat of the second, which was already there from the
    // previous print. The old content has to be cleared before the new choice is written.
    EXPECT_EQ(impressos, QStringLiteral("%1,%2").arg(id(1), id(2)));
}

TEST_F(Receituario, TheDeliveryOrderOfEachCustomerReadsInThePdf) {
    // Here key 0 carries invoices, not prescriptions as in the printing tests; its meaning depends
    // on the query that reads it.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, 99821.0);
    InsereClausulaIn(0, 99822.0);
    db::Query q(*sessao);
    q.SQL = outgoing::SqlOrdemCarregamento();
    q.Open();
    // The logo is left empty and the date is passed in, so the closing line of the order does not
    // depend on the day the test runs.
    report::ReportLayout layout = outgoing::RP_Ordem_Carregamento(q, QImage(), QDate(2026, 12, 28));
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("ordem.pdf"));
    report::exportPdf(report::prepareReport(layout), pdf);
    const QStringList paginas = reporttest::pdfPages(pdf);
    ASSERT_EQ(paginas.size(), 2);
    // Brings a page down to one line of words with single blanks. Text read from a PDF may hold
    // the single character U+FB01 for "fi", so "fins" would otherwise not be found.
    const auto palavras = [](const QString& pagina) {
        QStringList linhas;
        for (const QString& l : pagina.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) linhas << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
        return linhas.join(QLatin1Char(' '));
    };
    // Each search starts where the last match ended, so a fragment listed twice must occur twice:
    // the company's name is needed at the head and again by the signatures. A failed ASSERT leaves
    // only this lambda, and the test goes on.
    const auto emOrdem = [](const QString& texto, const QStringList& fragmentos) {
        qsizetype desde = 0;
        for (const QString& f : fragmentos) {
            const qsizetype achado = texto.indexOf(f, desde);
            ASSERT_GE(achado, 0) << "falta, nesta ordem: " << f.toStdString() << "\n" << texto.toStdString();
            desde = achado + f.size();
        }
    };
    const QString primeira = palavras(paginas[0]);
    // The address is that of the rural property and not the customer's own. 27/12 is the date of
    // the shipping list, while the closing line uses the date passed in, the 28th. In "4 Litro 3 "
    // the 4 counts boxes, not litres, and the final blank keeps a number such as 30 from matching.
    emOrdem(primeira, {QStringLiteral("Agro Planta Teste"), QStringLiteral("Ordem de Entrega"), QStringLiteral("CNPJ: 12345678000199"),
                       QStringLiteral("Nº 99.801"), QStringLiteral("Data 27/12/2026"),
                       QStringLiteral("Cliente: Fazenda Boa Vista Ltda"), QStringLiteral("Endereço: Estrada do Taboco km 12"),
                       QStringLiteral("Cep: 79170-500"), QStringLiteral("Cidade: Sidrolândia"),
                       QStringLiteral("Transportador: Transportes Pantanal"), QStringLiteral("Motorista: João Batista"),
                       QStringLiteral("Placa: ABC1D23"), QStringLiteral("Itinerário: Entrada à direita após a ponte"),
                       QStringLiteral("Nota Produto Quantidade Unidade Volumes"),
                       QStringLiteral("4321 Fungicida Orbital Cx 5L 4 Litro 3 "), QStringLiteral("4321 Herbicida Campo Cx 4L 2 Litro"),
                       QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso."),
                       QStringLiteral("Responsável pela Entrega"), QStringLiteral("Campo Grande, Vinte e Oito de Dezembro de 2026"),
                       QStringLiteral("Agro Planta Teste"), QStringLiteral("Fazenda Boa Vista Ltda")});
    // Both invoices hang on the same order and shipping list, so only the customer separates the
    // pages; the other customer's invoice must not appear here.
    EXPECT_FALSE(primeira.contains(QStringLiteral("4322")));
    // The second customer's order: the destination falls back to the customer's own address.
    emOrdem(palavras(paginas[1]), {QStringLiteral("Nº 99.801"), QStringLiteral("Cliente: Sítio das Araras"),
                                   QStringLiteral("Endereço: Linha do Corguinho"), QStringLiteral("Cidade: Terenos"),
                                   QStringLiteral("4322 Fungicida Orbital Cx 5L 1 Litro 3 "), QStringLiteral("Sítio das Araras")});
}

TEST(DataPorExtenso, CityDayMonthAndYear) {
    // The day is written in words with capitals and the year stays in digits. The first of the
    // month is "Um", not an ordinal.
    EXPECT_EQ(outgoing::DataPorExtenso(QStringLiteral("Campo Grande"), QDate(2026, 12, 28)),
              QStringLiteral("Campo Grande, Vinte e Oito de Dezembro de 2026"));
    EXPECT_EQ(outgoing::DataPorExtenso(QStringLiteral("Dourados"), QDate(2027, 3, 1)), QStringLiteral("Dourados, Um de Março de 2027"));
}

// ---- Through the list of the shipping list ----------------------------------------------------

}  // namespace

namespace {

// Adds the invoice list on top of the plant, so the same prescriptions and delivery orders are
// reached through its buttons.
class ListaAgricola : public Receituario {
protected:
    void SetUp() override {
        // Has to come first: the inserts below refer to company 993, and the shipping list is
        // loaded through the session opened there.
        Receituario::SetUp();
        base.exec(QStringLiteral(
            "insert into orbex_rh.funcionario (codigo_funcionario, nome, username, cancelar_pedido, alterar_nota_saida)"
            "  values (99899, 'Operador', 'OPERADOR', 1, 1);"
            "insert into orbex_ven.parametros (codigo_empresa, serie, utiliza_nfe, identificacao_ambiente_nfe) values (993, '1', 0, 2);"
            "update orbex.config_orbex set forma_faturamento = 'P', ativa_log_auditoria = 0, calculo_faturamento = null;"));
        // The current shipping list is shared global state and is set before the form that works
        // on it is created.
        ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 99801));
        SetAuditoriaHabilitada(true);
        if (F_PesquisaGlobal == nullptr) F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        lista = ui::Create<TF_Nota_Faturada>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        // The forms are freed while the session is still open, as sessao is only destroyed with
        // the fixture. The globals are then reset so the next test starts without this one's
        // search form or shipping list.
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal = nullptr;
        RomaneioCorrente.Limpa();
        Receituario::TearDown();
    }
    // Runs a handler of the list as the user's click does, keeping what it let through.
    QString clica(void (TF_Nota_Faturada::*handler)(ui::TObject*)) {
        // Three outcomes become one text: empty when the handler ran through, "abortado" for a
        // silent EAbort, and otherwise the exception's message. EAbort is caught first, which
        // keeps it apart from real errors.
        try {
            (lista->*handler)(nullptr);
        } catch (const db::EAbort&) {
            return QStringLiteral("abortado");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Marks the given invoices and then moves to atual, which may be any row. Locate must precede
    // each marking because only the current row is marked.
    void seleciona(std::initializer_list<int> notas, int atual) {
        lista->DBGrid1->ClearSelection();
        for (int n : notas) {
            ASSERT_TRUE(lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), n));
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
        ASSERT_TRUE(lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual));
    }

    TF_Nota_Faturada* lista = nullptr;
};

TEST_F(ListaAgricola, ThePrescriptionButtonEmitsForTheChosenInvoicesAndPrintsFromTheDialog) {
    ASSERT_TRUE(lista->b_receituario->Visible());
    ASSERT_TRUE(lista->b_ordem_entrega->Visible());
    // Nothing chosen.
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_receituarioClick), QStringLiteral("abortado"));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !")});

    // The seam collects messages across clicks, so it is emptied to leave only those of the next
    // one.
    seam.messages.clear();
    // The cancelled invoice 99823 is chosen too, to show that the handler itself leaves it out.
    seleciona({99821, 99822, 99823}, 99821);
    int pesquisas = 0;
    int agronomos = 0;
    // The modal answers are queued before the click, since both windows open inside it, and they
    // are used in order: the agronomist search first, the prescriptions dialog second.
    seam.OnShowModal([&](QWidget& janela) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(janela);
        ++pesquisas;
        // A quote inside the search text has to be taken as plain text. This search finds nothing,
        // and the one after it still finds the agronomist.
        pesquisa.Word_Search->SetText(QStringLiteral("'; delete from orbex_agr.agronomo; --"));
        pesquisa.B_Pesquisa->Click();
        EXPECT_TRUE(pesquisa.Query.IsEmpty());
        pesquisa.Word_Search->SetText(QStringLiteral("%"));
        pesquisa.B_Pesquisa->Click();
        agronomos = pesquisa.Query.RecordCount();
        return int(ui::mrOk);
    });
    QList<QStringList> paginas;
    report::TRDprint::PreviewDialog = [&paginas](report::TRDprint&, const report::TextDocument& doc) {
        for (int p = 1; p <= doc.pageCount(); ++p) paginas << doc.pageLines(p);
        return false;
    };
    int receitas = 0;
    seam.OnShowModal([&](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_Receituarios&>(janela);
        receitas = dialogo.Q_ReceituarioB.RecordCount();
        // Set on the dialog's own report, so the real print ends in the hook above and its pages
        // can be checked.
        dialogo.RDReceituario.OpcoesPreview.Preview = true;
        dialogo.B_SelecionaTodos->Click();
        dialogo.B_Imprimir->Click();
        return int(ui::mrNone);
    });
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_receituarioClick), QString());
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("As receitas para os produtos 99803 não foram geradas porque não possuem culturas "
                                                       "no cadastro de pedidos !")});
    // Only the agronomist with an open ART is offered, once for the run.
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(agronomos, 1);
    // Two of the three chosen invoices end in one prescription each: 4321 loses its herbicide item
    // and 4323 is cancelled.
    EXPECT_EQ(receitas, 2);
    EXPECT_EQ(emitidos(), QStringLiteral("99831:1:99872,99833:2:99872"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].value(9).trimmed(), QStringLiteral("Nota Fiscal Nr. 4321"));
    // The list is back on the invoice that was current.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 99821);
}

TEST_F(ListaAgricola, TheDeliveryOrderPreviewsTheShippingListsValidInvoices) {
    bool previsto = false;
    // Only the kind of window is checked; the content of the delivery order has its own test
    // above.
    seam.OnShowModal([&previsto](QWidget& janela) {
        previsto = dynamic_cast<TF_Preview*>(&janela) != nullptr;
        return int(ui::mrNone);
    });
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_ordem_entregaClick), QString());
    EXPECT_TRUE(previsto);
    EXPECT_EQ(seam.Texts(), QStringList{});
    // No invoice was marked in the list, yet both valid ones are under key 0: the button takes the
    // whole shipping list and leaves out the cancelled 99823.
    EXPECT_EQ(chave(0), QStringLiteral("99821,99822"));

    // With every invoice cancelled nothing is left to deliver, so the handler warns and aborts
    // before any preview opens.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C'"));
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_ordem_entregaClick), QStringLiteral("abortado"));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Não há ordens de entrega a serem impressas !")});
}

TEST_F(ListaAgricola, CancelAndUndoThroughTheList) {
    ASSERT_TRUE(lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99821));
    EXPECT_TRUE(lista->b_cancela->Enabled());
    // The emitter in production cancels elsewhere.
    lista->utiliza_nfe = lista->tipo_ambiente = lista->tipo_emissor = 1;
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_cancelaClick), QString());
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orbex.")});
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Nota_Faturada'")), QStringLiteral("0"));

    // Only utiliza_nfe goes back to 0 while the other two stay at 1, which is enough for the
    // cancellation to be done here.
    lista->utiliza_nfe = 0;
    seam.messages.clear();
    // The Yes answers the confirmation question and the modal step then fills in the cancel
    // window.
    seam.AnswerMessage(ui::mrYes);
    seam.OnShowModal([](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Fiscal_Cancela&>(janela);
        EXPECT_EQ(d.sequencial_nota_saida, 99821);
        EXPECT_TRUE(d.CheckBox1->Enabled());
        d.Edit_Motivo->SetText(QStringLiteral("Cliente desistiu"));
        d.B_OK->Click();
        return int(ui::mrOk);
    });
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_cancelaClick), QString());
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Confirma o cancelamento da Nota de Saida!"), QStringLiteral("Cancelamento Concluído!")}));
    // string_agg joins all entries with a bar, so this equality also proves that just one was
    // written. The date comes from the server, as the entry's does, and not from the local clock.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(observacao, '|') from orbex.log_orbex where form = 'F_Nota_Faturada'")),
              QStringLiteral("(Cancelamento) - Nota Saída: 4321 - Usuário: OPERADOR - Data: ") +
                  DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("C"));
    // Status and reason are read as one text: "C" followed by "Cliente desistiu" gives the doubled
    // C.
    EXPECT_EQ(texto(QStringLiteral("select situacao || observacoes_livros_fiscais from orbex_mat.nota_saida where sequencial_nota_saida = 99821")),
              QStringLiteral("CCliente desistiu"));

    // The undo: the highest invoice, not printed.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 99823"));
    // The row was changed behind the form's back, so the list is queried again before its buttons
    // are looked at.
    lista->Ativa_Query(99801);
    ASSERT_TRUE(lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99823));
    EXPECT_TRUE(lista->b_desfazer->Visible());
    EXPECT_TRUE(lista->b_desfazer->Enabled());
    seam.messages.clear();
    // Answering No must abort before the package is called; the table read below gets a row per
    // call and is still empty.
    seam.AnswerMessage(ui::mrNo);
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_desfazerClick), QStringLiteral("abortado"));
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_ven.pkg_nota_saida_chamada")), QStringLiteral("0"));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_EQ(clica(&TF_Nota_Faturada::b_desfazerClick), QString());
    // The question appears twice because the messages were not cleared between the refused click
    // and the accepted one.
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja desfazer faturamento?"), QStringLiteral("Deseja desfazer faturamento?"),
                                         QStringLiteral("Processamento Concluído!")}));
    // The undo is called with the shipping list and the order of the current invoice, not with the
    // invoice's own key.
    EXPECT_EQ(texto(QStringLiteral("select sequencial_romaneio || ':' || sequencial_pedido from orbex_ven.pkg_nota_saida_chamada")),
              QStringLiteral("99801:99811"));
    // After the undo the cursor may rest on the last row or past the end; both are accepted.
    EXPECT_TRUE(lista->Q_Nota_Fiscal.Eof() || lista->Q_Nota_Fiscal.RecNo() == lista->Q_Nota_Fiscal.RecordCount());
}

// The demo's road: shipping list 997351 of the "AGRI" company (db/demo/99_romaneio_receituarios.sql).
TEST(ReceituarioDemo, TheAgriculturalShippingListEmitsAndPrintsItsPrescriptions) {
    // Uses the demo template and none of the fixtures, so the session, the seam and the global
    // forms are set up and released inside the test.
    TestDatabase demo{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = demo.openSession();
    ui::ScriptedSeam seam;
    ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 997351));
    if (F_PesquisaGlobal == nullptr) F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
    TF_Nota_Faturada* lista = ui::Create<TF_Nota_Faturada>(nullptr);
    lista->Show();
    EXPECT_EQ(lista->Q_Nota_Fiscal.RecordCount(), 3);
    EXPECT_TRUE(lista->b_receituario->Visible());
    // The handlers are called directly and not through clica, so an EAbort would escape and fail
    // the test.
    lista->b_seleciona_todosClick(nullptr);
    seam.OnShowModal([](QWidget& janela) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(janela);
        pesquisa.Word_Search->SetText(QStringLiteral("%"));
        pesquisa.B_Pesquisa->Click();
        EXPECT_EQ(pesquisa.Query.RecordCount(), 1);
        return int(ui::mrOk);
    });
    int receitas = 0;
    seam.OnShowModal([&receitas](QWidget& janela) {
        receitas = dynamic_cast<TF_Receituarios&>(janela).Q_ReceituarioB.RecordCount();
        // Closes the dialog without printing; only the number of prescriptions offered is of
        // interest here.
        return int(ui::mrNone);
    });
    lista->b_receituarioClick(nullptr);
    EXPECT_EQ(receitas, 3);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("As receitas para os produtos 997353 não foram geradas porque não possuem "
                                                       "culturas no cadastro de pedidos !")});
    // The same release as in the fixture's TearDown: list, search form, then the shared shipping
    // list, all before the local session goes out of scope.
    lista->Free();
    F_PesquisaGlobal->Free();
    F_PesquisaGlobal = nullptr;
    RomaneioCorrente.Limpa();
}

}  // namespace
