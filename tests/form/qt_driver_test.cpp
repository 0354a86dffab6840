// The automation language's Qt driver: page commands act on the dialog's real widgets.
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

} // namespace
} // namespace quorvel::formtest
