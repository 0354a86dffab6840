/*
 * Turns a Picture value into a resource path and loads the image behind it; path() just picks the
 * string, while image() and toolboxImage() run init() first, so that the data is registered before
 * QImage opens the file.
 */
#include "qtgui/resources/pictures.h"

#include <mutex>

// Q_INIT_RESOURCE declares the generated registration function where it is used, so it must be
// used outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(quorvel_pictures);
}

namespace quorvel::resources {

using host::Picture;

void init() {
    static std::once_flag once;
    // A thread that arrives while another is registering waits here until that is done, so its
    // lookup cannot come too early.
    std::call_once(once, registerPictures);
}

QString path(Picture p) {
    switch (p) {
    case Picture::GlyphUnselected:
        return QStringLiteral(":/quorvel/glyph-unselected.png");
    case Picture::GlyphSelected:
        return QStringLiteral(":/quorvel/glyph-selected.png");
    case Picture::GlyphDisabled:
        return QStringLiteral(":/quorvel/glyph-disabled.png");
    case Picture::AboutLogo:
        return QStringLiteral(":/quorvel/about-logo.png");
    case Picture::ArrowNextRed:
        return QStringLiteral(":/quorvel/arrow-next-red.png");
    case Picture::ArrowNextBlue:
        return QStringLiteral(":/quorvel/arrow-next-blue.png");
    case Picture::ArrowPrevRed:
        return QStringLiteral(":/quorvel/arrow-prev-red.png");
    case Picture::ArrowPrevBlue:
        return QStringLiteral(":/quorvel/arrow-prev-blue.png");
    case Picture::None:
        break;
    }
    // Picture::None ends here, and so does a value without a case of its own.
    return {};
}

QImage image(Picture p) {
    const QString file = path(p);
    // An empty path gives a null image, without registering anything.
    if (file.isEmpty()) return {};
    init();
    return QImage(file);
}

QImage toolboxImage() {
    init();
    return QImage(QStringLiteral(":/quorvel/toolbox.png"));
}

} // namespace quorvel::resources
