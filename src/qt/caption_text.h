// Captions drawn from glyphs that Qt's text shaping gave once per character and font, for the
// strings where that gives the pixels QPainter::drawText gives; anything else is left to it.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QStringView>

#include <cstdint>
#include <vector>

#include "quorvel/qt_export.h"

class QPainter;

namespace quorvel::qt {

class CaptionText {
public:
    // Draws `text` with the painter's font and pen as QPainter::drawText(rect, flags, text, br)
    // draws it and returns true; or draws nothing and returns false where it cannot show that
    // the pixels would be the same (the caller draws the text then), also for a text that does
    // not fit `rect` with a pixel to spare, which the caller may have to elide.
    // `flags`: Qt::AlignLeft or Qt::AlignRight, each with Qt::AlignAbsolute, Qt::AlignTop or
    // Qt::AlignVCenter, and Qt::TextSingleLine; nothing else.
    bool draw(QPainter& p, const QRectF& rect, int flags, QStringView text, QRectF* br = nullptr);

    // The glyph, in 1/64 pixel units as Qt's layout counts, of one character in one font:
    // font < 0 when the road cannot take the character.
    struct Glyph {
        quint32 index = 0;
        int advance = 0;
        // How far the glyph reaches past its advance, which a line ending in it counts in its
        // width.
        int overhang = 0;
        int font = -1;
    };

private:
    // A font, where Qt took its glyphs from (the font itself or a fallback), what each character
    // shaped alone gave and which adjacent pairs shape as their characters alone.
    struct Face {
        QFont font;
        int dpi = 0;
        struct Source {
            QRawFont raw;
            int ascent = 0, descent = 0;
        };
        std::vector<Source> sources;
        QHash<char16_t, Glyph> glyphs;
        QHash<quint32, bool> pairs;
    };
    Face& faceFor(const QFont& font, int dpi);
    const Glyph& glyph(Face& face, char16_t c);
    bool pairShapesAlone(Face& face, char16_t a, char16_t b);

    std::vector<Face> faces;
    int generation = 0;
    QList<quint32> indexes;
    QList<QPointF> positions;
};

// Off, every caption is drawn by Qt's text drawing (what the road is compared with); and how
// many captions the road has drawn so far.
QUORVEL_QT_EXPORT void setCaptionText(bool on);
QUORVEL_QT_EXPORT bool captionTextOn();
QUORVEL_QT_EXPORT long captionTextDrawn();

} // namespace quorvel::qt
