// quorvel-quick in the user's language: what a screen reader hears of the control comes from the
// library's catalogue, the words for a control that could not read its settings from the
// containers' own; both follow a change of language, and English is as it always was.
#include <QAccessible>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "host/variant.h"
#include "languages.h"
#include "quick/quorvel_item.h"
#include "quick_form.h"
#include "sample_form.h"

namespace quorvel::quickapptest {
namespace {

class InTheUsersLanguage : public ::testing::Test {
protected:
    void TearDown() override { form::chooseLanguage(QStringLiteral("en")); }

    static void choose(const QString& language) {
        ASSERT_TRUE(form::chooseLanguage(language)) << language.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }
};

// The sample's first control: a 2 x 3 grid with a tool tip on its last item only. Its second
// item is "2 of 6" (German "2 von 6", French "2 sur 6").
TEST_F(InTheUsersLanguage, TheItemsPlaceIsReadInTheChosenLanguage) {
    quick::QuickForm view(false);
    view.load(form::sampleForm());
    view.window().show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.controls().empty());
    QAccessibleInterface* group =
        QAccessible::queryAccessibleInterface(&view.controls().front()->item());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 6);

    struct Case {
        const char* language;
        const char* second;
    };
    for (const Case& c : {Case{"de", "2 von 6"}, Case{"fr", "2 sur 6"}, Case{"en", "2 of 6"}}) {
        SCOPED_TRACE(c.language);
        choose(QString::fromLatin1(c.language));
        EXPECT_EQ(group->child(1)->text(QAccessible::Description).toStdString(), c.second);
    }
}

// A setting out of range (BorderStyle 7: error 380) is reported in the chosen language, the
// library's words for the error inside the containers' sentence.
TEST_F(InTheUsersLanguage, AFailedReadIsReportedInTheChosenLanguage) {
    formfile::Form f = form::sampleForm();
    f.controls.front().bag.set("BorderStyle", host::Variant::integer(7));
    const QString name = QString::fromStdString(f.controls.front().name);
    struct Case {
        const char* language;
        QString problem;
    };
    const Case cases[] = {
        {"de", name + ": Fehler 380 (ungültiger Eigenschaftswert) beim Lesen der Einstellungen"},
        {"en", name + ": error 380 (invalid property value) reading its settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        choose(QString::fromLatin1(c.language));
        quick::QuickForm view(false);
        QStringList problems;
        view.load(f, &problems);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems.front().toStdString(), c.problem.toStdString());
    }
}

} // namespace
} // namespace quorvel::quickapptest
