// Runs the widget tests inside a QApplication, on the offscreen platform unless told otherwise.
#include <QApplication>

#include "qtgui/quorvel_translations.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // English whatever the machine\'s locale: the tests read the texts.
    quorvel::qt::setLanguage(QString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
