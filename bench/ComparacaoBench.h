// What the benchmarks that compare the module with a baseline in the same run share:
// random interleaving of the compared runs (both see the same weather on a shared
// machine) and the median time of each benchmark, kept for the ratio printed at the end.
#pragma once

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

}  // namespace bench
