// The coupon routines as a point-of-sale caller plays them against the stand-in e-doc
// manager: it creates the console, calls setarParametrosEDocNFCe with its point of sale
// and hands over coupons with its own tape; the tests read what the manager received,
// the coupon rows and the tape.
//
//   send       authorised, rejected (discarded), in contingency (by emission code),
//              the offline key's "ignorarmodo", automatic numbering, a coupon not in
//              typing, the NF-e of a coupon
//   resend     the manager shows A, C, a pending word or nothing
//   resolve    failures that discard and those that do not
//   cancel     confirmed, not confirmed (mark rolled back), after the cash closing,
//              a coupon not authorised
//   after      voiding answers, the print kinds, e-mail, XML recovery

#include <gtest/gtest.h>

#include <memory>

#include <QFile>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/edoc/CuponsPdv.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The NFC-e key of coupon 10, the coupon used when a test names no other.
const QString kChave = QString::fromLatin1(cuponspdv::kChaveNFCe);
const QString kChaveNFe = QString::fromLatin1(cuponspdv::kChaveNFe);

// The key, protocol, date and XML are the same whatever the situation, so a rejected document
// carries them too. Only the word, the code and the reason vary by argument; a caller that needs a
// cancellation date or another reason edits the returned copy.
edocfake::Documento documento(const char* situacao, const char* cstat, const char* motivo) {
    edocfake::Documento d;
    d.chave = kChave;
    d.situacao = QString::fromUtf8(situacao);
    d.cstat = QString::fromUtf8(cstat);
    d.motivo = QString::fromUtf8(motivo);
    d.protocolo = QStringLiteral("150260000012345");
    d.dtAutorizacao = QStringLiteral("18/12/2026 10:31:02");
    d.xml = QStringLiteral("<nfeProc><NFe/></nfeProc>");
    return d;
}

// The reason stays empty unless given, which suits normal emission. A contingency needs one:
// EnviarNFCe refuses code 9 with a blank reason.
edoc::TFormaEmissao forma(std::int16_t codigo, const char* descricao, const char* motivo = "") {
    edoc::TFormaEmissao f;
    f.codigo = codigo;
    f.descricao = QString::fromUtf8(descricao);
    f.MotivoContingencia = QString::fromUtf8(motivo);
    return f;
}

class PdvEnvio : public ::testing::Test {
protected:
    // The order matters: the manager is built on the database before the console exists, and the
    // hooks come last. The 7 is the point of sale whose row in orbex_pdv.pdv the print test edits.
    void SetUp() override {
        cuponspdv::insereCupons(base);
        manager = std::make_unique<testsupport::ManagerEdocTeste>(base);
        console = ui::Create<TF_eDoc>(nullptr);
        console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
        console->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
        fita = std::make_unique<ui::TRichEdit>(nullptr, QStringLiteral("mmFita"));
        // Both hooks capture this fixture and report success without touching a real viewer or
        // printer, so a test can count the files handed over.
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        setImpressoraArquivos([this](const QString& arquivo) {
            impressos << arquivo;
            return true;
        });
    }
    // This runs before the members are destroyed, so the console goes while the database, manager
    // and tape still exist. The hooks are reset first because they hold a pointer to this fixture,
    // and the global form pointer is cleared so it cannot outlast the form.
    void TearDown() override {
        setAbridorArquivos({});
        setImpressoraArquivos({});
        // The pointer is still null if SetUp threw before the console was created.
        if (console != nullptr) console->Free();
        F_eDoc = nullptr;
        LiberaGlobalLibrary();
    }

    // The column name is pasted into the SQL and its value cast to text, so dates and numbers
    // compare as strings. A null column reads as an empty string, which is how the rollback test
    // recognises a cleared date.
    QString cupom(const char* coluna, int id = 10) {
        return base.scalar(QStringLiteral("select %1::text from orbex_pdv.cupom where id_cupom = %2")
                               .arg(QLatin1String(coluna))
                               .arg(id))
            .toString();
    }
    // The texts keep their indentation, for checks on the tape's layout; linhaFita trims them, for
    // checks on one message.
    QStringList textosFita() const {
        QStringList t;
        for (const auto& l : fita->Lines()) t << l.text;
        return t;
    }
    // The tape's line of that text (trimmed), or none.
    const ui::TRichEdit::Line* linhaFita(const QString& texto) const {
        // The first match wins. The pointer leads into the tape's own lines, so use it before the
        // tape is cleared or written again.
        for (const auto& l : fita->Lines())
            if (l.text.trimmed() == texto) return &l;
        return nullptr;
    }
    // Plants a document as if the manager had already received it. A later call with the same key
    // replaces what the manager shows for it.
    void guarda(const edocfake::Documento& d) { (*manager)->guardaDocumento(d); }

    // Declared first so that it is destroyed last, after the session and the manager that depend
    // on it.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    // Stands in for the dialogs: it collects the messages shown and gives the answers queued
    // beforehand. Messages pile up until a test clears them.
    ui::ScriptedSeam seam;
    std::unique_ptr<testsupport::ManagerEdocTeste> manager;
    TF_eDoc* console = nullptr;
    std::unique_ptr<ui::TRichEdit> fita;
    // The paths given to the opener and to the printer hook, in order of arrival.
    QStringList abertos, impressos;
};

// ---- Send -----------------------------------------------------------------------------------

TEST_F(PdvEnvio, EnvioAutorizadoGravaOCupomEAFita) {
    EXPECT_TRUE(console->EnviarNFCe(10, fita.get(), forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));

    const auto envios = manager->pedidosA("/ManagerAPIWeb/nfce/envia");
    ASSERT_EQ(envios.size(), 1u);
    // The request field holds the whole text file with CRLF line ends. Splitting it lets the fixed
    // lines be checked by position; joining it again with CRLF must give back the stored column.
    const QStringList arquivo = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(arquivo.value(0), "Formato=tx2");
    // Only the prefix is checked, since the batch number is not fixed by the test.
    EXPECT_TRUE(arquivo.value(1).startsWith(QStringLiteral("NumLote=")));
    EXPECT_EQ(arquivo.value(2), "INCLUIR");
    EXPECT_EQ(arquivo.value(3), "ID_A03=NFCE" + kChave);
    EXPECT_EQ(arquivo.last(), "SALVAR");
    // The text sent is the text stored.
    EXPECT_EQ(cupom("txt2"), arquivo.join(QStringLiteral("\r\n")));

    edocfake::Documento guardado;
    ASSERT_TRUE((*manager)->documento(kChave, guardado));
    EXPECT_EQ(cupom("situacao"), "A");
    EXPECT_EQ(cupom("numero_protocolo"), guardado.protocolo);
    EXPECT_FALSE(cupom("data_autorizacao").isEmpty());
    EXPECT_EQ(cupom("xml_sefaz"), guardado.xml);
    EXPECT_TRUE(cupom("retorno_sefaz").contains(kChave));
    // The point of sale's tape reached the coupon as RTF.
    EXPECT_TRUE(cupom("log_operacao_venda").startsWith(QStringLiteral("{\\rtf")));

    const auto* autorizado = linhaFita(QStringLiteral("Autorizado o uso da NFCe"));
    ASSERT_NE(autorizado, nullptr);
    EXPECT_EQ(autorizado->color, ui::clGreen);
    EXPECT_EQ(autorizado->style, ui::TFontStyles{ui::fsBold});
    const QStringList t = textosFita();
    // The opening and closing lines are compared untrimmed because the blank lines and the
    // three-space indent are part of the tape's layout.
    EXPECT_EQ(t.mid(0, 4), (QStringList{"   ", "   ----------------------------------------",
                                        "   Início do Envio da NFCe a SEFAZ", "    "}));
    EXPECT_EQ(t.mid(t.size() - 3),
              (QStringList{"    ", "   Término do Envio da NFCe a SEFAZ", "   ----------------------------------------"}));
    // The point of sale prints on the manager's printer only a second copy.
    EXPECT_TRUE((*manager)->impressoes().empty());
}

TEST_F(PdvEnvio, ResultadoDoEnvioPeloRetornoEPelaEmissao) {
    // The return value does not simply mean authorised. A denial returns true with situation G and
    // a red line, and both contingency rows return true without an authorisation. A rejection
    // returns false, puts the coupon back to D and is the one row that discards the document at
    // the manager.
    const struct {
        const char* caso;
        edocfake::Documento roteiro;
        edoc::TFormaEmissao emissao;
        bool resultado;
        const char* situacao;
        const char* ultimaLinha;  // the outcome's line, red unless `verde`
        bool verde;
        bool descartada;
    } casos[] = {
        {"rejeitada", documento("REJEITADA", "225", "Rejeição: Falha no Schema XML"), forma(1, "Normal"), false, "D",
         "Rejeição: Falha no Schema XML", false, true},
        {"denegada", documento("DENEGADA", "302", "Uso Denegado: Irregularidade fiscal do destinatário"),
         forma(1, "Normal"), true, "G", "Uso Denegado: Irregularidade fiscal do destinatário", false, false},
        {"em processamento na emissão normal", documento("ENVIADA", "105", "Lote em processamento"), forma(1, "Normal"),
         false, "P", "Lote em processamento", false, false},
        {"em contingência offline", documento("ENVIADA", "105", "Lote em processamento"),
         forma(9, "Contingencia Offline", "Sem internet na loja"), true, "P",
         "NFCe emitida em Contingência Contingencia Offline", false, false},
        {"registrada em contingência OFFLINE", documento("REGISTRADA", "0", "Documento registrado"),
         forma(9, "OFFLINE", "Sem internet na loja"), true, "D", "NFCe emitida em Contingência OFFLINE", true, false},
    };
    for (const auto& c : casos) {
        // Only a coupon in typing can be sent, and the previous row may have left it in G or P.
        // The emission type goes back to 1 so that a 9 read later must have been written by this
        // send.
        base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'D', tipo_emissao_nfce = 1 where id_cupom = 10"));
        (*manager)->roteiroEnvio(kChave, c.roteiro);
        // Nothing clears the manager's discards between rows, so a row is judged by whether the
        // count grew.
        const auto descartesAntes = (*manager)->descartadas().count(kChave);
        // Without this, a line left by an earlier row could satisfy the search below.
        fita->Clear();
        EXPECT_EQ(console->EnviarNFCe(10, fita.get(), c.emissao, TTipoEnvioNFCe::teNFCE), c.resultado) << c.caso;
        EXPECT_EQ(cupom("situacao"), c.situacao) << c.caso;
        EXPECT_EQ(cupom("tipo_emissao_nfce"), QString::number(c.emissao.codigo)) << c.caso;
        const auto* linha = linhaFita(QString::fromUtf8(c.ultimaLinha));
        // The line is dereferenced next, so a missing one ends the test, and the rows after it do
        // not run.
        ASSERT_NE(linha, nullptr) << c.caso;
        EXPECT_EQ(linha->color, c.verde ? ui::clGreen : ui::clRed) << c.caso;
        EXPECT_EQ((*manager)->descartadas().count(kChave) > descartesAntes, c.descartada) << c.caso;
    }
}

TEST_F(PdvEnvio, ChaveOfflineEnviadaEmOutroModoIgnoraOModo) {
    QString offline = kChave;
    // Index 34 is the 35th digit of the access key, the emission type. Before it come state (2),
    // year and month (4), CNPJ (14), model (2), series (3) and number (9), 34 digits in all. The
    // other digits stay as they were.
    offline[34] = u'9';
    // The send takes the key from the coupon's row, not from an argument, so the altered key has
    // to be stored first.
    base.exec(QStringLiteral("update orbex_pdv.cupom set chave_acesso = '%1' where id_cupom = 10").arg(offline));
    console->EnviarNFCe(10, fita.get(), forma(1, "Normal"), TTipoEnvioNFCe::teNFCE);
    const auto envios = manager->pedidosA("/ManagerAPIWeb/nfce/envia");
    ASSERT_EQ(envios.size(), 1u);
    const QStringList arquivo = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    // The extra line follows SALVAR. In an ordinary send SALVAR is the last line, so the pair
    // shows both that the option was added and where.
    EXPECT_EQ(arquivo.mid(arquivo.size() - 2), (QStringList{"SALVAR", "ignorarmodo=true"}));
}

TEST_F(PdvEnvio, EnvioRecusadoAntesDoManager) {
    // Automatic numbering at the manager: the failure on the tape, nothing sent.
    (*manager)->defineConfiguracao(QStringLiteral("NumeroAutomatico=1"));
    EXPECT_FALSE(console->EnviarNFCe(10, fita.get(), forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    // This is one tape entry with carriage returns inside it. Trimming touches only the ends, so
    // the inner spacing and the spelling must match exactly.
    const auto* linha = linhaFita(QStringLiteral(
        "Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r      automática ativa no ManagerEdoc."));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->color, ui::clRed);
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/envia").empty());
    // A refusal before sending leaves the coupon in typing, ready to be sent again.
    EXPECT_EQ(cupom("situacao"), "D");
    (*manager)->defineConfiguracao(QString());

    // A coupon in processing and a contingency without its reason: both warnings.
    base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'P' where id_cupom = 10"));
    // Two blanks count as no reason at all. The coupon is also in P, so this single call breaks
    // two rules at once.
    EXPECT_FALSE(console->EnviarNFCe(10, fita.get(), forma(9, "Contingencia Offline", "  "), TTipoEnvioNFCe::teNFCE));
    // Both warnings appear, in this order, so the first failed check does not stop the second. The
    // list holds nothing else, which also shows that the numbering refusal above went to the tape
    // and opened no dialog.
    EXPECT_EQ(seam.Texts(), (QStringList{"Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver "
                                         "caso tenha NFCe em Processamento.",
                                         "Atenção! Informe o motivo da Contingência para prosseguir! "}));
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/envia").empty());
}

TEST_F(PdvEnvio, NFeDoCupomPeloCaminhoDaNFe) {
    // The last argument picks the path: the same routine now posts to the nfe address, writes the
    // NFE prefix before the key and names the NFe on the tape. Coupon 11 is the one with an NF-e
    // key.
    EXPECT_TRUE(console->EnviarNFCe(11, fita.get(), forma(1, "Normal"), TTipoEnvioNFCe::TeNFE));
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/envia").empty());
    const auto envios = manager->pedidosA("/ManagerAPIWeb/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_TRUE(envios[0].campo(QStringLiteral("arquivo")).contains("ID_A03=NFE" + kChaveNFe));
    EXPECT_EQ(cupom("situacao", 11), "A");
    EXPECT_NE(linhaFita(QStringLiteral("Autorizado o uso da NFe")), nullptr);
    EXPECT_NE(linhaFita(QStringLiteral("Início do Envio da NFe a SEFAZ")), nullptr);
    // The NF-e's first print is its PDF, fetched and opened.
    ASSERT_EQ(abertos.size(), 1);
    // Only the end of the path is compared because the folder is the session's own.
    EXPECT_TRUE(abertos[0].endsWith(kChaveNFe + QStringLiteral(".pdf")));
}

// ---- Resend and resolve -----------------------------------------------------------------------

TEST_F(PdvEnvio, ReenvioPeloQueOManagerMostra) {
    // The manager's word decides the course. Unknown leads to a full send, AUTORIZADA and
    // CANCELADA are copied to the row, and ENVIADA is resolved. For example, a coupon in P that
    // the manager shows as ENVIADA with code 105 writes "Resolvendo...", receives the scripted 100
    // and ends in A with a true result.
    const struct {
        const char* caso;
        const char* noManager;  // the manager's word; empty: it does not know the key
        const char* situacaoAntes;
        bool resultado;
        const char* situacaoDepois;
        const char* linha;
    } casos[] = {
        // First, while the manager knows no document of the coupon.
        {"desconhecido", "", "P", true, "A", "Início do Envio da NFCe a SEFAZ"},
        {"autorizado lá", "AUTORIZADA", "P", true, "A",
         "O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"cancelado lá", "CANCELADA", "A", false, "C",
         "O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."},
        {"pendente lá", "ENVIADA", "P", true, "A", "Resolvendo..."},
    };
    for (const auto& c : casos) {
        // The cancellation reason is emptied as well, so the text checked after the CANCELADA row
        // must come from that resend.
        base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = '%1', cancelamento_motivo = null"
                                 " where id_cupom = 10")
                      .arg(QLatin1String(c.situacaoAntes)));
        fita->Clear();
        // An empty word plants nothing, which is what leaves the key unknown to the manager.
        if (*c.noManager != '\0') {
            edocfake::Documento d = documento(c.noManager, "100", "Autorizado o uso da NF-e");
            // The document is built with code 100, which would contradict a pending word, so code
            // and reason are replaced. The outcome is scripted separately and is used only when
            // the console asks to resolve.
            if (QLatin1String(c.noManager) == u"ENVIADA") {
                d.cstat = QStringLiteral("105");
                d.motivo = QStringLiteral("Lote em processamento");
                (*manager)->roteiroResolucao(kChave, documento("AUTORIZADA", "100", "Autorizado o uso da NF-e"));
            }
            if (QLatin1String(c.noManager) == u"CANCELADA") d.dtCancelamento = QStringLiteral("18/12/2026 12:00:00");
            guarda(d);
        }
        EXPECT_EQ(console->ReenviarNFCe(10, fita.get(), forma(1, "Normal"), QStringLiteral("caixa7"),
                                        TTipoEnvioNFCe::teNFCE, 0),
                  c.resultado)
            << c.caso;
        EXPECT_EQ(cupom("situacao"), c.situacaoDepois) << c.caso;
        EXPECT_NE(linhaFita(QString::fromUtf8(c.linha)), nullptr) << c.caso;
        // The manager's document has no reason or user, so the row receives a fixed reason and the
        // user passed to ReenviarNFCe. The date changes form on the way: "18/12/2026 12:00:00" is
        // stored as 2026-12-18 12:00:00.
        if (QLatin1String(c.noManager) == u"CANCELADA") {
            EXPECT_EQ(cupom("cancelamento_motivo"), "Cancelamento da NFCe");
            EXPECT_EQ(cupom("cancelamento_user"), "caixa7");
            EXPECT_EQ(cupom("cancelamento_data"), "2026-12-18 12:00:00");
        }
    }
    // Without a stored key nothing is asked.
    base.exec(QStringLiteral("update orbex_pdv.cupom set chave_acesso = null where id_cupom = 10"));
    // Requests to all paths are counted, so a mere query about the key would fail the test too.
    const auto antes = (*manager)->pedidos().size();
    EXPECT_FALSE(console->ReenviarNFCe(10, fita.get(), forma(1, "Normal"), QStringLiteral("caixa7"),
                                       TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ((*manager)->pedidos().size(), antes);
}

TEST_F(PdvEnvio, FalhasDaResolucaoQueDescartamEQueNao) {
    // The manager reports these failures in the body of an HTTP 200 answer, as EXCEPTION, class
    // and message parted by bars. The class decides: the general one discards the document, while
    // the stand-by one keeps it and raises exceptionStandBy so the caller can tell the two apart.
    const struct {
        const char* resposta;
        bool descarta;
        bool standBy;
    } casos[] = {
        {"EXCEPTION|EspdManNFCeException|Falha de comunicação com a SEFAZ", true, false},
        {"EXCEPTION|EspdManNFCeStandByException|Manager em stand-by", false, true},
    };
    for (const auto& c : casos) {
        edocfake::Documento d = documento("ENVIADA", "105", "Lote em processamento");
        // The manager has to show a pending word, or the console would refuse before reaching the
        // queued answer.
        guarda(d);
        base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'P' where id_cupom = 10"));
        (*manager)->enfileiraResposta("/ManagerAPIWeb/nfce/resolve", {200, c.resposta});
        const auto descartesAntes = (*manager)->descartadas().count(kChave);
        fita->Clear();
        console->ResolverNFCe(10, kChave, fita.get(), TTipoEnvioNFCe::teNFCE);
        EXPECT_EQ((*manager)->descartadas().count(kChave) > descartesAntes, c.descarta) << c.resposta;
        EXPECT_EQ(console->exceptionStandBy, c.standBy) << c.resposta;
        // Either failure returns the coupon from P to D, whether or not the document was
        // discarded.
        EXPECT_EQ(cupom("situacao"), "D") << c.resposta;
        // The closing rule is written even when resolving fails, so the tape's block is always
        // ended in these cases.
        EXPECT_EQ(textosFita().last(), "   ----------------------------------------");
    }
    // A coupon the manager shows authorised is not resolved.
    guarda(documento("AUTORIZADA", "100", "Autorizado o uso da NF-e"));
    // The two failures above already left resolve requests on record, so the check is that the
    // number does not grow.
    const auto antes = manager->pedidosA("/ManagerAPIWeb/nfce/resolve").size();
    fita->Clear();
    console->ResolverNFCe(10, kChave, fita.get(), TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(manager->pedidosA("/ManagerAPIWeb/nfce/resolve").size(), antes);
    EXPECT_NE(linhaFita(QStringLiteral("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou "
                                       "Recebido podem ser resolvidos!")),
              nullptr);
}

// ---- Cancellation ---------------------------------------------------------------------------

class PdvCancelamento : public PdvEnvio {
protected:
    // The base SetUp must run first because it creates the coupon rows and the manager used here.
    // Row and manager then agree that the coupon is authorised. The creation time is fixed so that
    // a cash closing can be placed after it.
    void SetUp() override {
        PdvEnvio::SetUp();
        base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = 'A', criacao_data = timestamp '2026-12-18 10:29:00'"
                                 " where id_cupom = 10"));
        guarda(documento("AUTORIZADA", "100", "Autorizado o uso da NF-e"));
    }
    void cancelar() {
        console->CancelarNFCe(10, kChave, QStringLiteral("Cliente desistiu da compra"), fita.get(), QStringLiteral("caixa7"),
                              TTipoEnvioNFCe::teNFCE);
    }
};

TEST_F(PdvCancelamento, ConfirmadaGravaOProtocolo) {
    cancelar();
    const auto pedidos = manager->pedidosA("/ManagerAPIWeb/nfce/cancela");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("ChaveNota")), kChave);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Justificativa")), "Cliente desistiu da compra");
    // The cancel call passes neither the CNPJ nor the group, so the console has to supply both
    // from its own parameters.
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CNPJ")), "11222333000181");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Grupo")), "LOJA");
    edocfake::Documento d;
    ASSERT_TRUE((*manager)->documento(kChave, d));
    EXPECT_EQ(cupom("situacao"), "C");
    EXPECT_EQ(cupom("cancelamento_protocolo"), d.protocoloCancelamento);
    EXPECT_EQ(cupom("cancelamento_motivo"), "Cliente desistiu da compra");
    EXPECT_EQ(cupom("cancelamento_user"), "caixa7");
    EXPECT_EQ(cupom("situacao_ws_offline"), "P");
    const auto* linha = linhaFita(QStringLiteral("Evento Registrado e Vinculado a NFCe!"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->color, ui::clGreen);
    // The routine must end the transaction it opened; otherwise the next one on this shared
    // connection would start inside it.
    EXPECT_FALSE(Global_Library->DBXConnection.InTransaction());
}

TEST_F(PdvCancelamento, NaoConfirmadaDesfazAMarca) {
    // The refusal carries no key of its own; it is filed under the key given to the script. Its
    // word stays AUTORIZADA because a refused event leaves the document valid.
    edocfake::Documento recusa;
    recusa.situacao = QStringLiteral("AUTORIZADA");
    recusa.cstat = QStringLiteral("573");
    recusa.motivo = QStringLiteral("Rejeição: Duplicidade de evento");
    (*manager)->roteiroCancelamento(kChave, recusa);
    cancelar();
    // The cancellation is marked on the row before the manager answers, and a refusal rolls it
    // back: the situation is A again, and the date and user read as empty because they are null.
    EXPECT_EQ(cupom("situacao"), "A");
    EXPECT_EQ(cupom("cancelamento_data"), "");
    EXPECT_EQ(cupom("cancelamento_user"), "");
    const auto* linha = linhaFita(QStringLiteral("Rejeição: Duplicidade de evento"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->color, ui::clRed);
    EXPECT_FALSE(Global_Library->DBXConnection.InTransaction());
}

TEST_F(PdvCancelamento, RecusadaAposOFechamentoDoCaixaOuForaDeAutorizada) {
    // The closing at 18:00 on point of sale 7 comes after the coupon's creation at 10:29, so the
    // coupon belongs to a cash period already closed.
    base.exec(QStringLiteral("insert into orbex_pdv.fechamento values (1, 7, timestamp '2026-12-18 18:00:00', 'gerente')"));
    // The message is shown and EAbort still reaches the caller, unlike the refusals below, which
    // warn and return normally.
    EXPECT_THROW(cancelar(), db::EAbort);
    EXPECT_EQ(seam.Texts(), (QStringList{"Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."}));
    EXPECT_EQ(cupom("situacao"), "A");
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/cancela").empty());
    EXPECT_FALSE(Global_Library->DBXConnection.InTransaction());

    // The closing is still in the table, yet these calls neither throw nor mention it. The
    // situation is therefore checked before the closing.
    for (const char* situacao : {"D", "P", "C"}) {
        // The seam keeps earlier messages, and the comparison below is with the whole list.
        seam.messages.clear();
        base.exec(QStringLiteral("update orbex_pdv.cupom set situacao = '%1' where id_cupom = 10").arg(QLatin1String(situacao)));
        cancelar();
        EXPECT_EQ(seam.Texts(), (QStringList{"Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                                             "eletrônica na situação \"Autorizada\"!"}))
            << situacao;
        EXPECT_EQ(cupom("situacao"), QLatin1String(situacao));
    }
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/cancela").empty());
}

// ---- Voiding, prints, e-mail, XML ------------------------------------------------------------

TEST_F(PdvEnvio, InutilizacaoPelaResposta) {
    // With the check argument true, the call returns only on success; 102 is the code for a voided
    // range.
    const edoc::TRetornoManager r = console->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("600"),
                                                            QStringLiteral("610"), QStringLiteral("Numeração pulada no caixa 7"),
                                                            true, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.codigoRetorno, "102");
    EXPECT_FALSE(r.protocolo.isEmpty());
    const auto pedidos = manager->pedidosA("/ManagerAPIWeb/nfce/inutiliza");
    ASSERT_EQ(pedidos.size(), 1u);
    // The year goes out as two digits taken from today's date, so the expected value is read from
    // the clock as well.
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Ano")), QDate::currentDate().toString(QStringLiteral("yy")));
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CNPJ")), "11222333000181");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("NFIni")), "600");

    (*manager)->enfileiraResposta("/ManagerAPIWeb/nfce/inutiliza",
                                  {200, "135260000000001|241|Rejeição: Um número da faixa já foi utilizado"});
    // The answer is protocol, code and reason parted by bars. Code 241 is not a success, so the
    // checked call throws, and the exception carries only the third part. The ADD_FAILURE line is
    // reached only if nothing was thrown.
    try {
        console->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("600"), QStringLiteral("610"), QStringLiteral("x"), true,
                                TTipoEnvioNFCe::teNFCE);
        ADD_FAILURE() << "a rejeição não foi levantada";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Rejeição: Um número da faixa já foi utilizado");
    }
    // Without the check the caller reads the record.
    (*manager)->enfileiraResposta("/ManagerAPIWeb/nfce/inutiliza",
                                  {200, "135260000000001|241|Rejeição: Um número da faixa já foi utilizado"});
    EXPECT_EQ(console->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("600"), QStringLiteral("610"), QStringLiteral("x"),
                                      false, TTipoEnvioNFCe::teNFCE)
                  .descricaoRetorno,
              "Rejeição: Um número da faixa já foi utilizado");
}

TEST_F(PdvEnvio, CadaTipoDeImpressao) {
    guarda(documento("AUTORIZADA", "100", "Autorizado o uso da NF-e"));
    // Tipo "R" is the second copy and "I" the first print. A first print under "E" or "P" produces
    // nothing, while "L" hands one file to the local printer for either type. "E" with "R" prints
    // through the manager's nfce family, and "P" with "R" through printmanager.
    const struct {
        const char* forma;
        const char* tipo;
        const char* impressao;  // the manager's print family, or none
        int abertos, impressos;
    } casos[] = {
        {"E", "R", "nfce", 0, 0}, {"E", "I", "", 0, 0}, {"P", "R", "printmanager", 0, 0},
        {"P", "I", "", 0, 0},     {"L", "R", "", 0, 1}, {"L", "I", "", 0, 1},
    };
    for (const auto& c : casos) {
        base.exec(QStringLiteral("update orbex_pdv.pdv set forma_impressao = '%1' where sequencial_pdv = 7")
                      .arg(QLatin1String(c.forma)));
        // The print form was just changed in the database, so the parameters are set again for the
        // console to take it up.
        console->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
        const auto antes = (*manager)->impressoes().size();
        abertos.clear();
        impressos.clear();
        console->ImprimirNFe_NFCeManagerEdoc(QStringLiteral("10"), kChave, TTipoEnvioNFCe::teNFCE, QLatin1String(c.tipo));
        const auto impressoes = (*manager)->impressoes();
        if (*c.impressao == '\0') {
            EXPECT_EQ(impressoes.size(), antes) << c.forma << c.tipo;
        } else {
            ASSERT_EQ(impressoes.size(), antes + 1) << c.forma << c.tipo;
            EXPECT_EQ(impressoes.back().familia, QLatin1String(c.impressao));
            EXPECT_EQ(impressoes.back().chave, kChave);
            if (QLatin1String(c.impressao) == u"nfce") {
                // Only the nfce family is checked for a printer name, the one configured for this
                // point of sale.
                EXPECT_EQ(impressoes.back().impressora, "Balcão");
            }
        }
        EXPECT_EQ(abertos.size(), c.abertos) << c.forma << c.tipo;
        EXPECT_EQ(impressos.size(), c.impressos) << c.forma << c.tipo;
    }
    // The second copy says so; a first print of "L" does not.
    QStringList imprime;
    for (const auto& p : manager->pedidosA("/ManagerAPIWeb/nfce/imprime")) imprime << QString::fromStdString(p.alvo);
    // Three of the six rows reach this path: E with R, L with R and L with I, in table order. The
    // L requests ask for a url, which is why they leave no print at the manager but do yield a
    // file.
    ASSERT_EQ(imprime.size(), 3);
    EXPECT_TRUE(imprime[0].contains(QStringLiteral("&quantidade=1&TextoLivre=SEGUNDA%20VIA")));
    EXPECT_TRUE(imprime[1].endsWith(QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA")));
    EXPECT_TRUE(imprime[2].endsWith(QStringLiteral("&url=1")));
    // The preview asks the NF-e path for the PDF.
    abertos.clear();
    console->PreviewNFCe(kChave, fita.get());
    // The preview uses the nfe path although the key belongs to an NFC-e, so it does not add to
    // the three requests counted above.
    ASSERT_EQ(manager->pedidosA("/ManagerAPIWeb/nfe/imprime").size(), 1u);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(kChave + QStringLiteral(".pdf")));
}

TEST_F(PdvEnvio, EmailEXmlDoCupom) {
    // With no address the routine returns at once: no request is made and not even an opening line
    // reaches the tape.
    console->EnviarEmailNFCe(10, QString(), kChave, fita.get(), TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(manager->pedidosA("/ManagerAPIWeb/nfce/email").empty());
    EXPECT_TRUE(fita->Lines().empty());

    console->EnviarEmailNFCe(10, QStringLiteral("cliente@exemplo.com.br"), kChave, fita.get(), TTipoEnvioNFCe::teNFCE);
    const auto emails = manager->pedidosA("/ManagerAPIWeb/nfce/email");
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_TRUE(emails[0].textoInteiro);
    EXPECT_EQ(emails[0].campo(QStringLiteral("EmailDestinatario")), "cliente@exemplo.com.br");
    EXPECT_EQ(emails[0].campo(QStringLiteral("ChaveNota")), kChave);
    EXPECT_NE(linhaFita(QStringLiteral("E-mail enviado para: cliente@exemplo.com.br")), nullptr);

    // The authorised XML lands in the session's folder; the user declines to see it.
    edocfake::Documento d = documento("AUTORIZADA", "100", "Autorizado o uso da NF-e");
    guarda(d);
    // The answer must be queued before the call, because the question is asked inside it.
    seam.AnswerMessage(ui::mrNo);
    console->RecuperarXMLNFCe(kChave, fita.get(), 10, TTipoEnvioNFCe::teNFCE);
    // The folder name is joined directly to the key, so it must already end with its separator.
    QFile arquivo(console->GetNomeDiretorioTemp() + kChave + QStringLiteral(".xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()), d.xml);
    EXPECT_EQ(seam.Texts().last(), "Deseja visualizar o arquivo XML referente ao cupom nº 10?");
    // The file is saved before the question is asked, so declining only skips the viewer.
    EXPECT_TRUE(abertos.isEmpty());
    // A key that is not authorised has no XML to recover.
    d.situacao = QStringLiteral("CANCELADA");
    // Storing the same key again replaces the authorised document, so the next recovery finds a
    // cancelled one. The file saved earlier plays no part, since the check reads the tape.
    guarda(d);
    console->RecuperarXMLNFCe(kChave, fita.get(), 10, TTipoEnvioNFCe::teNFCE);
    EXPECT_NE(linhaFita(QStringLiteral("Não foi possível recuperar o xml.")), nullptr);
}

}  // namespace
