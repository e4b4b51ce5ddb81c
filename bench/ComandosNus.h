// The baseline of the benchmarks that compare a screen with its own statements: what
// the module's session sent, replayed in the same order, with the same values and
// types, over a bare libpq connection, every value of every row read.
#pragma once

#include <memory>
#include <vector>

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "platform/data/Database.h"

namespace bench {

// True when every statement ran; otherwise false with the server's message and the
// failing statement in `erro`.
inline bool RepeteComandosNus(PGconn* nua, const std::vector<db::Database::SentStatement>& enviadas, QByteArray& erro) {
    for (const db::Database::SentStatement& s : enviadas) {
        std::vector<const char*> valores;
        std::vector<int> tamanhos;
        for (size_t i = 0; i < s.values.size(); ++i) {
            valores.push_back(s.nulls[i] ? nullptr : s.values[i].constData());
            tamanhos.push_back(static_cast<int>(s.values[i].size()));
        }
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(nua, s.sql.constData(), static_cast<int>(s.values.size()),
                         reinterpret_cast<const Oid*>(s.types.data()), valores.data(), tamanhos.data(), s.formats.data(), 0),
            &PQclear);
        const auto status = PQresultStatus(r.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            erro = PQerrorMessage(nua) + QByteArray("in: ") + s.sql;
            return false;
        }
        for (int linha = 0; linha < PQntuples(r.get()); ++linha)
            for (int campo = 0; campo < PQnfields(r.get()); ++campo)
                benchmark::DoNotOptimize(PQgetvalue(r.get(), linha, campo));
    }
    return true;
}

}  // namespace bench
