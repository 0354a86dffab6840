// Saves what a QML file shows: `quorvel_quick_shot FILE.qml OUT.png [--focus]`, in the
// style QT_QUICK_CONTROLS_STYLE names (and its theme variable), at QT_SCALE_FACTOR.
// --focus gives the first control the focus by the keyboard before the grab.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: quorvel_quick_shot FILE.qml OUT.png [--focus]\n");
        return 2;
    }
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral(QUORVEL_QML_DIR));
    view.setSource(QUrl::fromLocalFile(args[1]));
    if (view.status() != QQuickView::Ready) return 1;
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) return 1;
    view.requestActivate();
    (void)QTest::qWaitForWindowActive(&view);
    if (args.contains(QStringLiteral("--focus"))) {
        if (auto* g = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("group")))
            g->forceActiveFocus(Qt::TabFocusReason);
    }
    // What the focus and the first frame post (the controls' polish, a queued implicit size)
    // is shown before the grab: a frame drawn and waited for, twice.
    for (int i = 0; i < 2; ++i) {
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        view.update();
        if (!swapped.wait(5000)) return 1;
        QCoreApplication::sendPostedEvents();
    }
    const QImage shot = view.grabWindow();
    return shot.save(args[2]) ? 0 : 1;
}
