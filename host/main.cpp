// The stand-in host application: it opens its own database session as the plant's
// ERP does, leaves the connection parameters for the module in the session table
// ("*BDE*" rows), loads the incoming-billing library, hands it the open session
// (DBSync), opens the incoming billing (Ex_F_Faturamento) beside its menu of the
// module's other screens (MenuModulo), and lets it go (LibExit).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QTextStream>

#include <libpq-fe.h>

#include "host/MenuModulo.h"
#include "platform/ui/Style.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using PgConnPtr = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using PgResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

struct HostSettings {
    QString database;
    QString host;
    QString port;
    QString user;
    int language = 1;
    int company = 1;
};

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void exec(PGconn* conn, const char* sql, const std::vector<std::string>& values = {})
{
    std::vector<const char*> params;
    for (const auto& v : values)
        params.push_back(v.c_str());
    PgResultPtr res(PQexecParams(conn, sql, static_cast<int>(params.size()), nullptr, params.data(), nullptr,
                                 nullptr, 0),
                    &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(conn));
}

PgConnPtr connect(const HostSettings& s)
{
    std::vector<std::pair<std::string, std::string>> kv{{"dbname", s.database.toStdString()},
                                                        {"application_name", "orbex_host"}};
    if (!s.host.isEmpty())
        kv.emplace_back("host", s.host.toStdString());
    if (!s.port.isEmpty())
        kv.emplace_back("port", s.port.toStdString());
    if (!s.user.isEmpty())
        kv.emplace_back("user", s.user.toStdString());
    std::vector<const char*> keys, values;
    for (const auto& [k, v] : kv) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PgConnPtr conn(PQconnectdbParams(keys.data(), values.data(), 1), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(conn.get()));
    // The ERP's own session works under the application role, like the module's.
    exec(conn.get(), "SET ROLE orbex_user");
    exec(conn.get(), "call orbex.set_nls_parameters()");
    exec(conn.get(), "call orbex.pkg_orbex__set_empresa($1)", {std::to_string(s.company)});
    return conn;
}

// The module reads these rows in N_VALUE order, through this same connection, and
// deletes them; the session table shows them to no other connection. The password row
// is written only when the installation gives one (PGPASSWORD); its value is never shown.
void writeSessionRows(PGconn* conn, const HostSettings& s, bool show = true)
{
    std::vector<std::pair<QString, QString>> rows{{"SERVER NAME", s.database},
                                                  {"USER NAME", s.user},
                                                  {"LANGUAGE", QString::number(s.language)},
                                                  {"DEFAULT COMPANY", QString::number(s.company)}};
    if (!s.host.isEmpty())
        rows.emplace_back("HOST", s.host);
    if (!s.port.isEmpty())
        rows.emplace_back("PORT", s.port);
    if (const char* password = std::getenv("PGPASSWORD"); password && *password)
        rows.emplace_back("PASSWORD", QString::fromUtf8(password));

    exec(conn, "delete from orbex.orbex_session where name like '*BDE*%'");
    int order = 1;
    for (const auto& [name, value] : rows) {
        exec(conn, "insert into orbex.orbex_session (name, c_value, n_value) values ($1, $2, $3)",
             {("*BDE*" + name).toStdString(), value.toStdString(), std::to_string(order++)});
        if (show)
            out() << "  *BDE*" << name << (name == "PASSWORD" ? QStringLiteral(" (oculto)") : "=" + value) << "\n";
    }
}

}  // namespace

using DBSyncProc = void (*)(std::int32_t, std::intptr_t, std::int32_t);
using ExFaturamentoProc = void (*)(std::int32_t, std::uint8_t);
using LibExitProc = void (*)();

// The library is looked for beside the host first, then in the build's src/ folder.
QString libraryPath(const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath("libfaturamento.so"), here.filePath("../src/libfaturamento.so")})
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    return here.filePath("libfaturamento.so");
}

// With the menu the billing opens without waiting, so that both stay in reach.
int runModule(PGconn* conn, const HostSettings& settings, const QString& path, bool modal, bool menu)
{
    QLibrary library(path);
    if (!library.load()) {
        std::fprintf(stderr, "orbex_host: não foi possível carregar %s: %s\n", qPrintable(path),
                     qPrintable(library.errorString()));
        return 1;
    }
    const auto dbSync = reinterpret_cast<DBSyncProc>(library.resolve("DBSync"));
    const auto exFaturamento = reinterpret_cast<ExFaturamentoProc>(library.resolve("Ex_F_Faturamento"));
    const auto libExit = reinterpret_cast<LibExitProc>(library.resolve("LibExit"));
    if (!dbSync || !exFaturamento || !libExit) {
        std::fprintf(stderr, "orbex_host: %s não exporta DBSync, Ex_F_Faturamento e LibExit\n", qPrintable(path));
        return 1;
    }
    out() << "biblioteca carregada: " << path << "\n";
    out().flush();
    dbSync(0, reinterpret_cast<std::intptr_t>(conn), 0);
    if (menu) {
        // The menu's screens read the session rows too, and the module deletes them.
        writeSessionRows(conn, settings, false);
        host::MenuModulo janela(reinterpret_cast<std::intptr_t>(conn));
        exFaturamento(0, 0);
        // Beside the main window (which opens centred), never under it: at the screen's
        // top left corner, shown after it so that it stands in front.
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            janela.move(tela->availableGeometry().topLeft() + QPoint(8, 8));
        janela.show();
        janela.raise();
        QApplication::exec();
    } else {
        exFaturamento(0, modal ? 1 : 0);
        // A window opened without waiting lives until the user closes the last window.
        if (!modal)
            QApplication::exec();
    }
    libExit();
    library.unload();
    return 0;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("orbex_host");
    ui::ApplyStyle(app);

    QCommandLineParser parser;
    parser.setApplicationDescription("Host do módulo de faturamento de entrada");
    parser.addHelpOption();
    parser.addOption({"database", "Banco de dados.", "nome", "orbex_demo"});
    parser.addOption({"host", "Servidor (pasta do soquete ou endereço); padrão: PGHOST.", "host",
                      qEnvironmentVariable("PGHOST")});
    parser.addOption({"port", "Porta; padrão: PGPORT.", "porta", qEnvironmentVariable("PGPORT")});
    parser.addOption({"user", "Usuário do banco.", "usuario", "operador"});
    parser.addOption({"language", "Idioma: 1 português, 2 espanhol, 3 inglês.", "n", "1"});
    parser.addOption({"company", "Empresa padrão.", "codigo", "1"});
    parser.addOption({"library", "Biblioteca do módulo (padrão: libfaturamento.so ao lado do host).", "arquivo"});
    parser.addOption({"non-modal", "Abre o faturamento sem esperar (não modal)."});
    parser.addOption({"no-menu", "Só o faturamento, sem o menu das outras telas do módulo."});
    parser.addOption({"session-only", "Só grava os parâmetros da sessão, sem carregar o módulo."});
    parser.process(app);

    HostSettings settings;
    settings.database = parser.value("database");
    settings.host = parser.value("host");
    settings.port = parser.value("port");
    settings.user = parser.value("user");
    settings.language = parser.value("language").toInt();
    settings.company = parser.value("company").toInt();

    try {
        auto conn = connect(settings);
        out() << "conectado ao banco " << settings.database << " como " << settings.user << "\n";
        out() << "parâmetros da sessão gravados em orbex.orbex_session:\n";
        writeSessionRows(conn.get(), settings);
        out().flush();
        if (parser.isSet("session-only"))
            return 0;
        return runModule(conn.get(), settings, libraryPath(parser.value("library")), !parser.isSet("non-modal"),
                         !parser.isSet("no-menu"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orbex_host: %s\n", e.what());
        return 1;
    }
    return 0;
}
