// The console's NFS-e on a clone of the demo plant (notes 98101/98102 of company 1 in
// Campo Grande, 98201/98202 of company 3 in Birigui), against the stand-in e-doc
// manager, headless with the scripted seam.
//
//   text        the generic and the Birigui TX2 byte for byte with tests/edoc/tx2
//   entry       an empty key shows the warning and never the console
//   send        every handle line opens the key dialog on its own RPS; an RPS the
//               manager already holds is consulted by its number and series
//   answers     authorised, denied and "REGISTRADA" (discarded, back to typing)
//   resolve     found at the first try, at the second, and not found
//   cancel      confirmed by the manager, and not (rolled back, left in processing)
//   e-mail      one request per billing address
//   export      the XML as the manager handed it, named by the number
//   print       the NFS-e print request to a printer of the manager and as PDF; the
//               preview of a typed NFS-e on the conference report, read back as PDF text

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The file is read without text translation, so the CR LF pairs stay as stored. A file that cannot
// be opened gives an empty array, which cannot equal a generated text that carries at least its
// closing CR LF.
QByteArray dourado(const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/edoc/tx2/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// googletest builds a new fixture for each test, so rows changed by one test, scripted dialogs and
// requests recorded by the manager don't reach the next one.
class NFSe : public ::testing::Test {
protected:
    // The members below are already built when SetUp runs, so the console is created with
    // database, session and seam in place. TearDown frees it before the members are destroyed.
    void SetUp() override { console = ui::Create<TF_eDoc>(nullptr); }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the pointer may still be null. Tests that
        // reopen the console store the new one in the same pointer, so this frees the latest.
        if (console != nullptr) console->Free();
    }

    // Opens the console on `ids` and runs `mostrado` while it is shown.
    void abre(std::initializer_list<double> ids, const std::function<void(TF_eDoc&)>& mostrado) {
        // The list is emptied first, so a second opening in the same test carries only its own
        // ids. The 10 must match the number handed to gerenciarNFSe below.
        LimpaClausulaIn(10);
        for (double id : ids) InsereClausulaIn(10, id);
        // This handler answers the showing of the console itself. Dialogs opened from inside
        // `mostrado` need handlers of their own, which the tests script there before the click
        // that opens them.
        seam.OnShowModal([this, mostrado](QWidget&) {
            mostrado(*console);
            // The progress lines are copied after `mostrado`, so they include what its clicks
            // wrote. They are appended: a test that opens the console twice clears the log when it
            // wants the second run alone.
            for (const auto& l : console->RichProgresso->Lines()) log << l.text;
            return int(ui::mrOk);
        });
        // The handler has to be scripted before this call, because the console is shown, and
        // `mostrado` run, inside it.
        console->gerenciarNFSe(10);
    }

    // Reads the stored row rather than the console's dataset. In these tests A is authorised, G
    // denied, D typing, P in processing and C cancelled.
    QString situacao(int id) const {
        return base.scalar(QStringLiteral("select situacao from orbex_nfe.nota_fiscal where id_nota_fiscal = %1").arg(id)).toString();
    }

    // Declared first because the session and the manager are built from it. Members are destroyed
    // in reverse order, so the database outlives both.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    // Owned by the fixture and released with Free. A test that needs a console without the state
    // of its previous showing frees it and creates another.
    TF_eDoc* console = nullptr;
    QStringList log;
};

// ---- Text ---------------------------------------------------------------------------------

TEST_F(NFSe, TextoGenericoEBiriguiComoOsArquivos) {
    // Filled inside the callback, while the console is open, and compared after it has closed.
    QByteArray generico, birigui;
    abre({98101, 98102}, [&](TF_eDoc& c) {
        // Only the id is set by hand; gerarNFSe fills the NFe list with the text, one entry per
        // line.
        TNFe nota;
        nota.id_nota = 98101;
        c.gerarNFSe(nota);
        // The join puts CR LF between the lines only, so the last one is added by hand to match a
        // file that ends with a line break.
        generico = (nota.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    });
    EXPECT_EQ(generico, dourado("nfse_generica.tx2"));
    LimpaClausulaIn(10);
    log.clear();
    abre({98201, 98202}, [&](TF_eDoc& c) {
        TNFe duas, uma;
        duas.id_nota = 98201;
        c.gerarNFSe(duas);
        uma.id_nota = 98202;
        c.gerarNFSe(uma);
        // The expected file holds both notes in one text, 98201 first, so the order of this
        // concatenation matters.
        birigui = (duas.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + uma.NFe.join(QStringLiteral("\r\n")) +
                   QStringLiteral("\r\n"))
                      .toUtf8();
        // Counting in a string list compares whole entries, so only lines that are exactly this
        // command count. The first note has two of them and the second none.
        EXPECT_EQ(uma.NFe.count(QStringLiteral("INCLUIRFATURA")), 0);
        EXPECT_EQ(duas.NFe.count(QStringLiteral("INCLUIRFATURA")), 2);
    });
    EXPECT_EQ(birigui, dourado("nfse_birigui.tx2"));
}

TEST_F(NFSe, SemTitulosOsDadosDeImpressaoComecamPorUmBrancoEOsEmailsVemComPontoEVirgula) {
    // Removes the links between note 98102 and its receivable titles, and gives its customer a
    // second address of type FA, so both special cases show up in a single text.
    base.exec(QStringLiteral("delete from orbex_fin.relacionamento_titulo_receber where sequencial_nota_saida = 98102;"
                             "insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                             " values (98991, 213, 'FA', 'compras@fazendalemes.com.br')"));
    abre({98102}, [&](TF_eDoc& c) {
        TNFe nota;
        nota.id_nota = 98102;
        c.gerarNFSe(nota);
        // The blank in front of "|Observacao=" goes with the row writer's trim.
        EXPECT_TRUE(nota.NFe.contains(QStringLiteral("dadosimpressao=|Observacao="))) << nota.NFe.join(u'\n').toStdString();
        // The match is on the whole line, so the order of the addresses, the semicolon and the
        // absence of a trailing separator are all checked.
        EXPECT_TRUE(nota.NFe.contains(
            QStringLiteral("EmailDestinatario=faturamento@fazendalemes.com.br;compras@fazendalemes.com.br")));
        EXPECT_EQ(nota.NFe.last(), QStringLiteral("SALVARRPS"));
    });
}

TEST_F(NFSe, ChaveSemNotasAvisaENaoMostraOConsole) {
    LimpaClausulaIn(10);
    // Id 1 leaves the console with no note to manage. gerenciarNFSe is called directly because
    // `abre` would script a showing that is not meant to happen.
    InsereClausulaIn(10, 1.0);
    console->gerenciarNFSe(10);
    EXPECT_TRUE(seam.shownForms.empty());
    // Stops the test here when there is no message, since last() below must not be called on an
    // empty list.
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

// ---- Send ---------------------------------------------------------------------------------

TEST_F(NFSe, EnvioAbreODialogoDaChaveComOProprioRpsDeCadaLinha) {
    // RPS 502 is put in the manager as already authorised, with protocol and date, so it can be
    // settled by consulting it. Only 501 is left to need the key dialog.
    edocfake::NFSe existente;
    existente.idIntegracao = QStringLiteral("98102");
    existente.rps = QStringLiteral("502");
    existente.serie = QStringLiteral("900");
    existente.situacao = QStringLiteral("AUTORIZADA");
    existente.protocolo = QStringLiteral("P502");
    existente.dtAutorizacao = QStringLiteral("18/12/2026 10:00:00");
    manager->guardaNFSe(existente);
    QStringList preenchidos;
    abre({98101, 98102}, [&](TF_eDoc& c) {
        // The key dialog of 501 is cancelled: it writes nothing.
        seam.OnShowModal([&](QWidget& w) {
            // The cast relies on the next modal form being the key dialog. The number is read here
            // because the form is only sure to exist while it is shown.
            preenchidos << static_cast<TF_eDocSetaChaveNFSe&>(w).edNFSe->Text();
            return int(ui::mrCancel);
        });
        c.btnEnvia->Click();
    });
    // A single entry shows that 501 opened the dialog and that 502, already held by the manager,
    // did not.
    EXPECT_EQ(preenchidos, QStringList{QStringLiteral("501")});
    EXPECT_EQ(situacao(98101), u"A");
    EXPECT_EQ(situacao(98102), u"A");
    const auto envios = manager.pedidosA("/ManagerAPIWeb/nfse/envia");
    // The count is asserted before envios[0] is used, so a missing request ends the test instead
    // of indexing an empty list.
    ASSERT_EQ(envios.size(), 1u);
    const QString lote = envios[0].campo(QStringLiteral("arquivo"));
    EXPECT_TRUE(lote.startsWith(QStringLiteral("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=Campo Grande\r\nINCLUIRRPS")));
    ASSERT_EQ(manager.pedidosA("/ManagerAPIWeb/nfse/resolve").size(), 1u);
    // The city's name of Birigui's manager goes only for Birigui.
    EXPECT_EQ(manager.pedidosA("/ManagerAPIWeb/nfse/resolve")[0].campo(QStringLiteral("NomeCidade")), u"Campo Grande");
    EXPECT_TRUE(log.contains(QStringLiteral("NFSe 501 adicionada ao lote.")));
}

TEST_F(NFSe, LoteDeBiriguiSemPadraoEResolveComONomeDaCidade) {
    abre({98201}, [&](TF_eDoc& c) {
        // The key dialog is cancelled, yet the note is expected to end authorised below: the
        // situation does not depend on a key being typed.
        seam.OnShowModal([](QWidget&) { return int(ui::mrCancel); });
        c.btnEnvia->Click();
    });
    const auto envios = manager.pedidosA("/ManagerAPIWeb/nfse/envia");
    ASSERT_EQ(envios.size(), 1u);
    // The company's city is written "Birigui": the city's layout all the same.
    EXPECT_TRUE(envios[0].campo(QStringLiteral("arquivo")).startsWith(QStringLiteral("formato=tx2\r\nnomecidade=Birigui\r\nINCLUIRRPS\r\nNumerort=71")));
    ASSERT_EQ(manager.pedidosA("/ManagerAPIWeb/nfse/resolve").size(), 1u);
    // The two requests spell the city differently: the batch header has "Birigui", while the
    // resolve parameter has the state joined to it.
    EXPECT_EQ(manager.pedidosA("/ManagerAPIWeb/nfse/resolve")[0].campo(QStringLiteral("NomeCidade")), u"BiriguiSP");
    EXPECT_EQ(situacao(98201), u"A");
}

// The amount in words exists twice, as a database function and as a C++ routine, and both must
// give the same text.
TEST_F(NFSe, ExtensoDoBancoComoODoModulo) {
    // The amounts sit where the Portuguese wording changes: zero, cents alone, singular and
    // plural, 100 against 101, 1000 against 1001 and 1100, round millions, and a value with every
    // group filled.
    for (double valor : {0.0, 0.01, 1.0, 1.5, 21.0, 100.0, 101.0, 1000.0, 1001.0, 1100.0, 1234.56, 2000000.0, 2500000.0,
                         1000000000.0, 987654321.99}) {
        // Fixed notation with two decimals keeps the SQL literal exact. The default format has six
        // significant digits and would turn 987654321.99 into 9.87654e+08.
        const QString banco =
            base.scalar(QStringLiteral("select orbex.extenso(%1)").arg(QString::number(valor, 'f', 2))).toString();
        EXPECT_EQ(banco, ValorPorExtenso(valor)) << valor;
    }
}

TEST_F(NFSe, DenegadaERegistradaNaVolta) {
    edocfake::NFSe denegada;
    denegada.situacao = QStringLiteral("DENEGADA");
    // Sending answers are scripted by RPS number, here 501, while cancellation answers further
    // down are scripted by the note's id.
    manager->roteiroEnvioNFSe(QStringLiteral("501"), denegada);
    edocfake::NFSe registrada;
    registrada.situacao = QStringLiteral("REGISTRADA");
    manager->roteiroEnvioNFSe(QStringLiteral("502"), registrada);
    QStringList preenchidos;
    const auto cancela = [&](QWidget& w) {
        preenchidos << static_cast<TF_eDocSetaChaveNFSe&>(w).edNFSe->Text();
        return int(ui::mrCancel);
    };
    abre({98101, 98102}, [&](TF_eDoc& c) {
        // One handler per expected dialog: both notes open one, although neither comes back
        // authorised.
        seam.OnShowModal(cancela);
        seam.OnShowModal(cancela);
        c.btnEnvia->Click();
    });
    // Each handle line's dialog names its own RPS, not the batch's last one.
    EXPECT_EQ(preenchidos, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    EXPECT_EQ(situacao(98101), u"G");
    EXPECT_EQ(situacao(98102), u"D");
    // The discard is recorded under the integration id, which is the note's id 98102, not its RPS
    // number 502. The denied note is not discarded.
    EXPECT_EQ(manager->nfseDescartadas(), QStringList{QStringLiteral("98102")});
}

// ---- Resolve ------------------------------------------------------------------------------

TEST_F(NFSe, ResolvePrimeiraESegundaTentativaENaoLocalizada) {
    // Both notes start in processing, so the A and the D expected below can only come from the
    // resolve.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal in (98101, 98102)"));
    edocfake::NFSe porId;
    porId.idIntegracao = QStringLiteral("98101");
    porId.rps = QStringLiteral("501");
    porId.serie = QStringLiteral("900");
    porId.protocolo = QStringLiteral("P501");
    porId.dtAutorizacao = QStringLiteral("18/12/2026 10:00:00");
    // Only 98101 is stored in the manager. 98102 is therefore not found and goes back to typing,
    // ready to be sent again.
    manager->guardaNFSe(porId);
    abre({98101, 98102}, [&](TF_eDoc& c) { c.btnResolve->Click(); });
    EXPECT_EQ(situacao(98101), u"A");
    EXPECT_EQ(situacao(98102), u"D");
    EXPECT_TRUE(log.contains(QStringLiteral("  NFSe não localizada, envie-a novamente...")));

    // The second try finds it by CNPJ, number and series.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal = 98102"));
    edocfake::NFSe porRps;
    porRps.idIntegracao = QStringLiteral("98102");
    porRps.rps = QStringLiteral("502");
    porRps.serie = QStringLiteral("900");
    porRps.protocolo = QStringLiteral("P502");
    porRps.dtAutorizacao = QStringLiteral("18/12/2026 10:00:00");
    manager->guardaNFSe(porRps);
    log.clear();
    // A fresh console keeps the second resolve free of rows and progress lines left by the first.
    console->Free();
    console = ui::Create<TF_eDoc>(nullptr);
    abre({98102}, [&](TF_eDoc& c) { c.btnResolve->Click(); });
    EXPECT_EQ(situacao(98102), u"A");
}

// ---- Cancel -------------------------------------------------------------------------------

TEST_F(NFSe, CancelamentoConfirmadoENaoConfirmado) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal in (98101, 98102)"));
    for (const char* id : {"98101", "98102"}) {
        edocfake::NFSe n;
        n.idIntegracao = QString::fromLatin1(id);
        n.rps = QString::fromLatin1(id).right(3);
        n.serie = QStringLiteral("900");
        manager->guardaNFSe(n);
    }
    // The scripted refusal leaves the note AUTORIZADA in the manager and gives a reason, which the
    // console must not take for a cancellation.
    edocfake::NFSe recusa;
    recusa.situacao = QStringLiteral("AUTORIZADA");
    recusa.motivo = QStringLiteral("Prazo de cancelamento expirado");
    manager->roteiroCancelamentoNFSe(QStringLiteral("98102"), recusa);
    for (int id : {98101, 98102}) {
        console->Free();
        console = ui::Create<TF_eDoc>(nullptr);
        abre({double(id)}, [&](TF_eDoc& c) {
            // The reason is handed over first, then the note is selected, and only then is the
            // cancellation asked for.
            c.dadosCancelamento(QStringLiteral("Serviço faturado em duplicidade"), {}, 0, 0, 0, true);
            c.selecionarNFe();
            c.cancelarNFe({}, id);
        });
    }
    EXPECT_EQ(situacao(98101), u"C");
    // The note started as A, so P shows that a refused cancellation leaves it in processing
    // instead of restoring the earlier situation.
    EXPECT_EQ(situacao(98102), u"P");
    const auto cancelas = manager.pedidosA("/ManagerAPIWeb/nfse/cancela");
    // Both cancellations reach the manager; the refused one differs only in its answer.
    ASSERT_EQ(cancelas.size(), 2u);
    EXPECT_EQ(cancelas[0].campo(QStringLiteral("NumRPS")), u"501");
    EXPECT_EQ(cancelas[0].campo(QStringLiteral("IDIntegracao")), u"98101");
}

// ---- E-mail and XML -----------------------------------------------------------------------

TEST_F(NFSe, EmailUmPedidoPorEnderecoEXmlComoRecebido) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 98101;"
                             "insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
                             " values (98991, 213, 'FA', 'compras@fazendalemes.com.br')"));
    edocfake::NFSe n;
    n.idIntegracao = QStringLiteral("98101");
    n.rps = QStringLiteral("501");
    n.serie = QStringLiteral("900");
    // The accented letters make the comparison below sensitive to any change of encoding between
    // the manager and the file.
    n.xml = QStringLiteral("<CompNfse>ação</CompNfse>");
    manager->guardaNFSe(n);
    // The folder and its contents are deleted when this object goes out of scope, so the file is
    // read within the test.
    QTemporaryDir pasta;
    abre({98101}, [&](TF_eDoc& c) {
        // Ticks the row through the dataset: Edit opens it for change and Post stores the mark,
        // which has to be there before the click.
        c.Q_NFSe.First();
        c.Q_NFSe.Edit();
        c.Q_NFSe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        c.Q_NFSe.Post();
        c.btnReenvia->Click();
        c.exportarXmlNFe({}, pasta.path(), 98101);
    });
    const auto emails = manager.pedidosA("/ManagerAPIWeb/nfse/email");
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].campo(QStringLiteral("EmailTomador")), u"faturamento@fazendalemes.com.br");
    EXPECT_EQ(emails[1].campo(QStringLiteral("EmailTomador")), u"compras@fazendalemes.com.br");
    EXPECT_EQ(emails[0].campo(QStringLiteral("Assunto")), u"Envio de Nota de Serviço Eletronica - 501");
    // The file is named by the RPS number 501, although the export was asked for by the note's id
    // 98101.
    QFile xml(QDir(pasta.path()).filePath(QStringLiteral("501.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QStringLiteral("<CompNfse>ação</CompNfse>").toUtf8());
    const auto exporta = manager.pedidosA("/ManagerAPIWeb/nfse/exportaxml");
    ASSERT_EQ(exporta.size(), 1u);
    EXPECT_EQ(exporta[0].campo(QStringLiteral("NInicial")), u"501");
    EXPECT_EQ(exporta[0].campo(QStringLiteral("NomeCidade")), u"Campo Grande");
}

TEST_F(NFSe, ReenvioRecusaNaoAutorizadasPeloNumeroSemPedir) {
    // One note in processing and one authorised are selected together, to show how a mixed
    // selection is treated.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal = 98101;"
                             "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 98102"));
    abre({98101, 98102}, [&](TF_eDoc& c) {
        c.b_SelecionarTodos->Click();
        c.btnReenvia->Click();
    });
    // A single note that may not be e-mailed stops the whole selection: the authorised 502 gets no
    // request either, and the message names only 501.
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/nfse/email").empty());
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Para a(s) NFSe(s) 501 selecionada(s) não é permitido envio de email! "
                                                  "Somente é permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "));
}

// ---- Print and preview --------------------------------------------------------------------

QString textoPdf(const QString& arquivo) {
    // The final "-" sends the text to standard output. If pdftotext cannot run, the result is
    // empty and the checks that look for text in it fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    // simplified() turns each run of blanks and line breaks into one space, so the checks don't
    // depend on column widths in the layout.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST_F(NFSe, ImprimeNaImpressoraDoManagerEEmPdf) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 98101"));
    edocfake::NFSe n;
    n.idIntegracao = QStringLiteral("98101");
    n.rps = QStringLiteral("501");
    n.serie = QStringLiteral("900");
    manager->guardaNFSe(n);
    QStringList impressos;
    // Replaces the workstation's printing with a recorder that reports success, so nothing is
    // printed and the file's path can be inspected.
    setImpressoraArquivos([&](const QString& arquivo) {
        impressos << arquivo;
        return true;
    });
    abre({98101}, [&](TF_eDoc& c) { c.btnImprime->Click(); });
    ASSERT_EQ(manager->impressoes().size(), 1u);
    EXPECT_EQ(manager->impressoes()[0].familia, u"nfse");
    EXPECT_EQ(manager->impressoes()[0].chave, u"501");
    const auto pedidos = manager.pedidosA("/ManagerAPIWeb/nfse/imprime");
    ASSERT_EQ(pedidos.size(), 1u);
    // The raw request target is searched, so the values appear form-encoded, with the space of the
    // city's name as a plus sign. The order of the parameters is checked too.
    EXPECT_NE(pedidos[0].alvo.find("NomeCidade=Campo+Grande&NumRPS=501&SerieRPS=900&ChaveNota=&Impressora="),
              std::string::npos)
        << pedidos[0].alvo;
    EXPECT_NE(pedidos[0].alvo.find("&ModoImpressao=Impressora&quantidade=1&Url=0"), std::string::npos);
    // As PDF: the manager's file, printed by the workstation.
    base.exec(QStringLiteral("update orbex_ven.parametros set imprime_documento_pdf = 1 where codigo_empresa = 1"));
    console->Free();
    console = ui::Create<TF_eDoc>(nullptr);
    abre({98101}, [&](TF_eDoc& c) { c.btnImprime->Click(); });
    // The list is not cleared between the two runs, so one entry also proves that the first, sent
    // to the manager's printer, handed the workstation no file.
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(textoPdf(impressos[0]).contains(QStringLiteral("DANFE NFSe501")));
    // The recorder holds a reference to the local list, so it is removed before that list goes
    // away.
    setImpressoraArquivos({});
}

TEST_F(NFSe, PreviewDeAutorizadaAbreOPdfEDeDigitacaoOConferencia) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 98101"));
    edocfake::NFSe n;
    n.idIntegracao = QStringLiteral("98101");
    n.rps = QStringLiteral("501");
    n.serie = QStringLiteral("900");
    manager->guardaNFSe(n);
    QStringList abertos;
    setAbridorArquivos([&](const QString& arquivo) {
        abertos << arquivo;
        return true;
    });
    abre({98101}, [&](TF_eDoc& c) { c.btnPreview->Click(); });
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(textoPdf(abertos[0]).contains(QStringLiteral("DANFE NFSe501")));
    // The NFS-e preview writes no log line.
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    // A typed NFS-e has no print of the manager: the conference report shows it.
    abertos.clear();
    console->Free();
    console = ui::Create<TF_eDoc>(nullptr);
    QString texto;
    abre({98102}, [&](TF_eDoc& c) {
        // Places the dataset on the typed note before the click, so that the preview has its row
        // as the current one.
        c.Q_NFSe.Locate(QStringLiteral("ID_NOTA_FISCAL"), 98102.0);
        // Scripted inside the callback because the conference report opens as a second modal form,
        // on top of the console.
        seam.OnShowModal([&](QWidget&) {
            // The clone's name is part of the file name, so test runs on different databases don't
            // overwrite each other's PDF.
            const QString arquivo = QDir::temp().filePath(QStringLiteral("conferencia-nfse-%1.pdf").arg(base.name()));
            // The report is exported while its form is still shown, and its text is kept in
            // `texto` for the checks made after the console closes.
            report::exportPdf(report::prepareReport(c.Relatorio), arquivo);
            texto = textoPdf(arquivo);
            QFile::remove(arquivo);
            return int(ui::mrOk);
        });
        c.btnPreview->Click();
    });
    // The list was cleared after the authorised note, so an empty one means that the typed note
    // opened no PDF.
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(texto.contains(QStringLiteral("Cláudio Roberto Lemes"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("502"))) << texto.toStdString();
    // Removes the recorder, which refers to the local list, before the test ends.
    setAbridorArquivos({});
}

}  // namespace
