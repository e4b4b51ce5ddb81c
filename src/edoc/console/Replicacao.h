#pragma once

// Situation writes that must reach the replicated copies of the fiscal tables run with
// the database's replication mode on, in one transaction: the mode is switched off
// again after the write and on any error (the transaction is then rolled back and the
// error raised again). `preparo` runs in the same transaction before the mode is on.

#include <functional>

namespace db {
class Database;
}

namespace edoc {

void escreverComReplicacao(db::Database& base, const std::function<void()>& escrita,
                           const std::function<void()>& preparo = {});

}  // namespace edoc
