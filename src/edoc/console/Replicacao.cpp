/*
 * Runs a write with the replication mode on, inside the caller's transaction or its own.
 */
#include "src/edoc/console/Replicacao.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace edoc {

void escreverComReplicacao(db::Database& base, const std::function<void()>& escrita, const std::function<void()>& preparo) {
    // A joined transaction is left for the caller to commit, but an error below rolls it back as
    // well.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        if (preparo) preparo();
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.enable_replication_mode")).ExecProc();
        escrita();
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
    } catch (...) {
        // Rolled back first, so the call that ends the mode runs outside the failed transaction.
        if (base.InTransaction()) base.Rollback();
        db::StoredProc(base, QStringLiteral("orbex.pkg_rpl.disable_replication_mode")).ExecProc();
        throw;
    }
    if (propria) base.Commit();
}

}  // namespace edoc
