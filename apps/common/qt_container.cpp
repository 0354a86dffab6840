/*
 * Small helpers without lasting state: shortening log lines, judging whether a screenshot fits,
 * finding a point to click and wording a read error. The screenshot checks build on each other:
 * shotRefusal compares device pixels with the limits, and the form and script variants work out
 * those pixels and put the form's size before its reason. An empty string means that the
 * screenshot is accepted.
 */
#include "qt_container.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QCoreApplication>
#include <QSize>

#include "host/variant.h"
#include "qtgui/translate.h"

namespace quorvel::form {

QString logLine(const QString& line) {
    if (line.size() <= kMaxLogLine) return line;
    static const QString gap = QStringLiteral(" \u2026 ");
    // The gap is 3 characters, so of 1000 the head gets 498 and the tail 499. The surrogate checks
    // below can only shorten a part, so the limit still holds.
    qsizetype head = (kMaxLogLine - gap.size()) / 2;
    qsizetype tail = kMaxLogLine - gap.size() - head;
    // Neither part ends or starts inside a surrogate pair.
    if (line.at(head - 1).isHighSurrogate()) --head;
    if (line.at(line.size() - tail).isLowSurrogate()) --tail;
    return line.left(head) + gap + line.right(tail);
}

QString shotRefusal(double width, double height) {
    // Computed in doubles, so a huge form cannot overflow the product. 16384 x 2048 is exactly the
    // limit and fits; 16384 x 2049 is refused for its total though both sides are allowed. A NaN
    // fails the comparisons and is refused.
    if (width <= kMaxShotSide && height <= kMaxShotSide && width * height <= kMaxShotPixels)
        return {};
    // not translated: the automation language's output
    return QStringLiteral("a screenshot holds at most %1 pixels a side and %2 pixels in all")
        .arg(kMaxShotSide)
        .arg(kMaxShotPixels);
}

QString formShotRefusal(const formfile::Form& form, double dpr) {
    // As the form is shown: 15 twips a pixel, at least one pixel each way.
    const double w = std::max(1.0, std::round(form.width / 15.0)) * dpr;
    // Rounded to whole pixels first and scaled after: 8040 x 2880 twips are 536 x 192 pixels, and
    // 1072 x 384 at a dpr of 2.
    const double h = std::max(1.0, std::round(form.height / 15.0)) * dpr;
    const QString why = shotRefusal(w, h);
    if (why.isEmpty()) return {};
    auto pixels = [](double n) {
        return n < 1e12 ? QString::number(n, 'f', 0) : QString::number(n, 'g', 3);
    };
    // not translated: the automation language's output
    return QStringLiteral("the form is %1 x %2 twips (%3 x %4 pixels); %5")
        .arg(QString::fromStdString(host::formatSingle(form.width)),
             QString::fromStdString(host::formatSingle(form.height)), pixels(w), pixels(h), why);
}

std::string scriptShotRefusal(QSize pixels, double dpr) {
    // The limits are tested on device pixels but the message gives the form's own: 10000 x 100 at
    // a dpr of 2 is refused for its 20000, and reported as 10000 x 100.
    const QString why = shotRefusal(pixels.width() * dpr, pixels.height() * dpr);
    if (why.isEmpty()) return {};
    return "the form is " + std::to_string(pixels.width()) + " x " +
           std::to_string(pixels.height()) + " pixels; " + why.toStdString();
}

bool surfacePoint(const QRectF& all, const QRectF* frame, QPointF& at) {
    if (frame == nullptr) {
        if (all.isEmpty()) return false;
        at = all.center();
        return true;
    }
    const QRectF& f = *frame;
    // Below, right, above and left of the frame, each running the full length of its edge. Where
    // the frame reaches the edge or passes it, the strip has no positive size and the test below
    // drops it. In a 200 x 100 control whose frame covers the top 80, the strip below is 200 x 20
    // and the point is (100.5, 90.5).
    const QRectF strips[] = {
        {all.left(), f.bottom(), all.width(), all.bottom() - f.bottom()},
        {f.right(), all.top(), all.right() - f.right(), all.height()},
        {all.left(), all.top(), all.width(), f.top() - all.top()},
        {all.left(), all.top(), f.left() - all.left(), all.height()},
    };
    const QRectF* best = nullptr;
    // Only a larger area replaces the best so far, so between equal strips the earlier in the list
    // wins.
    for (const QRectF& s : strips)
        if (s.width() >= 1 && s.height() >= 1 &&
            (best == nullptr || s.width() * s.height() > best->width() * best->height()))
            best = &s;
    if (best == nullptr) return false;
    // Pixel centres, so that the point lies inside the half-open strip.
    at = QPointF(std::floor(best->center().x()) + 0.5, std::floor(best->center().y()) + 0.5);
    if (!best->contains(at)) at = best->center();
    return true;
}

QString readProblem(const QString& name, host::Status st) {
    QString text =
        QCoreApplication::translate("quorvel::form::QtContainer", "%1: %2 reading its settings")
            .arg(name, qt::translate(host::errorText(st)));
    if (st.code() == 5)
        text += QCoreApplication::translate(
            "quorvel::form::QtContainer",
            ": its caption list holds fewer captions than its Rows x Cols cells");
    return text;
}

} // namespace quorvel::form
