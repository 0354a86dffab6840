// The benchmark program: memory per item first (while the heap is fresh), then every timed
// benchmark, then the ratio of each Quorvel figure to the same figure of its Qt peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "common.h"
#include "memory.h"

#ifdef QUORVEL_BENCH_QT
#include <QApplication>
#include <QtGlobal>
#endif
#ifdef QUORVEL_BENCH_QUICK
#include <QQuickWindow>
#endif

extern char** environ;

namespace {
using quorvel::bench::Figures;

// Removes `flag` from the arguments; true when it was there.
bool takeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) != 0) continue;
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

// The memory table in a process of its own: what its subjects leave behind (the Qt Quick
// engine keeps hundreds of megabytes after its scenes are gone, and the heap stays fragmented)
// would otherwise slow every timed benchmark after it. The process's exit status, or -1 when
// it could not be started.
int reportMemoryApart(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char only[] = "--memory_only";
    args.push_back(only);
    args.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// The console report, plus each run's time per iteration kept for the ratio tables (every
// repetition; the tables take their median).
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double ns =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures::get().ns[run.benchmark_name()].push_back(ns);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printRatios() {
    const auto& ns = Figures::get().ns;
    bool header = false;
    for (const auto& [name, quorvel] : ns) {
        const size_t at = name.find("_Quorvel_");
        if (at == std::string::npos) continue;
        // The look (".../native/...", ".../classic/...") is Quorvel's alone.
        std::string peerName = name;
        peerName.replace(at, 9, "_Peer_");
        for (const char* look : {"/native", "/classic", "/style"})
            if (const size_t l = peerName.find(look); l != std::string::npos)
                peerName.erase(l, std::strlen(look));
        const auto peer = ns.find(peerName);
        if (peer == ns.end()) continue;
        if (!header) {
            std::printf("\n%-60s %14s %14s %10s %10s\n", "figure (Quorvel vs peer, medians)",
                        "Quorvel ns", "peer ns", "Q / peer", "peer / Q");
            header = true;
        }
        const double q = median(quorvel), p = median(peer->second);
        std::printf("%-60s %14.0f %14.0f %10.4f %10.1f\n", name.c_str(), q, p, q / p, p / q);
    }
}

// The figures with goals at 10,000 items: how many times faster than the reference.
void printGoals() {
    struct Goal {
        const char* what;
        const char* subject;
        const char* reference;
        double goal;
        // The subject's time at most `goal` times the reference's, not `goal` times faster.
        bool atMost = false;
    };
    static constexpr Goal goals[] = {
        {"setValue vs peer setChecked", "BM_Qt_Quorvel_SetValue", "BM_Qt_Peer_SetValue", 20},
        {"setValue + repaint vs setChecked + repaint", "BM_Qt_Quorvel_SetValueRepaint",
         "BM_Qt_Peer_SelectionRepaint", 20},
        {"put Value by name vs peer setChecked", "BM_Qt_Quorvel_PutValueByName",
         "BM_Qt_Peer_SetValue", 20},
        // The peer as QGroupBox's documentation builds it: auto-exclusive buttons, no group.
        {"setValue vs setChecked, auto-exclusive peer", "BM_Qt_Quorvel_SetValue",
         "BM_Qt_PeerAutoExclusive_SetValue", 20},
        {"first render (whole widget grabbed)", "BM_Qt_Quorvel_FirstRender",
         "BM_Qt_Peer_FirstRender", 5},
        {"repaint after a selection change", "BM_Qt_Quorvel_SelectionRepaint",
         "BM_Qt_Peer_SelectionRepaint", 20},
        {"scroll area 1280x800: first paint", "BM_Qt_Quorvel_ScrollFirstPaint",
         "BM_Qt_Peer_ScrollFirstPaint", 20},
        {"scroll area 1280x800: click + repaint", "BM_Qt_Quorvel_ScrollClickRepaint",
         "BM_Qt_Peer_ScrollClickRepaint", 20},
        {"scroll area 1280x800: resize by the container", "BM_Qt_Quorvel_ScrollResize",
         "BM_Qt_Peer_ScrollResize", 20},
        // What the scroll area itself costs bounds the resize figure: the peer over a widget
        // that paints nothing.
        {"scroll area 1280x800: resize, ceiling (empty widget)", "BM_Qt_EmptyWidget_ScrollResize",
         "BM_Qt_Peer_ScrollResize", 20},
        {"property page: quorvel-form / in-memory host", "BM_Page_Quorvel_Form", "BM_Page_Memory",
         2, true},
        {"Qt Quick: creation to the first frame", "BM_Quick_Quorvel_FirstFrame",
         "BM_Quick_Peer_FirstFrame", 20},
        {"Qt Quick: a click to the next frame", "BM_Quick_Quorvel_ClickFrame",
         "BM_Quick_Peer_ClickFrame", 5},
        {"Qt Quick: currentIndex (peer: checked) to the next frame",
         "BM_Quick_Quorvel_CurrentIndexFrame", "BM_Quick_Peer_CurrentIndexFrame", 5},
    };
    const auto& ns = Figures::get().ns;
    bool header = false;
    for (const char* look : {"native", "classic", "style", ""})
        for (const Goal& g : goals) {
            // The name may go on with "/iterations:N".
            const bool quorvelSide = std::string_view(g.subject).starts_with("BM_Qt_Quorvel_") ||
                                     std::string_view(g.subject).starts_with("BM_Quick_Quorvel_");
            if (quorvelSide != (*look != 0)) continue;
            auto at10000 = [&ns](const std::string& name) {
                const std::string key = name + "/rows:100/cols:100";
                auto it = ns.lower_bound(key);
                return it != ns.end() && it->first.starts_with(key) ? it : ns.end();
            };
            const auto s = at10000(quorvelSide ? std::string(g.subject) + "/" + look : g.subject);
            const auto r = at10000(g.reference);
            if (s == ns.end() || r == ns.end()) continue;
            if (!header) {
                std::printf("\nSummary at 10,000 items (medians of %s)\n", "the repetitions");
                std::printf("%-58s %12s %12s %8s %6s %5s %s\n", "figure", "Quorvel", "peer",
                            "ratio", "goal", "met", "runs");
                header = true;
            }
            const double q = median(s->second), p = median(r->second);
            const double ratio = g.atMost ? q / p : p / q;
            const bool met = g.atMost ? ratio <= g.goal : ratio >= g.goal;
            const std::string what = *look != 0 ? std::string(g.what) + " (" + look + ")" : g.what;
            std::printf("%-58s %10.1fus %10.1fus %7.2fx %4s%.0fx %5s %zu\n", what.c_str(), q / 1e3,
                        p / 1e3, ratio, g.atMost ? "<=" : ">=", g.goal, met ? "yes" : "no",
                        s->second.size());
        }
}
} // namespace

int main(int argc, char** argv) {
    // --no_memory: timings only (the memory table builds every subject at 10,000 items);
    // --memory_only: the memory table only, as the process the timed run starts for it.
    const bool memory = !takeFlag(argc, argv, "--no_memory");
    const bool memoryOnly = takeFlag(argc, argv, "--memory_only");
    bool memoryHere = memoryOnly;
    if (memory && !memoryOnly) {
        const int apart = reportMemoryApart(argc, argv);
        if (apart > 0) {
            std::fprintf(stderr, "the memory table's process failed (status %d)\n", apart);
            return 1;
        }
        memoryHere = apart < 0;
    }
#ifdef QUORVEL_BENCH_QT
    // The offscreen platform says on every top-level resize that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (msg.contains("propagateSizeHints")) return;
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        if (type == QtFatalMsg) std::abort();
    });
#ifdef QUORVEL_BENCH_QUICK
    // A frame follows its update request at once (the platform waits 5 ms by default, which
    // would be most of every Qt Quick figure), drawn by the software scene graph as the
    // offscreen platform has no GPU.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (memoryHere) quorvel::bench::reportMemory();
    if (memoryOnly) return 0;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios();
    printGoals();
    benchmark::Shutdown();
    return 0;
}
