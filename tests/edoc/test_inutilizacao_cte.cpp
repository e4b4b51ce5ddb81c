// The voiding of CT-e number ranges from the console's CT-e tab, against the stand-in
// e-doc manager, headless with the scripted seam. The demo's fleet (entity 995001,
// company 1's CNPJ) is the carrier that issues the company's CT-e.
//
//   request     the six lines of "arquivo" in their order, the emitter's cookie, the
//               stored row with its protocol, company, emitter and user, atop the list
//   checks      empty fields, no emitter, a reversed range, the reason's length
//   refusals    "Rejeição" beside "|102|", "EXCEPTION": the text after the second
//               comma, nothing stored
//   emitter     the default emitter only for the company's own CNPJ; another carrier
//               typed by code is stored without company; a non-carrier code is no emitter

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/U_Inutilizacao_CTe.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// Used both to read back the recorded requests and to queue prepared replies, so it has to match
// the path the dialog posts to. With a different path the counts would stay at zero and a queued
// refusal would not reach the dialog.
const std::string kCaminho = "/ManagerAPIWeb/cte/inutiliza";

// The defaults form a range the dialog accepts, so a test that changes one member knows which
// check produced the message. The numbers and the series are QVariant because a null QVariant
// stands for a field left empty; 0 or an empty text would be a different input.
struct Faixa {
    QVariant serie = QStringLiteral("1");
    QVariant inicial = 1300;
    QVariant final_ = 1305;
    QString motivo = QStringLiteral("Numeração de CT-e pulada");
};

// GoogleTest builds the members before SetUp and destroys them after TearDown, so the form is
// created and freed while the database, the seam and the manager exist. A test calls inutiliza()
// once per voiding and then reads the outcome from mensagens(), linhas() and the manager's
// recorded requests.
class InutilizacaoCTe : public ::testing::Test {
public:
    void SetUp() override {
        // The table is emptied so that linhas() counts the test's own rows. 996101 gets both an
        // entity row and a carrier row with gerar_conhecimento_transporte at 1; 996102 gets the
        // entity row alone, which makes it a valid code that is still no emitter.
        base.exec(QStringLiteral(
            "delete from orbex_fis.cte_inutilizacao;"
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj) values"
            "  (996101, 996101, 'Transportes Rota Sul Ltda', 'J', '55666777000188'),"
            "  (996102, 996102, 'Cliente Sem Frota Ltda', 'J', '66777888000199');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc,"
            "  gerar_conhecimento_transporte) values (996101, 996101, 'Transportes Rota Sul Ltda', '55666777000188', 1);"));
        InsereClausulaIn(15, 995002.0);
        console = ui::Create<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // The field tests free and recreate the form themselves, so it is freed through the global
        // and not through a pointer that may be older. The global is then cleared so that the next
        // fixture does not see a freed form.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // Opens the console on the CT-e tab and runs `noDialogo` in the dialog "Inutiliza"
    // opens; `faixa`, when given, is typed and "Inutilizar" clicked first.
    void inutiliza(std::optional<Faixa> faixa, const std::function<void(TF_Inutilizacao_CTe&)>& antes = {},
                   const std::function<void(TF_Inutilizacao_CTe&)>& depois = {}) {
        // Two modal windows are nested: the outer script runs when gerenciarCTe() shows the
        // console, the inner one when the button opens the voiding dialog. The inner script has to
        // be registered before the click, because the dialog opens and closes inside that click.
        // Both hold copies of the arguments.
        seam.OnShowModal([this, faixa, antes, depois](QWidget&) {
            seam.OnShowModal([this, faixa, antes, depois](QWidget& w) {
                auto& d = static_cast<TF_Inutilizacao_CTe&>(w);
                // The script calls FormShow itself, before anything reads or fills the dialog, so
                // the emitter and the datasets it prepares are in place for what follows.
                d.FormShow(&d);
                // Runs after FormShow and before the fields are typed, so an emitter changed here
                // replaces the default and is the one in force at the click.
                if (antes) antes(d);
                if (faixa) {
                    // There is no Append here: the values go into the record the dialog already
                    // has open after FormShow, the same kind of empty record it offers again after
                    // a successful voiding.
                    db::Query& q = d.Q_inutilizacaoCTe;
                    q.FieldByName(QStringLiteral("SERIE")).SetValue(faixa->serie);
                    q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(faixa->inicial);
                    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(faixa->final_);
                    q.FieldByName(QStringLiteral("MOTIVO")).SetAsString(faixa->motivo);
                    // Marks where this click's messages begin. The seam keeps the messages of
                    // earlier cases in the same test, and without the mark index 0 of mensagens()
                    // would not be this click's confirmation question.
                    primeira = seam.messages.size();
                    d.B_Grava->click();
                }
                // The dialog is still open at this point, so its controls and datasets can be
                // read; what a test needs from them must be copied out here.
                if (depois) depois(d);
                return int(ui::mrOk);
            });
            console->btnInutiliza->click();
            return int(ui::mrOk);
        });
        console->gerenciarCTe();
    }

    // Texts since the last click, in the order shown: index 0 is the confirmation question and
    // index 1 the outcome.
    QStringList mensagens() const {
        QStringList t;
        for (size_t i = primeira; i < seam.messages.size(); ++i) t << seam.messages[i].text;
        return t;
    }
    int linhas() const { return base.scalar(QStringLiteral("select count(*) from orbex_fis.cte_inutilizacao")).toInt(); }

    // Destruction runs in reverse order, so the manager, which is built on the database, goes
    // before it.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    size_t primeira = 0;
};

TEST_F(InutilizacaoCTe, PedidoDoEmitentePadraoELinhaGravadaNoTopoDaLista) {
    QStringList tela;
    inutiliza(Faixa{}, {}, [&](TF_Inutilizacao_CTe& d) {
        tela << d.edtEmitente->Text() << d.lblNomeEmitente->Caption();
        d.Q_InutilizacoesCTe.First();
        tela << d.Q_InutilizacoesCTe.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString();
        // A new empty record follows, for the same emitter.
        tela << d.Q_inutilizacaoCTe.FieldByName(QStringLiteral("SERIE")).AsString()
             << d.Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).AsString();
    });
    // The assertion stops the test when the count is not one, because the following lines index
    // element 0; the dialog's messages are printed to tell why nothing was sent.
    const auto pedidos = manager.pedidosA(kCaminho);
    ASSERT_EQ(pedidos.size(), 1u) << mensagens().join(u'|').toStdString();
    ASSERT_EQ(pedidos[0].campos.size(), 1u);
    EXPECT_EQ(pedidos[0].campos[0].first, "arquivo");
    // The whole list is compared, so a line out of order, an extra line or a line break at the
    // end, which would split into an added empty item, fails. The year has two digits padded with
    // zero: 2009 would give "Ano=09".
    EXPECT_EQ(pedidos[0].campos[0].second.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Ano=%1").arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0')),
                           "cnpj=11222333000181", "Serie=1", "CTIni=1300", "CTFin=1305",
                           QStringLiteral("Justificativa=Numeração de CT-e pulada")}));
    const QString cookie = QString::fromStdString(pedidos[0].cabecalho("Cookie"));
    // Compared up to "grupo=" because the group's value is not fixed by this test.
    EXPECT_TRUE(cookie.startsWith(QStringLiteral("ManagerAPIWeb=cnpj=11222333000181&grupo="))) << cookie.toStdString();

    db::Query q(*sessao);
    // Reads the table through the fixture's own session and not through the dialog's datasets, so
    // the check covers what was stored and not just what the dialog displays.
    q.SQL = {QStringLiteral("select serie, numero_inicial, numero_final, motivo, codigo_empresa, numero_protocolo,"
                            " id_entidade_emit, usuario_criacao, data_criacao from orbex_fis.cte_inutilizacao")};
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("serie")).AsString(), "1");
    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_inicial")).AsInteger(), 1300);
    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_final")).AsInteger(), 1305);
    EXPECT_EQ(q.FieldByName(QStringLiteral("motivo")).AsString(), "Numeração de CT-e pulada");
    EXPECT_EQ(q.FieldByName(QStringLiteral("codigo_empresa")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("id_entidade_emit")).AsInteger(), 995001);
    // Just the start of the protocol is checked, but the full value is kept to compare with the
    // first row of the dialog's list below.
    const QString protocolo = q.FieldByName(QStringLiteral("numero_protocolo")).AsString();
    EXPECT_TRUE(protocolo.startsWith(QStringLiteral("1352600077")));
    EXPECT_FALSE(q.FieldByName(QStringLiteral("usuario_criacao")).AsString().isEmpty());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("data_criacao")).IsNull());
    EXPECT_EQ(mensagens(), (QStringList{"Deseja realmente Inutilizar essa faixa de numeração?",
                                        "Inutilização de número homologado"}));
    // The third item ties the top of the list to the stored row. The empty series with emitter
    // 995001 shows that the record opened after the voiding starts blank yet keeps the emitter.
    EXPECT_EQ(tela, (QStringList{"995001", "Frigorífico Modelo Ltda (Frota)", protocolo, "", "995001"}))
        << tela.join(u'|').toStdString();
}

TEST_F(InutilizacaoCTe, VerificacoesDosCampos) {
    struct Caso {
        const char* nome;
        std::function<void(Faixa&)> muda;
        QString mensagem;  // empty: accepted
        std::function<void(TF_Inutilizacao_CTe&)> antes = {};
    };
    // Every refused case departs from a valid Faixa in one point, so its message can come from one
    // check. An empty std::function in antes makes inutiliza() skip that step.
    const std::vector<Caso> casos = {
        {"sem faixa inicial", [](Faixa& f) { f.inicial = QVariant(); }, "O Campo faixa inicial deve ser preenchido!"},
        {"sem faixa final", [](Faixa& f) { f.final_ = QVariant(); }, "O Campo faixa final deve ser preenchido!"},
        {"sem série", [](Faixa& f) { f.serie = QVariant(); }, "O Campo Série deve ser preenchido!"},
        {"código que não é transportadora", [](Faixa&) {}, "O Emitente deve ser preenchido!",
         [](TF_Inutilizacao_CTe& d) {
             // Setting the value does not leave the field, so the exit handler that looks the code
             // up is called by hand. 996102 exists as an entity but has no carrier row, and the
             // dialog then treats the emitter as empty.
             d.edtEmitente->SetValue(996102);
             d.edtEmitenteExit(d.edtEmitente);
         }},
        {"faixa invertida", [](Faixa& f) { f.inicial = 1306; },
         "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"motivo de 14", [](Faixa& f) { f.motivo = QStringLiteral("12345678901234"); },
         "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
        {"motivo de 15 e faixa de um número", [](Faixa& f) {
             // Both limits at once: 15 characters pass where 14 are refused, and 1300 to 1300 is a
             // valid range of one number, while 1306 to 1305 is reversed.
             f.motivo = QStringLiteral("123456789012345");
             f.final_ = 1300;
         }, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Faixa f;
        caso.muda(f);
        // Rows and requests are compared with their values before the case, so the checks do not
        // depend on what earlier cases left behind.
        const int antes = linhas();
        const size_t pedidosAntes = manager.pedidosA(kCaminho).size();
        inutiliza(f, caso.antes);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(linhas(), antes + 1) << mensagens().join(u'|').toStdString();
        } else {
            // The question comes first even for invalid input: the dialog asks for confirmation
            // and checks the fields afterwards. The unchanged request count below shows that a
            // failed check stops before anything is sent.
            EXPECT_EQ(mensagens(), (QStringList{"Deseja realmente Inutilizar essa faixa de numeração?", caso.mensagem}));
            EXPECT_EQ(linhas(), antes);
            EXPECT_EQ(manager.pedidosA(kCaminho).size(), pedidosAntes);
        }
        // inutiliza() opens the console from the beginning, so each case gets a new form. The one
        // created after the last case is freed by TearDown.
        if (F_eDoc != nullptr) F_eDoc->Free();
        console = ui::Create<TF_eDoc>(nullptr);
    }
}

TEST_F(InutilizacaoCTe, RespostasRecusadasNaoGravamNada) {
    // The first two replies contain "|102|" and must still be refused, so that mark alone does not
    // mean success. In "135|102|,rejeição: série não cadastrada,motivo" the second comma stands
    // before "motivo", and that is all the user sees.
    const struct {
        const char* resposta;
        const char* texto;
    } casos[] = {
        {"EXCEPTION,EspdManCTeException,Falha no certificado |102|", "Falha no certificado |102|"},
        {"135|102|,rejeição: série não cadastrada,motivo", "motivo"},
        {"135|563|,Duplicidade,Já existe pedido de inutilização", "Já existe pedido de inutilização"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        // Queued before the click, since the request is sent within it. The reply carries 200 in
        // every case, so the refusal has to be recognised from the body.
        manager->enfileiraResposta(kCaminho, {200, c.resposta});
        inutiliza(Faixa{});
        // Index 1 follows the confirmation question. value() gives an empty string when there is
        // no second message, so the comparison fails instead of reading past the end.
        EXPECT_EQ(mensagens().value(1).toStdString(),
                  (QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(c.texto)).toStdString());
        EXPECT_EQ(linhas(), 0);
        if (F_eDoc != nullptr) F_eDoc->Free();
        console = ui::Create<TF_eDoc>(nullptr);
    }
}

TEST_F(InutilizacaoCTe, OutraTransportadoraSemEmitentePadraoGravaSemEmpresa) {
    // Company 1's CNPJ matches no carrier: there is no default emitter.
    base.exec(QStringLiteral("update orbex_ven.transportadora set gerar_conhecimento_transporte = 0"
                             " where sequencial_transportadora = 995001;"
                             "insert into orbex_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final,"
                             "  motivo, codigo_empresa, numero_protocolo, id_entidade_emit, data_criacao) values"
                             "  (900001, '2', 10, 11, 'Antiga', 1, '77', 996101, now() - interval '1 day'),"
                             "  (900002, '2', 12, 12, 'Sem protocolo', 1, null, 996101, now()),"
                             "  (900003, '1', 13, 13, 'Da frota', 1, '78', 995001, now())"));
    // Starts at a value other than the expected 0, so the check fails if the script never ran.
    double padrao = -1;
    QStringList lista;
    inutiliza(Faixa{},
              [&](TF_Inutilizacao_CTe& d) {
                  // Read before the other carrier is typed, so it shows the state FormShow left
                  // behind.
                  padrao = d.emitenteDefault();
                  d.edtEmitente->SetValue(996101);
                  d.edtEmitenteExit(d.edtEmitente);
              },
              [&](TF_Inutilizacao_CTe& d) {
                  // Collected in dataset order without sorting, because the order itself is
                  // checked at the end.
                  for (d.Q_InutilizacoesCTe.First(); !d.Q_InutilizacoesCTe.Eof(); d.Q_InutilizacoesCTe.Next())
                      lista << d.Q_InutilizacoesCTe.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsString();
              });
    EXPECT_EQ(padrao, 0);
    ASSERT_EQ(manager.pedidosA(kCaminho).size(), 1u) << mensagens().join(u'|').toStdString();
    EXPECT_TRUE(manager.pedidosA(kCaminho)[0].campo(QStringLiteral("arquivo")).contains(QStringLiteral("cnpj=55666777000188")));
    EXPECT_TRUE(QString::fromStdString(manager.pedidosA(kCaminho)[0].cabecalho("Cookie")).contains(QStringLiteral("cnpj=55666777000188")));
    // Looked up by its first number because the seeded rows carry company 1; the typed carrier is
    // not the company, so the new row has a null company.
    EXPECT_TRUE(base.scalar(QStringLiteral("select codigo_empresa from orbex_fis.cte_inutilizacao where numero_inicial = 1300"))
                    .isNull());
    // That carrier's voidings with a protocol, newest first.
    EXPECT_EQ(lista, (QStringList{"1300", "10"})) << lista.join(u'|').toStdString();
}

}  // namespace
