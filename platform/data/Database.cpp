#include "platform/data/Database.h"

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Session.h"

#include <libpq-fe.h>

#include <QSysInfo>
#include <QUuid>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace db {
namespace {

struct SessionRegistry {
    std::mutex mutex;
    std::vector<Database*> sessions;
};

SessionRegistry& sessionRegistry() {
    static SessionRegistry registry;
    return registry;
}

QString sessionResultField(const PGresult* result, int code) {
    if (!result) return {};
    const char* text = PQresultErrorField(result, code);
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

}  // namespace

// A warning the server raises (a routine that carries on after a failure of its own,
// such as the audit log) goes to the module's log; anything less goes where the
// connection sent it before.
void Database::Private::noticeReceiver(void* arg, const PGresult* notice) {
    const char* severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity != nullptr && std::strcmp(severity, "WARNING") == 0) {
        QString message = sessionResultField(notice, PG_DIAG_MESSAGE_PRIMARY);
        const QString detail = sessionResultField(notice, PG_DIAG_MESSAGE_DETAIL);
        if (!detail.isEmpty()) message += QStringLiteral(" (") + detail + u')';
        qWarning("data: aviso do servidor: %s", qPrintable(message));
        return;
    }
    // libpq's own receiver, which every connection starts with, takes no argument.
    const auto* session = static_cast<const Private*>(arg);
    if (session != nullptr && session->previousReceiver != nullptr) session->previousReceiver(nullptr, notice);
}

void Database::Private::receiveNotices(PGconn* conn) {
    previousReceiver = PQsetNoticeReceiver(conn, noticeReceiver, this);
    if (previousReceiver == noticeReceiver) previousReceiver = nullptr;  // another session of ours had it
}

int Database::Private::statementLimitFor(const Database& db) {
    // Params are seldom replaced: the list shared with the last look compares at once.
    if (db.Params == limitParams) return statementLimit;
    limitParams = db.Params;
    bool ok = false;
    const int value = db.ParamValue(QStringLiteral("STATEMENT CACHE")).trimmed().toInt(&ok);
    statementLimit = ok && value >= 0 ? value : detail::StatementCache::DefaultLimit;
    return statementLimit;
}

void Database::Private::transactionEnded(bool committed) {
    savepoints.clear();
    auto pending = std::move(watches);
    watches.clear();
    for (const auto& weak : pending) {
        if (auto watch = weak.lock()) watch->transactionEnded(committed);
    }
}

void Database::Private::savepointEnded(quint64 savepoint, bool rolledBack) {
    const auto it = std::find(savepoints.begin(), savepoints.end(), savepoint);
    if (it == savepoints.end()) return;
    const quint64 parent = it == savepoints.begin() ? 0 : *(it - 1);
    // Ending a savepoint ends those set after it too.
    savepoints.erase(it, savepoints.end());
    const auto current = watches;
    for (const auto& weak : current) {
        if (auto watch = weak.lock()) watch->savepointEnded(savepoint, rolledBack, parent);
    }
}

void Database::Private::afterCommand(PGconn* conn, const PGresult* result, PGTransactionStatusType before) {
    const PGTransactionStatusType status = conn ? PQtransactionStatus(conn) : PQTRANS_UNKNOWN;
    if (status == PQTRANS_INTRANS || status == PQTRANS_ACTIVE) {
        if (before == PQTRANS_IDLE) ++transactionNumber;
        return;
    }
    // In error under a savepoint of ours: rolling back to it saves the transaction, so
    // nothing has ended yet. Should the caller commit or roll back instead, that end
    // is seen then.
    if (status == PQTRANS_INERROR && !savepoints.empty()) return;
    if (watches.empty()) {
        savepoints.clear();
        return;
    }
    // Idle again: the transaction ended by a statement ("COMMIT", or "COMMIT" of a
    // failed transaction, which the server answers with "ROLLBACK"). In error or
    // unknown: whatever was applied inside it will never be committed.
    const bool committed =
        status == PQTRANS_IDLE && !(result && std::strcmp(PQcmdStatus(const_cast<PGresult*>(result)), "ROLLBACK") == 0);
    transactionEnded(committed);
}

Database::Database(const QString& databaseName) : databaseName_(databaseName), p_(std::make_unique<Private>()) {
    SessionRegistry& registry = sessionRegistry();
    std::lock_guard lock(registry.mutex);
    registry.sessions.push_back(this);
}

Database::~Database() {
    {
        SessionRegistry& registry = sessionRegistry();
        std::lock_guard lock(registry.mutex);
        std::erase(registry.sessions, this);
    }
    Close();
}

QString Database::ParamValue(const QString& name) const {
    for (const QString& line : Params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        if (QStringView(line).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

void Database::Open() {
    if (conn_) return;
    connectOwn();
}

void Database::connectOwn() {
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    const auto add = [&](const char* key, const QString& value) {
        if (value.isEmpty()) return;
        keys.emplace_back(key);
        values.push_back(value.toUtf8());
    };
    // "SERVER NAME" first: when it is a conninfo, libpq expands it, and the explicit
    // lines that follow take precedence over what it holds.
    add("dbname", ParamValue(QStringLiteral("SERVER NAME")));
    add("host", ParamValue(QStringLiteral("HOST")));
    add("port", ParamValue(QStringLiteral("PORT")));
    add("user", ParamValue(QStringLiteral("USER NAME")));
    add("password", ParamValue(QStringLiteral("PASSWORD")));
    add("client_encoding", QStringLiteral("UTF8"));
    add("fallback_application_name", QStringLiteral("orbex"));
    std::vector<const char*> keyPtrs;
    std::vector<const char*> valuePtrs;
    for (size_t i = 0; i < keys.size(); ++i) {
        keyPtrs.push_back(keys[i].constData());
        valuePtrs.push_back(values[i].constData());
    }
    keyPtrs.push_back(nullptr);
    valuePtrs.push_back(nullptr);

    PGconn* conn = PQconnectdbParams(keyPtrs.data(), valuePtrs.data(), 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        const QString message = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed()
                                     : QStringLiteral("Sem memória para abrir a conexão com o banco de dados.");
        if (conn) PQfinish(conn);
        throw EDatabaseError(message, QStringLiteral("08001"));
    }
    conn_ = conn;
    owned_ = true;
    p_->adoptedLost = false;
    p_->statements.clear();
    p_->receiveNotices(conn_);
    try {
        initSession();
        if (AfterConnect) AfterConnect(*this);
    } catch (...) {
        if (conn_ && owned_) PQfinish(conn_);
        conn_ = nullptr;
        owned_ = false;
        throw;
    }
}

void Database::initSession() {
    if (std::strcmp(pg_encoding_to_char(PQclientEncoding(conn_)), "UTF8") != 0) PQsetClientEncoding(conn_, "UTF8");
    // Dates are read in ISO form; the day/month order of the session stays as it is,
    // since typed text reaching the server implicitly relies on it.
    const char* dateStyle = PQparameterStatus(conn_, "DateStyle");
    if (!dateStyle || std::strncmp(dateStyle, "ISO", 3) != 0) {
        SessionAccess::exec(*this, QByteArrayLiteral("SET DateStyle = ISO"));
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    detail::BoundParams params;
    params.add(id);
    params.finish();
    SessionAccess::exec(*this, QByteArrayLiteral("select set_config('app.session_id', $1, false)"), &params);
    sessionId_ = id;
    // The server cannot see who sits at the workstation: the client hands its
    // operating-system user and host name over, as the plant's client library did,
    // for ORBEX.SYS_CONTEXT('USERENV', 'OS_USER' / 'HOST').
    const passwd* conta = ::getpwuid(::geteuid());
    detail::BoundParams estacao;
    estacao.add(conta != nullptr ? QString::fromLocal8Bit(conta->pw_name) : qEnvironmentVariable("USER"));
    estacao.add(QSysInfo::machineHostName());
    estacao.finish();
    SessionAccess::exec(*this,
                        QByteArrayLiteral("select set_config('app.os_user', $1, false), "
                                          "set_config('app.client_host', $2, false)"),
                        &estacao);
}

void Database::Close() {
    if (!conn_) return;
    const bool ownOpenTransaction = owned_ && PQtransactionStatus(conn_) != PQTRANS_IDLE;
    // The prepared statements go with an own connection; a handle that stays open for
    // the host gets rid of them.
    p_->statements.clear(owned_ ? nullptr : conn_);
    if (owned_) {
        PQfinish(conn_);
    } else if (p_->previousReceiver != nullptr) {
        PQsetNoticeReceiver(conn_, std::exchange(p_->previousReceiver, nullptr), nullptr);
    }
    conn_ = nullptr;
    owned_ = false;
    p_->adoptedLost = false;
    // A forgotten handle may still hold its transaction, but no longer for this session.
    p_->savepoints.clear();
    const bool lostTransaction = std::exchange(p_->lostInTransaction, false);
    if (ownOpenTransaction || lostTransaction) p_->transactionEnded(false);
}

void Database::CloseDataSets() {
    auto& entries = p_->dataSets;
    std::erase_if(entries, [](const std::weak_ptr<SessionDataSet>& weak) { return weak.expired(); });
    // A close event may free other datasets or open new ones: each entry is looked up
    // again just before its dataset closes, newest first.
    const std::vector<std::weak_ptr<SessionDataSet>> snapshot = entries;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (const auto entry = it->lock()) {
            if (entry->dataSet) entry->dataSet->Close();
        }
    }
}

bool Database::Connected() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

void Database::SetHandle(std::intptr_t handle) {
    Close();
    if (handle == 0) return;
    conn_ = reinterpret_cast<PGconn*>(handle);
    owned_ = false;
    p_->statements.clear();
    p_->receiveNotices(conn_);
    initSession();
}

std::intptr_t Database::Handle() const { return reinterpret_cast<std::intptr_t>(conn_); }

QString Database::SessionUser() {
    const char* login = PQuser(Connection());
    return QString::fromUtf8(login != nullptr ? login : "");
}

PGconn* Database::Connection() {
    if (p_->lostInTransaction) {
        throw EConnectionLost(QStringLiteral("A conexão com o banco de dados foi perdida durante uma transação; nada do "
                                             "que ela gravou foi salvo. A operação precisa ser desfeita e feita de novo."),
                              QStringLiteral("08003"));
    }
    if (conn_) return conn_;
    if (p_->adoptedLost && Params.isEmpty()) {
        throw EConnectionLost(QStringLiteral("A conexão com o banco de dados foi perdida."), QStringLiteral("08003"));
    }
    connectOwn();
    return conn_;
}

void Database::connectionLost(bool inTransaction) {
    p_->statements.clear();
    if (owned_) {
        PQfinish(conn_);
    } else {
        p_->adoptedLost = true;
    }
    conn_ = nullptr;
    owned_ = false;
    if (inTransaction) p_->lostInTransaction = true;
    p_->transactionEnded(false);
}

void Database::StartTransaction() {
    PGconn* conn = Connection();
    if (PQtransactionStatus(conn) != PQTRANS_IDLE) {
        throw ELogicError(QStringLiteral("%1: já existe uma transação em andamento.").arg(databaseName_));
    }
    SessionAccess::exec(*this, QByteArrayLiteral("BEGIN"));
}

void Database::Commit() {
    // A transaction whose connection was lost stored nothing: Commit says so.
    if (p_->lostInTransaction) Connection();
    if (!conn_) return;
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        // The server would answer COMMIT with a rollback; saying so is better than a
        // save that looks successful and stored nothing.
        SessionAccess::exec(*this, QByteArrayLiteral("ROLLBACK"));
        p_->transactionEnded(false);
        throw EDatabaseError(
            QStringLiteral("A transação foi desfeita porque um comando dentro dela falhou; nada foi gravado."),
            QStringLiteral("25P02"), QStringLiteral("COMMIT"));
    }
    SessionAccess::exec(*this, QByteArrayLiteral("COMMIT"));
}

void Database::Rollback() {
    // The server ended the transaction when the connection went: nothing to undo.
    if (std::exchange(p_->lostInTransaction, false)) {
        p_->transactionEnded(false);
        return;
    }
    if (conn_) {
        try {
            SessionAccess::exec(*this, QByteArrayLiteral("ROLLBACK"));
        } catch (const EConnectionLost&) {
            // The server ends the transaction of a connection that is gone.
            p_->lostInTransaction = false;
        }
    }
    p_->transactionEnded(false);
}

bool Database::InTransaction() { return SessionAccess::inTransaction(*this); }

quint64 Database::TransactionNumber() const { return p_->transactionNumber; }

Database* Database::Find(const QString& name) {
    SessionRegistry& registry = sessionRegistry();
    std::lock_guard lock(registry.mutex);
    for (auto it = registry.sessions.rbegin(); it != registry.sessions.rend(); ++it) {
        if ((*it)->DatabaseName().compare(name, Qt::CaseInsensitive) == 0) return *it;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Savepoint

Savepoint::Savepoint(Database& database) : database_(database) {
    if (!SessionAccess::inTransaction(database_)) return;
    const quint64 id = ++database_.p_->lastSavepoint;
    SessionAccess::exec(database_, "SAVEPOINT orbex_sp_" + QByteArray::number(id));
    database_.p_->savepoints.push_back(id);
    id_ = id;
    database_.p_->freshSavepoint = id;
}

Savepoint::~Savepoint() {
    try {
        Rollback();
    } catch (const EDatabaseError&) {
        // The transaction is beyond saving (its Commit raises 25P02), or the connection
        // went, which the session keeps raising until the transaction is rolled back.
    }
}

bool Savepoint::Active() const {
    if (id_ == 0) return false;
    const auto& savepoints = database_.p_->savepoints;
    return std::find(savepoints.begin(), savepoints.end(), id_) != savepoints.end();
}

void Savepoint::Release() {
    if (!Active()) {
        id_ = 0;
        return;
    }
    SessionAccess::exec(database_, "RELEASE SAVEPOINT orbex_sp_" + QByteArray::number(id_));
    const quint64 id = std::exchange(id_, 0);
    database_.p_->savepointEnded(id, false);
}

void Savepoint::Rollback() {
    if (!Active()) {
        id_ = 0;
        return;
    }
    const QByteArray name = "orbex_sp_" + QByteArray::number(id_);
    SessionAccess::exec(database_, "ROLLBACK TO SAVEPOINT " + name);
    SessionAccess::exec(database_, "RELEASE SAVEPOINT " + name);
    const quint64 id = std::exchange(id_, 0);
    database_.p_->savepointEnded(id, true);
}

Database& Data_Base() {
    if (Database* db = Database::Find(QStringLiteral("Data_Base"))) return *db;
    throw ELogicError(QStringLiteral("A sessão \"Data_Base\" não existe."));
}

detail::ResultPtr SessionAccess::exec(Database& db, const QByteArray& sql, const detail::BoundParams* params) {
    PGconn* conn = db.Connection();
    const PGTransactionStatusType before = PQtransactionStatus(conn);
    if (db.OnStatementSent) {
        Database::SentStatement sent;
        sent.sql = sql;
        for (int i = 0; params != nullptr && i < params->count(); ++i) {
            sent.types.push_back(params->types()[i]);
            const bool nulo = params->values()[i] == nullptr;
            sent.nulls.push_back(nulo);
            sent.values.push_back(nulo ? QByteArray() : QByteArray(params->values()[i], params->lengths()[i]));
            sent.formats.push_back(params->formats()[i]);
        }
        db.OnStatementSent(sent);
    }
    Database::Private& p = *db.p_;
    const quint64 freshSavepoint = std::exchange(p.freshSavepoint, 0);
    if (before == PQTRANS_IDLE) p.statements.flushEvicted(conn);
    detail::StatementCache::Entry* cached = nullptr;
    detail::ResultPtr result = p.statements.run(conn, sql, params, p.statementLimitFor(db), &cached);
    ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (cached != nullptr && status == PGRES_FATAL_ERROR && PQstatus(conn) == CONNECTION_OK) {
        const char* code = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
        const QByteArray state = code ? QByteArray(code) : QByteArray();
        if (state == "26000") {
            // The server no longer knows the name (dropped behind the layer's back). Run
            // again when the failed run changed nothing else: in autocommit, or as the
            // only statement of a savepoint, which is rolled back first. Anywhere else in
            // a transaction the error stands: the transaction is doomed by now.
            bool again = before == PQTRANS_IDLE;
            if (!again && freshSavepoint != 0 && !p.savepoints.empty() && p.savepoints.back() == freshSavepoint) {
                const detail::ResultPtr back(
                    PQexec(conn, ("ROLLBACK TO SAVEPOINT orbex_sp_" + QByteArray::number(freshSavepoint)).constData()));
                again = back && PQresultStatus(back.get()) == PGRES_COMMAND_OK;
            }
            p.statements.forgetAll(conn);
            if (again) {
                result = p.statements.run(conn, sql, params, p.statementLimitFor(db), &cached);
                status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
            }
        } else if (state == "0A000") {
            // A plan the server refuses after the tables changed ("cached plan must not
            // change result type"): the error goes to the caller as it is, and the next
            // run prepares afresh.
            p.statements.drop(conn, cached);
        }
    }
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        if (cached == nullptr && detail::StatementCache::dropsPrepared(sql)) p.statements.clear();
        p.afterCommand(conn, result.get(), before);
        return result;
    }
    const QString statement = QString::fromUtf8(sql);
    if (status == PGRES_EMPTY_QUERY) throw ELogicError(QStringLiteral("Comando SQL vazio."));
    if (status != PGRES_FATAL_ERROR && status != PGRES_NONFATAL_ERROR && status != PGRES_BAD_RESPONSE) {
        throw ELogicError(QStringLiteral("Comando não suportado pela camada de dados: %1").arg(statement));
    }

    const QString state = sessionResultField(result.get(), PG_DIAG_SQLSTATE);
    QString message = sessionResultField(result.get(), PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty()) message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString detail = sessionResultField(result.get(), PG_DIAG_MESSAGE_DETAIL);
    const QString hint = sessionResultField(result.get(), PG_DIAG_MESSAGE_HINT);
    if (!detail.isEmpty()) message += u'\n' + detail;
    if (!hint.isEmpty()) message += u'\n' + hint;

    if (PQstatus(conn) == CONNECTION_BAD) {
        db.connectionLost(before == PQTRANS_INTRANS || before == PQTRANS_INERROR || before == PQTRANS_ACTIVE);
        if (message.isEmpty()) message = QStringLiteral("A conexão com o banco de dados foi perdida.");
        throw EConnectionLost(message, state.isEmpty() ? QStringLiteral("08006") : state, statement);
    }
    db.p_->afterCommand(conn, result.get(), before);
    if (state == u"23505") throw EUniqueViolation(message, state, statement);
    if (state == u"40001" || state == u"40P01") throw ETransientError(message, state, statement);
    throw EDatabaseError(message, state, statement);
}

bool SessionAccess::inTransaction(const Database& db) {
    if (db.p_->lostInTransaction) return true;
    if (!db.conn_) return false;
    const PGTransactionStatusType status = PQtransactionStatus(db.conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void SessionAccess::watch(Database& db, const std::shared_ptr<TxWatch>& watch) {
    auto& watches = db.p_->watches;
    for (const auto& weak : watches) {
        if (weak.lock() == watch) return;
    }
    watches.push_back(watch);
}

quint64 SessionAccess::innermostSavepoint(const Database& db) {
    const auto& savepoints = db.p_->savepoints;
    return savepoints.empty() ? 0 : savepoints.back();
}

void SessionAccess::addDataSet(Database& db, const std::shared_ptr<SessionDataSet>& entry) {
    auto& entries = db.p_->dataSets;
    // Queries come and go by the thousand (one per helper call): the dead entries are
    // swept whenever the list has doubled since the last sweep.
    if (entries.size() >= 64 && entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const std::weak_ptr<SessionDataSet>& weak) { return weak.expired(); });
    }
    entries.push_back(entry);
}

detail::StatementCache::Counters SessionAccess::statementCache(const Database& db) {
    return db.p_->statements.counters();
}

std::shared_ptr<const RoutineInfo> SessionAccess::cachedRoutine(const Database& db, const QString& key) {
    return db.p_->routines.value(key);
}

void SessionAccess::cacheRoutine(Database& db, const QString& key, std::shared_ptr<const RoutineInfo> info) {
    db.p_->routines.insert(key, std::move(info));
}

}  // namespace db
