/*
 * Configures a QuorvelWidget as a size chooser; without a parent, the caller must delete it.
 */
#include "choosers.h"

#include <QuorvelWidget>

QuorvelWidget* makeSizeChooser(QWidget* parent) {
    auto* w = new QuorvelWidget(parent);
    w->setCaption(QStringLiteral("Size"));
    w->setCols(3);
    w->setCaptionNames(QStringLiteral("Small;Medium;Large;"));
    w->captionsEdit();
    return w;
}
