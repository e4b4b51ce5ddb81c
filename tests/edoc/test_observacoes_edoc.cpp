// The observations of the console's notes (shipping-list tab) on a clone of the demo
// plant: one note in typing written without a question, several with Yes and No, a
// selection refused, and one holding authorised or cancelled notes opened read-only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/observacao/U_eDocObservacao.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The semicolon and ampersand are compared literally after the save, so a write that cuts or
// escapes either one fails the tests.
const QString kTexto = QStringLiteral("Entregar na doca 2; carga refrigerada & lacrada");

// Each test seeds a shipping list with romaneio(), lets abre() run the console and its dialog as
// two nested scripted modals, then checks the database through textos() and the user's messages
// through mensagens().
class Observacoes : public ::testing::Test {
public:
    void SetUp() override { console = ui::Create<TF_eDoc>(nullptr); }
    // Tests also call this by hand between rounds. Resetting F_eDoc keeps the framework's own call
    // from freeing the same form twice; `console` still points at the old form, so it must be
    // assigned anew before its next use.
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // A shipping list whose notes have the given situations, numbered from 5001.
    void romaneio(const QStringList& situacoes) {
        // The ids are fixed, so a second call in one test would repeat them; the read-only test
        // deletes these rows first.
        base.exec(QStringLiteral(
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"));
        // The second situation, for example, becomes NF-e 994002 with number 5002, created two
        // seconds ahead of now, so order by id is the order of the list. Each note starts with
        // 'antes', which marks it as unwritten.
        for (int n = 1; n <= situacoes.size(); ++n)
            base.exec(QStringLiteral(
                          "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie,"
                          "  especie, situacao, forma_emissao, data_criacao) values (%1, 1, %2, '1', 'NFE', '%3', 1,"
                          "  now() + %4 * interval '1 second');"
                          "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                          "  id_nota_fiscal, sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida,"
                          "  observacoes_corpo) values (%1, 1, %2, %1, 990001, 990001, 26501, date_trunc('day', now()),"
                          "  'antes');")
                          .arg(994000 + n)
                          .arg(5000 + n)
                          .arg(situacoes[n - 1])
                          .arg(n));
        InsereClausulaIn(14, 990001.0);
    }

    // Ticks every note, clicks "Observações" and drives the dialog.
    void abre(const std::function<void(TF_eDocObservacao&)>& dialogo) {
        // Nothing runs here until gerenciarRomaneio() below shows the console. The inner handler
        // has to be in place before the button is clicked, because that click opens the dialog.
        seam.OnShowModal([this, dialogo](QWidget&) {
            console->b_SelecionarTodosClick(nullptr);
            seam.OnShowModal([dialogo](QWidget& w) {
                auto& d = static_cast<TF_eDocObservacao&>(w);
                d.FormShow(&d);
                dialogo(d);
                return int(ui::mrOk);
            });
            // Taken just before the click, so mensagens() leaves out earlier messages, including
            // the question of a previous round on the same seam.
            primeira = seam.messages.size();
            console->btnObservacoesRomaneio->click();
            return int(ui::mrOk);
        });
        console->gerenciarRomaneio();
    }

    static void escreveEGrava(TF_eDocObservacao& d) {
        d.DBMemo1->SetText(kTexto);
        d.B_Grava->click();
    }

    // Joins the notes by id, as in 'antes|antes|antes', and splits them again; this works while no
    // text contains '|'. string_agg skips nulls, so a note with a null text would shorten the
    // list.
    QStringList textos() const {
        return base.scalar(QStringLiteral("select string_agg(observacoes_corpo, '|' order by id_nota_fiscal)"
                                          " from orbex_mat.nota_saida where sequencial_romaneio = 990001"))
            .toString()
            .split(u'|');
    }
    QStringList mensagens() const {
        QStringList t;
        for (size_t i = primeira; i < seam.messages.size(); ++i) t << seam.messages[i].text;
        return t;
    }

    // Declared before the session and the manager that use it, so it is destroyed after them.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    size_t primeira = 0;
};

// Compared in full, carriage return included: any change of wording in the console must be
// repeated here.
const QString kPergunta = QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em "
                                         "todas NFe´s selecionadas.\rCofirma a operação?");

TEST_F(Observacoes, UmaNotaEmDigitacaoGravaSemPergunta) {
    romaneio({"D"});
    QString carregado;
    // Starts at the opposite of the expected value, so the check fails if the dialog never opens.
    bool somenteLeitura = true;
    abre([&](TF_eDocObservacao& d) {
        carregado = d.DBMemo1->Text();
        somenteLeitura = d.DBMemo1->ReadOnly();
        escreveEGrava(d);
    });
    EXPECT_EQ(carregado, "antes");
    EXPECT_FALSE(somenteLeitura);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
    EXPECT_EQ(textos(), QStringList{kTexto});
}

TEST_F(Observacoes, TresNotasComSimGravamEmTodasComNaoEmNenhuma) {
    romaneio({"D", "D", "D"});
    // The answer is set beforehand because the question comes up inside abre(), during the save
    // click.
    seam.AnswerMessage(ui::mrNo);
    abre(escreveEGrava);
    EXPECT_EQ(mensagens(), QStringList{kPergunta});
    EXPECT_EQ(textos(), (QStringList{"antes", "antes", "antes"}));
    // The Yes round needs a new console and key 14 again, but not new notes: the No round left
    // them unchanged.
    TearDown();
    console = ui::Create<TF_eDoc>(nullptr);
    InsereClausulaIn(14, 990001.0);
    seam.AnswerMessage(ui::mrYes);
    abre(escreveEGrava);
    EXPECT_EQ(mensagens(), QStringList{kPergunta});
    EXPECT_EQ(textos(), (QStringList{kTexto, kTexto, kTexto}));
}

TEST_F(Observacoes, AutorizadaEDigitacaoRecusadas) {
    romaneio({"A", "D"});
    bool abriu = false;
    abre([&](TF_eDocObservacao&) { abriu = true; });
    EXPECT_FALSE(abriu);
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")});
}

// A cancelled note makes the difference: authorised with typing is refused in the test above,
// while either of them beside a cancelled one opens the dialog read-only.
TEST_F(Observacoes, ComCanceladaAbreSomenteLeituraENaoGrava) {
    // Also when the current row is the note in typing: the selection holds others.
    for (const QStringList& situacoes : {QStringList{"A", "C"}, QStringList{"D", "C"}}) {
        SCOPED_TRACE(situacoes.join(u',').toStdString());
        TearDown();
        // Outgoing notes go first because they carry the ids of the NF-e, the order and the
        // shipping list deleted after them.
        base.exec(QStringLiteral("delete from orbex_mat.nota_saida where id_nota_fiscal > 994000;"
                                 "delete from orbex_nfe.nota_fiscal where id_nota_fiscal > 994000;"
                                 "delete from orbex_ven.pedido where sequencial_pedido = 990001;"
                                 "delete from orbex_ven.romaneio where sequencial_romaneio = 990001;"
                                 "delete from orbex.clausula_in;"));
        console = ui::Create<TF_eDoc>(nullptr);
        romaneio(situacoes);
        bool somenteLeitura = false;
        bool gravaLiberado = true;
        abre([&](TF_eDocObservacao& d) {
            somenteLeitura = d.DBMemo1->ReadOnly();
            gravaLiberado = d.B_Grava->isEnabled();
            d.B_Grava->click();
        });
        EXPECT_TRUE(somenteLeitura);
        EXPECT_FALSE(gravaLiberado);
        EXPECT_EQ(textos(), (QStringList{"antes", "antes"}));
    }
}

}  // namespace
