// Test support: a shown, active QQuickView holding a QML scene that imports Quorvel.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "model/quorvel.h"
#include "quick/quorvel_item.h"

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
        if (view.rootObject() == nullptr) return nullptr;
        return view.rootObject()->findChild<T*>(QString::fromLatin1(name));
    }
    // Lets the polish and a frame happen.
    void settle() { QTest::qWait(20); }
    // Where a point of `item` lies in the window.
    QPoint at(QQuickItem* item, QPointF p) const { return item->mapToScene(p).toPoint(); }
    // Clicks the middle of item `index`'s caption.
    void clickItem(QuorvelItem* g, int index, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(&view, Qt::LeftButton, m, at(g, g->captionRect(index).center()));
    }

    QQuickView view;
};

} // namespace quorvel::quicktest
