// ShowAboutBox on a real modal dialog.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "qt/page/surface_widget.h"
#include "support.h"

namespace quorvel::formtest {
namespace {

// Opens the about box twice on a shown control and inspects it from the site's whenShown hook,
// which also ends it: first by a click on Ok, then by close(). The count shows that the hook ran,
// since its checks would otherwise be skipped unnoticed.
TEST(AboutDialog, OpensModallyFixedSizedAndClosesOnOk) {
    Shown c;
    int shownCount = 0;
    c.site.whenShown = [&](qt::page::ModalDialog& d) {
        ++shownCount;
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        EXPECT_EQ(d.windowTitle(), "About Quorvel");
        EXPECT_EQ(d.size(), QSize(313, 99)); // 4695 x 1485 twips
        // Equal minimum and maximum sizes keep a Qt window from being resized; 313 x 99 is 4695 /
        // 15 by 1485 / 15.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        auto* logo = qobject_cast<QLabel*>(d.surfaceWidget().widget("Image1"));
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->pixmap().size(), QSize(65, 47));
        QPushButton* ok = d.defaultButton();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "Ok");
        click(ok);
    };
    EXPECT_TRUE(c.q.ShowAboutBox().ok());
    EXPECT_EQ(shownCount, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Each call shows a fresh dialog; the close box ends it as well.
    c.site.whenShown = [&](qt::page::ModalDialog& d) {
        ++shownCount;
        d.close();
    };
    EXPECT_TRUE(c.q.ShowAboutBox().ok());
    EXPECT_EQ(shownCount, 2);
    EXPECT_EQ(c.site.modals, 2);
}

} // namespace
} // namespace quorvel::formtest
