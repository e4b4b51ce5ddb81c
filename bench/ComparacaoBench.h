// What the benchmarks that compare the module with a baseline in the same run share:
// random interleaving of the compared runs (both see the same weather on a shared
// machine) and the median time of each benchmark, kept for the ratio printed at the end;
// and, where the ratio sits near its limit, the same comparison made in pairs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Keeps each benchmark's time per iteration (the median of its repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

// Puts random interleaving and aggregates-only reporting before the given arguments
// (the command line may still override them) and points argc/argv at the new list,
// which lives as long as this object.
class ArgumentosComparacao {
public:
    ArgumentosComparacao(int& argc, char**& argv) : args_(argv, argv + argc) {
        args_.insert(args_.begin() + 1, {interleave_, aggregatesOnly_});
        argc = static_cast<int>(args_.size());
        argv = args_.data();
    }

private:
    char interleave_[sizeof("--benchmark_enable_random_interleaving=true")] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly_[sizeof("--benchmark_report_aggregates_only=true")] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args_;
};

// The road and its floor timed back to back, `pares` times, the order changing from
// pair to pair. On a shared virtual machine the floor's own time moves by a third
// within seconds, faster than the repetitions of two separate benchmarks, however
// interleaved, can follow; a pair sees one weather. The verdict is the median of the
// pairs' ratios.
struct Pares {
    int pares = 0;           // pairs timed; 0 when the floor failed
    double estradaMs = 0;    // the median time of the road
    double pisoMs = 0;       // the median time of the floor
    double razao = 0;        // the median of the pairs' ratios
    double quartil1 = 0;     // and their first and third quartiles
    double quartil3 = 0;
};

namespace detail {
inline double quantil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}
}  // namespace detail

// `estrada()` runs the road once; `piso()` runs the floor once and answers false when it
// failed (the pairs stop there).
template <class Estrada, class Piso>
Pares MedePares(int pares, Estrada&& estrada, Piso&& piso) {
    using relogio = std::chrono::steady_clock;
    const auto mede = [](auto&& f) {
        const auto inicio = relogio::now();
        f();
        return std::chrono::duration<double, std::milli>(relogio::now() - inicio).count();
    };
    bool falhou = false;
    const auto umPiso = [&] { falhou = falhou || !piso(); };
    std::vector<double> razoes, tempos, pisos;
    for (int p = 0; p < pares; ++p) {
        double a = 0, b = 0;
        if (p % 2 == 0) {
            a = mede(estrada);
            b = mede(umPiso);
        } else {
            b = mede(umPiso);
            a = mede(estrada);
        }
        if (falhou) break;
        tempos.push_back(a);
        pisos.push_back(b);
        razoes.push_back(a / b);
    }
    Pares r;
    if (falhou) return r;
    r.pares = static_cast<int>(razoes.size());
    r.estradaMs = detail::quantil(tempos, 0.5);
    r.pisoMs = detail::quantil(pisos, 0.5);
    r.razao = detail::quantil(razoes, 0.5);
    r.quartil1 = detail::quantil(razoes, 0.25);
    r.quartil3 = detail::quantil(razoes, 0.75);
    return r;
}

// The pairs beside the limit; true when their median ratio is within it.
inline bool ImprimePares(const char* estrada, const Pares& p, double limite) {
    if (p.pares == 0) {
        std::printf("%s in pairs: the floor failed\n", estrada);
        return false;
    }
    std::printf("%s in pairs: %.2f ms beside bare prepared %.2f ms (medians of %d pairs); against prepared %.2f "
                "(quartiles %.2f-%.2f, limit %.2f)\n",
                estrada, p.estradaMs, p.pisoMs, p.pares, p.razao, p.quartil1, p.quartil3, limite);
    return p.razao <= limite;
}

}  // namespace bench
