// quorvel-quick's driver: the input commands arrive as Qt Quick events sent through the window,
// so the window's delivery decides where they go, and a script renders the picture quorvel-form
// renders.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <QAbstractItemModel>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "automation/interpreter.h"
#include "qt_container.h"
#include "qt_driver.h"
#include "quick/quorvel_item.h"
#include "quick_driver.h"
#include "quick_form.h"
#include "sample_form.h"

namespace quorvel::quickapptest {
namespace {

// Runs script lines through a driver; each returns what it printed.
class Runner {
public:
    explicit Runner(automation::Driver& driver) : interp_(driver, out_) {}
    std::string run(const std::string& line) {
        out_.str({});
        interp_.runLine(line);
        return out_.str();
    }
    // What the controls printed since the last command.
    std::string printed() {
        std::string s = out_.str();
        out_.str({});
        return s;
    }

private:
    std::ostringstream out_;
    automation::Interpreter interp_;
};

class Script : public ::testing::Test {
protected:
    Script() {
        form.window().show();
        form.window().requestActivate();
        QCoreApplication::processEvents();
    }
    std::string run(const std::string& line) { return runner.run(line); }
    QuorvelItem* control(int n = 0) const {
        return qobject_cast<QuorvelItem*>(form.surface().childItems().value(n));
    }

    quick::QuickForm form{false};
    quick::QuickDriver driver{form};
    Runner runner{driver};
};

// An item that takes the presses and releases that reach it.
class Cover : public QQuickItem {
public:
    explicit Cover(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::LeftButton);
    }
    int presses = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

TEST_F(Script, ClicksGoWhereTheWindowDeliversThem) {
    run("new");
    run("show");
    run("on Click get Value");
    QuorvelItem* item = control();
    ASSERT_NE(item, nullptr);
    {
        // An item over the control's caption takes the click: nothing reaches the control.
        Cover cover(&form.surface());
        cover.setPosition(item->position());
        cover.setSize(item->size());
        cover.setZ(1);
        EXPECT_EQ(run("click Label1 0"), "ok\n");
        EXPECT_EQ(cover.presses, 1);
        EXPECT_EQ(cover.releases, 1);
        EXPECT_EQ(run("get Value"), "Value = 0\n");
    }
    EXPECT_EQ(run("click Label1 0"), "event Click\nValue = 1\nok\n");
}

TEST_F(Script, FocusCommandsMoveTheWindowsActiveFocus) {
    run("new");
    run("show");
    QuorvelItem* item = control();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(run("gotfocus"), "ok\n");
    EXPECT_TRUE(item->hasActiveFocus());
    EXPECT_EQ(form.window().activeFocusItem(), item);
    // The focus mark is on the current item's caption while the control has the focus.
    EXPECT_EQ(run("inspect Label1 0"),
              "Label1(0) left=290 top=240 width=1710 height=250 "
              "visible=True enabled=True border=1 caption=\"RadioButton\"\n");
    EXPECT_EQ(run("lostfocus"), "ok\n");
    EXPECT_FALSE(item->hasActiveFocus());
    EXPECT_EQ(run("inspect Label1 0"),
              "Label1(0) left=290 top=240 width=1710 height=250 "
              "visible=True enabled=True border=0 caption=\"RadioButton\"\n");
    // A key goes to the control that has the focus: it takes the focus back first.
    run("put Cols 2");
    EXPECT_EQ(run("keydown 39"), "event KeyDown 39 0\nok\n");
    EXPECT_TRUE(item->hasActiveFocus());
    EXPECT_EQ(run("inspect state"), "state CurrentItem=0 FocusItem=1 Value=0 items=2\n");
}

// Qt Quick's double click is press, release, press, double click, release: the control sees
// one double click, whose MouseUps a handler that double-clicks again multiplies. The run limit
// ends it, and the next command runs.
TEST_F(Script, DoubleClickRaisesEachEventOnceAndItsFanOutStops) {
    run("new");
    run("show");
    EXPECT_EQ(run("dblclick"), "event MouseDown 1 0 1057.5 622.5\nevent MouseUp 1 0 1057.5 622.5\n"
                               "event Click\nevent DblClick\nevent MouseUp 1 0 1057.5 622.5\nok\n");
    run("on MouseUp dblclick");
    const std::string printed = run("dblclick");
    EXPECT_NE(printed.find("error event handlers ran 256 times for one command; this one does "
                           "not run\n"),
              std::string::npos);
    EXPECT_LT(printed.size(), 2'000'000u);
    EXPECT_EQ(run("get Rows"), "Rows = 1\n");
}

// The platform's own double click (QTest goes through the window system interface, where
// QGuiApplication marks the second press) prints what the driver's does.
TEST_F(Script, ThePlatformsDoubleClickPrintsTheSameAsTheDrivers) {
    run("new");
    run("show");
    QuorvelItem* item = control();
    ASSERT_NE(item, nullptr);
    // 70 x 41 pixels into the control: the surface below the frame, 1050 x 615 twips.
    const QPoint at = item->mapToScene(QPointF(70, 41)).toPoint();
    // The pointer comes to the point first, as a person's does (a move over the surface).
    runner.printed();
    QTest::mouseMove(&form.window(), at);
    EXPECT_EQ(runner.printed(), "event MouseMove 0 0 1050 615\n");
    QTest::mouseDClick(&form.window(), Qt::LeftButton, {}, at);
    // Frames come and go meanwhile: Qt Quick's hover once a frame, at the place where the
    // pointer stays, is no move.
    for (int i = 0; i < 5; ++i) {
        form.window().update();
        QTest::qWait(20);
    }
    EXPECT_EQ(runner.printed(), "event MouseDown 1 0 1050 615\nevent MouseUp 1 0 1050 615\n"
                                "event Click\nevent DblClick\nevent MouseUp 1 0 1050 615\n");
}

// A control far larger than any window: the window stays within what a screenshot may hold,
// and a screenshot of it is refused, not taken.
TEST_F(Script, HugeSizesKeepTheWindowBoundedAndRefuseTheScreenshot) {
    run("new");
    run("show");
    for (const char* line : {"resize 1e30 645", "resize 3e38 3e38", "resize 2100 645", "put Cols 3",
                             "resize 1e30 1e30", "click surface", "pointer move 0 0 1e30 1e30"}) {
        SCOPED_TRACE(line);
        const std::string printed = run(line);
        EXPECT_TRUE(printed.ends_with("ok\n") || printed.starts_with("error")) << printed;
        QCoreApplication::processEvents();
        const QSize size = form.window().size();
        EXPECT_LE(size.width(), form::kMaxShotSide);
        EXPECT_LE(qint64{size.width()} * size.height(), form::kMaxShotPixels);
    }
    run("resize 300000 300000");
    QTemporaryDir dir;
    const QString png = dir.filePath("never.png");
    EXPECT_EQ(run("screenshot \"" + png.toStdString() + "\""),
              "error the form is 20016 x 20016 pixels; a screenshot holds at most 16384 pixels a "
              "side and 33554432 pixels in all\n");
    EXPECT_FALSE(QFileInfo::exists(png));
}

// A form file's controls in run mode: at their places, read from their settings, in the form's
// look (the platform's look is the Quick Controls style's).
TEST(Form, LoadsTheControlsAtTheirPlacesInTheFormsLook) {
    for (const formfile::Look look : {formfile::Look::Classic, formfile::Look::Native}) {
        SCOPED_TRACE(look == formfile::Look::Classic ? "classic" : "native");
        formfile::Form f = form::sampleForm();
        f.look = look;
        quick::QuickForm view(false);
        QStringList problems;
        view.load(f, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(view.controls().size(), f.controls.size());
        for (std::size_t i = 0; i < f.controls.size(); ++i) {
            const QuorvelItem& item = view.controls()[i]->item();
            // 15 twips a pixel.
            EXPECT_EQ(item.position(), QPointF(std::round(f.controls[i].left / 15),
                                               std::round(f.controls[i].top / 15)));
            EXPECT_EQ(item.look(), look == formfile::Look::Native ? QuorvelItem::Look::Style
                                                                  : QuorvelItem::Look::Classic);
            EXPECT_TRUE(item.isVisible());
        }
        // The sample's first group has its second size chosen.
        EXPECT_EQ(view.controls()[0]->item().currentIndex(), 1);
    }
}

// The log kept each line whole: an event of a control with a 100,000-character name logged
// 200 KB, 2,000 lines of them 400 MB.
TEST(Form, TheLogKeepsEachLineShort) {
    quick::QuickForm view(true);
    const QString line =
        QStringLiteral("Q") + QString(100000, QLatin1Char('n')) + QStringLiteral(": event Click");
    view.log(line);
    view.log(QStringLiteral("Q1: event Click"));
    auto* list = view.window().findChild<QQuickItem*>(QStringLiteral("eventLog"));
    ASSERT_NE(list, nullptr);
    auto* model = qvariant_cast<QAbstractItemModel*>(list->property("model"));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 2);
    const int role = model->roleNames().key("line", -1);
    ASSERT_GE(role, 0);
    const QString first = model->data(model->index(0, 0), role).toString();
    EXPECT_LE(first.size(), form::kMaxLogLine);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Qnnn")));
    EXPECT_TRUE(first.endsWith(QStringLiteral("nnn: event Click")));
    EXPECT_EQ(model->data(model->index(1, 0), role).toString(), "Q1: event Click");
}

// The same script on both Qt containers prints the same transcript and renders the same
// picture: the forms keep the control's own look, at the same places. Each container runs it
// whole in turn: a window that is no longer active takes the focus mark away.
TEST(Containers, AScriptRendersAlikeOnWidgetsAndOnQtQuick) {
    const std::vector<std::string> lines = {"new",
                                            "put Rows 2",
                                            "put Cols 3",
                                            "put Caption \"Sizes\"",
                                            "put CaptionNames \"S;M;L;XL;XXL;3XL;\"",
                                            "call CaptionsEdit",
                                            "resize 6300 1200",
                                            "show",
                                            "click Label1 4",
                                            "new",
                                            "put BorderStyle 0",
                                            "show",
                                            "use 1",
                                            "gotfocus",
                                            "keydown 39"};
    QTemporaryDir dir;
    auto runAll = [&](automation::Driver& driver, const char* name, QImage& shot) {
        Runner runner(driver);
        std::vector<std::string> printed;
        for (const std::string& line : lines)
            printed.push_back(runner.run(line));
        const std::string png = dir.filePath(QString::fromLatin1(name)).toStdString();
        EXPECT_EQ(runner.run("screenshot \"" + png + "\""), "ok\n");
        shot = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
        return printed;
    };
    QImage a, b;
    QWidget widgetForm;
    widgetForm.setFixedSize(320, 200);
    widgetForm.show();
    form::QtDriver widgets(widgetForm);
    const std::vector<std::string> onWidgets = runAll(widgets, "widgets.png", a);
    quick::QuickForm quickForm(false);
    quickForm.window().show();
    quick::QuickDriver quick(quickForm);
    const std::vector<std::string> onQuick = runAll(quick, "quick.png", b);

    EXPECT_EQ(onWidgets, onQuick);
    ASSERT_EQ(a.size(), b.size());
    // Text drawn by the two scene renderers may round an edge pixel's coverage apart by one
    // level; anything more is a difference of drawing.
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differ += std::abs(p.red() - q.red()) > 1 || std::abs(p.green() - q.green()) > 1 ||
                      std::abs(p.blue() - q.blue()) > 1;
        }
    EXPECT_EQ(differ, 0) << "of " << a.width() * a.height() << " pixels";
}

} // namespace
} // namespace quorvel::quickapptest
