// The console's point-of-sale set-up, service status and emission modes, as a point-of-
// sale caller plays them: it creates the console, calls setarParametrosEDocNFCe and
// hands over its own tape, against the stand-in e-doc manager on a clone of the demo
// plant with points of sale of the test's own.
//
//   set-up    the point of sale's settings read on the point-of-sale connection (0: the
//             company's first), each missing setting refused in its order, a company
//             without settings keeping the ones loaded; the shared session's settings
//   status    the NFC-e and NF-e parsers (table), the tape, the manager's failures
//   mode      the codes and words sent, the messages; the contingency reasons
//   types     every active point of sale changed, the contingency date set and cleared,
//             one log row per active online point of sale

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Each test gets its own database, manager and console. The message boxes the console would show
// are collected in seam, where the mode test reads them.
class PdvStatusModo : public ::testing::Test {
protected:
    void SetUp() override {
        cuponspdv::limpaPdvDemo(base);
        // The contingency reasons hold a blank entry and end in a semicolon, so the combo test can
        // show that empty parts are dropped.
        base.exec(QStringLiteral(
                      "insert into orbex_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
                      " edoc_senha, edoc_delimitador, edoc_motivos_contingencia, versao_xml_nfce, versao_xml)"
                      " values (1, '127.0.0.1', %1, 'LOJA', 'faturamento.demo', 'demo-edoc-senha', '|',"
                      " 'Sem internet na loja; ;Manager parado;', '4.00', '4.00')")
                      .arg(manager->porta()));
        // Point 7 is the one most tests use. The others are there to be told apart from it: 3 has
        // the lowest number and a reason of its own, 5 is inactive, 6 is offline and 9 belongs to
        // another company.
        base.exec(QStringLiteral(
            "insert into orbex_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,"
            " contingencia_data, contingencia_motivo, forma_impressao, nfce_impressora)"
            " values (7, 1, 'Caixa 7', 1, 'ONLINE', 1, null, null, 'E', 'Balcão'),"
            "        (3, 1, 'Caixa 3', 1, 'ONLINE', 1, timestamp '2026-12-01 08:00:00', 'Queda de energia', null, null),"
            "        (5, 1, 'Caixa 5', 0, 'ONLINE', 1, null, null, null, null),"
            "        (6, 1, 'Caixa 6', 1, 'OFFLINE', 1, null, null, null, null),"
            "        (9, 2, 'Caixa GO', 1, 'ONLINE', 1, null, null, null, null)"));
        console = ui::Create<TF_eDoc>(nullptr);
    }
    // The globals are cleared for the next test; the shared session test expects to find no
    // library at all.
    void TearDown() override {
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }

    // Lists the requested targets that begin with the given text, query string included, in the
    // order they arrived. Ending the prefix in a question mark keeps only requests with
    // parameters.
    QStringList alvos(const QString& inicio) {
        QStringList lista;
        for (const auto& p : manager->pedidos()) {
            const QString alvo = QString::fromStdString(p.alvo);
            if (alvo.startsWith(inicio)) lista << alvo;
        }
        return lista;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
};

// ---- Set-up ---------------------------------------------------------------------------------

TEST_F(PdvStatusModo, PontoZeroLeOPrimeiroPdvDaEmpresaNaConexaoDoPdv) {
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    // Asserted rather than expected, since the next lines dereference the pointer.
    ASSERT_NE(Global_Library, nullptr);
    EXPECT_TRUE(Global_Library->DBXConnection.Connected());
    // Compares addresses: the settings query must run on the library's own connection object, not
    // on the shared session.
    EXPECT_EQ(&console->Q_Parametros_NFCe_DBE->GetDatabase(), &Global_Library->DBXConnection);
    // The reference is kept across the second set-up below, which loads point 7 into this same
    // query. Were the query replaced there instead of reopened, q would dangle.
    db::Query& q = *console->Q_Parametros_NFCe_DBE;
    // Point 3 is chosen although 7 was inserted before it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsInteger(), 3);
    // A point of sale without its contingency type or reason takes the defaults.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA")).AsInteger(), 9);
    // A reason already stored is kept; point 7 has none and gets the automatic text further down.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO")).AsString(), "Queda de energia");
    EXPECT_EQ(console->ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(manager->porta()));
    EXPECT_EQ(console->delimitador(), "|");
    EXPECT_EQ(console->tipoConexaoPDV(), TTipoConexao::tcDBE);
    EXPECT_EQ(console->origemEnvioNota(), TOrigemEnvio_Log::oeGerenciadoreDOC);

    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsInteger(), 7);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO")).AsString(),
              "Contingência OFFLINE configurada automaticamente pelo sistema");
    EXPECT_EQ(q.FieldByName(QStringLiteral("NFCE_IMPRESSORA")).AsString(), "Balcão");
    // The cookie line carries the company's CNPJ digits and the point of sale's group.
    console->ConsultaFormaEmissaoNFCE();
    const auto pedidos = manager->pedidos();
    ASSERT_FALSE(pedidos.empty());
    const QString cookie = QString::fromStdString(pedidos.back().cabecalho("Cookie"));
    // The expected digits are worked out by the database from the company's row, so the test does
    // not depend on the demo company's number.
    const QString cnpj = base.scalar(QStringLiteral("select orbex.so_numero(cgc) from orbex_fis.empresa where codigo_empresa = 1")).toString();
    EXPECT_EQ(cookie, QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj +
                          QStringLiteral("&grupo=LOJA&usuario=faturamento.demo&senha=demo-edoc-senha;"));
    EXPECT_EQ(QString::fromStdString(pedidos.back().alvo), "/ManagerAPIWeb/nfce/modo?GetConfig=1");
}

TEST_F(PdvStatusModo, ConfiguracaoIncompletaRecusadaNaOrdemEMantemAAnterior) {
    // A good set-up first, whose address, delimiter and origin must survive each refusal that
    // follows.
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    const QString endereco = console->ServerURL();
    // The first four cases leave two settings missing and expect the message of the earlier one,
    // which fixes the order of the checks. Null, empty and blank text all count as missing.
    const struct {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"edoc_host = '  ', edoc_senha = null", "Atenção! Host não configurado!"},
        {"edoc_porta = null, edoc_grupo = ''", "Atenção! Porta não configurada!"},
        {"edoc_grupo = ' ', edoc_usuario = null", "Atenção! Grupo não configurado!"},
        {"edoc_usuario = '', edoc_delimitador = null", "Atenção! Usuario não configurado!"},
        {"edoc_senha = '   '", "Atenção! Senha não configurada!"},
        {"edoc_delimitador = ' '", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& c : casos) {
        // Fills in each setting before the case removes its own, so nothing is left over from the
        // previous case. The values differ from those loaded, so a half-applied set-up would show
        // in the address or the delimiter.
        base.exec(QStringLiteral("update orbex_pdv.parametros set edoc_host = 'outro.host', edoc_porta = 1, edoc_grupo = 'G',"
                                 " edoc_usuario = 'U', edoc_senha = 'S', edoc_delimitador = ';'"));
        base.exec(QStringLiteral("update orbex_pdv.parametros set ") + QString::fromLatin1(c.ajuste));
        try {
            console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oeThreadEnvio);
            ADD_FAILURE() << c.ajuste;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem)) << c.ajuste;
        }
        // The refused call asked for another origin too; the old one still standing shows that
        // nothing is taken over before the checks have passed.
        EXPECT_EQ(console->ServerURL(), endereco);
        EXPECT_EQ(console->delimitador(), "|");
        EXPECT_EQ(console->origemEnvioNota(), TOrigemEnvio_Log::oePDV);
    }
    // A point of sale the company does not have changes nothing either.
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 42, TOrigemEnvio_Log::oeThreadEnvio);
    // An unknown point of sale is no error: the call returns quietly with the former settings in
    // force.
    EXPECT_EQ(console->ServerURL(), endereco);
    EXPECT_EQ(console->origemEnvioNota(), TOrigemEnvio_Log::oePDV);
}

TEST_F(PdvStatusModo, SessaoCompartilhadaLeOsParametrosDeNFeDaEmpresa) {
    // This connection type works on the shared session, so no point-of-sale library is created.
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 0, TOrigemEnvio_Log::oePDV);
    EXPECT_EQ(console->ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(manager->porta()));
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_EQ(console->tipoConexaoPDV(), TTipoConexao::tcBDE);
}

// ---- Status ---------------------------------------------------------------------------------

TEST(PdvStatusTexto, ParsersDasDuasFamilias) {
    // Builds the NFC-e form of the answer: a section heading, one entry per line, each closed by
    // the delimiter, and the last service text closed by a semicolon. The statistics section after
    // it must not leak into the fields.
    const auto nfce = [](const QString& modo) {
        return QStringLiteral("[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=") + modo +
               QStringLiteral("|\r\nSCAN=108|Serviço Paralisado|\r\nNORMAL=107|Serviço em Operação;\r\n[Estatística]\r\nX=1");
    };
    // The last two columns give the mode number in each family; -1 marks a word that family does
    // not know. SVCAN, EPEC and SVCRS exist only for NF-e.
    const struct {
        const char* modo;
        int nfce;
        int nfe;
    } casos[] = {
        {"Normal", 0, 0}, {"FSDA", 1, 1}, {"FS", 1, 1}, {"DPEC", 2, 2}, {"SCAN", 3, 3},
        {"SVCAN", -1, 4}, {"EPEC", -1, 4}, {"SVCRS", -1, 5}, {"normal", -1, -1},
    };
    for (const auto& c : casos) {
        const TStatusNFCe s = edoc::pdv::lerStatusNFCe(nfce(QString::fromLatin1(c.modo)));
        // An unknown word reads as 0, the same number as Normal, so the number alone does not tell
        // the two apart.
        EXPECT_EQ(s.Modo, c.nfce < 0 ? 0 : c.nfce) << c.modo;
        EXPECT_EQ(s.Ambiente, "2 - Homologação");
        // The service's code and the bar after it are cut off and the text ends at the next
        // delimiter: 108|Serviço Paralisado| gives Serviço Paralisado.
        EXPECT_EQ(s.SitScan, "Serviço Paralisado");
        EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
        // The NF-e status of the points of sale: a thirteen-character prefix before
        // each service's text.
        const QString nfe = QStringLiteral("AMBIENTE=1 - Produção|MODOATUAL=") + QString::fromLatin1(c.modo) +
                            QStringLiteral("|SCAN=108|19/12/26|Paralisado|NORMAL=107|19/12/26|Em operação|"
                                           "[Estatística]");
        // The thirteen characters are the code with its bar (108|, four) and the date with its bar
        // (19/12/26|, nine). A date of another length would shift the text.
        const TStatusNFCe n = edoc::pdv::lerStatusNFeParametros(nfe);
        EXPECT_EQ(n.Modo, c.nfe < 0 ? 0 : c.nfe) << c.modo;
        EXPECT_EQ(n.Ambiente, "1 - Produção");
        EXPECT_EQ(n.SitScan, "Paralisado");
        EXPECT_EQ(n.SitSefaz, "Em operação");
    }
}

TEST_F(PdvStatusModo, StatusNaFitaEFalhasComASuaMensagem) {
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    // FS is mode 1 in the parser table above, which is the number expected from the status.
    manager->defineModo(QStringLiteral("FS"));
    ui::TRichEdit fita(nullptr, QStringLiteral("mmFita"));
    const TStatusNFCe s = console->ConsultarStatusNFCe(&fita);
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.Ambiente, "2 - Homologação");
    EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
    // One line announces the query and one holds the manager's answer, which stays a single tape
    // line although it has breaks inside.
    ASSERT_EQ(fita.Lines().size(), 2u);
    EXPECT_EQ(fita.Lines()[0].text, "   Consultando Status do Serviço...");
    EXPECT_TRUE(fita.Lines()[1].text.startsWith(QStringLiteral("   [Status]")));
    EXPECT_EQ(alvos(QStringLiteral("/ManagerAPIWeb/nfce/status")).size(), 1);

    // The NF-e status: the manager's exception is raised with its message only.
    manager->defineStatus(QStringLiteral("EXCEPTION|EspdManNFeException|Certificado não encontrado"));
    try {
        console->ConsultarStatusNFe(&fita);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        // The word EXCEPTION is dropped and the other two fields are joined by a space in place of
        // the delimiter.
        EXPECT_EQ(QString::fromUtf8(e.what()), "EspdManNFeException Certificado não encontrado");
    }
    // The defined status stays until it is changed, so this second query meets the same exception.
    EXPECT_THROW(console->ConsultarStatusNFeParametros(), std::runtime_error);
    manager->defineStatus(QStringLiteral("AMBIENTE=1 - Produção|MODOATUAL=SVCRS|SCAN=108|19/12/26|Paralisado|"
                                         "NORMAL=107|19/12/26|Em operação|[Estatística]"));
    EXPECT_EQ(console->ConsultarStatusNFe(&fita).Modo, 5);
    // This call hands back the manager's raw text, where ConsultarStatusNFe returns the parsed
    // fields.
    EXPECT_TRUE(console->ConsultarStatusNFeParametros().contains(QStringLiteral("MODOATUAL=SVCRS")));
    // Without a tape nothing is written and the status is read all the same.
    EXPECT_EQ(console->ConsultarStatusNFe(nullptr).SitScan, "Paralisado");
    // A manager out of reach: the failure's own text.
    manager->recusa();
    EXPECT_THROW(console->ConsultarStatusNFCe(&fita), std::runtime_error);
}

// ---- Mode -----------------------------------------------------------------------------------

TEST_F(PdvStatusModo, ModosEnviadosAoManager) {
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    // The NFC-e call takes the emission type's code and translates it: 1 stays 1, 5 becomes FSDA
    // and 9 becomes 10. Code 3 has no word and is sent with an empty mode.
    for (const char* codigo : {"1", "5", "9", "3"}) console->SetarModoManagerNFCe(QString::fromLatin1(codigo));
    EXPECT_EQ(alvos(QStringLiteral("/ManagerAPIWeb/nfce/modo?")),
              (QStringList{"/ManagerAPIWeb/nfce/modo?modo=1", "/ManagerAPIWeb/nfce/modo?modo=FSDA",
                           "/ManagerAPIWeb/nfce/modo?modo=10", "/ManagerAPIWeb/nfce/modo?modo="}));
    // A successful NFC-e change is silent, while each NF-e change below shows a message.
    EXPECT_TRUE(seam.messages.empty());

    // The NF-e call takes the word itself and only FS-DA is rewritten, losing its hyphen. The
    // empty text sends no request and shows no message: four calls, three targets.
    console->AlterarModoNFeParametros(QStringLiteral("FS-DA"));
    console->AlterarModoNFeParametros(QStringLiteral("Normal"));
    console->AlterarModoNFeParametros(QStringLiteral("SVCAN"));
    console->AlterarModoNFeParametros({});
    EXPECT_EQ(alvos(QStringLiteral("/ManagerAPIWeb/nfe/modo?")),
              (QStringList{"/ManagerAPIWeb/nfe/modo?Modo=FSDA", "/ManagerAPIWeb/nfe/modo?Modo=Normal",
                           "/ManagerAPIWeb/nfe/modo?Modo=SVCAN"}));
    // The contingency modes are announced as such and end in a carriage return; Normal has
    // neither.
    EXPECT_EQ(seam.Texts(), (QStringList{"Modo de Emissão alterado com sucesso para Contingência FS-DA\r",
                                         "Modo de Emissão alterado com sucesso para Normal",
                                         "Modo de Emissão alterado com sucesso para Contingência SVCAN\r"}));
    // Until a configuration is defined the answer is empty; afterwards it comes back unparsed,
    // breaks included.
    EXPECT_EQ(console->ConsultaFormaEmissaoNFE(), "");
    manager->defineConfiguracao(QStringLiteral("NumeroAutomatico=1\r\nModo=SVCAN"));
    EXPECT_EQ(console->ConsultaFormaEmissaoNFE(), "NumeroAutomatico=1\r\nModo=SVCAN");
    EXPECT_EQ(manager->modo(), "SVCAN");

    // A manager out of reach: the error box, nothing raised.
    manager->recusa();
    // Drops the earlier success messages, so the count below is one error box for each of the two
    // failing calls.
    seam.messages.clear();
    console->SetarModoManagerNFCe(QStringLiteral("9"));
    console->AlterarModoNFeParametros(QStringLiteral("EPEC"));
    ASSERT_EQ(seam.messages.size(), 2u);
    for (const QString& texto : seam.Texts()) EXPECT_TRUE(texto.startsWith(QStringLiteral("Problemas ao alterar Modo!\r"))) << texto.toStdString();
}

TEST_F(PdvStatusModo, MotivosDeContingenciaNaCaixa) {
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    ui::TComboBox caixa(nullptr, QStringLiteral("Combo"));
    caixa.AddItem(QStringLiteral("Já estava"));
    // Something is selected beforehand, so the -1 at the end shows that loading the reasons clears
    // the selection.
    caixa.SetItemIndex(0);
    console->CarregarMotivosContingenciaNFCe(&caixa);
    // Sem internet na loja; ;Manager parado; splits into four parts, of which the blank one and
    // the empty last one are left out. The reasons are added after the item already there.
    EXPECT_EQ(caixa.Items(), (QStringList{"Já estava", "Sem internet na loja", "Manager parado"}));
    EXPECT_EQ(caixa.ItemIndex(), -1);
}

// ---- Emission type of the points of sale ----------------------------------------------------

TEST_F(PdvStatusModo, TipoDeEmissaoDosPdvsAtivosComUmLogCada) {
    console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    // A reason with a quote travels as it is.
    console->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcDBE, 1, QStringLiteral("Link d'água caiu"),
                                      QDateTime(QDate(2026, 12, 19), QTime(9, 30, 15)));
    // Nulls are turned into a dash because joining a null makes the whole text null, and
    // string_agg would then skip that point of sale. Points 3, 6 and 7 change, offline 6 included;
    // inactive 5 and the other company's 9 stay as they were.
    EXPECT_EQ(base.scalar(QStringLiteral(
                  "select string_agg(sequencial_pdv || ':' || tipo_emissao || ':' || coalesce(to_char(contingencia_data,"
                  " 'DD/MM/YYYY HH24:MI:SS'), '-') || ':' || coalesce(contingencia_motivo, '-'), ',' order by sequencial_pdv)"
                  " from orbex_pdv.pdv"))
                  .toString(),
              "3:9:19/12/2026 09:30:15:Link d'água caiu,5:1:-:-,6:9:19/12/2026 09:30:15:Link d'água caiu,"
              "7:9:19/12/2026 09:30:15:Link d'água caiu,9:1:-:-");

    const QString motivoLongo = QString(300, u'x');
    // The log has a row for points 3 and 7, the active online ones of the company. No date is
    // passed: the one expected is the contingency date stored by the update above, so that call
    // must come first.
    console->InserirLogTipoEmissao(7, 9, 31, 1, QStringLiteral("Link d'água caiu"), QStringLiteral("caixa7"),
                                   QStringLiteral("OFFLINE"), TTipoConexao::tcDBE);
    // The same log written through the shared session and from point 3, so the roles are swapped:
    // now 7 gets the row that names another point of sale.
    console->InserirLogTipoEmissao(3, 9, 31, 1, motivoLongo, QStringLiteral("caixa3"), QStringLiteral("OFFLINE"),
                                   TTipoConexao::tcBDE);
    // The point that made the change logs the reason as given; the other one gets it behind a text
    // naming that point.
    EXPECT_EQ(base.scalar(QStringLiteral(
                  "select string_agg(sequencial_pdv || '|' || to_char(data, 'DD/MM/YYYY HH24:MI:SS') || '|' || motivo ||"
                  " '|' || tipo_emissao || '|' || usuario || '|' || id_usuario || '|' || contingencia_forma, E'\\n'"
                  " order by sequencial_pdv) from orbex_pdv.pdv_log_tipo_emissao where usuario = 'caixa7'"))
                  .toString(),
              "3|19/12/2026 09:30:15|Tipo Emissão Alterado pelo PDV:  7 Motivo: Link d'água caiu|9|caixa7|31|OFFLINE\n"
              "7|19/12/2026 09:30:15|Link d'água caiu|9|caixa7|31|OFFLINE");
    // Two calls with two rows each make four different ids, so the two connections do not hand out
    // the same number.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(distinct id_pdv_log_tipo_emissao) from orbex_pdv.pdv_log_tipo_emissao"))
                  .toInt(),
              4);
    // The leading text is 43 characters and the reason 300; the 343 together are cut to 256.
    EXPECT_EQ(base.scalar(QStringLiteral("select max(length(motivo)) from orbex_pdv.pdv_log_tipo_emissao"
                                         " where usuario = 'caixa3' and sequencial_pdv = 7"))
                  .toInt(),
              256);
    // The originating point's row has no leading text and keeps the 300 characters uncut.
    EXPECT_EQ(base.scalar(QStringLiteral("select motivo from orbex_pdv.pdv_log_tipo_emissao"
                                         " where usuario = 'caixa3' and sequencial_pdv = 3"))
                  .toString(),
              motivoLongo);

    // Back to normal: a date of 0 clears the contingency date of every active one.
    console->AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcBDE, 1, {}, QDateTime());
    // An invalid date is stored as null. The three rows are points 3, 6 and 7; 5 fails the active
    // test and 9 belongs to company 2.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_pdv.pdv where codigo_empresa = 1 and ativo = 1"
                                         " and tipo_emissao = 1 and contingencia_data is null"))
                  .toInt(),
              3);
    EXPECT_EQ(base.scalar(QStringLiteral("select to_char(contingencia_data, 'DD/MM/YYYY') from orbex_pdv.pdv"
                                         " where sequencial_pdv = 5")).toString(),
              "");
}

}  // namespace
