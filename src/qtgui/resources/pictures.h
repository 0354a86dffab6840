// The control's pictures, embedded with Qt's resource system under ":/quorvel/".
//
// The pictures are compiled into the Qt library. A program that links it statically must have
// them registered before the first lookup, or the linker may leave the resource data out:
// image() and toolboxImage() call init() themselves, so only code that opens path() directly
// needs to.
#pragma once

#include "quorvel/qtgui_export.h"

#include <QImage>
#include <QString>

#include "host/scene.h"

namespace quorvel::resources {

// Registers the embedded pictures. Safe to call any number of times, from any thread.
QUORVEL_QTGUI_EXPORT void init();

// The picture a scene image shows; a null image for Picture::None.
QUORVEL_QTGUI_EXPORT QImage image(quorvel::host::Picture p);

// The resource path of a picture, e.g. ":/quorvel/glyph-unselected.png"; empty for Picture::None.
QUORVEL_QTGUI_EXPORT QString path(quorvel::host::Picture p);

// The 16 x 15 toolbox picture of the control, opaque RGB.
QUORVEL_QTGUI_EXPORT QImage toolboxImage();

} // namespace quorvel::resources
