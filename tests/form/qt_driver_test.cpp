// The automation language's Qt driver: page commands act on the dialog's real widgets, and
// every key code a script names reaches the control as the Qt key that has it.
#include <sstream>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "automation/interpreter.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qt/qt_convert.h"
#include "qt_driver.h"

namespace quorvel::formtest {
namespace {

qt::page::PropertyDialog* openDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<qt::page::PropertyDialog*>(w); d != nullptr && d->isVisible())
            return d;
    return nullptr;
}

class Script : public ::testing::Test {
protected:
    Script() {
        form.setFixedSize(320, 200);
        form.show();
    }
    // Runs one line; returns what it printed.
    std::string run(const std::string& line) {
        out.str({});
        interp.runLine(line);
        return out.str();
    }

    QWidget form;
    form::QtDriver driver{form};
    std::ostringstream out;
    automation::Interpreter interp{driver, out};
};

TEST_F(Script, PageCommandsWorkTheDialogsWidgets) {
    run("new");
    run("put Rows 2");
    run("put Cols 2");
    run("put CaptionNames \"A;B;C;D;\"");
    EXPECT_EQ(run("page open"), "ok\n");
    qt::page::PropertyDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    run("page select 1");
    auto* list = dynamic_cast<qt::page::ListViewWidget*>(dialog->surfaceWidget().widget("lvw", 0));
    ASSERT_NE(list, nullptr);

    EXPECT_EQ(run("page selectitem 2"), "ok\n");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(run("page keydown 113"), "edit started\nok\n");
    auto* editor = qobject_cast<QLineEdit*>(list->editor());
    ASSERT_NE(editor, nullptr); // the list's own in-place editor is open
    EXPECT_EQ(editor->text(), "C");
    EXPECT_EQ(run("page edit \"x;y\""), "changed CaptionNames\nchanged CaptionNames\n"
                                        "changed CaptionNames\nchanged CaptionNames\n"
                                        "changed CaptionNames\nok\n");
    EXPECT_EQ(list->editor(), nullptr);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "x y");
    EXPECT_EQ(run("get CaptionNames"), "CaptionNames = \"A;B;x y;D;\"\n");

    auto* cols = qobject_cast<QLineEdit*>(dialog->surfaceWidget().widget("Text1"));
    run("page settext Text1 \"3\"");
    EXPECT_EQ(cols->text(), "3");
    auto* check = qobject_cast<QCheckBox*>(dialog->surfaceWidget().widget("Check1"));
    run("page setcheck 1");
    EXPECT_EQ(check->checkState(), Qt::Checked);
    run("page setcheck 2");
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
}

TEST(QtKeys, EveryCodeAScriptNamesMapsToAQtKeyWithThatCode) {
    std::vector<int16_t> codes{8, 9, 13, 16, 17, 18, 19, 20, 27};
    for (int16_t c = 32; c <= 46; ++c)
        codes.push_back(c);
    for (int16_t c = 48; c <= 57; ++c)
        codes.push_back(c);
    for (int16_t c = 65; c <= 90; ++c)
        codes.push_back(c);
    for (int16_t c = 96; c <= 135; ++c)
        if (c != 108) codes.push_back(c); // no key reports the keypad separator
    for (int16_t code : codes) {
        SCOPED_TRACE(code);
        const form::QtKey k = form::keyForCode(code, 0);
        ASSERT_NE(k.key, 0);
        EXPECT_EQ(qt::virtualKey(k.key, k.modifiers), code);
    }
    // Shift adds the modifier and the capital.
    const form::QtKey a = form::keyForCode(65, 1);
    EXPECT_TRUE(a.modifiers & Qt::ShiftModifier);
    EXPECT_EQ(a.text, "A");
    EXPECT_EQ(form::keyForCode(65, 0).text, "a");
    // Characters: the key that types them.
    EXPECT_EQ(form::keyForCharacter('a').key, Qt::Key_A);
    EXPECT_EQ(form::keyForCharacter('a').text, "a");
    EXPECT_EQ(form::keyForCharacter(13).key, Qt::Key_Return);
}

} // namespace
} // namespace quorvel::formtest
