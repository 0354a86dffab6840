// The control's pictures, embedded with Qt's resource system under ":/quorvel/".
//
// The resources live in a static library, so a program that links it must call init() once
// before the first lookup; otherwise the linker may leave the resource data out. image() and
// toolboxImage() call it themselves, so only code that opens path() directly needs to.
#pragma once

#include <QImage>
#include <QString>

#include "host/scene.h"

namespace quorvel::resources {

// Registers the embedded pictures. Safe to call any number of times, from any thread.
void init();

// The picture a scene image shows; a null image for Picture::None.
QImage image(quorvel::host::Picture p);

// The resource path of a picture, e.g. ":/quorvel/glyph-unselected.png"; empty for Picture::None.
QString path(quorvel::host::Picture p);

// The 16 x 15 toolbox picture of the control, opaque RGB.
QImage toolboxImage();

} // namespace quorvel::resources
