#include "tests/support/InjecaoFalha.h"

#include "tests/support/TestDatabase.h"

namespace testsupport {

namespace {

// The functions the triggers run, made once per clone. Ending one's own backend needs
// the right to signal it, which the plant's login lacks: the function runs as its
// owner, the superuser.
void injecaoCriaFuncoes(const TestDatabase& base) {
    base.exec(QStringLiteral(
        "create or replace function public.falha_injetada() returns trigger language plpgsql as"
        " $f$ begin raise exception 'falha injetada'; end $f$;"
        "create or replace function public.conexao_derrubada() returns trigger language plpgsql security definer as"
        " $f$ begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5);"
        "   raise exception 'a conexão deveria ter caído'; end $f$;"
        "create table if not exists public.falhas_injetadas (gatilho text, tabela text)"));
}

}  // namespace

void InjetaFalha(const TestDatabase& base, const QString& tabela, const QString& evento, Falha falha, const QString& condicao) {
    injecaoCriaFuncoes(base);
    const QString gatilho = QStringLiteral("falha_injetada_%1")
                                .arg(base.scalar(QStringLiteral("select count(*) + 1 from public.falhas_injetadas")).toLongLong());
    base.exec(QStringLiteral("create trigger %1 %2 on %3 for each row %4 execute function public.%5();"
                             "insert into public.falhas_injetadas values ('%1', '%3')")
                  .arg(gatilho, evento, tabela, condicao.isEmpty() ? QString() : QStringLiteral("when (%1)").arg(condicao),
                       falha == Falha::Erro ? QStringLiteral("falha_injetada") : QStringLiteral("conexao_derrubada")));
}

void RetiraFalhas(const TestDatabase& base) {
    injecaoCriaFuncoes(base);
    base.exec(QStringLiteral(
        "do $d$ declare r record; begin"
        "  for r in select gatilho, tabela from public.falhas_injetadas loop"
        "    execute format('drop trigger if exists %I on %s', r.gatilho, r.tabela);"
        "  end loop;"
        "  delete from public.falhas_injetadas;"
        " end $d$"));
}

}  // namespace testsupport
