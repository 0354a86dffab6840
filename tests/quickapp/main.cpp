// The Qt Quick container's tests run inside one QApplication, as they drive quorvel-form's
// widgets beside it, offscreen with the software scene graph unless told otherwise.
#include <QApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// The pictures a dialog or a style loads stay in Qt Quick's pixmap store and the scene graph's
// texture cache until the process ends; Qt frees neither before the leak check runs. Full stacks,
// so that the suppressions find Qt's functions.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:QQuickPixmap::load\nleak:QSGRenderContext::textureForFactory\n";
}
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
