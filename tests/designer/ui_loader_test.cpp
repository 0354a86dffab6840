// The sample form made in Designer, loaded at run time by QUiLoader through the plugin: the
// widget is the application's own QuorvelWidget class, with the properties the file sets.
#include <QBuffer>
#include <QFile>
#include <QUiLoader>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UiLoader, LoadsTheSampleFormWithItsOptionGroup) {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(QUORVEL_PLUGIN_DIR "/designer"));
    EXPECT_TRUE(loader.availableWidgets().contains(QStringLiteral("QuorvelWidget")));

    QFile file(QStringLiteral(QUORVEL_SAMPLE_UI));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();

    auto* group = form->findChild<QuorvelWidget*>(QStringLiteral("sizeChoice"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->caption(), QStringLiteral("Size"));
    EXPECT_EQ(group->cols(), 3);
    EXPECT_EQ(group->rows(), 1);
    EXPECT_EQ(group->captions(), (QStringList{QStringLiteral("Small"), QStringLiteral("Medium"),
                                              QStringLiteral("Large")}));
    EXPECT_EQ(group->value(), 2);
    EXPECT_TRUE(group->autoAlign());
    // The widget works: a choice made in code moves the value.
    group->setValue(3);
    EXPECT_EQ(group->value(), 3);
}

// A .ui file naming a look the widget does not have: the widget refuses it and keeps its own.
TEST(UiLoader, AnUnknownLookIsRefusedAndTheLookStays) {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(QUORVEL_PLUGIN_DIR "/designer"));
    QByteArray ui = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="QuorvelWidget" name="group">
   <property name="look">
    <enum>QuorvelWidget::Bogus</enum>
   </property>
  </widget>
 </widget>
</ui>
)";
    QBuffer file(&ui);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    auto* group = form->findChild<QuorvelWidget*>(QStringLiteral("group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->look(), QuorvelWidget::Look::Native);
}

} // namespace
