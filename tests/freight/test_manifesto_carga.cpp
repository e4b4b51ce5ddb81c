// The cargo manifests of a freight bill, headless on a fresh clone of the stand-in
// plant: numbering across the companies and its confirmation at the save, the bill's
// invoices added with F8, cancel and release, and the print that marks a manifest
// printed only once its job reached the printer.
//
// Fixture: company 98 besides company 1; bill 997851 (number 8851, company 1) carrying
// the invoices "8801, 8802,8803": 8801 of company 1, 8802 of company 1 and of company
// 98, no 8803; bill 997852 (8852) with no invoice list; bill 997853 (8853) with
// "8804". The manifests already in the plant are removed first.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/freight/U_ManifestoCargaDetalhe.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Each test gets its own fixture object, so the database, scripted answers, print folder and list
// form are new every time. Data is planted and checked with plain SQL through base, while the
// forms and freight functions do the work under test.
class ManifestoCarga : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Items are deleted before manifests, because a manifest that still has items cannot be
        // deleted. Invoice number 8802 is planted twice under different keys, 997852 for company 1
        // and 997853 for company 98, so a lookup by number alone finds two rows.
        base.exec(QStringLiteral(
            "delete from orbex_pec.item_manifesto_carga; delete from orbex_pec.manifesto_carga;"
            "insert into orbex_fis.empresa (codigo_empresa, razao_social, cidade, uf) values (98, 'Filial Dourados', 'DOURADOS', 'MS');"
            "update orbex_fis.empresa set cidade = 'CAMPO GRANDE' where codigo_empresa = 1;"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values"
            "  (997851, 997851, 'REMETENTE MANIFESTO'), (997852, 997852, 'DESTINATARIO MANIFESTO');"
            "insert into orbex_fin.cliente (codigo_cliente, razao_social) values (997851, 'MERCADO CENTRAL LTDA'), (997852, 'ACOUGUE BOM CORTE');"
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, placa, valor_total,"
            "  id_entidade_remetente, id_entidade_destinatario, notas_manifesto, situacao) values"
            "  (997851, 1, 8851, current_date, 'ABC1D23', 1500.25, 997851, 997852, '8801, 8802,8803', 'I'),"
            "  (997852, 1, 8852, current_date, 'XYZ9K88', 300, 997851, 997852, null, 'I'),"
            "  (997853, 1, 8853, current_date, 'QWE4R56', 200, 997851, 997852, '8804', 'I');"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, valor_total, codigo_cliente) values"
            "  (997851, 1, 8801, '1', 1000.10, 997851), (997852, 1, 8802, '1', 2000.20, 997852),"
            "  (997853, 98, 8802, '2', 3000.30, 997851), (997854, 1, 8804, '1', 400.40, 997852)"));
        fakeLp = pasta.filePath(QStringLiteral("lp"));
        QFile script(fakeLp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat > '%1/impresso'\n").arg(pasta.path()).toUtf8());
        // Closing flushes the script to disk and gives up the write handle; Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        // The hook is static and outlives the test. The preview test stores a lambda there that
        // refers to its local variables, so leaving it set would let a later print call into dead
        // variables.
        report::TRDprint::PreviewDialog = nullptr;
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The form is released here, while the session and database members still exist; those are
        // destroyed only after TearDown. The null check covers tests that never open the list.
        if (lista != nullptr) lista->Free();
    }

    QString texto(const QString& sql) const { return base.scalar(sql).toString(); }
    // id:number:state:company of every manifest, by key.
    QString manifestos() const {
        // string_agg over no rows gives null, which coalesce turns into an empty string. In
        // PostgreSQL a null operand makes the whole concatenation null and string_agg skips it, so
        // a manifest without a number or state would not appear in this text at all.
        return texto(QStringLiteral("select coalesce(string_agg(id_manifesto_carga || ':' || numero_manifesto || ':' || situacao || ':'"
                                    " || codigo_empresa, ',' order by id_manifesto_carga), '') from orbex_pec.manifesto_carga"));
    }
    // invoice key:value of the manifest's items, by invoice key.
    QString itens(double id) const {
        // The second sort key keeps the order stable when one invoice was added twice. The key
        // arrives as a double and arg writes six significant digits by default: 997861 comes out
        // whole, but a seven-digit key would be rounded, so planted keys should stay at six
        // digits.
        return texto(QStringLiteral("select coalesce(string_agg(sequencial_nota_saida || ':' || valor_nota, ',' order by"
                                    " sequencial_nota_saida, id_item_manifesto_carga), '') from orbex_pec.item_manifesto_carga"
                                    " where id_manifesto_carga = %1").arg(id));
    }
    QString impresso() const {
        QFile f(pasta.filePath(QStringLiteral("impresso")));
        // A missing file and an empty job both give an empty string. A test that wants to prove
        // that no job was sent must therefore remove the file of an earlier print first.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Plants a manifest directly, past the editor and its number check, which also lets it play
    // another workstation. The marker %1 occurs twice and one arg call fills both, so manifest
    // 997861 gets the note 'OBS 997861'. A frete of 0 stands for a manifest without a bill.
    void manifesto(int id, int numero, const char* situacao, int frete, int empresa = 1) {
        base.exec(QStringLiteral("insert into orbex_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, id_frete_ctrc,"
                                 " codigo_empresa, data_emissao, observacao) values (%1, %2, '%3', %4, %5, current_date, 'OBS %1')")
                      .arg(id)
                      .arg(numero)
                      .arg(QLatin1String(situacao))
                      .arg(frete)
                      .arg(empresa));
    }
    // Builds the list without showing a window, so FormShow is called by hand. The company is
    // chosen after it and Atualizar then reads the rows for that company. The form is kept in a
    // raw pointer that TearDown frees, so a second call in one test would lose the first form.
    TF_ManifestoCarga& abreLista(int empresa = 1) {
        lista = ui::Create<TF_ManifestoCarga>(nullptr);
        lista->FormShow(lista);
        lista->DBLookupComboBox1->SetKeyValue(empresa);
        lista->Atualizar();
        return *lista;
    }

    // The declaration order matters: sessao is opened from base, so base has to be constructed
    // before it and destroyed after it.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    QString fakeLp;
    TF_ManifestoCarga* lista = nullptr;
};

TEST_F(ManifestoCarga, NumbersRunAcrossTheCompaniesAndANewManifestIsGeneratedForTheSelectedCompany) {
    // With no manifests in the table the numbering starts at 1.
    EXPECT_EQ(freight::ProximoNumeroManifesto(), 1);
    auto& l = abreLista(98);
    // The editor opens on the new row with the next number and today; saving it is a
    // generated manifest of the list's company, with its user.
    seam.OnShowModal([](QWidget& w) {
        // Casting to a reference makes the test fail with bad_cast if some other window opens in
        // place of the editor.
        auto& e = dynamic_cast<TF_ManifestoCargaDetalhe&>(w);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("NUMERO_MANIFESTO")).AsFloat(), 1);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date(), DataHoraServidor().date());
        e.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("carga de miúdos"));
        e.B_Grava->Click();
        return ui::mrOk;
    });
    // The editor runs modally inside this click, so the handler has to be registered beforehand
    // and has already finished when Click returns.
    l.B_Novo->Click();
    // No key filter is needed: SetUp emptied the table, so the row just saved is the only one.
    const QString id = texto(QStringLiteral("select id_manifesto_carga from orbex_pec.manifesto_carga"));
    EXPECT_EQ(manifestos(), id + QStringLiteral(":1:G:98"));
    // The note was typed in lower case and is stored in capitals, including the accented letter.
    EXPECT_EQ(texto(QStringLiteral("select observacao || '/' || usuario_emissao from orbex_pec.manifesto_carga")),
              QStringLiteral("CARGA DE MIÚDOS/") + UsuarioBanco());
    // The next number follows the highest of every company; an empty number counts 0.
    manifesto(997861, 7, "C", 997851, 1);
    base.exec(QStringLiteral("insert into orbex_pec.manifesto_carga (id_manifesto_carga, codigo_empresa) values (997862, 98)"));
    // The table now holds number 1 of company 98, a cancelled 7 of company 1 and a row without a
    // number. The highest is 7, so the answer is 8: a cancelled manifest keeps its number taken.
    EXPECT_EQ(freight::ProximoNumeroManifesto(), 8);
}

TEST_F(ManifestoCarga, ANumberSavedMeanwhileByAnotherWorkstationIsRefusedAndNothingIsStored) {
    manifesto(997861, 4, "G", 997851);
    auto& l = abreLista();
    seam.OnShowModal([this](QWidget& w) {
        auto& e = dynamic_cast<TF_ManifestoCargaDetalhe&>(w);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("NUMERO_MANIFESTO")).AsFloat(), 5);
        // Another workstation takes number 5 first.
        manifesto(997862, 5, "G", 997852, 98);
        EXPECT_THROW(e.Grava(), db::EAbort);
        EXPECT_EQ(manifestos(), QStringLiteral("997861:4:G:1,997862:5:G:98"));
        // The user gives another number and the save goes through.
        e.MainTable->FieldByName(QStringLiteral("NUMERO_MANIFESTO")).SetAsFloat(6);
        // The same editor is used again after the abort, so the refused save must leave the new
        // row open for editing with its other fields intact.
        e.Grava();
        return ui::mrOk;
    });
    l.B_Novo->Click();
    EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), QStringLiteral("O Número de Manifesto 5 já foi utilizado! Informe outro número."));
    EXPECT_EQ(texto(QStringLiteral("select string_agg(numero_manifesto::text, ',' order by numero_manifesto) from orbex_pec.manifesto_carga")),
              QStringLiteral("4,5,6"));
}

TEST_F(ManifestoCarga, F8SavesTheManifestAndAddsEveryInvoiceOfTheBillsList) {
    auto& l = abreLista();
    // Both values are set before the click because the editor takes the bill number from the list
    // when it opens. Without them NUMERO_CTRC would not start at 8851.
    l.frete = 1;
    l.NumeroCTRCFrete = 8851;
    QString id;
    seam.OnShowModal([this, &id](QWidget& w) {
        auto& e = dynamic_cast<TF_ManifestoCargaDetalhe&>(w);
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).AsFloat(), 8851);
        int tecla = Qt::Key_F8;
        // The key handler is called directly, with no window or focus involved. The manifest must
        // be stored before its items can refer to it, which is why the next query already finds a
        // row although nobody pressed save.
        e.OnKeyDown(&e, tecla, {});
        id = texto(QStringLiteral("select id_manifesto_carga from orbex_pec.manifesto_carga"));
        // The prefilled number linked the manifest to its bill; 8802 of both companies,
        // no invoice 8803.
        EXPECT_EQ(texto(QStringLiteral("select id_frete_ctrc from orbex_pec.manifesto_carga")), QStringLiteral("997851"));
        EXPECT_EQ(itens(id.toDouble()), QStringLiteral("997851:1000.10,997852:2000.20,997853:3000.30"));
        EXPECT_EQ(e.Q_ManifestoCargaItem.RecordCount(), 3);
        // A second F8 adds them again.
        e.B_AdicionaNotas->Click();
        EXPECT_EQ(e.Q_ManifestoCargaItem.RecordCount(), 6);
        // Another bill's number brings that bill's invoices.
        e.MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(8853);
        e.B_AdicionaNotas->Click();
        EXPECT_EQ(texto(QStringLiteral("select id_frete_ctrc from orbex_pec.manifesto_carga")), QStringLiteral("997853"));
        // The six items from bill 8851 stay when the manifest is linked to bill 8853; its single
        // invoice 8804 makes seven.
        EXPECT_EQ(e.Q_ManifestoCargaItem.RecordCount(), 7);
        // A bill without invoices says so and adds nothing.
        e.MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(8852);
        e.B_AdicionaNotas->Click();
        EXPECT_EQ(e.Q_ManifestoCargaItem.RecordCount(), 7);
        // Deleting an item asks and removes that item only.
        seam.AnswerMessage(ui::mrYes);
        e.Q_ManifestoCargaItem.First();
        e.B_ExcluiItem->Click();
        EXPECT_EQ(e.Q_ManifestoCargaItem.RecordCount(), 6);
        return ui::mrOk;
    });
    l.B_Novo->Click();
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"),
                                         QStringLiteral("Deseja excluir registro?")}));
    // Counted in the table itself after the editor has closed, so the six items are stored rows
    // and not just what the editor's query held.
    EXPECT_EQ(texto(QStringLiteral("select count(1) from orbex_pec.item_manifesto_carga")), QStringLiteral("6"));
}

TEST_F(ManifestoCarga, F3ListsTheBillsNewestFirstAndTheChosenNumberLinksItsBill) {
    F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    // Moving bill 8853 to yesterday sends it to the end of a newest-first list. The other two
    // share today's date, so their expected order, 8852 before 8851, also checks how ties are
    // sorted.
    base.exec(QStringLiteral("update orbex_pec.frete_ctrc set data_emissao = current_date - 1, quempaga = 0 where id_frete_ctrc = 997853"));
    auto& l = abreLista();
    QStringList numeros;
    QString situacao;
    seam.OnShowModal([&](QWidget& w) {
        auto& e = dynamic_cast<TF_ManifestoCargaDetalhe&>(w);
        // The search window opens while the editor is still modal, so its handler is registered
        // from inside the editor's handler, before F3 is pressed.
        seam.OnShowModal([&](QWidget&) {
            db::Query& q = F_PesquisaGlobal2->Query;
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("Chave")).AsInteger() >= 997851)
                    numeros << q.FieldByName(QStringLiteral("Número")).AsString();
            // The loop above ended past the last row. Whatever row is current when the window
            // returns mrOk is the one the editor takes, so the cursor has to be put on 8853 here.
            EXPECT_TRUE(q.Locate(QStringLiteral("Número"), 8853));
            // The field name has to match the query's column title letter for letter, so it is
            // spelled here exactly as the query has it.
            situacao = q.FieldByName(QStringLiteral("Situção")).AsString();
            return int(ui::mrOk);
        });
        int tecla = Qt::Key_F3;
        e.DBEditFrete->OnKeyDown(e.DBEditFrete, tecla, {});
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).AsString(), QStringLiteral("8853"));
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsString(), QStringLiteral("997853"));
        EXPECT_EQ(e.notas, QStringLiteral("8804"));
        return int(ui::mrCancel);
    });
    seam.AnswerMessage(ui::mrNo);
    l.B_Novo->Click();
    EXPECT_EQ(numeros.join(u','), QStringLiteral("8852,8851,8853"));
    EXPECT_EQ(situacao, QStringLiteral("Pago"));
    F_PesquisaGlobal2->Free();
    // The pointer is global, so it is cleared after the release; later code would otherwise find a
    // form that no longer exists.
    F_PesquisaGlobal2 = nullptr;
}

TEST_F(ManifestoCarga, InvoicesAreAddedOnlyToAGeneratedManifestAndAListWithANonNumberAddsNone) {
    manifesto(997861, 1, "G", 997851);
    manifesto(997862, 2, "I", 997851);
    struct Caso {
        const char* nome;
        double manifesto;
        QString lista;
        int adicionados;
    } casos[] = {
        {"gerado", 997861, QStringLiteral(" 8801 ,,8804"), 2},
        {"impresso", 997862, QStringLiteral("8801"), 0},
        {"lista vazia", 997861, QStringLiteral(" , "), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(freight::AdicionaNotasManifesto(db::Data_Base(), c.manifesto, c.lista), c.adicionados);
    }
    EXPECT_EQ(itens(997861), QStringLiteral("997851:1000.10,997854:400.40"));
    EXPECT_EQ(itens(997862), QString());
    // Each entry is a bound number: anything else is refused before the first insert.
    for (const QString& lista : {QStringLiteral("8801, 8802) OR (1=1"), QStringLiteral("8801;8802"), QStringLiteral("-3")}) {
        SCOPED_TRACE(lista.toStdString());
        EXPECT_THROW(freight::AdicionaNotasManifesto(db::Data_Base(), 997861, lista), std::invalid_argument);
    }
    EXPECT_EQ(itens(997861), QStringLiteral("997851:1000.10,997854:400.40"));
    // A refusal must not leave a transaction open on the shared connection, where it would swallow
    // the work of the next caller.
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(ManifestoCarga, TheListShowsTheTickedStatesAndCancelAndReleaseMoveTheManifest) {
    manifesto(997861, 1, "G", 997851);
    manifesto(997862, 2, "I", 997851);
    manifesto(997863, 3, "C", 997852);
    manifesto(997864, 4, "G", 997852, 98);
    auto& l = abreLista();
    // Reads the visible numbers in list order. It moves the cursor and leaves it on the first row,
    // so a test that needs a certain manifest has to locate it again afterwards.
    const auto listados = [&l] {
        QStringList n;
        for (l.Q_ManifestoCarga.First(); !l.Q_ManifestoCarga.Eof(); l.Q_ManifestoCarga.Next())
            n << l.Q_ManifestoCarga.FieldByName(QStringLiteral("NUMERO_MANIFESTO")).AsString();
        l.Q_ManifestoCarga.First();
        return n.join(QLatin1Char(','));
    };
    // Only generated manifests are ticked when the list opens. Numbers 2 and 3 are hidden by their
    // state, and number 4, though generated, belongs to company 98.
    EXPECT_EQ(listados(), QStringLiteral("1"));
    EXPECT_EQ(l.Q_ManifestoCarga.FieldByName(QStringLiteral("REMETENTE")).AsString(), QStringLiteral("REMETENTE MANIFESTO"));
    EXPECT_EQ(l.Q_ManifestoCarga.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString(), QStringLiteral("8851"));
    l.cbImpressos->SetChecked(true);
    l.cbCancelados->SetChecked(true);
    l.Atualizar();
    EXPECT_EQ(listados(), QStringLiteral("1,2,3"));
    l.cbGeradas->SetChecked(false);
    l.cbImpressos->SetChecked(false);
    l.cbCancelados->SetChecked(false);
    l.Atualizar();
    // With no state ticked the list is empty; it does not fall back to showing everything.
    EXPECT_EQ(listados(), QString());
    l.cbGeradas->SetChecked(true);
    l.cbCancelados->SetChecked(true);
    l.Atualizar();

    // The buttons follow the manifest's state.
    struct Estado {
        const char* numero;
        bool altera, cancelar, liberar;
    } estados[] = {{"1", true, true, false}, {"3", false, false, true}};
    for (const Estado& e : estados) {
        SCOPED_TRACE(e.numero);
        ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("NUMERO_MANIFESTO"), QString::fromLatin1(e.numero).toInt()));
        EXPECT_EQ(l.B_Altera->Enabled(), e.altera);
        EXPECT_EQ(l.B_Exclui->Enabled(), e.altera);
        EXPECT_EQ(l.B_Print->Enabled(), e.altera);
        EXPECT_EQ(l.B_Cancelar->Enabled(), e.cancelar);
        EXPECT_EQ(l.B_Liberar->Enabled(), e.liberar);
    }

    // "No" leaves it; "Yes" cancels with the server's time and the user.
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("NUMERO_MANIFESTO"), 1));
    seam.AnswerMessage(ui::mrNo);
    l.B_Cancelar->Click();
    EXPECT_EQ(texto(QStringLiteral("select situacao from orbex_pec.manifesto_carga where id_manifesto_carga = 997861")), QStringLiteral("G"));
    // The buttons act on the current row, so the manifest is located again before each click and
    // the test does not depend on where the previous one left the cursor.
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("NUMERO_MANIFESTO"), 1));
    seam.AnswerMessage(ui::mrYes);
    l.B_Cancelar->Click();
    // The comparison with null gives true or false, which PostgreSQL writes out as text. A missing
    // user would make the whole result null, so this one string checks state, user and time.
    EXPECT_EQ(texto(QStringLiteral("select situacao || '/' || usuario_cancelamento || '/' || (data_cancelamento is not null)"
                                   " from orbex_pec.manifesto_carga where id_manifesto_carga = 997861")),
              QStringLiteral("C/") + UsuarioBanco() + QStringLiteral("/true"));
    // Released back to generated, the cancellation data stay; it can be edited again.
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("NUMERO_MANIFESTO"), 1));
    seam.AnswerMessage(ui::mrYes);
    l.B_Liberar->Click();
    EXPECT_EQ(texto(QStringLiteral("select situacao || '/' || (usuario_cancelamento is not null)"
                                   " from orbex_pec.manifesto_carga where id_manifesto_carga = 997861")),
              QStringLiteral("G/true"));
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("NUMERO_MANIFESTO"), 1));
    EXPECT_TRUE(l.B_Altera->Enabled());
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"),
                                         QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"),
                                         QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??")}));
}

TEST_F(ManifestoCarga, AManifestThatStillListsInvoicesIsNotDeleted) {
    manifesto(997861, 1, "G", 997851);
    manifesto(997862, 2, "G", 997851);
    freight::AdicionaNotasManifesto(db::Data_Base(), 997861, QStringLiteral("8801"));
    auto& l = abreLista();
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997861));
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(l.B_Exclui->Click(), db::EDatabaseError);
    // The failing delete comes first on purpose. PostgreSQL rejects further statements in a
    // transaction after an error until it is rolled back, so the second delete works only if the
    // first one cleaned up after itself.
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997862));
    seam.AnswerMessage(ui::mrYes);
    l.B_Exclui->Click();
    EXPECT_EQ(manifestos(), QStringLiteral("997861:1:G:1"));
    EXPECT_EQ(itens(997861), QStringLiteral("997851:1000.10"));
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(ManifestoCarga, PrintingMarksTheManifestPrintedOnlyWhenItsJobReachedThePrinter) {
    manifesto(997861, 1, "G", 997851);
    manifesto(997862, 2, "G", 997851);
    manifesto(997863, 3, "G", 0);
    freight::AdicionaNotasManifesto(db::Data_Base(), 997861, QStringLiteral("8801"));
    freight::AdicionaNotasManifesto(db::Data_Base(), 997862, QStringLiteral("8802"));
    auto& l = abreLista();
    const auto situacoes = [this] {
        // One letter per manifest in key order: "IGG" means that 997861 is printed and the other
        // two are still generated.
        return texto(QStringLiteral("select string_agg(situacao, '' order by id_manifesto_carga) from orbex_pec.manifesto_carga"));
    };

    // A queue that refuses the job: the error reaches the caller, nothing is marked.
    l.RDprint.ProgramaImpressao = QStringLiteral("/bin/false");
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997861));
    EXPECT_THROW(l.B_Print->Click(), report::EReportError);
    EXPECT_EQ(situacoes(), QStringLiteral("GGG"));
    // The report must be closed on the error path too, because the same RDprint object is used for
    // the next print.
    EXPECT_FALSE(l.RDprint.Aberto());

    // Printed: the rows of every manifest of the bill, and only this one becomes printed.
    l.RDprint.ProgramaImpressao = fakeLp;
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997861));
    l.B_Print->Click();
    EXPECT_EQ(situacoes(), QStringLiteral("IGG"));
    const QString pagina = impresso();
    // Manifest 997861 holds only invoice 8801, worth 1000,10. The butcher's name, the company 98
    // branch and 3000,30 come from invoice 8802 on manifest 997862, so finding them proves that
    // the page covers the whole bill.
    for (const char* esperado : {"PLACA:", "ABC1D23", "MERCADO CENTRAL LTDA", "ACOUGUE BOM CORTE", "Filial Dourados", "1000,10", "3000,30"})
        EXPECT_TRUE(pagina.contains(QString::fromLatin1(esperado))) << esperado;
    EXPECT_FALSE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997861)) << "the list of generated ones drops it";

    // A manifest without a bill has nothing to print: no job, so it is not marked.
    QFile::remove(pasta.filePath(QStringLiteral("impresso")));
    ASSERT_TRUE(l.Q_ManifestoCarga.Locate(QStringLiteral("ID_MANIFESTO_CARGA"), 997863));
    l.B_Print->Click();
    EXPECT_EQ(situacoes(), QStringLiteral("IGG"));
    EXPECT_TRUE(impresso().isEmpty());
}

TEST_F(ManifestoCarga, TheBillsManifestPrintMarksTheBillsManifestsWhenThePreviewSentIt) {
    manifesto(997861, 1, "G", 997851);
    manifesto(997862, 2, "C", 997851);
    manifesto(997863, 3, "G", 997852);
    freight::AdicionaNotasManifesto(db::Data_Base(), 997861, QStringLiteral("8801"));
    report::TRDprint rd;
    freight::ConfiguraImpressoraManifesto(rd);
    rd.ProgramaImpressao = fakeLp;
    rd.OpcoesPreview.Preview = true;
    bool enviar = false;
    int paginasVistas = 0;
    // This replaces the preview window: it records the page count and returns the user's decision,
    // true to send and false to close. It refers to local variables, so enviar can be switched
    // between prints without installing it again.
    report::TRDprint::PreviewDialog = [&](report::TRDprint&, const report::TextDocument& doc) {
        paginasVistas = doc.pageCount();
        return enviar;
    };
    // Closed without printing: nothing marked.
    auto r = freight::ImprimeManifestosFrete(rd, db::Data_Base(), 997851, std::nullopt, QStringLiteral("CAMPO GRANDE"),
                                             QDate(2026, 3, 5), true);
    EXPECT_EQ(paginasVistas, 1);
    // Only invoice 8801 was added, and the cancelled manifest has no items, so the bill has one
    // row to print.
    EXPECT_EQ(r.linhas, 1);
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(situacao, '' order by id_manifesto_carga) from orbex_pec.manifesto_carga")),
              QStringLiteral("GCG"));
    // Sent from the preview: every manifest of the bill but the cancelled one, none of
    // the other bill.
    enviar = true;
    r = freight::ImprimeManifestosFrete(rd, db::Data_Base(), 997851, std::nullopt, QStringLiteral("CAMPO GRANDE"), QDate(2026, 3, 5), true);
    EXPECT_TRUE(r.enviado);
    // Bill 997851 has two manifests, but the cancelled one keeps its C, so one is marked.
    EXPECT_EQ(r.marcados, 1);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(situacao, '' order by id_manifesto_carga) from orbex_pec.manifesto_carga")),
              QStringLiteral("ICG"));
    // The fixed March date is chosen because the Portuguese name of that month has a cedilla,
    // which must reach the printer as a plain C.
    EXPECT_TRUE(impresso().contains(QStringLiteral("MARCO"))) << "the month in capitals, without accents for the printer";
    // A bill without manifests prints and marks nothing.
    paginasVistas = 0;
    r = freight::ImprimeManifestosFrete(rd, db::Data_Base(), 997853, std::nullopt, QStringLiteral("CAMPO GRANDE"), QDate(2026, 3, 5), true);
    EXPECT_EQ(r.linhas, 0);
    EXPECT_EQ(r.marcados, 0);
    EXPECT_EQ(paginasVistas, 0);
}

}  // namespace
