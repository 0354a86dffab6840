// Compares two pictures pixel for pixel: exit status 0 when they have the same size and the
// same colour at every pixel, else 1 with how many pixels differ and where the first does.
//   same_pixels A.png B.png
#include <QColor>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: same_pixels A.png B.png\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", a.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (a.size() != b.size()) {
        std::fprintf(stderr, "sizes differ: %d x %d and %d x %d\n", a.width(), a.height(),
                     b.width(), b.height());
        return 1;
    }
    long differ = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0) {
                fx = x;
                fy = y;
            }
    if (differ == 0) return 0;
    std::fprintf(stderr, "%ld of %d pixels differ, the first at (%d, %d): %s and %s\n", differ,
                 a.width() * a.height(), fx, fy, qPrintable(QColor(a.pixel(fx, fy)).name()),
                 qPrintable(QColor(b.pixel(fx, fy)).name()));
    return 1;
}
