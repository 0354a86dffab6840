// The smallest program with an option group: pick a size, see the choice.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <QuorvelWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Quorvel");
    auto* layout = new QVBoxLayout(&window);

    auto* size = new QuorvelWidget(&window);
    size->setCaption("Size");
    size->setCols(3);
    size->setColWidth(73);
    size->setCaptionNames("Small;Medium;Large;");
    // Moves the stored list onto the items; until this call they don't show the new names.
    size->captionsEdit();
    size->setAutoAlign(true);
    layout->addWidget(size);

    auto* choice = new QLabel("Nothing chosen", &window);
    layout->addWidget(choice);
    // Value 0 means no choice. The column count stands in for the item count, which fits a single
    // row: picking "Medium" gives "Item 2 of 3". With the label as context, the connection ends
    // when it is deleted.
    QObject::connect(size, &QuorvelWidget::valueChanged, choice, [size, choice](int value) {
        choice->setText(value == 0 ? QString("Nothing chosen")
                                   : QString("Item %1 of %2").arg(value).arg(size->cols()));
    });

    window.show();
    return app.exec();
}
