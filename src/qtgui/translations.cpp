#include "qtgui/quorvel_translations.h"

#include <memory>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>

#include "qtgui/translate.h"

// Q_INIT_RESOURCE declares the registration function where it is used: outside any namespace.
static void registerLibraryCatalogues() {
    Q_INIT_RESOURCE(quorvel_i18n);
}

namespace quorvel::qt {

void startUp();

namespace {

// The library's own catalogues; components add theirs.
const QString kLibraryDomain = QStringLiteral("quorvel");
// Texts in English need no catalogue.
const QString kEnglish = QStringLiteral("en");

struct State {
    QStringList domains{kLibraryDomain};
    // The language installed ("" for English) and whether a call chose it.
    QString language;
    bool chosen = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

State& state() {
    static State s;
    return s;
}

void registerCatalogues() {
    static std::once_flag once;
    std::call_once(once, [] { registerLibraryCatalogues(); });
}

QString cataloguePath(const QString& domain, const QString& language) {
    return QStringLiteral(":/quorvel/i18n/%1_%2.qm").arg(domain, language);
}

bool ships(const QString& language) {
    registerCatalogues();
    return QFile::exists(cataloguePath(kLibraryDomain, language));
}

// The language a name stands for: itself when a catalogue ships, else its language without the
// region; "en" for English; "" when none ships.
QString resolve(QString name) {
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String("C")) return kEnglish;
    if (ships(name)) return name;
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base == kEnglish) return kEnglish;
    return ships(base) ? base : QString();
}

void loadDomain(State& s, const QString& domain) {
    if (s.language.isEmpty()) return;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(cataloguePath(domain, s.language))) return;
    QCoreApplication::installTranslator(t.get());
    s.translators.push_back(std::move(t));
}

// Replaces the installed catalogues by those of `language` ("" for English).
void install(const QString& language) {
    State& s = state();
    for (auto& t : s.translators)
        QCoreApplication::removeTranslator(t.get());
    s.translators.clear();
    s.language = language;
    for (const QString& domain : s.domains)
        loadDomain(s, domain);
}

QString forLocale(const QLocale& locale) {
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = resolve(ui);
        if (!language.isEmpty()) return language == kEnglish ? QString() : language;
    }
    return {};
}

bool onMainThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && app->thread() == QThread::currentThread();
}

// Runs `f` on the main thread: now when this is it, else from its event loop.
template <class F> void onMain(F f) {
    if (onMainThread())
        f();
    else if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, f, Qt::QueuedConnection);
}

} // namespace

bool setLanguage(const QString& name) {
    State& s = state();
    s.chosen = true;
    if (name.isEmpty()) {
        install({});
        return true;
    }
    const QString language = resolve(name);
    install(language == kEnglish ? QString() : language);
    return !language.isEmpty();
}

bool setLanguage(const QLocale& locale) {
    state().chosen = true;
    const QString language = forLocale(locale);
    install(language);
    return !language.isEmpty() || locale.language() == QLocale::English ||
           locale.language() == QLocale::C;
}

QString language() {
    return state().language;
}

QStringList availableLanguages() {
    registerCatalogues();
    QStringList out;
    const QString prefix = kLibraryDomain + QLatin1Char('_');
    QDir dir(QStringLiteral(":/quorvel/i18n"));
    // quorvel_de.qm, quorvel_fr_CA.qm; not another domain's quorvel_form_de.qm.
    static const QRegularExpression language(QStringLiteral("^([a-z]{2,3}(_[A-Z]{2})?|pseudo)$"));
    for (const QString& file : dir.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        const QString name = file.mid(prefix.size()).chopped(3);
        if (language.match(name).hasMatch()) out << name;
    }
    return out;
}

Qt::LayoutDirection textDirection() {
    if (state().language.isEmpty()) return QGuiApplication::layoutDirection();
    const QString direction = QCoreApplication::translate(
        "Quorvel", "QT_LAYOUT_DIRECTION",
        "Translate this to \"RTL\" for a language written right to left, else to \"LTR\".");
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

void addCatalogueDomain(const QString& domain) {
    onMain([domain] {
        State& s = state();
        if (s.domains.contains(domain)) return;
        s.domains << domain;
        loadDomain(s, domain);
    });
}

QString translate(const host::Text& t) {
    if (t.isLiteral()) return QString::fromStdString(t.literalText());
    const host::MessageInfo& info = host::messageInfo(t.msg());
    const QString pattern = QCoreApplication::translate(info.context, info.source, nullptr,
                                                        info.plural ? t.count() : -1);
    std::vector<std::string> args;
    args.reserve(t.args().size());
    for (const host::Text& a : t.args())
        args.push_back(translate(a).toStdString());
    return QString::fromStdString(host::fillIn(pattern.toStdString(), args));
}

// When the application object starts, or at once when the library comes later (a plugin
// loaded on any thread): the catalogue for the default locale, unless a call chose already.
void startUp() {
    onMain([] {
        if (!state().chosen) install(forLocale(QLocale()));
    });
}

} // namespace quorvel::qt

namespace {
void quorvelTranslationsStartUp() {
    quorvel::qt::startUp();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(quorvelTranslationsStartUp)
