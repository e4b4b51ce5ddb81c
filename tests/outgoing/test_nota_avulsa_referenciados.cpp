// The referenced documents of a manual invoice (headless, demo plant): the dialog's
// candidates by type, category, entity and period (the invoice itself and documents it
// already references never offered), ticks kept in memory and written in one
// transaction, nothing written without a tick, the key mode's refusals, a document
// another workstation referenced meanwhile, a non-numeric code; and the editor's tab:
// the union with the key's slicing, the dialog opened from "A&diciona" on the list's
// invoice, and "E&xclui".
//
// Fixture: customer and entity 996671 ("Açougue Bom Corte"), category 996671 (referenced
// NF-e shown); invoice 996671 (company 1) with its own NF-e 996671; NF-e to entity
// 996671: outgoing 996672 (category 996101, two days ago), 996673 (category 996104, five
// days ago), 996675 (already referenced), 996676 (forty days ago), 996678 (today, late
// in the day); incoming 996674 (yesterday); outgoing 996677 to another entity.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;
using Dialogo = TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;

// GoogleTest builds a new fixture object for each test, so each one gets its own TestDatabase
// member and its own script of messages. References one test writes can't change the lists another
// expects.
class NotaAvulsaReferenciados : public ::testing::Test {
protected:
    // The rows go in before the forms are created and the list is shown, so nothing a form reads
    // at start can miss them.
    void SetUp() override {
        // The invoice's own NF-e has a null situacao, while the other seven have 'A'. Dates hang
        // on current_date so that the default period keeps meaning the same rows. The sequence is
        // moved to 996680 because the tests insert references by hand with ids up to 996674: new
        // rows from the sequence sort after those, and referencias() can compare a fixed order.
        base.exec(QStringLiteral(
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, uf)"
            "  values (996671, 996671, 'Açougue Bom Corte', 1, 'J', 'MS');"
            "insert into orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, uf, id_pais)"
            "  values (996671, 996671, 'Açougue Bom Corte', 'J', 'MS', 1058);"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,"
            "  nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, informar_ref_nfe)"
            "  values (996671, 'Venda com NF-e Referenciada', 1, 1, 'V', 0, 0, 0, 1);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, data_emissao,"
            "  data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total, tipo_frete,"
            "  finalidade_emissao, nota_manual, id_nota_fiscal)"
            "  values (996671, 1, 6671, 'NFe', '1', 'M', current_date, current_date, 996671, 996671, 1, 10, 10, 'C', 1, 0, 996671);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
            "  modelo_documento, tipo_documento, id_entidade_dest, categoria, sequencial_nota, chave_acesso, data_emissao, valor_total)"
            "  values (996671, 1, 6671, '1', 'NFe', null, '55', 1, 996671, 996671, 996671, null, current_date, 10),"
            "         (996672, 1, 6672, '1', 'NFe', 'A', '55', 1, 996671, 996101, null, '50261212345678000190550010000066721000066720',"
            "          current_date - 2, 1250.5),"
            "         (996673, 1, 6673, '2', 'NFe', 'A', '55', 1, 996671, 996104, null, '50261212345678000190550020000066731000066730',"
            "          current_date - 5, 20),"
            "         (996674, 1, 6674, '1', 'NFe', 'A', '55', 0, 996671, 1, null, '50261298765432000110550010000066741000066740',"
            "          current_date - 1, 30),"
            "         (996675, 1, 6675, '1', 'NFe', 'A', '55', 1, 996671, 996101, null, '50261212345678000190550010000066751000066750',"
            "          current_date - 3, 40),"
            "         (996676, 1, 6676, '1', 'NFe', 'A', '55', 1, 996671, 996101, null, null, current_date - 40, 50),"
            "         (996677, 1, 6677, '1', 'NFe', 'A', '55', 1, 201, 996101, null, null, current_date - 1, 60),"
            "         (996678, 1, 6678, '1', 'NFe', 'A', '55', 1, 996671, 996101, null, null, current_date + time '23:10', 70);"
            "insert into orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal_referenciada)"
            "  values (996671, 996671, 996675);"
            // New references come after the fixture's.
            "select setval('orbex_mat.sq_nota_saida_documento', 996680);"));
        // These are global pointers, not fixture members. The search buttons open their form
        // through them, so they must be set before a test clicks one.
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        // Adds no failure to a passing test. When a check has already failed, it prints the
        // messages the forms raised, which often tell why.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // A test that frees the dialog itself must set dialogo back to nullptr, or it would be
        // freed twice here. The forms go before the members are destroyed, so the session and the
        // database outlive them.
        if (dialogo != nullptr) dialogo->Free();
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5->Free();
        // Cleared so that the next test can't reach a freed form through the global before its own
        // SetUp assigns a new one.
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
    }

    // The dialog for invoice 996671 shown on its own, with the customer's entity typed.
    Dialogo& abreDialogo() {
        // The pointer is overwritten without freeing an earlier dialog: a test that opens several
        // must free each one before the next call.
        dialogo = ui::Create<Dialogo>(nullptr);
        // Set before Show, so the invoice is already known to whatever the dialog does on being
        // shown.
        dialogo->vSeqeuncialNotaSaida = 996671;
        dialogo->Show();
        // The list has not been searched at this point, so the entity is typed here. Setting the
        // text is not leaving the field: tests that check the entity's name call EdtEntidadeExit
        // themselves.
        dialogo->EdtEntidade->SetText(QStringLiteral("996671"));
        return *dialogo;
    }
    // The ids listed, in the list's order.
    static QList<int> listados(Dialogo& d) {
        QList<int> ids;
        // Walks the dialog's own query and leaves it at the end, so a test that needs a certain
        // row afterwards has to locate it again, as marca does.
        for (d.Q_Documentos.First(); !d.Q_Documentos.Eof(); d.Q_Documentos.Next())
            ids << d.Q_Documentos.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        return ids;
    }
    // Ticks the document's row as the grid's check box does.
    static void marca(Dialogo& d, int idNotaFiscal) {
        // An ASSERT leaves only this function, not the test that called it. The failure is
        // recorded and the test goes on without the tick.
        ASSERT_TRUE(d.Q_Documentos.Locate(QStringLiteral("ID_NOTA_FISCAL"), idNotaFiscal));
        QAbstractItemModel* modelo = d.grdDocumentos->View()->model();
        // RecNo counts from 1 and model rows from 0. With 996673, 996672, 996678 listed, 996672 is
        // record 2 and so row 1. setData answers false when the grid refuses the edit, which fails
        // the test here.
        ASSERT_TRUE(modelo->setData(modelo->index(d.Q_Documentos.RecNo() - 1, 0), Qt::Checked, Qt::CheckStateRole));
    }
    // "Altera" on invoice 996671; `passos` works in the editor, which is then left.
    void noEditor(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& passos) {
        // Fills the list's query; without this search there would be no row to locate and no
        // current invoice for "Altera" to open.
        lista->B_LocalizaClick(nullptr);
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 996671));
        // The handler has to be registered before the click, since it runs inside it, in place of
        // the user working in the modal window. Its return value is the window's modal result.
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            passos(d);
            // Runs even when an ASSERT cuts `passos` short, because that returns only from
            // `passos`. Both the open edit and the cached updates of the invoice are dropped, so
            // what remains in the database is what the steps wrote by themselves.
            if (d.MainTable->Active()) {
                d.MainTable->Cancel();
                d.MainTable->CancelUpdates();
            }
            return int(ui::mrCancel);
        });
        lista->B_Altera->Click();
    }
    // The invoice's references as "document or key", in key order.
    QString referencias() const {
        // Reads the stored rows through the test database, not through a form's query, so it shows
        // what was really written. The id wins over the key when a row has both; with no rows
        // string_agg gives null, which becomes an empty string.
        return base
            .scalar(QStringLiteral("select string_agg(coalesce(id_nota_fiscal_referenciada::text, chave_acesso), ' '"
                                   " order by id_nota_saida_documentos) from orbex_mat.nota_saida_documentos"
                                   " where sequencial_nota_saida = 996671"))
            .toString();
    }

    // Declared before the session because members are destroyed in reverse order: the session
    // closes first, and the database goes after it.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_Nota_Avulsa* lista = nullptr;
    Dialogo* dialogo = nullptr;
};

// Also fixes the order of the list: QList equality compares position by position, and the expected
// ids run from the oldest issue date to the newest.
TEST_F(NotaAvulsaReferenciados, CandidatesByTypeCategoryAndPeriodNeverTheInvoiceNorWhatItReferences) {
    Dialogo& d = abreDialogo();
    EXPECT_TRUE(d.RBNotaSaida->Checked());
    EXPECT_EQ(d.dtpDataFinal->Date(), QDate::currentDate());
    // Thirty days back keeps 996673, five days old, and leaves out 996676, forty days old.
    EXPECT_EQ(d.dtpDataInicial->Date(), QDate::currentDate().addDays(-30));
    // Category "0" stands for no filter. The row with 996102 expects an empty list, which shows
    // that an unmatched category does not fall back to listing everything. 996678 is issued today
    // at 23:10, so an upper limit of today at midnight would lose it.
    const struct {
        const char* nome;
        ui::TRadioButton* tipo;
        const char* categoria;
        QList<int> esperados;
    } casos[] = {
        // 996671 is the invoice itself, 996675 already referenced, 996676 before the
        // period, 996677 another entity's; the last day counts to its end.
        {"saida, todas", d.RBNotaSaida, "0", {996673, 996672, 996678}},
        {"saida, categoria", d.RBNotaSaida, "996104", {996673}},
        {"saida, categoria sem notas", d.RBNotaSaida, "996102", {}},
        {"entrada, todas", d.RBNotaEntrada, "0", {996674}},
        {"entrada, categoria", d.RBNotaEntrada, "1", {996674}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The type comes first: choosing another type puts the category back to "0", so a category
        // typed before it would be lost.
        c.tipo->SetChecked(true);
        d.EdtCategora->SetText(QString::fromLatin1(c.categoria));
        d.blocalizaClick(d.blocaliza);
        EXPECT_EQ(listados(d), c.esperados);
    }
    // The ticks of a listing are the list's only editable column.
    EXPECT_FALSE(d.grdDocumentos->Columns(0)->ReadOnly());
    // Starts at 1 because column 0 is the tick, checked just above.
    for (int i = 1; i < d.grdDocumentos->ColumnCount(); ++i) EXPECT_TRUE(d.grdDocumentos->Columns(i)->ReadOnly());
}

TEST_F(NotaAvulsaReferenciados, ChoosingATypeResetsTheCategoryAndSearchesAtOnce) {
    Dialogo& d = abreDialogo();
    d.EdtCategora->SetText(QStringLiteral("996104"));
    // Called by hand because SetText does not move the focus; the name lookup belongs to leaving
    // the field.
    d.EdtCategoraExit(d.EdtCategora);
    EXPECT_EQ(d.lblCategoria->Caption(), QStringLiteral("Venda com Cupom Fiscal"));
    // No search click follows. The list checked below can only come from the change of type
    // itself.
    d.RBNotaEntrada->SetChecked(true);
    EXPECT_EQ(d.EdtCategora->Text(), QStringLiteral("0"));
    EXPECT_EQ(d.lblCategoria->Caption(), QStringLiteral("<Todas>"));
    EXPECT_EQ(listados(d), QList<int>{996674});
    d.RBNotaSaida->SetChecked(true);
    // Three rows, not just 996673: the category 996104 typed at the start is really gone and does
    // not come back with the type.
    EXPECT_EQ(listados(d), (QList<int>{996673, 996672, 996678}));
    // The incoming categories are looked up while "Entrada" is chosen.
    d.RBNotaEntrada->SetChecked(true);
    d.EdtCategora->SetText(QStringLiteral("1"));
    d.EdtCategoraExit(d.EdtCategora);
    // The expected name is read from the demo data and not written out, so the test depends only
    // on category 1 existing there.
    EXPECT_EQ(d.lblCategoria->Caption(),
              base.scalar(QStringLiteral("select descricao from orbex_mat.categoria_nota_entrada where sequencial_categoria_entrada = 1")).toString());
}

TEST_F(NotaAvulsaReferenciados, TicksStayInMemoryAndConfirmingWritesThemInOneTransaction) {
    Dialogo& d = abreDialogo();
    d.blocalizaClick(d.blocaliza);
    marca(d, 996672);
    marca(d, 996678);
    // Posted at once, and nothing written by the tick itself.
    EXPECT_EQ(d.Q_Documentos.State(), db::DataSetState::Browse);
    // Still only the fixture's reference: the ticks have not reached the table.
    EXPECT_EQ(referencias(), QStringLiteral("996675"));
    d.bConfirmarClick(d.bConfirmar);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_FALSE(d.Visible());
    // The new rows follow the list's order, 996672 from two days ago and then 996678 from today,
    // with ids from the sequence above the fixture's.
    EXPECT_EQ(referencias(), QStringLiteral("996675 996672 996678"));
    // Three rows without a key: the fixture's and the two new ones. 996672 has a key of its own in
    // nota_fiscal, and referencias() would hide a copy of it behind the id, so this count is what
    // proves that only the id is stored.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_mat.nota_saida_documentos where sequencial_nota_saida = 996671"
                                         " and chave_acesso is null")).toInt(),
              3);
    EXPECT_FALSE(sessao->InTransaction());
}

// The list is filled on purpose, so the refusal comes from the missing tick and not from an empty
// list. The dialog stays open for the user to go on.
TEST_F(NotaAvulsaReferenciados, NothingIsWrittenWithoutATick) {
    Dialogo& d = abreDialogo();
    d.blocalizaClick(d.blocaliza);
    d.bConfirmarClick(d.bConfirmar);
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados")});
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(referencias(), QStringLiteral("996675"));
    EXPECT_FALSE(sessao->InTransaction());
}

TEST_F(NotaAvulsaReferenciados, KeyModeTakesAKeyOfExactly44CharactersAsTyped) {
    // Has exactly 44 digits; the cases "43" and "45" are cut from it or extended by one, to test
    // both sides of the limit.
    const QString chave44 = QStringLiteral("35261212345678000195550010000123451000123458");
    // The limit counts characters, not digits or bytes. The text with letters and quotes has 45
    // characters; leftJustified with truncation drops the last one, leaving 44 that end in "Ç",
    // which takes two bytes in UTF-8. It must be stored unchanged, as plain text.
    const struct {
        const char* nome;
        QString chave;
        const char* aviso;  // empty: written
    } casos[] = {
        {"vazia", QString(), "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"},
        {"brancos", QStringLiteral("   "), "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"},
        {"43", chave44.left(43), "Chave de Acesso deve possuir 44 dígitos"},
        {"45", chave44 + QLatin1Char('1'), "Chave de Acesso deve possuir 44 dígitos"},
        {"44 com letras e aspas", QStringLiteral("NFe'; delete from orbex_mat.nota_saida --  ÇÃ").leftJustified(44, QLatin1Char('x'), true), ""},
        {"44", chave44, ""},
    };
    // Grows only when a case is written, so after a refusal the comparison shows that nothing was
    // added, and after a success that exactly one key was.
    QString esperado = QStringLiteral("996675");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The seam keeps messages from earlier rounds, which would otherwise break the exact
        // comparisons below.
        seam.messages.clear();
        Dialogo& d = abreDialogo();
        // A tick made in list mode does not go with a key.
        d.blocalizaClick(d.blocaliza);
        // If this tick were written along with the key, 996672 would turn up in referencias(), and
        // `esperado` never contains it.
        marca(d, 996672);
        d.rdbTerceiro->SetChecked(true);
        EXPECT_TRUE(d.pnlChaveAcesso->Visible());
        EXPECT_FALSE(d.pnlFiltro->Visible());
        EXPECT_FALSE(d.grdDocumentos->Visible());
        d.edtChaveAcesso->SetText(c.chave);
        d.bConfirmarClick(d.bConfirmar);
        if (QString::fromUtf8(c.aviso).isEmpty()) {
            EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(d.Visible());
            esperado += QLatin1Char(' ') + c.chave;
        } else {
            EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.aviso)});
            EXPECT_TRUE(d.Visible());
        }
        EXPECT_EQ(referencias(), esperado);
        EXPECT_FALSE(sessao->InTransaction());
        d.Free();
        // The dialog was just freed; without this TearDown would free it again.
        dialogo = nullptr;
    }
}

TEST_F(NotaAvulsaReferenciados, ADocumentReferencedMeanwhileRefusesTheWholeConfirmation) {
    Dialogo& d = abreDialogo();
    d.blocalizaClick(d.blocaliza);
    // The list runs 996673, then 996672, so the document that is still free is inserted first and
    // the refused one second. That order is what makes the rollback visible.
    marca(d, 996673);
    marca(d, 996672);
    // Another workstation references 996672 after this one listed it.
    base.exec(QStringLiteral("insert into orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida,"
                             " id_nota_fiscal_referenciada) values (996672, 996671, 996672)"));
    // The list on screen is now out of date: 996672 is still ticked although the table already
    // holds it for this invoice.
    d.bConfirmarClick(d.bConfirmar);
    // An ASSERT, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    // Only the fixed opening is compared; the detail after the line break is left free.
    EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("Problemas ao Inserir Documentos Referenciados\r")))
        << seam.messages[0].text.toStdString();
    EXPECT_TRUE(d.Visible());
    // 996673, inserted before the refusal, is not kept.
    EXPECT_EQ(referencias(), QStringLiteral("996675 996672"));
    EXPECT_FALSE(sessao->InTransaction());
}

TEST_F(NotaAvulsaReferenciados, ANonNumericCodeIsToldInPortuguese) {
    // "996671'; --" starts with a valid code and is refused all the same, so leading digits are
    // not enough. An empty entity gets the same message as a wrong one. The last case has a valid
    // entity, so the category is what fails.
    const struct {
        const char* entidade;
        const char* categoria;
        const char* aviso;
    } casos[] = {
        {"12a", "0", "Informe um código de entidade numérico para localizar os documentos!"},
        {"996671'; --", "0", "Informe um código de entidade numérico para localizar os documentos!"},
        {"", "0", "Informe um código de entidade numérico para localizar os documentos!"},
        {"996671", "Ç", "Informe um código de categoria numérico para localizar os documentos!"},
    };
    Dialogo& d = abreDialogo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        seam.messages.clear();
        d.EdtEntidade->SetText(QString::fromUtf8(c.entidade));
        // Leaving the field with a wrong code must stay silent: the search below has to give the
        // only message of the round.
        d.EdtEntidadeExit(d.EdtEntidade);
        d.EdtCategora->SetText(QString::fromUtf8(c.categoria));
        // The message comes first and EAbort then stops the search before the query opens. The
        // same dialog serves the next round, so the abort must leave it usable.
        EXPECT_THROW(d.blocalizaClick(d.blocaliza), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_FALSE(d.Q_Documentos.Active());
    }
    // The entity's name follows its code.
    d.EdtEntidade->SetText(QStringLiteral("996671"));
    d.EdtEntidadeExit(d.EdtEntidade);
    EXPECT_EQ(d.lblEntidade->Caption(), QStringLiteral("Açougue Bom Corte"));
    d.EdtEntidade->SetText(QStringLiteral("x"));
    d.EdtEntidadeExit(d.EdtEntidade);
    // A code that can't be looked up clears the name, so the previous entity's name does not stay
    // beside it.
    EXPECT_EQ(d.lblEntidade->Caption(), QString());
}

TEST_F(NotaAvulsaReferenciados, TheSearchesFillTheCodesAndTheirNames) {
    // An entity without a cliente row, added so that the search has something to leave out.
    base.exec(QStringLiteral("insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade)"
                             "  values (996672, 996672, 'Sem Papel de Cliente', 1, 'J')"));
    Dialogo& d = abreDialogo();
    // Only customers and suppliers are offered; the chosen entity's code and name come back.
    seam.OnShowModal([](QWidget& w) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 996671));
        EXPECT_FALSE(pesquisa.Query.Locate(QStringLiteral("Código"), 996672));
        // Located again because the failed search just before might have moved the cursor, and
        // mrOk takes the current row as the choice.
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 996671));
        return int(ui::mrOk);
    });
    // Emptied so that the code checked below can only have come from the search, not from
    // abreDialogo.
    d.EdtEntidade->Clear();
    d.BEntidade->Click();
    EXPECT_EQ(d.EdtEntidade->Text(), QStringLiteral("996671"));
    EXPECT_EQ(d.lblEntidade->Caption(), QStringLiteral("Açougue Bom Corte"));
    // "Entrada" searches the incoming invoices' categories.
    d.RBNotaEntrada->SetChecked(true);
    seam.OnShowModal([](QWidget& w) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(w);
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 1));
        return int(ui::mrOk);
    });
    d.BCategoria->Click();
    EXPECT_EQ(d.EdtCategora->Text(), QStringLiteral("1"));
    EXPECT_EQ(d.lblCategoria->Caption(),
              base.scalar(QStringLiteral("select descricao from orbex_mat.categoria_nota_entrada where sequencial_categoria_entrada = 1")).toString());
}

TEST_F(NotaAvulsaReferenciados, TheTabListsTheUnionWithTheKeySlicedByItsPositions) {
    // The keys have 44, 43 and 44 characters. In the first, positions 21-22 give model 55, 23-25
    // series 001 and 26-34 the number 000012345, shown as 12345. The second is one short, so
    // nothing is sliced from it. The third has an X inside the number's nine positions, so the
    // number stays empty while model and series are still shown.
    base.exec(QStringLiteral(
        "insert into orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso)"
        "  values (996672, 996671, '35261212345678000195550010000123451000123458'),"
        "         (996673, 996671, '3526121234567800019555001000012345100012345'),"
        "         (996674, 996671, '352612123456780001955500100001234X100012345X');"));
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        EXPECT_TRUE(d.TabReferenciados->TabVisible());
        db::Query& q = d.Q_NotaSaidaDocumentos;
        // The first row comes from the referenced NF-e itself, hence series "1", a category and a
        // value; the others are known only by their key, so series "001" keeps its zeros and
        // category and value are empty.
        const struct {
            int id;
            const char* modelo;
            const char* tipo;
            const char* especie;
            const char* serie;
            const char* documento;
            const char* categoria;
            const char* valor;
        } linhas[] = {
            {996671, "55", "Saída", "NFe", "1", "6675", "996101", "40,00"},
            {996672, "55", "Terceiro", "NFe", "001", "12345", "", ""},
            {996673, "", "Terceiro", "NFe", "", "", "", ""},
            {996674, "55", "Terceiro", "NFe", "001", "", "", ""},
        };
        ASSERT_EQ(q.RecordCount(), 4);
        // Rows are compared in step with the table above, so the tab must list them in the order
        // of their ids.
        q.First();
        for (const auto& l : linhas) {
            SCOPED_TRACE(l.id);
            EXPECT_EQ(q.FieldByName(QStringLiteral("ID_NOTA_SAIDA_DOCUMENTOS")).AsInteger(), l.id);
            EXPECT_EQ(q.FieldByName(QStringLiteral("MODELO")).AsString(), QString::fromUtf8(l.modelo));
            EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString(), QString::fromUtf8(l.tipo));
            EXPECT_EQ(q.FieldByName(QStringLiteral("ESPECIE")).AsString(), QString::fromUtf8(l.especie));
            EXPECT_EQ(q.FieldByName(QStringLiteral("SERIE")).AsString(), QString::fromUtf8(l.serie));
            EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), QString::fromUtf8(l.documento));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CATEGORIA")).AsString(), QString::fromUtf8(l.categoria));
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), QString::fromUtf8(l.valor));
            // Holds for the first row too, although its reference stores no key: the key shown
            // there is the one of NF-e 996675.
            EXPECT_FALSE(q.FieldByName(QStringLiteral("CHAVE_ACESSO")).IsNull());
            q.Next();
        }
        const QStringList titulos = {QStringLiteral("Modelo"), QStringLiteral("Tipo"), QStringLiteral("Espécie"), QStringLiteral("Série"),
                                     QStringLiteral("Documento"), QStringLiteral("Categoria"), QStringLiteral("Emissão"),
                                     QStringLiteral("Valor "), QStringLiteral("Chave de Acesso")};
        ASSERT_EQ(d.DBGridReferenciados->ColumnCount(), titulos.size());
        // Compared exactly, including the space at the end of "Valor ".
        for (int i = 0; i < titulos.size(); ++i) EXPECT_EQ(d.DBGridReferenciados->Columns(i)->TitleCaption(), titulos[i]);
    });
}

TEST_F(NotaAvulsaReferenciados, AddedThroughTheDialogAndDeletedFromTheTab) {
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        ASSERT_EQ(d.Q_NotaSaidaDocumentos.RecordCount(), 1);
        // Registered from inside the editor's own handler, which is still running: this one serves
        // the second modal window, opened by the click on B_Adiciona_Documento.
        seam.OnShowModal([&](QWidget& janela) {
            auto& r = dynamic_cast<Dialogo&>(janela);
            EXPECT_EQ(r.vSeqeuncialNotaSaida, 996671);
            // The list's current invoice gives the entity.
            EXPECT_EQ(r.EdtEntidade->Text(), QStringLiteral("996671"));
            // Filled without the test leaving the field, so the dialog looks the name up by itself
            // when it is opened from the editor.
            EXPECT_EQ(r.lblEntidade->Caption(), QStringLiteral("Açougue Bom Corte"));
            EXPECT_TRUE(r.grdDocumentos->Visible());
            r.blocaliza->Click();
            marca(r, 996673);
            r.bConfirmar->Click();
            return int(ui::mrOk);
        });
        d.B_Adiciona_Documento->Click();
        // The tab shows the new reference straight after the dialog closes, with no refresh asked
        // for by the test.
        EXPECT_EQ(d.Q_NotaSaidaDocumentos.RecordCount(), 2);
        ASSERT_TRUE(d.Q_NotaSaidaDocumentos.Locate(QStringLiteral("ID_NOTA_FISCAL_REFERENCIADA"), 996675));
        // The answer is set before the click because the question is asked and answered within it.
        // "No" must leave both rows.
        seam.AnswerMessage(ui::mrNo);
        d.B_Exclui_Documento->Click();
        EXPECT_EQ(d.Q_NotaSaidaDocumentos.RecordCount(), 2);
        // Located again so that the second deletion does not rely on where the cursor stayed after
        // the refused one.
        ASSERT_TRUE(d.Q_NotaSaidaDocumentos.Locate(QStringLiteral("ID_NOTA_FISCAL_REFERENCIADA"), 996675));
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Documento->Click();
        EXPECT_EQ(d.Q_NotaSaidaDocumentos.RecordCount(), 1);
        EXPECT_EQ(d.Q_NotaSaidaDocumentos.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIADA")).AsInteger(), 996673);
    });
    // Two questions and nothing else: confirming in the dialog raised no message.
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Deseja excluir registro?")}));
    // noEditor cancels the invoice's edit on leaving, yet the added and the deleted reference both
    // last: they are written at once, not with the invoice.
    EXPECT_EQ(referencias(), QStringLiteral("996673"));
    EXPECT_FALSE(sessao->InTransaction());
}

}  // namespace
