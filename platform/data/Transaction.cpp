/*
 * Ties a database transaction to a scope: the constructor opens one or joins the one already open,
 * and the number read there later tells whether that same transaction is still running. Commit,
 * Rollback and the destructor act only for the guard that opened it, and only until done_ is set.
 */
#include "platform/data/Transaction.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"

namespace db {

Transaction::Transaction(Database& database) : database_(database) {
    if (!database_.InTransaction()) {
        database_.StartTransaction();
        owner_ = true;
    }
    number_ = database_.TransactionNumber();
}

bool Transaction::Active() { return !done_ && stillOpen(); }

Transaction::~Transaction() {
    if (!owner_ || done_) return;
    try {
        if (stillOpen()) database_.Rollback();
    } catch (const EDatabaseError&) {
        // Rollback only raises for a connection that is gone, whose server already
        // ended the transaction.
    }
}

bool Transaction::stillOpen() {
    return database_.InTransaction() && database_.TransactionNumber() == number_;
}

void Transaction::Commit() {
    if (!owner_ || done_) return;
    if (!stillOpen()) {
        done_ = true;
        throw EDatabaseError(QStringLiteral("A transação terminou antes da gravação; nada foi gravado."),
                             QStringLiteral("25P02"), QStringLiteral("COMMIT"));
    }
    // Set before the call, so that when the commit throws, the destructor returns at once and does
    // not add a rollback.
    done_ = true;
    database_.Commit();
}

void Transaction::Rollback() {
    if (!owner_ || done_) return;
    done_ = true;
    if (stillOpen()) database_.Rollback();
}

void RunInTransaction(Database& database, const std::function<bool()>& work) {
    Transaction transaction(database);
    if (work())
        transaction.Commit();
    else
        transaction.Rollback();
}

}  // namespace db
