// A Qt Quick program with the control: Main.qml imports Quorvel.
//     quorvel_quick_example [--screenshot FILE.png]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef QUORVEL_QML_DIR
    engine.addImportPath(QStringLiteral(QUORVEL_QML_DIR)); // the build tree's module
#endif
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/QuorvelExample/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
    if (at < 0) return app.exec();
    if (at + 1 >= args.size()) return 2;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr) return 1;
    // The first frame drawn, then the picture of it.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            QTimer::singleShot(50, &app,
                               [&] { app.exit(window->grabWindow().save(args[at + 1]) ? 0 : 1); });
        },
        Qt::SingleShotConnection);
    return app.exec();
}
