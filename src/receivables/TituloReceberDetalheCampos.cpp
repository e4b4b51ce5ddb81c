// The header fields of the receivable title detail: their searches and exit
// handlers, the bank and account check that runs on every post, the accounting
// account's cost-object coupling and the refresh after an instruction changed the
// title in the database.

#include <QLocale>

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/EmpenhoTitulo.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace {

QVariant trConfiguracao(const char* coluna) { return receivables::ConfiguracaoReceber(QString::fromLatin1(coluna)); }

void trAviso(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK); }
void trErro(const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK); }

// The older search dialog over `sql` (word search on :wordsearch when `palavra`);
// the chosen row's column `resultado`, Null when cancelled.
QVariant trPesquisa(const QStringList& sql, int resultado, bool palavra, const std::vector<std::pair<QString, QVariant>>& params = {}) {
    return receivables::PesquisaReceber(sql, resultado, palavra, params);
}

// Companies the user has permission for. The code is the second column, and LigaPesquisas asks for
// result 2 with this list, so a change to the column order must be made there too.
const QStringList kEmpresas{
    QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM ORBEX_FIS.EMPRESA"),
    QStringLiteral(" WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 AND UPPER(RAZAO_SOCIAL) LIKE :wordsearch"),
    QStringLiteral(" ORDER BY 1"),
};

}  // namespace

// ---- Searches of the header ------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(ui::TObject*) {
    // Focus moves to the edit first, so the user is on that field again when the search closes,
    // whether a row was chosen or not.
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const QVariant codigo =
        receivables::PesquisaEmpenhoTitulo(plano_contas_unificado == 1, Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (codigo.isNull()) return;
    if (!Editando()) Titulo().Edit();
    Titulo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo);
    // Setting the field from code does not leave the edit, so the exit handler is called by hand
    // to fill in the description and run the checks.
    DBEdit3Exit(DBEdit3);
}

// Completes and checks the typed code. The description is filled in first, then a unified chart of
// accounts adjusts the cost object, and last AvisoEmpenhoTitulo returns the reason for a refusal,
// empty when the code is accepted. A refusal warns, returns the focus and aborts, which also stops
// the caller, for example b_empenhoClick.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(ui::TObject*) {
    if (!Editando() || DBEdit3->Text().trimmed().isEmpty()) return;
    db::Query& t = Titulo();
    const QVariant codigo = t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    t.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {}, codigo));
    if (plano_contas_unificado == 1) verifica_conta_contabil(codigo.toDouble());
    const bool unificado = plano_contas_unificado != 0;
    const QString recusa = receivables::AvisoEmpenhoTitulo(
        receivables::SituacaoEmpenhoTitulo(codigo, t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), unificado), unificado,
        DBEdit3->Text());
    if (recusa.isEmpty()) return;
    trAviso(recusa);
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    db::Abort();
}

// Fits the cost object to the accounting account. With a cost centre and exactly one linked
// object, that object is filled in and locked. With a cost centre and, say, 3 linked objects, or
// none, the current value stays and the user may choose. Without a cost centre, or without a
// matching account, the object is cleared and locked. The title is put in edit for this, and
// Q_ContaContabil stays open for b_objeto_custoClick.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
    db::Query& t = Titulo();
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil.Open();
    if (!Editando()) t.Edit();
    const int centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    if (centro == 1 && objetos == 1) {
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        b_objeto_custo->SetEnabled(false);
        DBEdit15->SetReadOnly(true);
    } else if (centro != 0) {
        b_objeto_custo->SetEnabled(true);
        DBEdit15->SetReadOnly(false);
    } else {
        t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        b_objeto_custo->SetEnabled(false);
        DBEdit15->SetReadOnly(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(ui::TObject*) {
    if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
    db::Query& t = Titulo();
    // Runs the account check again so that Q_ContaContabil, read just below, belongs to the code
    // now on the title.
    if (plano_contas_unificado == 1) verifica_conta_contabil(t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ORBEX_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    // The linked cost objects are named by keys the program read, never typed text.
    if (plano_contas_unificado == 1 && !Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1)
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                              " WHERE X.ID_CONTA_CONTABIL = %1)")
                   .arg(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsInteger());
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    if (!Editando()) t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(codigo);
    DBEdit15Exit(DBEdit15);
}

// Fills in the description and accepts the cost object only if it exists and is active. A code
// that is not found is treated like an inactive one: the description becomes Null, the same
// warning is shown, the focus returns and Abort stops whatever called the handler.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(ui::TObject*) {
    if (!Editando() || DBEdit15->Text().trimmed().isEmpty()) return;
    db::Query& t = Titulo();
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO, ATIVO FROM ORBEX_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(t.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    q.Open();
    t.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ATIVO")).AsInteger() != 0) return;
    trAviso(QStringLiteral("Objeto de Custo Desativado!!"));
    if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
    db::Abort();
}

// ---- Bank and account --------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(ui::TObject*) {
    // Focus goes to the bank field before the search so that DBEdit27Enter can note the current
    // bank. DBEdit27Exit, called at the end, compares the new bank with that one.
    if (DBEdit27->CanFocus()) DBEdit27->SetFocus();
    const QVariant codigo = trPesquisa({QStringLiteral("SELECT /*PRG #4050*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO"),
                                        QStringLiteral(" WHERE UPPER(NOME) LIKE :wordsearch ORDER BY 1")},
                                       2, true);
    if (codigo.isNull()) return;
    if (!Editando()) Titulo().Edit();
    Titulo().FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
    DBEdit27Exit(DBEdit27);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(ui::TObject*) { OldCodBanco = Titulo().FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(); }

// Fills in the bank's name and, when ContaOferecidaPeloBanco returns one, the account that goes
// with the bank. That function gets the bank noted on entry as well as the new one. When it
// returns nothing the account on the title is left alone. NewCodBanco is updated even when the
// title is not being edited.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(ui::TObject*) {
    db::Query& t = Titulo();
    NewCodBanco = t.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    if (!Editando() || t.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull()) return;
    t.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                             t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
    const auto conta = receivables::ContaOferecidaPeloBanco(NewCodBanco, OldCodBanco, t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                                            nUtilizaEmpresaLocal == 1);
    if (!conta) return;
    t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta->sequencial);
    t.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(conta->numero);
}

// Marks the account number as changed so that DBEdit17Exit looks it up. Changes outside editing,
// such as showing another title, are ignored; otherwise leaving the field would start a lookup
// that nobody asked for.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change(ui::TObject*) {
    if (Editando()) PesquisarConta = true;
}

// Clears the account's key, number and name together, so that no name is left beside a missing
// account. The bank and the correspondent fields are kept.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaTitulo() {
    db::Query& t = Titulo();
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"}) t.FieldByName(QString::fromLatin1(c)).Clear();
}

// Turns the typed number into an account. The flag is reset before the lookup, so leaving the
// field again without a change does nothing. An empty number just clears the key and the name.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(ui::TObject*) {
    if (!PesquisarConta) return;
    PesquisarConta = false;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().isEmpty()) {
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Clear();
        t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).Clear();
        return;
    }
    try {
        db::Query conta(db::Data_Base());
        // Counts the accounts with this number in the title's bank. With :EMPRESA_LOCAL at 0 the
        // first half of the OR is true and the company is not tested; with 1 the account must
        // belong to the title's local company.
        conta.SQL = {QStringLiteral("SELECT /*PRG #4050*/ COUNT(*) QTDE FROM ORBEX_FIN.CONTA_CORRENTE CC"),
                     QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
                     QStringLiteral(" WHERE CC.NUMERO_CONTA = :NUMERO AND AG.CODIGO_BANCO = :BANCO"),
                     QStringLiteral("   AND (:EMPRESA_LOCAL = 0 OR ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :EMPRESA))")};
        conta.ParamByName(QStringLiteral("NUMERO")).SetAsString(t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
        conta.ParamByName(QStringLiteral("BANCO")).SetValue(t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
        conta.ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetAsInteger(nUtilizaEmpresaLocal == 1 ? 1 : 0);
        conta.ParamByName(QStringLiteral("EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        conta.Open();
        // Counts of 0 and 1 take the same path; from 2 on the user has to choose. A number that no
        // account has leaves the key and the name Null, without a message at this point.
        if (conta.FieldByName(QStringLiteral("QTDE")).AsInteger() < 2) {
            // The number alone picks the account, whatever its bank: the check at the
            // post refuses one of another bank.
            db::Query primeira(db::Data_Base());
            primeira.SQL = {QStringLiteral("SELECT /*PRG #4050*/ SEQUENCIAL_CONTA_CORRENTE, NOME FROM ORBEX_FIN.CONTA_CORRENTE"),
                            QStringLiteral(" WHERE NUMERO_CONTA = :NUMERO ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1")};
            primeira.ParamByName(QStringLiteral("NUMERO")).SetAsString(t.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
            primeira.Open();
            t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                .SetValue(primeira.IsEmpty() ? QVariant() : primeira.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
            t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(primeira.IsEmpty() ? QVariant() : primeira.FieldByName(QStringLiteral("NOME")).Value());
        } else {
            trAviso(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"));
            // Column 5 of the search is the account key. If the user cancels, the number is
            // cleared as well, because a number shared by several accounts would say nothing about
            // which one was meant.
            const QVariant escolhida = pesquisaContaCorrente(5);
            t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(escolhida);
            if (escolhida.isNull()) {
                t.FieldByName(QStringLiteral("NUMERO_CONTA")).Clear();
                t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).Clear();
            }
        }
    } catch (const db::EAbort&) {
        // An abort is passed on unchanged and has its own handler ahead of the general one, which
        // would clear the account and carry on as if the lookup had failed.
        throw;
    } catch (const std::exception&) {
        LimpaContaTitulo();
    }
}

// Searches the accounts of the title's bank by account name. colunaRetorno counts the selected
// columns from 1, so 5 returns the key and 1 the number. A title without a bank finds nothing,
// because a comparison with Null is not true in SQL. Accounts with equal numbers are ordered by
// key.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
    db::Query& t = Titulo();
    return trPesquisa(
        {QStringLiteral("SELECT /*PRG #6025*/ CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", AG.NOME \"Agência\","),
         QStringLiteral("       CC.SEQUENCIAL_CONTA_CORRENTE \"ID\""),
         QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
         QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
         QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
         QStringLiteral(" WHERE AG.CODIGO_BANCO = :BANCO AND UPPER(CC.NOME) LIKE :wordsearch"),
         QStringLiteral("   AND (:EMPRESA_LOCAL = 0 OR ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :EMPRESA))"),
         QStringLiteral(" ORDER BY 1, 5")},
        colunaRetorno, true,
        {{QStringLiteral("BANCO"), t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()},
         {QStringLiteral("EMPRESA_LOCAL"), nUtilizaEmpresaLocal == 1 ? 1 : 0},
         {QStringLiteral("EMPRESA"), t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()}});
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(ui::TObject*) {
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
    const QVariant chave = pesquisaContaCorrente(5);
    if (!chave.isNull()) {
        db::Query& t = Titulo();
        if (!Editando()) t.Edit();
        t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(chave);
        // Number and name are read back by the chosen key, not by number, so two accounts with the
        // same number can't be mixed up here.
        t.FieldByName(QStringLiteral("NUMERO_CONTA"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, chave));
        t.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, chave));
    }
    // The account came from the search, so its number needs no lookup. The flag is reset last,
    // after the writes above, which may have set it through DBEdit17Change.
    PesquisarConta = false;
}

// Copies the account's name to the title and returns false when the account, or the agency or bank
// joined to it, does not exist. It does not start an edit, so the caller must already have the
// title in edit or insert.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ CC.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO, AG.NUMERO_AGENCIA, AG.NOME NOME_AGENCIA"),
             QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
             QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
             QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
             QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA")};
    q.ParamByName(QStringLiteral("CONTA")).SetAsFloat(SEQUENCIAL_CONTA_CORRENTE);
    q.Open();
    if (q.IsEmpty()) return false;
    Titulo().FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
    return true;
}

// Checks bank and account together and fills in the correspondent fields. It compares the title's
// values with those of the last accepted check, so an unchanged pair costs no query. A title with
// a settlement date skips the checks, but its values are still recorded at the end.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    db::Query& t = Titulo();
    auto campo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    new_banco = campo("CODIGO_BANCO").AsFloat();
    new_conta = campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
    if (campo("DATA_BAIXA").IsNull()) {
        // Does not return: Abort leaves the whole method by exception, and the code after each
        // call depends on that, since it reads the account row without testing again. The key and
        // name are cleared but the number stays for the user to correct, and PesquisarConta makes
        // leaving the field look it up again.
        auto recusa = [&](const QString& texto) {
            PesquisarConta = true;
            trErro(texto);
            if (!Editando()) t.Edit();
            campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
            campo("NOME_CONTA_CORRENTE").Clear();
            if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
            db::Abort();
        };
        const bool temNumero = !campo("NUMERO_CONTA").AsString().isEmpty();
        // A change of either the account or the bank is enough. Moving from bank 1 to bank 2 with
        // account 12 unchanged still runs the check, because 12 may not belong to bank 2.
        if (temNumero && (old_conta != new_conta || old_banco != new_banco)) {
            db::Query conta(db::Data_Base());
            // The account must match by key and by bank, so an account that DBEdit17Exit took from
            // another bank gives no row and is refused. The correspondent account and its agency
            // are left joined, since an account may have none.
            conta.SQL = {
                QStringLiteral("SELECT /*PRG #4049*/ CC.NOME, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, AG.CODIGO_BANCO,"),
                QStringLiteral("       NVL(B.BANCO_CORRESPONDENTE, 0) BANCO_CORRESPONDENTE, CC.SEQ_CONTA_CORRESPONDENTE,"),
                QStringLiteral("       CR.NUMERO_CONTA NUMERO_CONTA_CORRES, AGR.CODIGO_BANCO BANCO_CONTA_CORRES, CC.CODIGO_EMPRESA"),
                QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
                QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
                QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQ_CONTA_CORRESPONDENTE"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.AGENCIA AGR ON AGR.SEQUENCIAL_AGENCIA = CR.SEQUENCIAL_AGENCIA"),
                QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND AG.CODIGO_BANCO = :BANCO"),
            };
            conta.ParamByName(QStringLiteral("CONTA")).SetValue(campo("SEQUENCIAL_CONTA_CORRENTE").Value());
            conta.ParamByName(QStringLiteral("BANCO")).SetValue(campo("CODIGO_BANCO").Value());
            conta.Open();
            if (conta.IsEmpty()) recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"));
            if (nUtilizaEmpresaLocal == 1 && campo("CODIGO_EMPRESA_LOCAL").AsFloat() != conta.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat())
                recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
            campo("NOME_CONTA_CORRENTE").SetValue(conta.FieldByName(QStringLiteral("NOME")).Value());
            if (!Editando()) t.Edit();
            const db::Field& correspondente = conta.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
            // The plain case: the bank is not a correspondent one, or the account has no linked
            // account, with 0 counting as none. The title keeps the account itself, and the
            // correspondent keys left by an earlier choice are cleared.
            if (conta.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).AsInteger() != 1 || correspondente.IsNull() || correspondente.AsFloat() == 0) {
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
                campo("SEQ_CONTA_CORRESPONDENTE").Clear();
                campo("BANCO_CORRESPONDENTE").Clear();
            } else {
                // Looks the name up by number alone and takes the lowest key when several accounts
                // share it. Null when there is none.
                auto nomeConta = [](const QVariant& numero) {
                    db::Query q(db::Data_Base());
                    q.SQL = {QStringLiteral("SELECT /*PRG #4049*/ NOME FROM ORBEX_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO"),
                             QStringLiteral(" ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1")};
                    q.ParamByName(QStringLiteral("NUMERO")).SetValue(numero);
                    q.Open();
                    return q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("NOME")).Value();
                };
                // The chosen values are copied before the title is overwritten. Say the user picks
                // account 12, number 111, at bank 100, linked to account 40, number 222, at bank
                // 200. The title ends with bank 200, account 40 and number 222, and its
                // correspondent fields hold 100, 12 and 111. Without the copies, the correspondent
                // bank would receive 200.
                const QVariant bancoEscolhido = campo("CODIGO_BANCO").Value();
                const QVariant nomeBancoEscolhido = campo("NOME_BANCO").Value();
                const QVariant contaEscolhida = conta.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value();
                const QVariant numeroEscolhido = conta.FieldByName(QStringLiteral("NUMERO_CONTA")).Value();
                const QVariant numeroCorres = conta.FieldByName(QStringLiteral("NUMERO_CONTA_CORRES")).Value();
                campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(correspondente.Value());
                campo("CODIGO_BANCO").SetValue(conta.FieldByName(QStringLiteral("BANCO_CONTA_CORRES")).Value());
                campo("NOME_BANCO").SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                                                        campo("CODIGO_BANCO").Value()));
                campo("NUMERO_CONTA").SetValue(numeroCorres);
                campo("NOME_CONTA_CORRENTE").SetValue(nomeConta(numeroCorres));
                campo("BANCO_CORRESPONDENTE").SetValue(bancoEscolhido);
                campo("NOME_BANCO_CORRESPONDENTE").SetValue(nomeBancoEscolhido);
                campo("SEQ_CONTA_CORRESPONDENTE").SetValue(contaEscolhida);
                campo("NUMERO_CONTA_CORRES").SetValue(numeroEscolhido);
                campo("NOME_CONTA_CORRES").SetValue(nomeConta(numeroEscolhido));
            }
        } else if (!temNumero && old_conta != new_conta && !campo("BANCO_CORRESPONDENTE").IsNull()) {
            const QVariant ativa = BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                              QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, campo("SEQUENCIAL_CONTA_CORRENTE").Value());
            if (ativa.toString() == QLatin1String("S")) {
                PesquisarConta = true;
                campo("SEQUENCIAL_CONTA_CORRENTE").Clear();
                trAviso(QStringLiteral("Número da conta inválido! Verifique!"));
                if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
                db::Abort();
            }
        }
        // Without a number the title keeps no account data: key, names and correspondent links go
        // together, so no hidden link is saved. The bank stays.
        if (campo("NUMERO_CONTA").AsString().isEmpty()) {
            for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                                  "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
                campo(c).Clear();
        }
    }
    // Reached only when nothing was refused, so a refused pair is checked again on the next post.
    // The values are read from the fields and not from new_banco and new_conta, because the
    // correspondent swap may have replaced them. In the example above, 200 and 40 are recorded,
    // and the next post sees no change.
    old_banco = campo("CODIGO_BANCO").AsFloat();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() { RecarregaTituloReceber(); }

// Brings the open title up to date with its row in the database. The stored columns, the joined
// names and the recalculated value are copied into the dataset, which is then applied with a
// substitute statement in place of the title's update. The title is left in edit.
void TF_Titulo_Receber_Novo_Detalhe::RecarregaTituloReceber(bool) {
    db::Query& t = Titulo();
    db::UpdateSQL& atualizacao = F_Titulo_Receber_Novo->Upd_Titulo_Receber;
    const QStringList alteracao = atualizacao.ModifySQL;
    // Puts the original ModifySQL back when the method ends, also when ApplyUpdates throws or a
    // save rule aborts. The update object belongs to the list form, so without this later saves
    // would go on inserting the marker row instead of updating the title. It holds a copy of the
    // statement and a reference to the object.
    struct Devolve {
        db::UpdateSQL& u;
        QStringList sql;
        ~Devolve() { u.ModifySQL = sql; }
    } devolve{atualizacao, alteracao};
    db::Query gravado(db::Data_Base());
    gravado.SQL = {
        QStringLiteral("SELECT /*PRG #4050*/ T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE,"),
        QStringLiteral("       BC.NOME NOME_BANCO_CORRESPONDENTE, CR.NUMERO_CONTA NUMERO_CONTA_CORRES, CR.NOME NOME_CONTA_CORRES,"),
        QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CR ON CR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
    };
    gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(t.FieldByName(QStringLiteral("CHAVE")).Value());
    gravado.Open();
    if (!gravado.IsEmpty()) {
        // Empties list 43 before the marker is inserted, so rows from earlier refreshes don't pile
        // up.
        LimpaClausulaIn(43);
        if (!Editando()) t.Edit();
        // The refresh must not write the title back: the database already holds what the
        // instruction did to it. The post still runs the save rules; the marker row
        // stands in for the title's update.
        atualizacao.ModifySQL = {QStringLiteral("INSERT INTO orbex.clausula_in(chave, numero) VALUES (43,1)")};
        // Columns are matched by name, and those the title's dataset does not have are skipped.
        // Nulls are copied too, so the name of a bank or account that was removed from the title
        // does not stay on screen.
        for (int i = 0; i < gravado.FieldCount(); ++i) {
            const db::Field& origem = gravado.Fields(i);
            if (db::Field* destino = t.FindField(origem.FieldName())) destino->SetValue(origem.Value());
        }
        // The changes are applied while the marker statement is in place. CommitUpdates then drops
        // them from the cache, so a later save with the normal statement does not send them again.
        t.ApplyUpdates();
        t.CommitUpdates();
    }
    if (!Editando()) t.Edit();
}

// ---- Header fields ----------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::PesquisaCampo(ui::TDBEdit* edit, const QStringList& sql, int resultado, bool palavra,
                                                   const QString& campo, void (TF_Titulo_Receber_Novo_Detalhe::*saida)(ui::TObject*)) {
    // The sequence shared by the header searches. A cancelled search returns before the title is
    // put in edit, so it changes nothing. Otherwise the value is written first and the field's
    // exit handler runs after it, because the handler reads the new value from the title to fill
    // in descriptions and make its checks.
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = trPesquisa(sql, resultado, palavra);
    if (valor.isNull()) return;
    if (!Editando()) Titulo().Edit();
    Titulo().FieldByName(campo).SetValue(valor);
    (this->*saida)(edit);
}

// Connects each search button with its edit, statement, result column, target field and exit
// handler. The column counts from 1 in the order of the SELECT: the collection species lists its
// code first and passes 1, the others pass 2. The word-search flag has to agree with the
// statement: it is true where :wordsearch appears and false for the two plain lists.
void TF_Titulo_Receber_Novo_Detalhe::LigaPesquisas() {
    using D = TF_Titulo_Receber_Novo_Detalhe;
    b_Local->OnClick = [this](ui::TObject*) { PesquisaCampo(DBEdit11, kEmpresas, 2, true, QStringLiteral("CODIGO_EMPRESA_LOCAL"), &D::DBEdit11Exit); };
    b_empresa->OnClick = [this](ui::TObject*) { PesquisaCampo(DBEdit30, kEmpresas, 2, true, QStringLiteral("CODIGO_EMPRESA"), &D::DBEdit30Exit); };
    B_Especie->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit12,
                      {QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ORBEX_FIN.ESPECIE_TITULO ORDER BY 1")},
                      2, false, QStringLiteral("CODIGO_ESPECIE"), &D::DBEdit12Exit);
    };
    // The inner join leaves out customers without a row in V_ENTIDADE, so these can't be picked
    // here. The issuer and representative searches work the same way.
    b_cliente->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit2,
                      {QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\""),
                       QStringLiteral("  FROM ORBEX_FIN.CLIENTE C JOIN ORBEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                       QStringLiteral(" WHERE UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch ORDER BY 1")},
                      2, true, QStringLiteral("CODIGO_CLIENTE"), &D::DBEdit2Exit);
    };
    b_emitente->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit14,
                      {QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\""),
                       QStringLiteral("  FROM ORBEX_FIN.CLIENTE C JOIN ORBEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                       QStringLiteral(" WHERE UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch ORDER BY 1")},
                      2, true, QStringLiteral("CODIGO_CLIENTE_EMITENTE"), &D::DBEdit14Exit);
    };
    b_representante->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit16,
                      {QStringLiteral("SELECT /*PRG #4050*/ R.NOME \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\""),
                       QStringLiteral("  FROM ORBEX_FIN.REPRESENTANTE R JOIN ORBEX_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"),
                       QStringLiteral(" WHERE UPPER(R.NOME) LIKE :wordsearch ORDER BY 1")},
                      2, true, QStringLiteral("CODIGO_REPRESENTANTE"), &D::DBEdit16Exit);
    };
    b_Especie_Cobranca->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit8,
                      {QStringLiteral("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIN.ESPECIE_COBRANCA"),
                       QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :wordsearch ORDER BY 2")},
                      1, true, QStringLiteral("ID_ESPECIE_COBRANCA"), &D::DBEdit8Exit);
    };
    b_indice->OnClick = [this](ui::TObject*) {
        PesquisaCampo(DBEdit13,
                      {QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ORBEX_FIN.INDICE ORDER BY 1")}, 2,
                      false, QStringLiteral("CODIGO_INDICE"), &D::DBEdit13Exit);
    };
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                             t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()));
}

// Handles a change of company. The name is written only during editing, but the parameters are
// reopened in either case, because other parts of the form read them for the company shown.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando())
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                                 t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()));
    ReabreParametros(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // Reads the parameters just reopened, so it must come after ReabreParametros. It can only show
    // the cost object controls; a company that does not require them leaves their visibility as it
    // was.
    if (!Q_Parametro.IsEmpty() && Q_Parametro.FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger() == 1)
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelObjetoCusto, DBEdit15, b_objeto_custo, DBTextObjetoCusto}) c->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), {},
                             t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()));
}

// Fills in the customer's name and refuses a customer whose entity is inactive. The name is
// already on the title when Abort is raised, while the tax number label is updated only after the
// check, so on a refusal it still shows the previous customer's number.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit2->Text().trimmed().isEmpty() || t.State() == db::DataSetState::Browse) return;
    const QVariant cliente = t.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente));
    const QVariant entidade = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
    if (EntidadeAtiva(entidade.toDouble()) == 0) {
        trErro(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        db::Abort();
    }
    LabelCNPJ->SetCaption(BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente).toString());
}

// The issuer may be left out: when no name is found the field becomes Null and the handler ends
// without an error. The check for an inactive entity applies only to an issuer that exists.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    const QVariant cliente = t.FieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE")).Value();
    const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
    t.FieldByName(QStringLiteral("EMITENTE")).SetValue(nome);
    if (nome.isNull()) return;
    if (EntidadeAtiva(BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"), {}, cliente).toDouble()) == 0) {
        trErro(QStringLiteral("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        db::Abort();
    }
}

// Follows the same pattern as the issuer: an unknown or empty representative gives a Null name and
// passes, while a known one with an inactive entity is refused with an abort.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    const QVariant agente = t.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    const QVariant nome =
        BuscaCampo(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_REPRESENTANTE"), {}, agente);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).SetValue(nome);
    if (nome.isNull()) return;
    if (EntidadeAtiva(BuscaCampo(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_REPRESENTANTE"), {}, agente)
                          .toDouble()) == 0) {
        trErro(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        db::Abort();
    }
}

// Applies the collection species to the title. With the first radio option and a species of type
// 'CO', the species fixes the bank and supplies the rates for late interest and fine, which are
// kept in mora and multa until DBEdit4Exit uses them. Another type frees the bank and sets both
// rates to 0.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(ui::TObject* Sender) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    const QVariant especie = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .SetValue(especie.isNull() ? QVariant(QStringLiteral("< Todos >"))
                                   : BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie));
    // Besides the bank, this opens the late-interest and fine fields, which DBEdit4Exit may have
    // locked for an earlier species.
    auto liberaBanco = [this] {
        for (ui::TDBEdit* e : {DBEdit27, DBEdit6, DBEdit5}) {
            e->SetEnabled(true);
            e->SetColor(ui::clWindow);
        }
        b_banco->SetEnabled(true);
    };
    if (AdrockDBRadioGroup1->ItemIndex() != 0) {
        liberaBanco();
    } else {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ORBEX_FIN.ESPECIE_COBRANCA"),
                 QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ESPECIE")};
        q.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
        q.Open();
        // The account is cleared before the bank is set, because DBEdit27Exit below may fill in
        // the account offered for the new bank. In the opposite order that account would be lost.
        LimpaContaTitulo();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CO")) {
            liberaBanco();
            mora = 0;
            multa = 0;
        } else {
            t.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(q.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
            // The exit handler first compares the species' bank with the one noted earlier, and
            // the enter handler then notes the new bank as the current one. Without that second
            // call, a later exit would again see the bank as changed.
            DBEdit27Exit(DBEdit27);
            DBEdit27Enter(DBEdit27);
            DBEdit27->SetEnabled(false);
            b_banco->SetEnabled(false);
            mora = q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsFloat();
            multa = q.FieldByName(QStringLiteral("MULTA")).AsFloat();
        }
    }
    PageControl1Change(Sender);
}

// Returns today's value of the index, by the server's date and not the workstation's. A missing
// value gives 1, so amounts multiplied by it stay the same: 250 remains 250.
double TF_Titulo_Receber_Novo_Detalhe::ValorIndiceHoje(const QVariant& indice) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ ORBEX_FIN.VALOR_INDICE(:INDICE, :HOJE) VALOR FROM DUAL")};
    q.ParamByName(QStringLiteral("INDICE")).SetValue(indice);
    q.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("VALOR")).IsNull() ? 1 : q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

QString TF_Titulo_Receber_Novo_Detalhe::BuscaCifra(const QVariant& indice) {
    return BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), {}, indice).toString();
}

// Updates the form for the chosen index. An index counts as foreign when it is set and differs
// from the configured national currency. During editing a foreign index fills in the day's
// quotation, five decimals in Brazilian form, so 5.4321 ends the text as "R$ 5,43210", and the
// quotation labels are shown or hidden to match.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(ui::TObject*) {
    db::Query& t = Titulo();
    HabilitaMoedaNacional();
    if (Editando()) {
        const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
        t.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), {}, indice));
        const bool estrangeira = !indice.isNull() && indice.toInt() != trConfiguracao("MOEDA_NACIONAL").toInt();
        if (estrangeira) {
            const QDate hoje = DataHoraServidor().date();
            const QString valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ValorIndiceHoje(indice), 'f', 5);
            t.FieldByName(QStringLiteral("COTACAO_DIA")).SetAsString(hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - R$ ") + valor);
        }
        LabelCotacaoDia->SetVisible(estrangeira);
        DBTextCotacaoDia->SetVisible(estrangeira);
    }
    // The other amounts take over whatever format VALOR has by now, so this comes after
    // HabilitaMoedaNacional. It runs outside editing too, since a display format is not part of
    // the title's data.
    const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        t.FieldByName(QString::fromLatin1(c)).DisplayFormat = formato;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(ui::TObject*) {
    db::Query& t = Titulo();
    auto campo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    // Only a title being inserted gets its derived amounts here; on a stored one, leaving the
    // field does not recalculate them. For a value of 100 and an index worth 5, the open,
    // converted and updated amounts become 500 and the total converted keeps 100. With index code
    // 1 the open amount and the total converted are not written here.
    if (t.State() == db::DataSetState::Insert) {
        const double fator = ValorIndiceHoje(campo("CODIGO_INDICE").Value());
        const double valor = campo("VALOR").AsFloat();
        if (campo("CODIGO_INDICE").AsInteger() != 1) {
            campo("VALOR_ABERTO").SetAsFloat(valor * fator);
            campo("VALOR_TOTAL_CONVERTIDO").SetAsFloat(valor);
        }
        campo("VALOR_CONVERTIDO").SetAsFloat(valor * fator);
        campo("VALOR_ATUALIZADO").SetAsFloat(valor * fator);
        campo("VALOR_CAMBIO").SetAsFloat(ValorIndiceHoje(campo("CODIGO_INDICE").Value()));
        campo("COTACAO_HOJE").SetAsFloat(fator);
    }
    const int moedaNacional = trConfiguracao("MOEDA_NACIONAL").toInt();
    pnlMoedaEstrangeira->SetVisible(!campo("CODIGO_INDICE").IsNull() && campo("CODIGO_INDICE").AsInteger() != moedaNacional);
    if (pnlMoedaEstrangeira->Visible()) LabelMoedaEstrangeira->SetCaption(BuscaCifra(campo("CODIGO_INDICE").Value()));
    // From here on the rates that DBEdit8Exit took from the species are applied, which makes sense
    // only for the first radio option on a title being edited.
    if (AdrockDBRadioGroup1->ItemIndex() != 0 || !Editando()) return;
    const bool moraC = trConfiguracao("CALCULO_MORA").toString().toUpper() == QLatin1String("METODO_C");
    const bool multaC = trConfiguracao("CALCULO_MULTA").toString().toUpper() == QLatin1String("METODO_C");
    const double valor = campo("VALOR").AsFloat();
    if (mora != 0) {
        // With METODO_C the rate itself is stored; otherwise it becomes an amount per day. For a
        // value of 1000 and a rate of 0.1, that is 0.1 or 1.00. The field is then locked because
        // the species decides it, while a rate of 0 leaves it open for typing.
        campo("MORA_DIARIA").SetAsFloat(moraC ? mora : valor * mora / 100);
        DBEdit6->SetEnabled(false);
        DBEdit6->SetColor(ui::clBtnFace);
    } else {
        DBEdit6->SetEnabled(true);
        DBEdit6->SetColor(ui::clWindow);
    }
    if (multa != 0) {
        // The switch works the other way round from the one for late interest: here METODO_C
        // calculates from the value, so 1000 at 2 gives 20, and without it the species' figure of
        // 2 is stored as it is.
        campo("MULTA").SetAsFloat(multaC ? valor * multa / 100 : multa);
        DBEdit5->SetEnabled(false);
        DBEdit5->SetColor(ui::clBtnFace);
    } else {
        DBEdit5->SetEnabled(true);
        DBEdit5->SetColor(ui::clWindow);
    }
}

// Opens the discount date as soon as the user enters the discount field, so that it can be reached
// next. On leaving, DBEdit7Exit closes it again if no discount was given.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(ui::TObject*) {
    AdrockDBDateTimeEdit4->SetReadOnly(false);
    AdrockDBDateTimeEdit4->SetColor(ui::clWindow);
}

// An empty discount is stored as 0, so that the title holds a number. The date is handled after
// that, because ControlaDataDesconto reads the same field.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando() && t.FieldByName(QStringLiteral("DESCONTO")).IsNull()) t.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0);
    ControlaDataDesconto();
}

// A discount date makes sense only with a discount. With an enabled field and, say, 10 in it, the
// date is left as it is. With 0 or Null the date is cleared during editing and made read-only. If
// the discount field is disabled, the date's value is kept and just its input is blocked.
void TF_Titulo_Receber_Novo_Detalhe::ControlaDataDesconto() {
    db::Query& t = Titulo();
    const db::Field& desconto = t.FieldByName(QStringLiteral("DESCONTO"));
    if (DBEdit7->Enabled() && !desconto.IsNull() && desconto.AsFloat() != 0) return;
    if (DBEdit7->Enabled() && Editando()) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    AdrockDBDateTimeEdit4->SetReadOnly(true);
    AdrockDBDateTimeEdit4->SetColor(ui::clMenu);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool flag) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit7, AdrockDBDateTimeEdit4}) {
        c->SetEnabled(flag);
        c->SetColor(flag ? ui::clWindow : ui::clMenu);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool flag) {
    DBEdit11->SetEnabled(flag);
    DBEdit11->SetColor(flag ? ui::clWindow : ui::clMenu);
    b_Local->SetEnabled(flag);
}

// Tells whether the title has an instruction whose modification field is the given letter, in
// upper or lower case. It is broader than Q_InstrucaoValor, as it does not look at whether the
// instruction was applied to the title. COUNT returns one row even with no match, so there is no
// test for an empty result.
bool TF_Titulo_Receber_Novo_Detalhe::ExisteInstrucaoCampo(const QString& letra) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ COUNT(*) QTDE FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
             QStringLiteral("  JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
             QStringLiteral(" WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.CAMPO_MODIFICACAO = :CAMPO")};
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(Titulo().FieldByName(QStringLiteral("CHAVE")).Value());
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(letra.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}

// Copies the original due date to the current one, but only for a new title or after
// b_parcelaClick has set gerou_parcela. On other stored titles the current due date may have been
// moved on purpose, and this would overwrite it. The current date is then disabled and the focus
// goes past it.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (t.State() != db::DataSetState::Insert && gerou_parcela != 1) return;
    if (!Editando()) t.Edit();
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    AdrockDBDateTimeEdit3->SetEnabled(false);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
}

// Values the open amount in the chosen profit-and-loss index at the title's due date: 200 open at
// an index of 1.5 gives 300. The database works from the stored row, so unsaved changes to the
// amount or date don't count, and a title not yet stored gives no row and is left untouched.
void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit(ui::TObject*) {
    db::Query& t = Titulo();
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4050*/ ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"),
             QStringLiteral("       * ORBEX_FIN.VALOR_INDICE(:INDICE, T.DATA_VENCIMENTO) VALOR"),
             QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
    q.ParamByName(QStringLiteral("INDICE")).SetValue(t.FieldByName(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA")).Value());
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(t.FieldByName(QStringLiteral("CHAVE")).Value());
    q.Open();
    if (q.IsEmpty()) return;
    if (!Editando()) t.Edit();
    t.FieldByName(QStringLiteral("VALOR_LUCRO_PERDA")).SetValue(q.FieldByName(QStringLiteral("VALOR")).Value());
}

// Sets up the header for the chosen kind of title. The shared fields are enabled first; then the
// third option shows the origin document and the second or third enables the issuer, which the
// configuration can also allow for the others.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Change(ui::TObject*) {
    ControlaBotaoAprovacao();
    const int item = AdrockDBRadioGroup1->ItemIndex();
    for (ui::TDBEdit* e : {DBEdit2, DBEdit3}) e->SetEnabled(true);
    for (ui::TSpeedButton* b : {b_cliente, b_empenho}) b->SetEnabled(true);
    DBEdit27->SetEnabled(true);
    b_banco->SetVisible(true);
    LabelNumeroDocumento->SetVisible(item == 2);
    LabelDocumentoOrigem->SetVisible(item == 2);
    // The customer is cleared only while editing, so just displaying a stored title with this
    // option does not change it.
    if (item == 1 && Editando()) Titulo().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Clear();
    const bool emitente = item == 1 || item == 2 || trConfiguracao("UTILIZA_EMITENTE_TITULO").toInt() != 0;
    DBEdit14->SetEnabled(emitente);
    b_emitente->SetEnabled(emitente);
    // The account follows the bank field's state and colour, so the bank has to be set before
    // these lines run.
    DBEdit17->SetEnabled(DBEdit27->Enabled());
    DBEdit17->SetColor(DBEdit27->Color());
    b_conta_corrente->SetEnabled(DBEdit17->Enabled());
}

// Generates installments from the title and then shows the result. It needs a value, and pending
// edits are saved first, because the title is closed and reopened below and unsaved changes would
// be lost.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit4->Text().trimmed().isEmpty()) {
        trErro(QStringLiteral("Valor deve ser digitado !"));
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        return;
    }
    if (Editando()) Grava();
    // The generator is a shared form that keeps what was last entered, so its labels, count and
    // option are set again on each use. The option's click handler is called by hand to bring the
    // form in line with the index set from code.
    TF_GerarParcelasContasReceber* gerador = F_GerarParcelasContasReceber;
    gerador->Label3->SetCaption(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    gerador->Label7->SetCaption(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), 'f', 2));
    gerador->Edit1->SetText(QStringLiteral("1"));
    gerador->AdrockRadioGroup1->SetItemIndex(1);
    gerador->AdrockRadioGroup1Click(gerador->AdrockRadioGroup1);
    gerador->ShowModal();
    const double novo = gerador->v_new_sequencial;
    // The key is copied before the query is closed, as it is needed to bring the title back when
    // no new one can be shown.
    const QVariant atual = t.FieldByName(QStringLiteral("CHAVE")).Value();
    // Reopens the list for a single key. The three status filters are all set to 'S' so that an
    // open, settled or overdue title is found regardless of the filters the user had chosen.
    auto reabre = [&t](const QVariant& chave) {
        t.Close();
        t.ParamByName(QStringLiteral("empresa")).SetAsInteger(0);
        t.ParamByName(QStringLiteral("chave")).SetValue(chave);
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        t.Open();
    };
    // A sequence of 0 means that the generator reported no new title. If it returns 512, title 512
    // is opened; if it returns 0, the current title is read again.
    reabre(novo != 0 ? QVariant(novo) : atual);
    // A series stopped by a number clash leaves the key drawn for the installment not
    // made: the title itself is shown then, never an empty list put into insert.
    if (t.IsEmpty()) reabre(atual);
    t.Edit();
    PageControl1->SetActivePage(TabSheet1);
    if (AdrockDBDateTimeEdit2->CanFocus()) AdrockDBDateTimeEdit2->SetFocus();
    // Lets AdrockDBDateTimeEdit2Exit copy the original due date to the current one, although the
    // title is now in edit and not in insert.
    gerou_parcela = 1;
}
