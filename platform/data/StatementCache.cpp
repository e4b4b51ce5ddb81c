#include "platform/data/StatementCache.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace db::detail {
namespace {

// Names are unique in the process, so a handle that goes back to the host and comes
// again never meets a name of an earlier adoption.
QByteArray newName() {
    static std::atomic<quint64> last{0};
    return "orbex_st_" + QByteArray::number(++last);
}

// Skips blanks, comments and opening parentheses, and returns the first word upper-cased.
QByteArray firstWord(const QByteArray& sql, qsizetype* end = nullptr) {
    const char* s = sql.constData();
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '(') {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const qsizetype close = sql.indexOf("*/", i + 2);
            i = close < 0 ? n : close + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && ((s[j] >= 'a' && s[j] <= 'z') || (s[j] >= 'A' && s[j] <= 'Z'))) ++j;
    if (end) *end = j;
    return sql.mid(i, j - i).toUpper();
}

size_t hashOf(const QByteArray& key) { return std::hash<std::string_view>{}(std::string_view(key.constData(), key.size())); }

// The texts seen once are kept up to this many times the limit, then started afresh.
constexpr int seenPerName = 8;

}  // namespace

bool StatementCache::cacheable(const QByteArray& sql) {
    static const QByteArray words[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES", "TABLE", "MERGE"};
    const QByteArray word = firstWord(sql);
    for (const QByteArray& w : words) {
        if (word == w) return true;
    }
    return false;
}

bool StatementCache::dropsPrepared(const QByteArray& sql) {
    qsizetype end = 0;
    const QByteArray word = firstWord(sql, &end);
    if (word != "DEALLOCATE" && word != "DISCARD") return false;
    return sql.mid(end).toUpper().contains("ALL");
}

ResultPtr StatementCache::run(PGconn* conn, const QByteArray& sql, const BoundParams* params, int limit, Entry** ran) {
    *ran = nullptr;
    const int count = params ? params->count() : 0;
    const Oid* types = params ? params->types() : nullptr;
    const auto plain = [&] {
        return ResultPtr(params ? PQexecParams(conn, sql.constData(), count, types, params->values(), params->lengths(),
                                               params->formats(), 0)
                                : PQexecParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0));
    };
    // A failed transaction refuses everything but its end: the plain run says so.
    if (limit <= 0 || PQtransactionStatus(conn) == PQTRANS_INERROR || !cacheable(sql)) return plain();

    // The same text bound with other types is another statement for the server.
    QByteArray key = sql;
    if (count > 0) {
        key.append('\0');
        key.append(reinterpret_cast<const char*>(types), static_cast<qsizetype>(count * sizeof(Oid)));
    }
    if (const auto found = byKey_.constFind(key); found != byKey_.constEnd()) {
        const auto it = found.value();
        lru_.splice(lru_.begin(), lru_, it);
        Entry& entry = *it;
        ++entry.runs;
        ++counters_.preparedRuns;
        *ran = &entry;
        return ResultPtr(PQexecPrepared(conn, entry.name.constData(), count, params ? params->values() : nullptr,
                                        params ? params->lengths() : nullptr, params ? params->formats() : nullptr, 0));
    }
    const size_t hash = hashOf(key);
    if (!seen_.contains(hash)) {
        if (seen_.size() >= static_cast<qsizetype>(limit) * seenPerName) seen_.clear();
        seen_.insert(hash);
        return plain();
    }
    seen_.remove(hash);
    while (static_cast<int>(lru_.size()) >= limit) evict(conn, std::prev(lru_.end()));
    lru_.push_front(Entry{std::move(key), newName(), 0});
    byKey_.insert(lru_.front().key, lru_.begin());
    *ran = &lru_.front();
    return prepareAndRun(conn, ran, params);
}

ResultPtr StatementCache::prepareAndRun(PGconn* conn, Entry** ran, const BoundParams* params) {
    Entry& entry = **ran;
    const int count = params ? params->count() : 0;
    // The key holds the text up to its first NUL (the types follow it).
    ResultPtr prepared(PQprepare(conn, entry.name.constData(), entry.key.constData(), count,
                                 params ? params->types() : nullptr));
    if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
        // The text does not prepare (an error that the run would have raised too): the
        // caller maps it as the run's error, and the name never existed.
        lru_.erase(byKey_.take(entry.key));
        *ran = nullptr;
        return prepared;
    }
    ++counters_.prepared;
    ++counters_.preparedRuns;
    entry.runs = 1;
    return ResultPtr(PQexecPrepared(conn, entry.name.constData(), count, params ? params->values() : nullptr,
                                    params ? params->lengths() : nullptr, params ? params->formats() : nullptr, 0));
}

void StatementCache::forgetAll(PGconn* conn) {
    for (const Entry& entry : lru_) {
        seen_.insert(hashOf(entry.key));
        pendingDeallocation_.push_back(entry.name);
    }
    lru_.clear();
    byKey_.clear();
    flushEvicted(conn);
}

void StatementCache::drop(PGconn* conn, Entry* entry) {
    const auto it = byKey_.take(entry->key);
    seen_.insert(hashOf(it->key));  // seen already: the next run prepares again
    deallocate(conn, it->name);
    lru_.erase(it);
}

void StatementCache::evict(PGconn* conn, std::list<Entry>::iterator it) {
    ++counters_.evicted;
    if (it->runs <= 1) ++counters_.evictedUnused;
    byKey_.remove(it->key);
    deallocate(conn, it->name);
    lru_.erase(it);
}

void StatementCache::deallocate(PGconn* conn, const QByteArray& name) {
    // Inside a transaction a DEALLOCATE that fails (the name dropped behind the layer's
    // back) would doom the caller's work: it waits until the transaction is over.
    if (PQtransactionStatus(conn) != PQTRANS_IDLE) {
        pendingDeallocation_.push_back(name);
        return;
    }
    ResultPtr(PQexec(conn, ("DEALLOCATE " + name).constData()));
}

void StatementCache::flushEvicted(PGconn* conn) {
    if (pendingDeallocation_.empty() || PQtransactionStatus(conn) != PQTRANS_IDLE) return;
    // One at a time: a name the server no longer knows fails alone.
    for (const QByteArray& name : std::exchange(pendingDeallocation_, {})) {
        ResultPtr(PQexec(conn, ("DEALLOCATE " + name).constData()));
    }
}

void StatementCache::clear(PGconn* liveConn) {
    if (liveConn && PQstatus(liveConn) == CONNECTION_OK && PQtransactionStatus(liveConn) == PQTRANS_IDLE) {
        // One round trip; a name already gone stops the rest, which nothing else uses.
        QByteArray sql;
        for (const Entry& entry : lru_) sql += "DEALLOCATE " + entry.name + ';';
        for (const QByteArray& name : pendingDeallocation_) sql += "DEALLOCATE " + name + ';';
        if (!sql.isEmpty()) ResultPtr(PQexec(liveConn, sql.constData()));
    }
    lru_.clear();
    byKey_.clear();
    seen_.clear();
    pendingDeallocation_.clear();
}

StatementCache::Counters StatementCache::counters() const {
    Counters result = counters_;
    result.size = static_cast<int>(lru_.size());
    return result;
}

}  // namespace db::detail
