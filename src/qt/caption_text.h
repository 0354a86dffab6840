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

#include <array>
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
    // The same in two steps, for a caller that wants to know where the glyphs land before they
    // are drawn: prepare() returns what draw() would, drawing nothing; then ink() is a
    // rectangle outside which the glyphs change no pixel, bounds() the rectangle drawText
    // reports, and drawPrepared() draws them (with the painter's pen and clip at that time).
    bool prepare(QPainter& p, const QRectF& rect, int flags, QStringView text);
    QRectF ink() const { return preparedInk; }
    QRectF bounds() const { return preparedBounds; }
    void drawPrepared(QPainter& p);

    // The glyph, in 1/64 pixel units as Qt's layout counts, of one character in one font:
    // font < 0 when a glyph run cannot show the character.
    struct Glyph {
        quint32 index = 0;
        int advance = 0;
        // How far the glyph reaches past its advance, which a line ending in it counts in its
        // width.
        int overhang = 0;
        int font = -1;
        // The outline's extent, from the pen position on the baseline.
        QRectF ink;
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
        // The same for ASCII, looked up directly (pairs: 0 not yet shaped, 1 alone, 2 not).
        std::array<Glyph, 128> ascii{};
        std::array<bool, 128> asciiKnown{};
        std::array<uint8_t, 128 * 128> asciiPairs{};
    };
    Face& faceFor(const QFont& font, int dpi);
    const Glyph& glyph(Face& face, char16_t c);
    bool pairShapesAlone(Face& face, char16_t a, char16_t b);

    std::vector<Face> faces;
    int generation = 0;
    QList<quint32> indexes;
    QList<QPointF> positions;
    bool prepared = false;
    QRawFont preparedRaw;
    QRectF preparedBounds, preparedInk;
};

// How many captions have been drawn as glyph runs so far.
QUORVEL_QT_EXPORT long captionTextDrawn();

} // namespace quorvel::qt
