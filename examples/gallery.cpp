// A few option groups side by side: bordered and borderless, flat, selected, disabled.
// With --screenshot FILE it saves a picture of the window instead of running.
#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <QuorvelWidget>

namespace {
// The grid is sized before captionsEdit, which deals the ';'-separated records out to the items in
// order: 2 rows by 3 columns take six. Setting the names alone would leave the items' captions as
// they were.
QuorvelWidget* group(QWidget* parent, const QString& title, int rows, int cols,
                     const QString& captions) {
    auto* g = new QuorvelWidget(parent);
    g->setCaption(title);
    g->setRows(rows);
    g->setCols(cols);
    g->setColWidth(80);
    g->setCaptionNames(captions);
    g->captionsEdit();
    g->setAutoAlign(true);
    return g;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({"screenshot", "Save a picture of the window to <file> and quit.", "file"});
    args.process(app);

    QWidget window;
    window.setWindowTitle("Quorvel gallery");
    auto* grid = new QGridLayout(&window);

    auto* colours = group(&window, "Colour", 2, 3, "Red;Green;Blue;Cyan;Magenta;Yellow;");
    // Values count from 1, so 5 selects "Magenta".
    colours->setValue(5);
    grid->addWidget(colours, 0, 0, 1, 2);

    auto* plain = group(&window, "", 3, 1, "Left;Centre;Right;");
    plain->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    plain->setValue(2);
    grid->addWidget(plain, 1, 0);

    auto* flat = group(&window, "Flat", 2, 1, "On;Off;");
    flat->setAppearance(QuorvelWidget::Appearance::Flat);
    flat->setValue(1);
    grid->addWidget(flat, 1, 1);

    auto* disabled = group(&window, "Disabled", 1, 2, "Yes;No;");
    // Disabled with a choice already made, so the picture shows how a selected item looks in that
    // state.
    disabled->setValue(1);
    disabled->setEnabled(false);
    grid->addWidget(disabled, 2, 0, 1, 2);

    window.show();
    // The focus mark shows on the focused group's current item.
    QApplication::setActiveWindow(&window);
    colours->setFocus(Qt::OtherFocusReason);

    const QString file = args.value("screenshot");
    if (file.isEmpty()) return app.exec();
    // The zero timer fires only once exec runs below, after the window has been shown and given
    // the focus. Capturing by reference works because exec returns before the locals go. A picture
    // that can't be written makes the exit code 1.
    QTimer::singleShot(0, &window, [&] {
        const bool saved = window.grab().save(file);
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
