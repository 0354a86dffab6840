// Uses the chooser from its own shared library; exits 0 when the widget behaves.
#include <QApplication>
#include <QImage>

#include <QuorvelWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <quorvel/quorvel_translations.h>

#include "choosers.h"
#include "quorvel/version.h"

static int fail(const char* what) {
    std::fprintf(stderr, "consumer: %s\n", what);
    return 1;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (std::strcmp(quorvel::version(), QUORVEL_VERSION_STRING) != 0)
        return fail("the library's version is not the headers'");
    static_assert(QUORVEL_VERSION >= QUORVEL_VERSION_CHECK(0, 2, 0));

    std::unique_ptr<QuorvelWidget> w(makeSizeChooser(nullptr));
    if (w->cols() != 3 || w->rows() != 1) return fail("the grid is not 3 x 1");
    int seen = 0;
    QObject::connect(w.get(), &QuorvelWidget::valueChanged, [&seen](int v) { seen = v; });
    w->setValue(2);
    if (w->value() != 2 || seen != 2) return fail("setValue(2) did not select item 2");
    // The item's caption is the second name, and the pictures are there to paint.
    w->resize(w->sizeHint());
    const QImage shot = w->grab().toImage();
    if (shot.isNull() || w->captionRect(2).isEmpty()) return fail("nothing painted");
    // The catalogues ship with the libraries, and a call chooses one.
    if (!quorvel::qt::setLanguage(QStringLiteral("de")) ||
        quorvel::qt::language() != QLatin1String("de"))
        return fail("setLanguage(\"de\") did not install the German catalogue");
    quorvel::qt::setLanguage(QString());
    std::puts("consumer: ok");
    return 0;
}
