// The plugin inside Designer's own form editor (the components Designer is made of): a form
// holding the control, the task menu's property page run on it, and its changes on the form
// window's undo stack and in the form's .ui text. Its own program: the form editor initializes
// the plugin with its core.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/when_modal.h"

namespace {

const char* const kForm = R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>120</height></rect></property>
  <widget class="QuorvelWidget" name="sizeChoice">
   <property name="geometry"><rect><x>10</x><y>10</y><width>280</width><height>60</height></rect></property>
   <property name="cols"><number>3</number></property>
   <property name="captions"><stringlist><string>S</string><string>M</string><string>L</string></stringlist></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>QuorvelWidget</class><extends>QWidget</extends><header location="global">QuorvelWidget</header></customwidget>
 </customwidgets>
</ui>
)";

TEST(FormWindow, PropertyPageEditIsOneUndoableCommandThatTheUiFileSees) {
    QDesignerComponents::initializeResources();
    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(nullptr);
    new QDesignerIntegration(core, core); // registers itself with the core
    QDesignerComponents::initializePlugins(core);
    QDesignerFormWindowInterface* form = core->formWindowManager()->createFormWindow();
    ASSERT_TRUE(form->setContents(QString::fromLatin1(kForm)));
    auto* w = form->mainContainer()->findChild<QuorvelWidget*>(QStringLiteral("sizeChoice"));
    ASSERT_NE(w, nullptr) << "the plugin did not make the form's QuorvelWidget";
    ASSERT_EQ(w->rows(), 1);
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core->extensionManager(), w);
    ASSERT_NE(menu, nullptr);
    QAction* properties = nullptr;
    for (QAction* a : menu->taskActions())
        if (a->text() == QStringLiteral("Quorvel Properties...")) properties = a;
    ASSERT_NE(properties, nullptr);

    const int commandsBefore = form->commandHistory()->count();
    quorvel::testsupport::whenModal([](QWidget* dialog) {
        auto* rows = dialog->findChild<QLineEdit*>(QStringLiteral("Text2"));
        ASSERT_NE(rows, nullptr);
        QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rows, QStringLiteral("2"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    properties->trigger();

    // One command: rows and the padded captions together.
    EXPECT_EQ(w->rows(), 2);
    EXPECT_EQ(w->captions().size(), 6);
    EXPECT_EQ(form->commandHistory()->count(), commandsBefore + 1);
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), w);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isChanged(sheet->indexOf(QStringLiteral("rows"))));
    const QString ui = form->contents();
    EXPECT_TRUE(ui.contains(QStringLiteral("<property name=\"rows\">"))) << ui.toStdString();

    form->commandHistory()->undo();
    EXPECT_EQ(w->rows(), 1);
    EXPECT_EQ(w->captions(), (QStringList{"S", "M", "L"}));
    form->commandHistory()->redo();
    EXPECT_EQ(w->rows(), 2);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Designer's plugin manager searches the designer/ folder of each library path.
    QCoreApplication::addLibraryPath(QStringLiteral(QUORVEL_PLUGIN_DIR));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
