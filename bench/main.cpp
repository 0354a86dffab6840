// The benchmark program: memory per item first (while the heap is fresh), then every timed
// benchmark, then the ratio of each Quorvel figure to the same figure of its Qt peer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common.h"
#include "memory.h"

#ifdef QUORVEL_BENCH_QT
#include <QApplication>
#include <QtGlobal>
#endif

namespace {
using quorvel::bench::Figures;

// The console report, plus each run's time per iteration kept for the ratio table.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ns =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures::get().ns[run.benchmark_name()] = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printRatios() {
    const auto& ns = Figures::get().ns;
    bool header = false;
    for (const auto& [name, quorvel] : ns) {
        const size_t at = name.find("_Quorvel_");
        if (at == std::string::npos) continue;
        std::string peerName = name;
        peerName.replace(at, 9, "_Peer_");
        const auto peer = ns.find(peerName);
        if (peer == ns.end()) continue;
        if (!header) {
            std::printf("\n%-60s %14s %14s %10s %10s\n", "figure (Quorvel vs peer)", "Quorvel ns",
                        "peer ns", "Q / peer", "peer / Q");
            header = true;
        }
        std::printf("%-60s %14.0f %14.0f %10.4f %10.1f\n", name.c_str(), quorvel, peer->second,
                    quorvel / peer->second, peer->second / quorvel);
    }
}
} // namespace

int main(int argc, char** argv) {
    // --no_memory: timings only (the memory table builds every subject at 10,000 items).
    bool memory = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no_memory") != 0) continue;
        memory = false;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        break;
    }
#ifdef QUORVEL_BENCH_QT
    // The offscreen platform says on every top-level resize that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (msg.contains("propagateSizeHints")) return;
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        if (type == QtFatalMsg) std::abort();
    });
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (memory) quorvel::bench::reportMemory();
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios();
    benchmark::Shutdown();
    return 0;
}
