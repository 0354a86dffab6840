// A form made in Qt Designer (size_form.ui, compiled by uic) with an option group in it: the
// label under the group names the chosen size.
//
//   quorvel_designer_form [--screenshot PNG]
#include <QApplication>
#include <QPixmap>
#include <QStringList>

#include "ui_size_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    Ui::SizeForm ui;
    ui.setupUi(&form);

    const auto showChoice = [&ui](int value) {
        const QStringList names = ui.sizeChoice->captions();
        ui.choiceLabel->setText(value >= 1 && value <= names.size() ? names[value - 1]
                                                                    : QStringLiteral("No size"));
    };
    QObject::connect(ui.sizeChoice, &QuorvelWidget::valueChanged, &form, showChoice);
    showChoice(ui.sizeChoice->value());

    const QStringList args = QApplication::arguments();
    const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < args.size()) {
        form.resize(form.sizeHint().expandedTo(form.size()));
        return form.grab().save(args[shot + 1]) ? 0 : 1;
    }
    form.show();
    return QApplication::exec();
}
