#include "script_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "quick_driver.h"
#include "quick_form.h"
#include "script_session.h"

namespace quorvel::quick {

int runScript(const QString& file) {
    form::ScriptSession session;
    if (!session.open(file)) return 1;

    // The window a person would watch: the script's form, active, so that keys reach the
    // control that has the focus.
    QuickForm form(false);
    form.window().setTitle(QStringLiteral("quorvel-quick - %1").arg(file));
    form.window().show();
    form.window().requestActivate();
    QElapsedTimer waited;
    waited.start();
    while (!form.window().isActive() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QuickDriver driver(form);
    return session.run(driver);
}

} // namespace quorvel::quick
