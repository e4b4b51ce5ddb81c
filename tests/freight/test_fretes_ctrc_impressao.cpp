// The freight-bill list's print and view on a fresh clone of the stand-in plant: a
// configured printing routine is found before any bill is issued, the view shows the
// text pages and issues nothing, the print issues the selected bills and sends one page
// per bill; the manifest button starts a manifest of the current bill, and the
// cargo-manifest buttons refuse to work without a bill.
//
// Fixture: bills 997871 (number 8871) and 997872 (8872) of company 1, pending, issued
// today from sender 997871 (of Araçatuba) to recipient 997872 (of Presidente Prudente),
// nature of cargo 997871, listed by the list's own statement; company 1's
// freight supplier 997871. No title prompt: the configuration generates no freight
// titles and no bill is affiliated or has an outside payer.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_ManifestoCargaDetalhe.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Each test gets its own database clone, printer folder and list form, so bills issued by one test
// are still pending in the next. Pages go to a script whose output impresso() reads back, and
// messages and modal forms go through seam.
class FretesCTRCImpressao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Bill 997871 is delivered in Birigui, which is neither the sender's nor the recipient's
        // city, so a page that printed the recipient's city as the place of delivery would fail
        // the view test. imprime_ctrc is null, so the text printer is used unless a test names a
        // routine.
        base.exec(QStringLiteral(
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, endereco, numero) values"
            "  (997871, 997871, 'REMETENTE IMPRESSAO', '01.234.567/0001-00', 'RUA UM', '10'),"
            "  (997872, 997872, 'DESTINATARIO IMPRESSAO', '76.543.210/0001-99', 'RUA DOIS', '20');"
            "insert into orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf) values (997871, 997871, 'Araçatuba', 'SP'),"
            "  (997872, 997872, 'Birigui', 'SP'), (997873, 997873, 'Presidente Prudente', 'SP');"
            "update orbex_ven.entidade set id_cidade = 997871, uf = 'SP' where id_entidade = 997871;"
            "update orbex_ven.entidade set id_cidade = 997873, uf = 'SP' where id_entidade = 997872;"
            "insert into orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza) values (997871, 'CARNE IMPRESSAO');"
            "insert into orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) values (997871, 997871, 'FORNECEDOR FRETE');"
            "insert into orbex_ven.parametros (codigo_empresa) values (1) on conflict do nothing;"
            "update orbex_ven.parametros set fornecedor_titulo_frete = 997871, fornecedor_frete = 997871, utiliza_cte = 0,"
            "  gerar_receber_frete_terceiro = 0 where codigo_empresa = 1;"
            "update orbex.config_orbex set gerar_titulo_frete_ctrc = 0, imprime_ctrc = null;"
            "update orbex_fis.empresa set cidade = 'CAMPO GRANDE' where codigo_empresa = 1;"
            "insert into orbex_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, situacao, quempaga,"
            "  id_entidade_remetente, id_entidade_destinatario, id_natureza_carga, id_cidade_coleta, id_cidade_entrega,"
            "  placa, valor_subtotal, valor_total, observacao) values"
            "  (997871, 1, 8871, current_date, 'P', 0, 997871, 997872, 997871, 997871, 997872, 'ABC1D23', 100, 100, 'PRIMEIRO'),"
            "  (997872, 1, 8872, current_date, 'P', 0, 997871, 997872, 997871, 997871, 997873, 'ABC1D23', 250.5, 250.5, 'SEGUNDO')"));
        fakeLp = pasta.filePath(QStringLiteral("lp"));
        QFile script(fakeLp);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncat > '%1/impresso'\n").arg(pasta.path()).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Company, period and both status boxes are set before FiltrarTipo() runs, because
        // selecionaAmbos() needs both bills among the listed rows.
        lista = ui::Create<TF_Fretes_CTRC>(nullptr);
        lista->DBLookupComboBox1->SetKeyValue(1);
        lista->AdrockDateTimeEdit1->SetDate(DataHoraServidor().date());
        lista->AdrockDateTimeEdit2->SetDate(DataHoraServidor().date());
        lista->cbPendentes->SetChecked(true);
        lista->cbImpressos->SetChecked(true);
        lista->AbreParametros();
        lista->FiltrarTipo();
        lista->RDprint1.ProgramaImpressao = fakeLp;
    }
    // PreviewDialog is a static member and the routine is registered by name outside the form, so
    // both outlive the test. The lambdas put there refer to the test's local variables, which are
    // gone by now, and a later test must not reach them.
    void TearDown() override {
        report::TRDprint::PreviewDialog = nullptr;
        RemoveRotinaImpressao(QStringLiteral("imprime_ctrc_teste"));
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
    }

    QString texto(const QString& sql) const { return base.scalar(sql).toString(); }
    // One letter per bill in id order: PP is both pending, II both issued, and IP would mean that
    // just the first was issued. The order by inside string_agg ties a position to a bill.
    QString situacoes() const {
        return texto(QStringLiteral("select string_agg(situacao, '' order by id_frete_ctrc) from orbex_pec.frete_ctrc"
                                    " where id_frete_ctrc in (997871, 997872)"));
    }
    // Counts the logged calls of GERA_NOTA whose arguments begin with 99787, which fits both
    // 997871 and 997872. Issuing both once gives 2; a repeated call would give 3 although the
    // status letters look the same.
    QString geradas() const {
        return texto(QStringLiteral("select count(1) from orbex_pec.log_chamada_pacote where rotina = 'PKG_FRETE_CTRC.GERA_NOTA'"
                                    " and argumentos like '99787%'"));
    }
    // The grid marks the current row, so each bill is first made current with Locate. Afterwards
    // 997872 is current and both are marked. A failed ASSERT_TRUE leaves this helper only, not the
    // test that called it.
    void selecionaAmbos() {
        for (int id : {997871, 997872}) {
            ASSERT_TRUE(lista->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), id));
            lista->DBGrid1->SetCurrentRowSelected(true);
        }
    }
    // Without a print job the file does not exist and the result is empty, which is how the tests
    // see that nothing was sent.
    QString impresso() const {
        QFile f(pasta.filePath(QStringLiteral("impresso")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    TestDatabase base;
    // Opened from base, so it must be declared after it: members are built in declaration order
    // and destroyed in reverse, which ends the session before the database.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    QTemporaryDir pasta;
    QString fakeLp;
    TF_Fretes_CTRC* lista = nullptr;
};

TEST_F(FretesCTRCImpressao, AConfiguredRoutineThatDoesNotExistStopsBeforeAnyBillIsIssued) {
    base.exec(QStringLiteral("update orbex.config_orbex set imprime_ctrc = ' rotina_que_nao_existe '"));
    selecionaAmbos();
    // Both buttons work on the same selection and database, so the second pass means something
    // only because the first left the bills pending and marked.
    for (ui::TSpeedButton* botao : {lista->B_Print, lista->B_Visualiza}) {
        SCOPED_TRACE(botao->Name().toStdString());
        botao->Click();
        EXPECT_EQ(situacoes(), QStringLiteral("PP"));
        EXPECT_EQ(geradas(), QStringLiteral("0"));
        EXPECT_TRUE(impresso().isEmpty());
    }
    EXPECT_EQ(seam.Texts(), QStringList(2, QString::fromUtf8(freight::kFalhaImpressaoCTRC)));
}

TEST_F(FretesCTRCImpressao, ARegisteredRoutinePrintsAfterTheBillsAreIssued) {
    base.exec(QStringLiteral("update orbex.config_orbex set imprime_ctrc = 'imprime_ctrc_teste'"));
    QString vistoPelaRotina;
    // The routine notes what it sees when called: Imprimir as 1 and two selected bills give 1:2.
    // The marks must therefore still be in place after the issuing.
    RegistraRotinaImpressao(QStringLiteral("imprime_ctrc_teste"), std::function<freight::TRotinaImpressaoCTRC>([&](TF_Fretes_CTRC& f) {
                                vistoPelaRotina = QStringLiteral("%1:%2").arg(f.Imprimir).arg(f.FretesSelecionados().size());
                            }));
    selecionaAmbos();
    lista->B_Print->Click();
    EXPECT_EQ(vistoPelaRotina, QStringLiteral("1:2"));
    EXPECT_EQ(situacoes(), QStringLiteral("II"));
    EXPECT_EQ(geradas(), QStringLiteral("2"));
    EXPECT_TRUE(impresso().isEmpty()) << "the routine prints, not the text printer";
}

TEST_F(FretesCTRCImpressao, ViewShowsOnePagePerBillAndIssuesNothing) {
    QList<QStringList> paginas;
    // Takes the place of the preview window and copies the lines out while doc is at hand; pages
    // are counted from 1. The view must offer the printer setup but no print button.
    report::TRDprint::PreviewDialog = [&paginas](report::TRDprint& rd, const report::TextDocument& doc) {
        EXPECT_FALSE(rd.OpcoesPreview.BotaoImprimir);
        EXPECT_TRUE(rd.OpcoesPreview.BotaoSetup);
        for (int p = 1; p <= doc.pageCount(); ++p) paginas << doc.pageLines(p);
        return false;
    };
    selecionaAmbos();
    lista->B_Visualiza->Click();
    // Fatal, because the checks below index paginas[0] and paginas[1] directly. Lines inside a
    // page are counted from 0, and value() yields an empty string for a line that is not there, so
    // a short page fails a check instead of reading out of range. Numbers are padded to six
    // digits: 8871 becomes 008871.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0].value(2).trimmed(), QStringLiteral("008871"));
    EXPECT_EQ(paginas[1].value(2).trimmed(), QStringLiteral("008872"));
    EXPECT_TRUE(paginas[0].value(6).contains(QStringLiteral("CAMPO GRANDE")));
    EXPECT_TRUE(paginas[0].value(9).contains(QStringLiteral("RUA UM 10"))) << "the sender's street and number";
    EXPECT_TRUE(paginas[0].value(10).startsWith(QStringLiteral("            Araçatuba"))) << "the sender's city";
    EXPECT_TRUE(paginas[0].value(14).contains(QStringLiteral("RUA DOIS 20"))) << "the recipient entity's address";
    EXPECT_TRUE(paginas[0].value(15).contains(QStringLiteral("Presidente Prudente"))) << "the recipient entity's city";
    EXPECT_TRUE(paginas[0].value(37).contains(QStringLiteral("Araçatuba"))) << "the collection city";
    EXPECT_TRUE(paginas[0].value(37).contains(QStringLiteral("Birigui"))) << "the delivery city";
    EXPECT_TRUE(paginas[1].value(34).contains(QStringLiteral("250,50")));
    EXPECT_TRUE(paginas[1].value(37).contains(QStringLiteral("Presidente Prudente")));
    EXPECT_EQ(paginas[1].value(39).trimmed(), QStringLiteral("SEGUNDO"));
    EXPECT_EQ(situacoes(), QStringLiteral("PP"));
    EXPECT_EQ(geradas(), QStringLiteral("0"));
    EXPECT_TRUE(impresso().isEmpty());
    EXPECT_FALSE(lista->RDprint1.Aberto());
}

TEST_F(FretesCTRCImpressao, PrintIssuesTheSelectedBillsAndSendsTheirPages) {
    selecionaAmbos();
    lista->B_Print->Click();
    EXPECT_EQ(situacoes(), QStringLiteral("II"));
    EXPECT_EQ(geradas(), QStringLiteral("2"));
    const QString job = impresso();
    EXPECT_TRUE(job.contains(QStringLiteral("008871")));
    EXPECT_TRUE(job.contains(QStringLiteral("008872")));
    // Each page ends in a form feed, the last one included, so two bills give 2 and not 1.
    EXPECT_EQ(job.count(QLatin1Char('\f')), 2) << "one page per bill";
    EXPECT_FALSE(lista->RDprint1.Aberto());
}

TEST_F(FretesCTRCImpressao, TheManifestButtonStartsANewManifestOfTheCurrentBill) {
    selecionaAmbos();
    ASSERT_TRUE(lista->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), 997872));
    QString numeroNaTela;
    // Runs in place of the modal form. The cast is to a reference, so another form opening here
    // would throw std::bad_cast. The number is read before the click, while the form still shows
    // the bill it was opened with.
    seam.OnShowModal([&](QWidget& janela) {
        auto& e = dynamic_cast<TF_ManifestoCargaDetalhe&>(janela);
        numeroNaTela = e.MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).AsString();
        // F8 links the prefilled bill and saves; the bill lists no invoice.
        e.B_AdicionaNotas->Click();
        return int(ui::mrOk);
    });
    lista->SpeedButton1->Click();
    EXPECT_EQ(numeroNaTela, QStringLiteral("8872"));
    EXPECT_EQ(texto(QStringLiteral("select id_frete_ctrc || ':' || situacao || ':' || codigo_empresa from orbex_pec.manifesto_carga"
                                   " where id_frete_ctrc = 997872")),
              QStringLiteral("997872:G:1"));
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!")});
}

TEST_F(FretesCTRCImpressao, WithoutASelectedBillNothingRuns) {
    lista->DBGrid1->SetCurrentRowSelected(false);
    // B_Print shows its message and then raises EAbort, which reaches the caller; the two manifest
    // buttons show theirs and return. The expected texts follow the click order.
    EXPECT_THROW(lista->B_Print->Click(), db::EAbort);
    lista->SpeedButton1->Click();
    lista->SpeedButton2->Click();
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"),
                                         QStringLiteral("É necessário selecionar o(s) fretes !"),
                                         QStringLiteral("É necessário selecionar o frete !")}));
    EXPECT_EQ(situacoes(), QStringLiteral("PP"));
}

}  // namespace
