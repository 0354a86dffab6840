// Every text quorvel-form shows, read in the pseudo-locale, where each translated letter is an
// accented one: a text that came through no catalogue keeps plain English words and is named,
// however it was made (a literal, an array of names, a text put together from parts). What is
// not translated on purpose is left out: the control's member names, the form's own texts, the
// languages' names in their own words, the recent files' names, Qt's standard buttons (Qt's
// catalogue).
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "../support/when_modal.h"
#include "form_window.h"
#include "model/quorvel.h"
#include "property_sheet.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/property_dialog.h"
#include "qtgui/quorvel_translations.h"
#include "sample_form.h"

namespace quorvel::formtest {
namespace {

// What the form itself holds (its caption, the controls' names, texts and font) and the names of
// the property list's rows (the control's members, the form's and the container's own), which
// scripts use: shown as they are in every language.
QStringList untranslated(const form::FormCanvas& form) {
    QStringList out{QStringLiteral("(Name)"), QStringLiteral("(About)"), QStringLiteral("Left"),
                    QStringLiteral("Top"),    QStringLiteral("Width"),   QStringLiteral("Height"),
                    QStringLiteral("Look"),   QStringLiteral("Caption")};
    for (const host::MemberInfo& m : quorvelMembers())
        out << QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size()));
    out << form.caption();
    for (const auto& c : form.controls()) {
        const Quorvel& q = c->control();
        out << c->name() << QString::fromStdString(q.Caption().value())
            << QString::fromStdString(q.FontValue().ok() ? q.FontValue()->name : std::string());
        const QString captions = QString::fromStdString(q.CaptionNames().value());
        out << captions << captions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (int i : q.itemStates().nonDefaultItems())
            out << QString::fromStdString(q.itemStates().toolTip(i))
                << QString::fromStdString(q.itemStates().helpText(i));
    }
    // The longest first, so that a phrase goes before a word of it.
    std::sort(out.begin(), out.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return out;
}

// The English words left in `text` once the untranslated texts are taken out.
QString englishLeft(QString text, const QStringList& untranslated) {
    text.remove(QLatin1Char('&'));
    // A font as a script writes it: the automation language's literal.
    static const QRegularExpression literal(QStringLiteral("Font\\([^)]*\\)"));
    text.remove(literal);
    for (const QString& u : untranslated)
        if (!u.isEmpty()) text.replace(u, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words.join(QLatin1Char(' '));
}

// Every text a person reads on `root` and below it with English words left, as
// "QLabel Label3 text 'Each item:'".
using Texts = std::vector<std::string>;
Texts untranslatedTexts(QWidget* root, const form::FormCanvas& form) {
    const QStringList kept = untranslated(form);
    Texts out;
    auto check = [&](const QObject* o, const char* what, const QString& text) {
        if (text.isEmpty() || englishLeft(text, kept).isEmpty()) return;
        out.push_back(QStringLiteral("%1 %2 %3 '%4'")
                          .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                               QString::fromLatin1(what), text)
                          .toStdString());
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow()) check(w, "title", w->windowTitle());
        check(w, "tool tip", w->toolTip());
        check(w, "what's this", w->whatsThis());
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) check(l, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A standard button's text is Qt's, from Qt's own catalogue.
            auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
            if (box == nullptr || box->standardButton(b) == QDialogButtonBox::NoButton)
                check(b, "text", b->text());
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(g, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(e, "placeholder", e->placeholderText());
        if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            check(e, "placeholder", e->placeholderText());
        if (auto* s = qobject_cast<QSpinBox*>(w)) check(s, "suffix", s->prefix() + s->suffix());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                check(c, "item", c->itemText(i));
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(i))
                    check(t, "header", h->text());
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* item = t->item(r, c))
                        check(t, "cell", item->text());
        }
        if (auto* m = qobject_cast<QMenu*>(w)) check(m, "title", m->title());
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            check(box, "text", box->text());
            check(box, "informative text", box->informativeText());
        }
    }
    for (const QAction* a : root->findChildren<QAction*>()) {
        // The languages are named in their own words; a recent file by its name.
        if (a->objectName().startsWith(QLatin1String("language-"))) continue;
        if (a->parent() != nullptr && a->parent()->objectName() == QLatin1String("recentMenu") &&
            !a->data().toString().isEmpty())
            continue;
        check(a, "text", a->text());
        check(a, "tool tip", a->toolTip());
        check(a, "status tip", a->statusTip());
    }
    return out;
}

class PseudoLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qt::setLanguage(QStringLiteral("pseudo")));
        window =
            std::make_unique<form::FormWindow>(form::sampleForm(), QString(), true, nullptr, false);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        qt::setLanguage(QString());
    }
    void selectSize() {
        form::CanvasControl* size = window->canvas().find(QStringLiteral("Size"));
        ASSERT_NE(size, nullptr);
        window->canvas().select(size, false);
    }
    // The texts of the modal dialog `open` shows, read from inside its modal loop.
    Texts modalTexts(const std::function<void()>& open) {
        bool seen = false;
        Texts texts;
        testsupport::whenModal([&](QWidget* modal) {
            texts = untranslatedTexts(modal, window->canvas());
            seen = true;
            modal->close();
        });
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000));
        return texts;
    }
    std::unique_ptr<form::FormWindow> window;
};

TEST_F(PseudoLocale, TheDesignerShowsNoTextPastTheCatalogue) {
    // The form's own rows, then a control's, with its colour and font editors.
    EXPECT_EQ(untranslatedTexts(window.get(), window->canvas()), Texts());
    selectSize();
    EXPECT_EQ(untranslatedTexts(window.get(), window->canvas()), Texts());
    window->setDesignMode(false);
    EXPECT_EQ(untranslatedTexts(window.get(), window->canvas()), Texts());
}

TEST_F(PseudoLocale, TheDialogsShowNoTextPastTheCatalogue) {
    selectSize();
    EXPECT_EQ(modalTexts([&] {
                  auto* more = window->propertySheet().findChild<QToolButton*>("more");
                  ASSERT_NE(more, nullptr);
                  more->click();
              }),
              Texts())
        << "CaptionNames";
    EXPECT_EQ(modalTexts([&] { window->showProperties(); }), Texts()) << "the page";
    EXPECT_EQ(modalTexts([&] { window->showAbout(); }), Texts()) << "the about box";
    EXPECT_EQ(modalTexts([&] { (void)window->showProgramAbout(); }), Texts())
        << "About quorvel-form";
    ASSERT_NE(window->addControl(), nullptr);
    EXPECT_EQ(modalTexts([&] { EXPECT_FALSE(window->close()); }), Texts()) << "the unsaved changes";
}

} // namespace
} // namespace quorvel::formtest
