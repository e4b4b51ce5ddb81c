// The console's actions on a clone of the demo plant, against the stand-in e-doc
// manager, headless with the scripted seam; the files opened and printed are recorded.
//
//   routes       print, preview, e-mail and XML from the NF-e, order and shipping-list tabs
//   printing     authorised, pending in EPEC, pending in normal emission and cancelled
//                notes, direct and PDF mode: requests, merged file, message, conference
//   preview      PDFs merged and opened; a cancelled note without the stamp setting
//   preferences  first use, a printer no longer listed, unchecking, the default printer
//   e-mail       one request per distinct billing address; a manager exception; no address
//   XML          the served bytes in the chosen folder; a cancelled folder dialog
//   conference   the conference DANFE as a PDF, read back with pdftotext
//   key          the access key copied from the NF-e tab's menu

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/report/PdfTools.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Builds a 44-digit key from a fixed 25-digit head, the number on nine digits, the emission form
// and the number again on nine digits: chave(3001) ends in 000003001 1 000003001. The last digit
// is therefore the number's own and not a computed check digit. The form must match the note's
// forma_emissao for the key to agree with its row.
QString chave(int numero, char forma = '1') {
    return QStringLiteral("5026121122233300018155001%1%2%3")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QLatin1Char(forma))
        .arg(numero, 9, 10, QLatin1Char('0'));
}

// Runs pdftotext with its output on stdout and folds every run of spaces and line breaks into one
// space, so that fragments can be sought without regard to the page layout. If the program does
// not start, the result is empty: a check that some text is absent is worth something only beside
// one that finds text.
QString textoPdf(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Each fragment appears after the one before it.
void emOrdem(const QString& texto, const QStringList& fragmentos) {
    // Position in the text from which the next fragment is sought.
    qsizetype desde = 0;
    for (const QString& f : fragmentos) {
        const qsizetype achado = texto.indexOf(f, desde);
        // ASSERT leaves only this helper, not the test that called it, and needs a void function;
        // the message carries the whole text, since the fragment may be there but earlier.
        ASSERT_GE(achado, 0) << "falta, nesta ordem: " << f.toStdString() << "\n" << texto.toStdString();
        // Moving past the whole match keeps a fragment listed twice from being satisfied by a
        // single occurrence.
        desde = achado + f.size();
    }
}

// One note for romaneio(): the status letter as stored in the table, and the emission form, which
// goes both to the row and, as one digit, to the key. It must therefore stay between 0 and 9.
struct Nota {
    const char* situacao;
    int forma;
};

// A copy of one line of the console's log, taken while the console is shown, so that it can be
// checked after the window has closed or been freed.
struct LinhaLog {
    QString texto;
    ui::TColor cor;
};

// Each test gets its own clone, session, seam, manager and console. The usual road is romaneio()
// for the notes, parametros() for the company's settings, abre() to show the console and click,
// and then checks on what was recorded: the manager's requests, the seam's messages, the log, and
// the files printed or opened. The clicks have to happen inside abre's callback, while the window
// is showing.
class Acoes : public ::testing::Test {
protected:
    // The fixture's members, with the database session and the seam among them, already exist when
    // the console is created here.
    void SetUp() override {
        // Stands in for the real printing: the path is kept and true reports success to the
        // caller. The handler holds this fixture, so TearDown has to take it away.
        setImpressoraArquivos([this](const QString& arquivo) {
            impressos << arquivo;
            return true;
        });
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        console = ui::Create<TF_eDoc>(nullptr);
        // A fixed workstation clock, 19/12/2026 09:05:30, makes the generated file names
        // predictable: Danfe19122026090530.pdf.
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 12, 19), QTime(9, 5, 30)); };
    }
    void TearDown() override {
        // Goes through the global pointer and not through the member. The console is freed before
        // the handlers are cleared and before the members it may use, the session and the seam,
        // are destroyed.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
        setAbridorArquivos({});
        setImpressoraArquivos({});
    }

    // A shipping list of company 1 with one note per entry, numbered from 3001 and
    // created in that order, for client 26501 (entity 213). Every key is known to the
    // manager.
    void romaneio(const std::vector<Nota>& notas) {
        // One shipping list and one order, both 990001, shared by all the notes that follow.
        base.exec(QStringLiteral(
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"));
        for (size_t i = 0; i < notas.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            // The form's digit is turned into its character: 4 becomes '4', as in chave(3002,
            // '4').
            const QString k = chave(3000 + n, char('0' + notas[i].forma));
            // For the second entry, n = 2: note and outgoing note both get id 991002, number 3002
            // and total 2469.0. Using one id in both tables lets a test refer to either by the
            // same number. The creation time moves n seconds ahead, so that notes inserted within
            // the same instant still sort in the order of the vector. %5 appears several times and
            // arg replaces all of them at once.
            base.exec(QStringLiteral(
                          "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                          "  situacao, forma_emissao, valor_total, data_criacao, chave_acesso, id_entidade_dest, nome_dest)"
                          "  values (%1, 1, %2, '1', 'NFE', '%3', %4, 1234.5 * %5, now() + %5 * interval '1 second', '%6', 213,"
                          "  'Cliente Demo');"
                          "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
                          "  sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto, data_saida, data_emissao,"
                          "  total_produtos, valor_total)"
                          "  values (%1, 1, %2, %1, 990001, 990001, 26501, 1234.5, date_trunc('day', now()), current_date,"
                          "  1234.5 * %5, 1234.5 * %5);")
                          .arg(991000 + n)
                          .arg(3000 + n)
                          .arg(QString::fromLatin1(notas[i].situacao))
                          .arg(notas[i].forma)
                          .arg(n)
                          .arg(k));
            // The manager's copy of the note, under the same key as the row. The accented name in
            // the XML makes a wrong encoding visible when the exported bytes are compared.
            edocfake::Documento d;
            d.chave = k;
            d.numero = QString::number(3000 + n);
            d.xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe><infNFe Id=\"NFe%1\"><xNome>Açougue "
                                   "São João</xNome></infNFe></NFe></nfeProc>")
                        .arg(k);
            manager->guardaDocumento(d);
        }
        // gerenciarRomaneio() takes no argument: the list to be shown is handed over through this
        // clause. A test that creates a second console inserts it again.
        InsereClausulaIn(14, 990001.0);
    }

    // Both settings are 0 or 1. With tarja 1 a cancelled note goes to the conference DANFE, with 0
    // it is listed among the refused ones; with pdf 1 the DANFEs are fetched as PDF and merged,
    // with 0 the manager is asked to print them.
    void parametros(int tarja, int pdf) {
        base.exec(QStringLiteral("update orbex_ven.parametros set nfe_tarja_cancelada = %1, imprime_documento_pdf = %2"
                                 " where codigo_empresa = 1")
                      .arg(tarja)
                      .arg(pdf));
    }

    // Shows the console and runs the callback as its modal loop. The handler has to be registered
    // before the entry is called, because the entry is what shows the window. Without an entry of
    // its own a test opens the shipping list. Control returns after the window closes, so
    // callbacks may capture the test's locals by reference.
    void abre(const std::function<void(TF_eDoc&)>& mostrado, const std::function<void(TF_eDoc&)>& entrada = {}) {
        // Every note of the list ticked, as the user does before printing or mailing.
        seam.OnShowModal([this, mostrado](QWidget&) {
            console->b_SelecionarTodos->click();
            mostrado(*console);
            // The log is copied after the clicks and appended to what is there: a second abre() in
            // the same test adds to the lines of the first.
            for (const auto& l : console->RichProgresso->Lines()) log.push_back({l.text, l.color});
            return int(ui::mrOk);
        });
        if (entrada)
            entrada(*console);
        else
            console->gerenciarRomaneio();
    }

    // Compares the path without its query and keeps the order in which the requests arrived, which
    // several tests rely on.
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) {
        std::vector<edocfake::Pedido> lista;
        for (const auto& p : manager->pedidos())
            if (p.caminho == caminho) lista.push_back(p);
        return lista;
    }
    // The full targets, path and query, for tests that check the encoding and order of the
    // parameters.
    QStringList alvos(const std::string& caminho) {
        QStringList lista;
        for (const auto& p : pedidosA(caminho)) lista << QString::fromStdString(p.alvo);
        return lista;
    }
    QStringList textosLog() const {
        QStringList t;
        for (const auto& l : log) t << l.texto;
        return t;
    }
    // Colour of the first log line with exactly this text. A missing line is reported with the
    // whole log and the messages, and black is returned because a function with a result cannot
    // use ASSERT; the callers expect red or green, so their comparison fails as well.
    ui::TColor corDe(const QString& texto) const {
        for (const auto& l : log)
            if (l.texto == texto) return l.cor;
        ADD_FAILURE() << "linha ausente: " << texto.toStdString() << "\n" << textosLog().join(u'\n').toStdString() << "\n"
                      << mensagens().join(u'\n').toStdString();
        return ui::clBlack;
    }
    QStringList mensagens() const { return seam.Texts(); }

    // The order of these members matters: the session and the manager are built from the base, so
    // it comes first and, as destruction runs backwards, goes last.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    // Not owned here: TearDown frees the form. A test that creates another console has to store it
    // in this member, since abre() reads it.
    TF_eDoc* console = nullptr;
    std::vector<LinhaLog> log;
    QStringList impressos;
    QStringList abertos;
};

// Follows directly on a list of numbers, hence the leading space: "Os Documentos 3003" + kRecusa.
const QString kRecusa = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

// ---- Printing -----------------------------------------------------------------------------

TEST_F(Acoes, ImpressaoDiretaNaImpressoraEscolhidaComConferenciaDaCancelada) {
    // Authorised, pending in EPEC, pending in normal emission, cancelled (last).
    romaneio({{"A", 1}, {"P", 4}, {"P", 1}, {"C", 1}});
    // With the stamp setting on, the cancelled 3004 counts as handled by the conference DANFE, so
    // the refusal below names only 3003.
    parametros(1, 0);
    // Names are separated by semicolons and the first is the default printer, so item 1 of the
    // combo is "Fila Expedição 2".
    base.exec(QStringLiteral("update orbex_nfe.parametros set impressoras_edoc = 'Impressora Padrão eDoc;Fila Expedição 2'"
                             " where codigo_empresa = 1"));
    abre([](TF_eDoc& c) {
        c.CheckUtilizaImpressaoEdoc->SetChecked(true);
        c.ComboBoxImpressoras->SetItemIndex(1);
        c.btnImprime->click();
    });
    // The printable notes went to the chosen printer, the name encoded as a form value.
    const auto impressoes = manager->impressoes();
    // ASSERT and not EXPECT: the lines below index the list, and a shorter one would be read out
    // of bounds.
    ASSERT_EQ(impressoes.size(), 2u);
    EXPECT_EQ(impressoes[0].chave, chave(3001));
    EXPECT_EQ(impressoes[1].chave, chave(3002, '4'));
    EXPECT_EQ(impressoes[0].impressora, "Fila Expedição 2");
    // In a form value a space becomes + and each UTF-8 byte is escaped: ç gives %C3%A7 and ã gives
    // %C3%A3. value(0) yields an empty text when no request was made, so the test fails instead of
    // crashing.
    EXPECT_EQ(alvos("/ManagerAPIWeb/nfe/imprime").value(0),
              QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave(3001) +
                  QStringLiteral("&Impressora=Fila+Expedi%C3%A7%C3%A3o+2&ModoImpressao=Impressora&quantidade=1&Url=0"));
    // The taxable-unit flag went first.
    EXPECT_EQ(alvos("/ManagerAPIWeb/nfe/modo").contains(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0")),
              true);
    // The pending note of normal emission is listed; the cancelled one went to the conference.
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Os Documentos 3003") + kRecusa +
                                     QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")));
    ASSERT_EQ(impressos.size(), 1);
    // Only the start of the name is compared; it carries the time set in SetUp.
    EXPECT_TRUE(QFileInfo(impressos[0]).fileName().startsWith(QStringLiteral("DanfeConferencia19122026090530")));
    const QString texto = textoPdf(impressos[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("Documento Cancelado"))) << texto.toStdString();
    // The DANFE shows the number on nine digits, so 3004 is sought as 000003004.
    EXPECT_TRUE(texto.contains(QStringLiteral("000003004")));
    // The pending note was refused, not sent to the conference. This check means something because
    // the two above have already found text in the same PDF.
    EXPECT_FALSE(texto.contains(QStringLiteral("000003003")));
    // The buttons come back.
    EXPECT_TRUE(console->btnImprime->isEnabled());
}

TEST_F(Acoes, ImpressaoEmPdfMesclaOsDanfesEListaOsNaoImpressos) {
    romaneio({{"A", 1}, {"P", 4}, {"P", 1}, {"C", 1}});
    parametros(0, 1);
    abre([](TF_eDoc& c) { c.btnImprime->click(); });
    // In PDF mode the manager prints nothing, yet it gets one request for each printable note,
    // with url=1 and without a printer's name.
    EXPECT_TRUE(manager->impressoes().empty());
    EXPECT_EQ(alvos("/ManagerAPIWeb/nfe/imprime"),
              (QStringList{QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave(3001) +
                               QStringLiteral("&url=1&ModoImpressao=PDF"),
                           QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave(3002, '4') +
                               QStringLiteral("&url=1&ModoImpressao=PDF")}));
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(QFileInfo(impressos[0]).fileName(), "Danfe19122026090530.pdf");
    // One page from each of the two DANFEs, 3001 and 3002, merged into the single file that is
    // printed.
    EXPECT_EQ(report::pdfPageCount(impressos[0]), 2);
    EXPECT_TRUE(textoPdf(impressos[0]).contains(QStringLiteral("DANFE ") + chave(3001)));
    // Without the stamp setting the cancelled note is listed as well.
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Os Documentos 3003, 3004") + kRecusa +
                                     QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")));
}

TEST_F(Acoes, ImpressaoRecusadaPeloManagerNaoContaComoImpressa) {
    romaneio({{"A", 1}});
    parametros(0, 0);
    // The manager refuses with status 200 and a body that begins with EXCEPTION, so the outcome
    // has to be read from the text and not from the HTTP status.
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/imprime",
                               {200, "EXCEPTION|EspdManNFeException|Impressora indisponível"});
    abre([](TF_eDoc& c) { c.btnImprime->click(); });
    // The refusal stands alone, without the sentence about the other documents, as no note was
    // printed.
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Os Documentos 3001") + kRecusa));
    // The log line joins the second and third parts of the answer, the exception's class and its
    // message, after the note's number.
    EXPECT_EQ(corDe(QStringLiteral("NFe 3001: EspdManNFeException Impressora indisponível")), ui::clRed);
}

TEST_F(Acoes, TudoImpressoENadaSelecionado) {
    romaneio({{"A", 1}});
    parametros(0, 0);
    // Both outcomes in one console: the first click has the note ticked by abre(), the second
    // comes after all ticks are cleared.
    abre([](TF_eDoc& c) {
        c.btnImprime->click();
        c.b_DesmarcarTodos->click();
        c.btnImprime->click();
    });
    // The whole list is compared, so an extra message from either click would fail here.
    EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Documentos impressos na impressora padrão!"),
                                        QStringLiteral("Nenhum Documento Selecionado para ser Impresso!")}));
    // The default printer: no name in the request.
    ASSERT_EQ(manager->impressoes().size(), 1u);
    EXPECT_EQ(manager->impressoes()[0].impressora, "");
    // The parameter is sent even when empty; the following & shows that nothing stands between.
    EXPECT_TRUE(alvos("/ManagerAPIWeb/nfe/imprime").value(0).contains(QStringLiteral("&Impressora=&")));
}

// The taxable-unit flag goes before every print: "1" when an item's unit differs from
// its taxable unit.
TEST_F(Acoes, UnidadeTributadaDiferenteLigaAImpressaoDaUnidade) {
    romaneio({{"A", 1}});
    parametros(0, 0);
    // The item hangs on note 991001, so it can be inserted only after romaneio() has created that
    // note. CX against KG is the difference that turns the flag to 1; notes without items send 0,
    // as in the first printing test.
    base.exec(QStringLiteral("insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, unidade,"
                             " unidade_tributavel, quantidade, valor_unitario, valor_total)"
                             " values (990001, 991001, 1, 'COSTELA', 'CX', 'KG', 2, 100, 200)"));
    abre([](TF_eDoc& c) { c.btnImprime->click(); });
    EXPECT_TRUE(alvos("/ManagerAPIWeb/nfe/modo").contains(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=1")));
}

// ---- Preview ------------------------------------------------------------------------------

TEST_F(Acoes, PreviewDeCanceladaSemTarjaTerminaComSeuAviso) {
    romaneio({{"A", 1}, {"C", 1}});
    parametros(0, 0);
    abre([](TF_eDoc& c) { c.btnPreview->click(); });
    // Two notes were ticked, but only the authorised one was fetched: one file with one page.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "Danfe19122026090530.pdf");
    EXPECT_EQ(report::pdfPageCount(abertos[0]), 1);
    // Only the last message is compared, since the warning about the cancelled note closes the
    // preview.
    EXPECT_EQ(mensagens().value(mensagens().size() - 1),
              QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
    // The texts are compared as the console writes them, spelling included, so a correction there
    // has to be made here as well. Lines after the third are not checked.
    EXPECT_EQ(textosLog().mid(0, 3), (QStringList{QStringLiteral("Buscando documentos eletrônicos..."),
                                                  QStringLiteral("Realizando download da NF-e 3001 ..."),
                                                  QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
    EXPECT_TRUE(console->btnPreview->isEnabled());
}

TEST_F(Acoes, PreviewDePendenteMostraOConferencia) {
    romaneio({{"P", 1}});
    parametros(0, 0);
    abre([this](TF_eDoc& c) {
        // Registered from inside the console's own callback, because the click opens a second
        // modal window on top of it; this handler closes that one.
        seam.OnShowModal([](QWidget&) { return int(ui::mrOk); });
        c.btnPreview->click();
    });
    EXPECT_TRUE(abertos.isEmpty());
    // The preview of a pending note is a form of the application and not a file handed to the
    // system, so nothing is recorded in abertos.
    EXPECT_NE(std::find(seam.shownForms.begin(), seam.shownForms.end(), QStringLiteral("F_Preview")), seam.shownForms.end());
    // The third title of the console's report tells that the conference layout was the one
    // prepared.
    EXPECT_EQ(console->Relatorio.sections.front().detail.findItem(QStringLiteral("lblTitulo3"))->text, "Conferência");
}

// ---- Preferences --------------------------------------------------------------------------

TEST_F(Acoes, PreferenciasDeImpressaoDoUsuario) {
    romaneio({{"A", 1}});
    // Four entries, one of them blank: the combo is expected to offer only three, as checked
    // below.
    base.exec(QStringLiteral("update orbex_nfe.parametros set impressoras_edoc = 'Impressora Padrão eDoc; ;Fila 2;Fila 3'"
                             " where codigo_empresa = 1"));
    // The user's employee row of the demo plant.
    const QString entidade = base
                                 .scalar(QStringLiteral("select id_entidade from orbex_rh.funcionario where upper(username) = '%1'")
                                             .arg(UsuarioBanco().trimmed().toUpper()))
                                 .toString();
    // Without this row the queries below would be built with an empty id and fail with a less
    // clear error.
    ASSERT_FALSE(entidade.isEmpty());
    // Reads the stored preference as key|flag|printer. Aggregates return one row even when the
    // table has none for the entity; the flag has no coalesce, so it is then NULL and makes the
    // whole concatenation NULL, which reads as an empty text. Any stored row gives a text such as
    // key|1|Fila 3.
    auto linha = [this, entidade] {
        return base
            .scalar(QStringLiteral("select coalesce(max(id_usuario_preferencias), 0) || '|' || max(utiliza_impressao_edoc) ||"
                                   " '|' || coalesce(max(impressora), '') from orbex.usuario_preferencias where id_entidade = %1")
                        .arg(entidade))
            .toString();
    };
    EXPECT_EQ(linha(), "");
    // First use: unchecked and nothing stored until the console closes; then a row
    // with its key from the sequence.
    abre([](TF_eDoc& c) {
        EXPECT_FALSE(c.CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_FALSE(c.ComboBoxImpressoras->isVisibleTo(&c));
        c.CheckUtilizaImpressaoEdoc->SetChecked(true);
        EXPECT_EQ(c.ComboBoxImpressoras->Items(),
                  (QStringList{QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("Fila 2"), QStringLiteral("Fila 3")}));
        c.ComboBoxImpressoras->SetItemIndex(2);
        // Setting the index from code does not close the drop-down list, so the event that follows
        // a user's choice is called by hand.
        c.ComboBoxImpressoras->OnCloseUp(c.ComboBoxImpressoras);
        EXPECT_EQ(c.impressoraEdocSelecionada(), "Fila 3");
    });
    // Read after abre() has returned, when the console has closed and written the choice.
    const QString primeira = linha();
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("|1|Fila 3"))) << primeira.toStdString();
    // 0 is what linha() gives for a missing key, so another value shows that the row got one.
    EXPECT_NE(primeira.section(u'|', 0, 0), "0");
    // A stored printer no longer listed: the first item.
    base.exec(QStringLiteral("update orbex.usuario_preferencias set impressora = 'Fila Antiga'"));
    // The stored row was changed behind the console's back, so a new console is needed to load it.
    // The member must point to the new one before abre() is called.
    F_eDoc->Free();
    console = ui::Create<TF_eDoc>(nullptr);
    InsereClausulaIn(14, 990001.0);
    abre([](TF_eDoc& c) {
        EXPECT_TRUE(c.CheckUtilizaImpressaoEdoc->Checked());
        EXPECT_EQ(c.ComboBoxImpressoras->ItemIndex(), 0);
        // The first item is the default printer, which is expressed by an empty name.
        EXPECT_EQ(c.impressoraEdocSelecionada(), "");
        c.CheckUtilizaImpressaoEdoc->SetChecked(false);
    });
    // The same key as before shows that the row was updated and not inserted again; unchecking
    // also empties the printer.
    EXPECT_EQ(linha(), primeira.section(u'|', 0, 0) + QStringLiteral("|0|"));
}

// The NF-e text names the user's stored printer only while the user prints through the
// manager on a printer other than its default one.
TEST_F(Acoes, TextoDaNotaNomeiaAImpressoraGuardada) {
    romaneio({{"A", 1}});
    base.exec(QStringLiteral("update orbex_nfe.parametros set impressoras_edoc = 'Impressora Padrão eDoc;Fila 2'"));
    // Stored before abre(), so that the console finds the check box on and "Fila 2" chosen.
    base.exec(QStringLiteral("insert into orbex.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc,"
                             " impressora, id_entidade) select 990001, 1, 'Fila 2', id_entidade from orbex_rh.funcionario"
                             " where upper(username) = '%1'")
                  .arg(UsuarioBanco().trimmed().toUpper()));
    QStringList comImpressora, padrao, desligada;
    abre([&](TF_eDoc& c) {
        // Generates the note's text anew on each call and keeps only the lines that mention the
        // printer, so the three states of the controls can be compared on the same note.
        const auto linhas = [&c] {
            TNFe nfe;
            nfe.id_nota = 700036;
            c.gerarTX2NFe(nfe);
            return nfe.NFe.filter(QStringLiteral("impressora"));
        };
        EXPECT_EQ(c.ComboBoxImpressoras->ItemIndex(), 1);
        comImpressora = linhas();
        c.ComboBoxImpressoras->SetItemIndex(0);
        padrao = linhas();
        // The printer is put back to "Fila 2" before unchecking, so that the check box alone
        // accounts for the missing line.
        c.ComboBoxImpressoras->SetItemIndex(1);
        c.CheckUtilizaImpressaoEdoc->SetChecked(false);
        desligada = linhas();
    });
    EXPECT_EQ(comImpressora, QStringList{QStringLiteral("impressora=Fila 2")});
    EXPECT_EQ(padrao, QStringList());
    EXPECT_EQ(desligada, QStringList());
}

// The family of the visible tab, in the order of its tests; the EPEC button and the
// voiding of a family that has none yet; the shipping-list tab's button row.
TEST_F(Acoes, FamiliaDaAbaEBotoesSemRotina) {
    romaneio({{"A", 1}});
    abre([this](TF_eDoc& c) {
        using F = TF_eDoc::Familia;
        EXPECT_EQ(c.familiaAtual(), F::NFe);
        c.TabSheetNFSe->SetTabVisible(true);
        c.PageControl1->SetActivePage(c.TabSheetNFSe);
        EXPECT_EQ(c.familiaAtual(), F::NFSe);
        c.TabSheetCTe->SetTabVisible(true);  // visible, not showing: the CT-e test comes first
        // The NFS-e tab is still the active one here, yet the answer is CT-e: being visible is
        // enough for that family.
        EXPECT_EQ(c.familiaAtual(), F::CTe);
        c.TabSheetMDFe->SetTabVisible(true);
        c.PageControl1->SetActivePage(c.TabSheetMDFe);
        EXPECT_EQ(c.familiaAtual(), F::MDFe);
        // Messages are counted from here, so that the check below sees only what the voiding
        // button adds.
        const size_t antes = seam.messages.size();
        c.btnInutiliza->click();
        ASSERT_EQ(seam.messages.size(), antes + 1);
        EXPECT_EQ(seam.messages.back().text, "Falta Desenvolver!");
        EXPECT_TRUE(seam.shownForms.size() == 1);  // no dialog: only the console itself
        // A visible CT-e tab would go on deciding the family, so the extra tabs are hidden before
        // returning to the shipping list.
        for (auto* aba : {c.TabSheetNFSe, c.TabSheetCTe, c.TabSheetMDFe}) aba->SetTabVisible(false);
        c.PageControl1->SetActivePage(c.TabSheetRomaneio);
        // The EPEC button (on the alert strip, shown when EPEC notes wait) wants the
        // normal mode.
        c.comboModo->SetItemIndex(1);
        // The handler is called directly, as no EPEC note waits in this test to bring up the strip
        // with its button.
        c.btnContingenciaClick(c.btnContingencia);
        EXPECT_EQ(seam.messages.back().text, "A forma de emissão deve estar no Modo Normal para realizar as transmissões. "
                                             "Por Favor Verifique");
        c.comboModo->SetItemIndex(0);
        // A different text is set first, so that the caption found below can only come from the
        // tab change.
        c.LblDanfeDacte->SetCaption(QStringLiteral("DANFE"));
        c.PageControl1Change(c.PageControl1);
        EXPECT_EQ(c.LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_FALSE(c.btnEncerra->isVisibleTo(&c));
        EXPECT_TRUE(c.btnTermoCompromisso->isVisibleTo(&c));
    });
}

// ---- E-mail -------------------------------------------------------------------------------

// The notes' client (entity 213) without the addresses the demo plant gives it, so that a
// test's own rows are all it has.
void semEnderecos(TestDatabase& base) {
    // Deletes every address of the entity, so it has to run before a test inserts its own.
    base.exec(QStringLiteral("delete from orbex_ven.entidade_email where id_entidade = 213"));
}

TEST_F(Acoes, EmailUmPedidoPorEnderecoDistinto) {
    romaneio({{"A", 1}, {"C", 1}});
    semEnderecos(base);
    // Four rows give two addresses: the first FA address is repeated and counts once, and the CO
    // row is not used for billing.
    base.exec(QStringLiteral("insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email, id_cliente_mail)"
                             " values (990001, 213, 'FA', 'fiscal@cliente.com.br', 1), (990002, 213, 'FA', 'fiscal@cliente.com.br', 2),"
                             " (990003, 213, 'FA', 'compras@cliente.com.br', null), (990004, 213, 'CO', 'vendas@cliente.com.br', null)"));
    // Answers are served in the order queued: two successes for the addresses of 3001, then the
    // exception for the first address of 3002. Without the exception there would be four requests.
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/email", {200, "OK,E-mail enviado"});
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/email", {200, "OK,E-mail enviado"});
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/email", {200, "EXCEPTION|EspdManNFeException|Servidor SMTP recusou"});
    // Answers are taken in the order the questions appear, so these two lines cannot be swapped.
    seam.AnswerMessage(ui::mrYes);
    seam.AnswerMessage(ui::mrNo);  // the boletos' question of the demo's company
    abre([](TF_eDoc& c) { c.btnReenvia->click(); });
    const auto emails = pedidosA("/ManagerAPIWeb/nfe/email");
    // Two addresses of the first note; the exception stops the second note after its first.
    ASSERT_EQ(emails.size(), 3u);
    EXPECT_TRUE(emails[0].textoInteiro);
    // Names, values and order of the form fields are all compared.
    EXPECT_EQ(emails[0].campos, (std::vector<std::pair<QString, QString>>{
                                    {"EmailDestinatario", "fiscal@cliente.com.br"},
                                    {"ChaveNota", chave(3001)},
                                    {"Assunto", "NOTA FISCAL ELETRÔNICA : 3001"},
                                    {"Texto", "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"},
                                    {"AnexaPDF", "1"}}));
    EXPECT_EQ(emails[1].campo("EmailDestinatario"), "compras@cliente.com.br");
    EXPECT_EQ(emails[2].campo("ChaveNota"), chave(3002));
    EXPECT_EQ(mensagens(), (QStringList{"Deseja reenviar o email da nota Fiscal eletrônica?",
                                        "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"}));
    // Spaces and punctuation are those of the console's text, as corDe() looks for the exact line.
    EXPECT_EQ(corDe(QStringLiteral("E-mail enviado! Nota: 3001 ! Destinatário :Cliente Demo")), ui::clGreen);
    EXPECT_EQ(corDe(QStringLiteral("EspdManNFeException Servidor SMTP recusou")), ui::clRed);
    EXPECT_TRUE(console->btnReenvia->isEnabled());
}

TEST_F(Acoes, EmailSemEnderecoERecusaDaSelecao) {
    romaneio({{"A", 1}, {"P", 1}});
    // abre() has ticked both notes, so inverting the selection leaves none ticked. The first click
    // is refused as a whole: the authorised 3001 is not mailed either.
    abre([](TF_eDoc& c) {
        c.btnReenvia->click();  // refused: the pending note
        c.b_InverterSelecao->click();
        c.btnReenvia->click();  // nothing selected
    });
    EXPECT_EQ(mensagens(),
              (QStringList{QStringLiteral("Para a(s) nota(s) 3002 selecionada(s) não é permitido envio de email! Somente é "
                                          "permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! "),
                           QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}));
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/email").empty());
}

TEST_F(Acoes, EmailDeEntidadeSemEndereco) {
    romaneio({{"A", 1}});
    semEnderecos(base);
    // No to the e-mail question still leads to the boletos' question.
    seam.AnswerMessage(ui::mrNo);
    // The first click takes No and No, the second Yes and No: four questions in all. Only the
    // second click reaches the search for an address and its red line in the log.
    seam.AnswerMessage(ui::mrNo);
    seam.AnswerMessage(ui::mrYes);
    seam.AnswerMessage(ui::mrNo);
    abre([](TF_eDoc& c) {
        c.btnReenvia->click();
        c.btnReenvia->click();
    });
    EXPECT_EQ(mensagens().size(), 4);
    EXPECT_EQ(mensagens().value(1), "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?");
    EXPECT_EQ(corDe(QStringLiteral("Não  existe email cadastrado para destinatário: Cliente Demo, nota :3001")), ui::clRed);
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/email").empty());
}

// ---- XML ----------------------------------------------------------------------------------

TEST_F(Acoes, XmlGravadoComOsBytesDoManager) {
    romaneio({{"A", 1}, {"C", 1}});
    QTemporaryDir pasta;
    // The answer to the folder dialog; the temporary folder disappears with its files at the end
    // of the test.
    seam.AnswerFile(pasta.path());
    abre([](TF_eDoc& c) { c.btnExporta->click(); });
    // Both the authorised and the cancelled note are exported, each to a file named after its key.
    for (int n : {3001, 3002}) {
        QFile f(QDir(pasta.path()).filePath(chave(n) + QStringLiteral(".xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        edocfake::Documento d;
        ASSERT_TRUE(manager->documento(chave(n), d));
        // Compared as bytes, so a change of encoding or of line endings on the way to the disk
        // would show.
        EXPECT_EQ(f.readAll(), d.xml.toUtf8());
    }
    ASSERT_EQ(seam.fileDialogs.size(), 1u);
    EXPECT_TRUE(seam.fileDialogs[0].folder);
    // The last two lines: an empty one and then the success with the folder chosen.
    EXPECT_EQ(textosLog().mid(textosLog().size() - 2),
              (QStringList{QString(), QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()}));
}

TEST_F(Acoes, PastaCanceladaNaoEscreveNoLog) {
    romaneio({{"A", 1}});
    // No file answer is scripted here, so the folder dialog ends as cancelled.
    abre([](TF_eDoc& c) {
        // A line written beforehand shows both that the export adds nothing and that it does not
        // clear the log.
        c.exibirLog(QStringLiteral("antes"), ui::clBlack);
        c.btnExporta->click();
    });
    EXPECT_EQ(textosLog(), QStringList{QStringLiteral("antes")});
    EXPECT_TRUE(console->btnExporta->isEnabled());
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

// ---- Routes by tab ------------------------------------------------------------------------

TEST_F(Acoes, AbaNFeImprimeACopiaDaChave) {
    romaneio({{"A", 1}});
    parametros(0, 0);
    TNFe nota;
    abre(
        [](TF_eDoc& c) {
            c.btnImprime->click();
            c.CopiarChaveAcesso1->Click();
        },
        [&nota](TF_eDoc& c) { nota = c.gerenciarNFe(991001); });
    // The id is that of the first note of romaneio(), 991000 + 1; the entry opens the NF-e tab in
    // place of the shipping list.
    ASSERT_EQ(manager->impressoes().size(), 1u);
    EXPECT_EQ(manager->impressoes()[0].chave, chave(3001));
    EXPECT_EQ(QApplication::clipboard()->text(), chave(3001));
}

// The demo's road: the billing detail's "e&Doc" on order 24552, its authorised note
// 18257 ticked: printed, previewed, mailed once to its farmer and its XML exported.
TEST_F(Acoes, AbaOrdemDeCompraDoDemo) {
    const QString k = base.scalar(QStringLiteral("select chave_acesso from orbex_nfe.nota_fiscal where id_nota_fiscal = 700035"))
                          .toString();
    // Stops here if the note is missing or has no key; otherwise the manager would be given a
    // document under an empty key.
    ASSERT_EQ(k.size(), 44);
    edocfake::Documento d;
    d.chave = k;
    d.xml = QStringLiteral("<nfeProc><NFe><infNFe Id=\"NFe%1\"/></NFe></nfeProc>").arg(k);
    // Only the notes of romaneio() are handed to the manager by the fixture, so this one of the
    // demo plant has to be registered by the test.
    manager->guardaDocumento(d);
    QTemporaryDir pasta;
    // The answers follow the clicks below, and the message after printing takes one too: without
    // it, the answers meant for the later questions would shift by one.
    seam.AnswerMessage(ui::mrOk);   // printed
    seam.AnswerMessage(ui::mrYes);  // e-mail
    seam.AnswerMessage(ui::mrNo);   // boletos
    seam.AnswerMessage(ui::mrYes);  // XML
    seam.AnswerFile(pasta.path());
    abre(
        [](TF_eDoc& c) {
            db::Query& notas = c.Q_OrdemCompra;
            // abre() has ticked every note of the order, so each row is rewritten: 1 for note
            // 700035 and 0 for the others.
            for (notas.First(); !notas.Eof(); notas.Next()) {
                notas.Edit();
                notas.FieldByName(QStringLiteral("SEL")).SetAsInteger(
                    notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == 700035 ? 1 : 0);
                // Each row is posted before moving on, so that the buttons below find the ticks in
                // the query.
                notas.Post();
            }
            c.btnImprime->click();
            c.btnPreview->click();
            c.btnReenvia->click();
            c.btnExporta->click();
        },
        [](TF_eDoc& c) { c.gerenciarOrdemCompra(24552); });
    ASSERT_EQ(manager->impressoes().size(), 1u);
    EXPECT_EQ(manager->impressoes()[0].chave, k);
    EXPECT_EQ(mensagens().value(0), "Documentos impressos na impressora padrão!");
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(textoPdf(abertos[0]).contains(QStringLiteral("DANFE ") + k));
    const auto emails = pedidosA("/ManagerAPIWeb/nfe/email");
    // One request only, although the answers queued above would allow a mail for the note again.
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].campo("EmailDestinatario"), "notas@fazendaboavista.com.br");
    EXPECT_EQ(emails[0].campo("Assunto"), "NOTA FISCAL ELETRÔNICA : 18257");
    QFile xml(QDir(pasta.path()).filePath(k + QStringLiteral(".xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), d.xml.toUtf8());
}

// ---- The conference DANFE ------------------------------------------------------------------

TEST_F(Acoes, DanfeDeConferenciaEmPdf) {
    romaneio({{"P", 1}, {"P", 1}});
    // The amounts agree: 1250.5 x 45.9 = 57397.95, split into instalments of 28698.98 and
    // 28698.97. Both belong to 991001, the id that romaneio() gives to the note and to its
    // outgoing note alike.
    base.exec(QStringLiteral(
        "insert into orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,"
        "  unidade, quantidade, valor_unitario, valor_total, cst_icms)"
        " values (990001, 991001, 1, '1001', 'PICANHA BOVINA', '02013000', '5101', 'KG', 1250.5, 45.9, 57397.95, '000'),"
        "        (990002, 991002, 1, '1002', 'ALCATRA BOVINA', '02013000', '5101', 'KG', 10, 39.5, 395, '000');"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,"
        "  valor, sequencial_nota_saida)"
        " values (990001, 1, '3001-1', date '2027-01-18', 28698.98, 991001), (990002, 1, '3001-2', date '2027-02-17',"
        "  28698.97, 991001);"));
    // The clause is emptied first, so that the report holds these two notes and no others.
    LimpaClausulaIn(5);
    InsereClausulaIn(5, 991001.0);
    InsereClausulaIn(5, 991002.0);
    // Closed and opened again so that the query runs with the clause just filled. The console is
    // not shown in this test: the report is prepared straight from its data.
    console->Q_DanfeConferencia.Close();
    console->Q_DanfeConferencia.Open();
    console->definirTitulosConferencia(QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("conferencia.pdf"));
    const report::PreparedReport preparado = report::prepareReport(console->Relatorio);
    report::exportPdf(preparado, arquivo);
    // One page for each note.
    EXPECT_EQ(report::pdfPageCount(arquivo), 2);
    QString texto = textoPdf(arquivo);
    // The order shows that a note's instalments, items and additional data are printed before the
    // next note begins. Numbers are sought in the Brazilian format, with four decimals for
    // quantity and unit price: 1250.5 becomes 1.250,5000.
    emOrdem(texto, {"Documento", "para", "Conferência", "000003001", "FATURA / DUPLICATA", "3001-1", "18/01/2027",
                    "28.698,98", "3001-2", "28.698,97", "PICANHA BOVINA", "1.250,5000", "45,9000", "57.397,95",
                    "DADOS ADICIONAIS", "000003002", "ALCATRA BOVINA", "395,00"});
    // The second note has no instalments.
    EXPECT_EQ(texto.count(QStringLiteral("FATURA / DUPLICATA")), 1);
}

}  // namespace
