#pragma once

// What the advance dialog and the payee-account dialog share: the numbered chooser of
// the farmer's registered accounts, the overwrite of the farmer's supplier bank data
// (with its audit row), the person type of one register row and the CNPJ/CPF mask.

#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace ordem_compra {

// A bank account as the dialogs write it into the supplier row.
struct TContaBancaria {
    QVariant banco;
    QVariant agencia;
    QVariant digitoAgencia;
    QVariant conta;
    QVariant digitoConta;
    QVariant tipoConta;
};

// The chooser's list: "Seq" numbers the farmer's active register accounts and then
// the supplier row's own account when the register lacks it (same bank, branch,
// digits and account). With `chave`, the column "ID Conta Corrente" (empty for the
// supplier's account) is added. The entity is a number written as such.
QString SqlContasFavorecido(qint64 idEntidade, bool chave);

// The chooser: the search dialog over that list; on a pick, `linha` is opened on the
// chosen row and true is answered.
bool EscolheContaFavorecido(qint64 idEntidade, bool chave, db::Query& linha);

// The supplier query of a dialog (Q_Fornecedor with its update object) on the farmer;
// when the farmer is a supplier, its six bank columns take the account's values and
// are written at once, and an audit row of `form` records the old and the new bank,
// branch and account. False when the farmer has no supplier row.
bool AtualizaContaFornecedor(db::Query& Q_Fornecedor, const QVariant& idEntidade, const TContaBancaria& conta,
                             const QString& form);

// The person type of the farmer's register row of that bank, branch and account; the
// farmer's other accounts, often third parties', keep theirs.
void AtualizaTipoPessoaConta(const QVariant& idEntidade, const QVariant& banco, const QVariant& agencia,
                             const QVariant& conta, const QString& tipoPessoa);

// The configuration's mask of a person type: MASCARA_CNPJ for 'J', MASCARA_CPF else.
QString MascaraTipoPessoa(const QString& tipoPessoa);

// The mask of an entity's person type (TIPO_ENTIDADE), the entity found by
// ID_ENTIDADE when `porId`, else by CODIGO_ENTIDADE; empty for an unknown entity.
QString RetornaMascaraCnpjCpf(bool porId, double entidade);

}  // namespace ordem_compra
