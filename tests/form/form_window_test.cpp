// The Qt container: run mode and its event log, design mode (selection, the property list,
// moving and resizing, adding), the page and about dialogs from the designer, saving and
// reopening a form, and the question about unsaved changes.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include "../support/when_modal.h"
#include "automation/format.h"
#include "form_window.h"
#include "property_sheet.h"
#include "qt/page/modal_dialog.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qt_container.h"
#include "quorvel/version.h"
#include "sample_form.h"
#include "screenshots.h"
#include "support.h"

namespace quorvel::formtest {
namespace {

using form::CanvasControl;
using form::FormCanvas;
using form::FormWindow;

using testsupport::whenModal;

// Every property of a control, as the automation language prints it.
std::vector<std::string> properties(Quorvel& q) {
    std::vector<std::string> out;
    for (const host::MemberInfo& m : quorvelMembers()) {
        if (m.kind != host::MemberKind::Property) continue;
        auto v = host::getByName(q, m.name);
        out.push_back(std::string(m.name) + "=" +
                      (v.ok() ? automation::formatMember(*v, m.type) : "error"));
    }
    return out;
}

std::vector<std::string> shownCaptions(const Quorvel& q) {
    std::vector<std::string> out{q.Frame1().Caption()};
    for (int i = 0; i < q.Label1().UBoundPlusOne(); ++i)
        if (q.Label1().exists(i)) out.push_back(q.Label1()[i].Caption());
    return out;
}

class Window : public ::testing::Test {
protected:
    void open(bool design) {
        window = std::make_unique<FormWindow>(form::sampleForm(), QString(), design);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    FormCanvas& canvas() { return window->canvas(); }
    CanvasControl& control(const char* name) {
        CanvasControl* c = canvas().find(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // A designer's click on a control, on the design overlay.
    void designClick(CanvasControl& c, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseClick(canvas().overlay(), Qt::LeftButton, m, c.widget().geometry().center());
    }
    QStringList logLines() { return window->eventLog().toPlainText().split('\n'); }

    std::unique_ptr<FormWindow> window;
};

TEST_F(Window, RunModeLogsTheControlsEventsAsScriptLines) {
    open(false);
    EXPECT_FALSE(window->designMode());
    CanvasControl& size = control("Size");
    QuorvelWidget& w = size.widget();
    // Item 4 of the 2 x 3 grid ("XX-Large"), clicked by a person.
    click(&w, w.captionRect(4).center().toPoint());
    EXPECT_EQ(*size.control().Value(), 5);
    EXPECT_TRUE(logLines().contains("Size: event Click"))
        << window->eventLog().toPlainText().toStdString();

    // The disabled control takes no click.
    window->eventLog().clear();
    QuorvelWidget& locked = control("Locked").widget();
    click(&locked, locked.captionRect(1).center().toPoint());
    EXPECT_EQ(*control("Locked").control().Value(), 1);
    EXPECT_TRUE(window->eventLog().toPlainText().isEmpty());

    // The running form is loaded from the saved settings: what happens at run time is not
    // saved, and the design form does not see it.
    EXPECT_FALSE(window->isDirty());
    window->setDesignMode(true);
    EXPECT_EQ(*control("Size").control().Value(), 2);
}

// The event log was bounded by its lines only: each event of a control named with 100,000
// characters logged the whole name, 200 KB a line.
TEST_F(Window, ALongNameKeepsEachLogLineShort) {
    formfile::Form f = form::sampleForm();
    const QString name =
        QStringLiteral("Size") + QString(100000, QLatin1Char('n')) + QStringLiteral("End");
    ASSERT_EQ(f.controls[0].name, "Size"); // the 2 x 3 grid
    f.controls[0].name = name.toStdString();
    window = std::make_unique<FormWindow>(std::move(f), QString(), false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QuorvelWidget& w = control(name.toUtf8().constData()).widget();
    for (int item : {0, 3, 4})
        click(&w, w.captionRect(item).center().toPoint());
    int clicks = 0;
    for (const QString& line : logLines()) {
        EXPECT_LE(line.size(), form::kMaxLogLine);
        if (line.startsWith(QStringLiteral("Sizennn")) && line.endsWith("nnnEnd: event Click"))
            ++clicks;
    }
    EXPECT_EQ(clicks, 3) << logLines().join(QLatin1Char(0x0a)).left(3000).toStdString();
}

TEST(LogLine, AnOverlongLineKeepsItsStartAndEndAndWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    struct Row {
        const char* what;
        QString line;
        bool cut;
    };
    const Row rows[] = {
        {"short", QStringLiteral("Size: event Click"), false},
        {"at the limit", QString(form::kMaxLogLine, QLatin1Char('x')), false},
        {"one past it", QString(form::kMaxLogLine + 1, QLatin1Char('x')), true},
        {"pairs from the start", emoji.repeated(2000), true},
        {"pairs after one letter", QStringLiteral("a") + emoji.repeated(2000) + QStringLiteral("z"),
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString shown = form::logLine(r.line);
        if (!r.cut) {
            EXPECT_EQ(shown, r.line);
            continue;
        }
        EXPECT_LE(shown.size(), form::kMaxLogLine);
        EXPECT_GE(shown.size(), form::kMaxLogLine - 2);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(" \xE2\x80\xA6 ")));
        EXPECT_EQ(shown.front(), r.line.front());
        EXPECT_EQ(shown.back(), r.line.back());
        // No half of a pair is left: the text reads back from UTF-8 unchanged.
        EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown);
    }
}

TEST_F(Window, DesignSelectsWithCtrlAndEditsAllSelectedThroughThePropertyList) {
    open(true);
    form::PropertySheet& sheet = window->propertySheet();
    designClick(control("Size"));
    ASSERT_EQ(canvas().selection().size(), 1u);
    auto* caption = sheet.editor("Caption")->findChild<QLineEdit*>("text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "T-shirt size");
    designClick(control("Extras"), Qt::ControlModifier);
    ASSERT_EQ(canvas().selection().size(), 2u);

    // A number typed into its box goes to both controls.
    auto* colWidth = qobject_cast<QSpinBox*>(sheet.editor("ColWidth"));
    ASSERT_NE(colWidth, nullptr);
    colWidth->setFocus();
    QTest::keyClick(colWidth, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(colWidth, "1200");
    QTest::keyClick(colWidth, Qt::Key_Return);
    EXPECT_EQ(*control("Size").control().ColWidth(), 1200);
    EXPECT_EQ(*control("Extras").control().ColWidth(), 1200);
    EXPECT_TRUE(window->isDirty());
    EXPECT_TRUE(logLines().contains("Extras: changed ColWidth"));

    // A refused value is said in number and words, and the list shows what the control holds.
    EXPECT_EQ(sheet.edit("BorderStyle", "7").code(), 380);
    EXPECT_EQ(window->lastMessage(), "BorderStyle: 380: invalid property value");
    EXPECT_EQ(qobject_cast<QComboBox*>(sheet.editor("BorderStyle"))->currentText(),
              "1 - Fixed Single");
    // Literals for the other types.
    EXPECT_TRUE(sheet.edit("ForeColor", "0x000000FF").ok());
    EXPECT_EQ(*control("Size").control().ForeColor(), 0x000000FFu);
    EXPECT_EQ(qobject_cast<QToolButton*>(sheet.editor("ForeColor"))->text(), "0x000000FF");
    EXPECT_TRUE(sheet.edit("ClearValue", "True").ok());
    EXPECT_EQ(*control("Size").control().ClearValue(), host::kTrue);

    // Ctrl+click on a selected control takes it out.
    designClick(control("Size"), Qt::ControlModifier);
    ASSERT_EQ(canvas().selection().size(), 1u);
    EXPECT_EQ(canvas().selection().front()->name(), "Extras");
}

TEST_F(Window, PropertyListHoldsNamePlaceSizeAboutAndTheNineteenPropertiesInDeclaredOrder) {
    open(true);
    form::PropertySheet& sheet = window->propertySheet();
    // Nothing selected: the form's own caption and size.
    ASSERT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(sheet.item(0, 0)->text(), "Caption");
    EXPECT_EQ(sheet.item(3, 0)->text(), "Look");
    EXPECT_EQ(qobject_cast<QSpinBox*>(sheet.editor("Width"))->value(), canvas().formSize().width());
    designClick(control("Size"));
    ASSERT_EQ(sheet.rowCount(), 25);
    const char* const head[] = {"(Name)", "Left",    "Top",         "Width",
                                "Height", "(About)", "CaptionNames"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sheet.item(i, 0)->text(), head[i]);
    EXPECT_EQ(sheet.item(24, 0)->text(), "enabled");
    EXPECT_EQ(qobject_cast<QLineEdit*>(sheet.editor("(Name)"))->text(), "Size");
}

TEST_F(Window, DesignMovesAndResizesWithTheMouseOnTheGrid) {
    open(true);
    CanvasControl& c = control("Extras");
    const QPointF before = c.position();
    QWidget* overlay = canvas().overlay();
    const QPoint from = c.widget().geometry().center();
    QTest::mousePress(overlay, Qt::LeftButton, {}, from);
    QTest::mouseMove(overlay, from + QPoint(10, 4));
    QTest::mouseMove(overlay, from + QPoint(21, 10));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, from + QPoint(21, 10));
    // 21 x 10 pixels is 315 x 150 twips; the control lands on the nearest grid point.
    const auto grid = [](double v) { return std::round(v / 120) * 120; };
    EXPECT_EQ(c.position(), QPointF(grid(before.x() + 315), grid(before.y() + 150)));
    EXPECT_TRUE(window->isDirty());

    // The handle at the bottom-right corner resizes; the control's own size follows, and its
    // right edge lands on the grid.
    const float left = static_cast<float>(c.position().x());
    const float width = c.control().userControl().Width();
    const QPoint corner = c.widget().geometry().bottomRight();
    QTest::mousePress(overlay, Qt::LeftButton, {}, corner);
    QTest::mouseMove(overlay, corner + QPoint(5, 0));
    QTest::mouseMove(overlay, corner + QPoint(30, 0));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, corner + QPoint(30, 0));
    const float right = static_cast<float>(grid(left + width + 450));
    EXPECT_EQ(c.control().userControl().Width(), right - left);
    EXPECT_EQ(c.control().Frame1().Width(), right - left);
}

// A right-to-left window shows the form mirrored, as it lays out its other children: a
// control's Left counts from the form's right edge, and the mouse and the arrow keys work on what
// is shown. The form's coordinates stay as they are.
struct Direction {
    const char* name;
    Qt::LayoutDirection direction;
    // Pixel x of a control Left px from the form's edge and `width` px wide, on the 8040-twip
    // (536 px) sample form.
    int shownX(int left, int width) const {
        return direction == Qt::RightToLeft ? 536 - left - width : left;
    }
    // Pixels towards the form's far side from the edge Left counts from.
    int away(int pixels) const { return direction == Qt::RightToLeft ? -pixels : pixels; }
    friend void PrintTo(const Direction& d, std::ostream* os) { *os << d.name; }
};

class Directions : public Window, public ::testing::WithParamInterface<Direction> {
protected:
    // The direction changes with the window open: what is shown follows.
    void openIn(bool design) {
        open(design);
        window->setLayoutDirection(GetParam().direction);
        QCoreApplication::processEvents();
    }
};

TEST_P(Directions, TheRunningFormPlacesItsControlsFromItsLeadingEdge) {
    const Direction& d = GetParam();
    openIn(false);
    EXPECT_EQ(canvas().mirrored(), d.direction == Qt::RightToLeft);
    // Size: Left 240 twips (16 px), 4320 (288 px) wide; Locked: 3840 (256 px), 3060 (204 px).
    EXPECT_EQ(control("Size").widget().x(), d.shownX(16, 288));
    EXPECT_EQ(control("Locked").widget().x(), d.shownX(256, 204));
    EXPECT_EQ(control("Locked").widget().y(), 96);
    EXPECT_EQ(control("Locked").position(), QPointF(3840, 1440));
    // A wider form (9000 twips, 600 px): a mirrored form's controls keep their distance from
    // its right edge.
    canvas().setFormSize(QSizeF(9000, 2880));
    EXPECT_EQ(control("Locked").widget().x(),
              d.direction == Qt::RightToLeft ? 600 - 256 - 204 : 256);
}

TEST_P(Directions, DesignMovesAndResizesWhereTheMouseAndTheArrowsGo) {
    const Direction& d = GetParam();
    openIn(true);
    CanvasControl& c = control("Extras");
    // Left 240 twips (16 px), Top 1440 (96 px), 3300 (220 px) wide.
    EXPECT_EQ(c.widget().geometry(), QRect(d.shownX(16, 220), 96, 220, 73));
    QWidget* overlay = canvas().overlay();

    // 21 x 10 pixels away from the edge Left counts from: 315 x 150 twips, on the grid.
    const QPoint from = c.widget().geometry().center();
    const QPoint to = from + QPoint(d.away(21), 10);
    QTest::mousePress(overlay, Qt::LeftButton, {}, from);
    QTest::mouseMove(overlay, from + QPoint(d.away(10), 4));
    QTest::mouseMove(overlay, to);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
    EXPECT_EQ(c.position(), QPointF(600, 1560)); // 555 and 1590 to the 120-twip grid
    EXPECT_EQ(c.widget().x(), d.shownX(40, 220));

    // The handle sits at the bottom corner of the control's right edge in the form (its left
    // one on the screen when mirrored); 30 pixels further out, 450 twips, take that edge from
    // 3900 to 4350, 4320 on the grid.
    const QRect g = c.widget().geometry();
    const QPoint corner = d.direction == Qt::RightToLeft ? g.bottomLeft() : g.bottomRight();
    QTest::mousePress(overlay, Qt::LeftButton, {}, corner);
    QTest::mouseMove(overlay, corner + QPoint(d.away(5), 0));
    QTest::mouseMove(overlay, corner + QPoint(d.away(30), 0));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, corner + QPoint(d.away(30), 0));
    EXPECT_EQ(c.control().userControl().Width(), 4320 - 600);
    EXPECT_EQ(c.position().x(), 600);
    // 248 px wide: mirrored, it grew to the left and its right edge stayed.
    EXPECT_EQ(c.widget().x(), d.shownX(40, 248));

    // The left arrow moves it a grid step to the left on the screen: towards a mirrored form's
    // right edge, where its Left counts from, so its Left grows.
    overlay->setFocus();
    QTest::keyClick(overlay, Qt::Key_Left);
    EXPECT_EQ(c.position().x(), d.direction == Qt::RightToLeft ? 720 : 480);
    EXPECT_EQ(c.widget().x(), d.direction == Qt::RightToLeft ? 536 - 48 - 248 : 32);
    EXPECT_EQ(window->currentForm().controls[2].left, c.position().x());
}

INSTANTIATE_TEST_SUITE_P(Form, Directions,
                         ::testing::Values(Direction{"LeftToRight", Qt::LeftToRight},
                                           Direction{"RightToLeft", Qt::RightToLeft}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Window, AddedControlIsNewlyPlacedAtTheDesignSize) {
    open(true);
    CanvasControl& c = *window->addControl();
    EXPECT_EQ(c.name(), "Quorvel1");
    EXPECT_TRUE(c.widget().isVisible());
    EXPECT_EQ(c.control().userControl().Width(), kDesignWidth);
    EXPECT_EQ(c.control().userControl().Height(), kDesignHeight);
    // 2100 x 645 twips, the size a form file's control is made with too.
    EXPECT_EQ(kDesignWidth, 2100.0f);
    EXPECT_EQ(kDesignHeight, 645.0f);
    EXPECT_EQ(formfile::FormControl{}.width, kDesignWidth);
    EXPECT_EQ(formfile::FormControl{}.height, kDesignHeight);
    // Creation values, nothing read: no title.
    EXPECT_EQ(*c.control().Caption(), "");
    EXPECT_EQ(*c.control().CaptionNames(), "RadioButton;");
    ASSERT_EQ(canvas().selection().size(), 1u);
    EXPECT_EQ(canvas().selection().front(), &c);
    EXPECT_TRUE(window->isDirty());
    EXPECT_EQ(window->addControl()->name(), "Quorvel2");
}

TEST_F(Window, PropertiesOpensThePageForTheFirstSelectedControl) {
    open(true);
    designClick(control("Extras"));
    designClick(control("Size"), Qt::ControlModifier);
    bool seen = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<qt::page::PropertyDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        auto* rows = qobject_cast<QLineEdit*>(dialog->surfaceWidget().widget("Text2"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->text(), "3"); // Extras, selected first
        QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rows, "4");
        click(dialog->okButton());
    });
    window->showProperties();
    EXPECT_TRUE(seen);
    EXPECT_EQ(*control("Extras").control().Rows(), 4);
    EXPECT_EQ(*control("Size").control().Rows(), 2);
    EXPECT_TRUE(window->isDirty());
}

TEST_F(Window, AboutEntryShowsTheAboutBoxModally) {
    open(true);
    designClick(control("Size"));
    QString title;
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* about = dynamic_cast<qt::page::ModalDialog*>(modal);
        ASSERT_NE(about, nullptr);
        click(about->defaultButton());
    });
    // The property list's About entry.
    auto* entry = window->propertySheet().editor("(About)");
    ASSERT_NE(entry, nullptr);
    click(entry);
    EXPECT_EQ(title, "About Quorvel");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Window, SavedFormReopensWithTheSameControls) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("form.json");
    open(true);
    CanvasControl& added = *window->addControl();
    ASSERT_TRUE(window->propertySheet().edit("CaptionNames", "One;Two;").ok());
    ASSERT_TRUE(window->propertySheet().edit("Cols", "2").ok());
    ASSERT_TRUE(host::callByName(added.control(), "CaptionsEdit").ok());
    ASSERT_TRUE(window->saveTo(path));
    EXPECT_FALSE(window->isDirty());

    FormWindow reopened(formfile::load(path.toStdString()).value(), path, true);
    reopened.show();
    const auto& a = window->canvas().controls();
    const auto& b = reopened.canvas().controls();
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i]->name().toStdString());
        EXPECT_EQ(b[i]->name(), a[i]->name());
        EXPECT_EQ(b[i]->position(), a[i]->position());
        EXPECT_EQ(b[i]->widget().geometry(), a[i]->widget().geometry());
        EXPECT_EQ(properties(b[i]->control()), properties(a[i]->control()));
        EXPECT_EQ(shownCaptions(b[i]->control()), shownCaptions(a[i]->control()));
    }
    EXPECT_EQ(shownCaptions(b[4]->control()), (std::vector<std::string>{"", "One", "Two"}));
}

// A form opened in run mode was built twice, as the design form (with the undo history's copy of
// it) and as the running form: the design form now waits for design mode.
TEST_F(Window, AFormOpenedInRunModeIsBuiltOnce) {
    const auto canvases = [&] {
        QStringList names;
        for (const FormCanvas* c : window->findChildren<FormCanvas*>())
            names.append(c->objectName());
        names.sort();
        return names.join(',').toStdString();
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("form.json");
    open(false);
    EXPECT_EQ(canvases(), "runForm");
    EXPECT_FALSE(window->history().stack().canUndo());
    // Saved from run mode, the form is the one opened.
    ASSERT_TRUE(window->saveTo(path));
    EXPECT_EQ(formfile::serialize(formfile::load(path.toStdString()).value()),
              formfile::serialize(form::sampleForm()));
    EXPECT_EQ(canvases(), "runForm");

    // Design mode builds it, once: back in run mode and in design again, the design (and its
    // history) is where it was.
    window->setDesignMode(true);
    EXPECT_EQ(canvases(), "designForm");
    ASSERT_EQ(canvas().controls().size(), form::sampleForm().controls.size());
    EXPECT_FALSE(window->isDirty());
    const FormCanvas* design = &canvas();
    CanvasControl* added = window->addControl();
    ASSERT_NE(added, nullptr);
    const QString name = added->name();
    window->setDesignMode(false);
    EXPECT_EQ(canvases(), "designForm,runForm");
    EXPECT_NE(canvas().find(name), nullptr); // the running form is the design's
    window->setDesignMode(true);
    EXPECT_EQ(&canvas(), design);
    EXPECT_NE(canvas().find(name), nullptr);
    EXPECT_TRUE(window->history().stack().canUndo());
    EXPECT_TRUE(window->isDirty());

    // A file opened in run mode is built once too, and what the design held is gone.
    window->setDesignMode(false);
    ASSERT_TRUE(window->openFile(path));
    EXPECT_EQ(canvases(), "runForm");
    EXPECT_EQ(canvas().find(name), nullptr);
    window->setDesignMode(true);
    EXPECT_EQ(canvas().controls().size(), form::sampleForm().controls.size());
    EXPECT_FALSE(window->history().stack().canUndo());
}

TEST(ExampleForms, SampleFileIsTheBuiltInSampleAndEveryExampleOpensCleanly) {
    const QDir dir(QStringLiteral(QUORVEL_EXAMPLE_FORMS));
    auto sample = formfile::load(dir.filePath("sample.json").toStdString());
    ASSERT_TRUE(sample.ok()) << sample.error().message;
    EXPECT_EQ(formfile::serialize(sample.value()), formfile::serialize(form::sampleForm()));

    const QStringList files = dir.entryList({"*.json"}, QDir::Files);
    EXPECT_GE(files.size(), 2);
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        // A failed check ends this row only.
        [&] {
            auto form = formfile::load(dir.filePath(f).toStdString());
            ASSERT_TRUE(form.ok()) << form.error().message;
            FormCanvas canvas(FormCanvas::Mode::Run, {});
            QStringList problems;
            canvas.load(form.value(), &problems);
            EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
            EXPECT_EQ(canvas.controls().size(), form.value().controls.size());
        }();
    }
}

TEST_F(Window, ClosingWithUnsavedChangesAsksFirst) {
    open(true);
    (void)window->addControl();
    ASSERT_TRUE(window->isDirty());
    QString question;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(question.contains("not saved"));

    whenModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Discard)->click();
    });
    EXPECT_TRUE(window->close());
}

TEST_F(Window, ScreenshotWritesTheFormAsAPng) {
    QTemporaryDir dir;
    const QString png = dir.filePath("form.png");
    window = std::make_unique<FormWindow>(form::sampleForm(), QString(), false);
    ASSERT_EQ(form::screenshotForm(*window, png), 0);
    // In device pixels: at a scale factor of 2 twice as many each way, as the screen shows it.
    const QImage shot(png);
    const qreal dpr = window->canvas().devicePixelRatioF();
    const QSize canvas = window->canvas().size();
    EXPECT_EQ(shot.size(), QSize(qRound(canvas.width() * dpr), qRound(canvas.height() * dpr)));
    EXPECT_EQ(form::screenshotForm(*window, dir.filePath("missing/dir/x.png")), 1);
}

// --screenshot of a form 2.5e8 twips wide (a 400-byte file) tried an 18 GB grab, and one of
// 3.4e38 twips gave a one-pixel picture. A form past the pixel budget is refused, with its size.
TEST(ScreenshotOfAHugeForm, IsRefusedWithTheFormsSize) {
    struct Case {
        float width, height; // twips
        QString refusal;     // empty: the screenshot is taken
    };
    const QString limit =
        QStringLiteral("a screenshot holds at most 16384 pixels a side and 33554432 pixels in all");
    const Case cases[] = {
        {6000, 4000, {}},
        {16384 * 15, 2048 * 15, {}}, // the whole budget
        {16385 * 15, 15, "the form is 245775 x 15 twips (16385 x 1 pixels); " + limit},
        {16384 * 15, 2049 * 15, "the form is 245760 x 30735 twips (16384 x 2049 pixels); " + limit},
        {2.5e8f, 4000, "the form is 2.5E+08 x 4000 twips (16666667 x 267 pixels); " + limit},
        {3e38f, 0, "the form is 3E+38 x 0 twips (2e+37 x 1 pixels); " + limit},
    };
    for (const Case& c : cases) {
        formfile::Form f;
        f.width = c.width;
        f.height = c.height;
        EXPECT_EQ(form::formShotRefusal(f, 1.0), c.refusal) << c.width << " x " << c.height;
    }
    // The device pixels count: at two per pixel, half the size reaches the budget.
    formfile::Form half;
    half.width = 8193 * 15;
    half.height = 15;
    EXPECT_TRUE(form::formShotRefusal(half, 1.0).isEmpty());
    EXPECT_FALSE(form::formShotRefusal(half, 2.0).isEmpty());
}

// --screenshot hid a control's failed read of its settings and exited 0; the window shows it.
// Now the picture is written and the exit status is 1.
TEST(ScreenshotOfAFormWithAFailedRead, WritesThePictureAndFails) {
    formfile::Form f = form::sampleForm();
    f.controls.front().bag.set("BorderStyle", host::Variant::integer(7)); // out of range: 380
    QTemporaryDir dir;
    const QString png = dir.filePath("form.png");
    FormWindow window(f, QString(), false);
    ASSERT_EQ(window.loadProblems().size(), 1);
    EXPECT_EQ(window.loadProblems().front(),
              QString::fromStdString(f.controls.front().name) +
                  ": error 380 (invalid property value) reading its settings");
    EXPECT_EQ(form::screenshotForm(window, png), 1);
    EXPECT_FALSE(QImage(png).isNull());
}

// Help > About quorvel-form names the program's version and the library's; the control's own
// about box is a different dialog, on the Control menu.
TEST_F(Window, HelpAboutShowsTheProgramsVersion) {
    open(false);
    QAction* about = nullptr;
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() != QStringLiteral("&Help")) continue;
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QStringLiteral("&About quorvel-form")) about = a;
    }
    ASSERT_NE(about, nullptr);
    about->trigger();
    auto* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(QStringLiteral("quorvel-form " QUORVEL_VERSION_STRING)))
        << box->text().toStdString();
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("Quorvel library 0.2")))
        << box->informativeText().toStdString();
    box->close();
    QTest::qWait(0); // closing deletes it
}

} // namespace
} // namespace quorvel::formtest
