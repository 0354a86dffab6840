// The Qt tests run on the offscreen platform unless told otherwise, inside one QApplication,
// with settings (recent files, window geometry) in a folder of their own.
#include <QApplication>

#include "form_catalogues.h"
#include "qtgui/quorvel_translations.h"
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // English whatever the machine\'s locale: the tests read the texts.
    quorvel::form::addFormCatalogues();
    quorvel::qt::setLanguage(QString());
    QApplication::setOrganizationName(QStringLiteral("quorvel-tests"));
    QApplication::setApplicationName(QStringLiteral("quorvel-form"));
    return RUN_ALL_TESTS();
}
