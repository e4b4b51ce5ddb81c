// The invoices of a shipping list through their list (headless, the modal seam
// scripted) on a small plant of their own on a fresh clone of the base template: the
// opening by line of business and kind of shipping list, the buttons that follow the
// current invoice, the colours, the record rules of the list's row with their audit
// texts, the delete's removals inside its transaction, a post made in the grid, the
// observation update, the release for a new print, the volumes and the hidden
// instance of the manual-invoice list.
//
// Plant: company 971 "FRIG" and 972 "AGRI" (country 55); customers 97101 and 97102
// (entities 97101, 97102); carrier 97101; category 97101 (sale, series "1"); collection
// kinds 97101 'CO' and 97102 'CA'; the login's employee row with both rights.
// Shipping list 97101 of company 971: invoices 97101 'G' no. 501 (order 97101), 97102
// 'I' no. 502, 97103 'C' no. 503 and a manual invoice 97109 that the list never shows.
// Shipping list 97102 of company 972: invoices 97111 'I' no. 20, 97112 'R' no. 21.
// Shipping list 97103 of company 971 is a meat-dealer list (order 97131 of customer
// 97101 through its own entity as representative, commission of composition 'R').

#include <QDate>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/outgoing/NotaFaturadaImpressao.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// The test body and the forms work on different handles: base writes the plant and reads the
// results, while sessao is the session the shipping list is loaded on. Members are destroyed in
// reverse order of declaration, so sessao goes before base. lista is a raw pointer that TearDown
// frees while both still exist.
class NotaFaturada : public ::testing::Test {
protected:
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, cgc) values"
            "  (971, 'Frigorífico Teste', 'FRIG', 1058, '97.100.000/0001-00'), (972, 'Agro Teste', 'AGRI', 1058, '97200000000100');"
            "update orbex.config_orbex set ativa_log_auditoria = 0, faturamento_manual = 1, controla_formulario = 1,"
            "  forma_faturamento = 'P', exportacao_frete = 0;"
            "insert into orbex_ven.parametros (codigo_empresa, serie, utiliza_selo_fiscal, sequencial_transportadora) values"
            "  (971, '1', 0, 97101), (972, '2', 0, null);"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa, nome_fantasia) values"
            "  (97101, 97101, 1, 'Casa Pioneira'), (97102, 97102, 1, 'Mercado Sul');"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social) values"
            "  (97101, 97101, 'Casa de Carnes Pioneira Ltda'), (97102, 97102, 'Mercado do Sul Ltda');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) values (97101, 97101, 'Transportes Teste');"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie) values"
            "  (97101, 'Venda', 'V', '1', 'NF');"
            "insert into orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) values (97101, 'Boleto', 'CO'), (97102, 'Duplicata', 'CA');"
            "insert into orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) values (97101, 'Recebimento', 'R');"
            "insert into orbex_fin.representante (codigo_representante, nome, id_tipo_comissao, id_entidade) values"
            "  (97101, 'Casa Pioneira', 97101, 97101);"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, distribuir) values"
            "  (97101, 971, current_date, null), (97102, 972, current_date, null), (97103, 971, current_date, null);"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
            "  id_especie_cobranca, codigo_representante) values"
            "  (97101, 1, 971, 97101, 97101, 97101, null), (97102, 2, 971, 97102, 97101, 97102, null),"
            "  (97111, 11, 972, 97102, 97102, 97102, null), (97131, 31, 971, 97101, 97103, 97101, 97101);"
            "insert into orbex_rh.funcionario (codigo_funcionario, nome, username, alterar_nota_saida, cancelar_pedido) values"
            "  (97101, 'Operador', 'OPERADOR', 1, 1);"));
        // The four values 100, 200, 400 and 800 add up differently for every choice of invoices,
        // so a wrong total tells which invoice was counted by mistake. 97109 differs from 97101
        // only in key, number, value and its origin "M", which makes it the manual invoice.
        nota(97101, 97101, 501, "G", 97101, 100);
        nota(97102, 97101, 502, "I", 97102, 200);
        nota(97103, 97101, 503, "C", {}, 400);
        nota(97109, 97101, 509, "G", 97101, 800, "M");
        // The empty braces stand for the origin and are there only to reach the last parameter,
        // the company. Both invoices hang on order 97111, whose collection kind is 97102.
        nota(97111, 97102, 20, "I", 97111, 50, {}, 972);
        nota(97112, 97102, 21, "R", 97111, 60, {}, 972);
        nota(97131, 97103, 531, "G", 97131, 70);
        // The weights of 97101 and 97102 add up to 30.75. The cancelled 97103 gets 99.0, which
        // would stand out in any sum it entered. Item 97131 is the one the delete test ties a lot
        // to.
        for (const auto& [item, nota, peso] : {std::tuple{97101, 97101, 10.5}, {97102, 97102, 20.25}, {97103, 97103, 99.0},
                                              {97131, 97131, 7.0}})
            base.insert("orbex_ven.item_saida_produto", {{"id_item_saida_produto", item}, {"sequencial_nota_saida", nota},
                                                         {"sequencial_produto", 1}, {"peso", peso}});
        // The session is opened after the plant is stored and is then set to company 971. A test
        // that opens shipping list 97102 therefore shows a list of company 972 on a session set to
        // 971.
        sessao = base.openSession();
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(971)")};
        empresa.ExecSQL();
    }
    // On a failure the dialog texts gathered by the seam are added to the report, since a refusal
    // often shows only there. The list is freed first, then the shared shipping-list context is
    // cleared and Libera is called, all before the session goes with the fixture's members.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        RomaneioCorrente.Limpa();
        nota_saida::Libera();
    }
    // Stores one invoice directly through base, past the list's own record rules, so a test can
    // set up situations and numbers that the list would refuse or choose itself. An empty order or
    // origin is stored as null.
    void nota(int chave, int romaneio, int numero, const char* situacao, const QVariant& pedido, double valor,
              const QVariant& origem = {}, int empresa = 971) const {
        // The customer follows from the key: 97102 and the keys from 97111 to 97129 belong to
        // customer 97102, all others to 97101. So 97112 goes to 97102, while 97131 and the later
        // 97150 go to 97101. A new key has to be picked with this in mind. The series is "1" for
        // company 972 too, although its parameters say "2".
        base.insert("orbex_mat.nota_saida",
                    {{"sequencial_nota_saida", chave}, {"codigo_empresa", empresa}, {"especie", "NF"}, {"serie", "1"},
                     {"nota_saida", numero}, {"situacao", situacao}, {"sequencial_romaneio", romaneio},
                     {"sequencial_pedido", pedido}, {"codigo_cliente", chave == 97102 || (chave >= 97111 && chave < 97130) ? 97102 : 97101},
                     {"sequencial_categoria_pedido", 97101}, {"valor_total", valor}, {"total_produtos", valor},
                     {"data_emissao", QDate::currentDate()}, {"data_saida", QDate::currentDate()}, {"origem", origem}});
    }
    // The billing screen's part: the shipping list chosen, then the list shown.
    void abre(double romaneio, bool trava = false) {
        // The context has to be loaded before the list is created, because the list takes its
        // shipping list from RomaneioCorrente. A failed load ends this helper but not the calling
        // test, and lista then keeps its former value.
        ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, romaneio, trava));
        // Tests call this again after changing settings, so the former list is freed here. That
        // keeps at most one shown list alive and leaves TearDown a single one to free.
        if (lista != nullptr) lista->Free();
        lista = ui::Create<TF_Nota_Faturada>(nullptr);
        lista->Show();
    }
    // Moves the list's current record, on which the buttons and edits depend. False means that the
    // key is not listed, which the delete test uses as proof that the row has gone.
    bool vai(int chave) const { return lista->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave); }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // A null result also becomes 0, so an expected 0 does not by itself tell a stored zero from an
    // empty field. Queries that need the difference have to ask for it in their SQL.
    int conta(const QString& sql) const { return valor(sql).toInt(); }
    // Walks the list's own query and leaves it at the end, so the current invoice is a different
    // one afterwards. A test that needs a certain row has to move there again.
    QStringList notasListadas() const {
        QStringList r;
        db::Query& q = lista->Q_Nota_Fiscal;
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString();
        return r;
    }
    QString hoje() const { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
    // Saves the row the editor was opened on, as its save button does.
    void gravaEditor(QWidget& janela) {
        // The cast to a reference throws if the modal window is some other form, so a wrong dialog
        // fails the test at this point instead of being edited blindly.
        auto& editor = dynamic_cast<TF_Faturamento_Nota_Saida&>(janela);
        try {
            editor.B_Grava->Click();
        } catch (const db::EAbort&) {
            // A refused save arrives as EAbort and leaves the row in edit. The edit is cancelled
            // first and the cached updates are dropped after it, so the dialog can close with
            // nothing pending and the test can look at what was stored.
            editor.MainTable->Cancel();
            editor.MainTable->CancelUpdates();
        }
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao;
    ui::ScriptedSeam seam;
    // Owned by the fixture through abre and TearDown. A test that frees the list itself must set
    // this to null, or TearDown would free it a second time.
    TF_Nota_Faturada* lista = nullptr;
};

// Checks one opening of shipping list 97101 from the caption down to the single fields, then the
// context behind it, and last the same list for a login without an employee row.
TEST_F(NotaFaturada, TheListShowsTheShippingListsOwnInvoicesWithTheirTotalsAndCaption) {
    abre(97101);
    EXPECT_EQ(lista->Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: 97101"));
    // The manual invoice of the same shipping list is not listed, nor counted.
    EXPECT_EQ(notasListadas(), (QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503")}));
    // The count includes the cancelled 503, while the total leaves it out: three invoices are
    // listed but only two are summed, 100 + 200 = 300.
    EXPECT_EQ(lista->L_Quantidade->Caption(), QStringLiteral("3"));
    // Cancelled and denied invoices count neither in the value nor in the weight.
    EXPECT_EQ(lista->L_Total->Caption(), QStringLiteral("300,00"));
    // 10.5 + 20.25 = 30.75, shown with three decimals and a decimal comma. With the cancelled
    // invoice it would read 129,750.
    EXPECT_EQ(lista->L_Peso->Caption(), QStringLiteral("30,750"));
    lista->Q_Nota_Fiscal.First();
    // Both flags come from the collection kind of the invoice's order. Order 97101 uses kind 97101
    // of type 'CO', which gives a boleto and no duplicata; type 'CA' gives the duplicata, as the
    // test of the add button shows on order 97102.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("BOLETO")).AsString(), QStringLiteral("Sim"));
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("DUPLICATA")).AsString(), QStringLiteral("Não"));
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("NOME_FANTAZIA")).AsString(), QStringLiteral("Casa Pioneira"));
    // The highest number among the listed invoices. Neither the manual 509 of the same shipping
    // list nor 531 of shipping list 97103 raises it.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("MAIOR_NOTA")).AsInteger(), 503);
    // Company 971 is stored with a punctuated number, '97.100.000/0001-00', and the list gives its
    // digits alone.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("97100000000100"));

    // The context as the billing screen filled it: the list's company, not a meat-dealer
    // or distributed list, freight to be paid unless its terms are 'E'.
    EXPECT_EQ(RomaneioCorrente.empresa.CODIGO_EMPRESA.toInt(), 971);
    EXPECT_FALSE(RomaneioCorrente.MarchantOuDistribuido());
    EXPECT_EQ(RomaneioCorrente.DescricaoFrete(), QStringLiteral("A Pagar"));
    base.exec(QStringLiteral("update orbex_ven.romaneio set frete = 'E', distribuir = 'C' where sequencial_romaneio = 97101"));
    // The context is a copy taken by Carrega, so the changed freight terms and distribution show
    // only after it is loaded again. The value 'C' in distribuir is enough to make the list count
    // as distributed.
    ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 97101));
    EXPECT_EQ(RomaneioCorrente.DescricaoFrete(), QStringLiteral("Pago"));
    EXPECT_TRUE(RomaneioCorrente.MarchantOuDistribuido());

    // A login without an employee row sees no invoice.
    base.exec(QStringLiteral("delete from orbex_rh.funcionario"));
    abre(97101);
    EXPECT_TRUE(lista->Q_Nota_Fiscal.IsEmpty());
    EXPECT_EQ(lista->L_Quantidade->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(lista->b_imprime_nota->Enabled());
}

// Opens the list once per line of business and compares column widths and button visibility, then
// opens it once more under settings that take buttons away whatever the line of business.
TEST_F(NotaFaturada, TheLineOfBusinessDecidesColumnsAndButtons) {
    struct Caso {
        const char* nome;
        double romaneio;
        const char* ramo;  // of company 971
        int larguraRazao, larguraFantasia;
        bool libera, volumes, receituario, ordemEntrega;
    };
    // ramo changes company 971 only. The last case opens shipping list 97102 of company 972, which
    // stays AGRI, so its 'FRIG' shows that the company of the shipping list decides and not the
    // one the session was set to.
    const Caso casos[] = {
        {"frigorífico", 97101, "FRIG", 0, 225, true, false, false, false},
        {"saboaria: também frigorífico", 97101, "SOAP", 0, 225, true, false, false, false},
        {"outros: volumes", 97101, "OUTR", 225, 0, false, true, false, false},
        // The AGRI list opens on its printed invoice 20: prescriptions and delivery order.
        {"agronegócio", 97102, "FRIG", 225, 0, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The update has to come before abre, because the company's data is read when the shipping
        // list is loaded and not while the list is on screen.
        base.exec(QStringLiteral("update orbex_fis.empresa set ramo_atividade = '%1' where codigo_empresa = 971").arg(c.ramo));
        abre(c.romaneio);
        // Both name columns stay in the grid, and a width of 0 hides one of them. In each case
        // exactly one has 225: the trade name for FRIG and SOAP, the legal name for the others.
        EXPECT_EQ(lista->DBGrid1->ColumnByField(QStringLiteral("RAZAO_SOCIAL"))->Width(), c.larguraRazao);
        EXPECT_EQ(lista->DBGrid1->ColumnByField(QStringLiteral("NOME_FANTAZIA"))->Width(), c.larguraFantasia);
        EXPECT_EQ(lista->b_libera_notas->Visible(), c.libera);
        EXPECT_EQ(lista->b_volumes->Visible(), c.volumes);
        // The volumes button is also narrowed to 1 when it is not offered, so visibility and width
        // have to change together.
        EXPECT_EQ(lista->b_volumes->Width(), c.volumes ? 102 : 1);
        EXPECT_EQ(lista->b_receituario->Visible(), c.receituario);
        EXPECT_EQ(lista->b_ordem_entrega->Visible(), c.ordemEntrega);
        EXPECT_TRUE(lista->b_desfazer->Visible());
        EXPECT_TRUE(lista->b_adiciona->Visible());
    }
    // Without hand billing the add, modify and delete buttons are not offered; with NF-e
    // in production on the own emitter nothing is released for a new print.
    base.exec(QStringLiteral("update orbex.config_orbex set faturamento_manual = 0, forma_faturamento = 'A';"
                             "update orbex_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 971;"
                             "update orbex_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1"
                             " where codigo_empresa = 971"));
    // Company 971 is a FRIG company here, as in the first case, where the release button was
    // visible. Its absence now comes from the changed settings and not from the line of business.
    abre(97101);
    EXPECT_FALSE(lista->b_adiciona->Visible());
    EXPECT_FALSE(lista->b_modifica->Visible());
    EXPECT_FALSE(lista->b_exclui->Visible());
    EXPECT_FALSE(lista->b_desfazer->Visible());
    EXPECT_FALSE(lista->b_libera_notas->Visible());
}

// Walks through the three situations of shipping list 97101. A generated invoice can be modified,
// deleted, printed and given a new observation; a printed one can be cancelled or released; a
// cancelled one can only be undone.
TEST_F(NotaFaturada, TheButtonsFollowTheCurrentInvoice) {
    struct Caso {
        int chave;
        bool modifica, exclui, cancela, imprime, obs, libera, desfazer;
    };
    // Form control is on: a printed invoice prints again only after its release.
    const Caso casos[] = {
        {97101, true, true, false, true, true, false, false},
        {97102, false, false, true, false, false, true, false},
        {97103, false, false, false, false, false, false, true},
    };
    abre(97101);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // The list is not opened again between the cases: moving the current record alone has to
        // bring all seven buttons into line with the invoice.
        ASSERT_TRUE(vai(c.chave));
        EXPECT_EQ(lista->b_modifica->Enabled(), c.modifica);
        EXPECT_EQ(lista->b_exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista->b_cancela->Enabled(), c.cancela);
        EXPECT_EQ(lista->b_imprime_nota->Enabled(), c.imprime);
        EXPECT_EQ(lista->b_altera_obs->Enabled(), c.obs);
        EXPECT_EQ(lista->b_libera_notas->Enabled(), c.libera);
        EXPECT_EQ(lista->b_desfazer->Enabled(), c.desfazer);
    }
    // An order with a cancelled invoice keeps its generated one; without form control a
    // printed invoice prints again; the add lock keeps packing companies from adding.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_pedido = 97101 where sequencial_nota_saida = 97103;"
                             "update orbex.config_orbex set controla_formulario = 0"));
    // The cancelled 97103 now shares order 97101 with the generated 97101. The latter can still be
    // modified but no longer deleted. The second argument sets the add lock, which acts here
    // because company 971 is a FRIG company.
    abre(97101, true);
    ASSERT_TRUE(vai(97101));
    EXPECT_TRUE(lista->b_modifica->Enabled());
    EXPECT_FALSE(lista->b_exclui->Enabled());
    EXPECT_FALSE(lista->b_adiciona->Enabled());
    ASSERT_TRUE(vai(97102));
    EXPECT_TRUE(lista->b_imprime_nota->Enabled());
    // Without the right to alter invoices nothing is added, modified or deleted.
    base.exec(QStringLiteral("update orbex_rh.funcionario set alterar_nota_saida = 0, cancelar_pedido = 0"));
    // Opened without the lock this time, so the disabled add button follows from the employee's
    // missing rights alone. 97102 could be cancelled in the table above and no longer can be.
    abre(97101);
    ASSERT_TRUE(vai(97101));
    EXPECT_FALSE(lista->b_adiciona->Enabled());
    EXPECT_FALSE(lista->b_modifica->Enabled());
    EXPECT_FALSE(lista->b_exclui->Enabled());
    ASSERT_TRUE(vai(97102));
    EXPECT_FALSE(lista->b_cancela->Enabled());
}

// Asks the grid for the font colour by row index, counted from 0 in the order of the list. The
// current record is moved away before each question, so the colour is that of the situation and
// not that of the current row.
TEST_F(NotaFaturada, EachSituationHasItsColour) {
    abre(97102);  // 20 'I', 21 'R'
    const struct {
        int linha;
        ui::TColor cor;
    } agro[] = {{0, ui::clBlack}, {1, 10853917}};
    lista->Q_Nota_Fiscal.Last();  // the first row is not the current one
    EXPECT_EQ(lista->DBGrid1->CellStyle(agro[0].linha, 2).FontColor, agro[0].cor);
    // Row 1 is the denied invoice 21, so the current record goes back to row 0 before that row is
    // asked for.
    lista->Q_Nota_Fiscal.First();
    EXPECT_EQ(lista->DBGrid1->CellStyle(agro[1].linha, 2).FontColor, agro[1].cor);
    abre(97101);  // 501 'G', 502 'I', 503 'C'
    lista->Q_Nota_Fiscal.Last();
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 2).FontColor, ui::clGreen);
    lista->Q_Nota_Fiscal.First();
    EXPECT_EQ(lista->DBGrid1->CellStyle(2, 2).FontColor, ui::clGray);
    // A row of the multi-selection is drawn white.
    lista->DBGrid1->SetCurrentRowSelected(true);
    // The same row 0 was green above as a generated invoice; being selected takes precedence over
    // its situation.
    EXPECT_EQ(lista->DBGrid1->CellStyle(0, 2).FontColor, ui::clWhite);
    // The legend label for denied invoices has to carry the same colour as the rows it explains,
    // here that of invoice 21.
    EXPECT_EQ(lista->L_Denegada->FontColor(), ui::TColor(10853917));
}

// Follows one new invoice through the add button: the key and number drawn on insert, the fields
// typed in the editor, the defaults found in the stored row and the two audit lines.
TEST_F(NotaFaturada, AnInvoiceIsAddedOnlyThroughTheAddButtonWithItsDefaultsAndAuditTexts) {
    abre(97101);
    // Outside the add button the insert is refused silently.
    EXPECT_THROW(lista->Q_Nota_Fiscal.Append(), db::EAbort);
    // The refusal must leave the query as it was: still browsing and with its three rows, with no
    // half-begun record behind it.
    EXPECT_EQ(lista->Q_Nota_Fiscal.State(), db::DataSetState::Browse);
    EXPECT_EQ(lista->Q_Nota_Fiscal.RecordCount(), 3);

    QVariant chave;
    // The handler stands in for the user while the editor is open. It runs inside the Click below,
    // so the locals it holds by reference are still alive.
    seam.OnShowModal([&](QWidget& janela) {
        db::Query& q = lista->Q_Nota_Fiscal;
        // novo_registro is 1 while the add button's editor is open and has to be back at 0 once
        // the click returns, whatever happened in the editor.
        EXPECT_EQ(lista->novo_registro, 1);
        // The key is already there before anything is saved. It is kept so that the stored row can
        // be found afterwards without relying on its number.
        chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(97102);
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(97102);
        q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(97101);
        q.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(123.45);
        gravaEditor(janela);
        return int(ui::mrOk);
    });
    lista->b_adiciona->Click();
    EXPECT_EQ(lista->novo_registro, 0);
    ASSERT_FALSE(chave.isNull());
    // The common tail of the queries below, which each put their own column list in front of it.
    const QString onde = QStringLiteral(" from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(chave.toLongLong());
    // The highest number of the series "1" (531, of the meat-dealer list) plus one.
    EXPECT_EQ(conta(QStringLiteral("select nota_saida") + onde), 532);
    EXPECT_EQ(valor(QStringLiteral("select situacao || especie || serie || tipo_frete || especie_volumes") + onde).toString(),
              QStringLiteral("GNF1CCARNE BOVINA"));
    // The shipping list comes from the open context, and the carrier below from the parameters of
    // company 971. Neither was typed in the editor.
    EXPECT_EQ(conta(QStringLiteral("select sequencial_romaneio") + onde), 97101);
    EXPECT_EQ(conta(QStringLiteral("select sequencial_transportadora") + onde), 97101);
    // The issue date is stored without a time of day, so comparisons by date are not upset by the
    // hour of billing.
    EXPECT_EQ(valor(QStringLiteral("select to_char(data_emissao, 'HH24:MI')") + onde).toString(), QStringLiteral("00:00"));
    EXPECT_TRUE(vai(chave.toInt()));
    // Order 97102 uses collection kind 97102 of type 'CA', so the joined columns of the new row
    // were read again after the save.
    EXPECT_EQ(lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("DUPLICATA")).AsString(), QStringLiteral("Sim"));
    EXPECT_EQ(lista->L_Quantidade->Caption(), QStringLiteral("4"));
    const QString usuario = QStringLiteral("OPERADOR");
    // The texts are joined in order of action, so "insert" comes before "update". Both lines are
    // written although SetUp turned the audit switch off. The amount is taken from the field's own
    // text, so the comparison does not depend on how it is formatted.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(action || '|' || observacao, ';' order by action) from orbex.log_orbex"
                                   " where form = 'F_Nota_Faturada'"))
                  .toString()
                  .toStdString(),
              QStringLiteral("insert|(Inclusão) - Usuário: %1 - Data: %2;update|(Gravação) -  Nota Saída: 532 - Valor Total: %3"
                             " - Usuário: %1 - Data: %2")
                  .arg(usuario, hoje(), lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString())
                  .toStdString());
}

// The number shown in the editor is only a proposal: 532 is free when the insert starts and taken
// when the row is saved. The save has to notice this and store 533 instead of failing or storing
// 532 twice.
TEST_F(NotaFaturada, ANumberAnotherWorkstationStoredMeanwhileGivesWayToTheNext) {
    abre(97101);
    QVariant chave;
    seam.OnShowModal([&](QWidget& janela) {
        db::Query& q = lista->Q_Nota_Fiscal;
        chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
        EXPECT_EQ(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger(), 532);
        // The other workstation stores 532 while this editor is open.
        nota(97150, 97101, 532, "G", 97102, 10);
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(97102);
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(97102);
        gravaEditor(janela);
        return int(ui::mrOk);
    });
    lista->b_adiciona->Click();
    ASSERT_FALSE(chave.isNull());
    // Looked up by key, since number 532 now belongs to the other workstation's invoice 97150.
    EXPECT_EQ(conta(QStringLiteral("select nota_saida from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(chave.toLongLong())),
              533);
}

// Each case changes one field of the generated invoice 97101 and must be refused with its own
// message. The seal check needs the company's seal switch, which is turned on before the list is
// opened.
TEST_F(NotaFaturada, TheChecksBeforePostRefuseWithTheirMessages) {
    base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_selo_fiscal = 1 where codigo_empresa = 971;"
                             "update orbex_mat.nota_saida set selo_fiscal = '1234567 8' where sequencial_nota_saida = 97102"));
    abre(97101);
    struct Caso {
        const char* nome;
        const char* campo;
        QVariant valor;
        const char* mensagem;
    };
    // Order 97111 exists but belongs to shipping list 97102, so the first refusal is about the
    // shipping list and not about an unknown order. The seal '1234567 8' was just given to the
    // printed invoice 97102.
    const Caso casos[] = {
        {"pedido de outro romaneio", "SEQUENCIAL_PEDIDO", 97111, "O Pedido digitado não consta no Romaneio a ser Faturado !"},
        {"selo já impresso", "SELO_FISCAL", QStringLiteral("1234567 8"),
         "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(vai(97101));
        // Emptied for every case, so the last message can only be the one this post brought up.
        seam.messages.clear();
        db::Query& q = lista->Q_Nota_Fiscal;
        q.Edit();
        q.FieldByName(QString::fromLatin1(c.campo)).SetValue(c.valor);
        EXPECT_THROW(q.Post(), db::EAbort);
        // The refused row stays in edit, so the user can correct the field and post again. The
        // Cancel below is what gives the next case an unchanged row to start from.
        EXPECT_EQ(q.State(), db::DataSetState::Edit);
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_EQ(seam.messages.back().text, QString::fromUtf8(c.mensagem));
        q.Cancel();
    }
    // Asks for the old order and the missing seal together: a count of 1 means that neither
    // refused value reached the table.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_saida where sequencial_nota_saida = 97101"
                                   " and sequencial_pedido = 97101 and selo_fiscal is null")),
              1);
}

// On the meat-dealer list the payment condition comes from the editor's text box and not from a
// field of the row. The code typed there is turned into the key of the condition: 28 becomes
// 97155.
TEST_F(NotaFaturada, AMeatDealersInvoiceTakesTheConditionTypedInTheEditor) {
    base.exec(QStringLiteral("insert into orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento,"
                             " descricao) values (97155, 28, '28 dias')"));
    abre(97103);
    ASSERT_TRUE(vai(97131));
    const QString condicao = QStringLiteral("select coalesce(sequencial_condicao_pagamento, 0) from orbex_mat.nota_saida"
                                            " where sequencial_nota_saida = 97131");
    db::Query& q = lista->Q_Nota_Fiscal;
    // "0" is no condition; a typed code is looked up.
    for (const auto& [digitado, esperado] : {std::pair{"0", 0}, {"28", 97155}}) {
        SCOPED_TRACE(digitado);
        // The text is set without showing the editor, because the post reads the box directly. It
        // has to be in place before Post.
        lista->Faturamento()->EditCondicao->SetText(QString::fromLatin1(digitado));
        q.Edit();
        // The brand itself is not checked; it gives the post a changed field, while the condition
        // comes in through the box.
        q.FieldByName(QStringLiteral("MARCA")).SetAsString(QStringLiteral("MODELO"));
        q.Post();
        EXPECT_EQ(conta(condicao), esperado);
    }
}

// Covers both ways a post can meet an empty number: a new invoice, which is taken out again after
// it was written, and a stored one, which must not be lost.
TEST_F(NotaFaturada, AnInvoicePostedWithoutANumberIsRemovedAgain) {
    abre(97102);  // AGRI: the insert draws no number
    seam.OnShowModal([&](QWidget& janela) {
        db::Query& q = lista->Q_Nota_Fiscal;
        // Company 972 is AGRI, so the editor opens with no proposed number, where a FRIG list
        // would already show one.
        EXPECT_TRUE(q.FieldByName(QStringLiteral("NOTA_SAIDA")).IsNull());
        q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(97111);
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(97102);
        gravaEditor(janela);
        return int(ui::mrOk);
    });
    lista->b_adiciona->Click();
    // Posted (its after-post audit line is written), then gone again.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.log_orbex where observacao like '(Gravação) -  Nota Saída:  - %'")), 1);
    // The two invoices left are 97111 and 97112 of the plant. The list must agree with the table,
    // so its own record count is checked as well.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_saida where sequencial_romaneio = 97102")), 2);
    EXPECT_EQ(lista->Q_Nota_Fiscal.RecordCount(), 2);
    // A stored invoice whose number is left empty is not deleted (the update never writes
    // the number): it stays with the number it has.
    ASSERT_TRUE(vai(97111));
    lista->Q_Nota_Fiscal.Edit();
    lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("NOTA_SAIDA")).Clear();
    lista->Q_Nota_Fiscal.Post();
    EXPECT_EQ(conta(QStringLiteral("select nota_saida from orbex_mat.nota_saida where sequencial_nota_saida = 97111")), 20);
}

// Posts straight from the list's query, without the editor, once with success and once against a
// trigger that refuses the write.
TEST_F(NotaFaturada, APostMadeInTheGridIsStoredAndAFailedOneLeavesNothing) {
    abre(97101);
    ASSERT_TRUE(vai(97101));
    db::Query& q = lista->Q_Nota_Fiscal;
    q.Edit();
    // The time 15:30 is given on purpose: the stored departure has to read 00:00, so the post cuts
    // the date down to the day.
    q.FieldByName(QStringLiteral("DATA_SAIDA")).SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(15, 30)));
    q.Post();
    // The post has to reach the table by itself. With an update still pending the change would
    // live in the list only.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(valor(QStringLiteral("select to_char(data_saida, 'DD/MM/YYYY HH24:MI') from orbex_mat.nota_saida"
                                   " where sequencial_nota_saida = 97101"))
                  .toString(),
              QStringLiteral("01/12/2026 00:00"));
    // A write the database refuses reaches the caller and stores nothing.
    base.exec(QStringLiteral("create function public.recusa_teste() returns trigger language plpgsql as $$ begin"
                             " raise exception 'gravação recusada'; end $$;"
                             "create trigger recusa before update on orbex_mat.nota_saida for each row"
                             " when (new.sequencial_nota_saida = 97101) execute function public.recusa_teste()"));
    // The current record is still 97101 after the first post, and the trigger's condition names
    // just that key.
    q.Edit();
    q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(97102);
    EXPECT_THROW(q.Post(), db::EDatabaseError);
    // After the error no transaction may stay open on the session, or later work would join a
    // failed one. The query below then finds the old category.
    EXPECT_FALSE(sessao->InTransaction());
    EXPECT_EQ(conta(QStringLiteral("select sequencial_categoria_pedido from orbex_mat.nota_saida where sequencial_nota_saida = 97101")),
              97101);
}

// Deletes invoice 97131 twice, first against a refusing trigger and then without it, and compares
// the state of all tied rows before and after. A shipping-list item, a receivable title and a
// distributed lot depend on this invoice.
TEST_F(NotaFaturada, DeletingAnInvoiceRemovesItsListItemsTitlesAndLotsOrNothing) {
    // Shipping-list items, a title of each invoice of the meat-dealer list, and the lot
    // distributed to the invoice's item.
    base.exec(QStringLiteral(
        "update orbex_ven.romaneio set distribuir = 'C' where sequencial_romaneio = 97103;"
        "insert into orbex_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) values"
        "  (97101, 97103, 97131), (97102, 97103, null);"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) values (97101, 971, 70);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_pedido, sequencial_nota_saida) values (97101, 97101, 97131, 97131);"
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) values (97131, 97131, 1);"
        "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, distribuido, id_item_saida_produto)"
        "  values (97131, 97131, 1, 97131);"));
    // Puts the state into one text: invoices, shipping-list items, titles, then the lot's
    // distribution flag and item. Before the delete it reads 1/2/1/1:97131. A null flag would show
    // as -1 and a null item as 0, so the two parts tell their empty values apart.
    const auto estado = [this] {
        return valor(QStringLiteral(
                         "select (select count(*) from orbex_mat.nota_saida where sequencial_nota_saida = 97131) || '/' ||"
                         " (select count(*) from orbex_ven.item_romaneio where sequencial_romaneio = 97103) || '/' ||"
                         " (select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 97101) || '/' ||"
                         " (select coalesce(distribuido, -1) || ':' || coalesce(id_item_saida_produto, 0)"
                         "    from orbex_ven.item_pedido_lote where id_item_pedido_lote = 97131)"))
            .toString();
    };
    // A delete the database refuses restores everything.
    base.exec(QStringLiteral("create function public.recusa_teste() returns trigger language plpgsql as $$ begin"
                             " raise exception 'exclusão recusada'; end $$;"
                             "create trigger recusa before delete on orbex_mat.nota_saida for each row execute function public.recusa_teste()"));
    abre(97103);
    ASSERT_TRUE(vai(97131));
    // The answer is laid down before the click, because the question comes up inside it. The
    // second attempt needs an answer of its own.
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(lista->b_exclui->Click(), db::EDatabaseError);
    EXPECT_EQ(estado(), QStringLiteral("1/2/1/1:97131"));
    // The refused delete must also leave the row in the list, where it can be found and deleted
    // again below.
    EXPECT_TRUE(vai(97131));

    base.exec(QStringLiteral("drop trigger recusa on orbex_mat.nota_saida"));
    seam.AnswerMessage(ui::mrYes);
    // The state becomes 0/1/0/0:0. Invoice, its list item and its title are gone, while the lot
    // row stays with its flag at 0 and no item, so it is free to be distributed again.
    lista->b_exclui->Click();
    // The other item of the shipping list stays.
    EXPECT_EQ(estado(), QStringLiteral("0/1/0/0:0"));
    EXPECT_FALSE(vai(97131));
    // numero_nota keeps the key of the deleted invoice, 97131, and not its number 531, which
    // appears in the audit text.
    EXPECT_EQ(lista->numero_nota, 97131);
    EXPECT_EQ(valor(QStringLiteral("select observacao from orbex.log_orbex where action = 'delete'")).toString(),
              QStringLiteral("(Exclusão) - Nota Saída: 531 - Usuário: OPERADOR - Data: ") + hoje());
}

// Both 97101 and 97102 are selected and carry the same text, but only the generated 97101 may
// change; the printed one shows that the update skips it instead of refusing the whole selection.
TEST_F(NotaFaturada, TheObservationIsRewrittenOnlyOnGeneratedInvoices) {
    base.exec(QStringLiteral("update orbex_mat.nota_saida set observacoes_corpo = 'Entregar cedo'"
                             " where sequencial_nota_saida in (97101, 97102)"));
    abre(97101);
    for (const int chave : {97101, 97102}) {
        ASSERT_TRUE(vai(chave));
        lista->DBGrid1->SetCurrentRowSelected(true);
    }
    // The button is enabled for a generated current invoice only, so the current record goes back
    // to 97101 after the selection ended on the printed one.
    ASSERT_TRUE(vai(97101));
    // Option 1 adds the typed text after the old one with a space between, and option 0 replaces
    // it. The added case runs first, so the dialog's opening value is also checked after a run
    // that chose the other option.
    const struct {
        int opcao;
        const char* esperado;
    } casos[] = {{1, "Entregar cedo Portão 2"}, {0, "Portão 2"}};
    for (const auto& c : casos) {
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_AtualizaObservacaoNota&>(janela);
            EXPECT_EQ(d.Memo1->Text(), QStringLiteral("Entregar cedo"));
            // The dialog starts at option 0 each time, even after the previous round ended on
            // option 1.
            EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
            d.Memo1->SetText(QStringLiteral("Portão 2"));
            d.RadioGroup1->SetItemIndex(c.opcao);
            d.B_OK->Click();
            return int(ui::mrOk);
        });
        lista->b_altera_obs->Click();
        EXPECT_EQ(valor(QStringLiteral("select string_agg(observacoes_corpo, '|' order by sequencial_nota_saida)"
                                       " from orbex_mat.nota_saida where sequencial_nota_saida in (97101, 97102)"))
                      .toString(),
                  QString::fromUtf8(c.esperado) + QStringLiteral("|Entregar cedo"));
        // Puts the text back for the next round. Without it the memo would open with "Entregar
        // cedo Portão 2" and the replacing case would start from a different value.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set observacoes_corpo = 'Entregar cedo'"));
    }
}

// Goes through the refusals in turn and only then lets the release succeed. Numbers and situations
// are read after the refusals and again after the success, so a partly done release would show.
TEST_F(NotaFaturada, TheReleaseShiftsPrintedInvoicesBy1000UnderItsGuards) {
    base.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = 1;"
                             "update orbex_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 97101"));
    abre(97101);
    // Without a selection, or with the current row outside it.
    ASSERT_TRUE(vai(97102));
    lista->DBGrid1->SetCurrentRowSelected(true);
    ASSERT_TRUE(vai(97101));
    EXPECT_THROW(lista->b_libera_notas->Click(), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    // Adds the current row to the selection, which now holds both printed invoices 501 and 502.
    lista->DBGrid1->SetCurrentRowSelected(true);

    const QString numeros = QStringLiteral(
        "select string_agg(nota_saida || situacao, ',' order by sequencial_nota_saida) from orbex_mat.nota_saida"
        " where sequencial_nota_saida in (97101, 97102)");
    // Refused as a whole: the update right, an authorised NF-e.
    base.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)"));
    seam.AnswerMessage(ui::mrYes);
    lista->b_libera_notas->Click();
    EXPECT_TRUE(seam.messages.back().text.startsWith(QStringLiteral("Você não tem permissão")));
    base.exec(QStringLiteral("update orbex.usuario_permissao set no_update = 0;"
                             "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao) values (97102, 'A');"
                             "update orbex_mat.nota_saida set id_nota_fiscal = 97102 where sequencial_nota_saida = 97102"));
    // Only invoice 502 has an authorised NF-e, yet 501 has to stay as it is too: the selection is
    // released as a whole or not at all.
    seam.AnswerMessage(ui::mrYes);
    lista->b_libera_notas->Click();
    EXPECT_EQ(seam.messages.back().text,
              QStringLiteral("A NF-e da nota 502 já está autorizada ou cancelada: nenhuma nota foi liberada para nova impressão."));
    EXPECT_EQ(valor(numeros).toString(), QStringLiteral("501I,502I"));
    // A refused release must leave no audit line either, although the audit switch is on in this
    // test.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.log_orbex")), 0);

    // With the NF-e in situation 'E' it no longer counts as authorised or cancelled, so the same
    // selection passes.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'E' where id_nota_fiscal = 97102"));
    seam.AnswerMessage(ui::mrYes);
    lista->b_libera_notas->Click();
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Processo concluído com sucesso!"));
    // The question comes just before the closing message, so nothing else was shown between the
    // answer and the success.
    EXPECT_EQ(seam.messages[seam.messages.size() - 2].text,
              QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "));
    // 501 + 1000 = 1501 and 502 + 1000 = 1502, and both go from printed back to generated, which
    // is what lets them be printed again.
    EXPECT_EQ(valor(numeros).toString(), QStringLiteral("1501G,1502G"));
    // One audit row per invoice, whatever the audit switch says; the list shows them again.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.log_orbex where form = 'F_Nota_Faturada' and action = 'REIMPRESSAO'")), 2);
    // The list has been read again in order of number, so the untouched 503 now stands first.
    EXPECT_EQ(notasListadas(), (QStringList{QStringLiteral("503"), QStringLiteral("1501"), QStringLiteral("1502")}));
}

// Runs on a company of another line of business, because the volumes button is shown only there
// among the cases tested above.
TEST_F(NotaFaturada, SelectAllAndTheVolumesDialog) {
    base.exec(QStringLiteral("update orbex_fis.empresa set ramo_atividade = 'OUTR' where codigo_empresa = 971"));
    abre(97101);
    // Starts from the last row, so that the record number 1 below proves that selecting all rows
    // goes back to the first.
    lista->Q_Nota_Fiscal.Last();
    lista->b_seleciona_todos->Click();
    // All three rows are selected, the cancelled one included; the selection itself does not look
    // at the situation.
    EXPECT_EQ(lista->DBGrid1->SelectedRowsCount(), 3);
    EXPECT_EQ(lista->Q_Nota_Fiscal.RecNo(), 1);

    // In the dialog rows can be changed but not added, and the invoice number is locked while the
    // quantity of volumes is open. The value goes to the row the dialog opens on, which is invoice
    // 97101.
    seam.OnShowModal([&](QWidget& janela) {
        auto& d = dynamic_cast<TF_Nota_Faturada_Volumes&>(janela);
        EXPECT_EQ(d.Caption(), QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
        EXPECT_FALSE(d.B_Novo->Visible());
        EXPECT_TRUE(d.DBGrid1->ColumnByField(QStringLiteral("NOTA_SAIDA"))->ReadOnly());
        EXPECT_FALSE(d.DBGrid1->ColumnByField(QStringLiteral("QUANTIDADE_VOLUMES"))->ReadOnly());
        d.MainTable->FieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).SetAsInteger(12);
        d.B_Grava->Click();
        return int(ui::mrOk);
    });
    lista->b_volumes->Click();
    EXPECT_EQ(conta(QStringLiteral("select quantidade_volumes from orbex_mat.nota_saida where sequencial_nota_saida = 97101")), 12);
}

// Several lists can live at once, but F_Nota_Faturada points to one. The test follows this pointer
// while hidden and shown lists come and go, together with the helpers that answer for the current
// invoice.
TEST_F(NotaFaturada, TheManualInvoiceListCreatesTheHiddenListAndTheTitlesFollowTheShownOne) {
    EXPECT_FALSE(nota_saida::NotaFaturadaExiste());
    auto* avulsa = ui::Create<TF_Nota_Avulsa>(nullptr);
    ASSERT_NE(avulsa->NotaFaturada, nullptr);
    EXPECT_FALSE(avulsa->NotaFaturada->Visible());
    EXPECT_EQ(F_Nota_Faturada, avulsa->NotaFaturada);
    EXPECT_TRUE(nota_saida::NotaFaturadaExiste());
    EXPECT_TRUE(nota_saida::FaturamentoNotaSaidaExiste());
    // Never opened: no invoice for the titles to link to.
    EXPECT_TRUE(nota_saida::NotaFaturadaAtual().nota.isNull());
    // The hidden list belongs to the manual-invoice form and goes with it, so no separate Free is
    // needed or allowed.
    avulsa->Free();
    EXPECT_FALSE(nota_saida::NotaFaturadaExiste());

    abre(97101);
    ASSERT_TRUE(vai(97102));
    // Taken after moving to 97102, so it shows the invoice and order of the current record at the
    // moment of the call.
    const nota_saida::NotaCorrente atual = nota_saida::NotaFaturadaAtual();
    EXPECT_EQ(atual.nota.toInt(), 97102);
    EXPECT_EQ(atual.pedido.toInt(), 97102);

    // A shown list closed while the manual-invoice list lives: its hidden one counts again.
    avulsa = ui::Create<TF_Nota_Avulsa>(nullptr);
    // The newly shown list takes over from the hidden one, which is why the current invoice is now
    // 97101 and no longer null.
    abre(97101);
    EXPECT_EQ(nota_saida::NotaFaturadaAtual().nota.toInt(), 97101);
    lista->Free();
    // The list was freed by the test itself, so the pointer is cleared to keep TearDown from
    // freeing it again.
    lista = nullptr;
    EXPECT_EQ(F_Nota_Faturada, avulsa->NotaFaturada);
    EXPECT_TRUE(nota_saida::NotaFaturadaExiste());
    EXPECT_TRUE(nota_saida::NotaFaturadaAtual().nota.isNull());
    avulsa->Free();
    // With the last list gone the global pointer must be null, since the existence check and the
    // titles rely on it.
    EXPECT_EQ(F_Nota_Faturada, nullptr);
    EXPECT_FALSE(nota_saida::NotaFaturadaExiste());
}

// Prints the duplicata of manual invoice 97109 through a registered routine, then with no routine,
// and last with no current invoice.
TEST_F(NotaFaturada, TheManualInvoicesDuplicatesGoThroughTheHiddenList) {
    // The configured routine name has a blank on both sides, while it is registered below without
    // them, so the name has to be trimmed before it is looked up.
    base.exec(QStringLiteral("insert into orbex_fin.indice (codigo_indice, descricao) values (97101, 'Real');"
                             "update orbex_mat.nota_saida set codigo_indice = 97101 where sequencial_nota_saida = 97109;"
                             "update orbex.config_orbex set imprime_duplicata = ' duplicata_teste '"));
    auto* avulsa = ui::Create<TF_Nota_Avulsa>(nullptr);
    avulsa->Show();
    ASSERT_TRUE(avulsa->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 97109));
    // Set to true beforehand so that the "0" the routine reports proves the flag is reset before
    // the print.
    avulsa->NotaFaturada->VerificouCondEspeciais = true;
    // The routine receives the hidden list with the invoice alone in its key lists.
    QStringList recebido;
    // The routine holds references to recebido and avulsa, which are local to this test. It is
    // therefore removed from the registry further down, before they go out of scope.
    RegistraRotinaImpressao(QStringLiteral("duplicata_teste"), std::function<TRotinaImpressaoNotaFaturada>([&](TF_Nota_Faturada& lista) {
                                const TF_Nota_Faturada* f = &lista;
                                recebido << f->clausula_in << QString::number(f->VerificouCondEspeciais)
                                         << QString::number(f == avulsa->NotaFaturada);
                                // The invoice is handed over twice, as text in clausula_in and as
                                // rows of the key table under key 0. The routine reads the table
                                // itself to see what a report would find while it runs.
                                db::Query chave(db::Data_Base());
                                chave.SQL = {QStringLiteral("select string_agg(numero::text, ',') n from orbex.clausula_in where chave = 0")};
                                chave.Open();
                                recebido << chave.FieldByName(QStringLiteral("N")).AsString();
                            }));
    avulsa->b_imprime_duplicataClick(nullptr);
    // In order: the key text, the reset flag, the proof that the list passed is the hidden one,
    // and the content of the key table. Both key lists hold 97109 alone.
    EXPECT_EQ(recebido, (QStringList{QStringLiteral("97109"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("97109")}));
    EXPECT_TRUE(seam.messages.empty());
    // Without the routine the print ends in its message.
    RemoveRotinaImpressao(QStringLiteral("duplicata_teste"));
    // A missing routine ends in a message and raises nothing, unlike the case below, which stops
    // with EAbort.
    avulsa->b_imprime_duplicataClick(nullptr);
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    // Without a current invoice there is nothing to print.
    avulsa->Q_Nota_Saida.Close();
    // No invoice has company -1, so the query opens empty. The BeforeOpen handler is taken off
    // before Open, so that nothing can set the parameters again in between.
    avulsa->Q_Nota_Saida.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(-1);
    avulsa->Q_Nota_Saida.BeforeOpen = nullptr;
    avulsa->Q_Nota_Saida.Open();
    EXPECT_THROW(avulsa->b_imprime_duplicataClick(nullptr), db::EAbort);
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Não há duplicatas a serem impressas !"));
    // TearDown frees only lista, so the manual-invoice form has to be freed here, together with
    // its hidden list.
    avulsa->Free();
}

}  // namespace
