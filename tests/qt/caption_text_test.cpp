// Captions drawn as glyph runs give the pixels of QPainter::drawText for every string taken, mark
// none outside the ink reported, and leave to drawText the strings a run cannot show the same
// way.
#include <QFontDatabase>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

#include "qt/caption_text.h"
#include "qt/seams.h"
#include "qt/widget_private.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

using quorvel::qt::CaptionText;

// Strings of the scripts and cases a caption may hold.
const std::vector<QString>& strings() {
    static const std::vector<QString> all = {
        // Latin with kerning pairs and ligature candidates.
        "AV", "To", "Wa", "AVAVA", "Type", "Yo", "ffi", "fi", "fl", "office", "LT", "P.", "of",
        "Vf",
        // Accents precomposed and combining.
        QString::fromUtf8("café"), QString::fromUtf8("Ångström"), QString::fromUtf8("naïve"),
        QString::fromUtf8("cafe\u0301"), QString::fromUtf8("n\u0303a"),
        // Greek, Cyrillic.
        QString::fromUtf8("Ωμέγα"), QString::fromUtf8("αβγδ"), QString::fromUtf8("Привет"),
        QString::fromUtf8("Ёж"),
        // Arabic and Hebrew (right to left, joined), CJK, emoji.
        QString::fromUtf8("مرحبا"), QString::fromUtf8("שלום"), QString::fromUtf8("漢字"),
        QString::fromUtf8("かな"), QString::fromUtf8("😀"), QString::fromUtf8("a😀b"),
        // Mixed, punctuation that bidi may move, digits.
        QString::fromUtf8("c1 Ω Ж"), QString::fromUtf8("abc مرحبا"), "x(1)", "Hello!", "(c1)",
        "a.b", "c1234", "0123456789", "c10000", "1abc", "a&b", "100%",
        // Spaces, empty, and one too long for its rectangle.
        " lead", "trail ", "a  b", "", "A caption far too long to fit in its cell at all"};
    return all;
}

struct Drawn {
    QImage image;
    QRectF bounds, ink;
    bool asRun = false;
};

// Whether `img` is white everywhere outside the logical rectangle `r`.
bool whiteOutside(const QImage& img, const QRectF& r) {
    const qreal dpr = img.devicePixelRatio();
    const QRect device = QRectF(r.topLeft() * dpr, r.bottomRight() * dpr).toAlignedRect();
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] != qRgb(255, 255, 255) && !device.contains(x, y)) return false;
    }
    return true;
}

// `text` drawn in `rect` into an image of `size` at `dpr`, by drawText or as a glyph run (which
// leaves to drawText what it declines, as the widget does).
Drawn render(CaptionText* runs, const QFont& font, qreal dpr, Qt::LayoutDirection dir,
             const QRectF& rect, int flags, const QString& text) {
    Drawn d;
    d.image = QImage(QSize(160, 48) * dpr, QImage::Format_ARGB32_Premultiplied);
    d.image.setDevicePixelRatio(dpr);
    d.image.fill(Qt::white);
    QPainter p(&d.image);
    p.setLayoutDirection(dir);
    p.setFont(font);
    p.setPen(QColor(20, 30, 140));
    if (runs != nullptr && runs->prepare(p, rect, flags, text)) {
        d.asRun = true;
        d.ink = runs->ink();
        d.bounds = runs->bounds();
        runs->drawPrepared(p);
    }
    if (!d.asRun) p.drawText(rect, flags, text, &d.bounds);
    return d;
}

std::vector<QFont> fonts() {
    QFont sans("DejaVu Sans", 9);
    QFont serif("DejaVu Serif", 11);
    QFont mono("DejaVu Sans Mono", 8);
    QFont large("DejaVu Sans", 14);
    large.setBold(true);
    large.setItalic(true);
    QFont unkerned("DejaVu Sans", 10);
    unkerned.setKerning(false);
    QFont pixels("DejaVu Serif");
    pixels.setPixelSize(13);
    return {sans, serif, mono, large, unkerned, pixels};
}

TEST(CaptionText, GivesTheSamePixelsAsDrawText) {
    const int left = Qt::AlignLeft | Qt::AlignAbsolute, right = Qt::AlignRight | Qt::AlignAbsolute;
    const int line = Qt::TextSingleLine;
    long taken = 0;
    for (const QFont& font : fonts()) {
        CaptionText runs; // a fresh cache per font, as tables are filled in a new order
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            const qreal lh = QFontMetricsF(font).height();
            for (const Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
                // Rectangles on whole pixels and on the fractional ones a scale of 1.5 gives;
                // exactly the line's height (centred, as the native look) and taller (top, as
                // the classic look).
                for (const qreal x : {4.0, 4.5, 4.0 + 2.0 / 3.0}) {
                    const QRectF exact(x, 6 + 1.0 / 3.0, 120, lh);
                    const QRectF tall(x, 5, 120, lh + 3);
                    const struct {
                        QRectF rect;
                        int flags;
                    } placements[] = {{exact, left | Qt::AlignVCenter | line},
                                      {exact, right | Qt::AlignVCenter | line},
                                      {tall, left | Qt::AlignTop | line},
                                      {tall, right | Qt::AlignTop | line}};
                    for (const auto& [rect, flags] : placements) {
                        for (const QString& s : strings()) {
                            SCOPED_TRACE(testing::Message()
                                         << font.toString().toStdString() << " dpr " << dpr
                                         << (dir == Qt::RightToLeft ? " rtl" : " ltr") << " x " << x
                                         << " flags " << flags << " '" << s.toStdString() << "'");
                            const Drawn qt = render(nullptr, font, dpr, dir, rect, flags, s);
                            const Drawn ours = render(&runs, font, dpr, dir, rect, flags, s);
                            ASSERT_EQ(ours.image, qt.image);
                            if (ours.asRun) {
                                EXPECT_EQ(ours.bounds, qt.bounds);
                                // Nothing drawn outside the ink it reports.
                                EXPECT_TRUE(whiteOutside(qt.image, ours.ink));
                            }
                            taken += ours.asRun;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(taken, 0);
}

// Which strings are drawn as glyph runs, for DejaVu Sans at 9 points.
TEST(CaptionText, TakesPlainRunsAndLeavesTheRest) {
    const QRectF rect(2, 2, 150, QFontMetricsF(QFont("DejaVu Sans", 9)).height());
    const int flags = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine;
    QFont unkerned("DejaVu Sans", 9);
    unkerned.setKerning(false);
    QFont underlined("DejaVu Sans", 9);
    underlined.setUnderline(true);
    QFont spaced("DejaVu Sans", 9);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QFont wider("DejaVu Sans", 9);
    wider.setLetterSpacing(QFont::PercentageSpacing, 120);
    QFont words("DejaVu Sans", 9);
    words.setWordSpacing(3);
    const struct {
        QFont font;
        Qt::LayoutDirection dir;
        const char* text;
        bool taken;
    } cases[] = {
        // Letters, digits and spaces of one font whose pairs do not kern.
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "c1234", true},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "0123456789", true},
        {QFont("DejaVu Sans", 9), Qt::RightToLeft, "c1234", true},
        // A kerned pair is left to Qt, the same pair unkerned taken.
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "AV", false},
        {unkerned, Qt::LeftToRight, "AV", true},
        // Combining marks, joined and right-to-left scripts, CJK and emoji (from other fonts).
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "cafe\u0301", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "مرحبا", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "שלום", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "漢字", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "😀", false},
        // Right to left, the punctuation at the end and the digits at the start would move.
        {QFont("DejaVu Sans", 9), Qt::RightToLeft, "Hello!", false},
        {QFont("DejaVu Sans", 9), Qt::RightToLeft, "1abc", false},
        // A trailing space, empty, too long to fit.
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "trail ", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "", false},
        {QFont("DejaVu Sans", 9), Qt::LeftToRight, "A caption far too long to fit in its cell",
         false},
        // Decorated and spaced fonts.
        {underlined, Qt::LeftToRight, "c1234", false},
        {spaced, Qt::LeftToRight, "c1234", false},
        {wider, Qt::LeftToRight, "c1234", false},
        {words, Qt::LeftToRight, "c1 234", false},
    };
    CaptionText runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString s = QString::fromUtf8(c.text);
        EXPECT_EQ(render(&runs, c.font, 1, c.dir, rect, flags, s).asRun, c.taken);
        EXPECT_EQ(render(nullptr, c.font, 1, c.dir, rect, flags, s).image,
                  render(&runs, c.font, 1, c.dir, rect, flags, s).image);
    }
    // Flags it was not built for, and a rotated painter.
    QImage img(100, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setFont(QFont("DejaVu Sans", 9));
    EXPECT_FALSE(runs.draw(p, rect, flags | Qt::TextShowMnemonic, QStringLiteral("c1")));
    EXPECT_FALSE(runs.draw(p, rect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("c1")));
    p.rotate(10);
    EXPECT_FALSE(runs.draw(p, rect, flags, QStringLiteral("c1")));
}

// The whole widget with glyph runs and without them, in both looks and two styles, mirrored, with
// disabled items, wide and narrow cells, mixed scripts.
TEST(CaptionText, TheWidgetLooksTheSameWithGlyphRunsAndWithout) {
    for (const char* styleName : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        ASSERT_NE(style, nullptr);
        for (const auto look : {QuorvelWidget::Look::Native, QuorvelWidget::Look::Classic}) {
            for (const Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
                SCOPED_TRACE(testing::Message()
                             << styleName
                             << (look == QuorvelWidget::Look::Native ? " native" : " classic")
                             << (dir == Qt::RightToLeft ? " rtl" : " ltr"));
                Window w;
                QuorvelWidget* g = w.group;
                g->setStyle(style.get());
                g->setLook(look);
                g->setLayoutDirection(dir);
                makeGrid(g, 4, 4,
                         QString::fromUtf8("c1;AV;To;Wa;office;café;Ωμέγα;Привет;مرحبا;漢字;😀;"
                                           "Hello!;c10000;a much longer caption;x(1);;"));
                g->resize(420, 140);
                g->setValue(3);
                g->setItemEnabled(5, false);
                QCoreApplication::processEvents();

                quorvel::qt::setCaptionText(false);
                const long before = quorvel::qt::captionTextDrawn();
                const QImage plain = g->grab().toImage();
                EXPECT_EQ(quorvel::qt::captionTextDrawn(), before);
                quorvel::qt::setCaptionText(true);
                const QImage withRuns = g->grab().toImage();
                EXPECT_EQ(withRuns, plain);
                // At least "c1" and "c10000" are drawn as glyph runs.
                EXPECT_GE(quorvel::qt::captionTextDrawn() - before, 2);

                // Narrow cells: the longer captions are elided by Qt as before.
                g->setControlProperty("ColWidth", 500);
                QCoreApplication::processEvents();
                quorvel::qt::setCaptionText(false);
                const QImage narrowPlain = g->grab().toImage();
                quorvel::qt::setCaptionText(true);
                EXPECT_EQ(g->grab().toImage(), narrowPlain);
            }
        }
    }
}

} // namespace
} // namespace quorvel::qttest
