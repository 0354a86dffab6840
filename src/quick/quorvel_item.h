// QuorvelItem: the option-group control as a Qt Quick item, the QML type `Quorvel` of the
// module of the same name.
//
//     import Quorvel
//     Quorvel {
//         cols: 3
//         captions: ["Small", "Medium", "Large"]
//         onActivated: (index) => console.log("chose", index)
//     }
//
// The item owns one quorvel::Quorvel, shows its scene (as the application's Quick Controls
// style draws a GroupBox and its RadioButtons, or in the control's own classic look) and turns
// Qt Quick's input into the control's handlers: the pointer through the core's router, the keys
// through the control's key rules. Only the items in view exist as Qt Quick items; the choice,
// the focus mark and every item's state live in the control.
#pragma once

#include "quorvel/quick_export.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace quorvel {
class Quorvel;
enum class QuorvelMember : int;
namespace host {
class Site;
}
} // namespace quorvel

/// The option group as a Qt Quick item: a framed, titled grid of mutually exclusive items.
///
/// Lengths are in Qt Quick's pixels, colours are colors, keys Qt.Key values. Every property has
/// a change signal that also tells of changes the user or the control makes, so that bindings
/// hold. A container written in C++ reaches the control itself through control().
class QUORVEL_QUICK_EXPORT QuorvelItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Quorvel)
    /// How the group is drawn: as the application's Quick Controls style draws a GroupBox and
    /// RadioButtons (Style), or with the control's own pictures and frame (Classic).
    Q_PROPERTY(Look look READ look WRITE setLook NOTIFY lookChanged)
    // The grid before the captions and the current index: QML sets properties in no set order,
    // so the item applies a component's properties together when it is complete.
    /// The number of grid columns, 1 or more.
    Q_PROPERTY(int cols READ cols WRITE setCols NOTIFY colsChanged)
    /// The number of grid rows, 1 or more.
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    /// The width of a grid cell, in pixels.
    Q_PROPERTY(int colWidth READ colWidth WRITE setColWidth NOTIFY colWidthChanged)
    /// The height of a grid cell, in pixels.
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    /// The items' captions in row-major order; setting it shows them on the items.
    Q_PROPERTY(QStringList captions READ captions WRITE setCaptions NOTIFY captionsChanged)
    /// The caption list as the control stores it: every caption followed by ';'. Setting it
    /// stores the list only; captionsEdit() shows it on the items.
    Q_PROPERTY(
        QString captionNames READ captionNames WRITE setCaptionNames NOTIFY captionNamesChanged)
    /// The chosen item from 0, -1 for none.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    /// The item that carries the focus mark (from 0), where the arrows move it.
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusIndexChanged)
    /// The number of items of the grid (rows x cols).
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The group's title, shown in its border.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// The font of the title and the captions; it follows the window's until set.
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)
    /// Whether the grid is laid out again to fit the frame when the item is resized.
    Q_PROPERTY(bool autoAlign READ autoAlign WRITE setAutoAlign NOTIFY autoAlignChanged)
    /// The colour of the title and the captions; it follows the palette until set.
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    /// The colour behind the group; it follows the palette until set.
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    /// A border with the title in it, or neither.
    Q_PROPERTY(
        BorderStyle borderStyle READ borderStyle WRITE setBorderStyle NOTIFY borderStyleChanged)
    /// A flat or a three-dimensional (etched) border.
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    /// The horizontal distance between the grid's columns, in pixels.
    Q_PROPERTY(int xDistance READ xDistance WRITE setXDistance NOTIFY xDistanceChanged)
    /// The vertical distance between the grid's rows, in pixels.
    Q_PROPERTY(int yDistance READ yDistance WRITE setYDistance NOTIFY yDistanceChanged)
    /// Where the title starts, from the frame's leading edge, in pixels.
    Q_PROPERTY(int leftTitle READ leftTitle WRITE setLeftTitle NOTIFY leftTitleChanged)
    /// The key that clears the choice (Qt.Key_F2 to begin with).
    Q_PROPERTY(
        int clearValueKey READ clearValueKey WRITE setClearValueKey NOTIFY clearValueKeyChanged)
    /// Whether choosing the chosen item again clears the choice.
    Q_PROPERTY(bool clearValue READ clearValue WRITE setClearValue NOTIFY clearValueChanged)
    /// Whether the item is drawn right to left (LayoutMirroring).
    Q_PROPERTY(bool mirrored READ isMirrored NOTIFY mirroredChanged)
    /// Draws each item in view in place of the look's own (see the class notes); null: the
    /// look's own items.
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    /// The items from a model: a number n (the items 0 to n - 1), a JS array of strings or of
    /// objects, a ListModel or a QAbstractItemModel; undefined or null for none (the items stay
    /// as they are, the control's own). The model's changes reach the items as they happen.
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    /// The roles, by name, of an item's text ("" the display role; for an array of strings the
    /// string), value ("" the text), enabled state ("" the model's flags), tool tip, icon source
    /// and shown state ("" every item shown). For an array of objects, a role is a key.
    Q_PROPERTY(QString textRole READ textRole WRITE setTextRole NOTIFY textRoleChanged)
    Q_PROPERTY(QString valueRole READ valueRole WRITE setValueRole NOTIFY valueRoleChanged)
    Q_PROPERTY(QString enabledRole READ enabledRole WRITE setEnabledRole NOTIFY enabledRoleChanged)
    Q_PROPERTY(QString toolTipRole READ toolTipRole WRITE setToolTipRole NOTIFY toolTipRoleChanged)
    Q_PROPERTY(QString iconRole READ iconRole WRITE setIconRole NOTIFY iconRoleChanged)
    Q_PROPERTY(QString shownRole READ shownRole WRITE setShownRole NOTIFY shownRoleChanged)
    /// The chosen item's value (valueRole); undefined while none is chosen.
    Q_PROPERTY(QVariant currentValue READ currentValue NOTIFY currentValueChanged)
    /// The help text of the item under the pointer ("" over none, or one without help), for a
    /// status bar, as a widget's status tip. An item's tool tip shows over it on hover, and its
    /// help text on What's This (Shift+F1) while the control has the focus, both in the style's
    /// ToolTip (in a QML engine).
    Q_PROPERTY(QString statusTip READ statusTip NOTIFY statusTipChanged)

public:
    /// How the group is drawn. Style: as the application's Quick Controls style draws a
    /// GroupBox with RadioButtons in it. Classic: with the control's own pictures, frame and
    /// focus mark, as every container of the control shows a form.
    enum class Look { Style, Classic };
    Q_ENUM(Look)
    /// The control's BorderStyle: no border and no title, or a border with the title in it.
    enum class BorderStyle { NoBorder = 0, Single = 1 };
    Q_ENUM(BorderStyle)
    /// The control's Appearance: a flat border, or a three-dimensional (etched) one.
    enum class Appearance { Flat = 0, ThreeD = 1 };
    Q_ENUM(Appearance)

    /// A group with the control's creation values: one item, "RadioButton", in a 1 x 1 grid.
    explicit QuorvelItem(QQuickItem* parent = nullptr);
    /// A container that is a host::Site of its own: it receives every change report and event
    /// (before the signals), and supplies the ambient font and colours and modal forms. It
    /// must outlive the item, or be cleared with setSiteDelegate(nullptr).
    explicit QuorvelItem(quorvel::host::Site* delegate, QQuickItem* parent = nullptr);
    ~QuorvelItem() override;

    /// The control itself: its handlers, its scene, call by name. A container loads a form
    /// file's control into it with its ReadProperties; the item follows every change the
    /// control reports and shows its scene.
    quorvel::Quorvel& control();
    /// \overload
    const quorvel::Quorvel& control() const;

    /// Sets the container that receives the control's reports first (see the constructor);
    /// nullptr for none.
    void setSiteDelegate(quorvel::host::Site* delegate);
    /// The container set with setSiteDelegate(), or nullptr.
    quorvel::host::Site* siteDelegate() const;

    /// @name Property getters
    ///@{
    Look look() const;
    int cols() const;
    int rows() const;
    int colWidth() const;
    int rowHeight() const;
    QStringList captions() const;
    QString captionNames() const;
    int currentIndex() const;
    int focusIndex() const;
    int count() const;
    QString title() const;
    QFont font() const;
    bool autoAlign() const;
    QColor foreColor() const;
    QColor backColor() const;
    BorderStyle borderStyle() const;
    Appearance appearance() const;
    int xDistance() const;
    int yDistance() const;
    int leftTitle() const;
    /// Qt::Key_unknown (0x01ffffff) when the control's key code has no Qt key.
    int clearValueKey() const;
    bool clearValue() const;
    bool isMirrored() const;
    QQmlComponent* delegate() const;
    ///@}

    /// @name Property setters
    /// A failure is reported through error(): a value out of the property's range leaves it
    /// as it was; a layout that fails after the control stored the value keeps the value, as
    /// the control does in every container.
    ///@{
    void setLook(Look look);
    void setCols(int v);
    void setRows(int v);
    void setColWidth(int v);
    void setRowHeight(int v);
    /// A ';' inside a caption (the list's separator) becomes a blank, as the control stores it.
    void setCaptions(const QStringList& v);
    void setCaptionNames(const QString& v);
    /// -1 clears the choice.
    void setCurrentIndex(int index);
    void setTitle(const QString& v);
    void setFont(const QFont& f);
    /// The font follows the window's again.
    void resetFont();
    void setAutoAlign(bool v);
    void setForeColor(const QColor& v);
    void setBackColor(const QColor& v);
    void setBorderStyle(BorderStyle v);
    void setAppearance(Appearance v);
    void setXDistance(int v);
    void setYDistance(int v);
    void setLeftTitle(int v);
    void setClearValueKey(int key);
    void setClearValue(bool v);
    void setDelegate(QQmlComponent* delegate);
    ///@}

    /// @name The items' own state
    /// By item index from 0. An item is enabled and shown, with no tool tip, help text or icon
    /// until set: a disabled item shows disabled and cannot be chosen by the user (a program
    /// still can), a hidden one is not drawn and its cell stays empty; the keys pass over both.
    /// An index out of range reads as the defaults and is refused by the setters (error()).
    ///@{
    Q_INVOKABLE bool itemEnabled(int index) const;
    Q_INVOKABLE bool itemVisible(int index) const;
    Q_INVOKABLE QString itemToolTip(int index) const;
    Q_INVOKABLE QString itemHelpText(int index) const;
    Q_INVOKABLE QUrl itemIcon(int index) const;
    Q_INVOKABLE QString itemText(int index) const;
    Q_INVOKABLE void setItemEnabled(int index, bool enabled);
    Q_INVOKABLE void setItemVisible(int index, bool visible);
    Q_INVOKABLE void setItemToolTip(int index, const QString& toolTip);
    Q_INVOKABLE void setItemHelpText(int index, const QString& helpText);
    /// The icon drawn between the indicator and the caption in the style look.
    Q_INVOKABLE void setItemIcon(int index, const QUrl& source);
    QString statusTip() const;
    /// Shows the help text of item `index` (-1: the item with the focus) over it, in the
    /// style's ToolTip, as What's This does; false when it has none or cannot be shown.
    Q_INVOKABLE bool showHelp(int index = -1);
    ///@}

    /// @name Items from a model (see the model property)
    ///@{
    QVariant model() const;
    void setModel(const QVariant& model);
    QString textRole() const;
    void setTextRole(const QString& name);
    QString valueRole() const;
    void setValueRole(const QString& name);
    QString enabledRole() const;
    void setEnabledRole(const QString& name);
    QString toolTipRole() const;
    void setToolTipRole(const QString& name);
    QString iconRole() const;
    void setIconRole(const QString& name);
    QString shownRole() const;
    void setShownRole(const QString& name);
    QVariant currentValue() const;
    /// The first item whose value equals `value`, -1 for none.
    Q_INVOKABLE int indexOfValue(const QVariant& value) const;
    ///@}

    /// @name Geometry, in the item's pixels (mirrored where the item is)
    ///@{
    /// The item under a point (its indicator or caption), or -1.
    Q_INVOKABLE int itemAt(qreal x, qreal y) const;
    /// The area of item `index` (indicator and caption); empty for no such item.
    Q_INVOKABLE QRectF itemRect(int index) const;
    /// The caption's area of item `index`; empty for no such item.
    Q_INVOKABLE QRectF captionRect(int index) const;
    /// The indicator's area of item `index`; empty for no such item.
    Q_INVOKABLE QRectF glyphRect(int index) const;
    /// The frame.
    Q_INVOKABLE QRectF frameRect() const;
    /// Twips (the control's unit, 1440 an inch) to the item's pixels, not mirrored, and back.
    QPointF twipsToPixels(const QPointF& twips) const;
    QPointF pixelsToTwips(const QPointF& pixels) const;
    ///@}

    /// A member of the control by its own name (CaptionNames, X_Distance, ...), in the
    /// control's units; `error` receives the error number (0 on success).
    QVariant controlProperty(const QString& name, int* error = nullptr);
    /// Sets a member of the control by its own name; returns the error number, 0 on success.
    int setControlProperty(const QString& name, const QVariant& value);
    /// Calls a method of the control by its own name; returns the error number.
    int callControlMethod(const QString& name);

    /// The Qt Quick items that show items now, by item index (a delegate's, or the look's
    /// own): only those in view exist.
    QList<QQuickItem*> itemsInView() const;

public slots:
    /// Applies captionNames to the items.
    void captionsEdit();

signals:
    /// @name The control's events
    /// Positions are in the item's pixels.
    ///@{
    /// The user chose an item (with the pointer or a key), or cleared the choice.
    void clicked();
    /// A choice the user made: the item chosen, -1 for a cleared choice.
    void activated(int index);
    /// The user double-clicked the control.
    void doubleClicked();
    /// A button went down on the control (buttons and modifiers as Qt's flags).
    void mouseDown(int buttons, int modifiers, qreal x, qreal y);
    /// The pointer moved over the control, with the buttons held.
    void mouseMove(int buttons, int modifiers, qreal x, qreal y);
    /// A button came up.
    void mouseUp(int buttons, int modifiers, qreal x, qreal y);
    /// A key went down, as the user pressed it (a Qt.Key).
    void keyDown(int key, int modifiers);
    /// A key came up.
    void keyUp(int key, int modifiers);
    /// A key typed `text`.
    void keyPress(const QString& text);
    ///@}

    /// The control reported a change of a property, by its own name ("X_Distance").
    void propertyChanged(const QString& name);
    /// @name Change signals
    ///@{
    void lookChanged();
    void colsChanged();
    void rowsChanged();
    void colWidthChanged();
    void rowHeightChanged();
    void captionsChanged();
    void captionNamesChanged();
    void currentIndexChanged();
    void focusIndexChanged();
    void countChanged();
    void titleChanged();
    void fontChanged();
    void autoAlignChanged();
    void foreColorChanged();
    void backColorChanged();
    void borderStyleChanged();
    void appearanceChanged();
    void xDistanceChanged();
    void yDistanceChanged();
    void leftTitleChanged();
    void clearValueKeyChanged();
    void clearValueChanged();
    void mirroredChanged();
    void delegateChanged();
    void modelChanged();
    void textRoleChanged();
    void valueRoleChanged();
    void enabledRoleChanged();
    void toolTipRoleChanged();
    void iconRoleChanged();
    void shownRoleChanged();
    void currentValueChanged();
    void statusTipChanged();
    ///@}
    /// One item's enabled or shown state, tool tip, help text or icon changed.
    void itemChanged(int index);
    /// The control failed inside an event or a setter (error number, and where).
    void error(int code, const QString& where);

protected:
    /// @name Reimplemented from QQuickItem
    ///@{
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* e) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* e) override;
    void hoverMoveEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;
    /// The keys that reach the item in view that shows the focus.
    bool eventFilter(QObject* watched, QEvent* e) override;
    ///@}

public:
    /// The inside (the control, its site and the views); internal to the module.
    struct Private;

private slots:
    void followMirror();
    void followWindow();

private:
    friend class QuorvelQuickItemAccessible;
    void putById(quorvel::QuorvelMember id, const QVariant& value, const char* where);
    bool report(int code, const char* where);
    std::unique_ptr<Private> d;
};
