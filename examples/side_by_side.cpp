// The option group beside Qt's own: a QuorvelWidget in the native look, one in the classic
// look, and a QGroupBox of QRadioButtons, in one layout.
//   quorvel_side_by_side [--style NAME] [--dark] [--rtl] [--disabled] [--size WxH]
//                        [--screenshot FILE]
// The scale factor comes from QT_SCALE_FACTOR; --size resizes the window, so that the layout
// squeezes or grows the groups.
#include <QApplication>
#include <QButtonGroup>
#include <QCommandLineParser>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <QuorvelWidget>

namespace {

// Shared by the option groups and the radio buttons, so that the columns differ in looks and not
// in text. Four entries fill the 2 x 2 grids below.
const QStringList kCaptions{"Small", "Medium", "Large", "Extra large"};

// Stacks a heading over a group. Both arrive without a parent and get one from the layout; the
// returned box is itself unowned until the caller adds it to a layout. Zero margins leave the
// spacing between columns to the outer row.
QWidget* column(const QString& heading, QWidget* group) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(heading));
    v->addWidget(group);
    return box;
}

QuorvelWidget* optionGroup(QuorvelWidget::Look look) {
    auto* g = new QuorvelWidget;
    g->setLook(look);
    g->setCaption("Size");
    g->setRows(2);
    g->setCols(2);
    g->setColWidth(90);
    g->setCaptions(kCaptions);
    // The second item, "Medium", which is also the one peer checks.
    g->setValue(2);
    return g;
}

// Builds the Qt counterpart with the same title, captions and choice. The button group makes the
// buttons exclusive and belongs to the box, as the layout does.
QGroupBox* peer() {
    auto* box = new QGroupBox("Size");
    auto* grid = new QGridLayout(box);
    auto* buttons = new QButtonGroup(box);
    for (int i = 0; i < kCaptions.size(); ++i) {
        auto* b = new QRadioButton(kCaptions[i]);
        buttons->addButton(b);
        // Fills row by row, two to a row: index 2, "Large", lands in row 1, column 0.
        grid->addWidget(b, i / 2, i % 2);
        b->setChecked(i == 1);
    }
    return box;
}

QPalette dark() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(65, 65, 68));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 26));
    p.setColor(QPalette::Shadow, Qt::black);
    // The calls above set a colour for every colour group, the disabled one included, so the
    // greyed text has to come after them or it would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return p;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({"style", "The widget style (Fusion, Windows).", "name"});
    args.addOption({"dark", "A dark palette."});
    args.addOption({"rtl", "Right-to-left layout."});
    args.addOption({"disabled", "The window disabled."});
    args.addOption({"size", "The window's size, WxH pixels.", "size"});
    args.addOption({"screenshot", "Save a picture of the window to <file> and quit.", "file"});
    args.process(app);
    // Style, palette and direction are settled before the first widget exists. The style goes
    // first, since changing it can reset the application's palette.
    if (args.isSet("style")) {
        QStyle* style = QStyleFactory::create(args.value("style"));
        // An unknown name gives null. The message then lists the styles that are available, and
        // exit code 2 stays distinct from the 1 of a failed screenshot.
        if (style == nullptr) {
            qWarning("no style %s; there are %s", qPrintable(args.value("style")),
                     qPrintable(QStyleFactory::keys().join(", ")));
            return 2;
        }
        QApplication::setStyle(style);
    }
    if (args.isSet("dark")) QApplication::setPalette(dark());
    if (args.isSet("rtl")) QApplication::setLayoutDirection(Qt::RightToLeft);

    QWidget window;
    window.setWindowTitle("Option groups side by side");
    auto* row = new QHBoxLayout(&window);
    auto* native = optionGroup(QuorvelWidget::Look::Native);
    row->addWidget(column("QuorvelWidget, native", native));
    row->addWidget(column("QuorvelWidget, classic", optionGroup(QuorvelWidget::Look::Classic)));
    row->addWidget(column("QGroupBox, QRadioButton", peer()));
    // Child widgets follow the window's enabled state, so one call covers all three columns.
    if (args.isSet("disabled")) window.setEnabled(false);
    if (args.isSet("size")) {
        // "640x480" splits into 640 and 480. A value that doesn't give exactly two parts is
        // ignored, and the window keeps the size its layout chooses.
        const QStringList wh = args.value("size").split('x');
        if (wh.size() == 2) window.resize(wh[0].toInt(), wh[1].toInt());
    }
    window.show();
    QApplication::setActiveWindow(&window);
    // As after Tab: styles show the keyboard focus then.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    native->setFocus(Qt::TabFocusReason);

    const QString file = args.value("screenshot");
    if (file.isEmpty()) return app.exec();
    // Taken from the event loop, so the show, resize and focus requests above come first. The exit
    // code is 0 when the picture was saved and 1 when it was not.
    QTimer::singleShot(0, &window, [&] { app.exit(window.grab().save(file) ? 0 : 1); });
    return app.exec();
}
