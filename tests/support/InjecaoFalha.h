#pragma once

// A failure made to happen at one named statement of the module's work, for the tests
// that prove a save leaves nothing behind when any of its steps fails: a trigger on
// the table the statement writes either raises "falha injetada" (the server refusing
// the statement) or ends the writing session's connection, as a network failure or a
// killed server process would. Triggers are set as the superuser on the test's clone
// and live until RetiraFalhas or the clone's end.

#include <QString>

namespace testsupport {

class TestDatabase;

enum class Falha {
    Erro,             // the statement fails with "falha injetada"
    ConexaoPerdida,   // the session that wrote it loses its connection
};

// `evento` is the trigger's timing and event ("before insert", "before update of
// integral"); `tabela` the schema-qualified table; `condicao`, when given, the trigger's
// WHEN condition over NEW/OLD, so that only the statement of interest fails.
void InjetaFalha(const TestDatabase& base, const QString& tabela, const QString& evento, Falha falha = Falha::Erro,
                 const QString& condicao = {});
// Drops every trigger InjetaFalha set.
void RetiraFalhas(const TestDatabase& base);

}  // namespace testsupport
