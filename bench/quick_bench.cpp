// The Quorvel item in Qt Quick beside the peer a QML programmer writes: a GroupBox holding a Grid
// of a Repeater of RadioButtons in a ButtonGroup. Both are written in QML, compiled once, and
// shown in a ScrollView filling one 1280 x 800 window that stays up for the whole run, so that
// every figure is the group's own: creation to its first frame, a click to the next frame, a
// program's change of the checked item to the next frame, and memory. Run on the offscreen
// platform with the software scene graph; main() sets the platform's frame interval to 0 ms, so
// that a frame follows its update request at once on both sides.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

#include "common.h"
#include "memory.h"

namespace quorvel::bench {
namespace {

constexpr QSize kWindow(1280, 800);

// The window of the run and the engine its scenes are compiled by.
struct Stage {
    QQmlEngine engine;
    QQuickWindow window;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components;

    Stage() {
        engine.addImportPath(QStringLiteral(QUORVEL_QML_IMPORT_DIR));
        window.resize(kWindow);
        window.show();
    }
    // Made once and never destroyed: the window outlives every benchmark, and would outlive
    // the application if it were a static.
    static Stage& get() {
        static Stage* s = new Stage;
        return *s;
    }
};

// Runs the event loop until the window shows its next frame; false after 10 s without one.
bool nextFrame() {
    QQuickWindow& w = Stage::get().window;
    bool swapped = false, late = false;
    const QMetaObject::Connection c =
        QObject::connect(&w, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
    limit.start(10000);
    while (!swapped && !late)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(c);
    return swapped;
}

// What a QML programmer writes for rows x cols items captioned c1, c2, ...: the peer, or the
// Quorvel item.
QByteArray peerQml(int rows, int cols) {
    return QStringLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
ScrollView {
    property alias repeater: repeater
    GroupBox {
        title: "Quorvel"
        ButtonGroup { id: group }
        Grid {
            columns: %1
            Repeater {
                id: repeater
                model: %2
                RadioButton { text: "c" + (index + 1); ButtonGroup.group: group }
            }
        }
    }
})")
        .arg(cols)
        .arg(rows * cols)
        .toUtf8();
}

// The Quorvel item in its classic look, with cells of 80 x 20 pixels (the widget benchmark's)
// and sized to show its whole grid: the grid inside the frame, 4 pixels each side, the title
// band of 16 above and 4 + 3 below. In its style look (the style's GroupBox and a RadioButton
// for each item in view), with its implicit size: the whole grid, each cell at least the
// style's RadioButton.
QByteArray quorvelQml(int rows, int cols, bool style) {
    const QString size = style ? QString()
                               : QStringLiteral("width: %1; height: %2")
                                     .arg((60 + cols * 1200 + 60) / 15 + 1)
                                     .arg((240 + rows * 300 + 60 + 50) / 15 + 1);
    return QStringLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Quorvel
ScrollView {
    property alias group: group
    contentWidth: group.width
    contentHeight: group.height
    Quorvel {
        id: group
        look: Quorvel.%5
        title: "Quorvel"
        colWidth: 80
        rowHeight: 20
        rows: %1
        cols: %2
        %3
        captions: Array.from({ length: %4 }, (_, i) => "c" + (i + 1))
    }
})")
        .arg(rows)
        .arg(cols)
        .arg(size)
        .arg(rows * cols)
        .arg(style ? QStringLiteral("Style") : QStringLiteral("Classic"))
        .toUtf8();
}

// The peer, or the Quorvel item in one of its looks.
enum class Side { Quorvel, QuorvelStyle, Peer };

QQmlComponent& component(Side side, int rows, int cols) {
    Stage& stage = Stage::get();
    const char* name = side == Side::Peer ? "peer/" : side == Side::Quorvel ? "quorvel/" : "style/";
    const std::string key = name + std::to_string(rows) + "x" + std::to_string(cols);
    auto& c = stage.components[key];
    if (c == nullptr) {
        c = std::make_unique<QQmlComponent>(&stage.engine);
        c->setData(
            side == Side::Peer ? peerQml(rows, cols)
                               : quorvelQml(rows, cols, side != Side::Quorvel),
            QUrl::fromLocalFile(QStringLiteral("/bench/%1.qml").arg(QString::fromStdString(key))));
        if (!c->isReady()) qFatal("%s", qPrintable(c->errorString()));
    }
    return *c;
}

// One group in the window, from its creation to its first frame.
class Scene {
public:
    Scene(Side side, int rows, int cols) : side_(side) {
        QObject* root = component(side, rows, cols).create();
        root_.reset(qobject_cast<QQuickItem*>(root));
        if (root_ == nullptr) qFatal("the scene's root is no item");
        root_->setSize(kWindow);
        root_->setParentItem(Stage::get().window.contentItem());
        shown_ = nextFrame();
    }
    ~Scene() {
        root_.reset();
        (void)nextFrame(); // the window without the group
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool shown() const { return shown_; }

    // The peer's button `i`, or the Quorvel item.
    QQuickItem* button(int i) const {
        QQuickItem* b = nullptr;
        QMetaObject::invokeMethod(root_->property("repeater").value<QObject*>(), "itemAt",
                                  Q_RETURN_ARG(QQuickItem*, b), Q_ARG(int, i));
        return b;
    }
    QQuickItem* group() const { return root_->property("group").value<QQuickItem*>(); }

    // Where a person clicks item `i`, in the window.
    QPointF clickPoint(int i) const {
        if (side_ == Side::Peer) {
            QQuickItem* b = button(i);
            return b->mapToScene(QRectF(0, 0, b->width(), b->height()).center());
        }
        QQuickItem* g = group();
        QRectF r;
        QMetaObject::invokeMethod(g, "captionRect", Q_RETURN_ARG(QRectF, r), Q_ARG(int, i));
        return g->mapToScene(r.center());
    }
    // Which item is checked: the Quorvel item's currentIndex, or the peer button's that is.
    bool isChecked(int i) const {
        if (side_ == Side::Peer) return button(i)->property("checked").toBool();
        return group()->property("currentIndex").toInt() == i;
    }
    // A program checks item `i`.
    void check(int i) const {
        if (side_ == Side::Peer)
            button(i)->setProperty("checked", true);
        else
            group()->setProperty("currentIndex", i);
    }

private:
    Side side_;
    std::unique_ptr<QQuickItem> root_;
    bool shown_ = false;
};

// A press and a release of the left button at `at` in the window, as the platform sends them,
// a second after the click before.
void click(QPointF at) {
    static ulong now = 0;
    QQuickWindow& w = Stage::get().window;
    const QPointF global = w.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setTimestamp(now += 1000);
    QCoreApplication::sendEvent(&w, &press);
    // Built after the press was delivered: the two share the pointer's state.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(now += 16);
    QCoreApplication::sendEvent(&w, &release);
}

void firstFrame(benchmark::State& state, Side side) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    (void)component(side, rows, cols); // compiled once, as a program's own QML is
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>(side, rows, cols);
        state.PauseTiming();
        if (!scene->shown()) state.SkipWithError("no frame within 10 s");
        scene.reset();
        state.ResumeTiming();
    }
}
void BM_Quick_Quorvel_FirstFrame(benchmark::State& state) {
    firstFrame(state, Side::Quorvel);
}
void BM_Quick_QuorvelStyle_FirstFrame(benchmark::State& state) {
    firstFrame(state, Side::QuorvelStyle);
}
void BM_Quick_Peer_FirstFrame(benchmark::State& state) {
    firstFrame(state, Side::Peer);
}

// A click on the first item and on the second in turn (both in view), to the frame it caused.
void clickFrame(benchmark::State& state, Side side) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Scene scene(side, rows, cols);
    const QPointF at[2] = {scene.clickPoint(0), scene.clickPoint(1)};
    int k = 0;
    bool framed = true;
    for (auto _ : state) {
        click(at[k ^= 1]);
        framed = nextFrame() && framed;
    }
    if (!framed) state.SkipWithError("a click brought no frame");
    if (!scene.isChecked(k)) state.SkipWithError("the clicks checked nothing");
}
void BM_Quick_Quorvel_ClickFrame(benchmark::State& state) {
    clickFrame(state, Side::Quorvel);
}
void BM_Quick_QuorvelStyle_ClickFrame(benchmark::State& state) {
    clickFrame(state, Side::QuorvelStyle);
}
void BM_Quick_Peer_ClickFrame(benchmark::State& state) {
    clickFrame(state, Side::Peer);
}

// The program checks the last item and the first in turn (the first in view), to the frame.
void checkFrame(benchmark::State& state, Side side) {
    const int rows = static_cast<int>(state.range(0)), cols = static_cast<int>(state.range(1));
    Scene scene(side, rows, cols);
    const int ends[2] = {0, rows * cols - 1};
    int k = 0;
    bool framed = true;
    for (auto _ : state) {
        scene.check(ends[k ^= 1]);
        framed = nextFrame() && framed;
    }
    if (!framed) state.SkipWithError("a change brought no frame");
    if (!scene.isChecked(ends[k])) state.SkipWithError("the changes checked nothing");
}
void BM_Quick_Quorvel_CurrentIndexFrame(benchmark::State& state) {
    checkFrame(state, Side::Quorvel);
}
void BM_Quick_QuorvelStyle_CurrentIndexFrame(benchmark::State& state) {
    checkFrame(state, Side::QuorvelStyle);
}
void BM_Quick_Peer_CurrentIndexFrame(benchmark::State& state) {
    checkFrame(state, Side::Peer);
}

// 100 and 10,000 items.
void quickShapes(benchmark::internal::Benchmark* b) {
    for (int side : {10, 100})
        b->Args({side, side});
    b->ArgNames({"rows", "cols"});
}

BENCHMARK(BM_Quick_Quorvel_FirstFrame)
    ->Name("BM_Quick_Quorvel_FirstFrame/classic")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quick_QuorvelStyle_FirstFrame)
    ->Name("BM_Quick_Quorvel_FirstFrame/style")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quick_Peer_FirstFrame)->Apply(quickShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quick_Quorvel_ClickFrame)
    ->Name("BM_Quick_Quorvel_ClickFrame/classic")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quick_QuorvelStyle_ClickFrame)
    ->Name("BM_Quick_Quorvel_ClickFrame/style")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quick_Peer_ClickFrame)->Apply(quickShapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quick_Quorvel_CurrentIndexFrame)
    ->Name("BM_Quick_Quorvel_CurrentIndexFrame/classic")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quick_QuorvelStyle_CurrentIndexFrame)
    ->Name("BM_Quick_Quorvel_CurrentIndexFrame/style")
    ->Apply(quickShapes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quick_Peer_CurrentIndexFrame)->Apply(quickShapes)->Unit(benchmark::kMicrosecond);

// Memory: the group's growth of the heap once it has shown its first frame in the window that
// was up before.
RegisterMemory memoryOf(const char* name, Side side) {
    return RegisterMemory(
        name,
        [side](int rows, int cols) -> std::shared_ptr<void> {
            return std::make_shared<Scene>(side, rows, cols);
        },
        [side](int rows, int cols) { (void)component(side, rows, cols); });
}
const RegisterMemory quorvelMemory = memoryOf("Quorvel_Quick", Side::Quorvel);
const RegisterMemory peerMemory = memoryOf("Peer_Quick", Side::Peer);
// The style look beside the peer measured again, so that each look has its own ratio.
const RegisterMemory styleMemory = memoryOf("Quorvel_QuickStyle", Side::QuorvelStyle);
const RegisterMemory stylePeerMemory = memoryOf("Peer_QuickStyle", Side::Peer);

} // namespace
} // namespace quorvel::bench
