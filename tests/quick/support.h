// Test support: a shown, active QQuickView holding a QML scene that imports Quorvel.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "model/quorvel.h"
#include "quick/quorvel_item.h"

// Readable failures.
inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSizeF& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}

namespace quorvel::quicktest {

// A window showing `qml` (a file's text; it imports Quorvel and QtQuick) at `size`, shown and
// active; group() is the item with objectName "group".
class View {
public:
    explicit View(const QByteArray& qml, QSize size = {480, 320}) {
        view.engine()->addImportPath(QStringLiteral(QUORVEL_QML_DIR));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent c(view.engine());
        c.setData(qml, QUrl(QStringLiteral("file:///test.qml")));
        if (c.isError()) ADD_FAILURE() << c.errorString().toStdString();
        view.setContent(QUrl(), &c, c.create());
        view.resize(size);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
    }
    QuorvelItem* group() const { return find<QuorvelItem>("group"); }
    template <class T = QQuickItem> T* find(const char* name) const {
        QQuickItem* root = view.rootObject();
        if (root == nullptr) return nullptr;
        if (root->objectName() == QLatin1String(name)) return qobject_cast<T*>(root);
        T* found = root->findChild<T*>(QString::fromLatin1(name));
        if (found == nullptr) found = qobject_cast<T*>(inTree(root, QLatin1String(name)));
        if (found == nullptr) ADD_FAILURE() << "no item named " << name;
        return found;
    }
    // An item of the visual tree (a Repeater's too) by its objectName.
    static QQuickItem* inTree(QQuickItem* from, QLatin1String name) {
        for (QQuickItem* c : from->childItems()) {
            if (c->objectName() == name) return c;
            if (QQuickItem* deeper = inTree(c, name)) return deeper;
        }
        return nullptr;
    }
    // Lets the controls bring their items up to date (their polish) and the window draw a
    // frame: what was posted is delivered, a frame asked for and waited for (its polish and
    // sync run before it), and what that frame posted (a queued implicit size) delivered and
    // polished too.
    void settle() {
        QCoreApplication::sendPostedEvents();
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        view.update();
        EXPECT_TRUE(swapped.wait(5000)) << "no frame";
        QCoreApplication::sendPostedEvents();
        if (QQuickItem* root = view.rootObject()) {
            QList<QuorvelItem*> groups = root->findChildren<QuorvelItem*>();
            if (auto* g = qobject_cast<QuorvelItem*>(root)) groups << g;
            for (QuorvelItem* g : groups) {
                EXPECT_TRUE(QQuickTest::qWaitForPolish(g));
            }
        }
    }
    // The window's picture once it stands still (a style's focus or press animation ended):
    // frames are drawn until two in a row are the same, for at most 5 seconds.
    QImage stillFrame() {
        QImage last = view.grabWindow();
        QElapsedTimer limit;
        limit.start();
        while (limit.elapsed() < 5000) {
            settle();
            QImage now = view.grabWindow();
            if (now == last) return now;
            last = std::move(now);
        }
        ADD_FAILURE() << "the window never stood still";
        return last;
    }
    // Where a point of `item` lies in the window.
    QPoint at(QQuickItem* item, QPointF p) const { return item->mapToScene(p).toPoint(); }
    // Clicks the middle of item `index`'s caption.
    void clickItem(QuorvelItem* g, int index, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(&view, Qt::LeftButton, m, at(g, g->captionRect(index).center()));
        settle();
    }

    QQuickView view;
};

// What the window shows of `r` (scene pixels), in device pixels. The grab is in device
// pixels, whatever ratio it reports.
inline QImage shown(const QQuickWindow& w, const QImage& window, const QRectF& r) {
    const qreal dpr = qreal(window.width()) / w.width();
    return window.copy(QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect());
}

// Where two images of one size first differ (device pixels), for the failure message.
inline std::string firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r))
                return "first at (" + std::to_string(c) + ", " + std::to_string(r) +
                       "): " + QColor(x.pixel(c, r)).name().toStdString() + " vs " +
                       QColor(y.pixel(c, r)).name().toStdString();
    return "none";
}

// The visible Text under `root` (the window's overlay too, where popups lie) showing `text`.
inline QQuickItem* showing(QQuickItem* root, const QString& text) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->inherits("QQuickText") && root->property("text").toString() == text) return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* found = showing(c, text)) return found;
    return nullptr;
}

// A scene with the control (objectName "group") in the look `look` ("Classic" or "Style"),
// `rows` x `cols` items with the captions a, b, c, ..., and a text field ("other") below it
// that can take the focus; `extra` goes into the control.
inline QByteArray gridScene(const char* look, int rows, int cols, const QByteArray& extra = {}) {
    QByteArray captions;
    for (int i = 0; i < rows * cols; ++i)
        captions += (i ? ", \"" : "\"") + QByteArray(1, char('a' + i % 26)) + "\"";
    return "import QtQuick\nimport QtQuick.Controls\nimport Quorvel\n"
           "Item {\n"
           "  Column {\n"
           "    TextField { objectName: \"before\"; width: 100 }\n"
           "    Quorvel {\n"
           "      objectName: \"group\"; look: Quorvel." +
           QByteArray(look) + "\n      rows: " + QByteArray::number(rows) +
           "; cols: " + QByteArray::number(cols) +
           "; width: 360; height: 160; colWidth: 100; rowHeight: 24\n"
           "      captions: [" +
           captions + "]\n" + extra +
           "\n    }\n"
           "    TextField { objectName: \"other\"; width: 100 }\n"
           "  }\n"
           "}\n";
}

// The items whose caption carries the control's focus mark.
inline std::vector<int> marked(const Quorvel& q) {
    std::vector<int> out;
    for (int i = 0; i < q.Label1().Count(); ++i)
        if (q.Label1()[i].BorderStyle() != 0) out.push_back(i);
    return out;
}

} // namespace quorvel::quicktest
