/*
 * Keeps the library's, the containers' and Qt's own translations on one language. Both ways of
 * choosing take the same path: register the containers' catalogues once, let qt::setLanguage
 * decide, then load Qt's catalogue to match. That order matters, since the last step asks
 * qt::language() what was settled on.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "qtgui/quorvel_translations.h"

// Q_INIT_RESOURCE declares the registration function where it is used: outside any namespace.
static void registerContainerCatalogues() {
    Q_INIT_RESOURCE(quorvel_container_i18n);
}

namespace quorvel::form {

namespace {

// Qt's own texts in the chosen language; nothing where Qt's catalogue is not installed.
void installQtCatalogue() {
    // Remembers the one translator installed here. If it were not removed on a switch, Qt would go
    // on taking texts of the earlier language from it.
    static QTranslator* qtbase = nullptr;
    if (qtbase != nullptr) {
        QCoreApplication::removeTranslator(qtbase);
        delete qtbase;
        qtbase = nullptr;
    }
    const QString language = qt::language();
    // By now the earlier catalogue is gone, so returning here leaves Qt's texts in their built-in
    // English.
    if (language.isEmpty() || language == QLatin1String("pseudo")) return;
    auto* t = new QTranslator;
    if (t->load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        qtbase = t;
    } else {
        delete t;
    }
}

// Calls its function on each LanguageChange its widget receives.
class LanguageFollower final : public QObject {
public:
    // The window is the parent, so the follower is destroyed with it and nobody has to keep a
    // pointer to it.
    LanguageFollower(QObject* window, std::function<void()> setTexts)
        : QObject(window), setTexts_(std::move(setTexts)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parent() && e->type() == QEvent::LanguageChange) setTexts_();
        // The event is only observed: the window still receives it.
        return false;
    }

private:
    std::function<void()> setTexts_;
};

} // namespace

void keepTranslated(QObject* window, std::function<void()> setTexts) {
    // Must come before the move below, after which this function object can no longer be relied
    // on.
    setTexts();
    new LanguageFollower(window, std::move(setTexts));
}

void addCatalogues() {
    static bool added = false;
    if (added) return;
    added = true;
    registerContainerCatalogues();
    qt::addCatalogueDomain(QStringLiteral("quorvel_container"));
}

bool chooseLanguage(const QString& name) {
    addCatalogues();
    // English is the language of the source texts and has no catalogue; the empty name stands for
    // it.
    const bool ships = qt::setLanguage(name == QLatin1String("en") ? QString() : name);
    installQtCatalogue();
    return ships;
}

bool chooseLanguage(const QLocale& locale) {
    addCatalogues();
    const bool ships = qt::setLanguage(locale);
    installQtCatalogue();
    return ships;
}

QStringList languages() {
    QStringList out{QStringLiteral("en")};
    out << qt::availableLanguages();
    return out;
}

} // namespace quorvel::form
