// A host that does not link the library loads a plugin that does, on a worker thread, as a
// plugin loader may. The library installs the catalogue of the default locale (he_IL: Hebrew)
// on the main thread: the language change arrives there, and every text after it is Hebrew.
#include <QApplication>
#include <QEventLoop>
#include <QLibrary>
#include <QLocale>
#include <QThread>
#include <QTimer>

#include <functional>
#include <iostream>
#include <thread>

namespace {
// Records on which thread the language changes reach the application.
class LanguageChanges : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == qApp && e->type() == QEvent::LanguageChange) {
            ++count;
            if (QThread::currentThread() != qApp->thread()) ++elsewhere;
            if (arrived) arrived();
        }
        return false;
    }
    int count = 0;
    int elsewhere = 0;
    std::function<void()> arrived;
};
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: i18n_plugin_host PLUGIN\n";
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
    QApplication app(argc, argv);
    LanguageChanges changes;
    app.installEventFilter(&changes);

    QLibrary plugin(QString::fromLocal8Bit(argv[1]));
    using Probe = const char* (*)();
    Probe probe = nullptr;
    std::thread loader([&] {
        if (plugin.load()) probe = reinterpret_cast<Probe>(plugin.resolve("quorvelProbeSettings"));
    });
    loader.join();
    if (probe == nullptr) {
        std::cerr << "the plugin did not load: " << plugin.errorString().toStdString() << "\n";
        return 1;
    }
    // The install is queued to this thread: the change arrives once its events run. The timer
    // only ends a wait for a change that never comes.
    if (changes.count == 0) {
        QEventLoop loop;
        changes.arrived = [&loop] { loop.quit(); };
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        changes.arrived = nullptr;
    }

    int failures = 0;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            std::cerr << "failed: " << what << "\n";
            ++failures;
        }
    };
    expect(changes.count > 0, "the catalogue was installed");
    expect(changes.elsewhere == 0, "the catalogue was installed on the main thread");
    expect(QString::fromUtf8(probe()) == QStringLiteral("הגדרות"), "the plugin's text is Hebrew");
    expect(QCoreApplication::translate("QuorvelPropertyPage", "Caption Names") ==
               QStringLiteral("כיתובים"),
           "the host finds the library's catalogue");
    return failures == 0 ? 0 : 1;
}
