// The baselines of the benchmarks that compare a screen with its own statements: what
// the module's session sent, replayed in the same order, with the same values and
// types, over a bare libpq connection, every value of every row read. Plainly (the
// server parses and plans each one, as the layer once made it do) or prepared (each
// distinct text prepared once on the connection: the floor of the road).
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include "bench/ComparacaoBench.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace bench {

// The statements prepared on bare connections, one name per connection, text and types,
// as the data layer prepares them.
class PreparadosNus {
public:
    PGresult* executa(PGconn* nua, const QByteArray& sql, int n, const Oid* tipos, const char* const* valores,
                      const int* tamanhos, const int* formatos) {
        // What the layer never prepares (transaction control, SET, LOCK...) runs plainly here too.
        if (!db::detail::StatementCache::cacheable(sql))
            return PQexecParams(nua, sql.constData(), n, tipos, valores, tamanhos, formatos, 0);
        QByteArray chave = sql;
        chave.append('\0');
        if (tipos) chave.append(reinterpret_cast<const char*>(tipos), static_cast<qsizetype>(n * sizeof(Oid)));
        auto [it, novo] = nomes_.try_emplace({nua, chave});
        if (novo) {
            it->second = "bench_" + QByteArray::number(static_cast<qulonglong>(nomes_.size()));
            PGresult* preparado = PQprepare(nua, it->second.constData(), sql.constData(), n, tipos);
            if (PQresultStatus(preparado) != PGRES_COMMAND_OK) {
                nomes_.erase(it);
                return preparado;
            }
            PQclear(preparado);
        }
        return PQexecPrepared(nua, it->second.constData(), n, valores, tamanhos, formatos, 0);
    }

private:
    std::map<std::pair<PGconn*, QByteArray>, QByteArray> nomes_;
};

// One statement over the bare connection: prepared when `preparados` is given.
inline PGresult* ExecutaNu(PGconn* nua, PreparadosNus* preparados, const QByteArray& sql, int n, const Oid* tipos,
                           const char* const* valores, const int* tamanhos, const int* formatos) {
    return preparados ? preparados->executa(nua, sql, n, tipos, valores, tamanhos, formatos)
                      : PQexecParams(nua, sql.constData(), n, tipos, valores, tamanhos, formatos, 0);
}

// True when every statement ran; otherwise false with the server's message and the
// failing statement in `erro`.
inline bool RepeteComandosNus(PGconn* nua, const std::vector<db::Database::SentStatement>& enviadas, QByteArray& erro,
                              PreparadosNus* preparados = nullptr) {
    for (const db::Database::SentStatement& s : enviadas) {
        std::vector<const char*> valores;
        std::vector<int> tamanhos;
        for (size_t i = 0; i < s.values.size(); ++i) {
            valores.push_back(s.nulls[i] ? nullptr : s.values[i].constData());
            tamanhos.push_back(static_cast<int>(s.values[i].size()));
        }
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            ExecutaNu(nua, preparados, s.sql, static_cast<int>(s.values.size()), reinterpret_cast<const Oid*>(s.types.data()),
                      valores.data(), tamanhos.data(), s.formats.data()),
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

// The body of a benchmark that replays a road's statements bare: every iteration runs
// them all, a failure ends the benchmark with the server's message, and the statement
// count is reported beside the time.
inline void ReplayNu(benchmark::State& state, PGconn* nua, const std::vector<db::Database::SentStatement>& enviadas) {
    QByteArray erro;
    for (auto _ : state) {
        if (!RepeteComandosNus(nua, enviadas, erro)) {
            state.SkipWithError(erro.constData());
            return;
        }
    }
    state.counters["comandos"] = static_cast<double>(enviadas.size());
}

// The road timed in pairs with its statements replayed bare and prepared (MedePares);
// a failed replay's message goes to standard error.
template <class Estrada>
Pares MedeParesNus(int pares, Estrada&& estrada, PGconn* nua, const std::vector<db::Database::SentStatement>& enviadas,
                   PreparadosNus* preparados) {
    QByteArray erro;
    const Pares p = MedePares(pares, std::forward<Estrada>(estrada),
                              [&] { return RepeteComandosNus(nua, enviadas, erro, preparados); });
    if (!erro.isEmpty()) std::fprintf(stderr, "%s\n", erro.constData());
    return p;
}

// The road beside both baselines (milliseconds): the road against the prepared floor,
// which must stay within `limite`, and its speed-up over the plain replay.
inline bool ImprimeBases(const char* estrada, double estradaMs, double nusMs, double preparadosMs, double limite) {
    const double razao = preparadosMs > 0 ? estradaMs / preparadosMs : 0;
    std::printf("%s: %.2f ms; bare %.2f ms, bare prepared %.2f ms; against prepared %.2f (limit %.2f); "
                "speed-up over bare %.2f\n",
                estrada, estradaMs, nusMs, preparadosMs, razao, limite, estradaMs > 0 ? nusMs / estradaMs : 0);
    return razao > 0 && razao <= limite;
}

// What the session's statement cache did: names evicted before they ran again mean
// texts that change from run to run (values pasted in).
inline void ImprimeCache(const db::Database& sessao) {
    const auto c = db::SessionAccess::statementCache(sessao);
    std::printf("statement cache: %llu prepared, %llu prepared runs, %llu evicted (%llu before running again), %d held\n",
                static_cast<unsigned long long>(c.prepared), static_cast<unsigned long long>(c.preparedRuns),
                static_cast<unsigned long long>(c.evicted), static_cast<unsigned long long>(c.evictedUnused), c.size);
}

}  // namespace bench
