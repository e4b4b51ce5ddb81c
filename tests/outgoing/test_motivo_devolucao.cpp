// The return reasons (headless, demo plant): the active and inactive views, a new reason
// with its defaults and texts before it is saved, a reason moved to the other view by its
// box, the weight-break box locked once saved (also against a second workstation's
// mark), the close question and the delete question.
//
// Fixture (db/demo/99_devolucao_detalhes.sql): active reasons 997401 (sector
// "Expedição"), 997402 (weight break), 997403 (not confirmed); inactive 997404; the
// reasons' sequence stands at 997410.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/outgoing/U_MotivoDevolucaoDetalhe.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Opens the real list window over a demo database and works it through its own buttons and
// dataset. Editors and message boxes go through the seam, so a test scripts them beforehand
// instead of waiting for a user. What was saved is then checked twice: in the list and directly in
// the table.
class MotivoDevolucao : public ::testing::Test {
protected:
    void SetUp() override {
        lista = ui::Create<TF_MotivoDevolucao>(nullptr);
        lista->Show();
    }
    // Runs before the members are destroyed, so the window is released while its session and the
    // seam still exist.
    void TearDown() override {
        // When a test has failed, the texts of the messages shown are added to the report, since
        // an unexpected question or refusal often explains the failure.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
    }

    // Returns the codes in the order the list shows them, so the comparisons check sorting as well
    // as content. The walk leaves the cursor past the last row; a test that needs a particular row
    // must call Locate afterwards.
    QList<int> listados() const {
        QList<int> codigos;
        db::Query& q = lista->Q_MotivoDevolucao;
        for (q.First(); !q.Eof(); q.Next()) codigos << q.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).AsInteger();
        return codigos;
    }
    // The editor shown by `abre` (a click of the list); `passos` works in it.
    void noEditor(const std::function<void()>& abre, const std::function<void(TF_MotivoDevolucaoDetalhe&)>& passos) {
        // The hook has to be in place before abre() runs, because the click opens the editor and
        // the steps run inside that call. It holds passos by reference, so it is valid for this
        // call alone. The cast to a reference throws if another kind of window appears, which
        // stops the test instead of working on the wrong form.
        seam.OnShowModal([&](QWidget& janela) {
            passos(dynamic_cast<TF_MotivoDevolucaoDetalhe&>(janela));
            return int(ui::mrNone);
        });
        abre();
    }
    // Puts the list's cursor on the reason first, since the Altera button takes no code. The
    // reason must be in the view being shown: 997404, for example, is not found while the active
    // ones are listed. A failed ASSERT leaves this helper only, and the calling test goes on.
    void alteraMotivo(int codigo, const std::function<void(TF_MotivoDevolucaoDetalhe&)>& passos) {
        ASSERT_TRUE(lista->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), codigo));
        noEditor([this] { lista->B_Altera->Click(); }, passos);
    }
    // The name is placed in the SQL as it stands, so it may also be an expression, such as two
    // columns joined by a bar. It reads the table and not the list's dataset, and so shows what
    // was really stored.
    QVariant coluna(const char* nome, int codigo) const {
        return base.scalar(QStringLiteral("select %1 from orbex_ven.motivo_devolucao_venda where codigo_motivo_devolucao_venda = %2")
                               .arg(QString::fromLatin1(nome))
                               .arg(codigo));
    }

    // The order of the members matters: the session is opened from the database, so the database
    // must be built before it and is destroyed after it.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_MotivoDevolucao* lista = nullptr;
};

TEST_F(MotivoDevolucao, TheRadioGroupListsTheActiveOrTheInactiveReasons) {
    EXPECT_EQ(lista->rdgAtivos->ItemIndex(), 0);
    EXPECT_EQ(listados(), (QList<int>{997401, 997402, 997403}));
    const struct {
        int item;
        QList<int> esperados;
    } casos[] = {{1, {997404}}, {0, {997401, 997402, 997403}}};
    // Goes to the inactive view and then back, so that the second change has to read the active
    // reasons again.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        lista->rdgAtivos->SetItemIndex(c.item);
        EXPECT_EQ(listados(), c.esperados);
    }
    // From here on the active view must be showing, as both reasons are active ones; the last
    // round of the loop left it so.
    lista->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 997402);
    EXPECT_EQ(lista->Q_MotivoDevolucao.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).AsString(), QStringLiteral("Sim"));
    lista->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 997403);
    EXPECT_EQ(lista->Q_MotivoDevolucao.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).AsString(), QStringLiteral("Não"));
    EXPECT_TRUE(lista->B_Print->Enabled());
}

TEST_F(MotivoDevolucao, ANewReasonIsActiveAndConfirmedWithItsTextsBeforeItIsSaved) {
    noEditor([this] { lista->B_Novo->Click(); }, [&](TF_MotivoDevolucaoDetalhe& e) {
        db::Query& q = *e.MainTable;
        // The sequence stands at 997410, so 997411 shows that the code is drawn when the editor
        // opens, not when the record is saved.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).AsInteger(), 997411);
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).AsString(), QStringLiteral("Não"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).AsString(), QStringLiteral("Sim"));
        EXPECT_TRUE(e.chkConfirmarMotivo->Checked());
        EXPECT_TRUE(e.chkAtivo->Checked());
        EXPECT_FALSE(e.chkQuebraPeso->Checked());
        // A new reason may be made a weight break.
        EXPECT_FALSE(e.chkQuebraPeso->ReadOnly());
        // The sectors by description.
        EXPECT_EQ(e.qrySetorOcorrenciaDevolucao.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Comercial"));
        q.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Cliente desistiu da compra"));
        // This is a sector's id; it only happens to have the same number as one of the reasons.
        q.FieldByName(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO")).SetAsInteger(997401);
        e.B_GravaClick(e.B_Grava);
    });
    // The three flags read 0, 1, 1: not a weight break, to be confirmed, active. The test set none
    // of them, so they come from the defaults.
    EXPECT_EQ(base.scalar(QStringLiteral("select descricao || '|' || quebra_peso || '|' || confirmar_motivo || '|' || ativo || '|' ||"
                                         " id_setor_ocorrencia_devolucao from orbex_ven.motivo_devolucao_venda"
                                         " where codigo_motivo_devolucao_venda = 997411"))
                  .toString(),
              QStringLiteral("Cliente desistiu da compra|0|1|1|997401"));
    // The list was not asked to refresh; closing the editor must have brought the new row in.
    EXPECT_EQ(listados(), (QList<int>{997401, 997402, 997403, 997411}));
    // An explicit save closes the editor without the question about changed data.
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(MotivoDevolucao, UntickingActiveMovesTheReasonToTheInactiveViewWhenTheEditorCloses) {
    alteraMotivo(997401, [](TF_MotivoDevolucaoDetalhe& e) {
        e.chkAtivo->click();  // the user's click
        e.B_GravaClick(e.B_Grava);
    });
    EXPECT_EQ(coluna("ativo", 997401).toInt(), 0);
    // The radio group was not touched, so the reason can leave the active view only because the
    // list is read again after the editor.
    EXPECT_EQ(listados(), (QList<int>{997402, 997403}));
    lista->rdgAtivos->SetItemIndex(1);
    // The moved reason comes before 997404, as the view is in order of code and not of the change.
    EXPECT_EQ(listados(), (QList<int>{997401, 997404}));
}

TEST_F(MotivoDevolucao, TheWeightBreakBoxIsLockedOnceSaved) {
    const struct {
        int codigo;
        bool travada;
    } casos[] = {{997402, true}, {997401, false}, {997403, false}};
    // The lock follows the value stored for each reason: of these three, 997402 alone is already a
    // weight break.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        alteraMotivo(c.codigo, [&](TF_MotivoDevolucaoDetalhe& e) {
            EXPECT_EQ(e.chkQuebraPeso->ReadOnly(), c.travada);
            e.Close();
        });
    }
    // Ticked on another reason it is saved, and from then on that reason is locked too.
    alteraMotivo(997401, [](TF_MotivoDevolucaoDetalhe& e) {
        e.chkQuebraPeso->click();
        // The click must reach the dataset's field at once, because the save works from the
        // dataset and not from the box.
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("QUEBRA_PESO")).AsInteger(), 1);
        e.B_GravaClick(e.B_Grava);
    });
    EXPECT_EQ(coluna("quebra_peso", 997401).toInt(), 1);
    lista->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 997401);
    EXPECT_EQ(lista->Q_MotivoDevolucao.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).AsString(), QStringLiteral("Sim"));
    // Opening the same reason again is the point of this step: the lock is decided from the saved
    // value, so it must be there the next time the editor opens.
    alteraMotivo(997401, [](TF_MotivoDevolucaoDetalhe& e) {
        EXPECT_TRUE(e.chkQuebraPeso->ReadOnly());
        // The locked box takes neither the mouse nor the focus (so no space bar either).
        EXPECT_TRUE(e.chkQuebraPeso->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(e.chkQuebraPeso->focusPolicy(), Qt::NoFocus);
        // Locking must not hide the state; the box still shows its tick.
        EXPECT_TRUE(e.chkQuebraPeso->Checked());
        e.Close();
    });
}

TEST_F(MotivoDevolucao, AWeightBreakMarkedByAnotherWorkstationMeanwhileIsKept) {
    // The list read 997403 as no weight break; another workstation marks it before the save.
    alteraMotivo(997403, [this](TF_MotivoDevolucaoDetalhe& e) {
        EXPECT_FALSE(e.chkQuebraPeso->ReadOnly());
        // Changes the row behind the open editor, whose own copy still holds 0. The box was
        // checked as unlocked just before, so the lock on the screen cannot be what protects the
        // mark.
        base.exec(QStringLiteral("update orbex_ven.motivo_devolucao_venda set quebra_peso = 1 where codigo_motivo_devolucao_venda = 997403"));
        e.MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Pedido lançado duas vezes"));
        e.B_GravaClick(e.B_Grava);
    });
    // The new description is stored and the other workstation's 1 survives. A save that wrote back
    // the editor's stale 0 would undo the mark, which the locked box is meant to make permanent.
    EXPECT_EQ(coluna("descricao || '|' || quebra_peso", 997403).toString(), QStringLiteral("Pedido lançado duas vezes|1"));
}

TEST_F(MotivoDevolucao, ClosingWithChangesAsksAndNoKeepsTheStoredReason) {
    // The answer is queued before the editor opens, because the question comes up inside Close(),
    // while the modal call is still running.
    seam.AnswerMessage(ui::mrNo);
    alteraMotivo(997403, [](TF_MotivoDevolucaoDetalhe& e) {
        e.MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Outro texto"));
        e.Close();
    });
    // Exactly one question is expected; a second entry in the list would mean the user was asked
    // twice.
    EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(coluna("descricao", 997403).toString(), QStringLiteral("Pedido em duplicidade"));
    EXPECT_EQ(listados(), (QList<int>{997401, 997402, 997403}));
}

// The order of the rows matters: the No round must leave the reason in place for the Yes round to
// delete.
TEST_F(MotivoDevolucao, DeletingAsksFirst) {
    const struct {
        int resposta;
        int restantes;
    } casos[] = {{ui::mrNo, 1}, {ui::mrYes, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        // One answer is queued for each round, to match the one question that each click on Exclui
        // asks.
        seam.AnswerMessage(c.resposta);
        ASSERT_TRUE(lista->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 997403));
        lista->B_Exclui->Click();
        EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_ven.motivo_devolucao_venda"
                                             " where codigo_motivo_devolucao_venda = 997403"))
                      .toInt(),
                  c.restantes);
    }
    // The question appears in both rounds, so refusing once does not silence it for the next
    // attempt.
    EXPECT_EQ(seam.Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(listados(), (QList<int>{997401, 997402}));
}

}  // namespace
