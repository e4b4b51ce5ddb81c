// The console's NF-e send and resolve on a clone of the demo plant, against the
// stand-in e-doc manager, headless with the scripted seam.
//
//   batch       three notes of a shipping list, the consult answering two: the third
//               stays in processing; the text the manager received is the notes' texts
//   answers     authorised, rejected, denied, duplicated and registered in FS-DA
//               contingency in one batch: rows, discards, log lines and colours
//   EPEC        a rejection waiting for the EPEC event gets the hint, is discarded and
//               sent alone with "ignorarmodo=true", then authorised
//   refusals    automatic numbering in the manager; an incoming and an outgoing note
//               ticked together on the order's tab; a note another workstation sent
//   failure     the manager failing mid-batch leaves the notes in processing, red lines
//   resolve     without key back to typing; consulted, resolved and authorised;
//               refused (discarded or not); only in normal mode
//   XML         the two-blank marker never overwrites a kept XML
//   date        the billing-date check of the shipping-list notes

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The access key of a note of company 1 (MS, CNPJ 11222333000181), model 55, series 1,
// in emission form `forma`.
QString chave(int numero, char forma = '1') {
    // Builds the 44 digits an NF-e key has: a fixed 25-digit prefix, the number padded to nine,
    // the emission form, then the padded number again in the place of the random code and check
    // digit. For 3001 the tail is 000003001, 1, 000003001. The last digit is therefore not a
    // computed check digit, and the key can be predicted from the note number alone.
    return QStringLiteral("5026121122233300018155001%1%2%3")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QLatin1Char(forma))
        .arg(numero, 9, 10, QLatin1Char('0'));
}

// Builds a scripted manager answer from UTF-8 literals, so the accented reasons survive. The XML
// is emptied on purpose: a test that wants the document to carry one sets it afterwards, as the
// resolve test does. Fields not set here keep the defaults of Documento.
edocfake::Documento resultado(const char* situacao, const char* cstat, const char* motivo) {
    edocfake::Documento d;
    d.situacao = QString::fromUtf8(situacao);
    d.cstat = QString::fromUtf8(cstat);
    d.motivo = QString::fromUtf8(motivo);
    d.xml.clear();
    return d;
}

// Copy of one progress line, text and colour, that can still be read after the console has closed
// and emptied its own log.
struct LinhaLog {
    QString texto;
    ui::TColor cor;
};

// Fixture shared by all the tests. The usual order is: prepare rows, script the manager, call
// abre() to run the console, then check the database, the captured log and the requests the
// manager received.
class Envio : public ::testing::Test {
protected:
    void SetUp() override { console = ui::Create<TF_eDoc>(nullptr); }
    // The form is freed through the global F_eDoc, which is then set to null so the next test
    // starts without one. gtest runs TearDown before the fixture's members are destroyed, so the
    // form goes while the database, the session and the manager still exist.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // A shipping list with `quantidade` typed outgoing notes numbered from 3001, each
    // with its key.
    void romaneio(int quantidade) {
        // For n = 1 this gives fiscal note 991001, number 3001, value 100, and an exit note with
        // the same id. The key is put together in SQL with the same prefix and padding as chave(),
        // so scripts keyed by chave(3001) find the row; a change to one must be made to the other.
        // Creation times are one second apart, which gives the notes distinct times in number
        // order.
        base.exec(QStringLiteral(
                      "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
                      "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                      "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"
                      "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
                      "  situacao, forma_emissao, valor_total, data_criacao, chave_acesso)"
                      "  select 991000 + n, 1, 3000 + n, '1', 'NFE', 'D', 1, 100 * n, now() + n * interval '1 second',"
                      "  '5026121122233300018155001' || lpad((3000 + n)::text, 9, '0') || '1' || lpad((3000 + n)::text, 9, '0')"
                      "  from generate_series(1, %1) n;"
                      "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
                      "  sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto, data_saida)"
                      "  select 991000 + n, 1, 3000 + n, 991000 + n, 990001, 990001, 26501, 1234.5, date_trunc('day', now())"
                      "  from generate_series(1, %1) n;")
                      .arg(quantidade));
        // Leaves the shipping list's key where gerenciarRomaneio(), which takes no argument, will
        // look for it. It has to be in place before abre() is called.
        InsereClausulaIn(14, 990001.0);
    }

    // Opens the shipping list's console (or `entrada`) and runs `mostrado` while shown;
    // the log is kept as it was when `mostrado` ended (closing clears it).
    void abre(const std::function<void(TF_eDoc&)>& mostrado, const std::function<void(TF_eDoc&)>& entrada = {}) {
        // The handler stands in for the user while the modal form is shown. It holds its own copy
        // of the callback because the seam keeps the handler after abre() has returned. Lines are
        // appended to log, so a test that opens the console twice clears log in between if it
        // looks at the second run alone.
        seam.OnShowModal([this, mostrado](QWidget&) {
            mostrado(*console);
            for (const auto& l : console->RichProgresso->Lines()) log.push_back({l.text, l.color});
            return int(ui::mrOk);
        });
        // The handler has to be registered before this point, because the entry method is what
        // shows the form. Without an entry of its own a test opens the shipping list and needs
        // romaneio() first.
        if (entrada)
            entrada(*console);
        else
            console->gerenciarRomaneio();
    }

    // The expression goes into the select as it is, so a test can ask for a concatenation or a
    // to_char as well as a plain column. A null comes back as an empty string, so comparing with
    // "" accepts both null and empty.
    QString coluna(int id, const char* expressao) const {
        return base
            .scalar(QStringLiteral("select %1 from orbex_nfe.nota_fiscal where id_nota_fiscal = %2")
                        .arg(QString::fromLatin1(expressao))
                        .arg(id))
            .toString();
    }

    // Filters the recorded requests by exact path and keeps their order, so index 0 is the first
    // request made to that path.
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) {
        std::vector<edocfake::Pedido> lista;
        for (const auto& p : manager->pedidos())
            if (p.caminho == caminho) lista.push_back(p);
        return lista;
    }

    QStringList textosLog() const {
        QStringList t;
        for (const auto& l : log) t << l.texto;
        return t;
    }

    // Returns the colour of the first line whose whole text matches. A missing line records a
    // failure without stopping the test, and the black returned then also fails the red or green
    // comparison of the caller.
    ui::TColor corDe(const QString& texto) const {
        for (const auto& l : log)
            if (l.texto == texto) return l.cor;
        ADD_FAILURE() << "linha ausente: " << texto.toStdString();
        return ui::clBlack;
    }

    // Declaration order matters here: members are built from top to bottom and destroyed in
    // reverse. The session and the manager are both created from base, so base has to come first
    // and go last.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    std::vector<LinhaLog> log;
};

// ---- Batch ----------------------------------------------------------------------------------

TEST_F(Envio, LoteCujaConsultaRespondeDuasDeTresNotas) {
    // The third note is scripted as received (103) but left out of the batch consult. The send
    // therefore succeeds for all three while the consult has a final answer for two, which is the
    // case where a note must not be taken as authorised or rejected.
    romaneio(3);
    auto fora = resultado("ENVIADA", "103", "Lote recebido com sucesso");
    fora.naConsultaDoLote = false;
    manager->roteiroEnvio(chave(3003), fora);
    abre([](TF_eDoc& c) { c.btnEnvia->click(); });

    // Notes without a script of their own get the manager's default answer, an authorisation, so
    // 3001 and 3002 need no roteiroEnvio.
    EXPECT_EQ(coluna(991001, "situacao"), "A");
    EXPECT_EQ(coluna(991002, "situacao"), "A");
    EXPECT_FALSE(coluna(991001, "numero_protocolo").isEmpty());
    EXPECT_FALSE(coluna(991001, "data_autorizacao").isEmpty());
    EXPECT_TRUE(coluna(991001, "arquivo_nfe").startsWith(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(coluna(991001, "arquivo_nfe").endsWith(QStringLiteral("</nfeProc>")));
    // The note the consult did not answer stays in processing, sent by this user.
    EXPECT_EQ(coluna(991003, "situacao"), "P");
    // Trimmed because the user name may come back padded, while the stored column is compared as
    // plain text.
    EXPECT_EQ(coluna(991003, "usuario_transmissao"), UsuarioBanco().trimmed());
    EXPECT_EQ(coluna(991003, "arquivo_nfe"), "");

    // The whole log is compared, so an added, missing or reordered progress line breaks this test.
    // Note 3003 has an "adicionado ao lote" line but no result line, as the consult said nothing
    // about it.
    EXPECT_EQ(textosLog(), (QStringList{"Montando lote de envio NFe...", "NFe 3001 adicionado ao lote.",
                                        "NFe 3002 adicionado ao lote.", "NFe 3003 adicionado ao lote.",
                                        "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno...",
                                        "NFe: 3001 : Autorizado o uso da NF-e", "NFe: 3002 : Autorizado o uso da NF-e", "",
                                        // The boleto step's separator: the notes have no titles, so no boleto follows.
                                        ""}));
    EXPECT_EQ(corDe(QStringLiteral("NFe: 3001 : Autorizado o uso da NF-e")), ui::clGreen);

    // The manager received the batch as the notes' stored texts, in order.
    const auto envios = pedidosA("/ManagerAPIWeb/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    const QStringList linhas = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    // An assertion that stops the test, because the next lines index linhas[0] and linhas[1].
    ASSERT_GE(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("NumLote=")));
    EXPECT_EQ(linhas[1], "Formato=tx2");
    // The batch number is not known in advance, so the two header lines are taken from the request
    // itself. What follows must be the stored arquivo_tx2 of each note, line by line and in id
    // order, with nothing between or after them.
    QStringList esperado = linhas.mid(0, 2);
    for (int id : {991001, 991002, 991003}) esperado << coluna(id, "arquivo_tx2").split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas, esperado);
    EXPECT_TRUE(linhas.contains(QStringLiteral("ID_A03=NFe") + chave(3002)));
    // The consult asks for the batch's number.
    const auto consultas = pedidosA("/ManagerAPIWeb/nfe/consulta");
    ASSERT_EQ(consultas.size(), 1u);
    // mid(8) drops the eight characters of "NumLote=", leaving the number. A header "NumLote=57"
    // must lead to a consult ending in "&Filtro=lote=57".
    EXPECT_TRUE(QString::fromStdString(consultas[0].alvo).endsWith(QStringLiteral("&Filtro=lote=") + linhas[0].mid(8)));
    // The buttons come back.
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

// Five notes, one outcome each: 3001 keeps the default authorisation and the other four are
// scripted by key. Sending them together shows that one note's answer does not spill over into the
// row, colour or discard of another.
TEST_F(Envio, RespostasAutorizadaRejeitadaDenegadaDuplicadaEContingencia) {
    romaneio(5);
    manager->defineModo(QStringLiteral("FSDA"));
    manager->roteiroEnvio(chave(3002), resultado("REJEITADA", "539", "Rejeição: Duplicidade de NF-e, com diferença na Chave"));
    manager->roteiroEnvio(chave(3003), resultado("DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"));
    manager->roteiroEnvio(chave(3004), resultado("REJEITADA", "225", "Rejeição: Falha no Schema XML"));
    manager->roteiroEnvio(chave(3005), resultado("REGISTRADA", "999", "NF-e registrada em contingência"));
    abre([](TF_eDoc& c) {
        // A contingency send needs a reason. Item 0 is "Falha de comunicação com a SEFAZ", the
        // text the notes must carry afterwards.
        c.ComboBoxMotivoContingencia->SetItemIndex(0);
        c.btnEnvia->click();
    });
    EXPECT_EQ(coluna(991001, "situacao"), "A");
    // Notes 3002 and 3004 are both answered REJEITADA and end differently, so the code decides and
    // not the situation: 539 keeps the note in processing, while 225 sends it back to typing.
    EXPECT_EQ(coluna(991002, "situacao"), "P");  // duplicity: the manager holds it; resolve later
    EXPECT_EQ(coluna(991003, "situacao"), "G");
    EXPECT_EQ(coluna(991004, "situacao"), "D");
    EXPECT_EQ(coluna(991005, "situacao"), "P");
    // Sent in FS-DA with the reason; the rejected note goes back to normal emission.
    EXPECT_EQ(coluna(991001, "forma_emissao || ' ' || justificativa_contingencia"), "5 Falha de comunicação com a SEFAZ");
    // The coalesce is needed because in PostgreSQL a null joined with || makes the whole
    // expression null. With it, a cleared reason reads "1 -" instead of an empty string.
    EXPECT_EQ(coluna(991004, "forma_emissao || ' ' || coalesce(justificativa_contingencia, '-')"), "1 -");
    // Comparing the whole list also proves that the duplicated, denied and contingency notes were
    // not discarded.
    EXPECT_EQ(manager->descartadas(), QStringList{chave(3004)});

    const QString duplicada = QStringLiteral("NFe: 3002 : Código 539  Rejeição: Duplicidade de NF-e, com diferença na Chave");
    const QString denegada = QStringLiteral("NFe: 3003 : Código 301  Uso Denegado: Irregularidade fiscal do emitente");
    const QString rejeitada = QStringLiteral("NFe: 3004 : Código 225  Rejeição: Falha no Schema XML");
    const QString contingencia = QStringLiteral("NFe: 3005 : NFe emitida em Contingência FS-DA");
    EXPECT_EQ(corDe(QStringLiteral("NFe: 3001 : Autorizado o uso da NF-e")), ui::clGreen);
    EXPECT_EQ(corDe(duplicada), ui::clRed);
    EXPECT_EQ(corDe(denegada), ui::clRed);
    EXPECT_EQ(corDe(rejeitada), ui::clRed);
    // Registered in contingency counts as good news in the log, hence green, although the row is
    // still in processing.
    EXPECT_EQ(corDe(contingencia), ui::clGreen);
    // The show's status query found FS-DA; the send asks no other.
    EXPECT_EQ(pedidosA("/ManagerAPIWeb/nfe/status").size(), 1u);
}

TEST_F(Envio, EPECRejeitadoGanhaAvisoEVaiSozinhoComIgnorarModo) {
    romaneio(1);
    manager->defineModo(QStringLiteral("EPEC"));
    manager->roteiroEnvio(chave(3001), resultado("REJEITADA", "468", "Rejeição: NF-e com Evento EPEC ainda não compartilhado"));
    abre([](TF_eDoc& c) {
        // The reason is chosen before the click because the send runs inside click(); there is no
        // later moment to fill it in.
        c.ComboBoxMotivoContingencia->SetItemIndex(0);
        c.btnEnvia->click();
    });
    EXPECT_EQ(manager->descartadas(), QStringList{chave(3001)});
    const auto envios = pedidosA("/ManagerAPIWeb/nfe/envia");
    // One click has to produce two requests: the batch, and then the single resend after the EPEC
    // rejection.
    ASSERT_EQ(envios.size(), 2u);
    const QStringList primeiro = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    const QStringList segundo = envios[1].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    EXPECT_FALSE(primeiro.contains(QStringLiteral("ignorarmodo=true")));
    // The flag has to be the very last line. A trailing line break in the text would make last()
    // an empty string and fail here.
    EXPECT_EQ(segundo.last(), "ignorarmodo=true");
    EXPECT_NE(primeiro.first(), segundo.first());  // a batch number of its own
    // Compares the note's text without the parts that may differ. If the first request has 10
    // lines, the second has 11; mid(2, 8) skips its two header lines and the flag, and must equal
    // the 8 lines left of the first.
    EXPECT_EQ(segundo.mid(2, segundo.size() - 3), primeiro.mid(2));
    EXPECT_EQ(coluna(991001, "situacao"), "A");
    // The resend still belongs to the contingency: the note is authorised with form 4 and is not
    // returned to normal emission.
    EXPECT_EQ(coluna(991001, "forma_emissao"), "4");
    const QStringList textos = textosLog();
    EXPECT_TRUE(textos.contains(QStringLiteral("Envio NFe...")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ")));
    EXPECT_EQ(corDe(QStringLiteral("NFe: 3001 : Autorizado o uso da NF-e")), ui::clGreen);
}

TEST_F(Envio, LinhaEPECDoLoteGanhaODicaDoCompartilhamento) {
    romaneio(1);
    manager->defineModo(QStringLiteral("EPEC"));
    // Declared outside the callback so that the result can be checked after the console has
    // closed.
    edoc::TRetornoManager retorno;
    abre([&](TF_eDoc& c) {
        // Calls the parser directly with one row of a batch answer, bypassing the send. The row
        // opens with a separator, then come key, code, reason and situation.
        const QString linha = QStringLiteral("|") + chave(3001, '4') +
                              QStringLiteral("|468|Rejeição: aguardando EPEC|REJEITADA|N||||3001|1|");
        c.processarRetornoNFe(991001, chave(3001, '4'), retorno, false, QStringLiteral("EPEC"), linha);
    });
    EXPECT_TRUE(retorno.EPEC);
    // The row says REJEITADA, yet the note must stay in processing, since the rejection only means
    // that the EPEC event has not been shared yet. The hint is added to the manager's reason after
    // a carriage return.
    EXPECT_EQ(retorno.situacao, "P");
    EXPECT_EQ(retorno.descricaoRetorno,
              "Rejeição: aguardando EPEC\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize "
              "a Trasmissão da NFe Novamente.");
    EXPECT_EQ(retorno.id_documento, 991001);
}

// ---- The demo plant's roads -----------------------------------------------------------------

TEST_F(Envio, NotasDaPlantaDemoEnviadasEAutorizadas) {
    // The farmer's invoice of order 24559's closed settlement, as "e&Doc" lists it.
    abre([](TF_eDoc& c) { c.btnEnvia->click(); }, [](TF_eDoc& c) { c.gerenciarOrdemCompra(24559); });
    // This test uses notes that already exist in the demo database, so the ids, order numbers and
    // note numbers here depend on that template.
    EXPECT_EQ(coluna(700036, "situacao"), "A");
    EXPECT_TRUE(textosLog().contains(QStringLiteral("NFe: 5109 : Autorizado o uso da NF-e")));
    // Company 2's outgoing note on the console's NF-e entry.
    log.clear();
    // log was cleared just before, because abre() appends and the check below must see the lines
    // of this second run.
    abre([](TF_eDoc& c) { c.btnEnvia->click(); }, [](TF_eDoc& c) { c.gerenciarNFe(700038); });
    EXPECT_EQ(coluna(700038, "situacao"), "A");
    EXPECT_TRUE(textosLog().contains(QStringLiteral("NFe: 5110 : Autorizado o uso da NF-e")));
    // Neither send may open a dialog; on failure the texts that did appear are printed.
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(u'|').toStdString();
}

// ---- Refusals -------------------------------------------------------------------------------

TEST_F(Envio, NumeracaoAutomaticaNoManagerRecusaOLote) {
    romaneio(2);
    // The setting is read from the manager's configuration, so it has to be in place before the
    // console sends.
    manager->defineConfiguracao(QStringLiteral("Versao=4.00\r\nNumeroAutomatico=1\r\n"));
    abre([](TF_eDoc& c) { c.btnEnvia->click(); });
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/envia").empty());
    // The refusal comes before the notes change state: they are still in typing and can be sent
    // once numbering is settled.
    EXPECT_EQ(coluna(991001, "situacao"), "D");
    // The refusal is written as the last two log lines, an empty one and the text, both red. The
    // size check protects the index size() - 2.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].texto, "");
    EXPECT_EQ(log[log.size() - 2].cor, ui::clRed);
    EXPECT_EQ(log.back().texto, "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática "
                                "ativa no ManagerEdoc.");
    EXPECT_EQ(log.back().cor, ui::clRed);
}

TEST_F(Envio, OrdemComEntradaESaidaMarcadasRecusaEDepoisCadaUmaPassa) {
    // Puts an incoming note and an outgoing one on the same order, both in typing and each with a
    // key. The outgoing note 990050 is created here and linked to the existing exit note 90001,
    // which makes it appear on the order's tab.
    base.exec(QStringLiteral(
        "update orbex_nfe.nota_fiscal set situacao = 'D', chave_acesso = '%1' where id_nota_fiscal = 700035;"
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,"
        " forma_emissao, chave_acesso) values (990050, 1, 18258, '1', 'NFE', 'D', 1, '%2');"
        "update orbex_mat.nota_saida set id_nota_fiscal = 990050, nota_saida = 18258 where sequencial_nota_saida = 90001")
                  .arg(chave(18257), chave(18258)));
    const auto marca = [](TF_eDoc& c, std::initializer_list<int> ids) {
        // Clears earlier ticks first, so that each call leaves exactly the given notes selected.
        // An ASSERT inside this lambda leaves the lambda but not the test.
        c.b_DesmarcarTodos->Click();
        for (int id : ids) {
            ASSERT_TRUE(c.Q_OrdemCompra.Locate(QStringLiteral("ID_NOTA_FISCAL"), id));
            c.Q_OrdemCompra.Edit();
            c.Q_OrdemCompra.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
            c.Q_OrdemCompra.Post();
        }
    };
    abre(
        [&](TF_eDoc& c) {
            marca(c, {700035, 990050});
            c.btnEnvia->click();
            // Checked while the console is still open, because the later sends add requests to the
            // same path.
            EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/envia").empty());
            // value(0) gives an empty string when no dialog appeared, so the comparison fails
            // instead of reading past the end.
            EXPECT_EQ(seam.Texts().value(0),
                      "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!");
            // The farmer's invoice first, then the return.
            for (int id : {700035, 990050}) {
                marca(c, {id});
                c.btnEnvia->click();
            }
        },
        [](TF_eDoc& c) { c.gerenciarOrdemCompra(24552); });
    // Still the one refusal from the mixed selection: sending the notes one at a time raised no
    // further dialog.
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(pedidosA("/ManagerAPIWeb/nfe/envia").size(), 2u);
    EXPECT_EQ(coluna(700035, "situacao"), "A");
    EXPECT_EQ(coluna(990050, "situacao"), "A");
}

TEST_F(Envio, NotaQueOutraEstacaoEnviouNaoVaiDuasVezes) {
    romaneio(2);
    QString erro;
    abre([&](TF_eDoc& c) {
        // Runs the send by hand in its steps, selection, check and batch, because btnEnvia does
        // all of them in one go and would leave no gap for the other workstation.
        db::Query& notas = c.selecionarNFe();
        ASSERT_TRUE(c.validarSelecaoNFe(QStringLiteral("E")));
        // Between the check and the send, the other workstation takes the second note.
        base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P', usuario_transmissao = 'OUTRA'"
                                 " where id_nota_fiscal = 991002"));
        edoc::TRetornoManager retorno;
        // Caught inside the callback so that the exception does not travel through the modal
        // handler. The text is kept in erro and checked outside.
        try {
            c.enviarLoteNFe(notas, retorno);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(erro, "Atenção! A NFe 3002 não está mais em Digitação: ela já foi enviada por outra estação.");
    // One taken note stops the whole batch: 3001 was still free, and nothing was sent for it
    // either.
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/envia").empty());
    // The other workstation's name must survive, which shows that the failed attempt did not claim
    // the row for this user.
    EXPECT_EQ(coluna(991002, "usuario_transmissao"), "OUTRA");
}

TEST_F(Envio, ManagerQueFalhaNoMeioDeixaAsNotasEmProcessamento) {
    romaneio(2);
    // Queues a raw HTTP reply for the next send request, ahead of the manager's normal handling.
    manager->enfileiraResposta("/ManagerAPIWeb/nfe/envia", {500, "Internal Server Error"});
    abre([](TF_eDoc& c) { c.btnEnvia->click(); });
    // After an HTTP error the console cannot tell whether the batch arrived. The notes therefore
    // stay in processing, where resolve can settle them, and do not return to typing, where they
    // could be sent again.
    EXPECT_EQ(coluna(991001, "situacao"), "P");
    EXPECT_EQ(coluna(991002, "situacao"), "P");
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].texto, "");
    EXPECT_EQ(log[log.size() - 2].cor, ui::clRed);
    EXPECT_EQ(log.back().texto, "O Manager eDoc respondeu com o status HTTP 500");
    EXPECT_EQ(log.back().cor, ui::clRed);
    EXPECT_TRUE(textosLog().contains(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ")));
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/consulta").empty());
    // The buttons have to come back on the failure path too, or the console would be stuck until
    // it was reopened.
    EXPECT_TRUE(console->btnEnvia->isEnabled());
}

// ---- Resolve --------------------------------------------------------------------------------

TEST_F(Envio, ResolveDeNotaSemChaveVoltaParaDigitacao) {
    // Without a key the manager cannot be asked about the note, so resolve settles it locally:
    // back to typing and no request to the resolve path.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P', chave_acesso = null where id_nota_fiscal = 700035"));
    abre([](TF_eDoc& c) { c.btnResolve->click(); }, [](TF_eDoc& c) { c.gerenciarNFe(700035); });
    EXPECT_EQ(coluna(700035, "situacao"), "D");
    EXPECT_EQ(textosLog(), (QStringList{"Resolvendo NFe...", "NFe Resolvida!!", ""}));
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/resolve").empty());
}

TEST_F(Envio, ResolveConsultaPedeAoManagerEAutoriza) {
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P', chave_acesso = '%1', arquivo_nfe = null"
                             " where id_nota_fiscal = 700035")
                  .arg(chave(18257)));
    // Two answers are prepared: guardaDocumento sets what the consult finds, a note received but
    // not decided, and roteiroResolucao sets what the resolve request then returns. The stored
    // document needs its key to be found.
    edocfake::Documento enviada = resultado("ENVIADA", "103", "Lote recebido com sucesso");
    enviada.chave = chave(18257);
    enviada.numero = QStringLiteral("18257");
    manager->guardaDocumento(enviada);
    edocfake::Documento autorizada = resultado("AUTORIZADA", "100", "Autorizado o uso da NF-e");
    autorizada.protocolo = QStringLiteral("135260000099999");
    autorizada.dtAutorizacao = QStringLiteral("17/12/2026 10:20:30");
    autorizada.xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    manager->roteiroResolucao(chave(18257), autorizada);
    abre([](TF_eDoc& c) { c.btnResolve->click(); }, [](TF_eDoc& c) { c.gerenciarNFe(700035); });
    EXPECT_EQ(coluna(700035, "situacao"), "A");
    EXPECT_EQ(coluna(700035, "numero_protocolo"), "135260000099999");
    // Formatted by the database to prove that the manager's text was read as day/month/year and
    // that the time was kept to the second.
    EXPECT_EQ(coluna(700035, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"), "17/12/2026 10:20:30");
    // The key consult carries no XML: it is asked of the manager.
    EXPECT_EQ(coluna(700035, "arquivo_nfe"), "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    // The order of the lines shows the order of the steps: consult first, then the resolve
    // request, then the handling of its answer.
    EXPECT_EQ(textosLog(), (QStringList{"Consultando NFe ...", "Setando parâmetros ...", "Resolvendo NFe...",
                                        "Processando retorno...", "NFe: 18257 : Autorizado o uso da NF-e", ""}));
    const auto resolves = pedidosA("/ManagerAPIWeb/nfe/resolve");
    ASSERT_EQ(resolves.size(), 1u);
    EXPECT_EQ(resolves[0].corpo, "chaveNota=" + chave(18257).toStdString());
}

TEST_F(Envio, ResolveRecusadoDescartaSalvoSeOManagerNaoTemANota) {
    struct Caso {
        const char* excecao;
        bool descarta;
    };
    // Both refusals arrive with HTTP 200 and carry the failure in the body, so the status alone
    // does not reveal them. The exception class decides whether the note is also discarded at the
    // manager.
    for (const Caso& caso : {Caso{"EXCEPTION|EspdManNFeException|Lote em processamento na SEFAZ", true},
                             Caso{"EXCEPTION|EspdManNFeHandleNotFoundException|Documento não encontrado", false}}) {
        SCOPED_TRACE(caso.excecao);
        // Each round puts the row back in processing. Emission form 5 is chosen so that a reset
        // shows: a discard returns it to 1, and without a discard it stays 5.
        base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P', forma_emissao = 5, chave_acesso = '%1'"
                                 " where id_nota_fiscal = 700035")
                      .arg(chave(18257)));
        edocfake::Documento enviada = resultado("ENVIADA", "103", "Lote recebido com sucesso");
        enviada.chave = chave(18257);
        manager->guardaDocumento(enviada);
        manager->enfileiraResposta("/ManagerAPIWeb/nfe/resolve", {200, caso.excecao});
        // The list of discarded keys grows over both rounds, so each round is measured against its
        // size at the start.
        const auto antes = manager->descartadas().size();
        log.clear();
        abre([](TF_eDoc& c) { c.btnResolve->click(); }, [](TF_eDoc& c) { c.gerenciarNFe(700035); });
        EXPECT_EQ(coluna(700035, "situacao"), "D");
        EXPECT_EQ(manager->descartadas().size(), antes + (caso.descarta ? 1 : 0));
        EXPECT_EQ(coluna(700035, "forma_emissao"), caso.descarta ? "1" : "5");
        // Takes the second field between the bars, EspdManNFeException in the first case, which
        // must open a red log line.
        const QString classe = QString::fromUtf8(caso.excecao).section(u'|', 1, 1);
        bool vermelha = false;
        for (const auto& l : log) vermelha |= l.cor == ui::clRed && l.texto.startsWith(classe);
        EXPECT_TRUE(vermelha) << textosLog().join(u'/').toStdString();
    }
}

TEST_F(Envio, ResolveSoNoModoNormal) {
    // The mode is checked before anything else is asked: in SVCRS the user gets the dialog, the
    // row stays in processing and the note is not consulted.
    manager->defineModo(QStringLiteral("SVCRS"));
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal = 700035"));
    abre([](TF_eDoc& c) { c.btnResolve->click(); }, [](TF_eDoc& c) { c.gerenciarNFe(700035); });
    EXPECT_EQ(seam.Texts(), QStringList{"Atenção! Somente é possível utilizar o Resolve no modo Normal!"});
    EXPECT_EQ(coluna(700035, "situacao"), "P");
    EXPECT_TRUE(pedidosA("/ManagerAPIWeb/nfe/consulta").empty());
}

// ---- XML ------------------------------------------------------------------------------------

TEST_F(Envio, MarcadorDeDoisBrancosNaoSobrescreveXMLGuardado) {
    // Prepares the two starting points: 700035 already holds an XML and 700032 holds none.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set arquivo_nfe = '<nfeProc>guardado</nfeProc>'"
                             " where id_nota_fiscal = 700035;"
                             "update orbex_nfe.nota_fiscal set arquivo_nfe = null where id_nota_fiscal = 700032"));
    abre([](TF_eDoc& c) {
        // The manager does not know the keys: its XML request answers an exception.
        for (int id : {700035, 700032}) {
            // The result carries a key but no XML, which makes gravarXmlNFe() ask the manager for
            // it.
            edoc::TRetornoManager r;
            r.id_documento = id;
            r.chaveAcesso = chave(id);
            c.gravarXmlNFe(r);
        }
        edoc::TRetornoManager novo;
        novo.id_documento = 700035;
        novo.xmlDestinatario = QStringLiteral("<nfeProc>novo</nfeProc>");
        c.gravarXmlNFe(novo);
    }, [](TF_eDoc& c) { c.gerenciarNFe(700035); });
    // With nothing stored and nothing obtained, the marker of two blanks is written. coluna() does
    // not trim, so it can be told from an empty or null column.
    EXPECT_EQ(coluna(700032, "arquivo_nfe"), "  ");
    // A result that brings its own XML does replace the stored one.
    EXPECT_EQ(coluna(700035, "arquivo_nfe"), "<nfeProc>novo</nfeProc>");
}

// ---- Billing date ---------------------------------------------------------------------------

TEST_F(Envio, DataDeFaturamentoDoRomaneio) {
    struct Caso {
        const char* nome;
        const char* situacao;  // null: no control row
        int diasSaida;         // the note's exit date against the billing date
        // "antes" and "depois" are not the message itself: the full texts contain today's dates,
        // so the loop builds them.
        const char* mensagem;  // null: passes
    };
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
    const Caso casos[] = {
        {"sem controle", nullptr, 0, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"preparada", "P", 0, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"fechada", "F", 0, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"aberta", "A", 0, nullptr},
        {"saida antes", "A", -1, "antes"},
        {"saida depois", "A", 1, "depois"},
    };
    romaneio(1);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every case starts without a control row and with its own exit date, so the result of one
        // case cannot affect the next. With diasSaida = -1 the exit date is yesterday at midnight.
        base.exec(QStringLiteral("delete from orbex_fis.controle_data_faturamento;"
                                 "update orbex_mat.nota_saida set data_saida = date_trunc('day', now()) + %1 * interval '1 day'"
                                 " where sequencial_nota_saida = 991001")
                      .arg(caso.diasSaida));
        if (caso.situacao != nullptr)
            base.exec(QStringLiteral("insert into orbex_fis.controle_data_faturamento values (1, 1, date_trunc('day', now()), '%1')")
                          .arg(QString::fromLatin1(caso.situacao)));
        // The checks below expect exactly one dialog, so those of the previous case have to go.
        seam.messages.clear();
        // The entry empties the list's key when it closes.
        InsereClausulaIn(14, 990001.0);
        abre([](TF_eDoc& c) {
            // These fields are set directly on the form, and have to be filled before the click
            // because the check compares against them. The date is text in dd/MM/yyyy, the same
            // format as in the expected messages.
            c.vParametroDataFaturamento = 1;
            c.vCodigoEmpresa = 1;
            c.vDataFaturamento = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            c.btnResolve->click();
        });
        const QString saida = caso.diasSaida < 0 ? ontem : caso.diasSaida > 0 ? amanha : hoje;
        QString esperado = QString::fromUtf8(caso.mensagem);
        if (esperado == u"antes")
            esperado = QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                      "escolhida na tela principal! (Data Saída Nota: ") +
                       saida + QStringLiteral(" Data de Faturamento: ") + hoje + u')';
        else if (esperado == u"depois")
            esperado = QStringLiteral("A Data Movimento ") + saida + QStringLiteral(" maior que a Data do Faturamento ") + hoje;
        // The note is in typing, so resolve refuses it in either case. Which of the two messages
        // appears tells whether the date check let the note through.
        if (caso.mensagem == nullptr) {
            // Through the check, the resolve's own guard speaks (the note is in typing).
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_TRUE(seam.messages[0].text.startsWith(QStringLiteral("Atenção! Somente é permitido resolver")));
        } else {
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, esperado);
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
        }
    }
}

}  // namespace
