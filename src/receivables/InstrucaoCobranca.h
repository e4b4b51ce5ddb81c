#pragma once

// What every instruction editor of the module reads of a kind of collection
// instruction, and the two rules they share: the user's permission on the kind and how
// the complement edit follows the kind.

#include <QString>
#include <QVariant>

namespace ui {
class TDBEdit;
}
namespace db {
class Field;
}

namespace receivables {

struct InstrucaoCobranca {
    bool existe = false;
    QString descricao;
    QString campoModificacao;
    QString tipoComplemento;
    int complemento = 0;
    int geraRemessa = 0;
    int necessitaAprovacao = 0;
    int atualizaTitulo = 0;
    int permissao = 0;
};

// The kind by its code with the session user's permission on it; with
// `soVisiveisTitulo` only the kinds the title detail offers are found.
InstrucaoCobranca LeInstrucaoCobranca(const QVariant& codigo, bool soVisiveisTitulo = false);

// Shows, as information, why the session user may not use the kind and returns false;
// true when the user may.
bool VerificaPermissaoInstrucao(const InstrucaoCobranca& instrucao);

// The complement edit for a new line of that kind: no mask, then editable with the
// kind's mask ("D" a date), or "." and read-only ("V"), or "." and disabled when the
// kind takes no complement. Enabled edits show the window colour, disabled ones the
// menu colour.
void AplicaRegrasComplemento(ui::TDBEdit& edit, db::Field& complemento, const InstrucaoCobranca& instrucao);

}  // namespace receivables
