/*
 * Opens a connection to an ODBC data source and runs parameterised SQL statements on it, turning
 * failed driver calls into EOdbc exceptions. Open must succeed before Exec. The environment and
 * connection handles stay in the object between calls, and Close, which the destructor also runs,
 * releases them. Most driver results pass through one check that adds the handle's diagnostics to
 * the error text.
 */
#include "platform/odbc/Odbc.h"

#include <sql.h>
#include <sqlext.h>

#include <QStringList>

#include <memory>

namespace odbc {

namespace {

// The driver's diagnostics of a handle: "SQLSTATE message" lines.
QString diagnostico(SQLSMALLINT tipo, SQLHANDLE handle) {
    // Records are numbered from 1 and read until the driver has no more. A message longer than the
    // buffer still counts as success and is kept truncated.
    QStringList linhas;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLWCHAR estado[6] = {};
        SQLWCHAR texto[1024] = {};
        SQLINTEGER nativo = 0;
        SQLSMALLINT tamanho = 0;
        const SQLRETURN r = SQLGetDiagRecW(tipo, handle, i, estado, &nativo, texto, 1024, &tamanho);
        if (!SQL_SUCCEEDED(r)) break;
        linhas << QString::fromUtf16(reinterpret_cast<const char16_t*>(estado)) + u' ' +
                      QString::fromUtf16(reinterpret_cast<const char16_t*>(texto)).trimmed();
    }
    return linhas.join(u'\n');
}

// The diagnostics must be read here, before the throw, because unwinding frees the handle that
// holds them. A null handle gives the step's text alone.
void verifica(SQLRETURN r, SQLSMALLINT tipo, SQLHANDLE handle, const char* passo) {
    if (SQL_SUCCEEDED(r)) return;
    const QString texto = handle != nullptr ? diagnostico(tipo, handle) : QString();
    throw EOdbc((QString::fromUtf8(passo) + (texto.isEmpty() ? QString() : QStringLiteral(": ") + texto)).toStdString());
}

}  // namespace

Conexao::Conexao(QString dataSource) : dataSource_(std::move(dataSource)) {}

Conexao::~Conexao() { Close(); }

void Conexao::Open(const QString& usuario, const QString& senha) {
    // Opening an already open connection does nothing, even with different credentials.
    if (dbc_ != nullptr) return;
    SQLHENV env = SQL_NULL_HENV;
    verifica(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env), SQL_HANDLE_ENV, nullptr, "ODBC indisponível");
    env_ = env;
    try {
        // ODBC requires the version to be set before a connection handle is allocated from the
        // environment.
        verifica(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0), SQL_HANDLE_ENV,
                 env, "ODBC indisponível");
        SQLHDBC dbc = SQL_NULL_HDBC;
        verifica(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env, "ODBC indisponível");
        // Stored before connecting, so that Close in the catch block also frees a handle whose
        // connection failed.
        dbc_ = dbc;
        QString texto = QStringLiteral("DSN=") + dataSource_ + u';';
        // An empty user or password is left out of the string: source X with user u and no
        // password gives "DSN=X;UID=u;".
        if (!usuario.isEmpty()) texto += QStringLiteral("UID=") + usuario + u';';
        if (!senha.isEmpty()) texto += QStringLiteral("PWD=") + senha + u';';
        std::u16string conexao = texto.toStdU16String();
        SQLSMALLINT saida = 0;
        verifica(SQLDriverConnectW(dbc, nullptr, reinterpret_cast<SQLWCHAR*>(conexao.data()), SQL_NTS, nullptr, 0, &saida,
                                   SQL_DRIVER_NOPROMPT),
                 SQL_HANDLE_DBC, dbc,
                 ("Não foi possível conectar à fonte de dados ODBC " + dataSource_.toStdString()).c_str());
        SQLSetConnectAttrW(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    } catch (...) {
        Close();
        throw;
    }
}

void Conexao::Close() {
    if (dbc_ != nullptr) {
        // The order matters: disconnect, free the connection, then free the environment it belongs
        // to. Nulling the members makes a repeated Close harmless and lets Open run again.
        SQLDisconnect(static_cast<SQLHDBC>(dbc_));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
        dbc_ = nullptr;
    }
    if (env_ != nullptr) {
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(env_));
        env_ = nullptr;
    }
}

long long Conexao::Exec(const QString& sql, const std::vector<QVariant>& valores) {
    if (dbc_ == nullptr) throw EOdbc("A conexão ODBC não está aberta");
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    verifica(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(dbc_), &stmt), SQL_HANDLE_DBC, dbc_,
             "Falha ao preparar o comando ODBC");
    // Frees the statement on every way out, exceptions included.
    const std::unique_ptr<void, void (*)(void*)> libera(stmt, [](void* h) { SQLFreeHandle(SQL_HANDLE_STMT, h); });
    std::u16string texto = sql.toStdU16String();
    verifica(SQLPrepareW(stmt, reinterpret_cast<SQLWCHAR*>(texto.data()), SQL_NTS), SQL_HANDLE_STMT, stmt,
             "Falha ao preparar o comando ODBC");
    // The bound buffers live until the statement ran.
    std::vector<std::u16string> textos(valores.size());
    std::vector<SQL_DATE_STRUCT> datas(valores.size());
    // Binding stores addresses that SQLExecute reads later, so these vectors get their full size
    // now and must not grow afterwards.
    std::vector<SQLLEN> tamanhos(valores.size());
    for (size_t i = 0; i < valores.size(); ++i) {
        const QVariant& v = valores[i];
        // ODBC numbers parameters from 1, so valores[0] fills the first marker.
        const auto n = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN r;
        if (v.isNull()) {
            tamanhos[i] = SQL_NULL_DATA;
            r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0, nullptr, 0, &tamanhos[i]);
        } else if (v.metaType().id() == QMetaType::QDate) {
            const QDate d = v.toDate();
            datas[i] = {static_cast<SQLSMALLINT>(d.year()), static_cast<SQLUSMALLINT>(d.month()),
                        static_cast<SQLUSMALLINT>(d.day())};
            tamanhos[i] = sizeof(SQL_DATE_STRUCT);
            r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &datas[i], 0,
                                 &tamanhos[i]);
        } else {
            // Any other type, numbers included, travels as its text.
            textos[i] = v.toString().toStdU16String();
            // The length is in bytes but the column size in characters: "abc" gives 6 and 3. An
            // empty text declares size 1 with length 0, which keeps it distinct from NULL.
            tamanhos[i] = static_cast<SQLLEN>(textos[i].size() * sizeof(char16_t));
            r = SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                 textos[i].empty() ? 1 : textos[i].size(), 0, textos[i].data(), tamanhos[i],
                                 &tamanhos[i]);
        }
        verifica(r, SQL_HANDLE_STMT, stmt, "Falha ao passar um valor ao comando ODBC");
    }
    const SQLRETURN r = SQLExecute(stmt);
    // An update or delete that matched no row may report SQL_NO_DATA, which the check below would
    // throw as a failure.
    if (r == SQL_NO_DATA) return 0;
    verifica(r, SQL_HANDLE_STMT, stmt, "Falha no comando ODBC");
    SQLLEN linhas = -1;
    SQLRowCount(stmt, &linhas);
    return linhas;
}

}  // namespace odbc
