// Runs the Qt Quick tests offscreen with the software scene graph unless told otherwise, inside
// a QApplication: the tests link Qt Widgets (through the Qt library), and QTest's helpers then
// take qApp for one.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
