// A one-file program built with `pkg-config --cflags --libs quorvel-qt`.
#include <QApplication>

#include <QuorvelWidget>
#include <cstdio>
#include <quorvel/quorvel_translations.h>

#include "quorvel/version.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuorvelWidget w;
    w.setRows(2);
    w.setCols(2);
    w.setValue(4);
    if (w.value() != 4) return 1;
    // The choice of language, from the library both backends share.
    if (!quorvel::qt::availableLanguages().contains(QStringLiteral("de"))) return 1;
    std::printf("%s\n", quorvel::version());
    return 0;
}
