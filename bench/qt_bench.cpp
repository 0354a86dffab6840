// QuorvelWidget beside its Qt peer, built the same way in the same program: a QGroupBox with a
// QGridLayout of QRadioButtons in an exclusive QButtonGroup. Each figure is timed for both;
// main() prints the ratios. Run on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QuorvelWidget>

#include <memory>
#include <vector>

#include "common.h"
#include "memory.h"
#include "model/quorvel.h"

namespace quorvel::bench {
namespace {

// A cell of about the peer's size: 80 x 20 pixels at 96 dpi.
constexpr int kColWidth = 1200;
constexpr int kRowHeight = 300;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A press and a release of the left button at `p` in `w`, as the window system delivers a click.
void click(QWidget* w, QPointF p) {
    const QPointF global = w->mapToGlobal(p);
    QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

QString caption(int i, char tag) {
    return QString(QChar(tag)) + QString::number(i);
}

QString captionNames(int n, char tag) {
    return QString::fromStdString(captionList(n, std::string(1, tag)));
}

// ---- QuorvelWidget -------------------------------------------------------------------------

// The classic look's size: the grid inside a bordered frame, 60 twips each side, the title band
// above, 50 below.
QSize groupSize(int rows, int cols) {
    const int width = 60 + cols * kColWidth + 60;
    const int height = 240 + rows * kRowHeight + 60 + 50;
    return {width / 15 + 1, height / 15 + 1};
}

// Shown as a window unless `show` is false (for a container that shows it).
std::unique_ptr<QuorvelWidget> quorvelWidget(int rows, int cols, QuorvelWidget::Look look,
                                             bool show = true) {
    auto w = std::make_unique<QuorvelWidget>();
    w->setLook(look);
    w->setCaption("Quorvel");
    // The widget's lengths are pixels (15 twips each at 96 dpi).
    w->setColWidth(kColWidth / 15);
    w->setRowHeight(kRowHeight / 15);
    w->setCols(cols);
    w->setRows(rows);
    w->setCaptionNames(captionNames(rows * cols, 'c'));
    w->captionsEdit();
    // The native look at the size the style lays it out in, as a container gives it.
    w->resize(look == QuorvelWidget::Look::Native ? w->sizeHint() : groupSize(rows, cols));
    if (show) w->show();
    return w;
}

void BM_Qt_Quorvel_FirstRender(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    QSize size;
    for (auto _ : state) {
        auto w = quorvelWidget(rows, cols, look);
        QPixmap shot = w->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        size = w->size();
        w.reset();
        settle();
        state.ResumeTiming();
    }
    state.counters["width_px"] = size.width();
    state.counters["height_px"] = size.height();
}

// Runs `run` with captions in a font that the widget does not draw as glyph runs (word spacing
// set: the captions have no spaces, so they measure and look the same), so that Qt's text drawing
// draws every one.
template <class F> void withDrawTextCaptions(F run) {
    const QFont before = QApplication::font();
    QFont spaced = before;
    spaced.setWordSpacing(1);
    QApplication::setFont(spaced);
    run();
    QApplication::setFont(before);
}

// The same with every caption drawn by Qt's text drawing.
void BM_Qt_QuorvelOnly_FirstRenderDrawText(benchmark::State& state, QuorvelWidget::Look look) {
    withDrawTextCaptions([&] { BM_Qt_Quorvel_FirstRender(state, look); });
}

// A click selects another item: the control's item handler, then the repaint it caused.
void BM_Qt_Quorvel_SelectionRepaint(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    const auto last = static_cast<int16_t>(rows * cols - 1);
    bool flip = false;
    for (auto _ : state) {
        check(w->control().ItemClick((flip = !flip) ? last : int16_t{0}), "ItemClick");
        settle();
    }
}

// The same through the widget's own input: a press and a release on the item's caption.
void BM_Qt_QuorvelOnly_MouseClickRepaint(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    const QPointF at[2] = {w->captionRect(0).center(), w->captionRect(rows * cols - 1).center()};
    int k = 0;
    for (auto _ : state) {
        click(w.get(), at[k ^= 1]);
        settle();
    }
    // The last click's item holds the choice: a click beside the grid selects nothing.
    if (w->value() != (k == 1 ? rows * cols : 1))
        state.SkipWithError("the clicks selected nothing");
}

// Every caption changed: the list set, applied, and the repaint.
void BM_Qt_Quorvel_CaptionsRelayout(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    const QString lists[2] = {captionNames(rows * cols, 'a'), captionNames(rows * cols, 'b')};
    int k = 0;
    for (auto _ : state) {
        w->setCaptionNames(lists[k ^= 1]);
        w->captionsEdit();
        settle();
    }
}

// A program selects an item: the first and the last in turn, the repaint outside the time (so a
// fixed number of runs: the time counted is a small part of each).
constexpr int kSetterRuns = 300;
void BM_Qt_Quorvel_SetValue(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    int changes = 0;
    QObject::connect(w.get(), &QuorvelWidget::valueChanged, [&changes] { ++changes; });
    bool flip = false;
    for (auto _ : state) {
        w->setValue((flip = !flip) ? rows * cols : 1);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (changes == 0 || w->value() == 0) state.SkipWithError("setValue changed nothing");
}

// The same with the repaint it caused, as the user sees it (the peer's is SelectionRepaint).
void BM_Qt_Quorvel_SetValueRepaint(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    bool flip = false;
    for (auto _ : state) {
        w->setValue((flip = !flip) ? rows * cols : 1);
        settle();
    }
    if (w->value() == 0) state.SkipWithError("setValue changed nothing");
}

// The same by name, as a container's property sheet or script puts it.
void BM_Qt_Quorvel_PutValueByName(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto w = quorvelWidget(rows, cols, look);
    settle();
    const QString name = QStringLiteral("Value");
    bool flip = false;
    int failures = 0;
    for (auto _ : state) {
        failures += w->setControlProperty(name, (flip = !flip) ? rows * cols : 1) != 0;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (failures != 0 || w->value() == 0) state.SkipWithError("put Value failed");
}

// What a user sees: the group in a 1280 x 800 scroll area.
constexpr QSize kWindow(1280, 800);

template <class W> std::unique_ptr<QScrollArea> scrollArea(std::unique_ptr<W> group) {
    auto area = std::make_unique<QScrollArea>();
    area->resize(kWindow);
    area->setWidget(group.release());
    area->show();
    return area;
}

// Construction, show and the first paint of the window.
void BM_Qt_Quorvel_ScrollFirstPaint(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto area = scrollArea(quorvelWidget(rows, cols, look, false));
        QPixmap shot = area->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        area.reset();
        settle();
        state.ResumeTiming();
    }
}

void BM_Qt_QuorvelOnly_ScrollFirstPaintDrawText(benchmark::State& state, QuorvelWidget::Look look) {
    withDrawTextCaptions([&] { BM_Qt_Quorvel_ScrollFirstPaint(state, look); });
}

// A click on the first visible item and on the second in turn, with the repaint.
void BM_Qt_Quorvel_ScrollClickRepaint(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto area = scrollArea(quorvelWidget(rows, cols, look, false));
    auto* w = static_cast<QuorvelWidget*>(area->widget());
    settle();
    const int second = rows * cols > 1 ? 1 : 0;
    const QPointF at[2] = {w->captionRect(0).center(), w->captionRect(second).center()};
    int k = 0;
    for (auto _ : state) {
        click(w, at[k ^= 1]);
        settle();
    }
    if (w->value() == 0) state.SkipWithError("the clicks selected nothing");
}

// The container resizes the group in its scroll area (ten pixels wider and back), with the
// repaint.
void resizeInTurn(benchmark::State& state, QWidget* w) {
    settle();
    const QSize sizes[2] = {w->size() + QSize(10, 10), w->size()};
    int k = 0;
    for (auto _ : state) {
        w->resize(sizes[k ^= 1]);
        settle();
    }
    if (w->size() != sizes[k]) state.SkipWithError("the resize did not hold");
}

void BM_Qt_Quorvel_ScrollResize(benchmark::State& state, QuorvelWidget::Look look) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto area = scrollArea(quorvelWidget(rows, cols, look, false));
    resizeInTurn(state, area->widget());
}

// ---- the peer --------------------------------------------------------------------------------

struct Peer {
    std::unique_ptr<QGroupBox> box;
    QButtonGroup* group = nullptr;
    std::vector<QRadioButton*> buttons;
};

// Without `group` the buttons are auto-exclusive among their siblings in the box, as the group
// box's documentation builds it: checking one looks through the box's children for the one to
// uncheck.
Peer peer(int rows, int cols, bool show = true, bool group = true) {
    Peer p;
    p.box = std::make_unique<QGroupBox>("Quorvel");
    auto* grid = new QGridLayout(p.box.get());
    if (group) {
        p.group = new QButtonGroup(p.box.get());
        p.group->setExclusive(true);
    }
    p.buttons.reserve(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            auto* b = new QRadioButton(caption(i + 1, 'c'), p.box.get());
            grid->addWidget(b, r, c);
            if (p.group != nullptr) p.group->addButton(b, i);
            p.buttons.push_back(b);
        }
    }
    if (show) p.box->show();
    return p;
}

void BM_Qt_Peer_FirstRender(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    QSize size;
    for (auto _ : state) {
        Peer p = peer(rows, cols);
        QPixmap shot = p.box->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        size = p.box->size();
        p.box.reset();
        settle();
        state.ResumeTiming();
    }
    state.counters["width_px"] = size.width();
    state.counters["height_px"] = size.height();
}

void BM_Qt_Peer_SelectionRepaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Peer p = peer(rows, cols);
    settle();
    bool flip = false;
    for (auto _ : state) {
        p.buttons[(flip = !flip) ? p.buttons.size() - 1 : 0]->setChecked(true);
        settle();
    }
}

void BM_Qt_Peer_SetValue(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Peer p = peer(rows, cols);
    settle();
    int changes = 0;
    QObject::connect(p.group, &QButtonGroup::idToggled,
                     [&changes](int, bool on) { changes += on; });
    bool flip = false;
    for (auto _ : state) {
        p.buttons[(flip = !flip) ? p.buttons.size() - 1 : 0]->setChecked(true);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (changes == 0) state.SkipWithError("setChecked changed nothing");
}

// The same peer without the button group (not the figure of record: the group is faster).
void BM_Qt_PeerAutoExclusive_SetValue(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Peer p = peer(rows, cols, true, false);
    settle();
    QRadioButton* ends[2] = {p.buttons.front(), p.buttons.back()};
    int changes = 0;
    for (QRadioButton* b : ends)
        QObject::connect(b, &QRadioButton::toggled, [&changes](bool on) { changes += on; });
    bool flip = false;
    for (auto _ : state) {
        ends[(flip = !flip) ? 1 : 0]->setChecked(true);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    if (changes == 0 || ends[0]->isChecked() == ends[1]->isChecked())
        state.SkipWithError("setChecked changed nothing");
}

std::unique_ptr<QGroupBox> peerBox(int rows, int cols) {
    Peer p = peer(rows, cols, false);
    return std::move(p.box);
}

void BM_Qt_Peer_ScrollFirstPaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto area = scrollArea(peerBox(rows, cols));
        QPixmap shot = area->grab();
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        area.reset();
        settle();
        state.ResumeTiming();
    }
}

void BM_Qt_Peer_ScrollClickRepaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto area = scrollArea(peerBox(rows, cols));
    const auto buttons = area->widget()->findChildren<QRadioButton*>();
    settle();
    QRadioButton* at[2] = {buttons.value(0), buttons.value(buttons.size() > 1 ? 1 : 0)};
    int k = 0;
    for (auto _ : state) {
        QRadioButton* b = at[k ^= 1];
        click(b, b->rect().center());
        settle();
    }
    if (!at[k]->isChecked()) state.SkipWithError("the clicks selected nothing");
}

void BM_Qt_Peer_ScrollResize(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto area = scrollArea(peerBox(rows, cols));
    resizeInTurn(state, area->widget());
}

// The scroll area's own share of a resize: the same resize of a widget of the group's size that
// paints nothing (and, as QuorvelWidget, asks only for what a resize uncovers). What is left is
// the scroll bars and the viewport, which every group pays.
void BM_Qt_EmptyWidget_ScrollResize(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    auto empty = std::make_unique<QWidget>();
    empty->setAttribute(Qt::WA_StaticContents);
    empty->resize(groupSize(rows, cols));
    auto area = scrollArea(std::move(empty));
    resizeInTurn(state, area->widget());
}

void BM_Qt_Peer_CaptionsRelayout(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Peer p = peer(rows, cols);
    settle();
    std::vector<QString> texts[2];
    for (int i = 0; i < rows * cols; ++i) {
        texts[0].push_back(caption(i + 1, 'a'));
        texts[1].push_back(caption(i + 1, 'b'));
    }
    int k = 0;
    for (auto _ : state) {
        k ^= 1;
        for (size_t i = 0; i < p.buttons.size(); ++i)
            p.buttons[i]->setText(texts[k][i]);
        settle();
    }
}

// Every Quorvel figure in both looks, under the names scripts/bench.sh reads (FIGURE/native,
// FIGURE/classic), beside its peer where it has one.
#define QUORVEL_BOTH_LOOKS(fn, ...)                                                                \
    BENCHMARK_CAPTURE(fn, native, QuorvelWidget::Look::Native)->Apply(gridShapes) __VA_ARGS__;     \
    BENCHMARK_CAPTURE(fn, classic, QuorvelWidget::Look::Classic)->Apply(gridShapes) __VA_ARGS__

QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_FirstRender, ->Unit(benchmark::kMillisecond));
QUORVEL_BOTH_LOOKS(BM_Qt_QuorvelOnly_FirstRenderDrawText, ->Unit(benchmark::kMillisecond));
BENCHMARK(BM_Qt_Peer_FirstRender)->Apply(gridShapes)->Unit(benchmark::kMillisecond);
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_SelectionRepaint, ->Unit(benchmark::kMicrosecond));
BENCHMARK(BM_Qt_Peer_SelectionRepaint)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);
QUORVEL_BOTH_LOOKS(BM_Qt_QuorvelOnly_MouseClickRepaint, ->Unit(benchmark::kMicrosecond));
QUORVEL_BOTH_LOOKS(
    BM_Qt_Quorvel_SetValue, ->Iterations(kSetterRuns)->Unit(benchmark::kMicrosecond));
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_SetValueRepaint, ->Unit(benchmark::kMicrosecond));
QUORVEL_BOTH_LOOKS(
    BM_Qt_Quorvel_PutValueByName, ->Iterations(kSetterRuns)->Unit(benchmark::kMicrosecond));
BENCHMARK(BM_Qt_Peer_SetValue)
    ->Apply(gridShapes)
    ->Iterations(kSetterRuns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Qt_PeerAutoExclusive_SetValue)
    ->Apply(gridShapes)
    ->Iterations(kSetterRuns)
    ->Unit(benchmark::kMicrosecond);
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_ScrollFirstPaint, ->Unit(benchmark::kMillisecond));
QUORVEL_BOTH_LOOKS(BM_Qt_QuorvelOnly_ScrollFirstPaintDrawText, ->Unit(benchmark::kMillisecond));
BENCHMARK(BM_Qt_Peer_ScrollFirstPaint)->Apply(gridShapes)->Unit(benchmark::kMillisecond);
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_ScrollClickRepaint, ->Unit(benchmark::kMicrosecond));
BENCHMARK(BM_Qt_Peer_ScrollClickRepaint)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_ScrollResize, ->Unit(benchmark::kMicrosecond));
BENCHMARK(BM_Qt_Peer_ScrollResize)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Qt_EmptyWidget_ScrollResize)->Apply(gridShapes)->Unit(benchmark::kMicrosecond);
QUORVEL_BOTH_LOOKS(BM_Qt_Quorvel_CaptionsRelayout, ->Unit(benchmark::kMillisecond));
BENCHMARK(BM_Qt_Peer_CaptionsRelayout)->Apply(gridShapes)->Unit(benchmark::kMillisecond);

// Memory per item after construction, show and the first render.
const RegisterMemory quorvelMemory("Quorvel_Widget",
                                   [](int rows, int cols) -> std::shared_ptr<void> {
                                       std::shared_ptr<QuorvelWidget> w =
                                           quorvelWidget(rows, cols, QuorvelWidget::Look::Native);
                                       (void)w->grab();
                                       return w;
                                   });
const RegisterMemory peerMemory("Peer_Widget", [](int rows, int cols) -> std::shared_ptr<void> {
    auto p = std::make_shared<Peer>(peer(rows, cols));
    (void)p->box->grab();
    return p;
});

} // namespace
} // namespace quorvel::bench
