#include "tests/support/TestDatabase.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {
namespace {

// The project's server when the caller did not export its address.
void testDbEnsureEnvironment() {
    static const bool done = [] {
        if (!qEnvironmentVariableIsEmpty("PGHOST")) return true;
        QString root = qEnvironmentVariable("ORBEX_SOURCE_DIR");
        if (root.isEmpty()) root = QStringLiteral(ORBEX_SOURCE_DIR_DEFAULT);
        QProcess process;
        process.start(QStringLiteral("bash"), {root + QStringLiteral("/scripts/pg.sh"), QStringLiteral("env")});
        process.waitForFinished(30000);
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression pair(QStringLiteral("(PG[A-Z]+)='([^']*)'"));
        for (auto it = pair.globalMatch(output); it.hasNext();) {
            const auto match = it.next();
            qputenv(match.captured(1).toLatin1().constData(), match.captured(2).toUtf8());
        }
        return true;
    }();
    (void)done;
}

PGconn* testDbConnect(const QString& database) {
    const QByteArray dbname = database.toUtf8();
    const char* keys[] = {"dbname", "user", "client_encoding", "fallback_application_name", nullptr};
    const char* values[] = {dbname.constData(), "postgres", "UTF8", "orbex_tests", nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("test database: cannot connect to " + database.toStdString() + ": " + message);
    }
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    return conn;
}

void testDbCheck(PGconn* conn, PGresult* result, const QString& sql) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    std::string message = PQerrorMessage(conn);
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    if (state && std::string(state) == "3D000" && sql.contains(QStringLiteral("TEMPLATE"))) {
        message += "(the templates come from the CTest fixture db_templates: scripts/build-test-templates.sh)\n";
    }
    PQclear(result);
    throw std::runtime_error("test database: " + message + " in: " + sql.toStdString());
}

QString testDbQuoteName(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

QVariant testDbTyped(PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column)) return {};
    const QString text = QString::fromUtf8(PQgetvalue(result, row, column));
    switch (PQftype(result, column)) {
    case 20:
    case 21:
    case 23:
        return text.toLongLong();
    case 700:
    case 701:
    case 1700:
        return text.toDouble();
    case 16:
        return text == u"t";
    case 1082:
        return QDate::fromString(text, Qt::ISODate);
    case 1114:
        return QDateTime(QDate::fromString(text.left(10), Qt::ISODate),
                         QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss")), Qt::UTC);
    default:
        return text;
    }
}

}  // namespace

TestDatabase::TestDatabase(Template which) {
    static std::atomic<int> counter{0};
    testDbEnsureEnvironment();
    name_ = QStringLiteral("t_%1_%2").arg(::getpid()).arg(++counter);
    const QString templateName =
        which == Template::Demo ? QStringLiteral("orbex_test_demo_template") : QStringLiteral("orbex_test_template");
    PGconn* admin = testDbConnect(QStringLiteral("postgres"));
    try {
        // A database left by a crashed run of a process with the same id goes first.
        for (const QString& sql : {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(testDbQuoteName(name_)),
                                   QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                                       .arg(testDbQuoteName(name_), testDbQuoteName(templateName))}) {
            PGresult* result = PQexec(admin, sql.toUtf8().constData());
            testDbCheck(admin, result, sql);
            PQclear(result);
        }
    } catch (...) {
        PQfinish(admin);
        throw;
    }
    PQfinish(admin);
    super_ = testDbConnect(name_);
}

TestDatabase::~TestDatabase() {
    PQfinish(super_);
    try {
        PGconn* admin = testDbConnect(QStringLiteral("postgres"));
        const QByteArray sql = QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(testDbQuoteName(name_)).toUtf8();
        PQclear(PQexec(admin, sql.constData()));
        PQfinish(admin);
    } catch (const std::exception&) {
        // A database left behind is dropped by the next run that reuses the name.
    }
}

QStringList TestDatabase::connectionParams(const QString& user) const {
    QStringList params{QStringLiteral("SERVER NAME=") + name_, QStringLiteral("USER NAME=") + user};
    if (!qEnvironmentVariableIsEmpty("PGHOST")) params << QStringLiteral("HOST=") + qEnvironmentVariable("PGHOST");
    if (!qEnvironmentVariableIsEmpty("PGPORT")) params << QStringLiteral("PORT=") + qEnvironmentVariable("PGPORT");
    return params;
}

QByteArray TestDatabase::libpqConnInfo(const QString& user) const {
    QString conninfo;
    for (const QString& linha : connectionParams(user)) {
        const QString nome = linha.section(QLatin1Char('='), 0, 0);
        const QString valor = linha.section(QLatin1Char('='), 1);
        const QString chave = nome == QLatin1String("SERVER NAME") ? QStringLiteral("dbname")
                              : nome == QLatin1String("USER NAME") ? QStringLiteral("user")
                                                                   : nome.toLower();
        conninfo += chave + QStringLiteral("='") + valor + QStringLiteral("' ");
    }
    return conninfo.toUtf8();
}

void TestDatabase::linkTo(const TestDatabase& far, const QString& link, const QStringList& schemas, bool writable) const {
    QString senha;
    QFile arquivo(qEnvironmentVariable("PGPASSFILE"));
    if (arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'))) {
            const QStringList campos = linha.split(QLatin1Char(':'));
            if (campos.size() >= 5 && campos[3] == QLatin1String("operador")) senha = campos.mid(4).join(QLatin1Char(':'));
        }
    }
    if (senha.isEmpty()) throw std::runtime_error("linkTo: sem a senha de operador em PGPASSFILE");
    const auto literal = [this](const QString& texto) {
        const QByteArray bytes = texto.toUtf8();
        char* escapado = PQescapeLiteral(super_, bytes.constData(), size_t(bytes.size()));
        const QString r = QString::fromUtf8(escapado);
        PQfreemem(escapado);
        return r;
    };
    QStringList esquemas;
    for (const QString& e : schemas) esquemas << literal(e);
    const QString chamada = QStringLiteral("CALL orbex.configura_link_banco(%1, %2, %3, %4, ARRAY[%5]::text[], %6)")
                                .arg(literal(link), literal(qEnvironmentVariable("PGHOST")),
                                     literal(qEnvironmentVariable("PGPORT", QStringLiteral("5432"))), literal(far.name()))
                                .arg(QStringLiteral("%1"), writable ? QStringLiteral("true") : QStringLiteral("false"));
    // The server first, then its credentials, then the schemas.
    exec(chamada.arg(QString()));
    exec(QStringLiteral("CREATE USER MAPPING FOR PUBLIC SERVER %1 OPTIONS (user 'operador', password %2)")
             .arg(testDbQuoteName(link.toLower()), literal(senha)));
    exec(chamada.arg(esquemas.join(QLatin1Char(','))));
}

void TestDatabase::exec(const QString& sql) const {
    PGresult* result = PQexec(super_, sql.toUtf8().constData());
    testDbCheck(super_, result, sql);
    PQclear(result);
}

QVariant TestDatabase::scalar(const QString& sql) const {
    PGresult* result = PQexec(super_, sql.toUtf8().constData());
    testDbCheck(super_, result, sql);
    QVariant value;
    if (PQntuples(result) > 0 && PQnfields(result) > 0) value = testDbTyped(result, 0, 0);
    PQclear(result);
    return value;
}

bool TestDatabase::waitForLockWait(int timeoutMs) const {
    // Tests of other databases run on the same server at once: only this database's
    // sessions count.
    const QString sql = QStringLiteral(
        "select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'");
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (scalar(sql).toLongLong() == 0) {
        if (std::chrono::steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void TestDatabase::insert(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> columns) const {
    QStringList names;
    QStringList placeholders;
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const auto& [column, value] : columns) {
        names << QString::fromUtf8(column);
        placeholders << QStringLiteral("$%1").arg(placeholders.size() + 1);
        QByteArray text;
        int format = 0;
        switch (value.typeId()) {
        case QMetaType::QDate:
            text = value.toDate().toString(Qt::ISODate).toLatin1();
            break;
        case QMetaType::QDateTime:
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
            break;
        case QMetaType::Bool:
            text = value.toBool() ? "t" : "f";
            break;
        case QMetaType::Double:
            text = QByteArray::number(value.toDouble(), 'g', 17);
            break;
        case QMetaType::QByteArray:
            text = value.toByteArray();
            format = 1;
            break;
        default:
            text = value.toString().toUtf8();
            break;
        }
        texts.push_back(text);
        lengths.push_back(static_cast<int>(text.size()));
        formats.push_back(format);
    }
    size_t i = 0;
    for (const auto& [column, value] : columns) {
        values.push_back(value.isValid() ? texts[i].constData() : nullptr);
        ++i;
    }
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(u','), placeholders.join(u','));
    PGresult* result = PQexecParams(super_, sql.toUtf8().constData(), static_cast<int>(values.size()), nullptr,
                                    values.data(), lengths.data(), formats.data(), 0);
    testDbCheck(super_, result, sql);
    PQclear(result);
}

std::unique_ptr<db::Database> TestDatabase::openSession(const QString& name, const QString& user) const {
    auto session = std::make_unique<db::Database>(name);
    session->Params = connectionParams(user);
    session->AfterConnect = [](db::Database& database) {
        db::Query role(database);
        role.SQL = QStringList{QStringLiteral("SET ROLE orbex_user")};
        role.ExecSQL();
    };
    session->Open();
    return session;
}

}  // namespace testsupport
