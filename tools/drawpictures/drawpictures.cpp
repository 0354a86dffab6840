// Draws the control's pictures pixel by pixel and writes them as PNG files, so that they can be
// redrawn from source. Usage: drawpictures <output directory>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QImage>
#include <QString>

namespace {

constexpr QRgb kClear = 0x00000000;
constexpr QRgb kShadow = 0xff808080;     // outer arc, upper left
constexpr QRgb kDarkShadow = 0xff404040; // inner arc, upper left
constexpr QRgb kLight = 0xffd4d0c8;      // inner arc, lower right
constexpr QRgb kHighlight = 0xffffffff;  // outer arc, lower right
constexpr QRgb kWindow = 0xffffffff;     // interior of a mark
constexpr QRgb kDot = 0xff000000;        // the selection dot
constexpr QRgb kText = 0xff404040;       // stand-in for caption and title text
constexpr QRgb kFace = 0xffc0c0c0;       // light grey background of the toolbox picture

// A picture drawn as rows of characters; each character names a colour in a palette, and a
// character missing from the palette leaves the pixel as it is.
using Art = std::vector<std::string>;
using Palette = std::map<char, QRgb>;

const Palette kMarkPalette = {{'D', kShadow},    {'K', kDarkShadow}, {'L', kLight},
                              {'W', kHighlight}, {'o', kWindow},     {'#', kDot}};

// The item glyph: a sunken circle, lit from the upper left. The split between the dark and the
// light arcs runs along the diagonal from the upper right to the lower left.
const Art kGlyphUnselected = {
    ".....DDDD.....", //
    "...DDKKKKDD...", //
    "..DKKooooKKW..", //
    ".DKooooooooLW.", //
    ".DKooooooooLW.", //
    "DKooooooooooLW", //
    "DKooooooooooLW", //
    "DKooooooooooLW", //
    "DKooooooooooLW", //
    ".DKooooooooLW.", //
    ".DKooooooooLW.", //
    "..DLLooooLLW..", //
    "...WWLLLLWW...", //
    ".....WWWW.....", //
};

const Art kGlyphSelected = {
    ".....DDDD.....", //
    "...DDKKKKDD...", //
    "..DKKooooKKW..", //
    ".DKooooooooLW.", //
    ".DKooooooooLW.", //
    "DKoooo##ooooLW", //
    "DKooo####oooLW", //
    "DKooo####oooLW", //
    "DKoooo##ooooLW", //
    ".DKooooooooLW.", //
    ".DKooooooooLW.", //
    "..DLLooooLLW..", //
    "...WWLLLLWW...", //
    ".....WWWW.....", //
};

// The smaller mark of the about logo, 12 x 12.
const Art kSmallMark = {
    "....DDDD....", //
    "..DDKKKKDD..", //
    ".DKKooooKKW.", //
    ".DKooooooLW.", //
    "DKooooooooLW", //
    "DKooooooooLW", //
    "DKooooooooLW", //
    "DKooooooooLW", //
    ".DKooooooLW.", //
    ".DLLooooLLW.", //
    "..WWLLLLWW..", //
    "....WWWW....", //
};

const Art kSmallMarkSelected = {
    "....DDDD....", //
    "..DDKKKKDD..", //
    ".DKKooooKKW.", //
    ".DKooooooLW.", //
    "DKooo##oooLW", //
    "DKoo####ooLW", //
    "DKoo####ooLW", //
    "DKooo##oooLW", //
    ".DKooooooLW.", //
    ".DLLooooLLW.", //
    "..WWLLLLWW..", //
    "....WWWW....", //
};

// The tiny mark of the toolbox picture, 5 x 5. Too small for two arcs, so the lower right arc is
// mid grey rather than white, to keep the circle apart from its white interior.
const Art kTinyMark = {
    ".KKK.", //
    "KoooD", //
    "KoooD", //
    "KoooD", //
    ".DDD.", //
};

const Art kTinyMarkSelected = {
    ".KKK.", //
    "KoooD", //
    "Ko#oD", //
    "KoooD", //
    ".DDD.", //
};

void stamp(QImage& image, const Art& art, const Palette& palette, int left, int top) {
    for (int y = 0; y < static_cast<int>(art.size()); ++y) {
        for (int x = 0; x < static_cast<int>(art[y].size()); ++x) {
            auto ink = palette.find(art[y][x]);
            if (ink != palette.end()) image.setPixel(left + x, top + y, ink->second);
        }
    }
}

QImage blank(int width, int height, QImage::Format format, QRgb fill) {
    QImage image(width, height, format);
    image.fill(fill);
    return image;
}

QImage fromArt(const Art& art, const Palette& palette) {
    QImage image = blank(static_cast<int>(art.front().size()), static_cast<int>(art.size()),
                         QImage::Format_ARGB32, kClear);
    stamp(image, art, palette, 0, 0);
    return image;
}

void hline(QImage& image, int x0, int x1, int y, QRgb c) {
    for (int x = x0; x <= x1; ++x)
        image.setPixel(x, y, c);
}

void vline(QImage& image, int x, int y0, int y1, QRgb c) {
    for (int y = y0; y <= y1; ++y)
        image.setPixel(x, y, c);
}

// An etched group frame filling [left, right) x [top, bottom): a shadow rectangle with a highlight
// rectangle one pixel down and to the right, and the top edge left open from gapFrom to gapTo where
// the title sits.
void etchedFrame(QImage& image, int left, int top, int right, int bottom, int gapFrom, int gapTo) {
    for (auto [dx, c] : {std::pair{1, kHighlight}, std::pair{0, kShadow}}) {
        const int l = left + dx, t = top + dx, r = right - 2 + dx, b = bottom - 2 + dx;
        hline(image, l, gapFrom - 1, t, c);
        hline(image, gapTo + 1, r, t, c);
        hline(image, l, r, b, c);
        vline(image, l, t, b, c);
        vline(image, r, t, b, c);
    }
}

void fillRect(QImage& image, int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = y0; y <= y1; ++y)
        hline(image, x0, x1, y, c);
}

// A framed group of five items in a grid of two rows of three, the second item selected, with a
// bar in the gap of the top edge for the title.
QImage aboutLogo() {
    QImage image = blank(65, 47, QImage::Format_ARGB32, kClear);
    etchedFrame(image, 0, 4, 65, 47, 5, 22);
    fillRect(image, 8, 3, 19, 5, kText);
    constexpr int kColumns[] = {8, 26, 44};
    constexpr int kRows[] = {11, 28};
    for (int item = 0; item < 5; ++item) {
        stamp(image, item == 1 ? kSmallMarkSelected : kSmallMark, kMarkPalette, kColumns[item % 3],
              kRows[item / 3]);
    }
    return image;
}

// The right-pointing arrow: a shaft on rows 4 to 7 from the left edge, and a swept-back head
// whose front edge runs two pixels per row to a two-row tip at the right edge and whose back
// edge runs one pixel per row, so that the barbs reach the top and bottom rows.
QImage arrowNext(QRgb colour) {
    constexpr int kWidth = 36, kHeight = 12;
    QImage image = blank(kWidth, kHeight, QImage::Format_ARGB32, kClear);
    for (int y = 0; y < kHeight; ++y) {
        const int k = std::min(y, kHeight - 1 - y); // rows from the nearer edge, 0..5
        const int front = kWidth - 11 + 2 * k;
        const int back = (y >= 4 && y <= 7) ? 0 : kWidth - 14 + k;
        hline(image, back, front, y, colour);
    }
    return image;
}

QImage mirrored(const QImage& image) {
    QImage out = blank(image.width(), image.height(), image.format(), kClear);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.setPixel(image.width() - 1 - x, y, image.pixel(x, y));
        }
    }
    return out;
}

// The toolbox picture: the control in miniature, a titled frame with two items (the upper one
// selected) on the light grey of a tool palette. Opaque, so it is saved without alpha.
QImage toolbox() {
    QImage image = blank(16, 15, QImage::Format_RGB32, kFace);
    etchedFrame(image, 0, 0, 16, 15, 2, 9);
    hline(image, 3, 8, 0, kText);
    stamp(image, kTinyMarkSelected, kMarkPalette, 3, 2);
    stamp(image, kTinyMark, kMarkPalette, 3, 8);
    hline(image, 9, 12, 4, kText);
    hline(image, 9, 12, 10, kText);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    Palette outline = kMarkPalette;
    outline.erase('o');
    const QImage glyphDisabled = fromArt(kGlyphUnselected, outline);
    const QImage red = arrowNext(qRgb(251, 5, 5));
    const QImage blue = arrowNext(qRgb(155, 155, 255));

    const std::pair<const char*, QImage> pictures[] = {
        {"glyph-unselected.png", fromArt(kGlyphUnselected, kMarkPalette)},
        {"glyph-selected.png", fromArt(kGlyphSelected, kMarkPalette)},
        {"glyph-disabled.png", glyphDisabled},
        {"about-logo.png", aboutLogo()},
        {"arrow-next-red.png", red},
        {"arrow-prev-red.png", mirrored(red)},
        {"arrow-next-blue.png", blue},
        {"arrow-prev-blue.png", mirrored(blue)},
        {"toolbox.png", toolbox()},
    };
    int failures = 0;
    for (const auto& [name, image] : pictures) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
