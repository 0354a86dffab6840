// What a reader gets of the designer's own widgets: every row of the property list named and
// its value in words; menus a keyboard can reach, one mnemonic to an entry.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include "form_canvas.h"
#include "form_window.h"
#include "property_editors.h"
#include "property_sheet.h"
#include "sample_form.h"
#include "support.h"

namespace quorvel::formtest {
namespace {

using form::FormWindow;

class Readable : public ::testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<FormWindow>(form::sampleForm(), QString(), true);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    form::PropertySheet& sheet() { return window->propertySheet(); }
    void select(const char* name) {
        form::CanvasControl* c = window->canvas().find(name);
        ASSERT_NE(c, nullptr) << name;
        QTest::mouseClick(window->canvas().overlay(), Qt::LeftButton, {},
                          c->widget().geometry().center());
    }
    // What a reader says of the value cell of a row.
    QString cellWords(const QString& name) {
        const int row = sheet().rowOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&sheet());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, 1);
        return cell == nullptr ? QStringLiteral("<no cell>") : cell->text(QAccessible::Name);
    }
    // The widget of a row that takes the focus: the line of a text row, else the editor.
    QWidget* focusable(const QString& name) {
        QWidget* w = sheet().editor(name);
        if (auto* line = w->findChild<QLineEdit*>(QStringLiteral("text"))) return line;
        return w;
    }

    // Each row: its label cell and its editor are named by the property; its value cell says
    // what the editor shows, as the editor's own accessible value does.
    void checkEveryRow() {
        // Read afresh, as a reader that arrives now: without one, Qt keeps the cells of the
        // list's rows from before a rebuild.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&sheet())));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&sheet());
        ASSERT_NE(table->tableInterface(), nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), "Properties");
        ASSERT_GT(sheet().rowCount(), 0);
        for (int row = 0; row < sheet().rowCount(); ++row) {
            const QString name = sheet().item(row, 0)->text();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(table->tableInterface()->cellAt(row, 0)->text(QAccessible::Name), name);
            const QString words = cellWords(name);
            EXPECT_FALSE(words.isEmpty());
            QWidget* w = focusable(name);
            QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(editor, nullptr);
            QStringList labels;
            for (const auto& [label, relation] : editor->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            EXPECT_EQ(labels, QStringList{name});
            // On Linux Qt names a drop-down by its text, and its label names it to a reader.
            if (qobject_cast<QComboBox*>(w) == nullptr) {
                EXPECT_EQ(editor->text(QAccessible::Name), name);
            }
            if (editor->valueInterface() != nullptr) { // spin boxes
                EXPECT_EQ(editor->valueInterface()->currentValue().toString(), words);
            } else if (qobject_cast<QCheckBox*>(w) != nullptr) {
                EXPECT_EQ(editor->state().checked ? "True" : "False", words);
            } else if (qobject_cast<QToolButton*>(w) != nullptr ||
                       qobject_cast<QPushButton*>(w) != nullptr) {
                EXPECT_EQ(editor->text(QAccessible::Description), words);
            } else { // lines and drop-downs
                EXPECT_EQ(editor->text(QAccessible::Value), words);
            }
        }
    }

    std::unique_ptr<FormWindow> window;
};

TEST_F(Readable, EveryRowOfThePropertyListIsNamedAndSaysItsValue) {
    select("Size");
    checkEveryRow();
    // The sample's first control, worked out from its file.
    const std::pair<const char*, const char*> rows[] = {
        {"(Name)", "Size"},
        {"Left", "240"},
        {"Top", "180"},
        {"Width", "4320"},
        {"Height", "1005"},
        {"(About)", "Shows the control's about box"},
        {"CaptionNames", "Small;Medium;Large;X-Large;XX-Large;3X-Large;"},
        {"Cols", "3"},
        {"Rows", "2"},
        {"ColWidth", "1380"},
        {"RowHeight", "300"},
        {"Value", "2"},
        {"Caption", "T-shirt size"},
        {"AutoAlign", "False"},
    };
    for (const auto& [name, words] : rows)
        EXPECT_EQ(cellWords(name), words) << name;
    auto* more = sheet().editor("CaptionNames")->findChild<QToolButton*>("more");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name),
              "Edit CaptionNames");

    // An edit is read at once: in the cell and, for a button, in its description.
    click(sheet().editor("AutoAlign"));
    EXPECT_EQ(cellWords("AutoAlign"), "True");
    ASSERT_TRUE(sheet().edit("ForeColor", "0x8000000F").ok());
    EXPECT_EQ(cellWords("ForeColor"), "0x8000000F Button Face");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(sheet().editor("ForeColor"))
                  ->text(QAccessible::Description),
              "0x8000000F Button Face");
    ASSERT_TRUE(sheet().edit("BorderStyle", "0").ok());
    EXPECT_EQ(cellWords("BorderStyle"), "0 - None");
    checkEveryRow();

    // Tab goes from row to row, each editor in turn, as a form's fields.
    sheet().setCurrentCell(0, 1); // as a click on the list leaves it
    QWidget* at = focusable("(Name)");
    at->setFocus();
    for (const char* next : {"Left", "Top", "Width"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == focusable(next) || focusable(next)->isAncestorOf(focus))
            << next << ": " << (focus ? focus->metaObject()->className() : "nothing");
    }

    // The place rows keep their hint after a refresh.
    EXPECT_EQ(sheet().editor("Left")->toolTip(), "twips (15 to a pixel)");

    // Nothing selected: the form's own rows.
    QTest::mouseClick(window->canvas().overlay(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(window->canvas().selection().empty());
    checkEveryRow();
    const std::pair<const char*, const char*> formRows[] = {
        {"Caption", "Quorvel sample"}, {"Width", "8040"}, {"Height", "2880"}, {"Look", "Classic"}};
    for (const auto& [name, words] : formRows)
        EXPECT_EQ(cellWords(name), words) << name;
}

// The mnemonic of a menu entry: the letter after a single '&', lower case; 0 for none.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return QChar(0);
}

// Every entry of `menu` (a menu bar's, a menu's) has a mnemonic no other entry there has;
// submenus the same unless `submenus` is false. Returns the menus walked.
int checkMnemonics(const QList<QAction*>& actions, const QString& where, bool submenus = true) {
    QMap<QChar, QString> taken;
    int menus = 1;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar m = mnemonicOf(a->text());
        EXPECT_NE(m, QChar(0)) << where.toStdString() << ": '" << a->text().toStdString()
                               << "' has no mnemonic";
        if (m != QChar(0)) {
            EXPECT_FALSE(taken.contains(m))
                << where.toStdString() << ": '" << a->text().toStdString() << "' and '"
                << taken.value(m).toStdString() << "' share " << QString(m).toStdString();
            taken.insert(m, a->text());
        }
        if (a->menu() != nullptr && submenus)
            menus += checkMnemonics(a->menu()->actions(), where + " > " + a->text());
    }
    return menus;
}

TEST_F(Readable, EveryMenuEntryHasAMnemonicOfItsOwn) {
    EXPECT_GE(checkMnemonics(window->menuBar()->actions(), "menu bar"), 7);

    // The design form's context menu, read while it is up.
    select("Size");
    // A colour button's menu; its system colours are a list of values, named by their numbers.
    auto* fore = qobject_cast<form::ColorButton*>(sheet().editor("ForeColor"));
    ASSERT_NE(fore, nullptr);
    checkMnemonics(fore->menu()->actions(), "ForeColor", false);
    QStringList seen;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) seen << a->text();
        checkMnemonics(menu->actions(), "context menu");
        menu->close();
    });
    emit window->canvas().contextMenuRequested(window->mapToGlobal(QPoint(40, 40)));
    EXPECT_TRUE(seen.contains("P&roperties...")) << seen.join(", ").toStdString();
}

// Alt and a menu's mnemonic open that menu, whatever has the focus; Escape closes it.
TEST_F(Readable, AltAndTheMnemonicOpenTheMenu) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    select("Size");
    const std::pair<Qt::Key, const char*> cases[] = {{Qt::Key_F, "&File"},
                                                     {Qt::Key_E, "&Edit"},
                                                     {Qt::Key_V, "&View"},
                                                     {Qt::Key_C, "&Control"},
                                                     {Qt::Key_H, "&Help"}};
    for (QWidget* focus :
         {static_cast<QWidget*>(window->canvas().overlay()), sheet().editor("Cols")}) {
        for (const auto& [key, title] : cases) {
            focus->setFocus();
            QTest::keyClick(focus, key, Qt::AltModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << title << " from " << focus->metaObject()->className();
            EXPECT_EQ(menu->title(), title);
            QTest::keyClick(menu, Qt::Key_Escape);
            // Escape leaves the menu bar's keyboard mode too.
            if (QApplication::activePopupWidget() == nullptr)
                QTest::keyClick(window->menuBar(), Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
}

} // namespace
} // namespace quorvel::formtest
