// The designer at work, through real Qt events: every edit undone and redone gives back the
// saved form byte for byte; the clipboard between two windows; the grid; the typed editors of
// the property list; the caption warning; recent files and the window's geometry.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include "../support/when_modal.h"
#include "form_clipboard.h"
#include "form_window.h"
#include "formfile/bagjson.h"
#include "host/dispatch.h"
#include "model/properties.h"
#include "property_editors.h"
#include "property_sheet.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "sample_form.h"
#include "support.h"

namespace quorvel::formtest {
namespace {

using form::CanvasControl;
using form::FormCanvas;
using form::FormWindow;

using testsupport::whenModal;

// Drives a form window with mouse, key and menu events and checks the outcome on the control's
// properties, on the undo stack and in the serialized form. SetUp gives each test a fresh window
// on the sample form. Clicks go to the canvas overlay above the controls and select what the
// property sheet then shows, so a control has to be selected before its row's editor is fetched. A
// dialog is worked by a whenModal callback, which has to be registered before the action that
// opens the dialog.
class Designer : public ::testing::Test {
public:
    void SetUp() override { window = open(form::sampleForm()); }
    // The window comes back shown and waited for, because the events sent to it need a laid-out,
    // visible window. The caller owns it, so a test can keep a second window beside the fixture's,
    // or assign it to `window`, which destroys the previous one. The wait uses EXPECT because
    // ASSERT returns without a value and would not compile in a function that returns one.
    static std::unique_ptr<FormWindow> open(formfile::Form f) {
        auto w = std::make_unique<FormWindow>(std::move(f), QString(), true);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    FormCanvas& canvas() { return window->canvas(); }
    QWidget* overlay() { return canvas().overlay(); }
    // The name has to be on the canvas, since the result is dereferenced. Don't hold the reference
    // across an undo or redo: such a step can replace the control by a new object, so ask by name
    // again afterwards.
    CanvasControl& control(const char* name) {
        CanvasControl* c = canvas().find(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // The overlay and the control widgets are siblings, so the control's geometry serves as a
    // point on the overlay. Where controls overlap, the click hits the topmost one; select with
    // setSelection there. With Ctrl as modifier the control joins the selection instead of
    // replacing it.
    void designClick(CanvasControl& c, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseClick(overlay(), Qt::LeftButton, m, c.widget().geometry().center());
    }
    // Sends press, a move to the half-way point, a move to the end, and release, so the canvas
    // sees a drag under way before it arrives. From (100, 100) to (140, 124) the first move goes
    // to (120, 112).
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(overlay(), Qt::LeftButton, m, from);
        QTest::mouseMove(overlay(), from + (to - from) / 2);
        // QTest::mouseMove takes no modifiers, so the last move is built by hand with the left
        // button held and `m` set. Otherwise a drag with Alt would reach its end point without
        // Alt. sendEvent delivers it at once, before the release.
        QMouseEvent move(QEvent::MouseMove, to, overlay()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, m);
        QApplication::sendEvent(overlay(), &move);
        QTest::mouseRelease(overlay(), Qt::LeftButton, m, to);
    }
    // The form as Save writes it.
    std::string saved() { return formfile::serialize(window->currentForm()); }
    // A key of the window's menus (the shortcuts reach the window's actions).
    void shortcut(QKeySequence keys, FormWindow* w = nullptr) {
        if (w == nullptr) w = window.get();
        // Qt matches a window's shortcuts while that window is active. With two windows open, keys
        // sent without this activation and wait could miss the window that is meant.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keySequence(w->canvas().overlay(), keys);
        QApplication::processEvents();
    }
    form::PropertySheet& sheet() { return window->propertySheet(); }
    // The row has to exist for the current selection, and its editor has to be a W itself. The
    // Caption and CaptionNames rows of a control have a container instead, whose line or button is
    // found with findChild on sheet().editor(); the form's own Caption row is a plain line edit.
    template <class W> W* editor(const char* name) {
        auto* w = qobject_cast<W*>(sheet().editor(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Ctrl+A selects the old number so that the typed one replaces it: "3" typed into a box
    // showing 2 gives 3, not 23 or 32. Return commits the value.
    void typeInto(QSpinBox* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::unique_ptr<FormWindow> window;
};

// Each kind of edit, made as a person makes it; undone and redone with the keys.
TEST_F(Designer, EveryEditUndoneAndRedoneGivesBackTheFormByteForByte) {
    // Each entry is a label for the trace and a function that has to leave exactly one step on the
    // undo stack; selecting and copying add none. The functions take the fixture as an argument
    // instead of capturing a window, because the loop below opens a new window before it calls
    // each of them.
    const std::vector<std::pair<const char*, std::function<void(Designer&)>>> edits = {
        {"number typed",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             d.typeInto(d.editor<QSpinBox>("ColWidth"), "1500");
         }},
        {"check box",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             click(d.editor<QCheckBox>("AutoAlign"));
         }},
        {"drop-down",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             auto* combo = d.editor<QComboBox>("BorderStyle");
             combo->setFocus();
             QTest::keyClick(combo, Qt::Key_Up); // 1 - Fixed Single to 0 - None
         }},
        {"caption typed",
         [](Designer& d) {
             d.designClick(d.control("Extras"));
             auto* line = d.sheet().editor("Caption")->findChild<QLineEdit*>("text");
             line->setFocus();
             QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(line, "More");
             QTest::keyClick(line, Qt::Key_Return);
         }},
        {"move",
         [](Designer& d) {
             const QPoint at = d.control("Size").widget().geometry().center();
             d.drag(at, at + QPoint(40, 24));
         }},
        {"resize",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             // The drag starts at the last pixel inside the selected control, its corner, and so
             // resizes it; begun at the centre it would move it. 32 and 16 pixels are 480 and 240
             // twips, whole steps of the 120 twip grid.
             const QPoint corner = d.control("Size").widget().geometry().bottomRight();
             d.drag(corner, corner + QPoint(32, 16));
         }},
        {"keyboard move",
         [](Designer& d) {
             d.designClick(d.control("Extras"));
             // Two grid steps and one single-pixel step, yet the loop expects one entry on the
             // stack: successive key moves of the same selection are merged.
             QTest::keyClick(d.overlay(), Qt::Key_Right);
             QTest::keyClick(d.overlay(), Qt::Key_Right);
             QTest::keyClick(d.overlay(), Qt::Key_Down, Qt::ControlModifier);
         }},
        {"add", [](Designer& d) { d.shortcut(QKeySequence(Qt::CTRL | Qt::Key_I)); }},
        {"delete",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             d.designClick(d.control("Locked"), Qt::ControlModifier);
             QTest::keyClick(d.overlay(), Qt::Key_Delete);
         }},
        {"paste",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             d.shortcut(QKeySequence::Copy);
             d.shortcut(QKeySequence::Paste);
         }},
        {"to front",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             d.shortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
         }},
        {"page apply",
         [](Designer& d) {
             d.designClick(d.control("Extras"));
             whenModal([](QWidget* modal) {
                 auto* dialog = dynamic_cast<qt::page::PropertyDialog*>(modal);
                 auto* rows = qobject_cast<QLineEdit*>(dialog->surfaceWidget().widget("Text2"));
                 QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(rows, "4");
                 // Apply writes the new row count to the control and makes the undo step. Cancel
                 // then closes the page without taking back what was applied, so the form still
                 // differs and the stack still holds one step.
                 click(dialog->applyButton());
                 click(dialog->cancelButton());
             });
             d.window->showProperties();
         }},
        {"page caption edit",
         [](Designer& d) {
             d.designClick(d.control("Size"));
             whenModal([](QWidget* modal) {
                 auto* dialog = dynamic_cast<qt::page::PropertyDialog*>(modal);
                 auto* lv = dynamic_cast<qt::page::ListViewWidget*>(
                     dialog->surfaceWidget().widget("lvw", 0));
                 lv->setFocus();
                 // The list shows one item per row of the grid, so item 1 is the second row, and
                 // F2 edits its first column. With three columns that is caption 1 * 3 + 0 = 3,
                 // counted from 0: X-Large becomes Tiny in the list expected below.
                 click(lv->viewport(), lv->visualItemRect(lv->topLevelItem(1)).center());
                 QTest::keyClick(lv, Qt::Key_F2);
                 auto* editor = qobject_cast<QLineEdit*>(lv->editor());
                 QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(editor, "Tiny");
                 QTest::keyClick(editor, Qt::Key_Return);
                 QCoreApplication::processEvents();
                 // Apply is not pressed in this case: the caption edit has reached the control by
                 // the time its line is committed, and Cancel leaves it there.
                 click(dialog->cancelButton());
             });
             d.window->showProperties();
             EXPECT_EQ(*d.control("Size").control().CaptionNames(),
                       "Small;Medium;Large;Tiny;XX-Large;3X-Large;");
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        // A new window starts with an empty history, so the count of 1 below belongs to this edit
        // alone.
        window = open(form::sampleForm());
        const std::string before = saved();
        edit(*this);
        const std::string after = saved();
        // Guards the comparisons that follow: an edit that did nothing would leave both texts
        // equal, and undo and redo would seem to work.
        ASSERT_NE(after, before);
        EXPECT_TRUE(window->isDirty());
        EXPECT_EQ(window->history().stack().count(), 1) << "one step";
        shortcut(QKeySequence::Undo);
        EXPECT_EQ(saved(), before);
        EXPECT_FALSE(window->isDirty()) << "back where it was opened";
        // Ctrl+Shift+Z and Ctrl+Y both redo. The undo between them gives the second one a step to
        // act on.
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        EXPECT_EQ(saved(), after);
        shortcut(QKeySequence::Undo);
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
        EXPECT_EQ(saved(), after);
        EXPECT_TRUE(window->isDirty());
    }
}

// The caption editor's table of the items' own state: shown as the control holds it, set,
// undone and redone as one step, saved and read back.
TEST_F(Designer, TheCaptionEditorSetsEachItemsOwnState) {
    using D = form::CaptionNamesDialog;
    // This reference is used up to the first undo, as the dialog changes the control in place.
    // After the undo the control is looked up by name again. Items are counted from 0, so item 5
    // is the sixth caption, 3X-Large.
    const Quorvel& size = control("Size").control();
    // The sample's last size is sold out, and says so.
    EXPECT_EQ(size.ItemEnabled(5).value(), host::kFalse);
    EXPECT_EQ(size.ItemToolTip(5).value(), "Sold out until Monday");
    designClick(control("Size"));
    const std::string before = saved();
    whenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<D*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTableWidget* t = dialog->itemTable();
        ASSERT_EQ(t->rowCount(), 6);
        EXPECT_EQ(t->item(5, D::CaptionColumn)->text(), "3X-Large");
        EXPECT_EQ(t->item(5, D::EnabledColumn)->checkState(), Qt::Unchecked);
        EXPECT_EQ(t->item(5, D::ToolTipColumn)->text(), "Sold out until Monday");
        EXPECT_EQ(t->item(0, D::EnabledColumn)->checkState(), Qt::Checked);
        // A caption typed above shows in the table at once.
        dialog->editor()->setPlainText("Tiny\nMedium\nLarge\nX-Large\nXX-Large\n3X-Large\n");
        // The text keeps six lines, so each table row stays with its item and row 5 still holds
        // its tool tip. The newline at the end closes the sixth caption and does not begin a
        // seventh.
        EXPECT_EQ(t->item(0, D::CaptionColumn)->text(), "Tiny");
        t->item(1, D::ShownColumn)->setCheckState(Qt::Unchecked);
        // The tool tip typed into its cell, as a person edits it, still open when OK is pressed.
        t->setFocus();
        t->setCurrentCell(0, D::ToolTipColumn);
        t->editItem(t->item(0, D::ToolTipColumn));
        auto* line = t->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, "Fits a child");
        // Return closes the cell's line edit and hands its text to the table item. The cells below
        // are set on their items directly, without an editor.
        QTest::keyClick(line, Qt::Key_Return);
        t->item(2, D::HelpTextColumn)->setText("Ordered by the dozen");
        t->item(5, D::EnabledColumn)->setCheckState(Qt::Checked);
        dialog->accept();
    });
    click(sheet().editor("CaptionNames")->findChild<QToolButton*>("more"));
    EXPECT_EQ(size.ItemVisible(1).value(), host::kFalse);
    EXPECT_EQ(size.ItemToolTip(0).value(), "Fits a child");
    EXPECT_EQ(size.ItemHelpText(2).value(), "Ordered by the dozen");
    EXPECT_EQ(size.ItemEnabled(5).value(), host::kTrue);
    EXPECT_EQ(size.ItemToolTip(5).value(), "Sold out until Monday");
    EXPECT_EQ(*size.CaptionNames(), "Tiny;Medium;Large;X-Large;XX-Large;3X-Large;");
    const std::string after = saved();
    // Five changes are made in the dialog: a caption, a hidden item, a tool tip, a help text and
    // an enabled item. They have to land as one command, or the single undo below would bring back
    // only part of the form.
    EXPECT_EQ(window->history().stack().count(), 1) << "one step for the whole dialog";
    window->undo();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(control("Size").control().ItemVisible(1).value(), host::kTrue);
    EXPECT_EQ(control("Size").control().ItemEnabled(5).value(), host::kFalse);
    window->redo();
    EXPECT_EQ(saved(), after);

    // Saved and opened again: the same state.
    QTemporaryDir dir;
    const QString path = dir.filePath("items.json");
    ASSERT_TRUE(window->saveTo(path));
    // The sample is opened first, so the window no longer holds the edited control and the values
    // checked below can only come from the file.
    window = open(form::sampleForm());
    ASSERT_TRUE(window->openFile(path));
    const Quorvel& read = control("Size").control();
    EXPECT_EQ(read.ItemVisible(1).value(), host::kFalse);
    EXPECT_EQ(read.ItemToolTip(0).value(), "Fits a child");
    EXPECT_EQ(read.ItemHelpText(2).value(), "Ordered by the dozen");
    EXPECT_EQ(read.ItemEnabled(5).value(), host::kTrue);
    EXPECT_EQ(saved(), after);

    // Cancelled, the dialog changes nothing.
    designClick(control("Size"));
    whenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<D*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->itemTable()->item(0, D::EnabledColumn)->setCheckState(Qt::Unchecked);
        dialog->reject();
    });
    click(sheet().editor("CaptionNames")->findChild<QToolButton*>("more"));
    EXPECT_EQ(read.ItemEnabled(0).value(), host::kTrue);
    EXPECT_EQ(saved(), after);
}

// The clean state is a position in the undo stack, not its beginning. Setting Rows moves to
// position 1 and the save marks it. ColWidth moves to 2, dirty; one undo returns to 1, clean;
// another goes to 0, which is dirty although it is the form as first opened, because the file now
// holds position 1.
TEST_F(Designer, SavedStateIsTheCleanStateAndTheEditMenuNamesTheStep) {
    QTemporaryDir dir;
    const QString path = dir.filePath("form.json");
    designClick(control("Size"));
    typeInto(editor<QSpinBox>("Rows"), "3");
    ASSERT_TRUE(window->saveTo(path));
    EXPECT_FALSE(window->isDirty());
    typeInto(editor<QSpinBox>("ColWidth"), "1600");
    EXPECT_TRUE(window->isDirty());
    window->undo();
    EXPECT_FALSE(window->isDirty()); // the saved form again
    window->undo();
    EXPECT_TRUE(window->isDirty()); // before the save
    EXPECT_EQ(window->history().stack().redoText(), "Set Rows");
    window->redo();
    EXPECT_FALSE(window->isDirty());
}

TEST_F(Designer, CopiedControlsPasteIntoAnotherWindowWithFreshNamesInsideTheForm) {
    designClick(control("Size"));
    designClick(control("Extras"), Qt::ControlModifier);
    shortcut(QKeySequence::Copy);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(form::kFormMimeType));
    EXPECT_TRUE(data->text().contains("\"format\": \"quorvel-form\""))
        << data->text().toStdString();

    formfile::Form small;
    small.width = 6000;
    small.height = 3000;
    auto other = open(small);
    shortcut(QKeySequence::Paste, other.get());
    // A reference to the canvas's live list, not a copy: after the second paste it holds four
    // controls without being fetched again.
    const auto& pasted = other->canvas().controls();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->name(), "Size");
    EXPECT_EQ(pasted[1]->name(), "Extras");
    // The same settings as the originals.
    EXPECT_EQ(formfile::bagToJson(other->canvas().toFormControl(*pasted[0]).bag),
              formfile::bagToJson(canvas().toFormControl(control("Size")).bag));
    // Inside the smaller form, as one group.
    for (const auto& c : pasted) {
        const QRectF r = other->canvas().rectOf(*c);
        EXPECT_GE(r.left(), 0);
        EXPECT_GE(r.top(), 0);
        EXPECT_LE(r.bottom(), 3000);
        EXPECT_LE(r.right(), 6000);
    }
    // Pasted again: fresh names, offset so that the copy does not hide the first.
    shortcut(QKeySequence::Paste, other.get());
    ASSERT_EQ(pasted.size(), 4u);
    // A pasted control keeps its name while that is free in the target form, as in the first
    // paste. If it is taken, a number is added, starting at 1.
    EXPECT_EQ(pasted[2]->name(), "Size1");
    EXPECT_EQ(pasted[3]->name(), "Extras1");
    EXPECT_NE(pasted[2]->position(), pasted[0]->position());
    // A paste selects what it has just placed: two controls, not the four now on the form.
    EXPECT_EQ(other->canvas().selection().size(), 2u);

    // Cut takes them away; undo brings them back.
    shortcut(QKeySequence::Cut);
    // Cut went to the fixture's window, where Size and Extras are still selected from the start of
    // the test; the pastes went to the other window and left that selection alone.
    EXPECT_EQ(canvas().find("Size"), nullptr);
    shortcut(QKeySequence::Undo);
    EXPECT_NE(canvas().find("Size"), nullptr);
    // Duplicate within the form.
    designClick(control("Locked"));
    EXPECT_EQ(window->duplicateSelection(), 1);
    EXPECT_NE(canvas().find("Locked1"), nullptr);

    // A form file as plain text (from a text editor) pastes too; other text is refused.
    QApplication::clipboard()->setText(
        QString::fromStdString(formfile::serialize(window->currentForm())));
    // paste() returns how many controls it placed. Here it is five: the sample's four, with Size
    // and Extras back after the undo, and Locked1 from the duplicate.
    EXPECT_EQ(window->paste(), 5);
    QApplication::clipboard()->setText("hello");
    EXPECT_EQ(window->paste(), 0);
    EXPECT_EQ(window->lastMessage(), "Paste: the clipboard holds no controls");
    // So is more than a form holds, before anything is placed: the reader refuses it.
    formfile::Form many;
    // The bound is inclusive, so the loop makes one control more than the limit: 1001 for a
    // maximum of 1000.
    for (int i = 0; i <= FormWindow::kMaxControls; ++i) {
        formfile::FormControl c;
        c.name = "C" + std::to_string(i);
        many.controls.push_back(std::move(c));
    }
    QApplication::clipboard()->setMimeData(form::toMimeData(many));
    const size_t before = canvas().controls().size();
    // The whole clipboard is refused, not cut down to the first 1000: the result is 0 and the
    // canvas keeps the count it had.
    EXPECT_EQ(window->paste(), 0);
    EXPECT_EQ(canvas().controls().size(), before);
    EXPECT_EQ(window->lastMessage(),
              "Paste: clipboard: controls: 1001 controls; a form holds at most 1000");
}

TEST_F(Designer, MovesSnapToTheGridUnlessAltIsHeldAndStayInsideTheForm) {
    CanvasControl& c = control("Extras");
    const QPoint at = c.widget().geometry().center();
    // 13 and 5 pixels are 195 and 75 twips, neither a multiple of the 120 twip grid. From a place
    // on the grid, an unsnapped move would leave a remainder of 75 in both directions.
    drag(at, at + QPoint(13, 5));
    EXPECT_EQ(std::fmod(c.position().x(), 120.0), 0.0);
    EXPECT_EQ(std::fmod(c.position().y(), 120.0), 0.0);

    // Alt held: the pixels as dragged (13 and 5 pixels are 195 and 75 twips).
    const QPointF snapped = c.position();
    const QPoint here = c.widget().geometry().center();
    drag(here, here + QPoint(13, 5), Qt::AltModifier);
    EXPECT_EQ(c.position(), snapped + QPointF(195, 75));

    // Far beyond the form's edge: it stops at the edge.
    const QPoint now = c.widget().geometry().center();
    drag(now, now + QPoint(5000, 5000));
    const QRectF r = canvas().rectOf(c);
    EXPECT_DOUBLE_EQ(r.right(), canvas().formSize().width());
    EXPECT_DOUBLE_EQ(r.bottom(), canvas().formSize().height());
    drag(c.widget().geometry().center(), c.widget().geometry().center() - QPoint(9000, 9000));
    EXPECT_EQ(c.position(), QPointF(0, 0));

    // A control that grows stays inside: Alignment fits its grid (AutoAlign), so wider columns
    // make it wider than the room to its right.
    CanvasControl& align = control("Alignment");
    canvas().setSelection({&align});
    typeInto(editor<QSpinBox>("ColWidth"), "2400");
    // Of the form's 8040 twips, 3300 lie to the right of 4740. A control wider than that whose
    // right edge is still at the form's edge must have been shifted to the left.
    EXPECT_GT(align.control().userControl().Width(), 8040 - 4740);
    EXPECT_DOUBLE_EQ(canvas().rectOf(align).right(), canvas().formSize().width());
    canvas().setSelection({&c});

    // The keyboard: a grid step, Ctrl a pixel, never outside.
    QTest::keyClick(overlay(), Qt::Key_Right);
    EXPECT_EQ(c.position(), QPointF(120, 0));
    QTest::keyClick(overlay(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(c.position(), QPointF(120, 15));
    // From y = 15 a full grid step up would end at -105; the position is held at 0, and the next
    // press leaves it there.
    QTest::keyClick(overlay(), Qt::Key_Up);
    EXPECT_EQ(c.position(), QPointF(120, 0));
    QTest::keyClick(overlay(), Qt::Key_Up);
    EXPECT_EQ(c.position(), QPointF(120, 0));
    // Shift resizes: a grid step wider, a pixel lower with Ctrl.
    const QSizeF size = canvas().rectOf(c).size();
    QTest::keyClick(overlay(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(overlay(), Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
    // Right with Shift adds a grid step of 120 to the width; Up with Shift and Ctrl takes one
    // pixel, 15 twips, off the height.
    EXPECT_EQ(canvas().rectOf(c).size(), size + QSizeF(120, -15));
    // Key presses in a row are one step.
    EXPECT_EQ(window->history().stack().undoText(), "Resize");
    // The presses form two steps, as moves and resizes do not merge with each other. The first
    // undo takes back both resizes, the second all the key moves, which leaves Extras at (0, 0),
    // where the last drag put it. The drag itself stays, since the ColWidth edit lies between it
    // and the keys.
    window->undo();
    EXPECT_EQ(window->history().stack().undoText(), "Move");
    window->undo();
    // (an undone step reads its controls again: Extras is a new one)
    EXPECT_EQ(control("Extras").position(), QPointF(0, 0));
    EXPECT_EQ(canvas().rectOf(control("Extras")).size(), size);
}

TEST_F(Designer, AddPlacesInFreeSpaceAndAlignAndStackingFollowTheFirstSelected) {
    canvas().setFormSize({8040, 6000}); // room for three more
    std::vector<QRectF> taken;
    for (const auto& c : canvas().controls())
        taken.push_back(canvas().rectOf(*c));
    for (int i = 0; i < 3; ++i) {
        CanvasControl* added = window->addControl();
        ASSERT_NE(added, nullptr);
        const QRectF r = canvas().rectOf(*added);
        EXPECT_TRUE(QRectF({0, 0}, canvas().formSize()).contains(r));
        for (const QRectF& t : taken)
            EXPECT_FALSE(t.intersects(r)) << added->name().toStdString();
        // Each new rectangle joins the list, so a later control is also checked against the ones
        // added before it, not just against the sample's.
        taken.push_back(r);
    }

    designClick(control("Size"));
    designClick(control("Extras"), Qt::ControlModifier);
    designClick(control("Locked"), Qt::ControlModifier);
    // Size was clicked first, so it is the measure for the other two in each of the align calls.
    // The order of the clicks above matters.
    window->align(FormWindow::Align::Left);
    EXPECT_EQ(control("Extras").position().x(), control("Size").position().x());
    EXPECT_EQ(control("Locked").position().x(), control("Size").position().x());
    window->align(FormWindow::Align::Bottom);
    EXPECT_EQ(canvas().rectOf(control("Extras")).bottom(),
              canvas().rectOf(control("Size")).bottom());
    window->align(FormWindow::Align::Width);
    EXPECT_EQ(control("Locked").control().userControl().Width(),
              control("Size").control().userControl().Width());

    // Front and back: the form's order is the stacking order.
    // (aligned, the controls overlap: a click would hit the topmost)
    canvas().setSelection({&control("Size")});
    window->bringToFront();
    EXPECT_EQ(canvas().controls().back()->name(), "Size");
    {
        // Qt keeps a widget's child widgets in stacking order, the last one on top, so positions
        // in this list tell which control covers which.
        const QObjectList stack = overlay()->parentWidget()->children();
        EXPECT_GT(stack.indexOf(&control("Size").widget()),
                  stack.indexOf(&control("Extras").widget()));
    }
    window->sendToBack();
    EXPECT_EQ(canvas().controls().front()->name(), "Size");
    // Taken anew after sendToBack(), because the earlier list is a copy from before the order
    // changed.
    const QObjectList stack = overlay()->parentWidget()->children();
    EXPECT_LT(stack.indexOf(&control("Size").widget()), stack.indexOf(&control("Extras").widget()));
    EXPECT_EQ(stack.indexOf(overlay()), stack.size() - 1); // the overlay stays on top
}

TEST_F(Designer, TypedEditorsKeepWhatTheControlTakes) {
    designClick(control("Size"));
    // Booleans are check boxes.
    auto* autoAlign = editor<QCheckBox>("AutoAlign");
    click(autoAlign);
    EXPECT_EQ(*control("Size").control().AutoAlign(), host::kTrue);
    // Drop-downs with names.
    auto* border = editor<QComboBox>("BorderStyle");
    ASSERT_EQ(border->count(), 2);
    EXPECT_EQ(border->itemText(0), "0 - None");
    EXPECT_EQ(editor<QComboBox>("Appearance")->itemText(1), "1 - 3D");
    // A system colour chosen by name stays a system colour.
    auto* fore = editor<form::ColorButton>("ForeColor");
    QMenu* system = fore->menu()->findChild<QMenu*>("systemColors");
    ASSERT_NE(system, nullptr);
    QAction* face = nullptr;
    for (QAction* a : system->actions())
        if (a->text() == "0x8000000F Button Face") face = a;
    ASSERT_NE(face, nullptr);
    face->trigger();
    EXPECT_EQ(*control("Size").control().ForeColor(), 0x8000000Fu);
    EXPECT_EQ(fore->text(), "0x8000000F Button Face");
    // Any other colour through the colour dialog, as an RGB value.
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    fore->menu()->findChild<QAction*>("otherColor")->trigger();
    EXPECT_EQ(*control("Size").control().ForeColor(), 0x00563412u);
    // The font through QFontDialog.
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QFont f = dialog->currentFont();
        f.setPointSize(14);
        dialog->setCurrentFont(f);
        dialog->accept();
    });
    click(editor<form::FontButton>("Font"));
    auto font = control("Size").control().FontValue();
    ASSERT_TRUE(font.ok());
    EXPECT_EQ(font->size, 14);
    // Numbers stay within what the control keeps.
    auto* cols = editor<QSpinBox>("Cols");
    EXPECT_EQ(cols->minimum(), 1);
    EXPECT_EQ(cols->maximum(), 10000);
    EXPECT_EQ(editor<QSpinBox>("ColWidth")->minimum(), 300);
    // A grid wider than 32767 twips (200 columns of 1380) is refused: the old value stays, and
    // why is said.
    typeInto(editor<QSpinBox>("Rows"), "100");
    typeInto(cols, "200");
    EXPECT_EQ(window->lastMessage(), "Cols: 6: overflow");
    EXPECT_EQ(*control("Size").control().Cols(), 3);
    EXPECT_EQ(editor<QSpinBox>("Cols")->value(), 3);
    window->undo(); // Rows back to 2
    EXPECT_EQ(*control("Size").control().Rows(), 2);

    // The caption list, one caption a line.
    whenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<form::CaptionNamesDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->editor()->toPlainText().split('\n').size(), 6);
        dialog->editor()->setPlainText("A\nB;b\nC\nD\nE\nF\n");
        dialog->accept();
    });
    click(sheet().editor("CaptionNames")->findChild<QToolButton*>("more"));
    EXPECT_EQ(*control("Size").control().CaptionNames(), "A;B b;C;D;E;F;");
    EXPECT_EQ(control("Size").control().Label1()[1].Caption(), "B b"); // shown at once

    // Name, place and size.
    auto* name = editor<QLineEdit>("(Name)");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, "Extras");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(window->lastMessage(), "(Name): 380: invalid property value"); // taken
    EXPECT_EQ(name->text(), "Size");
    EXPECT_TRUE(sheet().edit("(Name)", "Shirt").ok());
    EXPECT_EQ(control("Shirt").name(), "Shirt");
    typeInto(editor<QSpinBox>("Left"), "240");
    EXPECT_EQ(control("Shirt").position().x(), 240);
    typeInto(editor<QSpinBox>("Width"), "3000");
    EXPECT_EQ(control("Shirt").control().userControl().Width(), 3000);

    // Nothing selected: the form's caption and size.
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(canvas().selection().empty());
    auto* caption = editor<QLineEdit>("Caption");
    caption->setFocus();
    QTest::keyClicks(caption, "!");
    QTest::keyClick(caption, Qt::Key_Return);
    EXPECT_TRUE(canvas().caption().endsWith("!"));
    EXPECT_TRUE(window->windowTitle().contains(canvas().caption()));
    typeInto(editor<QSpinBox>("Height"), "6000");
    EXPECT_EQ(canvas().formSize().height(), 6000);

    // The form's look: every control follows, the file keeps it, undo takes it back.
    auto* look = editor<QComboBox>("Look");
    EXPECT_EQ(look->currentText(), "Classic");
    look->setFocus();
    QTest::keyClick(look, Qt::Key_Down);
    EXPECT_EQ(canvas().look(), formfile::Look::Native);
    EXPECT_EQ(control("Extras").widget().look(), QuorvelWidget::Look::Native);
    EXPECT_EQ(window->currentForm().look, formfile::Look::Native);
    window->undo();
    EXPECT_EQ(control("Extras").widget().look(), QuorvelWidget::Look::Classic);
    // The undo selects the controls the look resized (an auto-aligned grid takes the style's
    // cells): with none selected, the form's rows again.
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_NE(editor<QComboBox>("Look"), nullptr);
    EXPECT_EQ(editor<QComboBox>("Look")->currentText(), "Classic");
}

// A change that reaches a control by another way (the property page, a method) and takes
// the form past its cells is undone when the step would be taken, and said why.
// Every number row offers the property table's range and every drop-down the table's named
// values, in order, each carrying its value.
TEST_F(Designer, TheSheetOffersWhatThePropertyTableSays) {
    designClick(control("Size"));
    int numbers = 0, dropDowns = 0;
    for (const Property& p : quorvelProperties()) {
        if (p.type != host::MemberType::Integer) continue;
        const std::string name(p.name);
        SCOPED_TRACE(name);
        QWidget* w = sheet().editor(QString::fromStdString(name));
        if (p.values.empty()) {
            auto* spin = qobject_cast<QSpinBox*>(w);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->minimum(), p.range.least);
            EXPECT_EQ(spin->maximum(), p.range.most);
            ++numbers;
            continue;
        }
        auto* combo = qobject_cast<QComboBox*>(w);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), static_cast<int>(p.values.size()));
        for (int i = 0; i < combo->count(); ++i) {
            const NamedValue& v = p.values[static_cast<size_t>(i)];
            EXPECT_EQ(combo->itemText(i).toStdString(),
                      std::to_string(v.value) + " - " + std::string(v.name));
            EXPECT_EQ(combo->itemData(i).toInt(), v.value);
        }
        ++dropDowns;
    }
    // Cols, Rows, ColWidth, RowHeight, Value, X_Distance, Y_Distance, Left_Title, ClearValueKey;
    // BorderStyle, Appearance.
    EXPECT_EQ(numbers, 9);
    EXPECT_EQ(dropDowns, 2);
}

TEST_F(Designer, AChangeThatTakesTheFormPastItsCellsByAnyWayIsUndone) {
    formfile::Form f;
    f.width = 7200;
    f.height = 3600;
    for (int i = 0; i < 6; ++i) { // 181 x 181: 32,761 cells each, beyond what one lays out
        formfile::FormControl big{"Big" + std::to_string(i), 240.0f + 120 * i, 240, 2100, 645, {}};
        big.bag.set("Rows", host::Variant::integer(181));
        big.bag.set("Cols", host::Variant::integer(181));
        f.controls.push_back(big);
    }
    formfile::FormControl small{"Small", 3600, 2400, 2100, 645, {}};
    small.bag.set("Rows", host::Variant::integer(101));
    small.bag.set("ColWidth", host::Variant::integer(500));
    f.controls.push_back(small);
    window = open(f);
    const std::string before = saved();
    // 196,566 + 101 x 40 = 200,606 cells.
    ASSERT_TRUE(
        host::putByName(control("Small").control(), "Cols", host::Variant::integer(40)).ok());
    QApplication::processEvents();
    EXPECT_EQ(*control("Small").control().Cols(), 1);
    EXPECT_EQ(saved(), before);
    EXPECT_FALSE(window->history().stack().canUndo());
    EXPECT_EQ(
        window->lastMessage(),
        "The form would hold 200606 cells; a form holds at most 200000: the change is undone");
    // Up to the cells exactly is an edit like any other.
    ASSERT_TRUE(
        host::putByName(control("Small").control(), "Cols", host::Variant::integer(34)).ok());
    QApplication::processEvents();
    EXPECT_EQ(*control("Small").control().Cols(), 34);
    EXPECT_TRUE(window->history().stack().canUndo());
}

// The history's steps share the controls they hold alike, so a step costs what it changed; past
// its bound in bytes the oldest steps go, and the saved state with them.
class History : public Designer {
public:
    void SetUp() override {
        formfile::Form f;
        f.width = 7200;
        f.height = 3600;
        formfile::FormControl big{"Big", 120, 120, 2100, 645, {}};
        big.bag.set("CaptionNames", host::Variant::string(std::string(512 * 1024, 'x') + ";"));
        f.controls.push_back(big);
        f.controls.push_back({"Small", 120, 1200, 2100, 645, {}});
        window = open(f);
    }
    void move(const char* name, double left) {
        canvas().setSelection({&control(name)});
        canvas().moveSelection(QPointF(left, 0) - control(name).position());
        emit canvas().edited("Move", {});
    }
    int undoable() { return window->history().stack().index(); }
};

TEST_F(History, AStepCostsTheControlsItChanged) {
    window->history().setMaxBytes(256 * 1024); // half of Big alone
    const std::string opened = saved();
    for (int k = 1; k <= 20; ++k)
        move("Small", 120.0 * k);
    EXPECT_EQ(undoable(), 20);
    EXPECT_LT(window->history().bytes(), std::size_t{256 * 1024});
    for (int k = 0; k < 20; ++k)
        window->undo();
    EXPECT_EQ(saved(), opened);
    EXPECT_FALSE(window->isDirty());
}

TEST_F(History, PastItsBoundTheOldestStepsGo) {
    window->history().setMaxBytes(1200 * 1024); // two moves of Big
    std::vector<std::string> after;
    for (int k = 1; k <= 5; ++k) {
        move("Big", 120.0 * k);
        after.push_back(saved());
    }
    ASSERT_EQ(undoable(), 2);
    window->undo();
    EXPECT_EQ(saved(), after[3]);
    window->undo();
    EXPECT_EQ(saved(), after[2]);
    EXPECT_FALSE(window->history().stack().canUndo());
    EXPECT_TRUE(window->isDirty()) << "the saved form is no longer in the history";
    window->redo();
    window->redo();
    EXPECT_EQ(saved(), after[4]);
    // A step of the small control after them costs little: the big steps go only as needed.
    move("Small", 600);
    EXPECT_EQ(undoable(), 3);
}

TEST_F(Designer, ShortCaptionListIsWarnedOfAndCompletedOnRequest) {
    designClick(control("Size"));
    EXPECT_TRUE(window->captionWarning()->isHidden());
    typeInto(editor<QSpinBox>("Rows"), "3"); // 6 captions for 9 cells
    ASSERT_FALSE(window->captionWarning()->isHidden());
    EXPECT_EQ(window->captionWarningControl(), &control("Size"));
    const QString text = window->captionWarning()->findChild<QLabel*>()->text();
    EXPECT_TRUE(text.contains("Size has 6 captions for its 9 cells")) << text.toStdString();
    EXPECT_TRUE(text.contains("error 5")) << text.toStdString();

    // Saved as it is, the control fails to read: the file opens, and says which and why.
    const formfile::Form broken = window->currentForm();
    auto reopened = open(broken);
    EXPECT_EQ(reopened->lastMessage(),
              "Size: error 5 (invalid procedure call or argument) reading its settings: its "
              "caption list holds fewer captions than its Rows x Cols cells");
    // A control that fails to read its settings is not dropped: the form keeps its number of
    // controls, Rows is still 3 and the warning is up in the new window as well.
    EXPECT_EQ(reopened->canvas().controls().size(), broken.controls.size());
    EXPECT_EQ(*reopened->canvas().find("Size")->control().Rows(), 3);
    EXPECT_FALSE(reopened->captionWarning()->isHidden());

    click(window->captionWarning()->findChild<QPushButton*>("addMissingCaptions"));
    const std::string list = *control("Size").control().CaptionNames();
    // Each caption ends with a semicolon, so nine of them mean nine captions, one for each of the
    // 3 x 3 cells. The three added ones go to the end and leave the first six as they were.
    EXPECT_EQ(std::count(list.begin(), list.end(), ';'), 9);
    EXPECT_TRUE(list.ends_with(";RadioButton;RadioButton;RadioButton;")) << list;
    EXPECT_TRUE(window->captionWarning()->isHidden());
    EXPECT_EQ(window->history().stack().undoText(), "Add the missing captions of Size");
}

TEST_F(Designer, SettingsTheControlDoesNotReadAreSavedAgainAsTheyWere) {
    formfile::Form f;
    formfile::FormControl c;
    c.name = "Newer";
    c.bag.set("Cols", host::Variant::integer(2));
    // Weight is the setting the control does not read. It is a single, and both its type and its
    // value have to come back unchanged.
    c.bag.set("Weight", host::Variant::single(0.1f));
    c.bag.set("CaptionNames", host::Variant::string("A;B;"));
    f.controls.push_back(c);
    window = open(f);
    designClick(control("Newer"));
    typeInto(editor<QSpinBox>("ColWidth"), "900");
    // Hides the fixture's saved() within this test and returns the bag by value. Keep the result
    // in a variable before holding a pointer from find(), as the next lines do.
    const auto saved = [&] { return window->currentForm().controls.front().bag; };
    const host::memory::Bag bag = saved();
    // Set as "Weight" and looked up as "weight": names in a bag are matched without regard to
    // case.
    const host::Variant* weight = bag.find("weight");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(*weight, host::Variant::single(0.1f));
    // Undone, redone and copied, it stays.
    window->undo();
    window->redo();
    EXPECT_NE(saved().find("Weight"), nullptr); // (the temporary lives to the statement's end)
    EXPECT_EQ(window->duplicateSelection(), 1);
    EXPECT_NE(window->currentForm().controls.back().bag.find("Weight"), nullptr);
}

TEST_F(Designer, RecentFilesAndTheWindowsGeometryAreRemembered) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.json");
    const QString b = dir.filePath("b.json");
    ASSERT_TRUE(window->saveTo(a));
    ASSERT_TRUE(window->saveTo(b));
    // The newest file comes first. Only the first two entries are compared, as the list may hold
    // more; opening a file that is already listed moves it to the front.
    EXPECT_EQ(window->recentFiles().mid(0, 2), (QStringList{b, a}));
    ASSERT_TRUE(window->openFile(a));
    EXPECT_EQ(window->recentFiles().front(), a);

    window->resize(700, 500);
    window->move(40, 30);
    // The form was just opened from its file and has no unsaved edits when the window closes. The
    // next window is made after that and has to come up with the size this one had.
    ASSERT_TRUE(window->close());
    auto next = open(form::sampleForm());
    EXPECT_EQ(next->size(), QSize(700, 500));
}

} // namespace
} // namespace quorvel::formtest
