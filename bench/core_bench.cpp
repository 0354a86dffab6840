// The control on the in-memory host: layouts, the caption list, the settings, keys and clicks.
#include <benchmark/benchmark.h>

#include "common.h"
#include "host/bag.h"
#include "host/dispatch.h"
#include "model/caption_list.h"

namespace quorvel::bench {
namespace {

int items(const benchmark::State& state) {
    return static_cast<int>(state.range(0) * state.range(1));
}

// Items per second for work that visits every item.
void finish(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * items(state));
    state.counters["items"] = items(state);
}

// Loading a form: creation, the stored settings read from a bag, the first Show.
void BM_Core_CreateReadShow(benchmark::State& state) {
    host::memory::Bag bag;
    bag.set("Cols", Variant::integer(static_cast<int16_t>(state.range(1))));
    bag.set("Rows", Variant::integer(static_cast<int16_t>(state.range(0))));
    bag.set("CaptionNames", Variant::string(captionList(items(state), "c")));
    for (auto _ : state) {
        QuietSite site;
        Quorvel q(site);
        check(q.ReadProperties(bag), "ReadProperties");
        check(q.userControl().SetSize(kDesignWidth, kDesignHeight), "SetSize");
        check(q.Show(), "Show");
        benchmark::DoNotOptimize(q.Label1().Count());
    }
    finish(state);
}
BENCHMARK(BM_Core_CreateReadShow)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

// One full layout: a setter whose value reaches the scene (the title, alternating).
void BM_Core_Layout(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool flip = false;
    for (auto _ : state) {
        check(c.q.SetCaption((flip = !flip) ? "A" : "B"), "SetCaption");
    }
    finish(state);
}
BENCHMARK(BM_Core_Layout)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

// A setter that changes nothing the layout reads: the rebuild has nothing to do.
void BM_Core_LayoutUnchanged(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        check(c.q.SetClearValueKey(113), "SetClearValueKey");
    }
    finish(state);
}
BENCHMARK(BM_Core_LayoutUnchanged)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

// CaptionsEdit with every caption changed (two lists in turn; the setter is not timed).
void BM_Core_CaptionsEdit(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string lists[2] = {captionList(items(state), "a"), captionList(items(state), "b")};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        check(c.q.SetCaptionNames(lists[k ^= 1]), "SetCaptionNames");
        state.ResumeTiming();
        check(c.q.CaptionsEdit(), "CaptionsEdit");
    }
    finish(state);
}
BENCHMARK(BM_Core_CaptionsEdit)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

// The caption split alone, at growing list lengths; the fitted complexity shows it is linear.
void BM_Core_CaptionSplit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string list = captionList(n, "c");
    for (auto _ : state) {
        size_t total = 0;
        check(forEachCaption(list, n,
                             [&total](int, std::string_view s) {
                                 total += s.size();
                                 return Status{};
                             }),
              "forEachCaption");
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Core_CaptionSplit)->RangeMultiplier(4)->Range(1, 16384)->Complexity(benchmark::oN);

// CaptionsEdit at growing sizes (1 to 10,000 items), for the fitted complexity.
void BM_Core_CaptionsEditGrowth(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Control c(1, n);
    const std::string lists[2] = {captionList(n, "a"), captionList(n, "b")};
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        check(c.q.SetCaptionNames(lists[k ^= 1]), "SetCaptionNames");
        state.ResumeTiming();
        check(c.q.CaptionsEdit(), "CaptionsEdit");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Core_CaptionsEditGrowth)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_Core_WriteSettings(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    host::memory::Bag bag;
    for (auto _ : state) {
        bag.clear();
        check(c.q.WriteProperties(bag), "WriteProperties");
        benchmark::DoNotOptimize(bag.entries().size());
    }
    finish(state);
}
BENCHMARK(BM_Core_WriteSettings)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

void BM_Core_ReadSettings(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    host::memory::Bag bag;
    check(c.q.WriteProperties(bag), "WriteProperties");
    for (auto _ : state) {
        check(c.q.ReadProperties(bag), "ReadProperties");
    }
    finish(state);
}
BENCHMARK(BM_Core_ReadSettings)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

void BM_Core_KeyRight(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int16_t shift = 0;
    for (auto _ : state) {
        int16_t key = 39;
        check(c.q.KeyDown(key, shift), "KeyDown");
    }
    state.counters["items"] = items(state);
}
BENCHMARK(BM_Core_KeyRight)->Apply(gridShapes);

// A click on the first and on the last item in turn: each click moves the selection.
void BM_Core_ItemClick(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto last = static_cast<int16_t>(items(state) - 1);
    bool flip = false;
    for (auto _ : state) {
        check(c.q.ItemClick((flip = !flip) ? last : int16_t{0}), "ItemClick");
    }
    finish(state);
}
BENCHMARK(BM_Core_ItemClick)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);

// The property page's write-back after a caption edit, by name as the page does it: the list
// emptied, then one put of CaptionNames per caption in row-major order (each the value read
// back plus one record, each followed by the control's full rebuild), then CaptionsEdit.
void BM_Core_CaptionWriteBack(benchmark::State& state) {
    Control c(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int n = items(state);
    std::vector<std::string> captions[2];
    for (int i = 1; i <= n; ++i) {
        captions[0].push_back("a" + std::to_string(i));
        captions[1].push_back("b" + std::to_string(i));
    }
    int k = 0;
    for (auto _ : state) {
        k ^= 1;
        check(host::putByName(c.q, "CaptionNames", Variant::string("")), "put");
        for (const std::string& caption : captions[k]) {
            Result<Variant> current = host::getByName(c.q, "CaptionNames");
            check(current.status(), "get");
            Result<std::string> list = current->toString();
            check(list.status(), "toString");
            std::string next = std::move(list).value();
            next += caption + ";";
            check(host::putByName(c.q, "CaptionNames", Variant::string(std::move(next))), "put");
        }
        check(host::callByName(c.q, "CaptionsEdit"), "CaptionsEdit");
    }
    finish(state);
}
BENCHMARK(BM_Core_CaptionWriteBack)->Apply(gridShapes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel::bench
