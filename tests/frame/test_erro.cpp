// The error window: the database's wording of a message, the technical text copied
// for support, the accounting branch with its list of inconsistencies, and the silent
// abort that never reaches it.

#include "src/frame/U_Erro.h"

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

class ErroTest : public ::testing::Test {
protected:
    // The window exists before the handler that shows it is installed; TearDown undoes the two in
    // the opposite order, so no error can be routed to a freed window.
    void SetUp() override {
        Data_Base = base.openSession();
        F_Erro = ui::Create<TF_Erro>(nullptr);
        InstalaTratamentoErros();
    }
    void TearDown() override {
        RemoveTratamentoErros();
        if (F_Erro)
            F_Erro->Free();
        // F_Erro is a global that outlives the fixture, so it must not keep pointing at the freed
        // window.
        F_Erro = nullptr;
        // Drops the fixed clock here and not in the test that sets it, so that it is also removed
        // when that test stops early.
        setServerClock({});
    }

    qint64 count(const QString& sql) { return base.scalar(sql).toLongLong(); }

    // The text of an accounting failure as the posting routines raise it: one line per
    // inconsistency, built by the package's own LINHA.
    QString falhaContabil(const QStringList& linhas) {
        QString texto = QStringLiteral("CTB_ONLINE: lançamento contábil rejeitado");
        // The entries are selects, not finished lines: each is run and its result appended after a
        // line feed. Two selects therefore give three lines, the first being the heading with
        // CTB_ONLINE, the word that leads Translate into the accounting branch.
        for (const QString& linha : linhas)
            texto += QLatin1Char('\n') + base.scalar(linha).toString();
        return texto;
    }

    testsupport::TestDatabase base;
    // Declared after base and so destroyed before it, which closes the session while the test
    // database still exists.
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
};

TEST_F(ErroTest, MostraAMensagemTraduzidaEGuardaATecnica) {
    const QString tecnica = QStringLiteral(
        "ERROR:  duplicate key value violates unique constraint \"pk_acerto\"\nDETAIL:  Key (id_acerto)=(7) already exists.");
    QString lidoNaJanela;
    // The text is read while the window is being shown, which proves that it was filled in before
    // the user would see it.
    seam.OnShowModal([&](QWidget& janela) {
        lidoNaJanela = static_cast<TF_Erro&>(janela).Memo1->Text();
        return int(ui::mrOk);
    });

    // 23505 is PostgreSQL's code for a unique violation. The displayed wording keeps only the
    // constraint name, pk_acerto; the key detail, (id_acerto)=(7), survives in sMensagemTecnica.
    F_Erro->Translate(nullptr, db::EDatabaseError(tecnica, QStringLiteral("23505")));

    // Asserted, not merely expected, because the next line indexes the first element.
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_Erro");
    EXPECT_EQ(lidoNaJanela, QStringLiteral("Registro já cadastrado: já existe um registro com esta chave (pk_acerto)."));
    EXPECT_EQ(F_Erro->sMensagemTecnica, tecnica);
}

TEST_F(ErroTest, CopiaAsInformacoesTecnicas) {
    F_Erro->Translate(nullptr, std::runtime_error("Divisão por zero no cálculo do acerto"));
    // Makes the displayed text differ from the technical one, so the copy shows which source feeds
    // each section. The plain line feed must also come out as a carriage return plus line feed.
    F_Erro->Memo1->SetText(QStringLiteral("Primeira linha\nSegunda linha"));

    F_Erro->Copiarinformaestcnicas1Click(nullptr);

    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\n"
              "Primeira linha\r\nSegunda linha\r\n"
              "\r\n"
              "****** Mensagem Técnica ******\r\n"
              "Divisão por zero no cálculo do acerto\r\n"));
}

TEST_F(ErroTest, MensagemSemTraducaoMostraOProprioTexto) {
    // With no translation to offer, the message serves as both texts, so the two sections of the
    // technical information are identical.
    F_Erro->Translate(nullptr, std::runtime_error("Sequence orbex_pec.sq_x não existe!"));
    EXPECT_EQ(F_Erro->Memo1->Text(), QStringLiteral("Sequence orbex_pec.sq_x não existe!"));
    EXPECT_EQ(F_Erro->InformacoesTecnicas(),
              QStringLiteral("****** Mensagem Exibida ******\r\nSequence orbex_pec.sq_x não existe!\r\n\r\n"
              "****** Mensagem Técnica ******\r\nSequence orbex_pec.sq_x não existe!\r\n"));
}

TEST_F(ErroTest, OkFechaAJanela) {
    // Presses the button while the window counts as open and hands its own ModalResult back as the
    // outcome, the way a real modal run would end.
    seam.OnShowModal([](QWidget& janela) {
        static_cast<TF_Erro&>(janela).SpeedButton1->Click();
        return static_cast<TF_Erro&>(janela).ModalResult();
    });
    F_Erro->Translate(nullptr, std::runtime_error("x"));
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
}

TEST_F(ErroTest, ContabilizacaoComInconsistenciasMostraALista) {
    // A marker value: finding it unchanged at the end shows that the accounting branch returned
    // without storing a new technical message.
    F_Erro->sMensagemTecnica = QStringLiteral("anterior");
    // The later date goes first on purpose. NE-11, of 1 March, can then lead the list only if the
    // rows are sorted and not kept in the order of the message.
    const QString mensagem = falhaContabil(
        {QStringLiteral("select orbex_fis.pkg_inconsistencia_contabil__linha(1, date '2026-03-02', 'NE-10', 'NFE', "
                        "'000123', 'Conta contábil não informada para o CFOP 1.101')"),
         QStringLiteral("select orbex_fis.pkg_inconsistencia_contabil__linha(1, date '2026-03-01', 'NE-11', 'NFE', "
                        "'000124', 'Centro de custo inativo')")});
    // Stays at -1 if the callback never runs, which tells that apart from a list shown with 0
    // rows.
    int linhas = -1;
    QString primeiraChave;
    // Whatever the assertions need is copied out here, because the list window no longer exists
    // once Translate returns and its global pointer is null again.
    seam.OnShowModal([&](QWidget& janela) {
        auto& lista = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(janela);
        linhas = lista.Q_Inconsistencia.RecordCount();
        primeiraChave = lista.Q_Inconsistencia.FieldByName(QStringLiteral("CHAVE")).AsString();
        EXPECT_EQ(lista.Caption(), QStringLiteral("Inconsistências Contábeis"));
        return int(ui::mrCancel);
    });

    F_Erro->Translate(nullptr, db::EDatabaseError(mensagem, QStringLiteral("P0001")));

    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(primeiraChave, "NE-11");  // ordered by date
    // Cleared afterwards; the error window itself was not shown.
    EXPECT_EQ(count("select count(*) from orbex_fis.inconsistencia_contabilizacao_sessao"), 0);
    EXPECT_EQ(F_Erro->sMensagemTecnica, "anterior");
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErroTest, ContabilizacaoSemInconsistenciasNaoMostraNada) {
    // The word alone selects the accounting branch, wherever it stands in the text. With no
    // inconsistency lines after it there is nothing to list, and neither the error window nor a
    // message box takes the list's place.
    F_Erro->Translate(nullptr, db::EDatabaseError(QStringLiteral("falha CTB_ONLINE sem detalhe")));

    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(count("select count(*) from orbex_fis.inconsistencia_contabilizacao_sessao"), 0);
}

TEST_F(ErroTest, PalavraEmMinusculasSegueOCaminhoComum) {
    // The search for the word is case-sensitive: in lower case it is ordinary text, so the error
    // window opens and stores the message.
    F_Erro->Translate(nullptr, std::runtime_error("falha ctb_online na integração"));
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_Erro");
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("falha ctb_online na integração"));
}

TEST_F(ErroTest, ListaLimpaMesmoQuandoFalha) {
    // One inconsistency is enough to get the list shown, and only then does the failing callback
    // below run.
    const QString mensagem = falhaContabil({QStringLiteral(
        "select orbex_fis.pkg_inconsistencia_contabil__linha(2, date '2026-03-02', 'K', 'NFE', '1', 'x')")});
    // The return type is spelled out because a body that only throws would be deduced as void.
    seam.OnShowModal([](QWidget&) -> int { throw std::runtime_error("falha ao mostrar a lista"); });

    // The failure must reach the caller, yet the session rows and the window pointer have to be
    // cleaned up on the way out. A plain runtime_error also shows that the branch is chosen by
    // text, not by exception class.
    EXPECT_THROW(F_Erro->Translate(nullptr, std::runtime_error(mensagem.toStdString())), std::runtime_error);

    EXPECT_EQ(count("select count(*) from orbex_fis.inconsistencia_contabilizacao_sessao"), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(ErroTest, RelatorioDasInconsistencias) {
    // Works whether or not company 4 already exists. The name is stored in mixed case, while the
    // list and its report must show it in capitals, accented letter included.
    base.exec(QStringLiteral("insert into orbex_fis.empresa (codigo_empresa, razao_social) values (4, 'Frigorífico "
                             "Modelo Ltda') on conflict (codigo_empresa) do update set razao_social = excluded.razao_social"));
    {
        // Sets the company on the session the application code uses; the list takes its company
        // name from there.
        db::StoredProc empresa(*Data_Base, QStringLiteral("orbex.pkg_orbex__set_empresa"));
        empresa.AddParam(QStringLiteral("p")).SetAsInteger(4);
        empresa.ExecProc();
    }
    // Pins today to 5 March 2026, which gives the period 05/03/2026 a 05/03/2026. The entry itself
    // is dated 2 March, so the two dates cannot be confused in the report.
    setServerClock([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
    const QString mensagem = falhaContabil({QStringLiteral(
        "select orbex_fis.pkg_inconsistencia_contabil__linha(4, date '2026-03-02', 'NE-10', 'NFE', '000123', "
        "'Conta contábil não informada')")});
    QStringList textos;
    seam.OnShowModal([&](QWidget& janela) {
        auto& lista = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(janela);
        EXPECT_EQ(lista.sEmpresaContabil, QStringLiteral("FRIGORÍFICO MODELO LTDA"));
        EXPECT_EQ(lista.sPeriodoContabil, "05/03/2026 a 05/03/2026");
        // The report has to be prepared inside the callback, the only time the list window is
        // alive.
        const report::PreparedReport relatorio = lista.PreparaRelatorio();
        // With no pages the texts stay empty and the checks below fail normally, instead of asking
        // for a page that does not exist.
        if (relatorio.pageCount() > 0)
            textos = relatorio.pageTexts(0);
        return int(ui::mrCancel);
    });

    F_Erro->Translate(nullptr, std::runtime_error(mensagem.toStdString()));

    // contains() on a string list matches whole entries, so each text must stand in the report as
    // an item of its own.
    EXPECT_TRUE(textos.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(textos.contains(QStringLiteral("FRIGORÍFICO MODELO LTDA")));
    EXPECT_TRUE(textos.contains(QStringLiteral("05/03/2026 a 05/03/2026")));
    EXPECT_TRUE(textos.contains(QStringLiteral("NE-10")));
    EXPECT_TRUE(textos.contains(QStringLiteral("02/03/2026")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Conta contábil não informada")));
}

// Through the platform's exception edge, as a failing handler of any screen reaches it.
TEST_F(ErroTest, AbortoSilenciosoNuncaChegaAJanela) {
    // Guard returns false when its body was cut short by an exception, even one it swallows
    // without a word.
    EXPECT_FALSE(ui::Guard([] { db::Abort(); }));
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_TRUE(seam.messages.empty());

    // The counterpart to the abort: the same route with a real error does open the window, so the
    // silence above is not due to a handler that was never installed. The error carries no code
    // here, so the wording is found from the message alone.
    EXPECT_FALSE(ui::Guard([] { throw db::EDatabaseError(QStringLiteral("division by zero")); }));
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(seam.shownForms[0], "F_Erro");
    EXPECT_EQ(F_Erro->Memo1->Text(), QStringLiteral("Divisão por zero."));
}

TEST_F(ErroTest, TransacaoDeixadaAbertaEhDesfeitaAntesDaMensagem) {
    EXPECT_FALSE(ui::Guard([this] {
        // The division fails with the transaction open and the body never rolls back, so the false
        // InTransaction below can only come from the handling around it.
        Data_Base->StartTransaction();
        db::Query q(*Data_Base);
        q.SQL = QStringList{QStringLiteral("select 1/0")};
        q.Open();
    }));
    EXPECT_FALSE(Data_Base->InTransaction());
    ASSERT_EQ(seam.shownForms.size(), 1u);
    EXPECT_EQ(F_Erro->Memo1->Text(), QStringLiteral("Divisão por zero."));
}

}  // namespace
