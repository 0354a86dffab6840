// The Qt face of the control: properties with change signals, call by name, the enabled state
// and the font shared with QWidget, ambient values, a container's own site, and errors.
#include <QMetaProperty>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "host/memory/site.h"
#include "model/properties.h"

#include "support.h"
#include "testing/seams.h"

namespace quorvel::qttest {
namespace {

// A container's site that logs into a shared list, next to the widget's signals.
class LoggingSite : public host::memory::Site {
public:
    // The handlers keep a reference to the caller's list, so the list has to outlive the site.
    explicit LoggingSite(std::vector<std::string>& log) {
        ambient = {
            {"DejaVu Serif", 9, true, false, false, false}, host::rgb(1, 2, 3), host::rgb(4, 5, 6)};
        onChanged = [&log](std::string_view name) {
            log.push_back("site changed " + std::string(name));
        };
        onEvent = [&log](host::EventId id, std::span<const host::EventArg> args) {
            log.push_back("site event " + std::to_string(static_cast<int>(id)));
            // The argument is a pointer to the key code, so writing through it changes the code
            // for whoever hears the event next. Only KeyDown is touched, since std::get throws if
            // the variant holds another type.
            if (id == host::EventId::KeyDown) *std::get<int16_t*>(args[0]) = 99;
        };
    }
};

class Properties : public ::testing::Test {
protected:
    // The control's own cells, in twips.
    Window w{nullptr, QuorvelWidget::Look::Classic};
    // Declared after the window because its initialiser reads w.group. The pointer is borrowed:
    // the widget is a child of w.top and goes with it.
    QuorvelWidget* g = w.group;
};

TEST_F(Properties, QtNamesReachTheControlsProperties) {
    struct Case {
        const char* qtName;
        const char* controlName;
        QVariant value;
        QVariant expected; // as the control reports it by name
    };
    // The rows run in order on one widget, so earlier ones set up later ones: cols 2 and rows 3
    // make six items, which leaves room for value 4. A colour reads back by name with red in the
    // lowest byte, so 0x11, 0x22, 0x33 becomes 0x00332211.
    const Case cases[] = {
        {"captionNames", "CaptionNames", "x;y;", "x;y;"},
        {"cols", "Cols", 2, 2},
        {"rows", "Rows", 3, 3},
        // Lengths in pixels, 15 twips each at 96 dpi.
        {"colWidth", "ColWidth", 100, 1500},
        {"rowHeight", "RowHeight", 20, 300},
        {"value", "Value", 4, 4},
        {"caption", "Caption", "Title", "Title"},
        {"autoAlign", "AutoAlign", true, true},
        {"foreColor", "ForeColor", QColor(0x11, 0x22, 0x33), 0x00332211},
        {"backColor", "BackColor", QColor(0x44, 0x55, 0x66), 0x00665544},
        {"borderStyle", "BorderStyle", QVariant::fromValue(QuorvelWidget::BorderStyle::NoBorder),
         0},
        {"appearance", "Appearance", QVariant::fromValue(QuorvelWidget::Appearance::Flat), 0},
        {"xDistance", "X_Distance", 4, 60},
        {"yDistance", "Y_Distance", 2, 30},
        {"leftTitle", "Left_Title", 6, 90},
        {"clearValueKey", "ClearValueKey", QVariant::fromValue(Qt::Key_Escape), 27},
        {"clearValue", "ClearValue", true, true},
        {"enabled", "enabled", false, false},
    };
    for (const Case& c : cases) {
        QStringList changed;
        auto connection = QObject::connect(g, &QuorvelWidget::propertyChanged,
                                           [&](const QString& name) { changed << name; });
        // QObject::setProperty returns false for a name that is not a declared property, even
        // though it then stores a dynamic one, so a misspelt Qt name fails here.
        EXPECT_TRUE(g->setProperty(c.qtName, c.value)) << c.qtName;
        // The slot writes to a list that lives for one pass of the loop, so it must be gone before
        // the next pass.
        QObject::disconnect(connection);
        // Starts at a value that is not success, so the check for 0 also shows that the call wrote
        // it.
        int error = -1;
        EXPECT_EQ(g->controlProperty(c.controlName, &error), c.expected) << c.controlName;
        EXPECT_EQ(error, 0);
        EXPECT_TRUE(changed.contains(c.controlName)) << c.controlName;
        // Read back through Qt, the value is in the facade's units again: colWidth gives 100
        // pixels, not the 1500 twips reported by name.
        EXPECT_EQ(g->property(c.qtName), c.value) << c.qtName;
    }
}

TEST_F(Properties, ChangeSignalsCarryTheNewValue) {
    QSignalSpy cols(g, &QuorvelWidget::colsChanged);
    QSignalSpy width(g, &QuorvelWidget::colWidthChanged);
    g->setCols(3);
    ASSERT_EQ(cols.count(), 1);
    EXPECT_EQ(cols.at(0).at(0).toInt(), 3);
    // A value the layout corrects is reported twice: as set, then corrected (to 300 twips).
    g->setColWidth(10);
    // 10 pixels are 150 twips; the layout raises them to 300, which come back as 20 pixels.
    ASSERT_EQ(width.count(), 2);
    EXPECT_EQ(width.at(0).at(0).toInt(), 10);
    EXPECT_EQ(width.at(1).at(0).toInt(), 20);
    EXPECT_EQ(g->colWidth(), 20);
    // The list is split for its signal only when connected; a receiver gets it.
    QSignalSpy captions(g, &QuorvelWidget::captionsChanged);
    // The last semicolon ends a caption and does not start an empty one, so two entries arrive,
    // not three.
    g->setCaptionNames(QStringLiteral("x;\u00e9;"));
    ASSERT_EQ(captions.count(), 1);
    EXPECT_EQ(captions.at(0).at(0).toStringList(), QStringList({"x", QStringLiteral("\u00e9")}));
}

// Every row of the property table is a Qt property of its facade name whose notify signal a
// change report emits with the new value (enabled is QWidget's own and has no signal).
TEST_F(Properties, EachTableRowNotifiesItsQtProperty) {
    const QMetaObject& mo = QuorvelWidget::staticMetaObject;
    for (const quorvel::Property& p : quorvel::quorvelProperties()) {
        const QString name = QString::fromUtf8(p.name.data(), qsizetype(p.name.size()));
        SCOPED_TRACE(name.toStdString());
        // An unknown name gives index -1 and from that an invalid QMetaProperty, which the next
        // check catches. The temporary string lives until the end of the statement, long enough
        // for the lookup.
        const QMetaProperty mp = mo.property(mo.indexOfProperty(std::string(p.facade).c_str()));
        ASSERT_TRUE(mp.isValid());
        if (p.id == QuorvelMember::enabled) {
            EXPECT_FALSE(mp.hasNotifySignal());
            continue;
        }
        ASSERT_TRUE(mp.hasNotifySignal());
        // A value that differs from the current one, of the member's type.
        QVariant v = g->controlProperty(name);
        switch (p.type) {
        case host::MemberType::String:
            // Appending keeps the list ended by a semicolon while making sure that it differs.
            v = v.toString() + "x;";
            break;
        case host::MemberType::Boolean:
            v = !v.toBool();
            break;
        case host::MemberType::Font:
            v = QFont("DejaVu Serif", 15);
            break;
        default:
            v = v.toInt() == 1 ? 0 : v.toInt() + 1; // BorderStyle and Appearance: 0 or 1
            break;
        }
        // The leading 2 is what Qt's SIGNAL macro puts before a signature; the text form of
        // QSignalSpy needs it to recognise a signal.
        QSignalSpy spy(g, ("2" + mp.notifySignal().methodSignature()).constData());
        ASSERT_EQ(g->setControlProperty(name, v), 0);
        // More than one report is allowed, because the layout may correct a value after it is set.
        // The last one must then match what the property reads.
        ASSERT_GE(spy.count(), 1);
        EXPECT_EQ(spy.last().at(0), mp.read(g));
    }
}

TEST_F(Properties, ByName) {
    EXPECT_EQ(g->setControlProperty("X_Distance", 150), 0);
    EXPECT_EQ(g->xDistance(), 10) << "150 twips are 10 pixels";
    EXPECT_EQ(g->controlProperty("left_title"), QVariant(80)) << "names ignore case";
    int error = 0;
    // A failed read gives an invalid QVariant, and the reason comes only through the error
    // argument.
    EXPECT_FALSE(g->controlProperty("Colour", &error).isValid());
    EXPECT_EQ(error, 438);
    EXPECT_EQ(g->setControlProperty("Cols", "many"), 13);
    // Text that is no number and a type with no numeric form are refused alike with 13; a number
    // that is too large gets 6 instead.
    EXPECT_EQ(g->setControlProperty("Cols", QRect()), 13);
    EXPECT_EQ(g->setControlProperty("Cols", 40000), 6);
    EXPECT_EQ(g->setControlProperty("Cols", "2"), 0);
    EXPECT_EQ(g->cols(), 2);
    EXPECT_EQ(g->setControlProperty("CaptionNames", "p;q;"), 0);
    EXPECT_EQ(g->callControlMethod("CaptionsEdit"), 0);
    EXPECT_EQ(g->control().Label1()[1].Caption(), "q");
    // A property name is not callable: it gives the same 438 as an unknown name.
    EXPECT_EQ(g->callControlMethod("Cols"), 438);
}

TEST_F(Properties, EnabledFollowsTheWidgetBothWays) {
    QStringList changed;
    QObject::connect(g, &QuorvelWidget::propertyChanged, [&](const QString& n) { changed << n; });
    g->setEnabled(false);
    EXPECT_EQ(g->controlProperty("enabled"), QVariant(false));
    EXPECT_EQ(changed, QStringList{"enabled"});
    EXPECT_EQ(g->setControlProperty("enabled", true), 0);
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(changed, (QStringList{"enabled", "enabled"}));
    // A disabled container stops the input, but the control's own setting stays.
    w.top.setEnabled(false);
    // QWidget::isEnabled is the effective state and takes in the parents, so it differs here from
    // the control's own setting.
    EXPECT_FALSE(g->isEnabled());
    EXPECT_EQ(g->controlProperty("enabled"), QVariant(true));
    w.top.setEnabled(true);
    // Still the two reports from before: switching the parent off and on reported no change of the
    // control's property.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(Properties, TheFontIsTheWidgetsFont) {
    QSignalSpy fonts(g, &QuorvelWidget::fontChanged);
    g->setFont(QFont("DejaVu Serif", 12));
    const host::Font f = g->control().Label1()[0].FontValue();
    EXPECT_EQ(f.name, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(f.size, 12);
    EXPECT_EQ(fonts.count(), 1);
    EXPECT_EQ(g->control().Frame1().FontValue(), f) << "the title uses the caption font";

    // The expected font in the control's own type; its fourth field is italic, matching the last
    // argument of the QFont below.
    host::Font mono{"DejaVu Sans Mono", 9, false, true, false, false};
    EXPECT_EQ(g->setControlProperty("Font", QFont("DejaVu Sans Mono", 9, -1, true)), 0);
    EXPECT_EQ(g->control().Label1()[0].FontValue(), mono);
    EXPECT_EQ(g->font().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(g->font().italic());
}

TEST_F(Properties, AmbientValuesComeFromTheParent) {
    // The application's palette: the container's colours are the system colours.
    EXPECT_EQ(g->control().ForeColor().value(), host::systemColor(host::SysColor::ButtonText));
    EXPECT_EQ(g->control().BackColor().value(), host::systemColor(host::SysColor::ButtonFace));

    QWidget parent;
    parent.setFont(QFont("DejaVu Serif", 14));
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(pal);
    // Created after the parent has its font and palette, so the values are there to be read. Being
    // declared later, it is also destroyed first and leaves the parent's child list before the
    // parent goes.
    QuorvelWidget child(&parent);
    EXPECT_EQ(child.control().FontValue()->name, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(child.control().FontValue()->size, 14);
    EXPECT_EQ(child.control().BackColor().value(), host::rgb(10, 20, 30));
    EXPECT_EQ(child.backColor(), QColor(10, 20, 30));
}

TEST_F(Properties, AContainerSiteSeesEverythingFirst) {
    std::vector<std::string> log;
    LoggingSite site(log);
    QuorvelWidget g2(&site, &w.top);
    EXPECT_EQ(g2.control().FontValue()->name, "DejaVu Serif") << "ambient values from the site";
    EXPECT_EQ(g2.control().BackColor().value(), host::rgb(4, 5, 6));
    QObject::connect(&g2, &QuorvelWidget::propertyChanged,
                     [&](const QString& n) { log.push_back("signal " + n.toStdString()); });
    QObject::connect(&g2, &QuorvelWidget::keyDown, [&](Qt::Key key, Qt::KeyboardModifiers) {
        log.push_back("signal KeyDown " + std::to_string(key));
    });
    g2.show();
    // Drops whatever creating and showing the widget logged, so that only the two actions below
    // are compared.
    log.clear();
    g2.setRows(2);
    QTest::keyPress(&g2, Qt::Key_Right);
    // For each action the site comes before the signal. The site's handler has already replaced
    // the key code with 99, so the signal carries Qt::Key_3, which is 51, and not the right arrow
    // that was pressed.
    EXPECT_EQ(log, (std::vector<std::string>{"site changed Rows", "signal Rows", "site event 6",
                                             "signal KeyDown 51"}))
        << "code 99 is the keypad's 3";
    // Without a delegate the site lines stop, while the widget's own signal goes on.
    g2.setSiteDelegate(nullptr);
    log.clear();
    g2.setRows(3);
    EXPECT_EQ(log, std::vector<std::string>{"signal Rows"});
}

// ---- errors -----------------------------------------------------------------------------------

std::vector<std::string>* warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && warnings != nullptr)
        warnings->push_back(std::string(context.category) + ": " + message.toStdString());
}

TEST_F(Properties, FailuresReachTheErrorSignalAndTheLog) {
    std::vector<std::string> logged;
    warnings = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    QSignalSpy errors(g, &QuorvelWidget::error);

    // A setter whose layout fails: a caption narrower than nothing.
    g->setRowHeight(27); // 405 twips
    g->setColWidth(20);  // 300 twips
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 380);
    EXPECT_EQ(errors.at(0).at(1).toString(), "setColWidth");
    EXPECT_EQ(g->colWidth(), 20) << "the property keeps its value";

    // A handler that fails inside a Qt event: the program goes on.
    g->setColWidth(133);
    w.focusGroup();
    seams::FaultPlan faults{1, host::Err::InvalidPropertyValue};
    g->control().userControl().scene().check = &faults;
    QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(0).center().toPoint());
    g->control().userControl().scene().check = nullptr;
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(1).at(0).toInt(), 380);
    EXPECT_EQ(errors.at(1).at(1).toString(), "ItemClick");

    qInstallMessageHandler(previous);
    warnings = nullptr;
    EXPECT_EQ(logged,
              (std::vector<std::string>{"quorvel.widget: QuorvelWidget: error 380 in setColWidth",
                                        "quorvel.widget: QuorvelWidget: error 380 in ItemClick"}));
}

// An enumerated property refuses a value its enum does not name, as the control's own do, by
// every road a value comes: the setter, the property by name, a .ui file's unknown name (-1).
TEST_F(Properties, EnumSettersRefuseUnknownValues) {
    std::vector<std::string> logged;
    warnings = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    g->setLook(QuorvelWidget::Look::Classic);
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    g->setAppearance(QuorvelWidget::Appearance::Flat);
    QSignalSpy errors(g, &QuorvelWidget::error);
    QSignalSpy looks(g, &QuorvelWidget::lookChanged);

    g->setLook(static_cast<QuorvelWidget::Look>(-1));
    g->setProperty("look", 7);
    g->setBorderStyle(static_cast<QuorvelWidget::BorderStyle>(-1));
    g->setProperty("appearance", 2);

    qInstallMessageHandler(previous);
    warnings = nullptr;
    EXPECT_EQ(g->look(), QuorvelWidget::Look::Classic);
    EXPECT_EQ(g->borderStyle(), QuorvelWidget::BorderStyle::NoBorder);
    EXPECT_EQ(g->appearance(), QuorvelWidget::Appearance::Flat);
    EXPECT_EQ(looks.count(), 0);
    ASSERT_EQ(errors.count(), 4);
    const char* where[] = {"setLook", "setLook", "setBorderStyle", "setAppearance"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(errors.at(i).at(0).toInt(), 380) << where[i];
        EXPECT_EQ(errors.at(i).at(1).toString(), where[i]);
    }
    EXPECT_EQ(logged.size(), 4u);
}

// A plain Qt program has no container of its own: the about box comes up as a dialog over the
// widget's window, and its Ok button closes it.
TEST_F(Properties, TheAboutBoxShowsWithoutAContainersSite) {
    QSignalSpy errors(g, &QuorvelWidget::error);
    QString title;
    QWidget* parent = nullptr;
    // Has to be queued before the call below, which blocks while the dialog is open: the timer
    // then fires inside the dialog's own event loop. What it finds is kept in locals and checked
    // after the dialog has closed.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        auto* ok = dialog->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        // The click ends the modal loop, which lets showAboutBox return.
        ok->click();
    });
    g->showAboutBox();
    EXPECT_EQ(title, "About Quorvel");
    EXPECT_EQ(parent, &w.top);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace quorvel::qttest
