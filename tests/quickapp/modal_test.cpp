// quorvel-quick's modal forms are Qt Quick dialogs, so that the container needs no widgets: the
// about box as a fixed-size Qt Quick window of its controls, answered by its button, Enter or
// the close box, never by Escape; and nothing in it is a widget.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include "about/frm_about.h"
#include "quick_modal.h"

namespace quorvel::quickapptest {
namespace {

void clickAt(QQuickWindow& window, QQuickItem& item) {
    const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, window.mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &e);
    }
}

void key(QQuickWindow& window, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

struct Answer {
    const char* name;
    std::function<void(QQuickWindow&, QQuickItem&)> give;
};

class AboutBox : public ::testing::TestWithParam<Answer> {};

TEST_P(AboutBox, IsAQtQuickDialogThatItsAnswerCloses) {
    auto form = makeAboutForm();
    bool shown = false, unloadedWhileShown = false, told = false;
    const host::Status st = quick::showModal(
        *form, nullptr,
        [&](QQuickWindow& window, QQuickItem* ok) {
            shown = true;
            EXPECT_EQ(window.title().toStdString(), "About Quorvel");
            EXPECT_EQ(window.modality(), Qt::ApplicationModal);
            // The client area at 15 twips a pixel, fixed.
            const QSize size(qRound(form->ClientWidth() / 15), qRound(form->ClientHeight() / 15));
            EXPECT_EQ(window.size(), size);
            EXPECT_EQ(window.minimumSize(), size);
            EXPECT_EQ(window.maximumSize(), size);
            EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a widget was made";
            ASSERT_NE(ok, nullptr) << "no item for the default button";
            EXPECT_EQ(ok->property("text").toString().toStdString(), "Ok");
            // The button lies where the form puts it: 3600, 240 twips in the picture box.
            EXPECT_EQ(ok->mapToScene(QPointF(0, 0)), QPointF(240, 16));
            GetParam().give(window, *ok);
            unloadedWhileShown = !form->Loaded();
            // Not answered: closed, so that the test ends.
            if (form->Loaded()) window.close();
        },
        [&] { told = true; });
    EXPECT_FALSE(st.failed());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(unloadedWhileShown) << GetParam().name << " did not close the about box";
    EXPECT_TRUE(told);
    EXPECT_FALSE(form->Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AboutBox,
    ::testing::Values(Answer{"Click", [](QQuickWindow& w, QQuickItem& ok) { clickAt(w, ok); }},
                      Answer{"Enter", [](QQuickWindow& w, QQuickItem&) { key(w, Qt::Key_Return); }},
                      Answer{"CloseBox", [](QQuickWindow& w, QQuickItem&) { w.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape leaves a form without a cancel button open, as the widget dialog does.
TEST(AboutBoxEscape, LeavesItOpen) {
    auto form = makeAboutForm();
    bool openAfterEscape = false;
    const host::Status st =
        quick::showModal(*form, nullptr, [&](QQuickWindow& window, QQuickItem*) {
            key(window, Qt::Key_Escape);
            openAfterEscape = form->Loaded();
            window.close();
        });
    EXPECT_FALSE(st.failed());
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(form->Loaded());
}

// The dialog as it is drawn, saved as about-quick.png in the test's folder to be looked at
// beside the widget one: the logo at its place, not blank.
TEST(AboutBoxPicture, ShowsTheLogo) {
    auto form = makeAboutForm();
    QImage shot;
    const host::Status st =
        quick::showModal(*form, nullptr, [&](QQuickWindow& window, QQuickItem*) {
            shot = window.grabWindow();
            window.close();
        });
    EXPECT_FALSE(st.failed());
    ASSERT_FALSE(shot.isNull());
    shot.save(QDir::current().filePath(QStringLiteral("about-quick.png")));
    // Image1 lies at 160, 200 twips (about 11, 13 pixels), 975 x 705 twips: the logo's pixels
    // differ from the dialog's background there.
    const QColor background = shot.pixelColor(shot.width() - 2, shot.height() - 2);
    int differ = 0;
    for (int y = 14; y < 13 + 47; y += 2)
        for (int x = 12; x < 11 + 65; x += 2)
            differ += shot.pixelColor(x * shot.devicePixelRatio(), y * shot.devicePixelRatio()) !=
                      background;
    EXPECT_GT(differ, 50) << "the logo is not drawn";
}

} // namespace
} // namespace quorvel::quickapptest
