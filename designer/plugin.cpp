/*
 * Describes QuorvelWidget to Qt Designer and creates its instances. The constructor registers the
 * translation catalogues, which the tr() texts asked for later draw on. Designer then calls
 * initialize with its core, which hooks the task menu into the extension manager. A widget dropped
 * on a form starts from the domXml fragment, sized from the control's design size.
 */
#include "plugin.h"

#include <cmath>

#include <QIcon>
#include <QPixmap>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>
#include <QuorvelWidget>

#include "model/quorvel.h"
#include "qtgui/resources/pictures.h"
#include "task_menu.h"

// Q_INIT_RESOURCE declares the registration function where it is used: outside any namespace.
static void registerDesignerCatalogues() {
    Q_INIT_RESOURCE(quorvel_designer_i18n);
}

namespace {
// A control a designer places starts at the control's design size, in pixels at 96 dots an
// inch: 15 twips a pixel.
int designPixels(float twips) {
    // Rounds to the nearest pixel: 645 twips give 43, and 650 (43.33) give 43 too.
    return static_cast<int>(std::lround(twips / 15.0f));
}
} // namespace

QuorvelDesignerPlugin::QuorvelDesignerPlugin(QObject* parent) : QObject(parent) {
    // The plugin's texts follow the language the library chose, and every later choice.
    registerDesignerCatalogues();
    quorvel::qt::addCatalogueDomain(QStringLiteral("quorvel_designer"));
}

QString QuorvelDesignerPlugin::name() const {
    return QStringLiteral("QuorvelWidget");
}

QString QuorvelDesignerPlugin::group() const {
    return QStringLiteral("Quorvel");
}

QString QuorvelDesignerPlugin::toolTip() const {
    return tr("Option group: mutually exclusive items in a grid");
}

QString QuorvelDesignerPlugin::whatsThis() const {
    return tr("A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. "
              "Right-click it for its property page (the captions and the grid) and its about "
              "box.");
}

QString QuorvelDesignerPlugin::includeFile() const {
    return QStringLiteral("QuorvelWidget");
}

QIcon QuorvelDesignerPlugin::icon() const {
    return QIcon(QPixmap::fromImage(quorvel::resources::toolboxImage()));
}

bool QuorvelDesignerPlugin::isContainer() const {
    return false;
}

QWidget* QuorvelDesignerPlugin::createWidget(QWidget* parent) {
    return new QuorvelWidget(parent);
}

bool QuorvelDesignerPlugin::isInitialized() const {
    return initialized_;
}

void QuorvelDesignerPlugin::initialize(QDesignerFormEditorInterface* core) {
    if (initialized_) return;
    // Set before the null checks, so a call without a core counts as the one initialization.
    initialized_ = true;
    if (core == nullptr || core->extensionManager() == nullptr) return;
    // The manager is also the factory's QObject parent and deletes it; the plugin keeps no
    // pointer.
    core->extensionManager()->registerExtensions(
        new quorvel::designer::TaskMenuFactory(core->extensionManager()),
        Q_TYPEID(QDesignerTaskMenuExtension));
}

// The class must match what name() returns, as Designer pairs the two. Each arg() fills the lowest
// marker left, so the width goes in first as %1, then the height as %2.
QString QuorvelDesignerPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++" displayname="Quorvel Option Group">
 <widget class="QuorvelWidget" name="optionGroup">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>QuorvelWidget</class>
   <extends>QWidget</extends>
   <header location="global">QuorvelWidget</header>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(designPixels(quorvel::kDesignWidth))
        .arg(designPixels(quorvel::kDesignHeight));
}
