// The page and the about box in every catalogue: translated, no text wider than its widget,
// mirrored in the right-to-left languages; they and quorvel-form's dialogs retranslated when the
// language changes while they are open.
// Each rendering is saved as i18n/<dialog>-<language>.png in the test's folder, to be looked at.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "../support/when_modal.h"
#include "about/frm_about.h"
#include "form_window.h"
#include "property_sheet.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qtgui/quorvel_translations.h"
#include "qtgui/resources/pictures.h"
#include "quorvel/version.h"
#include "sample_form.h"
#include "support.h"

QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral("; ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace quorvel::formtest {
namespace {

using qt::page::ModalDialog;
using qt::page::PropertyDialog;

// English again after each test, whatever it chose.
class Translated : public ::testing::Test {
protected:
    void TearDown() override { qt::setLanguage(QString()); }
};

// Delivers the LanguageChange events a change of catalogue posts.
void choose(const QString& language) {
    qt::setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Every text under `root` that is wider than the room its widget gives it, as
// "Label9 'text' needs 120 px, has 105".
QStringList cutTexts(QWidget* root) {
    QStringList out;
    auto check = [&](QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            out << QStringLiteral("%1 '%2' needs %3 px, has %4")
                       .arg(w->objectName(), text)
                       .arg(need)
                       .arg(room);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && !l->text().isEmpty()) {
            if (!l->wordWrap())
                check(l, l->text(), l->fontMetrics().horizontalAdvance(l->text()),
                      l->contentsRect().width());
        } else if (auto* b = qobject_cast<QPushButton*>(w); b != nullptr) {
            // The text and the margins the style draws it within; not the style's minimum
            // button width, which a short text never needs.
            if (b->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                                2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
            check(b, b->text(), b->fontMetrics().horizontalAdvance(b->text()) + margins,
                  b->width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr) {
            if (!b->text().isEmpty()) check(b, b->text(), b->sizeHint().width(), b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label =
                g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // The title's own width, within the frame's edges.
            const int need = g->fontMetrics().horizontalAdvance(g->title());
            check(g, g->title(), need, label.width());
            if (label.left() < 0 || label.right() >= g->width())
                out << QStringLiteral("%1 '%2' leaves its frame").arg(g->objectName(), g->title());
        }
    }
    return out;
}

void save(QWidget& w, const QString& name) {
    QDir().mkpath(QStringLiteral("i18n"));
    w.grab().save(QStringLiteral("i18n/%1.png").arg(name));
}

// The page open on a 3 x 2 grid, as a designer sees it.
struct OpenPage {
    Shown c;
    QuorvelPrprts page;
    std::unique_ptr<PropertyDialog> dialog;
    OpenPage() {
        (void)c.q.SetRows(3);
        (void)c.q.SetCols(2);
        (void)c.q.SetCaptionNames("Small;Medium;Large;X-Large;XX-Large;3X-Large;");
        (void)c.q.CaptionsEdit();
        dialog = std::make_unique<PropertyDialog>(page);
        (void)page.page().Select({&c.q});
        dialog->show();
        (void)QTest::qWaitForWindowExposed(dialog.get());
    }
    template <class W> W* widget(const char* name, int index = -1) const {
        return qobject_cast<W*>(dialog->surfaceWidget().widget(name, index));
    }
};

struct Catalogue {
    const char* language;
    bool rightToLeft;
    // What the page's title and its settings frame read, and the about box's button.
    const char* pageTitle;
    const char* settings;
    const char* ok;
};

class EveryCatalogue : public Translated, public ::testing::WithParamInterface<Catalogue> {};

TEST_P(EveryCatalogue, PageAndAboutAreTranslatedFitAndMirrorRightToLeft) {
    const Catalogue& cat = GetParam();
    ASSERT_TRUE(qt::setLanguage(QString::fromLatin1(cat.language)));
    EXPECT_EQ(qt::language(), QString::fromLatin1(cat.language));
    const Qt::LayoutDirection direction = cat.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

    OpenPage p;
    EXPECT_EQ(p.dialog->windowTitle(), QString::fromUtf8(cat.pageTitle));
    EXPECT_EQ(p.widget<QGroupBox>("Frame1")->title(), QString::fromUtf8(cat.settings));
    EXPECT_EQ(p.dialog->layoutDirection(), direction);
    // Member names stay as they are in every language.
    EXPECT_EQ(p.widget<QLabel>("Label3")->text(), "ColWidth");
    EXPECT_TRUE(p.widget<QLabel>("Label9")->text().contains("AutoAlign"));
    EXPECT_EQ(cutTexts(p.dialog.get()), QStringList());
    // Label1 lies 240 twips (16 px) inside Frame1's left edge, or its right one when mirrored;
    // it is 375 twips (25 px) wide in the frame's 4575 (305 px).
    EXPECT_EQ(p.widget<QLabel>("Label1")->x(), cat.rightToLeft ? 305 - 16 - 25 : 16);
    save(*p.dialog, QStringLiteral("page-%1").arg(cat.language));

    std::unique_ptr<frmAbout> form = makeAboutForm();
    ModalDialog about(*form);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.layoutDirection(), direction);
    ASSERT_NE(about.defaultButton(), nullptr);
    EXPECT_EQ(about.defaultButton()->text(), QString::fromUtf8(cat.ok));
    EXPECT_EQ(cutTexts(&about), QStringList());
    // Ok lies 3600 twips (240 px) from the left of the 4695 (313 px) wide picture and is
    // 855 (57 px) wide; mirrored, as far from the right.
    EXPECT_EQ(about.defaultButton()->x(), cat.rightToLeft ? 313 - 240 - 57 : 240);
    save(about, QStringLiteral("about-%1").arg(cat.language));
}

INSTANTIATE_TEST_SUITE_P(
    Translations, EveryCatalogue,
    ::testing::Values(Catalogue{"de", false, "Quorvel-Eigenschaften", "Einstellungen", "OK"},
                      Catalogue{"fr", false, "Propriétés de Quorvel", "Paramètres", "OK"},
                      Catalogue{"es", false, "Propiedades de Quorvel", "Configuración", "Aceptar"},
                      Catalogue{"ar", true, "خصائص Quorvel", "الإعدادات", "موافق"},
                      Catalogue{"he", true, "מאפייני Quorvel", "הגדרות", "אישור"},
                      Catalogue{"pseudo", false, "[Ǫûöŕṽéĺ Þŕöþéŕţîéš ······]", "[Šéţţîñĝš ···]",
                                "[Öķ ··]"}),
    [](const ::testing::TestParamInfo<Catalogue>& info) { return info.param.language; });

TEST_F(Translated, EnglishPageAndAboutAsWithoutCatalogue) {
    OpenPage p;
    EXPECT_EQ(p.dialog->windowTitle(), "Quorvel Properties");
    EXPECT_EQ(p.widget<QLabel>("Label9")->text(), "AutoAlign control");
    EXPECT_EQ(p.dialog->applyButton()->text(), "Apply");
    EXPECT_EQ(cutTexts(p.dialog.get()), QStringList());
    save(*p.dialog, QStringLiteral("page-en"));
}

TEST_F(Translated, LanguageChangeRetranslatesAnOpenPageAndItsMessage) {
    OpenPage p;
    // Rows beyond 16 bits: the apply fails on Rows and says so under the page.
    auto* rows = p.widget<QLineEdit>("Text2");
    rows->setText(QStringLiteral("40000"));
    EXPECT_EQ(p.dialog->apply(), host::Err::Overflow);
    EXPECT_EQ(p.dialog->messageLabel()->text(), "Rows: error 6 (overflow)");
    auto* next = p.widget<QPushButton>("Command1");
    EXPECT_EQ(next->accessibleName(), "Next");

    choose(QStringLiteral("de"));
    EXPECT_EQ(p.dialog->windowTitle(), "Quorvel-Eigenschaften");
    EXPECT_EQ(p.widget<QGroupBox>("Frame2")->title(), "Beschriftungen");
    EXPECT_EQ(p.widget<QLabel>("Label7")->text(), "Spalte 1");
    EXPECT_EQ(p.widget<QLabel>("Label9")->text(), "AutoAlign aktivieren");
    EXPECT_EQ(p.dialog->cancelButton()->text(), "Abbrechen");
    EXPECT_EQ(p.dialog->messageLabel()->text(), "Rows: Fehler 6 (Überlauf)");
    EXPECT_EQ(next->accessibleName(), "Nächste Spalte");
    // A title set after the change comes in the new language too.
    click(next);
    EXPECT_EQ(p.widget<QLabel>("Label7")->text(), "Spalte 2");
    // The automation language and the core read English whatever is shown.
    EXPECT_EQ(p.page.Label7().Caption(), "Column 2");

    // The next column's arrow points right, and left once the page is mirrored.
    const QImage arrow =
        resources::image(host::Picture::ArrowNextRed).convertToFormat(QImage::Format_ARGB32);
    auto shownArrow = [&] {
        return next->icon()
            .pixmap(arrow.size(), 1.0)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(shownArrow(), arrow);

    choose(QStringLiteral("he"));
    EXPECT_EQ(p.dialog->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(shownArrow(), arrow.mirrored(true, false));
    EXPECT_EQ(p.widget<QLabel>("Label1")->x(), 305 - 16 - 25);
    EXPECT_EQ(p.dialog->messageLabel()->text(), "Rows: שגיאה 6 (גלישה)");

    // Mirrored, the left arrow shows the next column, as the button on the left does.
    QTest::keyClick(p.dialog->surfaceWidget().widget("lvw", 1), Qt::Key_Right);
    EXPECT_EQ(p.widget<QLabel>("Label7")->text(), "עמודה 1");
    QTest::keyClick(p.dialog->surfaceWidget().widget("lvw", 0), Qt::Key_Left);
    EXPECT_EQ(p.widget<QLabel>("Label7")->text(), "עמודה 2");

    choose(QString());
    EXPECT_EQ(p.dialog->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(p.widget<QLabel>("Label1")->x(), 16);
    EXPECT_EQ(p.widget<QLabel>("Label7")->text(), "Column 2");
    EXPECT_EQ(p.dialog->messageLabel()->text(), "Rows: error 6 (overflow)");
}

TEST_F(Translated, LanguageChangeRetranslatesAnOpenAboutBox) {
    std::unique_ptr<frmAbout> form = makeAboutForm();
    ModalDialog about(*form);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    auto* logo = qobject_cast<QLabel*>(about.surfaceWidget().widget("Image1"));
    ASSERT_NE(logo, nullptr);
    choose(QStringLiteral("fr"));
    EXPECT_EQ(about.windowTitle(), "À propos de Quorvel");
    EXPECT_EQ(logo->accessibleName(), "Logo de Quorvel");
    choose(QStringLiteral("ar"));
    EXPECT_EQ(about.windowTitle(), "حول Quorvel");
    EXPECT_EQ(about.defaultButton()->text(), "موافق");
    EXPECT_EQ(about.layoutDirection(), Qt::RightToLeft);
}

TEST_F(Translated, ALanguageFallsBackFromItsRegionAndEnglishNeedsNoCatalogue) {
    struct Case {
        QString name;
        bool ships;
        QString installed;
    };
    const std::vector<Case> cases{
        {"de_AT", true, "de"}, {"fr-CA", true, "fr"},
        {"he_IL", true, "he"}, {"pseudo", true, "pseudo"},
        {"en_GB", true, ""},   {"pt_BR", false, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(qt::setLanguage(c.name), c.ships);
        EXPECT_EQ(qt::language(), c.installed);
    }
    // A locale: the first of its UI languages that has a catalogue.
    EXPECT_TRUE(qt::setLanguage(QLocale(QLocale::Spanish, QLocale::Mexico)));
    EXPECT_EQ(qt::language(), "es");
    EXPECT_EQ(QCoreApplication::translate("QuorvelPropertyPage", "Settings"), "Configuración");
    EXPECT_TRUE(qt::setLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(qt::language(), "");
    EXPECT_EQ(QCoreApplication::translate("QuorvelPropertyPage", "Settings"), "Settings");

    QStringList languages = qt::availableLanguages();
    languages.sort();
    EXPECT_EQ(languages, QStringList({"ar", "de", "es", "fr", "he", "pseudo"}));
}

QStringList menuTitles(const QMainWindow& w) {
    QStringList out;
    for (const QAction* a : w.menuBar()->actions())
        out << a->text();
    return out;
}

// quorvel-form's window: its Language menu changes the language of everything open.
TEST_F(Translated, FormWindowFollowsItsLanguageMenu) {
    form::FormWindow window(form::sampleForm(), QString(), true, nullptr, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(menuTitles(window), QStringList({"&File", "&Edit", "&View", "&Control", "&Help"}));
    auto* sheet = window.findChild<QTableWidget*>(QStringLiteral("properties"));
    ASSERT_NE(sheet, nullptr);

    auto pick = [&](const char* language) {
        auto* a = window.findChild<QAction*>(QStringLiteral("language-") + language);
        ASSERT_NE(a, nullptr) << language;
        a->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    };
    pick("de");
    EXPECT_EQ(qt::language(), "de");
    EXPECT_EQ(menuTitles(window),
              QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Steuerelement", "&Hilfe"}));
    EXPECT_TRUE(window.windowTitle().endsWith(" [Entwurf] - quorvel-form"))
        << window.windowTitle().toStdString();
    EXPECT_EQ(sheet->horizontalHeaderItem(0)->text(), "Eigenschaft");
    // The menus made again keep their states: design mode on, this language ticked.
    auto* german = window.findChild<QAction*>(QStringLiteral("language-de"));
    ASSERT_NE(german, nullptr);
    EXPECT_TRUE(german->isChecked());
    EXPECT_TRUE(window.designMode());

    save(window, QStringLiteral("form-de"));
    pick("ar");
    EXPECT_EQ(menuTitles(window).front(), "&ملف");
    save(window, QStringLiteral("form-ar"));
    pick("en");
    EXPECT_EQ(menuTitles(window).front(), "&File");
    EXPECT_TRUE(window.windowTitle().endsWith(" [design] - quorvel-form"));
    EXPECT_EQ(sheet->horizontalHeaderItem(0)->text(), "Property");
}

// The entry of quorvel-form's menus that reads `text` (English).
QAction* menuEntry(const QMainWindow& w, const QString& text) {
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

// A dialog of quorvel-form open while the language changes: what opens it, and its texts.
struct OpenDialog {
    const char* name;
    // Opens the dialog; a modal one returns once it is closed.
    std::function<void(form::FormWindow&)> open;
    std::function<QStringList(QWidget*)> texts;
    // Its texts once German is chosen.
    QStringList german;
    friend void PrintTo(const OpenDialog& d, std::ostream* os) { *os << d.name; }
};

QStringList messageTexts(QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr) return {QStringLiteral("not a message box")};
    QStringList out{box->windowTitle(), box->text()};
    if (!box->informativeText().isEmpty()) out << box->informativeText();
    return out;
}

QStringList fileDialogTexts(QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (dialog == nullptr) return {QStringLiteral("not a file dialog")};
    return QStringList{dialog->windowTitle()} + dialog->nameFilters();
}

void trigger(form::FormWindow& w, const char* entry) {
    QAction* a = menuEntry(w, QString::fromUtf8(entry));
    ASSERT_NE(a, nullptr) << entry;
    a->trigger();
}

class OpenDialogs : public Translated, public ::testing::WithParamInterface<OpenDialog> {};

TEST_P(OpenDialogs, FollowALanguageChangeWhileOpen) {
    const OpenDialog& d = GetParam();
    form::FormWindow window(form::sampleForm(), QString(), true, nullptr, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool seen = false;
    QStringList before, shown;
    testsupport::whenModal([&](QWidget* modal) {
        before = d.texts(modal);
        choose(QStringLiteral("de"));
        shown = d.texts(modal);
        seen = true;
        modal->close();
    });
    d.open(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
    // English while it opened; German once the change arrived.
    EXPECT_NE(before, d.german);
    EXPECT_EQ(shown, d.german);
}

INSTANTIATE_TEST_SUITE_P(
    Form, OpenDialogs,
    ::testing::Values(
        OpenDialog{"CaptionNames",
                   [](form::FormWindow& w) {
                       w.canvas().select(w.canvas().controls().front().get(), false);
                       auto* more = w.propertySheet().findChild<QToolButton*>("more");
                       ASSERT_NE(more, nullptr);
                       more->click();
                   },
                   [](QWidget* w) {
                       QStringList out{w->windowTitle()};
                       for (const QLabel* l : w->findChildren<QLabel*>())
                           out << l->text();
                       auto* table = w->findChild<QTableWidget*>("itemTable");
                       for (int i = 0; table != nullptr && i < table->columnCount(); ++i)
                           out << table->horizontalHeaderItem(i)->text();
                       return out;
                   },
                   {"CaptionNames",
                    "Eine Beschriftung je Zeile, in der Reihenfolge der Einträge (zeilenweise):",
                    "Jeder Eintrag:", "Beschriftung", "Aktiviert", "Sichtbar", "Kurzinfo",
                    "Hilfetext"}},
        OpenDialog{
            "AboutQuorvelForm",
            [](form::FormWindow& w) { (void)w.showProgramAbout(); },
            messageTexts,
            {"Über quorvel-form",
             "<h3>quorvel-form " QUORVEL_VERSION_STRING
             "</h3><p>Der Formular-Container der Quorvel-Optionsgruppe: Formulare "
             "ausführen und entwerfen, die Eigenschaften ihrer Steuerelemente bearbeiten "
             "und sie als Formulardateien speichern.</p>",
             QStringLiteral("Quorvel-Bibliothek %1, Qt %2. Veröffentlicht unter der "
                            "MIT-Lizenz.")
                 .arg(QString::fromLatin1(quorvel::version()), QString::fromLatin1(qVersion()))}},
        OpenDialog{"UnsavedChanges",
                   [](form::FormWindow& w) {
                       ASSERT_NE(w.addControl(), nullptr);
                       // Closing asks; the closed question is a Cancel and the window stays.
                       EXPECT_FALSE(w.close());
                   },
                   messageTexts,
                   {"Ungespeicherte Änderungen",
                    "Das Formular hat Änderungen, die nicht gespeichert sind. Speichern?"}},
        OpenDialog{"OpenForm",
                   [](form::FormWindow& w) { trigger(w, "&Open..."); },
                   fileDialogTexts,
                   {"Formular öffnen", "Quorvel-Formulare (*.json)", "Alle Dateien (*)"}},
        OpenDialog{"SaveFormAs",
                   [](form::FormWindow& w) { trigger(w, "Save &As..."); },
                   fileDialogTexts,
                   {"Formular speichern unter", "Quorvel-Formulare (*.json)", "Alle Dateien (*)"}}),
    [](const ::testing::TestParamInfo<OpenDialog>& info) { return info.param.name; });

} // namespace
} // namespace quorvel::formtest

namespace quorvel::formtest {
namespace {

// Counted texts take the language's plural forms; English reads as it always has.
TEST_F(Translated, CountsTakeTheLanguagesPluralForms) {
    form::FormWindow window(form::sampleForm(), QString(), true, nullptr, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    form::CanvasControl* size = window.canvas().find(QStringLiteral("Size"));
    ASSERT_NE(size, nullptr);
    struct Case {
        const char* language;
        const char* captions; // on Size's 2 x 3 cells
        const char* warning;  // how the warning starts
    };
    const Case cases[] = {
        {"de", "A;", "Size hat 1 Beschriftung für seine 6 Zellen"},
        {"de", "A;B;", "Size hat 2 Beschriftungen für seine 6 Zellen"},
        {"fr", "A;", "Size a 1 libellé pour ses 6 cellules"},
        {"fr", "A;B;", "Size a 2 libellés pour ses 6 cellules"},
        {"ar", "A;", "لدى Size تسمية واحدة لخلاياه البالغة 6"},
        {"ar", "A;B;", "لدى Size تسميتان لخلاياه البالغة 6"},
        {"ar", "A;B;C;", "لدى Size \u200f3 تسميات لخلاياه البالغة 6"},
        {"he", "A;", "ל־Size יש כיתוב אחד ל־6 התאים שלו"},
        {"he", "A;B;", "ל־Size יש 2 כיתובים ל־6 התאים שלו"},
        // Last: English chosen while English is shown changes nothing.
        {"", "A;", "Size has 1 captions for its 6 cells"},
    };
    auto* text = window.captionWarning()->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.captions);
        ASSERT_TRUE(size->control().SetCaptionNames(c.captions).ok());
        // The language change has the window check the captions again.
        choose(QString::fromLatin1(c.language));
        ASSERT_FALSE(window.captionWarning()->isHidden());
        EXPECT_TRUE(text->text().startsWith(QString::fromUtf8(c.warning)))
            << text->text().toStdString();
    }

    // Four controls deleted at once: one step named by their count.
    const std::pair<const char*, const char*> deleted[] = {{"", "Delete 4 controls"},
                                                           {"de", "4 Steuerelemente löschen"},
                                                           {"ar", "حذف 4 عناصر تحكم"},
                                                           {"he", "מחיקת 4 פקדים"}};
    for (const auto& [language, step] : deleted) {
        SCOPED_TRACE(language);
        choose(QString::fromLatin1(language));
        window.selectAll();
        window.deleteSelection();
        EXPECT_EQ(window.history().stack().undoText().toStdString(), step);
        window.undo();
        EXPECT_EQ(window.canvas().controls().size(), 4u);
    }
}

} // namespace
} // namespace quorvel::formtest

namespace quorvel::formtest {
namespace {

// A form file that does not load, and what is said of it after its path.
struct BrokenFile {
    const char* name;
    std::string text; // empty: a FIFO in its place
    const char* english;
    const char* german;
    friend void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.name; }
};

class BrokenFiles : public Translated, public ::testing::WithParamInterface<BrokenFile> {};

// The last line of the event log.
QString lastLogLine(const form::FormWindow& w) {
    auto* log = w.findChild<QPlainTextEdit*>(QStringLiteral("eventLog"));
    if (log == nullptr) return QStringLiteral("no event log");
    return log->document()->lastBlock().text();
}

// The person reads why in their language, in the box and the log; the automation language
// reports it in English.
TEST_P(BrokenFiles, OpenSaysWhyInTheLanguageAndReportsItInEnglish) {
    const BrokenFile& f = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("broken.json"));
    if (!f.text.empty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(f.text.data(), qint64(f.text.size())), qint64(f.text.size()));
    } else {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    form::FormWindow window(form::sampleForm(), QString(), true, nullptr, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    choose(QStringLiteral("de"));

    bool seen = false;
    QStringList shown;
    testsupport::whenModal([&](QWidget* modal) {
        shown = messageTexts(modal);
        seen = true;
        modal->close();
    });
    EXPECT_FALSE(window.openFile(path));
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown, QStringList({"Formular öffnen", path + QString::fromUtf8(f.german)}));
    EXPECT_EQ(lastLogLine(window), "-- " + path + QString::fromUtf8(f.german));
    EXPECT_EQ(window.lastMessage(), path + QString::fromUtf8(f.english));
}

// A save that cannot replace the file: the status bar and the log in the language, the
// automation language's report in English.
TEST_F(Translated, AFailedSaveSaysWhyInTheLanguageAndReportsItInEnglish) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir().mkdir(path));
    form::FormWindow window(form::sampleForm(), QString(), true, nullptr, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    choose(QStringLiteral("de"));
    EXPECT_FALSE(window.saveTo(path));
    const QString german =
        path + QString::fromUtf8(": kann nicht gespeichert werden: die Datei ist "
                                 "ein Verzeichnis, keine reguläre Datei; es "
                                 "wurde nichts geschrieben");
    EXPECT_EQ(lastLogLine(window), "-- " + german);
    EXPECT_EQ(window.statusBar()->currentMessage(), german);
    EXPECT_EQ(window.lastMessage(),
              path + ": cannot save: the file is a directory, not a regular file; nothing was "
                     "written");
}

// A form whose controls are `controls`, as JSON.
std::string formWith(const std::string& controls) {
    return R"({"format": "quorvel-form", "version": 1,
               "form": {"width": 6000, "height": 4000, "caption": ""}, "controls": )" +
           controls + "}";
}

// An array of `n` zeros: as many controls, each checked only once their number is.
std::string zeros(int n) {
    std::string a = "[0";
    for (int i = 1; i < n; ++i)
        a += ",0";
    return a + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Form, BrokenFiles,
    ::testing::Values(
        BrokenFile{"NoObject", "[]", ": top level: expected an object, found an array",
                   ": oberste Ebene: erwartet: ein Objekt, gefunden: ein Array"},
        BrokenFile{"NewerVersion", R"({"format": "quorvel-form", "version": 9})",
                   ": version: version 9 is newer than this program reads (up to 2)",
                   ": version: Version 9 ist neuer als die, die dieses Programm liest (bis 2)"},
        BrokenFile{"WidthOutOfRange",
                   formWith(R"([{"name": "A", "left": 0, "top": 0, "width": -5, "height": 645,
                                  "bag": []}])"),
                   ": controls[0].width: expected a number of at least 0 that fits a Single, "
                   "found -5",
                   ": controls[0].width: erwartet: eine Zahl von mindestens 0, die in einen "
                   "Single passt, gefunden: -5"},
        BrokenFile{"TooManyControls", formWith(zeros(1001)),
                   ": controls: 1001 controls; a form holds at most 1000",
                   ": controls: 1001 Steuerelemente; ein Formular enthält höchstens 1000"},
        BrokenFile{"Fifo", "",
                   ": cannot read: a FIFO is no form file (only regular files are read)",
                   ": kann nicht gelesen werden: ein FIFO ist keine Formulardatei (nur reguläre "
                   "Dateien werden gelesen)"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

} // namespace
} // namespace quorvel::formtest
