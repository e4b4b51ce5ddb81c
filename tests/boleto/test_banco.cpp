// The bank registry driven headless on a small fixture, with the scripted seam:
//   banks 1 BANCO DO BRASIL (account 10), 237 BRADESCO (account 20), 341 ITAU (none);
//   accounts 10 "12345" of bank 1's branch, 20 "778899" and 21 "12345" of bank 237's;
//   layout rows of bank 1: barcode CODIGO_BANCO 1-3 (order 1), VALOR_DOCUMENTO 10-19
//   (order 2), typeable line CODIGO_BANCO 1-3 (order 3); of bank 237: typeable line
//   CAMPO_LIVRE 5-9 (order 7, the highest of all banks); bank 341 has none.
// The column-name check of the layout rows reads the stand-in database's own payable
// modality record (orbex_fin.titulo_pagar_modalidade) and payable title.

#include <QTest>

#include <memory>
#include <utility>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_Banco.h"
#include "src/boleto/U_BancoConfigBoleto.h"
#include "src/boleto/U_BancoCopiaConfigBoleto.h"
#include "src/boleto/U_BancoDetalhe.h"
#include "src/boleto/U_BancoDetalheCheque.h"
#include "src/boleto/U_BancoDetalheChequeValores.h"
#include "src/boleto/U_BancoNomeProcedureBoleto.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "tests/support/TestDatabase.h"

// GoogleTest looks for PrintTo in the namespace of the printed type, and QString lives in the
// global one, so this has to stay outside the anonymous namespaces. With it a failed comparison
// shows the text in quotes instead of a list of characters.
static void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testsupport::TestDatabase;

// Puts the layout table back to four known rows whatever a test left there; SetUp runs it once,
// and tests that loop over cases run it again between them. The highest order is 7, so the next
// new row is expected at 8. The expected lists kLinhasBanco1 and kLinhasBanco237 repeat these rows
// and must change with them.
const char* const kLinhasLeiaute = R"(
    delete from orbex_fin.config_boleto;
    insert into orbex_fin.config_boleto
      (sequencial_config_boleto, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho) values
      (1, 1, 0, 1, 'CODIGO_BANCO', 'BANCO', 1, 3),
      (2, 1, 0, 2, 'VALOR_DOCUMENTO', 'VALOR', 10, 10),
      (3, 1, 1, 3, 'CODIGO_BANCO', 'BANCO', 1, 3),
      (4, 237, 1, 7, 'CAMPO_LIVRE', 'CAMPO LIVRE', 5, 5);
)";

// Last step of a window handler that ends by pressing a button. It hands back mrNone, no result of
// its own, so the outcome is left to the button's own click code; handlers that just close the
// window return mrCancel instead.
int clica(ui::TControl* botao) {
    botao->Click();
    return static_cast<int>(ui::mrNone);
}

// Gives each test a fresh database, a session for the forms and a script for modal windows and
// messages. Handlers and answers are queued on the seam before the click that needs them, because
// the window runs and closes inside that click. Results are then read back by SQL rather than from
// the form.
class Banco : public ::testing::Test {
protected:
    // Account number "12345" is there twice on purpose, as account 10 of bank 1 and 21 of bank
    // 237, so that tests can tell which one a lookup takes. The sequence starts at 100 to keep
    // generated row keys clear of the fixed keys 1 to 4.
    void SetUp() override {
        banco.exec(QStringLiteral(R"(
            insert into orbex_fin.banco (codigo_banco, nome, sequencial_conta_corrente) values
              (1, 'BANCO DO BRASIL', 10), (237, 'BRADESCO', 20), (341, 'ITAU', null);
            insert into orbex_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) values
              (1, 1, '1234', 'AGENCIA BB'), (2, 237, '0987', 'AGENCIA BRADESCO');
            insert into orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome) values
              (10, 1, '12345', 'CONTA BB'), (20, 2, '778899', 'CONTA BRADESCO'), (21, 2, '12345', 'BRADESCO 12345');
            select setval('orbex_fin.sq_config_boleto', 100);
        )") + QString::fromLatin1(kLinhasLeiaute));
        // The searches opened with F3 are reached through this global, so it must exist before an
        // editor is opened. Tests read the rows offered and pick one through it.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        // Collects the text of errors that reach the application's handler instead of the test,
        // where they would otherwise go unnoticed; most tests end by checking that the list is
        // empty.
        ui::SetOnException([this](const std::exception& erro) { erros << ui::ExceptionMessage(erro); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken out before anything is destroyed; left
        // in place it would point at a dead object when the next error came.
        ui::SetOnException(nullptr);
        // Still null in tests that never open the list or that create and free one of their own.
        // The forms go here, while the session and the database, which are members, are still
        // alive.
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }

    // The list as the payment screens open it, shown so that its rows are read.
    TF_Banco& abreLista() {
        // Created without owner, so TearDown has to free it. A second call in the same test would
        // overwrite the pointer and leak the first form, which is why a looping test checks for
        // null before calling.
        lista = ui::Create<TF_Banco>(nullptr);
        lista->Show();
        return *lista;
    }
    // The bank editor works on the list's current record, so writing here while the editor is open
    // is the same as filling in its fields. Needs abreLista first.
    db::Field& campo(const char* nome) { return lista->MainTable.FieldByName(QString::fromLatin1(nome)); }
    // Valid just while the bank editor is open, since the layout rows belong to F_BancoDetalhe and
    // that global is null once the editor is gone.
    db::Field& campoLinha(const char* nome) {
        return F_BancoDetalhe->Q_Config_Boleto.FieldByName(QString::fromLatin1(nome));
    }
    // Opens the record editor on a bank of the list and runs `passos` inside it.
    void alteraBanco(int codigo, std::function<int()> passos) {
        // A failed assertion leaves this helper but not the test that called it: the failure is
        // recorded, the steps never run, and the test goes on to its checks.
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("CODIGO_BANCO"), codigo));
        seam.OnShowModal([passos](QWidget&) { return passos(); });
        lista->B_Altera->Click();
    }
    // A bank's layout rows, "tipo:ordem:campo:posição:tamanho:descrição" in type and order.
    QStringList linhasDoBanco(int codigo) {
        // A bank without rows gives an empty list: the null aggregate becomes an empty text, and
        // the split drops empty parts. concat_ws skips nulls, so a row without description has
        // five parts instead of six. A comma inside a description would break the split.
        return banco
            .scalar(QStringLiteral("select coalesce(string_agg(concat_ws(':', tipo, ordem, nome_campo, posicao, tamanho, "
                                   "descricao), ',' order by tipo, ordem), '') from orbex_fin.config_boleto "
                                   "where codigo_banco = %1")
                        .arg(codigo))
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    // The answer is null both for a bank that does not exist and for a null column, so tests that
    // check for a missing bank ask for its name, which the fixture's banks have. The column goes
    // into the statement as text and has to be a plain column name.
    QVariant colunaDoBanco(int codigo, const QString& coluna) {
        return banco.scalar(QStringLiteral("select %1 from orbex_fin.banco where codigo_banco = %2").arg(coluna).arg(codigo));
    }

    // Declaration order matters here: members are destroyed from last to first, so the session
    // closes before the database it is connected to goes away.
    TestDatabase banco;
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Banco* lista = nullptr;
    QStringList erros;
};

// The texts leave out the bank's code, so the same list also describes another bank after the rows
// of bank 1 have been copied to it.
const QStringList kLinhasBanco1{
    QStringLiteral("0:1:CODIGO_BANCO:1:3:BANCO"),
    QStringLiteral("0:2:VALOR_DOCUMENTO:10:10:VALOR"),
    QStringLiteral("1:3:CODIGO_BANCO:1:3:BANCO"),
};
const QStringList kLinhasBanco237{QStringLiteral("1:7:CAMPO_LIVRE:5:5:CAMPO LIVRE")};

// ---- The list as the payment-modality editor opens it ----------------------------------

TEST_F(Banco, ShownModallyWithoutOwnerListsTheBanksAndLeavesNothingBehind) {
    QList<qint64> codigos;
    QStringList titulos;
    bool filtroVisivel = true;
    QString nomeNoEditor;
    int linhasNoEditor = -1;
    // Runs inside ShowModal below, so it must be set beforehand. The form is reached through the
    // global F_Banco, which therefore has to be set while the form is open and null again after
    // Free, as checked at the end.
    seam.OnShowModal([&](QWidget&) {
        for (F_Banco->MainTable.First(); !F_Banco->MainTable.Eof(); F_Banco->MainTable.Next())
            codigos << F_Banco->MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
        for (int i = 0; i < F_Banco->DBGrid1->ColumnCount(); ++i) titulos << F_Banco->DBGrid1->Columns(i)->TitleCaption();
        filtroVisivel = F_Banco->B_Filtro->Visible();
        F_Banco->MainTable.First();
        // The editor opens over the modal list and closes again.
        seam.OnShowModal([&](QWidget&) {
            nomeNoEditor = F_BancoDetalhe->DBEdit2->Text();
            linhasNoEditor = F_BancoDetalhe->Q_Config_Boleto.RecordCount();
            return clica(F_BancoDetalhe->B_Sair);
        });
        F_Banco->B_Altera->Click();
        return static_cast<int>(ui::mrCancel);
    });
    // Kept in a local variable and not in the fixture's pointer, because the test frees it itself
    // to check that the globals are cleared; TearDown would otherwise free it a second time.
    auto* form = ui::Create<TF_Banco>(nullptr);
    form->ShowModal();
    form->Free();

    EXPECT_THAT(codigos, ElementsAre(1, 237, 341));
    EXPECT_THAT(titulos, ElementsAre(QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Home Page")));
    EXPECT_FALSE(filtroVisivel);
    EXPECT_EQ(nomeNoEditor, QStringLiteral("BANCO DO BRASIL"));
    EXPECT_EQ(linhasNoEditor, 3);
    // Names come in the order of opening: the editor follows the list because it was opened from
    // within the list's handler.
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_Banco"), QStringLiteral("F_BancoDetalhe")));
    EXPECT_THAT(seam.Texts(), IsEmpty());
    EXPECT_EQ(F_Banco, nullptr);
    EXPECT_EQ(F_BancoDetalhe, nullptr);
    EXPECT_EQ(F_BancoConfigBoleto, nullptr);
    EXPECT_THAT(erros, IsEmpty());
}

// ---- The bank record ---------------------------------------------------------------------

TEST_F(Banco, NewBankWritesEveryColumnWithEmptyPositionsAsZeroAndOneCheque) {
    abreLista();
    seam.OnShowModal([&](QWidget&) {
        // The name is typed through its edit control while the other columns are set on the
        // record. The typed "Caixa Economica" is expected in capitals in the database, and the
        // home page as it was given.
        campo("CODIGO_BANCO").SetAsInteger(104);
        F_BancoDetalhe->DBEdit2->SetFocus();
        QTest::keyClicks(F_BancoDetalhe->DBEdit2, QStringLiteral("Caixa Economica"));
        campo("HOME_PAGE").SetAsString(QStringLiteral("www.caixa.gov.br"));
        // The account number is what the user knows, but the bank stores the account's key:
        // "778899" must end up as 20, even though that account is in a branch of another bank.
        campo("NUMERO_CONTA").SetAsString(QStringLiteral("778899"));
        return clica(F_BancoDetalhe->B_Grava);
    });
    lista->B_Novo->Click();

    // Eleven columns are joined, and concat_ws leaves nulls out, so a position saved as null
    // instead of zero would shorten the text and fail the comparison.
    EXPECT_EQ(banco.scalar(QStringLiteral(
                  "select concat_ws('|', nome, home_page, sequencial_conta_corrente, quantidade_cheques, quantidade_linhas, "
                  "largura, impressao_oitavos, linha_valor, coluna_ano, coluna_valor_cheque2, coluna_ano_cheque3) "
                  "from orbex_fin.banco where codigo_banco = 104")),
              QStringLiteral("CAIXA ECONOMICA|www.caixa.gov.br|20|1|0|0|0|0|0|0|0"));
    EXPECT_THAT(erros, IsEmpty());
}

TEST_F(Banco, DefaultAccountComesFromTheNumberTypedElseStaysAsItWas) {
    struct Caso {
        const char* nome;
        QVariant numero;
        int contaEsperada;
    };
    // The bank starts each case on account 21. "12345" belongs to accounts 10 and 21, and the
    // first wins, so the bank moves to 10 although 21 is its own. "0012345" is compared as a
    // number and gives 10 too. A cleared, unknown or non-numeric value finds no account and leaves
    // 21.
    const Caso casos[] = {
        {"número de uma conta de outro banco", QStringLiteral("778899"), 20},
        {"número de duas contas fica com a primeira", QStringLiteral("12345"), 10},
        {"zeros à esquerda contam como número", QStringLiteral("0012345"), 10},
        {"número limpo mantém a conta", QVariant(), 21},
        {"número sem conta mantém a conta", QStringLiteral("55555"), 21},
        {"texto que não é número mantém a conta", QStringLiteral("12A45"), 21},
    };
    abreLista();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes what the previous case saved; without it a case that should keep the account
        // could pass or fail on its predecessor's result.
        banco.exec(QStringLiteral("update orbex_fin.banco set sequencial_conta_corrente = 21 where codigo_banco = 237"));
        // The row was just changed by SQL behind the form's back, so the list is searched again
        // before the editor opens on it.
        lista->B_Localiza->Click();
        alteraBanco(237, [&] {
            campo("NUMERO_CONTA").SetValue(caso.numero);
            return clica(F_BancoDetalhe->B_Grava);
        });
        EXPECT_EQ(colunaDoBanco(237, QStringLiteral("sequencial_conta_corrente")).toInt(), caso.contaEsperada);
    }
    EXPECT_THAT(erros, IsEmpty());
}

TEST_F(Banco, ChangingTheCodeRewritesTheBankByItsOldCodeAndItsLayoutFollows) {
    abreLista();
    alteraBanco(237, [&] {
        // The key itself changes, so the save has to look for the row under 237 and write 238 into
        // it; looking for 238 would find nothing to update.
        campo("CODIGO_BANCO").SetAsInteger(238);
        return clica(F_BancoDetalhe->B_Grava);
    });
    EXPECT_EQ(colunaDoBanco(238, QStringLiteral("nome")).toString(), QStringLiteral("BRADESCO"));
    EXPECT_TRUE(colunaDoBanco(237, QStringLiteral("nome")).isNull());
    // The layout row keeps its type, order and positions and is now found under the new code.
    EXPECT_EQ(linhasDoBanco(238), kLinhasBanco237);
}

TEST_F(Banco, AccountSearchOffersTheBanksOwnAccountsAndShowsTheNameChosen) {
    abreLista();
    QStringList oferecidas;
    QString nomeDigitado, nomeSemConta;
    alteraBanco(237, [&] {
        // Answers the search that F3 opens on the account field. It should offer accounts 20 and
        // 21, those of bank 237's branch, and leave out account 10 of bank 1.
        seam.OnShowModal([&](QWidget&) {
            db::Query& contas = F_PesquisaGlobal5->Query;
            for (contas.First(); !contas.Eof(); contas.Next()) oferecidas << contas.FieldByName(QStringLiteral("Número Conta")).AsString();
            contas.Locate(QStringLiteral("Número Conta"), QStringLiteral("12345"));
            return clica(F_PesquisaGlobal5->B_OK);
        });
        F_BancoDetalhe->DBEdit4->SetFocus();
        QTest::keyClick(F_BancoDetalhe->DBEdit4, Qt::Key_F3);
        nomeDigitado = campo("NOME_CONTA_CORRENTE").AsString();
        campo("NUMERO_CONTA").SetAsString(QStringLiteral("99999"));
        // The number was set on the record and not typed, so no focus change follows; the exit
        // handler that looks up the name is called directly. No account has the number 99999, and
        // the name must become null rather than keep the previous one.
        F_BancoDetalhe->DBEdit4Exit(F_BancoDetalhe->DBEdit4);
        nomeSemConta = campo("NOME_CONTA_CORRENTE").IsNull() ? QStringLiteral("<nulo>") : campo("NOME_CONTA_CORRENTE").AsString();
        campo("NUMERO_CONTA").SetAsString(QStringLiteral("12345"));
        return clica(F_BancoDetalhe->B_Grava);
    });
    // Sorted here so that the check is about which accounts are offered and not about their order.
    oferecidas.sort();
    EXPECT_THAT(oferecidas, ElementsAre(QStringLiteral("12345"), QStringLiteral("778899")));
    // "12345" is also bank 1's account: the name shown is the first account's.
    EXPECT_EQ(nomeDigitado, QStringLiteral("CONTA BB"));
    EXPECT_EQ(nomeSemConta, QStringLiteral("<nulo>"));
    // The number picked came from account 21, but the save goes by the number alone and stores the
    // first account that has it, 10.
    EXPECT_EQ(colunaDoBanco(237, QStringLiteral("sequencial_conta_corrente")).toInt(), 10);
}

TEST_F(Banco, DeletingABankAsksAndABankWithLayoutRowsIsRefusedByTheDatabase) {
    abreLista();
    // Bank 341 has no layout rows, so nothing holds it back and the confirmed deletion goes
    // through. Bank 1 below still has three.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("CODIGO_BANCO"), 341));
    seam.AnswerMessage(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_TRUE(colunaDoBanco(341, QStringLiteral("nome")).isNull());

    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("CODIGO_BANCO"), 1));
    seam.AnswerMessage(ui::mrYes);
    // The click is called straight from the test, so the database error comes out of it here and
    // does not pass through the application's handler. The question is still asked first, hence
    // the second queued answer.
    EXPECT_THROW(lista->B_Exclui->Click(), db::EDatabaseError);
    EXPECT_EQ(colunaDoBanco(1, QStringLiteral("nome")).toString(), QStringLiteral("BANCO DO BRASIL"));
    EXPECT_EQ(linhasDoBanco(1), kLinhasBanco1);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?"), QStringLiteral("Deseja excluir registro?")));
}

// ---- Layout rows ---------------------------------------------------------------------------

TEST_F(Banco, NewLayoutRowSavesANewBankFirstAndIsNumberedAfterEveryBanksRows) {
    struct Caso {
        const char* nome;
        bool tabelaVazia;
        int ordemEsperada;
    };
    // New rows are numbered over the whole table and not per bank: the highest order is bank 237's
    // 7, so bank 104's first row gets 8. With the table empty numbering starts at 0, not 1.
    for (const Caso& caso : {Caso{"ordem acima da maior de todos os bancos", false, 8}, Caso{"tabela vazia", true, 0}}) {
        SCOPED_TRACE(caso.nome);
        // Layout rows go first, then the bank: the database refuses to delete a bank that still
        // has rows, and the first case leaves one under 104.
        banco.exec(caso.tabelaVazia ? QStringLiteral("delete from orbex_fin.config_boleto") : QString::fromLatin1(kLinhasLeiaute));
        banco.exec(QStringLiteral("delete from orbex_fin.banco where codigo_banco = 104"));
        // The list is opened once and kept for both cases; opening it again would lose the form
        // that TearDown has to free.
        if (lista == nullptr) abreLista();
        lista->B_Localiza->Click();
        QVariant bancoGravadoAntes;
        db::DataSetState estadoDoBanco = db::DataSetState::Browse;
        QList<qint64> novaLinha;
        int linhasDepois = -1;
        seam.OnShowModal([&](QWidget&) {
            campo("CODIGO_BANCO").SetAsInteger(104);
            campo("NOME").SetAsString(QStringLiteral("CAIXA"));
            seam.OnShowModal([&](QWidget&) {
                // Asked of the database while the row editor is still open, to show that the new
                // bank is already stored before its first layout row is filled in. A layout row
                // could not refer to a bank that is not there yet.
                bancoGravadoAntes = colunaDoBanco(104, QStringLiteral("nome"));
                estadoDoBanco = lista->MainTable.State();
                novaLinha = {campoLinha("SEQUENCIAL_CONFIG_BOLETO").AsInteger(), campoLinha("CODIGO_BANCO").AsInteger(),
                             campoLinha("TIPO").AsInteger(), campoLinha("ORDEM").AsInteger()};
                F_BancoConfigBoleto->DBEdit2->SetFocus();
                QTest::keyClicks(F_BancoConfigBoleto->DBEdit2, QStringLiteral("MOEDA"));
                campoLinha("DESCRICAO").SetAsString(QStringLiteral("MOEDA"));
                campoLinha("POSICAO").SetAsInteger(4);
                campoLinha("TAMANHO").SetAsInteger(1);
                return clica(F_BancoConfigBoleto->B_Grava);
            });
            F_BancoDetalhe->SpeedButton2->Click();
            linhasDepois = F_BancoDetalhe->Q_Config_Boleto.RecordCount();
            return clica(F_BancoDetalhe->B_Grava);
        });
        lista->B_Novo->Click();

        EXPECT_EQ(bancoGravadoAntes.toString(), QStringLiteral("CAIXA"));
        // Having been saved on the way, the bank must still be open for editing, so the user can
        // go on and press save in the editor as usual.
        EXPECT_EQ(estadoDoBanco, db::DataSetState::Edit);
        ASSERT_EQ(novaLinha.size(), 4);
        // The sequence was set to 100 in SetUp, so a greater key shows it was drawn from there.
        // The other three values are the bank, the type a new row starts with and the order.
        EXPECT_GT(novaLinha[0], 100);
        EXPECT_THAT(novaLinha.mid(1), ElementsAre(104, 0, caso.ordemEsperada));
        EXPECT_EQ(linhasDepois, 1);
        EXPECT_THAT(linhasDoBanco(104), ElementsAre(QStringLiteral("0:%1:MOEDA:4:1:MOEDA").arg(caso.ordemEsperada)));
    }
    EXPECT_THAT(seam.Texts(), IsEmpty());
    EXPECT_THAT(erros, IsEmpty());
}

TEST_F(Banco, ABankTheDatabaseRefusesOpensNoLayoutRowAndStaysBeingTyped) {
    abreLista();
    bool recusado = false;
    db::DataSetState estado = db::DataSetState::Browse;
    seam.OnShowModal([&](QWidget&) {
        // The code 237 is already taken, so saving the bank ahead of its first layout row runs
        // into the unique key. The error has to reach the caller and stop the row editor from
        // opening.
        campo("CODIGO_BANCO").SetAsInteger(237);
        campo("NOME").SetAsString(QStringLiteral("OUTRO BRADESCO"));
        try {
            F_BancoDetalhe->SpeedButton2->Click();
        } catch (const db::EUniqueViolation&) {
            recusado = true;
        }
        estado = lista->MainTable.State();
        // Closing with unsaved data asks whether to save; No lets the editor close without trying
        // the refused bank again.
        seam.AnswerMessage(ui::mrNo);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Novo->Click();
    EXPECT_TRUE(recusado);
    EXPECT_EQ(estado, db::DataSetState::Edit);
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_BancoDetalhe")));
    EXPECT_EQ(colunaDoBanco(237, QStringLiteral("nome")).toString(), QStringLiteral("BRADESCO"));
    EXPECT_EQ(linhasDoBanco(237), kLinhasBanco237);
    // The refused save must not leave its transaction open, or later work in the same session
    // would fall into it.
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

TEST_F(Banco, LayoutRowNamesAColumnOfThePaymentData) {
    struct Caso {
        const char* nome;
        const char* campo;
        bool aceito;
    };
    // The check ignores case and looks the name up as a whole value: the text with quotes is
    // simply a name that does not exist, not a condition that holds for any row. The last case is
    // a real column, but of the layout table itself, which shows that the lookup is limited to the
    // payment tables.
    const Caso casos[] = {
        {"coluna do registro de modalidade", "MOEDA", true},
        {"sem distinção de maiúsculas", "valor_Documento", true},
        {"coluna inexistente", "NAO_EXISTE", false},
        {"vazio", "", false},
        {"texto hostil", "MOEDA' OR '1'='1", false},
        {"coluna de outra tabela", "SEQUENCIAL_CONFIG_BOLETO", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(CampoBoletoValido(QString::fromUtf8(caso.campo)), caso.aceito);
    }
}

TEST_F(Banco, InvalidColumnNameWarnsButTheRowIsStillSavedAndEditedRowsChange) {
    abreLista();
    int tipoDaNovaLinha = -1;
    QStringList oferecidas;
    alteraBanco(1, [&] {
        // A name the payment data does not have: the warning, and the row is kept.
        seam.OnShowModal([&](QWidget&) {
            F_BancoConfigBoleto->DBEdit2->SetFocus();
            QTest::keyClicks(F_BancoConfigBoleto->DBEdit2, QStringLiteral("NAO_EXISTE"));
            campoLinha("POSICAO").SetAsInteger(20);
            campoLinha("TAMANHO").SetAsInteger(25);
            // Read before the type is changed on the next line, to catch the value the new row
            // opens with, 0.
            tipoDaNovaLinha = F_BancoConfigBoleto->DBRadioGroup1->ItemIndex();
            campoLinha("TIPO").SetAsInteger(1);
            return clica(F_BancoConfigBoleto->B_Grava);
        });
        F_BancoDetalhe->SpeedButton2->Click();
        // The row of order 2 takes a column picked with F3 and a new size; then the row
        // of order 1 goes.
        F_BancoDetalhe->Q_Config_Boleto.Locate(QStringLiteral("ORDEM"), 2);
        // The outer handler is the row editor and the inner one the column search opened from it
        // with F3. The inner one has to be set before the key is pressed.
        seam.OnShowModal([&](QWidget&) {
            seam.OnShowModal([&](QWidget&) {
                db::Query& colunas = F_PesquisaGlobal5->Query;
                for (colunas.First(); !colunas.Eof(); colunas.Next())
                    oferecidas << colunas.FieldByName(QStringLiteral("Nome do Campo")).AsString();
                colunas.Locate(QStringLiteral("Nome do Campo"), QStringLiteral("FATOR_VENCIMENTO"));
                return clica(F_PesquisaGlobal5->B_OK);
            });
            F_BancoConfigBoleto->DBEdit2->SetFocus();
            QTest::keyClick(F_BancoConfigBoleto->DBEdit2, Qt::Key_F3);
            campoLinha("TAMANHO").SetAsInteger(8);
            return clica(F_BancoConfigBoleto->B_Grava);
        });
        F_BancoDetalhe->SpeedButton3->Click();
        F_BancoDetalhe->Q_Config_Boleto.Locate(QStringLiteral("ORDEM"), 1);
        seam.AnswerMessage(ui::mrYes);
        F_BancoDetalhe->SpeedButton4->Click();
        return clica(F_BancoDetalhe->B_Sair);
    });
    // The payment data's columns (the payable title's own too, where it has them), each
    // once, in name order, and nothing of other tables.
    EXPECT_THAT(oferecidas, IsSupersetOf({QStringLiteral("CAMPO_LIVRE"), QStringLiteral("CODIGO_BANCO"),
                                          QStringLiteral("FATOR_VENCIMENTO"), QStringLiteral("MOEDA"),
                                          QStringLiteral("VALOR_DOCUMENTO")}));
    // Comparing the list with a sorted copy without repeats checks both things at once: any column
    // out of place or offered twice makes the two differ.
    QStringList emOrdem = oferecidas;
    emOrdem.sort();
    emOrdem.removeDuplicates();
    EXPECT_EQ(oferecidas, emOrdem);
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")));
    // Row 1 is gone. Row 2 has the picked name and size 8 but keeps position 10 and its
    // description. The new row is saved despite the warning, with order 8 after the overall
    // highest 7, and shows no description because none was given.
    EXPECT_THAT(linhasDoBanco(1), ElementsAre(QStringLiteral("0:2:FATOR_VENCIMENTO:10:8:VALOR"),
                                              QStringLiteral("1:3:CODIGO_BANCO:1:3:BANCO"),
                                              QStringLiteral("1:8:NAO_EXISTE:20:25")));
    EXPECT_EQ(tipoDaNovaLinha, 0);
    // Two messages in all: the column picked with F3 is a valid one, so changing row 2 must not
    // warn.
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Nome de Campo Inválido!"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    EXPECT_EQ(seam.messages[1].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_THAT(erros, IsEmpty());
}

TEST_F(Banco, LayoutGridKeysAddModifyAndDeleteRows) {
    abreLista();
    QStringList abertos;
    alteraBanco(237, [&] {
        F_BancoDetalhe->DBGrid1->SetFocus();
        // Closing the new row: the empty name is checked as the focus leaves it, and the
        // row is dropped when the user does not want it saved.
        seam.OnShowModal([&](QWidget&) {
            abertos << QStringLiteral("Ins:%1").arg(campoLinha("ORDEM").AsInteger());
            // Answers are used in the order queued: the first closes the invalid-name warning, the
            // second refuses to save the new row.
            seam.AnswerMessage(ui::mrOk);
            seam.AnswerMessage(ui::mrNo);
            return static_cast<int>(ui::mrCancel);
        });
        QTest::keyClick(F_BancoDetalhe->DBGrid1->Widget(), Qt::Key_Insert);
        seam.OnShowModal([&](QWidget&) {
            abertos << QStringLiteral("Enter:%1").arg(campoLinha("ORDEM").AsInteger());
            return static_cast<int>(ui::mrCancel);
        });
        // The closed dialog may have taken the focus with it, so the grid gets it back before each
        // further key.
        F_BancoDetalhe->DBGrid1->SetFocus();
        QTest::keyClick(F_BancoDetalhe->DBGrid1->Widget(), Qt::Key_Return);
        seam.AnswerMessage(ui::mrYes);
        F_BancoDetalhe->DBGrid1->SetFocus();
        QTest::keyClick(F_BancoDetalhe->DBGrid1->Widget(), Qt::Key_Delete, Qt::ControlModifier);
        return clica(F_BancoDetalhe->B_Sair);
    });
    // The dropped row had been offered as 8. Enter then opens 7, the bank's one remaining row, and
    // since nothing is changed in it, closing asks no question.
    EXPECT_THAT(abertos, ElementsAre(QStringLiteral("Ins:8"), QStringLiteral("Enter:7")));
    EXPECT_THAT(linhasDoBanco(237), IsEmpty());
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Nome de Campo Inválido!"),
                                          QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                          QStringLiteral("Deseja excluir registro?")));
    EXPECT_THAT(erros, IsEmpty());
}

// ---- Layout copy ------------------------------------------------------------------------------

TEST_F(Banco, LayoutCopyReplacesOnlyTheKindsChosenAfterAsking) {
    // A case gives the two banks, the kinds ticked and the answers to queue, then what must come
    // of it: the messages in order, the destination's rows, and whether the click ends in EAbort.
    struct Caso {
        const char* nome;
        int origem;
        int destino;
        bool codigoBarras;
        bool linhaDigitavel;
        std::vector<int> respostas;
        QStringList textos;
        QStringList linhasDestino;
        bool abortado;
    };
    const QString mesmoBanco = QStringLiteral("Não é permitido fazer a copia para o mesmo banco!");
    const QString semBarras = QStringLiteral(
        "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?");
    const QString semLinha = QStringLiteral(
        "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?");
    const QString regrava = QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?");
    const QString efetuada = QStringLiteral("Copia Efetuada!");
    const QString nenhum = QStringLiteral("Nenhum tipo de configuração selecionado para a cópia!");
    // The overwrite question concerns the kinds ticked: bank 237 has no barcode rows, so copying
    // barcode alone asks nothing and leaves its row 7 beside the two new ones. Yes to a missing
    // kind drops that kind and goes on with the rest. In the last case both are dropped, and the
    // copy must stop before deleting anything at the destination.
    const Caso casos[] = {
        {"para o mesmo banco", 1, 1, true, true, {}, {mesmoBanco}, kLinhasBanco1, true},
        {"ambos os tipos sobre um banco com linhas", 1, 237, true, true, {ui::mrYes}, {regrava, efetuada}, kLinhasBanco1, false},
        {"regravar respondido Não", 1, 237, true, true, {ui::mrNo}, {regrava}, kLinhasBanco237, true},
        {"só código de barras deixa a linha digitável do destino", 1, 237, true, false, {}, {efetuada},
         {QStringLiteral("0:1:CODIGO_BANCO:1:3:BANCO"), QStringLiteral("0:2:VALOR_DOCUMENTO:10:10:VALOR"), kLinhasBanco237[0]},
         false},
        {"origem sem código de barras, Sim copia só a linha", 237, 341, true, true, {ui::mrYes}, {semBarras, efetuada},
         kLinhasBanco237, false},
        {"origem sem código de barras, Não", 237, 341, true, true, {ui::mrNo}, {semBarras}, {}, true},
        {"nenhum tipo restante não apaga o destino", 341, 237, true, true, {ui::mrYes, ui::mrYes},
         {semBarras, semLinha, nenhum}, kLinhasBanco237, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QString::fromLatin1(kLinhasLeiaute));
        // The seam lives as long as the test, so messages of the previous case are cleared before
        // this one's are compared.
        seam.messages.clear();
        for (int resposta : caso.respostas) seam.AnswerMessage(resposta);
        auto* copia = ui::Create<TF_BancoCopiaConfigBoleto>(nullptr);
        copia->BancoOrigem(QString::number(caso.origem), QStringLiteral("ORIGEM"));
        // Shown without waiting, so that the test can fill in the dialog and press its button from
        // outside, and catch what the click throws.
        copia->Show();
        copia->CheckBox1->SetChecked(caso.codigoBarras);
        copia->CheckBox2->SetChecked(caso.linhaDigitavel);
        copia->NumEdit1->SetValue(caso.destino);
        bool abortado = false;
        try {
            copia->B_Ok->Click();
        } catch (const db::EAbort&) {
            abortado = true;
        }
        copia->Free();
        EXPECT_EQ(abortado, caso.abortado);
        EXPECT_EQ(seam.Texts(), caso.textos);
        EXPECT_EQ(linhasDoBanco(caso.destino), caso.linhasDestino);
        // The source must come out unchanged in each case, refused or not; bank 341 has no rows to
        // begin with.
        EXPECT_EQ(linhasDoBanco(caso.origem), caso.origem == 1 ? kLinhasBanco1 : caso.origem == 237 ? kLinhasBanco237 : QStringList{});
        // An answer left over would mean a question was expected but not asked, and it would also
        // be taken by the next case.
        EXPECT_EQ(seam.PendingAnswers(), 0);
    }
}

TEST_F(Banco, LayoutCopyThatTheDatabaseRefusesLeavesTheDestinationAsItWas) {
    // The trigger accepts bank 1's first and third rows and refuses its amount row, so the copy
    // fails when the destination's old rows were already to be replaced. It is created after the
    // fixture's rows are in, which it therefore does not affect.
    banco.exec(QStringLiteral(R"(
        create function orbex_fin.recusa_copia() returns trigger language plpgsql as $$
        begin
          if new.codigo_banco = 237 and new.nome_campo = 'VALOR_DOCUMENTO' then
            raise exception 'layout recusado';
          end if;
          return new;
        end $$;
        create trigger recusa_copia before insert on orbex_fin.config_boleto
          for each row execute function orbex_fin.recusa_copia();
    )"));
    auto* copia = ui::Create<TF_BancoCopiaConfigBoleto>(nullptr);
    copia->BancoOrigem(QStringLiteral("1"), QStringLiteral("BANCO DO BRASIL"));
    copia->Show();
    // The kinds are left as the dialog opens, both ticked, so all of bank 1's rows are to be
    // copied and bank 237's existing row raises the overwrite question.
    copia->NumEdit1->SetValue(237);
    seam.AnswerMessage(ui::mrYes);
    EXPECT_THROW(copia->B_Ok->Click(), db::EDatabaseError);
    copia->Free();
    // Deleting the old rows and inserting the new ones have to succeed or fail together; row 7 is
    // still there because the whole copy was undone.
    EXPECT_EQ(linhasDoBanco(237), kLinhasBanco237);
    EXPECT_FALSE(db::Data_Base().InTransaction());
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?")));
}

TEST_F(Banco, CopyDialogOpensCheckedAndShowsTheDestinationsName) {
    abreLista();
    QStringList vistos;
    alteraBanco(1, [&] {
        seam.OnShowModal([&](QWidget& janela) {
            // A cast to a reference throws if another window opened instead, so the test fails at
            // once and does not go on with a wrong pointer.
            auto* copia = &dynamic_cast<TF_BancoCopiaConfigBoleto&>(janela);
            vistos << copia->L_BancoOrigem->Caption() << copia->L_NomeBancoOrigem->Caption()
                   << QString::number(copia->CheckBox1->Checked()) << QString::number(copia->CheckBox2->Checked());
            copia->NumEdit1->SetValue(341);
            copia->NumEdit1Exit(copia->NumEdit1);
            vistos << copia->L_NomeBancoDestino->Caption();
            // Zero stands for no bank chosen and must clear the name ITAU shown before. As the
            // value is set by code, the exit handler is called by hand here too.
            copia->NumEdit1->SetValue(0);
            copia->NumEdit1Exit(copia->NumEdit1);
            vistos << copia->L_NomeBancoDestino->Caption();
            return clica(copia->B_Cancela);
        });
        F_BancoDetalhe->SpeedButton6->Click();
        return clica(F_BancoDetalhe->B_Sair);
    });
    EXPECT_THAT(vistos, ElementsAre(QStringLiteral("1"), QStringLiteral("BANCO DO BRASIL"), QStringLiteral("1"),
                                    QStringLiteral("1"), QStringLiteral("ITAU"), QString()));
    EXPECT_THAT(seam.shownForms, ElementsAre(QStringLiteral("F_BancoDetalhe"), QStringLiteral("F_BancoCopiaConfigBoleto")));
}

// ---- Cheque positions and the print routine ---------------------------------------------------

TEST_F(Banco, DialogsWriteIntoTheBankBeingEditedAndTheEditorsSaveKeepsThem) {
    abreLista();
    QString legenda;
    db::DataSetState depoisDoOk = db::DataSetState::Browse;
    alteraBanco(237, [&] {
        // Print routine: a name typed and cancelled stays in the record; "&Ok" posts it
        // into the cache and puts the bank back into edit.
        seam.OnShowModal([&](QWidget& janela) {
            auto& dialogo = dynamic_cast<TF_BancoNomeProcedureBoleto&>(janela);
            dialogo.DBEdit1->SetFocus();
            QTest::keyClicks(dialogo.DBEdit1, QStringLiteral("PKG_BOLETO.IMPRIME_237"));
            // Moving the focus away makes the edit hand its text to the record, as when a user
            // leaves the field; Click by itself does not move the focus.
            dialogo.B_Cancela->SetFocus();
            return clica(dialogo.B_Cancela);
        });
        F_BancoDetalhe->B_Boleto->Click();
        seam.OnShowModal([&](QWidget& janela) {
            auto& dialogo = dynamic_cast<TF_BancoNomeProcedureBoleto&>(janela);
            return clica(dialogo.B_Ok);
        });
        F_BancoDetalhe->B_Boleto->Click();
        // Ok posts the record, which would end the editing; it must be in edit again or the
        // changes that follow from the cheque dialogs could not be made.
        depoisDoOk = lista->MainTable.State();

        // Cheque: the amount's position, then the number of lines still being typed.
        seam.OnShowModal([&](QWidget& janela) {
            auto& cheque = dynamic_cast<TF_BancoDetalheCheque&>(janela);
            seam.OnShowModal([&](QWidget& posicao) {
                auto& valores = dynamic_cast<TF_BancoDetalheChequeValores&>(posicao);
                legenda = valores.Caption();
                valores.DBEdit1->SetFocus();
                QTest::keyClicks(valores.DBEdit1, QStringLiteral("5"));
                valores.DBEdit2->SetFocus();
                QTest::keyClicks(valores.DBEdit2, QStringLiteral("60"));
                valores.B_Cancela->SetFocus();
                return clica(valores.B_Cancela);
            });
            cheque.B_Valor->Click();
            seam.OnShowModal([&](QWidget& posicao) {
                auto& ano = dynamic_cast<TF_BancoDetalheChequeAno&>(posicao);
                // Set on the bank's record and not in the dialog's fields: the position dialogs
                // have no storage of their own and all work on the record open in the editor.
                campo("LINHA_ANO").SetAsInteger(9);
                campo("COLUNA_ANO").SetAsInteger(70);
                return clica(ano.B_Ok);
            });
            cheque.B_Ano->Click();
            cheque.DBEdit1->SetFocus();
            // No focus change follows this time. The 30 is still in the edit when the window is
            // closed, and it must reach the record all the same.
            QTest::keyClicks(cheque.DBEdit1, QStringLiteral("30"));
            return clica(cheque.B_Sair);
        });
        F_BancoDetalhe->B_Cheque->Click();
        return clica(F_BancoDetalhe->B_Grava);
    });
    EXPECT_EQ(depoisDoOk, db::DataSetState::Edit);
    EXPECT_EQ(legenda, QStringLiteral("Informe os valores..."));
    // The six values come from four different dialogs, two of them left with cancel, and reach the
    // database together through the editor's own save. A lost value would be missing from the
    // joined text or show as zero.
    EXPECT_EQ(banco.scalar(QStringLiteral("select concat_ws('|', procedure_imprime_boleto, linha_valor, coluna_valor, "
                                          "linha_ano, coluna_ano, quantidade_linhas) from orbex_fin.banco "
                                          "where codigo_banco = 237")),
              QStringLiteral("PKG_BOLETO.IMPRIME_237|5|60|9|70|30"));
    EXPECT_THAT(seam.shownForms,
                ElementsAre(QStringLiteral("F_BancoDetalhe"), QStringLiteral("F_BancoNomeProcedureBoleto"),
                            QStringLiteral("F_BancoNomeProcedureBoleto"), QStringLiteral("F_BancoDetalheCheque"),
                            QStringLiteral("F_BancoDetalheChequeValores"), QStringLiteral("F_BancoDetalheChequeAno")));
    EXPECT_THAT(erros, IsEmpty());
}

}  // namespace

namespace {

// ---- The layout view and the demo plant's layouts ----------------------------------------------

TEST(ConfigBoletoView, ARowServesItsBanksDefaultTypeElseItsFirstElseNone) {
    // Needs no forms, so it does without the fixture and talks to a plain test database.
    TestDatabase banco;
    // Bank 1 has its default on 11, which must win over the lower 10. Bank 2 has none marked, a
    // null counting as unmarked, and falls back to 20, the lowest key, although 21 is inserted
    // first. Bank 3 has no types at all.
    banco.exec(QStringLiteral(R"(
        insert into orbex_fin.banco (codigo_banco, nome) values (1, 'UM'), (2, 'DOIS'), (3, 'TRES');
        insert into orbex_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) values
          (10, 'UM A', 1, 0), (11, 'UM PADRAO', 1, 1), (12, 'UM C', 1, null),
          (21, 'DOIS B', 2, 0), (20, 'DOIS A', 2, null);
        insert into orbex_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, posicao, tamanho) values
          (1, 0, 1, 'MOEDA', 4, 1), (1, 1, 2, 'MOEDA', 4, 1), (2, 0, 3, 'MOEDA', 4, 1), (3, 0, 4, 'MOEDA', 4, 1);
    )"));
    // The missing type is turned into a dash because joining text with a null gives null, and the
    // aggregate would silently drop bank 3's row. Four entries also show that several types do not
    // multiply the rows of a bank.
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(codigo_banco || ':' || tipo || ':' || coalesce(id_tipo_codbar::text, '-'), "
                                          "',' order by codigo_banco, tipo) from orbex_fin.v_config_boleto")),
              QStringLiteral("1:0:11,1:1:11,2:0:20,3:0:-"));
}

// The demo's Bradesco layouts cut one boleto (bank 237, currency 9, check digit 7, due
// factor 1234, R$ 150,00, free field 0482 09 00012345678 0120334 0) the same from its
// barcode and from its typeable line (check digits of the blocks 1, 2, 3).
TEST(ConfigBoletoDemo, BradescoLayoutsCutTheBarcodeAndTheTypeableLineAlike) {
    TestDatabase banco(TestDatabase::Template::Demo);
    // Reads 237, 9, 7, 1234, 0000015000 and then the 25 digits of the free field: 3 + 1 + 1 + 4 +
    // 10 + 25 = 44.
    const QString barra = QStringLiteral("23797123400000150000482090001234567801203340");
    // The same data in another order: 237, 9 and 04820 with check digit 1, 9000123456 with 2,
    // 7801203340 with 3, then 7, 1234 and 0000015000, 47 digits in all. The free field is cut into
    // three, so the 09 after 0482 has its digits in two different blocks.
    const QString linha = QStringLiteral("23790482019000123456278012033403712340000015000");
    // The layouts cut by position, so a digit lost or added in the samples would shift the fields
    // after it; the lengths are checked first to make that plain.
    ASSERT_EQ(barra.size(), 44);
    ASSERT_EQ(linha.size(), 47);
    const QString esperado = QStringLiteral(
        "CAMPO_LIVRE=0482090001234567801203340;CARTEIRA=09;CODIGO_BANCO=237;DIGITO_CODIGO_BARRA=7;"
        "FATOR_VENCIMENTO=1234;MOEDA=9;NOSSO_NUMERO=00012345678;VALOR_DOCUMENTO=0000015000");
    // Type 0 rows hold the positions in the barcode and type 1 rows those in the typeable line, so
    // each code is cut with its own rows and both must give the same fields.
    for (const auto& [tipo, codigo] : {std::pair{0, barra}, std::pair{1, linha}}) {
        SCOPED_TRACE(tipo);
        // A field may be spread over several rows; its pieces are joined by order, which is how
        // the check digits between blocks are skipped. The number 00012345678, for example, is
        // 000123456 from the second block and 78 from the third. Positions count from 1, as substr
        // does.
        EXPECT_EQ(banco.scalar(QStringLiteral(
                      "select string_agg(nome_campo || '=' || pedacos, ';' order by nome_campo) from ("
                      "  select nome_campo, string_agg(substr('%1', posicao::int, tamanho::int), '' order by ordem) pedacos"
                      "    from orbex_fin.v_config_boleto"
                      "   where id_tipo_codbar = (select id_tipo_codbar from orbex_fin.tipo_codbar"
                      "                            where codigo_banco = 237 and codigo_barra_padrao = 1)"
                      "     and tipo = %2 group by nome_campo) x")
                                   .arg(codigo)
                                   .arg(tipo)),
                  esperado);
    }
}

}  // namespace
