// The property page on a full grid, run by the same script in both containers: the in-memory
// host, and quorvel-form's Qt dialog with its list views and text boxes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <sstream>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "common.h"
#include "qt_driver.h"

namespace quorvel::bench {
namespace {

template <class MakeDriver> void runPage(benchmark::State& state, MakeDriver makeDriver) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto holder = makeDriver();
        std::ostringstream out;
        auto interp = std::make_unique<automation::Interpreter>(*holder.driver, out);
        interp->runLine("new");
        interp->runLine("put Cols " + std::to_string(cols));
        interp->runLine("put Rows " + std::to_string(rows));
        interp->runLine("show");
        state.ResumeTiming();
        // Opened on the control, loaded, applied: the caption lists built and written back.
        interp->runLine("page open");
        interp->runLine("page select 1");
        interp->runLine("page apply");
        state.PauseTiming();
        if (out.str().find("error") != std::string::npos) state.SkipWithError(out.str().c_str());
        interp.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

struct Memory {
    std::unique_ptr<automation::HeadlessDriver> driver =
        std::make_unique<automation::HeadlessDriver>();
};
struct Form {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    std::unique_ptr<form::QtDriver> driver = std::make_unique<form::QtDriver>(*form);
};

void BM_Page_Quorvel_Form(benchmark::State& state) {
    runPage(state, [] {
        Form f;
        f.form->resize(320, 200);
        f.form->show();
        return f;
    });
}
void BM_Page_Memory(benchmark::State& state) {
    runPage(state, [] { return Memory{}; });
}

void pageShapes(benchmark::internal::Benchmark* b) {
    for (int side : {10, 32, 100})
        b->Args({side, side});
    b->ArgNames({"rows", "cols"});
}
BENCHMARK(BM_Page_Quorvel_Form)->Apply(pageShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page_Memory)->Apply(pageShapes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel::bench
