#pragma once

// Errors raised by the data layer.
//
// One root for everything the database server refuses (EDatabaseError, with the
// server's message, SQLSTATE and the statement), a few subclasses where a caller
// acts differently, a logic error for mistakes in our own code (unknown field or
// parameter, a parameter left unbound), and the silent abort of a validation that
// has already told the user.

#include <QString>

#include <stdexcept>

namespace db {

class EDatabaseError : public std::runtime_error {
public:
    EDatabaseError(const QString& message, const QString& sqlState = {}, const QString& statement = {});

    // The server's message as the user may read it (primary text, then detail and hint lines).
    const QString& Message() const { return message_; }
    // Five-character SQLSTATE, empty when the failure did not come from the server.
    const QString& SqlState() const { return sqlState_; }
    // The statement as sent (with $n placeholders), for the technical text of the error window.
    const QString& Statement() const { return statement_; }

private:
    QString message_;
    QString sqlState_;
    QString statement_;
};

// 23505: a unique constraint refused the row.
class EUniqueViolation : public EDatabaseError {
    using EDatabaseError::EDatabaseError;
};

// 40001 / 40P01: serialization failure or deadlock; the whole transaction may be retried.
class ETransientError : public EDatabaseError {
    using EDatabaseError::EDatabaseError;
};

// The connection to the server is gone. The session is marked closed; the next
// use reconnects (running its after-connect hook) when it holds connection parameters.
class EConnectionLost : public EDatabaseError {
    using EDatabaseError::EDatabaseError;
};

// A mistake in the calling code: unknown field or parameter, a parameter never
// given a value, an operation in the wrong dataset state. Never a user error.
class ELogicError : public std::logic_error {
public:
    explicit ELogicError(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// The silent abort: raised by a validation that has already shown its message.
// It stops the operation that is running (a before-event raising it cancels the
// post, delete, insert...) and no window reports it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

}  // namespace db
