#pragma once

// A connection to an ODBC data source named by a workstation (unixODBC). Statements
// carry "?" markers; every value is bound. Autocommit. Not copyable; one thread.

#include <QDate>
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <vector>

namespace odbc {

class EOdbc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Conexao {
public:
    explicit Conexao(QString dataSource);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Connects without a prompt ("DSN=<source>;" plus the user and password when given;
    // empty ones leave them to the source). No effect when connected.
    void Open(const QString& usuario = {}, const QString& senha = {});
    void Close();
    bool Connected() const { return dbc_ != nullptr; }

    // Runs one statement; QString values are bound as text, QDate as dates, a null
    // QVariant as NULL. Returns the rows changed (-1 when the driver cannot tell).
    long long Exec(const QString& sql, const std::vector<QVariant>& valores);

private:
    QString dataSource_;
    void* env_ = nullptr;
    void* dbc_ = nullptr;
};

}  // namespace odbc
