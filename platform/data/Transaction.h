#pragma once

#include <QtGlobal>

#include <functional>

namespace db {

class Database;

// One unit of work that commits once. Made when the session has no transaction, the
// guard opens one and owns it: Commit commits it, and destroyed uncommitted (an error
// passed through) it rolls back. Made inside a transaction that someone else opened,
// it joins it: Commit does nothing and the owner decides, so steps that each keep a
// guard nest into the outermost one, which alone commits.
//
//     db::Transaction transaction(database);
//     ... statements, other guarded steps ...
//     transaction.Commit();
//
// When the transaction it opened has already ended (rolled back by an error handler
// that caught first, or a lost connection), the destructor has nothing to do and
// Commit raises EDatabaseError (25P02): nothing of the work was stored, and reporting
// success would lie. Not copyable; lives on one thread with its session.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits when this guard opened the transaction; no effect when it joined one.
    void Commit();
    // Rolls back now when this guard opened the transaction and it is still open.
    void Rollback();
    // True when this guard opened the transaction (and so commits it).
    bool Owner() const { return owner_; }
    // True while the transaction it opened or joined is still the one open: false once
    // a step that caught an error rolled it back (or the connection was lost).
    bool Active();

private:
    bool stillOpen();

    Database& database_;
    bool owner_ = false;
    bool done_ = false;
    quint64 number_ = 0;
};

// Runs `work` as one unit of work under a guard: committed when it returns true, rolled
// back when it returns false or throws (the exception passes on). Inside a transaction
// someone else opened it joins it, and the owner decides.
void RunInTransaction(Database& database, const std::function<bool()>& work);

}  // namespace db
