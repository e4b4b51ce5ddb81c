#pragma once

// Private to the data layer: the prepared statements of one connection.
//
// A statement text (with the types of its bound parameters) that runs a second time on
// the connection is prepared under a name of the layer's own and from then on runs as
// that prepared statement, so the server parses and plans it once (its plan cache then
// picks a generic plan when that pays). The first run of a text stays a plain
// PQexecParams: one-off statements cost no extra round trip. Only plannable statements
// (SELECT, INSERT, UPDATE, DELETE, WITH, VALUES, TABLE, MERGE) are kept; transaction
// control, SET, LOCK, DDL and the like always run plainly.
//
// The names are bounded per connection: beyond the limit the least recently used one
// is deallocated (at once outside a transaction, when the transaction is over inside
// one, so that housekeeping never dooms the caller's transaction). The cache belongs to
// the connection it was filled on: the session forgets it whenever the connection goes.

#include "platform/data/PgValues.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <libpq-fe.h>

#include <list>
#include <vector>

namespace db::detail {

class StatementCache {
public:
    static constexpr int DefaultLimit = 256;

    struct Counters {
        quint64 prepared = 0;       // names prepared
        quint64 preparedRuns = 0;   // runs of prepared names, the preparing run included
        quint64 evicted = 0;        // names deallocated for the limit
        quint64 evictedUnused = 0;  // ... of which never ran again after their preparing run
        int size = 0;               // names held now
    };

    // A cached name that the statement ran under, or nullptr for a plain run.
    struct Entry {
        QByteArray key;
        QByteArray name;
        quint64 runs = 0;
    };

    // Whether a text may be kept at all: a plannable statement (see above).
    static bool cacheable(const QByteArray& sql);
    // Whether a text drops the connection's prepared statements ("DEALLOCATE ALL",
    // "DISCARD ALL"): the cache forgets its names when such a text ran.
    static bool dropsPrepared(const QByteArray& sql);

    // Runs the statement: prepared when its text was seen before on this connection,
    // plainly otherwise. `limit` 0 turns the cache off. `ran` tells the cached entry the
    // run used (nullptr when plain or when the text did not prepare), valid until the
    // next call.
    ResultPtr run(PGconn* conn, const QByteArray& sql, const BoundParams* params, int limit, Entry** ran);
    // Forgets every name after the server said it lost one (dropped behind the layer's
    // back, maybe with the others): they are deallocated when no transaction is open,
    // and their texts prepare afresh at their next run.
    void forgetAll(PGconn* conn);
    // Drops an entry whose plan the server refused: the next run of its text prepares
    // afresh. Its old name is deallocated like an evicted one.
    void drop(PGconn* conn, Entry* entry);

    // Deallocates the names let go while a transaction was open, now that none is.
    void flushEvicted(PGconn* conn);
    // The connection went or is being let go: forgets every name. With a live idle
    // connection that stays open for someone else (an adopted handle), its names are
    // deallocated first.
    void clear(PGconn* liveConn = nullptr);

    Counters counters() const;

private:
    ResultPtr prepareAndRun(PGconn* conn, Entry** ran, const BoundParams* params);
    void evict(PGconn* conn, std::list<Entry>::iterator it);
    void deallocate(PGconn* conn, const QByteArray& name);

    std::list<Entry> lru_;  // most recent first
    QHash<QByteArray, std::list<Entry>::iterator> byKey_;
    // Texts seen once (by hash): kept boundedly, a miss only delays a preparation.
    QSet<size_t> seen_;
    std::vector<QByteArray> pendingDeallocation_;
    Counters counters_;
};

}  // namespace db::detail
