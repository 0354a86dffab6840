// The property page on real widgets: typing into the text boxes and applying, the check box,
// the column buttons and their pictures, and in-place editing of the captions.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "proppage/quorvel_prprts.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qtgui/resources/pictures.h"
#include "support.h"

namespace quorvel::formtest {
namespace {

using qt::page::ListViewWidget;
using qt::page::PropertyDialog;

class PageDialog : public ::testing::Test {
protected:
    // Opens the dialog on `c.q` after the control got its grid and captions.
    void open(int16_t rows, int16_t cols, const std::string& captions) {
        ASSERT_TRUE(c.q.SetRows(rows).ok());
        ASSERT_TRUE(c.q.SetCols(cols).ok());
        ASSERT_TRUE(c.q.SetCaptionNames(captions).ok());
        ASSERT_TRUE(c.q.CaptionsEdit().ok());
        dialog = std::make_unique<PropertyDialog>(page);
        ASSERT_TRUE(page.page().Select({&c.q}).ok());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        c.site.take();
    }
    template <class W> W* widget(const char* name, int index = -1) {
        auto* w = qobject_cast<W*>(dialog->surfaceWidget().widget(name, index));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ListViewWidget* list(int index) {
        return dynamic_cast<ListViewWidget*>(dialog->surfaceWidget().widget("lvw", index));
    }
    // Selects all the box's text and types `text` over it, as a person does.
    void type(const char* box, const QString& text) {
        auto* e = widget<QLineEdit>(box);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    }
    QString boxText(const char* box) { return widget<QLineEdit>(box)->text(); }

    Shown c;
    QuorvelPrprts page;
    std::unique_ptr<PropertyDialog> dialog;
};

TEST_F(PageDialog, BoxesShowTheControlAndApplyCorrectsAndWritesWhatWasTyped) {
    open(1, 1, "RadioButton;");
    EXPECT_EQ(boxText("Text1"), "1");
    EXPECT_EQ(boxText("Text3"), "2000");
    EXPECT_EQ(boxText("Text4"), "250");
    // The load itself changed the boxes from their design text.
    EXPECT_TRUE(dialog->applyButton()->isEnabled());

    type("Text1", "2.7");  // floor 2 passes; written as 3
    type("Text3", "abc");  // not a number: 300
    type("Text5", "7");    // above the 1 cell before the apply: 1
    type("Text6", "-301"); // below minus the corrected width: 0
    click(dialog->applyButton());

    EXPECT_EQ(boxText("Text1"), "2.7");
    EXPECT_EQ(boxText("Text3"), "300");
    EXPECT_EQ(boxText("Text5"), "1");
    EXPECT_EQ(boxText("Text6"), "0");
    EXPECT_EQ(*c.q.Cols(), 3);
    EXPECT_EQ(*c.q.ColWidth(), 300);
    EXPECT_EQ(*c.q.Value(), 1);
    EXPECT_EQ(*c.q.X_Distance(), 0);
    const auto log = c.site.take();
    EXPECT_NE(std::find(log.begin(), log.end(), "changed Cols"), log.end());
    EXPECT_TRUE(dialog->messageLabel()->text().isEmpty());
    // The page stays marked changed, as it was.
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
}

TEST_F(PageDialog, ApplyIsEnabledOnceThePageIsMarkedChanged) {
    dialog = std::make_unique<PropertyDialog>(page);
    dialog->show();
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
    // Typing into a box is a Change, which marks the page changed.
    QTest::keyClicks(widget<QLineEdit>("Text2"), "0");
    EXPECT_TRUE(page.page().Changed());
    EXPECT_TRUE(dialog->applyButton()->isEnabled());
}

TEST_F(PageDialog, OkAppliesAndClosesCancelClosesWithoutApplying) {
    open(1, 1, "RadioButton;");
    type("Text2", "2");
    click(dialog->okButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(*c.q.Rows(), 2);

    dialog->show();
    type("Text2", "5");
    click(dialog->cancelButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(*c.q.Rows(), 2);
}

TEST_F(PageDialog, FailedWriteIsShownAndTheDialogStaysOpen) {
    open(1, 1, "RadioButton;");
    type("Text1", "32768"); // passes the check, overflows the 16-bit property
    click(dialog->okButton());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->messageLabel()->text().contains("error 6"))
        << dialog->messageLabel()->text().toStdString();
    EXPECT_EQ(*c.q.Cols(), 1);
}

TEST_F(PageDialog, ClickedCheckBoxWritesAutoAlign) {
    open(1, 1, "RadioButton;");
    auto* box = widget<QCheckBox>("Check1");
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    click(box);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(page.Check1().Value(), 1);
    click(dialog->applyButton());
    EXPECT_EQ(*c.q.AutoAlign(), host::kTrue);
    // A greyed box (set by the page) also writes True; a person's click then ticks it.
    ASSERT_TRUE(page.SetCheck(2).ok());
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    click(box);
    EXPECT_EQ(page.Check1().Value(), 1);
}

// The picture a button shows in its current state.
QImage shown(QPushButton* b) {
    const QIcon::Mode mode = b->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    return b->icon().pixmap(b->iconSize(), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage picture(host::Picture p) {
    return resources::image(p).convertToFormat(QImage::Format_ARGB32);
}

TEST_F(PageDialog, ColumnButtonsMoveBetweenListsAndShowRedWhenEnabledBlueWhenDisabled) {
    open(1, 3, "A;B;C;");
    auto* next = widget<QPushButton>("Command1");
    auto* previous = widget<QPushButton>("Command2");
    auto* title = widget<QLabel>("Label7");
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->text(), "Column 1");
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(shown(next), picture(host::Picture::ArrowNextRed));
    EXPECT_EQ(shown(previous), picture(host::Picture::ArrowPrevBlue));

    click(next);
    click(next);
    EXPECT_EQ(title->text(), "Column 3");
    EXPECT_FALSE(list(0)->isVisible());
    EXPECT_TRUE(list(2)->isVisible());
    EXPECT_EQ(list(2)->topLevelItem(0)->text(0), "C");
    EXPECT_EQ(shown(next), picture(host::Picture::ArrowNextBlue));
    EXPECT_EQ(shown(previous), picture(host::Picture::ArrowPrevRed));
}

// The lists keep their rows across applies: fewer rows, more rows, a changed caption.
TEST_F(PageDialog, ListsFollowTheGridAcrossApplies) {
    open(3, 1, "a;b;c;");
    auto texts = [this] {
        QStringList t;
        for (int i = 0; i < list(0)->topLevelItemCount(); ++i)
            t << list(0)->topLevelItem(i)->text(0);
        return t;
    };
    EXPECT_EQ(texts(), QStringList({"a", "b", "c"}));
    type("Text2", "2");
    click(dialog->applyButton());
    EXPECT_EQ(texts(), QStringList({"a", "b"}));
    ASSERT_TRUE(c.q.SetCaptionNames("a;\u00e9x;c;d;").ok());
    type("Text2", "4");
    click(dialog->applyButton());
    EXPECT_EQ(texts(), QStringList({"a", QString::fromUtf8("\u00e9x"), "c", "d"}));
}

TEST_F(PageDialog, ChildrenSitAtTheirTwipPositions) {
    open(1, 1, "RadioButton;");
    auto* frame = widget<QGroupBox>("Frame1");
    auto* box = widget<QLineEdit>("Text1");
    EXPECT_EQ(frame->title(), "Settings");
    EXPECT_EQ(frame->geometry(), QRect(8, 4, 305, 113)); // 120, 60, 4575 x 1700
    EXPECT_EQ(box->parentWidget(), frame);
    EXPECT_EQ(box->geometry(), QRect(87, 13, 57, 19)); // 1300, 200, 855 x 285
    EXPECT_EQ(dialog->windowTitle(), "Quorvel Properties");
}

class PageListEditing : public PageDialog {
protected:
    void SetUp() override {
        open(2, 2, "A;B;C;D;");
        lv = list(0);
        ASSERT_NE(lv, nullptr);
        ASSERT_EQ(lv->topLevelItemCount(), 2);
        // Nothing pending, so that the edit below shows whether it marks the page changed.
        page.page().SetChanged(false);
        lv->setFocus();
        // The designer clicks the second caption of the first column ("C").
        click(lv->viewport(), lv->visualItemRect(lv->topLevelItem(1)).center());
        ASSERT_EQ(lv->list().SelectedIndex(), 2);
        c.site.take();
    }
    QLineEdit* editor() { return qobject_cast<QLineEdit*>(lv->editor()); }
    ListViewWidget* lv = nullptr;
};

TEST_F(PageListEditing, CommittedEditReachesCaptionNamesWithSemicolonsAsBlanks) {
    QTest::keyClick(lv, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "C");
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), "x;y");
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits an edit from its event loop

    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(*c.q.CaptionNames(), "A;B;x y;D;");
    EXPECT_EQ(*c.q.ItemCaptions(3), "x y");
    EXPECT_EQ(c.q.Label1()[2].Caption(), "x y");
    EXPECT_EQ(lv->topLevelItem(1)->text(0), "x y");
    // The edit is written at once and does not mark the page changed.
    EXPECT_FALSE(page.page().Changed());
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
}

TEST_F(PageListEditing, EscapeEndsTheEditWithoutWriting) {
    QTest::keyClick(lv, Qt::Key_Z); // any other key starts editing too
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "zzz");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(*c.q.CaptionNames(), "A;B;C;D;");
    EXPECT_EQ(lv->topLevelItem(1)->text(0), "C");
    EXPECT_TRUE(c.site.take().empty());
}

TEST_F(PageListEditing, KeysReachThePageFirstAndStillMoveTheList) {
    // Up moves the selection by one row: the page lets it through, the list moves once.
    QTest::keyClick(lv, Qt::Key_Up);
    EXPECT_EQ(lv->list().SelectedIndex(), 1);
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(0));
    EXPECT_EQ(editor(), nullptr);
    // Right: the page shows the next column.
    QTest::keyClick(lv, Qt::Key_Right);
    EXPECT_EQ(page.CurrentColumn(), 1);
    EXPECT_EQ(widget<QLabel>("Label7")->text(), "Column 2");
    EXPECT_TRUE(list(1)->isVisible());
    EXPECT_FALSE(lv->isVisible());
    EXPECT_EQ(list(1)->topLevelItem(1)->text(0), "D");
}

} // namespace
} // namespace quorvel::formtest
