// The freight bills' roads from one screen to the next on a fresh clone of the demo
// plant: the list's "&Novo" and "&Altera" through the editor's checks and save, and
// the bills that "Gerar Frete" makes from the invoices of shipping list 997801
// (db/demo/99_fretes_ctrc_detalhe.sql) shown in the list and printed from it.
//
// Company 1 issues without CT-e and numbers its bills with the other companies; its
// freight supplier is 997751; the demo's sender is the plant's own entity 997801
// (Campo Grande), bill 997801 (no. 7801) is pending, invoices 7811 and 7812 of the
// shipping list go to client 997002 and have no bill.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_Fretes_CTRC_Detalhe.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/freight/U_GerarFrete.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Drives the freight-bill screens through their own buttons and exit handlers, then checks the
// outcome in the list, in the tables and in the print job. Modal windows are answered by handlers
// registered on the seam, in the order the windows open, so a handler must be in place before the
// click that opens its window. Printing goes to a small script that appends what it receives to a
// file in the temporary folder. googletest builds a new fixture for each test, so the database,
// the seam and the folder are not shared between tests.
class FretesCTRCCaminhos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        fakeLp = pasta.filePath(QStringLiteral("lp"));
        QFile script(fakeLp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script appends, so a second print job would add to the file instead of hiding the
        // first.
        script.write(QStringLiteral("#!/bin/sh\ncat >> '%1/impresso'\n").arg(pasta.path()).toUtf8());
        // Closing writes out the buffered text; the script has to be complete on disk before a
        // test prints.
        script.close();
        // Without the execute permission the script could not be started as a print program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        // This is a global pointer, not a member, so TearDown has to free it and set it back to
        // null before the next test creates its own.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        // On a failure the messages the screens showed are added to the output, since a refused
        // check often explains a missing row better than the failed comparison.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // Only abreLista sets lista; the shipping-list test gets its list from the screens
        // themselves and leaves this null.
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }
    // The list as the host's menu opens it: company 1, today, pending bills.
    TF_Fretes_CTRC& abreLista() {
        // Kept in the member, so TearDown can free the list even when an ASSERT leaves the test
        // early.
        lista = ui::Create<TF_Fretes_CTRC>(nullptr);
        lista->FormShow(lista);
        return *lista;
    }
    // Gives text whatever the column type; a null becomes an empty string. The queries join
    // columns with ||, where one null column makes the whole result null, so a single comparison
    // also catches a missing value.
    QString escalar(const QString& sql) const { return base.scalar(sql).toString(); }
    QString impresso() const {
        QFile f(pasta.filePath(QStringLiteral("impresso")));
        // Latin-1 maps every byte to one character, so control bytes such as the form feed survive
        // for counting. If nothing was printed the result is empty and the counts are 0.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Sets the value in the dataset only. No control loses focus, so a test that needs the
    // look-ups must call the matching Exit handler itself.
    static void campo(db::Query& q, const char* nome, const QVariant& v) { q.FieldByName(QString::fromLatin1(nome)).SetValue(v); }
    // The title-data dialog confirmed with what it proposes (the company's freight
    // accounts and collection kind).
    static int aceitaTitulos(QWidget& janela) {
        // The cast to a reference throws if another window opened, so a wrong dialog cannot be
        // confirmed by mistake.
        auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(janela);
        d.B_OKClick(d.B_OK);
        return d.ModalResult();
    }

    // Must stay before sessao, whose initializer uses it; members are destroyed in reverse order,
    // so the session is closed before the database object goes.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    QString fakeLp;
    TF_Fretes_CTRC* lista = nullptr;
};

TEST_F(FretesCTRCCaminhos, NewTakesTheNextNumberPassesTheChecksAndIsListedPending) {
    auto& l = abreLista();
    // Read before the editor opens, because the save raises the maximum. It looks across
    // companies, as company 1 shares its numbering.
    const QString proximo = escalar(QStringLiteral("select max(numero_ctrc) + 1 from orbex_pec.frete_ctrc"));
    QString numeroNoEditor;
    bool recusadoSemEntrega = false;
    seam.OnShowModal([&](QWidget& janela) {
        auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(janela);
        db::Query& q = *e.MainTable;
        // Copied out while the editor is open: it is gone once the click on B_Novo returns, as the
        // check for a null pointer below confirms.
        numeroNoEditor = q.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString();
        campo(q, "ID_ENTIDADE_REMETENTE", 997801);
        e.RemetenteExit(e.DBNumEdit6);
        campo(q, "ID_ENTIDADE_DESTINATARIO", 101);
        e.DestinatarioExit(e.DBNumEdit8);
        campo(q, "ID_NATUREZA_CARGA", 997451);
        // Goes after the sender and the recipient, because this step derives the CFOP from their
        // states. It gives the 5353 expected in the stored row.
        EXPECT_TRUE(e.NaturezaCargaExit(e.DBNumEdit9));
        campo(q, "ID_CIDADE_COLETA", 5002704);
        campo(q, "OBSERVACAO", QStringLiteral("novo pela lista"));
        // The list's check stops the save without the delivery city, on its page.
        try {
            // The refusal arrives as EAbort and is caught here, inside the handler, so the same
            // editor stays open for the corrected second save.
            e.B_Grava->Click();
        } catch (const db::EAbort&) {
            recusadoSemEntrega = true;
        }
        EXPECT_EQ(e.PageControl1->ActivePageIndex(), 1);
        campo(q, "ID_CIDADE_ENTREGA", 5001102);
        e.B_Grava->Click();
        return int(ui::mrOk);
    });
    l.B_Novo->Click();
    EXPECT_TRUE(recusadoSemEntrega);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("O campo Local de Entrega não foi informado!")));
    EXPECT_EQ(numeroNoEditor, proximo);
    // The remark was typed in lower case and is stored in capitals; P is the pending state.
    EXPECT_EQ(escalar(QStringLiteral("select situacao || '|' || codigo_empresa || '|' || observacao || '|' || codigo_natureza_operacao"
                                     " from orbex_pec.frete_ctrc where numero_ctrc = %1 and id_entidade_remetente = 997801")
                          .arg(proximo)),
              QStringLiteral("P|1|NOVO PELA LISTA|5353"));
    EXPECT_EQ(F_Fretes_CTRC_Detalhe, nullptr);
    // Finding the row shows that the list was reloaded after the save. It is an ASSERT because the
    // next check reads the current row, which would be another bill if the search failed.
    ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), proximo.toInt()));
    EXPECT_EQ(l.Q_Fretes.FieldByName(QStringLiteral("CIDADE_ENTREGA")).AsString(),
              escalar(QStringLiteral("select descricao from orbex_fin.cidade where id_cidade = 5001102")));
}

TEST_F(FretesCTRCCaminhos, AlterOfAPendingBillSavesItMarkedAlteredAndTheListShowsIt) {
    auto& l = abreLista();
    ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("NUMERO_CTRC"), 7801));
    seam.OnShowModal([&](QWidget& janela) {
        auto& e = dynamic_cast<TF_Fretes_CTRC_Detalhe&>(janela);
        // The editor must open on the row located in the list, not on the first one.
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger(), 997801);
        campo(*e.MainTable, "OBSERVACAO", QStringLiteral("alterado pela lista"));
        campo(*e.MainTable, "ID_CIDADE_ENTREGA", 5002704);
        e.B_Grava->Click();
        return int(ui::mrOk);
    });
    l.B_Altera->Click();
    // The bill stays pending (P) after the change, with the altered mark at 1 and the user
    // recorded.
    EXPECT_EQ(escalar(QStringLiteral("select situacao || '|' || alterado || '|' || usuario_alteracao || '|' || observacao || '|' ||"
                                     " id_cidade_entrega from orbex_pec.frete_ctrc where id_frete_ctrc = 997801")),
              QStringLiteral("P|1|OPERADOR|ALTERADO PELA LISTA|5002704"));
    ASSERT_TRUE(l.Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), 997801));
    EXPECT_EQ(l.Q_Fretes.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QStringLiteral("ALTERADO PELA LISTA"));
    // The new delivery city is the one where the bill is collected, so both names in the list must
    // now agree.
    EXPECT_EQ(l.Q_Fretes.FieldByName(QStringLiteral("CIDADE_ENTREGA")).AsString(),
              l.Q_Fretes.FieldByName(QStringLiteral("CIDADE_COLETA")).AsString());
}

TEST_F(FretesCTRCCaminhos, TheShippingListsGeneratedBillsAreListedAndPrinted) {
    // Loads the shipping list into a global object that the screens read; it is emptied again at
    // the end of the test.
    ASSERT_TRUE(RomaneioCorrente.Carrega(*sessao, 997801));
    auto* notas = ui::Create<TF_Nota_Faturada>(nullptr);
    notas->Show();
    notas->b_seleciona_todos->Click();
    QStringList listados;
    QString situacoes;
    // "Gerar CTRC": the generation for both invoices, then the list of today's bills.
    seam.OnShowModal([&](QWidget& janela) {
        auto& gerar = dynamic_cast<TF_GerarFrete&>(janela);
        gerar.NumEdit2->SetValue(997451);
        EXPECT_TRUE(gerar.NumEdit2Exit(gerar.NumEdit2));
        gerar.NumEdit3->SetValue(997451);
        gerar.Edit1->SetText(QStringLiteral("997801"));
        gerar.Edit1Exit(gerar.Edit1);
        gerar.SpeedButton1->Click();
        return int(ui::mrOk);
    });
    seam.OnShowModal([&](QWidget& janela) {
        auto& l = dynamic_cast<TF_Fretes_CTRC&>(janela);
        db::Query& q = l.Q_Fretes;
        // Clears any selection first, so that only the two bills picked in the loop are printed.
        l.DBGrid1->ClearSelection();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() == 997801) {
                listados << q.FieldByName(QStringLiteral("NOTA_SAIDA_TRANSPORTADA")).AsString() + QLatin1Char(':') +
                                q.FieldByName(QStringLiteral("NOME_DESTINATARIO")).AsString() + QLatin1Char(':') +
                                q.FieldByName(QStringLiteral("CIDADE_COLETA")).AsString() + QLatin1Char('>') +
                                q.FieldByName(QStringLiteral("CIDADE_ENTREGA")).AsString();
                // Adds the current row to the selection; after the loop bills 7811 and 7812 are
                // both selected.
                l.DBGrid1->SetCurrentRowSelected(true);
            }
        l.RDprint1.ProgramaImpressao = fakeLp;
        // Registered from inside the list's handler, just before the print that opens the dialog.
        // It is registered once, for both bills.
        seam.OnShowModal(aceitaTitulos);
        l.B_Print->Click();
        return int(ui::mrOk);
    });
    notas->b_ctrc->Click();
    // Read after the click has returned, so it shows the state printing left behind: number
    // followed by state, 7811I and 7812I.
    situacoes = escalar(QStringLiteral("select string_agg(nota_saida_transportada || situacao, ',' order by nota_saida_transportada)"
                                       " from orbex_pec.frete_ctrc where sequencial_romaneio = 997801"));
    // Both bills go from the plant in Campo Grande to the invoices' client, in its city.
    const QString destino = escalar(QStringLiteral(
        "select e.nome || ':' || (select descricao from orbex_fin.cidade where id_cidade = 5002704) || '>' || ci.descricao"
        "  from orbex_mat.nota_saida ns"
        "  join orbex_fin.cliente c on c.codigo_cliente = ns.codigo_cliente join orbex_ven.entidade e on e.id_entidade = c.id_entidade"
        "  join orbex_fin.cidade ci on ci.id_cidade = coalesce(e.id_cidade, (select codigo_cidade from orbex_fin.cep where cep = e.cep))"
        " where ns.sequencial_nota_saida = 997811"));
    // A client without a city drops out of the inner join and gives an empty text; stopping here
    // tells that apart from a wrong route in the list.
    ASSERT_FALSE(destino.isEmpty()) << "the client has a city";
    // The comparison includes the order, so the list must show 7811 before 7812.
    EXPECT_EQ(listados, QStringList({QStringLiteral("7811:") + destino, QStringLiteral("7812:") + destino}));
    EXPECT_EQ(situacoes, QStringLiteral("7811I,7812I"));
    EXPECT_EQ(escalar(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote where rotina = 'PKG_FRETE_CTRC.GERA_NOTA'")),
              QStringLiteral("2"));
    const QString job = impresso();
    // Each page ends in one form feed, so two bills give two.
    EXPECT_EQ(job.count(QLatin1Char('\f')), 2) << "one page per bill";
    // The number is printed with zeros in front, to six digits: 7811 becomes 007811.
    EXPECT_TRUE(job.contains(QStringLiteral("007811"))) << "the transported invoice's number";
    EXPECT_TRUE(job.contains(QStringLiteral("007812")));
    const QString cnpjDestino = escalar(QStringLiteral(
        "select e.cpf_cnpj from orbex_mat.nota_saida ns join orbex_fin.cliente c on c.codigo_cliente = ns.codigo_cliente"
        "  join orbex_ven.entidade e on e.id_entidade = c.id_entidade where ns.sequencial_nota_saida = 997811"));
    // The blanks in front tie the match to the indented place on the page, so the same CNPJ
    // printed elsewhere without them is not counted.
    EXPECT_EQ(job.count(QStringLiteral("            ") + cnpjDestino), 2) << "the recipient's CNPJ on each page, line 17";
    // The plant's entity pays and is a group company: the title data are asked once for
    // both bills.
    EXPECT_EQ(seam.shownForms, (std::vector<QString>{QStringLiteral("F_GerarFrete"), QStringLiteral("F_Fretes_CTRC"),
                                                     QStringLiteral("F_Fretes_CTRC_Titulo")}));
    notas->Free();
    // The shipping list and the invoice data are global and would otherwise outlive this test in
    // the same process.
    RomaneioCorrente.Limpa();
    nota_saida::Libera();
}

}  // namespace
