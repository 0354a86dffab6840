// The Designer plugin as Designer uses it: loaded with QPluginLoader, its widget box entry, the
// widget it creates and the XML of a newly placed one, and the task menu: the property page runs
// on a copy of the widget and its changes are written back once the dialog has closed.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QuorvelWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/when_modal.h"
#include "model/quorvel.h"

namespace {

QDesignerCustomWidgetInterface* plugin() {
    static QPluginLoader loader(QStringLiteral(QUORVEL_DESIGNER_PLUGIN));
    return qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
}

using quorvel::testsupport::whenModal;

void type(QWidget* dialog, const char* box, const QString& text) {
    auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

QPushButton* dialogButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box != nullptr ? box->button(which) : nullptr;
}

TEST(DesignerPlugin, LoadsAndDescribesTheWidgetForTheWidgetBox) {
    QPluginLoader loader(QStringLiteral(QUORVEL_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    QDesignerCustomWidgetInterface* p = plugin();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), QStringLiteral("QuorvelWidget"));
    EXPECT_EQ(p->group(), QStringLiteral("Quorvel"));
    EXPECT_EQ(p->includeFile(), QStringLiteral("QuorvelWidget"));
    EXPECT_FALSE(p->isContainer());
    EXPECT_FALSE(p->toolTip().isEmpty());
    // The toolbox picture, 16 x 15.
    const QList<QSize> sizes = p->icon().availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.front(), QSize(16, 15));

    QWidget parent;
    QWidget* w = p->createWidget(&parent);
    ASSERT_NE(qobject_cast<QuorvelWidget*>(w), nullptr);
    EXPECT_EQ(w->parentWidget(), &parent);
}

TEST(DesignerPlugin, DomXmlPlacesTheControlAtItsDesignSize) {
    // The XML Designer reads for a new instance: the class and a name, 2100 x 645 twips
    // (140 x 43 pixels at 15 twips a pixel), the header for uic.
    QXmlStreamReader xml(plugin()->domXml());
    QString widgetClass, widgetName, header;
    int width = 0, height = 0;
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            if (element == QLatin1String("widget") && widgetClass.isEmpty()) {
                widgetClass = xml.attributes().value(QLatin1String("class")).toString();
                widgetName = xml.attributes().value(QLatin1String("name")).toString();
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            if (element == QLatin1String("width")) width = xml.text().toInt();
            if (element == QLatin1String("height")) height = xml.text().toInt();
            if (element == QLatin1String("header")) header = xml.text().toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(widgetClass, QStringLiteral("QuorvelWidget"));
    EXPECT_FALSE(widgetName.isEmpty());
    EXPECT_EQ(width, 140);
    EXPECT_EQ(height, 43);
    // The same size as the control's own, which containers give a new control.
    EXPECT_EQ(width * 15.0f, quorvel::kDesignWidth);
    EXPECT_EQ(height * 15.0f, quorvel::kDesignHeight);
    EXPECT_EQ(header, QStringLiteral("QuorvelWidget"));
}

// Designer's core as far as a plugin sees it: an extension manager.
struct Core : QDesignerFormEditorInterface {
    Core() { setExtensionManager(new QExtensionManager(this)); }
};

// Designer initializes a plugin once, with its one core.
Core& core() {
    static Core* c = [] {
        auto* made = new Core;
        plugin()->initialize(made);
        return made;
    }();
    return *c;
}

// Designer saves the properties in declaration order, and a loaded form sets them in that order
// on a new widget: that alone must rebuild the widget.
TEST(DesignerPlugin, PropertiesSetInDeclarationOrderRebuildTheWidget) {
    QuorvelWidget made;
    made.setRows(2);
    made.setCols(3);
    made.setCaptions({"a", "b", "c", "d", "e", "f"});
    made.setValue(5);
    made.setCaption(QStringLiteral("Grid"));

    QuorvelWidget loaded;
    const QMetaObject& mo = QuorvelWidget::staticMetaObject;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (p.isWritable() && p.isStored() && p.isDesignable() && p.read(&made) != p.read(&loaded))
            p.write(&loaded, p.read(&made));
    }
    EXPECT_EQ(loaded.captions(), made.captions());
    EXPECT_EQ(loaded.value(), 5);
    EXPECT_EQ(loaded.caption(), QStringLiteral("Grid"));
}

class TaskMenu : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core();
        ASSERT_TRUE(plugin()->isInitialized());
        widget.reset(qobject_cast<QuorvelWidget*>(plugin()->createWidget(nullptr)));
        ASSERT_NE(widget, nullptr);
        widget->setCaptions({QStringLiteral("A")});
    }
    QDesignerTaskMenuExtension* menu(QObject* object) {
        return qt_extension<QDesignerTaskMenuExtension*>(core().extensionManager(), object);
    }
    QAction* action(const char* text) {
        QDesignerTaskMenuExtension* m = menu(widget.get());
        if (m == nullptr) {
            ADD_FAILURE() << "no task menu";
            return nullptr;
        }
        for (QAction* a : m->taskActions())
            if (a->text() == QLatin1String(text)) return a;
        ADD_FAILURE() << "no action " << text;
        return nullptr;
    }

    std::unique_ptr<QuorvelWidget> widget;
};

TEST_F(TaskMenu, OffersTheCaptionEditorThePropertyPageAndTheAboutBox) {
    QDesignerTaskMenuExtension* m = menu(widget.get());
    ASSERT_NE(m, nullptr);
    QStringList texts;
    for (QAction* a : m->taskActions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Edit Captions..."),
                                  QStringLiteral("Quorvel Properties..."),
                                  QStringLiteral("About Quorvel...")}));
    // A double click on the control in Designer edits its captions.
    EXPECT_EQ(m->preferredEditAction()->text(), QStringLiteral("Edit Captions..."));
    // Other widgets get no Quorvel menu.
    QLabel label;
    EXPECT_EQ(menu(&label), nullptr);
}

// The plugin's texts follow the library's language, chosen before or after the menu was made.
TEST_F(TaskMenu, SpeaksTheLanguageTheLibraryInstalled) {
    QDesignerTaskMenuExtension* m = menu(widget.get());
    ASSERT_NE(m, nullptr);
    auto texts = [&] {
        QStringList out;
        for (QAction* a : m->taskActions())
            out << a->text();
        return out;
    };
    quorvel::qt::setLanguage(QStringLiteral("es"));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Editar rótulos..."),
                                    QStringLiteral("Propiedades de Quorvel..."),
                                    QStringLiteral("Acerca de Quorvel...")}));
    EXPECT_EQ(
        plugin()->toolTip(),
        QStringLiteral("Grupo de opciones: elementos mutuamente excluyentes en una cuadrícula"));
    quorvel::qt::setLanguage(QString());
    EXPECT_EQ(texts().front(), QStringLiteral("Edit Captions..."));
}

TEST_F(TaskMenu, PropertyPageChangesReachTheWidgetOnlyWhenTheDialogCloses) {
    int colsDuringTheDialog = -1;
    whenModal([&](QWidget* dialog) {
        type(dialog, "Text1", QStringLiteral("3")); // Cols
        type(dialog, "Text2", QStringLiteral("2")); // Rows
        QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Apply), Qt::LeftButton);
        // The page applied to its copy: the form's widget is written in one step at the end,
        // through Designer's cursor, so that one undo takes it all back.
        colsDuringTheDialog = widget->cols();
        QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    action("Quorvel Properties...")->trigger();
    EXPECT_EQ(colsDuringTheDialog, 1);
    EXPECT_EQ(widget->cols(), 3);
    EXPECT_EQ(widget->rows(), 2);
    // The page pads the caption list to the new six cells.
    EXPECT_EQ(widget->captions().size(), 6);
    EXPECT_EQ(widget->captions().front(), QStringLiteral("A"));
}

TEST_F(TaskMenu, CancelledPageLeavesTheWidgetAsItWas) {
    // Every cell has its caption: the page has nothing to pad when it loads.
    widget->setCols(2);
    widget->setCaptions({QStringLiteral("A"), QStringLiteral("B")});
    const QString before = widget->captionNames();
    whenModal([&](QWidget* dialog) {
        type(dialog, "Text1", QStringLiteral("4"));
        QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    action("Quorvel Properties...")->trigger();
    EXPECT_EQ(widget->cols(), 2);
    EXPECT_EQ(widget->captionNames(), before);
}

TEST_F(TaskMenu, EditCaptionsOpensThePageOnTheCaptionList) {
    QString focused;
    whenModal([&](QWidget* dialog) {
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QTreeWidget*>(QApplication::focusWidget()) != nullptr; },
            2000))
            << "the focus reaches a list";
        QWidget* f = QApplication::focusWidget();
        focused = qobject_cast<QTreeWidget*>(f) != nullptr ? f->objectName() : QString();
        QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    action("Edit Captions...")->trigger();
    EXPECT_EQ(focused, QStringLiteral("lvw(0)"));
}

TEST_F(TaskMenu, AboutShowsTheControlsAboutBox) {
    QString title;
    QString button;
    whenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* ok = dialog->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        button = ok->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    action("About Quorvel...")->trigger();
    EXPECT_EQ(title, QStringLiteral("About Quorvel"));
    EXPECT_EQ(button, QStringLiteral("Ok"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
