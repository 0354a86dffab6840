// Runs the QML test cases (Qt Quick Test) with the build tree's module on the import path.
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral(QUORVEL_QML_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quorvel_qml, Setup)

#include "tst_main.moc"
