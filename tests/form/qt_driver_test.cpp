// The automation language's Qt driver: page commands act on the dialog's real widgets.
#include <sstream>

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "automation/interpreter.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qt_driver.h"
#include "qtgui/qt_convert.h"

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

// Every code reaches the control as that KeyPress, as in the shell: the 8-bit ones typed with
// their key (127 as Ctrl+Backspace, which types DEL), the others, which no key types, passed on
// as they are (the Qt container typed '?' for them).
TEST_F(Script, KeyPressDeliversEveryCharacterCodeAsTheShellDoes) {
    run("new");
    run("show");
    run("gotfocus");
    for (int code : {0, 1, 32, 97, 126, 127, 128, 160, 200, 255, 256, 1000, -1, 32767}) {
        SCOPED_TRACE(code);
        const std::string printed = run("keypress " + std::to_string(code));
        EXPECT_NE(printed.find("event KeyPress " + std::to_string(code) + "\n"), std::string::npos)
            << printed;
        EXPECT_TRUE(printed.ends_with("ok\n")) << printed;
    }
}

// A real double click raises two MouseUps, which a MouseUp handler that double-clicks multiplies
// at every level: the run limit ends the command, and the next command runs.
TEST_F(Script, HandlerFanOutOfARealDoubleClickStopsAtTheRunLimit) {
    run("new");
    run("show");
    run("on MouseUp dblclick");
    const std::string printed = run("dblclick");
    EXPECT_NE(printed.find("error event handlers ran 256 times for one command; this one does "
                           "not run\n"),
              std::string::npos);
    EXPECT_LT(printed.size(), 2'000'000u);
    EXPECT_EQ(run("get Rows"), "Rows = 1\n");
}

// A scene extent far beyond what Qt's integer rectangles hold (1e30 twips) overflowed in
// QRect::adjusted when the widget marked it for repaint; the sanitizer build stopped there.
TEST_F(Script, HugeSizesResizeAndPaintWithoutOverflow) {
    run("new");
    run("show");
    for (const char* line : {"resize 1e30 645", "resize 3e38 3e38", "resize 2100 645", "put Cols 3",
                             "resize 1e30 1e30"}) {
        SCOPED_TRACE(line);
        const std::string printed = run(line);
        EXPECT_TRUE(printed.ends_with("ok\n")) << printed;
        QApplication::processEvents();
    }
    EXPECT_EQ(run("inspect control"), "control width=1E+30 height=1E+30 enabled=True\n");
    // The control of 20,000 x 20,000 pixels with the 8-pixel gap on each side: a grab of 1.6 GB
    // is refused, not taken.
    run("resize 300000 300000");
    QTemporaryDir dir;
    const QString png = dir.filePath("never.png");
    EXPECT_EQ(run("screenshot \"" + png.toStdString() + "\""),
              "error the form is 20016 x 20016 pixels; a screenshot holds at most 16384 pixels a "
              "side and 33554432 pixels in all\n");
    EXPECT_FALSE(QFileInfo::exists(png));
}

} // namespace
} // namespace quorvel::formtest
