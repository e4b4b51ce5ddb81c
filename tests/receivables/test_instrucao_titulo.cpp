// Collection instructions, the approval request and the list operations on the demo
// plant (db/demo/74_titulos_receber.sql and 75_instrucoes_cobranca.sql), driven headless
// through the scripted seam.
//
// Scenario map: 74001 has a protest order already sent in remittance 12; 74005 a
// due-date extension not yet sent, comments by OPERADOR (75001) and SUPERVISOR (75002)
// and two remark lines; 74004 is in dollars. Company 1 lets authors and its collection
// users (SUPERVISOR) delete comments; OPERADOR may delete instructions. Company 2 asks
// approval of manual titles: 75001 pending, 75002 waiting, 75003 approved, 75004
// refused; 74008 is settled. Kind 2 (discount) updates the title, 5 changes the species,
// 7 takes a date, 8 only SUPERVISOR may give. The module's session is "operador".

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/PesquisaTitulos.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "tests/receivables/TituloReceberTeste.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Fixture of the tests that work on one title, and base of the batch screen's fixture. The tests
// look at the data from two sides: daSessao reads through the module's own session, while conta
// does not see what that session has not committed, as
// RelatorioGuardadoDentroDaTransacaoDoChamador shows. Checks that something was really stored
// therefore go through conta or valor.
class InstrucaoTitulo : public testsupport::TituloReceberTeste {
protected:
    // The batch screen is freed before the base class takes down what it set up. The pointer stays
    // null in tests that never create the screen.
    void TearDown() override {
        if (tela != nullptr) tela->Free();
        TituloReceberTeste::TearDown();
    }

    // What the module's own session reads (its scratch rows are its own).
    QVariant daSessao(const QString& sql) const {
        // Returns the first field of the first row, so the statement passed in should give a
        // single value.
        db::Query q(*sessao);
        q.SQL = {sql};
        q.Open();
        return q.Fields(0).Value();
    }
    // A fingerprint of the whole row: any column that changes gives another md5. Tests take it
    // before and after an operation to prove that the title was left alone, without listing its
    // columns.
    QString linhaTitulo(qint64 chave) const {
        return valor(QStringLiteral("select md5(row(t.*)::text) from orbex_fin.titulo_receber t where sequencial_titulo_receber = %1").arg(chave))
            .toString();
    }

    // Runs a handler the way the base form's edge does: a refusal already told the user.
    template <class F>
    static bool executa(F&& f) {
        // EAbort alone is caught, as the sign of a refusal whose message was already shown. Other
        // exceptions, a database error for one, pass through and fail the test instead of looking
        // like a refusal.
        try {
            f();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // The texts of the messages shown so far, in order. They pile up during a test, so a test that
    // compares the whole list after an earlier message must clear seam.messages first, or look at
    // last().
    QStringList textos() const { return seam.Texts(); }

    // Set by the tests of the batch screen and owned by the fixture, which frees it in TearDown.
    TF_Instrucao_Titulo* tela = nullptr;
};

// ---------------------------------------------------------------------------------
// CSV export.

TEST_F(InstrucaoTitulo, ExportaCsvIgualAoArquivoDeReferencia) {
    // The first title's customer has a comma in its name, which forces quotes in the file, and the
    // second was issued at 14:30, which fixes how a date with a time is written. Both numbers
    // start with "CSV-", so the search below finds these two and none of the demo's titles.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.cliente (codigo_cliente, razao_social) values (74901, 'Frigorífico Boi Bom, Ltda');"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,"
        "  codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original,"
        "  data_vencimento, valor, origem, manual, usuario_criacao) values"
        " (74901, 1, 1, 'CSV-1', 74901, 4151, 1, 74002, 1, '2026-03-02', '2026-04-01', '2026-04-01', 1234.50, 'D', 1, 'OPERADOR'),"
        " (74902, 1, 1, 'CSV-2', 26501, 4151, 1, 74002, 1, '2026-03-05 14:30:00', '2026-04-10', '2026-04-10', 980.00, 'D', 1, 'OPERADOR')"));
    lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    lista->DBLookupComboBox1->SetKeyValue(1);
    lista->CheckBox3->SetChecked(true);  // open titles, due or not
    lista->ComboBox1->SetItemIndex(0);
    // The index is set in code, so the test calls the handler itself, and does it before looking
    // for an operator in ComboBox2.
    lista->ComboBox1Change(lista->ComboBox1);
    // The operator is found by its caption, so the test does not depend on its place in the list.
    // A caption that is not there gives -1, which is no selection.
    lista->ComboBox2->SetItemIndex(static_cast<int>(lista->ComboBox2->Items().indexOf(QStringLiteral("Iniciado"))));
    lista->Word_Search->SetText(QStringLiteral("CSV-"));
    lista->B_Pesquisa->Click();
    // The comparison with the reference file makes sense on exactly these two rows, so the test
    // stops here if the search brings anything else.
    ASSERT_EQ(lista->Q_Titulo_Receber.RecordCount(), 2);

    QTemporaryDir pasta;
    // The name goes in without an extension; the file is looked for below with ".csv", which the
    // export has to add itself.
    const QString nome = QDir(pasta.path()).filePath(QStringLiteral("titulos"));
    // The answer to the file dialog must be queued before the click that opens the dialog.
    seam.AnswerFile(nome);
    lista->b_exportar->Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Arquivo gerado !")});
    QFile gerado(nome + QStringLiteral(".csv"));
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    QFile esperado(QStringLiteral(GOLDEN_DIR "/titulos_receber.csv"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // The files are compared byte by byte, so encoding, line ends, quoting, column order and row
    // order all count.
    EXPECT_EQ(gerado.readAll(), esperado.readAll());

    // Nothing listed: no file, and the user is told.
    seam.messages.clear();
    // The file answer is queued for this search as well, so that an export that went ahead would
    // write vazio.csv and be caught by the last check.
    lista->Word_Search->SetText(QStringLiteral("NENHUM-"));
    lista->B_Pesquisa->Click();
    seam.AnswerFile(QDir(pasta.path()).filePath(QStringLiteral("vazio")));
    lista->b_exportar->Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há dados para serem gerados !")});
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("vazio.csv"))));
}

// ---------------------------------------------------------------------------------
// Approval request.

QString textoDoPdf(const QByteArray& pdf) {
    // Turns a stored PDF into text with the external program pdftotext, so that a test can look
    // for words in it. The bytes pass through a temporary folder that goes away with the function.
    // If the file cannot be opened the result is empty, and so it is if the program is not
    // installed; the caller's searches for text then fail.
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("r.pdf"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(pdf);
    // The file is closed before the other program starts, so that the bytes are on disk and not in
    // a buffer when it reads them.
    f.close();
    QProcess p;
    // The last argument "-" sends the text to standard output, where it is read below; -layout
    // keeps the words placed as on the page, so a label stays near its value.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // Waits at most 20 seconds. The result is not looked at: if the program does not finish, the
    // missing text makes the caller's checks fail.
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(InstrucaoTitulo, EnviarAprovacaoGuardaORelatorioEFicaAmarelo) {
    // Opens the list on pending title 75001 of company 2, the company that asks for approval of
    // manual titles.
    abreLista(75001, 2);
    // quandoMostrar registers steps that run when a form of this type is shown, and the value
    // returned is the form's modal result. It must therefore come before the click that opens the
    // form, here B_Altera. The tests below follow the same pattern, also nested for a dialog
    // opened from the detail.
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.B_EnviarAprovacao->Visible());
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
        EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->Color(), 0xE4782Bu);  // pending: blue
        d.B_EnviarAprovacao->Click();
        // This is the whole list, so the question is the one message of a successful sending. No
        // answer was queued, and the question counts as accepted, as the new caption shows.
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?")});
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Retornar Edição"));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).AsString(), QStringLiteral("Aguardando Aprovação"));
        // The row and its colours are refreshed while the form is still open: the waiting state is
        // yellow with black letters, as in CorSituacaoAprovacao for "N".
        EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->Color(), 0x00FFFFu);
        EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->FontColor(), ui::clBlack);
        EXPECT_TRUE(d.DBEdit2->ReadOnly());  // fields locked while waiting
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // "N" is the stored value behind "Aguardando Aprovação". It is read after the form was closed
    // with mrCancel, so the sending had been stored on its own and not by a later save.
    EXPECT_EQ(valor(QStringLiteral("select situacao_aprovacao from orbex_fin.titulo_receber where sequencial_titulo_receber = 75001")).toString(),
              QStringLiteral("N"));
    // The reads below need this row, so the test stops if there is none or more than one.
    ASSERT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")), 1);
    const QString nome1 = valor(QStringLiteral("select nome_relatorio from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")).toString();
    // The report's name starts with "TR", the title's key and an underscore. The test of the
    // failing report looks for leftover files by the same prefix.
    EXPECT_TRUE(nome1.startsWith(QStringLiteral("TR75001_"))) << nome1.toStdString();
    EXPECT_TRUE(nome1.endsWith(QStringLiteral(".PDF")));
    db::Query anexo(*sessao);
    anexo.SQL = {QStringLiteral("select relatorio_aprovacao from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")};
    anexo.Open();
    // The PDF is read back from the table and not from a file, so what is checked is what an
    // approver would get.
    const QString texto = textoDoPdf(anexo.FieldByName(QStringLiteral("relatorio_aprovacao")).AsBytes());
    // Labels and values are looked for one by one, which leaves the page layout free to change.
    // The amounts must appear in Brazilian format, such as 1.850,00.
    for (const char* esperado : {"Título a Receber Manual", "Chave", "75001", "Número", "MAN-501", "Cliente", "26501 - Cláudio Roberto Lemes",
                                 "Valor", "1.850,00", "Mora Diária", "0,61", "Conta Contábil", "4251 - ALUGUEL DE PASTAGEM", "Observação",
                                 "Aluguel de pastagem, retiro Boa Vista.", "TALVENOR Software", "Usuário: OPERADOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The report was written to the private folder only for the time of storing it.
    EXPECT_FALSE(QFile::exists(QDir(PastaArquivosPrivados()).filePath(nome1)));

    // Sent again once the approval workflow gave it back: the one row is replaced.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set situacao_aprovacao = 'P' where sequencial_titulo_receber = 75001;"
                              "update orbex_fin.titulo_receber_anexo set nome_relatorio = 'ANTIGO.PDF', relatorio_aprovacao = 'x'"
                              " where sequencial_titulo_receber = 75001"));
    // The list is created again because the rows were changed behind the module's back; the new
    // detail reads the state "P" and offers the sending once more.
    lista->Free();
    abreLista(75001, 2);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.B_EnviarAprovacao->Click();
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // The count stays at 1: a second sending replaces the title's report and does not add another.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")), 1);
    EXPECT_NE(valor(QStringLiteral("select nome_relatorio from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")).toString(),
              QStringLiteral("ANTIGO.PDF"));
    // The planted report was the single byte 'x', so a length above 1000 proves that the content
    // was replaced too, and not just the name.
    EXPECT_GT(conta(QStringLiteral("select length(relatorio_aprovacao) from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")),
              1000);
}

// The way back from an approved title. The same button serves both directions, and its caption
// tells which one the next click takes.
TEST_F(InstrucaoTitulo, RetornarEdicaoDeAprovadoPerguntaELimpaAprovacao) {
    abreLista(75003, 2);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Retornar Edição"));
        EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->Color(), 0x0F9E00u);
        // No answer is queued, so the question counts as accepted and the approval is removed.
        d.B_EnviarAprovacao->Click();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")});
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).AsString(), QStringLiteral("Pendente"));
        // The fields are open again as soon as the title is pending, without reopening the form.
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // One count with all the conditions: the state goes back to "P" and the approval's user and
    // date are emptied together, so no trace of the old approval stays on a pending title.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 75003"
                                   " and situacao_aprovacao = 'P' and usuario_aprovacao is null and data_aprovacao is null")),
              1);
    // Nothing to store when returning to edit.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
}

// The two states in which the button refuses: a settled title and one already waiting. In both the
// row must stay exactly as it was and no report may be stored.
TEST_F(InstrucaoTitulo, AprovacaoRecusaBaixadoEAguardando) {
    const struct {
        qint64 chave;
        const char* mensagem;
        const char* situacao;
    } casos[] = {
        {74008, "Operação não permitida! O Título já foi baixado.", nullptr},
        {75002, "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e realizar "
                "novas alterações!.",
         "N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        // Clears the messages of the previous case, since the check below expects exactly one.
        seam.messages.clear();
        // The fingerprint is taken before the title is opened, so a change made by opening it
        // would show as well.
        const QString antes = linhaTitulo(c.chave);
        abreLista(c.chave, 2);
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            d.B_EnviarAprovacao->Click();
            return static_cast<int>(ui::mrCancel);
        });
        lista->B_Altera->Click();
        // Stops here when the count is wrong, because the next lines read messages[0].
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
        EXPECT_EQ(linhaTitulo(c.chave), antes);
        // The list is freed and the pointer emptied for the next case, so that lista never points
        // to a form that is gone.
        lista->Free();
        lista = nullptr;
    }
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
}

// A change typed in the title before sending is saved first; answering "No" then leaves
// the title pending with its change stored.
TEST_F(InstrucaoTitulo, EnviarAprovacaoGravaAntesAAlteracaoDigitada) {
    abreLista(75001, 2);
    // The "No" is queued ahead, for the question that the click on B_EnviarAprovacao brings up.
    seam.AnswerMessage(ui::mrNo);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The field is changed through the dataset, which leaves the title with an edit that is
        // not yet saved, as typing would.
        d.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Aluguel de pastagem, retiro Boa Vista e Capão."));
        d.B_EnviarAprovacao->Click();
        EXPECT_EQ(textos().last(), QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"));
        // The caption has not changed, so the refusal did not put the title in the waiting state
        // on the screen either.
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // Both facts are read as one text. In SQL a null part makes the whole concatenation null, so
    // coalesce keeps the observation visible if the state should be empty.
    EXPECT_EQ(valor(QStringLiteral("select observacao || '|' || coalesce(situacao_aprovacao, '') from orbex_fin.titulo_receber"
                                   " where sequencial_titulo_receber = 75001"))
                  .toString(),
              QStringLiteral("Aluguel de pastagem, retiro Boa Vista e Capão.|P"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
}

// The approval's update is committed before the report is stored: a report that cannot
// be stored leaves the title waiting for approval, says why, and keeps the button and the
// row as they were.
TEST_F(InstrucaoTitulo, RelatorioQueFalhaDeixaAAprovacaoGravadaEAvisa) {
    // The fault hits the insert into the report's table and leaves the title's table alone, so the
    // approval's update goes through and the step after it fails.
    testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.titulo_receber_anexo"), QStringLiteral("before insert"));
    abreLista(75001, 2);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.B_EnviarAprovacao->Click();
        // The first message is the question and the second the failure.
        EXPECT_EQ(seam.messages.size(), 2u);
        // The steps return a value, and an ASSERT inside them would not compile because it returns
        // nothing. The count is therefore tested again before messages[1] is read.
        if (seam.messages.size() == 2) {
            EXPECT_TRUE(seam.messages[1].text.startsWith(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ")))
                << seam.messages[1].text.toStdString();
            // The text of the database error is passed on to the user, after the fixed beginning
            // of the message.
            EXPECT_TRUE(seam.messages[1].text.contains(QStringLiteral("falha injetada")));
            EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Error);
        }
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
        // The screen and the database differ on purpose here: the open row does not show "N",
        // while the query after the form is closed finds "N" stored.
        EXPECT_NE(d.MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString(), QStringLiteral("N"));
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(valor(QStringLiteral("select situacao_aprovacao from orbex_fin.titulo_receber where sequencial_titulo_receber = 75001")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
    // The report's file did not stay behind in the private folder.
    const QStringList restos = QDir(PastaArquivosPrivados()).entryList({QStringLiteral("TR75001_*")});
    // A leftover file is listed by name in the failure. The folder must be clean even though the
    // storing was interrupted by an error.
    EXPECT_TRUE(restos.isEmpty()) << restos.join(QLatin1Char(' ')).toStdString();
}

// ---------------------------------------------------------------------------------
// Instructions of one title.

TEST_F(InstrucaoTitulo, InstrucaoEnviadaNaoSeExclui) {
    // The delete button depends on the instruction the cursor is on: one that went out in a
    // remittance can be opened but not deleted, one not yet sent can be deleted.
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // Locate places the cursor on the row whose state the buttons must reflect, so it comes
        // before the checks on them.
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 74001));
        EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("NUMERO_REMESSA")).AsInteger(), 12);
        EXPECT_FALSE(d.b_exclui_instrucao->Enabled());
        EXPECT_TRUE(d.b_modifica_instrucao->Enabled());
        // Ctrl+Del on the grid follows the button.
        d.Exclui2->Click();
        // Nothing is shown, neither a question nor a refusal: with the button disabled the menu
        // item does nothing.
        EXPECT_TRUE(seam.messages.empty());
        // Its bordereau is the bank's.
        EXPECT_TRUE(d.rbBanco->Checked());
        EXPECT_FALSE(d.rbFactoring->Checked());
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // 74005's extension is not sent yet; its visa shows in the list.
    lista->Free();
    // The list was freed just above, so abreLista builds a new one on the other title.
    abreLista(74005);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 75001));
        // The instruction has a visa and is still deletable; the remittance is what locks a row,
        // not the visa.
        EXPECT_TRUE(d.b_exclui_instrucao->Enabled());
        EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("USUARIO_VISTO")).AsString(), QStringLiteral("SUPERVISOR"));
        EXPECT_EQ(d.Q_Instrucao.FieldByName(QStringLiteral("USERNAME")).AsString(), QStringLiteral("SUPERVISOR"));
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

TEST_F(InstrucaoTitulo, AdicionaEModificaSoAObservacaoComMarcador) {
    // The demo's due date is ten days from today, and saving the title moves one that
    // falls on a Saturday or Sunday to the Monday after: a business day here, so that the
    // title's row stays as it was whatever the weekday the suite runs on.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set data_vencimento ="
                              " orbex_fin.pkg_financeiro__vencimento_prorrogado(codigo_empresa, data_vencimento)"
                              " where sequencial_titulo_receber = 74006"));
    abreLista(74006);
    // Taken after the due date was moved above, so the adjustment itself does not count as a
    // change.
    const QString antes = linhaTitulo(74006);
    // Filled inside the dialog's steps and used after it closes. It stays 0 if the dialog never
    // opened, which the ASSERT_GT near the end catches.
    qint64 nova = 0;
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The editor's steps are registered inside the detail's steps, before the click on
        // b_adiciona_instrucao that opens it.
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& e) {
            db::Query& i = d.Q_Instrucao;
            EXPECT_EQ(i.State(), db::DataSetState::Insert);
            EXPECT_TRUE(e.DBEdit1->Enabled());
            EXPECT_FALSE(e.DBDateEdit1->Enabled());  // the title is being edited
            // The key is already there when the editor opens on the new row, before anything is
            // saved, so it can be noted now and used to find the row later.
            nova = i.FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).AsInteger();
            i.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(7);
            // The code was set through the dataset, so the exit handler is called by hand; after
            // it the description that belongs to the code is in the row.
            e.DBEdit1Exit(e.DBEdit1);
            EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("PRORROGAR VENCIMENTO"));
            // A date complement must be typed.
            EXPECT_FALSE(executa([&] { e.B_Grava->Click(); }));
            // The first save is refused with an abort and the editor stays open, so the same row
            // can be completed and saved again below.
            EXPECT_EQ(textos().last(), QStringLiteral("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
            i.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("30/06/2026"));
            i.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Pedido do cliente."));
            EXPECT_TRUE(executa([&] { e.B_Grava->Click(); }));
            return static_cast<int>(ui::mrOk);
        });
        d.b_adiciona_instrucao->Click();
        // Instruction 7 carries a new due date, yet storing it leaves the title's own row
        // unchanged.
        EXPECT_EQ(linhaTitulo(74006), antes);
        // The mark is a scratch row of the module's session, so it is read through daSessao and
        // not through conta.
        EXPECT_EQ(daSessao(QStringLiteral("select count(*) from orbex.clausula_in where chave = 43")).toInt(), 1);

        // Modifying: only the observation reaches the database.
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), nova));
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& e) {
            // Code and complement are locked when an existing instruction is opened.
            EXPECT_FALSE(e.DBEdit1->Enabled());
            EXPECT_FALSE(e.DBEdit2->Enabled());
            db::Query& i = d.Q_Instrucao;
            // The complement is changed through the dataset, past the locked field, to show that
            // the save itself leaves it out: the stored date is still 30/06/2026 at the end.
            i.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("01/01/2030"));
            i.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Cliente confirmou por telefone."));
            EXPECT_TRUE(executa([&] { e.B_Grava->Click(); }));
            return static_cast<int>(ui::mrOk);
        });
        d.b_modifica_instrucao->Click();
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    ASSERT_GT(nova, 0);
    // One text holds both results: the complement from the first save and the observation from the
    // second.
    EXPECT_EQ(valor(QStringLiteral("select complemento || '|' || observacao from orbex_fin.instrucao_titulo where sequencial_instrucao_receber = %1")
                        .arg(nova))
                  .toString(),
              QStringLiteral("30/06/2026|Cliente confirmou por telefone."));
    EXPECT_EQ(linhaTitulo(74006), antes);
}

TEST_F(InstrucaoTitulo, TrocaDeEspecieNoDetalheERecusada) {
    abreLista(74006);
    // The box, then "No" to saving the refused row on closing the editor.
    seam.AnswerMessage(ui::mrOk);
    // Answers are used in the order they are queued, so the "Ok" for the box must be queued before
    // this "No".
    seam.AnswerMessage(ui::mrNo);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe_Instrucao>([&](TF_Titulo_Receber_Novo_Detalhe_Instrucao& e) {
            // Instruction 5 changes the collection species and takes the key of the new species as
            // its complement, here 74001. The complement is filled in, so the refusal comes from
            // the kind of instruction and not from a missing value.
            d.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(5);
            e.DBEdit1Exit(e.DBEdit1);
            d.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("74001"));
            // The refusal is an abort after the message, so executa returns false and the row is
            // not stored.
            EXPECT_FALSE(executa([&] { e.B_Grava->Click(); }));
            return static_cast<int>(ui::mrCancel);
        });
        d.b_adiciona_instrucao->Click();
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    ASSERT_FALSE(seam.messages.empty());
    // The first message is the one under test; the question about saving on closing comes after
    // it.
    EXPECT_EQ(seam.messages.front().caption, QStringLiteral(".:: Atenção ::."));
    EXPECT_EQ(seam.messages.front().text,
              QStringLiteral("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa específico "
                             "para inclusão de instruções -> \"Cadastro de Instruções\""));
    // Neither the refused save nor the closing of the editor may leave an instruction behind.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74006")), 0);
}

TEST_F(InstrucaoTitulo, InstrucoesQueAtualizamOTituloSaemDaMaisNova) {
    // Two instructions that update the title are planted, the older created two days ago (74911)
    // and the newer yesterday (74912). The creation order is what decides which one may go first.
    banco.exec(QStringLiteral(
        "insert into orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, complemento,"
        " data_criacao) values (74911, 2, 74006, '5', current_date - 2), (74912, 6, 74006, '900', current_date - 1)"));
    const QString antes = linhaTitulo(74006);
    abreLista(74006);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The older one is tried first and must be refused while the newer one exists.
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 74911));
        EXPECT_FALSE(executa([&] { d.b_exclui_instrucao->Click(); }));
        EXPECT_EQ(textos().last(),
                  QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de "
                                 "acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."));
        // The refusal removed nothing, neither the row asked for nor the newer one.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74006")), 2);
        // From the newest back: once 74912 is gone, 74911 is the last one created and may be
        // deleted as well.
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 74912));
        EXPECT_TRUE(executa([&] { d.b_exclui_instrucao->Click(); }));
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 74911));
        EXPECT_TRUE(executa([&] { d.b_exclui_instrucao->Click(); }));
        // Two deletions leave a single mark in the session's scratch table, not one for each.
        EXPECT_EQ(daSessao(QStringLiteral("select count(*) from orbex.clausula_in where chave = 43")).toInt(), 1);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74006")), 0);
    // The rows were planted directly, so the title never took their values, and deleting them must
    // not touch it either.
    EXPECT_EQ(linhaTitulo(74006), antes);
}

TEST_F(InstrucaoTitulo, SemDireitoDeExcluirNenhumaInstrucaoSai) {
    // The right is taken away before the list is opened. Instruction 75001 could otherwise be
    // deleted, as InstrucaoEnviadaNaoSeExclui shows by its enabled button, so the refusal can come
    // from nothing but the right.
    banco.exec(QStringLiteral("update orbex_rh.funcionario set permite_excluir_instrucoes = 0 where username = 'OPERADOR'"));
    abreLista(74005);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 75001));
        // The click is not wrapped in executa: this refusal is a message alone and raises no
        // abort, unlike the one about the order of deletion.
        d.b_exclui_instrucao->Click();
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Usuário não possui permissão para excluir a Instrução !")});
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_instrucao_receber = 75001")), 1);
}

// ---------------------------------------------------------------------------------
// Comments, remark lines and currency panels.

TEST_F(InstrucaoTitulo, ComentariosAlteraEExcluiConformeAutorEParametros) {
    abreLista(74005);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The page is changed in code, so its Change handler is called by hand before the comments
        // are used.
        d.PageControl1->SetActivePage(d.TabSheet6);
        d.PageControl1Change(d.PageControl1);
        // Another user's comment: neither altered nor deleted by OPERADOR, who is not a
        // collection user of company 1.
        EXPECT_TRUE(d.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), 75002));
        // Both clicks are refused with a message of their own, and the count below confirms that
        // neither asked anything else.
        d.b_Mod_Comentario->Click();
        d.b_exclui_comentario->Click();
        EXPECT_EQ(seam.messages.size(), 2u);
        // Leaves the steps early when a message is missing, since messages[1] would be out of
        // range; the failed count has already been noted.
        if (seam.messages.size() < 2) return static_cast<int>(ui::mrCancel);
        EXPECT_EQ(seam.messages[0].text, QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
        EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Mensagem do Sistema"));
        EXPECT_EQ(seam.messages[1].text,
                  QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos "
                                 "Parâmetros de Vendas!"));
        // Its own comment: deleted after the question.
        EXPECT_TRUE(d.Q_Comentario.Locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), 75001));
        d.b_exclui_comentario->Click();
        // The question is the last message, and with no answer queued it counts as accepted.
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("Deseja excluir registro?"));
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // Of the two comments one remains, and the next check says which: the SUPERVISOR's 75002 is
    // still there, so the one deleted was the session user's own.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.comentario_titulo_receber where id_comentario_titulo_receber in (75001, 75002)")), 1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.comentario_titulo_receber where id_comentario_titulo_receber = 75002")), 1);
}

TEST_F(InstrucaoTitulo, LinhaDeObservacaoSemDiaOuValorSome) {
    abreLista(74005);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The two lines of the demo are the starting point; each incomplete line added below must
        // bring the count back to 2.
        EXPECT_EQ(d.Q_Observacao.RecordCount(), 2);
        // The first line has a note number and a value but no day, the second a day but no value.
        // Both are needed for a line to stay.
        d.b_add_pagar->Click();
        d.Q_Observacao.FieldByName(QStringLiteral("N_NOTA")).SetAsString(QStringLiteral("12999"));
        d.Q_Observacao.FieldByName(QStringLiteral("VALOR")).SetAsFloat(10);
        d.Q_Observacao.Post();  // no day: removed at once
        EXPECT_EQ(d.Q_Observacao.RecordCount(), 2);
        d.b_add_pagar->Click();
        d.Q_Observacao.FieldByName(QStringLiteral("DIA")).SetAsDate(QDate(2026, 3, 1));
        d.Q_Observacao.Post();  // no value: removed at once
        EXPECT_EQ(d.Q_Observacao.RecordCount(), 2);
        // Deleting a line is stored at once.
        EXPECT_TRUE(d.Q_Observacao.Locate(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"), 75002));
        d.b_exclui_pagar->Click();
        // The count is read outside the module's session and before the detail is closed, so the
        // deletion is already committed at this point.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_observacao where sequencial_titulo_receber = 74005")), 1);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

// A line saved with the title and then changed and deleted while the detail is still
// open is found by the key it was stored with.
TEST_F(InstrucaoTitulo, LinhaDeObservacaoGravadaMudaESaiPelaSuaChave) {
    abreLista(74005);
    // Counts the title's stored lines; used after the save, after the deletion and once more after
    // the form is closed.
    const QString linhas = QStringLiteral("select count(*) from orbex_fin.titulo_receber_observacao where sequencial_titulo_receber = 74005");
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& o = d.Q_Observacao;
        d.b_add_pagar->Click();
        // The key is given when the line is added, before Post. It must be above the demo's
        // highest, 75002, and the searches below rely on it staying the same after the save.
        const qint64 chave = o.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO")).AsInteger();
        EXPECT_GT(chave, 75002);
        o.FieldByName(QStringLiteral("DIA")).SetAsDate(QDate(2026, 3, 4));
        o.FieldByName(QStringLiteral("N_NOTA")).SetAsString(QStringLiteral("11872"));
        o.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
        o.FieldByName(QStringLiteral("VALOR")).SetAsFloat(420.75);
        o.Post();
        // Saves the title with its lines and keeps the detail open, so the next steps work on the
        // same form and dataset.
        d.B_Grava->Click();
        EXPECT_EQ(conta(linhas), 3);
        // Shows where each field goes: the note number to observacao2, the series to observacao3
        // and the value to observacao4, which reads 420.75 with a point.
        EXPECT_EQ(valor(QStringLiteral("select observacao2 || '/' || observacao3 || ' ' || observacao4 from orbex_fin.titulo_receber_observacao"
                                       " where id_titulo_receber_observacao = %1")
                            .arg(chave))
                      .toString(),
                  QStringLiteral("11872/1 420.75"));
        // The cursor is placed again by key after the save, so the change cannot land on another
        // line.
        EXPECT_TRUE(o.Locate(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"), chave));
        d.b_modifica_pagar->Click();
        o.FieldByName(QStringLiteral("VALOR")).SetAsFloat(421.00);
        o.Post();
        d.B_Grava->Click();
        // The value is compared as a number, so 421 and 421.00 are the same here. Finding it under
        // the old key proves that the line was updated and not stored again under a new one.
        EXPECT_EQ(valor(QStringLiteral("select observacao4 from orbex_fin.titulo_receber_observacao where id_titulo_receber_observacao = %1")
                            .arg(chave))
                      .toDouble(),
                  421.00);
        EXPECT_TRUE(o.Locate(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"), chave));
        d.b_exclui_pagar->Click();
        EXPECT_EQ(conta(linhas), 2);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    // Closing the form with mrCancel does not bring the deleted line back.
    EXPECT_EQ(conta(linhas), 2);
}

// The negotiation tab: the bordereau's terms as the tab shows them, the bank or factoring
// mark, and no tab for a title whose portfolio is not known.
TEST_F(InstrucaoTitulo, NegociacaoMostraOBorderoEnquantoHaCarteira) {
    // Opens title 74001 from scratch on each call, so the detail reads what the statements between
    // the calls have changed. The steps are run while B_Altera's click is still in progress, so
    // passing them by reference is enough.
    auto abre = [&](const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passos) {
        abreLista(74001);
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            passos(d);
            return static_cast<int>(ui::mrCancel);
        });
        lista->B_Altera->Click();
        lista->Free();
        lista = nullptr;
    };
    abre([](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_TRUE(d.TabSheet4->TabVisible());
        db::Query& b = d.Q_Bordero;
        // DisplayText gives the field as the tab shows it, with its format, and not the stored
        // value: 1,50 and not 1.5.
        auto campo = [&b](const char* nome) { return b.FieldByName(QString::fromLatin1(nome)).DisplayText(); };
        EXPECT_EQ(campo("NOME_BANCO"), QStringLiteral("1 - BANCO DO BRASIL S.A."));
        EXPECT_EQ(campo("CONTA_CORRENTE"), QStringLiteral("Agência: 3307 BB MOVIMENTO MATRIZ"));
        EXPECT_EQ(campo("PRODUTO_FINANCEIRO"), QStringLiteral("74001 - DESCONTO DE DUPLICATAS"));
        EXPECT_EQ(campo("QTD_TITULOS"), QStringLiteral("1"));
        EXPECT_EQ(campo("TAXA"), QStringLiteral("1,50"));
        EXPECT_EQ(campo("CUSTO_REGISTRO"), QStringLiteral("8,50"));
        EXPECT_EQ(campo("VALOR_TAXA_BANCO"), QStringLiteral("0,00"));
        EXPECT_EQ(campo("VALOR_JUROS"), QStringLiteral("187,50"));
        EXPECT_EQ(campo("VALOR_LIQUIDO"), QStringLiteral("12.300,50"));
        // A bordereau of a bank has an empty factoring field, and the mark below goes to the bank.
        EXPECT_EQ(campo("FACTORING"), QString());
        EXPECT_TRUE(d.rbBanco->Checked());
    });
    // The same bordereau is handed to a factoring company. Bank and account are emptied in the
    // same statement, because the mark follows which of the two is filled.
    banco.exec(QStringLiteral("insert into orbex_fin.factoring (codigo_factoring, razao_social) values (74901, 'Fomento Sul Ltda');"
                              "update orbex_fin.bordero set codigo_banco = null, sequencial_conta_corrente = null, codigo_factoring = 74901"
                              " where sequencial_bordero = 74001"));
    abre([](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_EQ(d.Q_Bordero.FieldByName(QStringLiteral("FACTORING")).AsString(), QStringLiteral("74901 - Fomento Sul Ltda"));
        // Without an account the field must be null, not a label with nothing behind it.
        EXPECT_TRUE(d.Q_Bordero.FieldByName(QStringLiteral("CONTA_CORRENTE")).IsNull());
        EXPECT_FALSE(d.rbBanco->Checked());
        EXPECT_TRUE(d.rbFactoring->Checked());
    });
    // Without its row in carteira_atual the title has no known portfolio, and the whole tab is
    // hidden although the bordereau still exists.
    banco.exec(QStringLiteral("delete from orbex_fin.carteira_atual where sequencial_titulo_receber = 74001"));
    abre([](TF_Titulo_Receber_Novo_Detalhe& d) { EXPECT_FALSE(d.TabSheet4->TabVisible()); });
}

// The commission tab: the agent's current-account entries of the title, by the view's
// own captions, and the titles a conversion took the commission to (type 16 moves it).
TEST_F(InstrucaoTitulo, ComissaoDoAgenteETransferidaPelaConversao) {
    abreLista(74001);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        // The page is changed in code, so its Change handler is called by hand before the
        // commission data is checked.
        d.PageControl1->SetActivePage(d.TabSheet8);
        d.PageControl1Change(d.PageControl1);
        db::Query& c = d.Q_Comissao;
        EXPECT_EQ(c.RecordCount(), 1);
        // The field names are the view's captions and some have accents, so they are read as
        // UTF-8.
        auto campo = [&c](const char* nome) { return c.FieldByName(QString::fromUtf8(nome)).DisplayText(); };
        EXPECT_EQ(campo("Conta Corrente Agente"), QStringLiteral("75001"));
        EXPECT_EQ(campo("Descrição Espec. Comissão"), QStringLiteral("COMISSÃO DE VENDA"));
        EXPECT_EQ(campo("Operação"), QStringLiteral("C"));
        EXPECT_EQ(campo("Descrição Tipo Comissão"), QStringLiteral("Na venda"));
        EXPECT_EQ(campo("Valor Base"), QStringLiteral("12.500,00"));
        EXPECT_EQ(campo("Comissão"), QStringLiteral("312,50"));
        EXPECT_EQ(campo("Agente"), QStringLiteral("26501"));
        EXPECT_EQ(campo("Razão Social"), QStringLiteral("Ana Lima"));
        // The panel is hidden by giving it no height, so the height is what tells whether any
        // title is named.
        EXPECT_EQ(d.pnlComissaoTransferida->Height(), 0);  // converted into nothing
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    lista->Free();
    lista = nullptr;
    // A title with no commission entry of its own: the panel opens and names the title the
    // commission went to.
    abreLista(74106);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet8);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Comissao.RecordCount(), 0);
        EXPECT_GT(d.pnlComissaoTransferida->Height(), 0);
        // Each title named ends with a carriage return, which is part of the caption and must be
        // in the expected text.
        EXPECT_EQ(d.LabelComissaoTransferida->Caption(), QStringLiteral("74108, chave 74108\r"));
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    lista->Free();
    lista = nullptr;
    // A conversion type that keeps the commission where it was names no title.
    banco.exec(QStringLiteral("update orbex_fin.tipo_baixa set gerar_estorno_comissao = 0 where codigo_tipo_baixa = '16'"));
    // The title is opened again after the type of settlement was changed, since the detail on
    // screen before had read the old setting.
    abreLista(74106);
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet8);
        d.PageControl1Change(d.PageControl1);
        // The conversion to 74108 is still there, but with gerar_estorno_comissao at 0 it moves no
        // commission and the panel stays closed.
        EXPECT_EQ(d.pnlComissaoTransferida->Height(), 0);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
}

TEST_F(InstrucaoTitulo, PaineisDeMoedaNacionalEEstrangeira) {
    // One title in the national currency and one in dollars. The positions are those PaineisMoeda
    // gives, checked here on the real panels.
    const struct {
        qint64 chave;
        bool estrangeira;
    } casos[] = {{74001, false}, {74004, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        abreLista(c.chave);
        quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
            EXPECT_TRUE(d.pnlMoedaNacional->Visible());
            EXPECT_EQ(d.pnlCotacao->Visible(), c.estrangeira);
            EXPECT_EQ(d.pnlValorConvertido->Visible(), c.estrangeira);
            // The left edge is the same in both cases; the width is what makes room for the other
            // two panels.
            EXPECT_EQ(d.pnlMoedaNacional->Left(), 185);
            EXPECT_EQ(d.pnlMoedaNacional->Width(), c.estrangeira ? 409 : 608);
            if (c.estrangeira) {
                EXPECT_EQ(d.pnlCotacao->Left(), 602);
                EXPECT_EQ(d.pnlValorConvertido->Left(), 680);
                // A foreign title needs a rate for today above zero; a missing one would read as
                // 0.
                EXPECT_GT(d.Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).AsFloat(), 0);
            }
            return static_cast<int>(ui::mrCancel);
        });
        lista->B_Altera->Click();
        lista->Free();
        lista = nullptr;
    }
}

// ---------------------------------------------------------------------------------
// The batch screen.

class InstrucaoLote : public InstrucaoTitulo {
protected:
    // The screen on company 1's open titles whose number starts with "RC-10".
    void abreTela(const std::function<void(TF_Instrucao_Titulo&)>& passos) {
        // ShowModal runs the steps and returns when they are done, so what they capture by
        // reference is still alive. The form outlives the call: tests may look at it afterwards,
        // and TearDown frees it.
        tela = ui::Create<TF_Instrucao_Titulo>(nullptr);
        quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
            passos(t);
            return static_cast<int>(ui::mrCancel);
        });
        tela->ShowModal();
    }
    // Searches the open screen for numbers starting with "RC-100". Field and operator are chosen
    // by caption, so their order in the lists does not matter.
    static void pesquisaRC(TF_Instrucao_Titulo& t) {
        t.ComboBox_Campo->SetItemIndex(static_cast<int>(t.ComboBox_Campo->Items().indexOf(QStringLiteral("Numero"))));
        t.ComboBox_Operador->SetItemIndex(static_cast<int>(t.ComboBox_Operador->Items().indexOf(QStringLiteral("Iniciado"))));
        t.Edit_Valor->SetText(QStringLiteral("RC-100"));
        t.B_Pesquisar->Click();
    }
    // Adds the first two listed titles with instruction 1 ("PROTESTAR APÓS 5 DIAS", a
    // text complement), the dialog answering once for both.
    void adicionaDois(TF_Instrucao_Titulo& t, QList<qint64>& chaves) {
        t.Edit_Instrucao->SetText(QStringLiteral("1"));
        // The exit handler is called by hand after the text is set in code; it checks the code and
        // takes the instruction for the lines added next.
        t.Edit_InstrucaoExit(t.Edit_Instrucao);
        // An ASSERT leaves this helper and not the test that called it, so the callers check the
        // number of lines or keys again before they go on.
        ASSERT_GE(t.Q_Titulo.RecordCount(), 2);
        t.Q_Titulo.First();
        for (int i = 0; i < 2; ++i) {
            // The keys are noted in the order of the list. The tests compare this order with the
            // order of the stored rows, or use the second key to make just that row fail.
            chaves << t.Q_Titulo.FieldByName(QStringLiteral("Chave")).AsInteger();
            // Marks the row the cursor is on and then moves on, so both rows are marked when
            // B_Adiciona is clicked.
            t.DBGrid_Titulos->SetCurrentRowSelected(true);
            t.Q_Titulo.Next();
        }
        // A single set of steps answers for both titles: the complement and observation typed once
        // must reach both pending lines.
        quandoMostrar<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& dlg) {
            db::DataSet* linha = dlg.DS_Pendente.GetDataSet();
            linha->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("5 dias"));
            linha->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Lote de protesto"));
            dlg.B_OK->Click();
            // The steps give no result of their own; the dialog closes with the one that B_OK has
            // set.
            return static_cast<int>(ui::mrNone);
        });
        t.B_Adiciona->Click();
    }
};

TEST_F(InstrucaoLote, ConfirmaDuasLinhasNumaTransacaoNaOrdemDaLista) {
    // Declared outside the steps because the keys are compared with the stored rows after the
    // screen has closed.
    QList<qint64> chaves;
    abreTela([&](TF_Instrucao_Titulo& t) {
        pesquisaRC(t);
        adicionaDois(t, chaves);
        // Both lines must be pending before the confirmation is tried; leaving here ends the steps
        // and closes the screen.
        ASSERT_EQ(t.mtPendente.RecordCount(), 2);
        EXPECT_TRUE(t.B_Confirmar->Enabled());
        // The pending titles leave the list.
        for (t.Q_Titulo.First(); !t.Q_Titulo.Eof(); t.Q_Titulo.Next())
            EXPECT_FALSE(chaves.contains(t.Q_Titulo.FieldByName(QStringLiteral("Chave")).AsInteger()));
        // Copied before the confirmation, which sets the screen's total back to 0 together with
        // the emptied lines.
        const double total = t.valor_total;
        EXPECT_GT(total, 0);
        t.B_Confirmar->Click();
        EXPECT_EQ(textos().last(), QStringLiteral("Operação confirmada !"));
        EXPECT_EQ(t.mtPendente.RecordCount(), 0);
        EXPECT_FALSE(t.B_Confirmar->Enabled());
        EXPECT_EQ(t.valor_total, 0);
    });
    // An ASSERT that fails inside the steps ends just the steps, so the number of keys is checked
    // again here.
    ASSERT_EQ(chaves.size(), 2);
    db::Query gravadas(*sessao);
    // The range from 75101 to the sequence's last value covers the instructions made by this test
    // and leaves out the planted ones. Sorting by key gives the order in which they were inserted.
    gravadas.SQL = {QStringLiteral("select sequencial_titulo_receber, complemento, observacao, usuario from orbex_fin.instrucao_titulo"
                                   " where sequencial_instrucao_receber between 75101 and (select last_value from orbex_fin.sq_instrucao_titulo)"
                                   " order by sequencial_instrucao_receber")};
    gravadas.Open();
    QList<qint64> titulos;
    for (gravadas.First(); !gravadas.Eof(); gravadas.Next()) {
        titulos << gravadas.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsInteger();
        EXPECT_EQ(gravadas.FieldByName(QStringLiteral("complemento")).AsString(), QStringLiteral("5 dias"));
        EXPECT_EQ(gravadas.FieldByName(QStringLiteral("observacao")).AsString(), QStringLiteral("Lote de protesto"));
        // The user is not typed in the dialog; the screen must fill it in for each line.
        EXPECT_FALSE(gravadas.FieldByName(QStringLiteral("usuario")).IsNull());
    }
    // The lists are equal in order as well as in content, so the lines were stored in the order
    // they were listed.
    EXPECT_EQ(titulos, chaves);
}

TEST_F(InstrucaoLote, FalhaNaSegundaLinhaNaoGravaNenhumaEMantemAsLinhas) {
    QList<qint64> chaves;
    abreTela([&](TF_Instrucao_Titulo& t) {
        pesquisaRC(t);
        adicionaDois(t, chaves);
        ASSERT_EQ(chaves.size(), 2);
        // The fault is limited to the second title. The first insert succeeds, so the test proves
        // that a row already written is taken back, and not merely that a failing row is missing.
        testsupport::InjetaFalha(banco, QStringLiteral("orbex_fin.instrucao_titulo"), QStringLiteral("before insert"), testsupport::Falha::Erro,
                                 QStringLiteral("NEW.sequencial_titulo_receber = %1").arg(chaves[1]));
        // The handler must let the database error out after undoing its work, not swallow it.
        EXPECT_THROW(t.B_ConfirmarClick(t.B_Confirmar), db::EDatabaseError);
        // The lines and the button are as before, so the user can try again without typing
        // anything. No transaction may stay open, or the next confirmation would start inside it.
        EXPECT_EQ(t.mtPendente.RecordCount(), 2);
        EXPECT_TRUE(t.B_Confirmar->Enabled());
        EXPECT_FALSE(sessao->InTransaction());
        // Once the cause is gone the same lines confirm.
        testsupport::RetiraFalhas(banco);
        // Confirms the lines that were kept; nothing is selected or typed again.
        t.B_Confirmar->Click();
    });
    // Exactly two: a first row left over from the failed try would make three. The numbers a
    // PostgreSQL sequence gave out are not returned by a rollback, so the test counts a range and
    // does not expect fixed keys.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_instrucao_receber between 75101 and (select last_value from orbex_fin.sq_instrucao_titulo)")), 2);
}

TEST_F(InstrucaoLote, ComplementoNumericoNegativoFicaNoDialogo) {
    abreTela([&](TF_Instrucao_Titulo& t) {
        pesquisaRC(t);
        // Instruction 2 takes a number, so the sign is checked when the dialog's OK is clicked.
        t.Edit_Instrucao->SetText(QStringLiteral("2"));
        t.Edit_InstrucaoExit(t.Edit_Instrucao);
        quandoMostrar<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& dlg) {
            db::DataSet* linha = dlg.DS_Pendente.GetDataSet();
            linha->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("-3"));
            dlg.B_OK->Click();
            // The result is still mrNone after the refusal, which is what keeps the dialog open
            // with the text typed.
            EXPECT_EQ(dlg.ModalResult(), ui::mrNone);
            EXPECT_EQ(textos().last(), QStringLiteral("Não são permitidos valores negativos!"));
            // The same row is corrected in the same dialog, and the second OK is accepted.
            linha->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("3"));
            dlg.B_OK->Click();
            EXPECT_EQ(dlg.ModalResult(), ui::mrOk);
            return static_cast<int>(ui::mrNone);
        });
        t.B_Adiciona->Click();
        // No row was marked in the list, and the click still gives one pending line.
        ASSERT_EQ(t.mtPendente.RecordCount(), 1);
        EXPECT_EQ(t.mtPendente.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("3"));
    });
}

TEST_F(InstrucaoLote, InstrucaoInvalidaOuSemPermissao) {
    abreTela([&](TF_Instrucao_Titulo& t) {
        // No instruction has this code. The exit handler shows its message and aborts, which
        // executa turns into false.
        t.Edit_Instrucao->SetText(QStringLiteral("999"));
        EXPECT_FALSE(executa([&] { t.Edit_InstrucaoExit(t.Edit_Instrucao); }));
        // Instruction 8 exists but is not open to OPERADOR, so the refusal is about the user and
        // not about the code.
        t.Edit_Instrucao->SetText(QStringLiteral("8"));
        EXPECT_FALSE(executa([&] { t.Edit_InstrucaoExit(t.Edit_Instrucao); }));
        // After a refused code the label says that no instruction is chosen, and no description of
        // the refused one is left on the screen.
        EXPECT_EQ(t.Label_Instrucao->Caption(), QStringLiteral("< Nenhum >"));
    });
    // The order of the messages follows the two attempts. An unknown code is reported as an error,
    // a missing right as information.
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Instrução cobrança inválida !"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de cobrança: "
                                                    "\"PEDIDO DE BAIXA\".  Por favor, verifique"));
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Information);
}

TEST_F(InstrucaoLote, TrocaDeEspecieReTarifaOTituloNaMesmaTransacao) {
    // 74002 (origin "D", no bank) moves to "Cobrança Caixa" (bank 104, 0,033 % a day,
    // 2 % fine), with the demo's switches METODO_A: the mora becomes an amount.
    banco.exec(QStringLiteral("insert into orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, codigo_empresa)"
                              " select 74950, a.sequencial_agencia, '55001', 'CAIXA COBRANCA', 1 from orbex_fin.agencia a where a.codigo_banco = 104"
                              " order by a.sequencial_agencia limit 1"));
    // The insert above takes its agency from a query and would add nothing, without an error, if
    // bank 104 had no agency. This check stops the test with a clear reason.
    ASSERT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.conta_corrente where sequencial_conta_corrente = 74950")), 1);
    abreTela([&](TF_Instrucao_Titulo& t) {
        t.Edit_Instrucao->SetText(QStringLiteral("5"));
        t.Edit_InstrucaoExit(t.Edit_Instrucao);
        // The species field opens up once an instruction that changes the species has been chosen,
        // so the order of these steps matters: instruction, species, local company, account.
        EXPECT_TRUE(t.Edit_Especie->Enabled());
        t.Edit_Especie->SetText(QStringLiteral("74001"));
        t.Edit_EspecieExit(t.Edit_Especie);
        // The account panel shows up after the new species is given, and the screen then asks for
        // the account that goes with it.
        EXPECT_TRUE(t.pnlConta->Visible());
        t.Edit_EmpresaLocal->SetText(QStringLiteral("1"));
        t.Edit_EmpresaLocalExit(t.Edit_EmpresaLocal);
        // The account is typed by its number and must lead to its key, 74950, which is what the
        // instruction stores.
        t.Edit_Conta->SetText(QStringLiteral("55001"));
        ASSERT_TRUE(t.SelecionarContaCorrente(false));
        EXPECT_EQ(t.contaCorrenteSelecionada->getSequencialContaCorrente(), 74950);
        ASSERT_TRUE(t.Q_Titulo.Locate(QStringLiteral("Chave"), 74002));
        // No steps are registered for the detail dialog: the complement is the species already
        // chosen, so the line is added without asking.
        t.B_Adiciona->Click();
        ASSERT_EQ(t.mtPendente.RecordCount(), 1);
        EXPECT_EQ(t.mtPendente.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), QStringLiteral("74001"));
        t.B_Confirmar->Click();
    });
    // The stored instruction carries the account, and its observation is a single point because
    // none was typed.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74002"
                                   " and codigo_instrucao_cobranca = 5 and seq_conta_corrente = 74950 and observacao = '.'")),
              1);
    // 3.840,50 x 0,033 / 100 = 1,2673650 -> 1,2674; the fine stays the rate, 2.
    EXPECT_EQ(valor(QStringLiteral("select mora_diaria || '|' || multa from orbex_fin.titulo_receber where sequencial_titulo_receber = 74002")).toString(),
              QStringLiteral("1.2674|2.0000"));
}

// Search text with quotes, dashes and a backslash must be compared as plain characters and never
// become part of the statement.
TEST_F(InstrucaoLote, PesquisaComTextoHostilFicaLigadaComoValor) {
    // The doubled quote is SQL's way to write one, so the stored number is RC'; DROP--\x.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set numero_titulo = 'RC''; DROP--\\x' where sequencial_titulo_receber = 74006"));
    abreTela([&](TF_Instrucao_Titulo& t) {
        t.ComboBox_Campo->SetItemIndex(static_cast<int>(t.ComboBox_Campo->Items().indexOf(QStringLiteral("Numero"))));
        t.ComboBox_Operador->SetItemIndex(static_cast<int>(t.ComboBox_Operador->Items().indexOf(QStringLiteral("Contendo"))));
        t.Edit_Valor->SetText(QStringLiteral("'; DROP--"));
        t.B_Pesquisar->Click();
        // One row is found, the one whose number holds these very characters. Text pasted into the
        // statement would have ended the string at the first quote.
        ASSERT_EQ(t.Q_Titulo.RecordCount(), 1);
        EXPECT_EQ(t.Q_Titulo.FieldByName(QStringLiteral("Chave")).AsInteger(), 74006);
        // As part of the statement this condition would be true for each row and fill the list; as
        // a value it matches no number, so the list is empty. The accented letters check the
        // encoding of the value on the way.
        t.Edit_Valor->SetText(QStringLiteral("ção' OR '1'='1"));
        t.B_Pesquisar->Click();
        EXPECT_EQ(t.Q_Titulo.RecordCount(), 0);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = 74006")), 1);
}

// The goods-return wizard's road: its own title list (74006 and 74001 of order 9001),
// a whole return of 150,00 whose discount 2 is 100,00, the species "Carteira Simples"
// (electronic collection here) preselecting the whole-return instruction 10.
TEST_F(InstrucaoLote, DevolucaoPreSelecionaComplementaConfirmaEConfereOTotal) {
    // Makes the species of the test an electronic one, which selects the electronic code for a
    // whole return, and ties two titles to order 9001, so that one remains listed after the other
    // is instructed.
    banco.exec(QStringLiteral(
        "update orbex_fin.especie_cobranca set cobranca_eletronica = 1 where id_especie_cobranca = 74002;"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)"
        " values (74961, 74006, 9001), (74962, 74001, 9001)"));
    tela = ui::Create<TF_Instrucao_Titulo>(nullptr);
    // The mode, the context and the title list are set by the caller before the screen is shown,
    // because the screen adapts to them from the start.
    tela->devolucao = true;
    receivables::ContextoDevolucao& ctx = tela->contextoDevolucao;
    ctx.tipo = 0;
    ctx.extensao = 1;
    ctx.idDevolucao = 9101;
    ctx.pedido = 9001;
    ctx.composicao = QStringLiteral("N");
    // Discount 2 feeds the complement and the total discount is what the closing check compares
    // with. They differ on purpose, 100 against 150, to bring up the question at the end.
    ctx.totalDesconto2 = 100;
    ctx.totalDesconto = 150;
    // The caller brings its own list. The names in quotes are the field names by which the screen
    // and this test read the rows, so they must be written exactly like this.
    tela->Q_Titulo.SQL = {
        QStringLiteral("SELECT V.SEQUENCIAL_TITULO_RECEBER \"Chave\", V.NUMERO_TITULO \"Numero\", V.CODIGO_EMPRESA \"Codigo Empresa\","),
        QStringLiteral("       V.CODIGO_ESPECIE \"Especie\", V.DESCRICAO_TITULO \"Favorecido\", V.DATA_VENCIMENTO \"Vencimento\", V.VALOR \"Valor\","),
        QStringLiteral("       V.ABATIMENTO, V.NUMERO_TITULO_BANCO, ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(V.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_RECEBER V JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("    ON R.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER WHERE R.SEQUENCIAL_PEDIDO = :PEDIDO"),
    };
    // The parameter belongs to the statement, so it is given its value after the text is set.
    tela->Q_Titulo.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(9001);
    quandoMostrar<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& t) {
        // The list is fixed by the return's order, so the search is switched off.
        EXPECT_FALSE(t.B_Pesquisar->Enabled());
        t.Edit_Especie->SetText(QStringLiteral("74002"));
        t.Edit_EspecieExit(t.Edit_Especie);
        // Leaving the species field is enough: type 0, extension 1 and an electronic species give
        // the code 10, and nothing is typed in Edit_Instrucao.
        EXPECT_EQ(t.Edit_Instrucao->Text(), QStringLiteral("10"));
        EXPECT_EQ(t.Label_Instrucao->Caption(), QStringLiteral("DEVOLUÇÃO INTEGRAL"));
        EXPECT_TRUE(t.Q_Titulo.Locate(QStringLiteral("Chave"), 74006));
        QString complemento;
        quandoMostrar<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& dlg) {
            // Noted before OK is clicked, so it is the complement the screen proposed and not one
            // typed by the user: discount 2 of 100 in the form 100,00.
            complemento = dlg.DS_Pendente.GetDataSet()->FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
            dlg.B_OK->Click();
            return static_cast<int>(ui::mrNone);
        });
        t.B_Adiciona->Click();
        EXPECT_EQ(complemento, QStringLiteral("100,00"));
        t.B_Confirmar->Click();
        EXPECT_EQ(textos().last(), QStringLiteral("Operação confirmada !"));
        // The instructed title leaves the return's list.
        EXPECT_FALSE(t.Q_Titulo.Locate(QStringLiteral("Chave"), 74006));
        // The other title of the order was not instructed and is still in the list.
        EXPECT_TRUE(t.Q_Titulo.Locate(QStringLiteral("Chave"), 74001));
        // The confirmation also stores a link between the return and the instruction, by which the
        // instruction can be found again when it has to be withdrawn.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_instrucao d join orbex_fin.instrucao_titulo i"
                                       " using (sequencial_instrucao_receber) where d.id_devolucao = 9101 and i.sequencial_titulo_receber = 74006"
                                       " and i.codigo_instrucao_cobranca = 10 and i.complemento = '100,00'")),
                  1);
        // 100,00 instructed against a return of 150,00: "No" withdraws them and keeps the screen.
        seam.AnswerMessage(ui::mrNo);
        bool fecha = true;
        // The closing check is called directly, and the flag it sets back to false is what keeps
        // the screen open.
        t.FormCloseQuery(&t, fecha);
        EXPECT_FALSE(fecha);
        EXPECT_EQ(textos().last(),
                  QStringLiteral("Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 150,00). Deseja Continuar!"));
        return static_cast<int>(ui::mrCancel);
    });
    tela->ShowModal();
    // The "No" removed the instruction itself and not just its link, although both had been
    // confirmed before.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.instrucao_titulo where sequencial_titulo_receber = 74006")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_ven.devolucao_pedido_instrucao")), 0);
}

// ---------------------------------------------------------------------------------
// The list's listing, preview of the approval report and reopening.

TEST_F(InstrucaoTitulo, ListagemEPreviaDoRelatorioVaoAoPreview) {
    // Opens the list without a title of its own; the company is chosen below and the search run
    // again, so that there are rows to print.
    abreLista(0, 1);
    lista->DBLookupComboBox1->SetKeyValue(1);
    lista->B_Pesquisa->Click();
    lista->B_Print->Click();
    // The last argument tells whether the report is stored (true) or previewed (false). Key 99999
    // is no title, and it is tried both ways.
    lista->GeraRelatorio(75001, QDate::currentDate(), false);
    lista->GeraRelatorio(99999, QDate::currentDate(), false);
    lista->GeraRelatorio(99999, QDate::currentDate(), true);
    // Two previews, one for the listing and one for title 75001; the calls for the missing title
    // open none.
    EXPECT_EQ(std::count(seam.shownForms.begin(), seam.shownForms.end(), QStringLiteral("F_Preview")), 2);
    // The two calls for the missing title give one message between them, so one of them ends
    // without a word.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não Existe dados para ser impresso.")});
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
    // The toolbar must be usable again after the printing, also after a report that found no data.
    EXPECT_TRUE(lista->ToolBar1->Enabled());
}

TEST_F(InstrucaoTitulo, ReaberturaCopiaOTituloComMenosUm) {
    abreLista(74002);
    // The button is neither visible nor enabled here, so the test calls its handler directly at
    // the end.
    EXPECT_FALSE(lista->b_reabertura->Visible());
    EXPECT_FALSE(lista->b_reabertura->Enabled());
    quandoMostrar<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        // The detail opens on a new row that is a copy of the title, so the original stays as it
        // is.
        EXPECT_EQ(t.State(), db::DataSetState::Insert);
        EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("RC-1002-1-1"));
        // The copy points back to the title it came from, while its own number ends in "-1" and so
        // differs from the original's.
        EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR")).AsInteger(), 74002);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("D"));
        EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), 3840.50);
        // The issue date is the one of the reopening and is not copied; the value and the origin
        // are.
        EXPECT_EQ(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date(), QDate::currentDate());
        // Drops the new row, so that closing the form has nothing to save and no copy is left in
        // the database.
        t.Cancel();
        return static_cast<int>(ui::mrCancel);
    });
    lista->b_reaberturaClick(lista->b_reabertura);
}

// The report's storing commits nothing of its caller: inside the caller's transaction it
// waits for the caller's commit, and a rollback takes it away with the caller's work.
TEST_F(InstrucaoTitulo, RelatorioGuardadoDentroDaTransacaoDoChamador) {
    abreLista(75001, 2);
    // The test plays the caller: it opens the transaction and changes another title before asking
    // for the report.
    sessao->StartTransaction();
    db::Query alheia(*sessao);
    alheia.SQL = {QStringLiteral("update orbex_fin.titulo_receber set observacao = 'pendente do chamador' where sequencial_titulo_receber = 75003")};
    alheia.ExecSQL();
    lista->GeraRelatorio(75001, QDate::currentDate(), true);
    // The report did not end the caller's transaction. Had it committed, the change to 75003 would
    // have been stored with it.
    EXPECT_TRUE(sessao->InTransaction());
    // Read from outside the session, so nothing shows as long as the caller has not committed.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
    sessao->Rollback();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo")), 0);
    // The caller's own change went with the rollback, which proves that it was still pending when
    // the report was stored.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where observacao = 'pendente do chamador'")), 0);
    // On its own it commits its own statement.
    lista->GeraRelatorio(75001, QDate::currentDate(), true);
    // With no transaction open beforehand, none may be left open afterwards either, and the row is
    // visible from outside at once.
    EXPECT_FALSE(sessao->InTransaction());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber_anexo where sequencial_titulo_receber = 75001")), 1);
}

TEST_F(InstrucaoLote, PeriodoDeEmissaoDeHoje) {
    abreTela([&](TF_Instrucao_Titulo& t) {
        t.cbPeriodo->SetChecked(true);
        // The box is ticked in code, so its handler is called by hand; it shows the date fields
        // and sets the first one to today.
        t.cbPeriodoClick(t.cbPeriodo);
        EXPECT_TRUE(t.DateEdit_Inicial->Visible());
        EXPECT_EQ(t.DateEdit_Inicial->Date(), QDate::currentDate());
        // The kind of date is chosen before the search, since the period applies to whichever date
        // is selected here.
        t.cbTipoData->SetItemIndex(1);  // "Emissão"
        t.B_Pesquisar->Click();
        QList<qint64> chaves;
        // Collects the keys of the whole list, so the checks do not depend on its order or on
        // other titles issued today.
        for (t.Q_Titulo.First(); !t.Q_Titulo.Eof(); t.Q_Titulo.Next()) chaves << t.Q_Titulo.FieldByName(QStringLiteral("Chave")).AsInteger();
        EXPECT_TRUE(chaves.contains(74010));
        EXPECT_TRUE(chaves.contains(75001));
        EXPECT_FALSE(chaves.contains(74001));  // issued five days ago
    });
}

}  // namespace
