// Captions drawn as glyph runs. QPainter::drawText lays a caption out and shapes it each time; most
// captions are short runs of letters, digits and punctuation from one font, whose glyphs do not
// depend on their neighbours. For those, each character's glyph and advance are taken once per
// font from Qt's own shaping of the character alone, every adjacent pair is shaped once to show
// that it gives the two glyphs unchanged (no kerning, no ligature), and the caption is placed as
// drawText places a single line, on the same 1/64 pixel grid, and drawn as a glyph run.
// Anything a glyph run cannot show drawn the same way is left to drawText: other scripts,
// combining marks, right-to-left text and text that bidi reordering could move, fonts with
// decorations or spacing, other paint engines and transformations, text that needs eliding.
#include "qt/caption_text.h"
#include "qt/seams.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace quorvel::qt {

namespace {

// Tests compare the glyph runs with Qt's text drawing (see qt/seams.h).
#ifdef QUORVEL_TEST_SEAMS
std::atomic<bool> enabled{true};
#else
constexpr bool enabled = true;
#endif
std::atomic<long> drawnCount{0};
// Bumped when fonts are added or removed: Qt may then pick other fonts for the same QFont.
std::atomic<int> fontGeneration{0};

// Longer captions are rare and would make the bounded tables below fill faster.
constexpr qsizetype kMaxLength = 256;
constexpr size_t kMaxFaces = 8;
constexpr qsizetype kMaxPairs = 1 << 16;

// A length of Qt's layout in its 1/64 pixel units, when it is exactly one.
bool toFixed(qreal v, int& out) {
    const double scaled = v * 64.0;
    if (!(std::abs(scaled) < 1e9) || scaled != std::floor(scaled)) return false;
    out = static_cast<int>(scaled);
    return true;
}

// Qt's own conversion of a coordinate to its 1/64 units (towards zero).
int fixedOf(qreal v) {
    return static_cast<int>(v * qreal(64));
}

// A character whose glyph may be taken from its shaping alone: no mark, control or
// format character, a script whose letters do not join or reorder, and a direction that
// bidi reordering resolves with its neighbours in a left-to-right run.
bool acceptable(QChar c) {
    if (c.isSurrogate() || c.isNonCharacter()) return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        break;
    }
    switch (c.script()) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Common:
        break;
    default:
        return false;
    }
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

// The glyphs and the advance of Qt's shaping of `text` in `font` on one left-to-right line.
struct Shaped {
    QList<QGlyphRun> runs;
    qreal ascent = 0, descent = 0, advance = 0, natural = 0;
};
Shaped shape(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e6);
    layout.endLayout();
    Shaped s;
    if (!line.isValid()) return s;
    s.runs = layout.glyphRuns();
    s.ascent = line.ascent();
    s.descent = line.descent();
    s.advance = line.horizontalAdvance();
    s.natural = line.naturalTextWidth();
    return s;
}

bool plainRun(const QGlyphRun& run) {
    return !run.overline() && !run.underline() && !run.strikeOut() && !run.isRightToLeft();
}

bool plainFont(const QFont& f) {
    // No spacing: none set, or 0 pixels, or 100 %.
    const bool spacing =
        (f.resolveMask() & QFont::LetterSpacingResolved) != 0 &&
        !(f.letterSpacingType() == QFont::AbsoluteSpacing && f.letterSpacing() == 0) &&
        !(f.letterSpacingType() == QFont::PercentageSpacing && f.letterSpacing() == 100);
    return !f.underline() && !f.overline() && !f.strikeOut() && !spacing && f.wordSpacing() == 0 &&
           f.capitalization() == QFont::MixedCase;
}

} // namespace

#ifdef QUORVEL_TEST_SEAMS
void setCaptionText(bool on) {
    enabled = on;
}
bool captionTextOn() {
    return enabled;
}
#endif
long captionTextDrawn() {
    return drawnCount;
}

CaptionText::Face& CaptionText::faceFor(const QFont& font, int dpi) {
    static const bool watching = [] {
        if (qGuiApp != nullptr)
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                             [] { ++fontGeneration; });
        return true;
    }();
    (void)watching;
    if (generation != fontGeneration) {
        faces.clear();
        generation = fontGeneration;
    }
    for (Face& f : faces)
        if (f.dpi == dpi && f.font == font) return f;
    if (faces.size() >= kMaxFaces) faces.erase(faces.begin());
    Face& f = faces.emplace_back();
    f.font = font;
    f.dpi = dpi;
    return f;
}

const CaptionText::Glyph& CaptionText::glyph(Face& face, char16_t c) {
    if (c < 128 && face.asciiKnown[c]) return face.ascii[c];
    if (auto it = face.glyphs.constFind(c); it != face.glyphs.constEnd()) return *it;
    Glyph g; // declined unless shown otherwise below
    if (acceptable(QChar(c))) {
        const Shaped s = shape(QString(QChar(c)), face.font);
        int advance = 0, ascent = 0, descent = 0, natural = 0;
        if (s.runs.size() == 1 && plainRun(s.runs[0]) && s.runs[0].glyphIndexes().size() == 1 &&
            s.runs[0].positions().size() == 1 && s.runs[0].positions()[0] == QPointF(0, s.ascent) &&
            toFixed(s.advance, advance) && toFixed(s.ascent, ascent) &&
            toFixed(s.descent, descent) && toFixed(s.natural, natural) && natural >= advance) {
            const QRawFont raw = s.runs[0].rawFont();
            auto same = [&](const Face::Source& src) {
                return src.raw == raw && src.ascent == ascent && src.descent == descent;
            };
            auto src = std::find_if(face.sources.begin(), face.sources.end(), same);
            if (src == face.sources.end() && face.sources.size() < 16) {
                face.sources.push_back({raw, ascent, descent});
                src = face.sources.end() - 1;
            }
            if (src != face.sources.end()) {
                const quint32 index = s.runs[0].glyphIndexes()[0];
                const QRectF ink = raw.boundingRect(index);
                if (ink.isValid() || ink.isNull())
                    g = {index, advance, natural - advance,
                         static_cast<int>(src - face.sources.begin()), ink};
            }
        }
    }
    if (c < 128) {
        face.ascii[c] = g;
        face.asciiKnown[c] = true;
        return face.ascii[c];
    }
    return *face.glyphs.insert(c, g);
}

bool CaptionText::pairShapesAlone(Face& face, char16_t a, char16_t b) {
    const quint32 key = (quint32{a} << 16) | b;
    const bool ascii = a < 128 && b < 128;
    uint8_t& known = face.asciiPairs[ascii ? a * 128 + b : 0];
    if (ascii && known != 0) return known == 1;
    if (auto it = face.pairs.constFind(key); !ascii && it != face.pairs.constEnd()) return *it;
    const Glyph ga = glyph(face, a), gb = glyph(face, b);
    bool alone = false;
    if (ga.font >= 0 && ga.font == gb.font) {
        const Face::Source& src = face.sources[static_cast<size_t>(ga.font)];
        const QChar two[2] = {QChar(a), QChar(b)};
        const Shaped s = shape(QString(two, 2), face.font);
        int advance = 0, natural = 0;
        alone = s.runs.size() == 1 && plainRun(s.runs[0]) && s.runs[0].rawFont() == src.raw &&
                s.runs[0].glyphIndexes() == QList<quint32>{ga.index, gb.index} &&
                s.runs[0].positions() ==
                    QList<QPointF>{QPointF(0, src.ascent / 64.0),
                                   QPointF(ga.advance / 64.0, src.ascent / 64.0)} &&
                toFixed(s.advance, advance) && advance == ga.advance + gb.advance &&
                toFixed(s.natural, natural) && natural == advance + gb.overhang;
    }
    if (face.pairs.size() >= kMaxPairs) face.pairs.clear();
    if (ascii)
        known = alone ? 1 : 2;
    else
        face.pairs.insert(key, alone);
    return alone;
}

bool CaptionText::draw(QPainter& p, const QRectF& rect, int flags, QStringView text, QRectF* br) {
    if (!prepare(p, rect, flags, text)) return false;
    drawPrepared(p);
    if (br != nullptr) *br = preparedBounds;
    return true;
}

bool CaptionText::prepare(QPainter& p, const QRectF& rect, int flags, QStringView text) {
    prepared = false;
    if (!enabled) return false;
    const int horizontal = flags & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    // (Qt::TextSingleLine shares its bit with Qt::AlignBaseline.)
    const int vertical = flags & (Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
    if ((flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignAbsolute | vertical | Qt::TextSingleLine)) !=
            0 ||
        (horizontal != (Qt::AlignLeft | Qt::AlignAbsolute) &&
         horizontal != (Qt::AlignRight | Qt::AlignAbsolute)) ||
        (vertical != Qt::AlignTop && vertical != Qt::AlignVCenter))
        return false;
    const qsizetype n = text.size();
    if (n == 0 || n > kMaxLength) return false;

    // What the raster engine draws as glyphs at whole or scaled positions, with a plain pen.
    QPaintEngine* engine = p.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return false;
    const QTransform& t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) return false;
    const QPen& pen = p.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern) return false;
    const QFont& font = p.font();
    if (!plainFont(font)) return false;

    // Right to left, the line's run stays in its order only when it begins with a left-to-right
    // letter and ends with one or a digit; a trailing space would count in the line's width.
    if (text.back().isSpace()) return false;
    if (p.layoutDirection() == Qt::RightToLeft &&
        (text.front().direction() != QChar::DirL ||
         (text.back().direction() != QChar::DirL && text.back().direction() != QChar::DirEN)))
        return false;

    Face& face = faceFor(font, p.device() != nullptr ? p.device()->logicalDpiY() : 0);
    indexes.resize(n);
    positions.resize(n);
    int source = -1;
    qint64 advance = 0;
    qreal inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    int overhang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        const Glyph& g = glyph(face, c);
        if (g.font < 0 || (source >= 0 && g.font != source)) return false;
        if (i > 0 && !pairShapesAlone(face, text[i - 1].unicode(), c)) return false;
        source = g.font;
        indexes[i] = g.index;
        positions[i].setX(static_cast<qreal>(advance)); // placed below
        inkLeft = std::min(inkLeft, qreal(advance) / 64.0 + g.ink.left());
        inkRight = std::max(inkRight, qreal(advance) / 64.0 + g.ink.right());
        inkTop = std::min(inkTop, g.ink.top());
        inkBottom = std::max(inkBottom, g.ink.bottom());
        advance += g.advance;
        overhang = g.overhang;
    }
    const Face::Source& src = face.sources[static_cast<size_t>(source)];

    // One line as drawText lays it out: its height the font's ascent and descent, its width the
    // advances and what the last glyph reaches past its own, aligned in the rectangle by that
    // width and drawn aligned by the advances; wholly inside the rectangle (or drawText would
    // clip to it), with a pixel to spare across.
    const qint64 natural = advance + overhang;
    const qreal width = static_cast<qreal>(natural) / 64.0;
    const qreal height = (src.ascent + src.descent) / 64.0;
    if (natural + 64 > static_cast<qint64>(std::floor(rect.width() * 64.0))) return false;
    const qreal yoff = vertical == Qt::AlignVCenter ? (rect.height() - height) / 2 : 0;
    if (yoff < 0 || yoff + height > rect.height()) return false;
    const bool right = (horizontal & Qt::AlignRight) != 0;
    const qreal boundsOff = right ? rect.width() - width : 0;
    const qreal xoff = right ? rect.width() - static_cast<qreal>(advance) / 64.0 : 0;
    const qint64 x0 = fixedOf(rect.x() + xoff);
    const qreal y = (fixedOf(rect.y() + yoff) + src.ascent) / 64.0;
    for (qsizetype i = 0; i < n; ++i)
        positions[i] =
            QPointF(static_cast<qreal>(x0 + static_cast<qint64>(positions[i].x())) / 64.0, y);

    preparedRaw = src.raw;
    preparedBounds = QRectF(rect.x() + boundsOff, rect.y() + yoff, width, height);
    // What the glyphs can mark: their outlines' extents at their places, grown by what
    // rasterising and antialiasing may add.
    const qreal x = static_cast<qreal>(x0) / 64.0;
    preparedInk = QRectF(QPointF(x + inkLeft, y + inkTop), QPointF(x + inkRight, y + inkBottom))
                      .adjusted(-2, -2, 2, 2);
    prepared = true;
    return true;
}

void CaptionText::drawPrepared(QPainter& p) {
    if (!prepared) return;
    QGlyphRun run;
    run.setRawFont(preparedRaw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, 0), run);
    prepared = false;
    ++drawnCount;
}

} // namespace quorvel::qt
