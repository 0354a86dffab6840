// QuorvelWidget: the option-group control as a Qt widget.
//
//     auto* size = new QuorvelWidget(form);
//     size->setCols(3);
//     size->setCaptionNames("Small;Medium;Large;");
//     size->captionsEdit(); // shows the caption list on the items of the grid
//     connect(size, &QuorvelWidget::valueChanged, form, [](int value) { qDebug() << value; });
//
// The widget owns one quorvel::Quorvel, paints its scene (with the widget's style, or in the
// control's own classic look), and turns Qt's input into the control's handlers. The
// control's properties are Qt properties in Qt's units with change signals; its events are
// signals of plain values. A container that changes an event's arguments does it through a
// QuorvelEventHandler.
//
// Focus: Tab and Shift+Tab move the focus through the container as for any Qt widget, so the
// control never sees them (no keyDown for Tab), as a control does whose container uses Tab
// for its navigation. Ctrl+Tab, which Qt does not use, reaches the control.
#pragma once

#include "quorvel/qt_export.h"
#include "quorvel_translations.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QModelIndex>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAbstractItemModel;

namespace quorvel {
class Quorvel;
enum class QuorvelMember : int;
namespace host {
class Site;
}
} // namespace quorvel

/// The mutable arguments of the mouse events, for a QuorvelEventHandler: references to the
/// control's own storage, so a change reaches the control and every receiver after it.
/// button: the button (down and up) or the buttons held (move), 1 left, 2 right, 4 middle;
/// shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the control's leading top corner (the
/// top-right one in a right-to-left widget).
struct QuorvelMouseEvent {
    qint16& button; ///< The button, or the buttons held.
    qint16& shift;  ///< The Shift/Ctrl/Alt mask.
    float& x;       ///< From the leading edge, twips.
    float& y;       ///< From the top, twips.
    /// Where the pointer is, in the widget's pixels.
    QPointF position;
};

/// The mutable arguments of keyDown and keyUp: the key's virtual-key code and the
/// Shift/Ctrl/Alt mask. In a right-to-left widget the control works in reading order, so the
/// Left and Right arrows arrive here exchanged (Left is 39, toward the next item).
struct QuorvelKeyEvent {
    qint16& keyCode; ///< The virtual-key code; 0 in keyDown takes the key.
    qint16& shift;   ///< The Shift/Ctrl/Alt mask.
};

/// The mutable argument of keyPress: the typed character (Latin-1; others read as '?'), and the
/// text Qt reported for the key.
struct QuorvelKeyPressEvent {
    qint16& keyAscii; ///< The character code; 0 takes the key.
    QString text;     ///< What Qt reported the key typed.
};

/// The one route for a container that changes an event's arguments, as the control's events
/// allow (a KeyCode swapped, a Shift mask cleared): a handler object set with
/// QuorvelWidget::setEventHandler, called synchronously on the GUI thread before the signals,
/// which then carry the changed values. The control has acted on the key or the button when
/// its event is raised; a KeyCode set to 0 in keyDown takes the key: no keyPress follows.
class QUORVEL_QT_EXPORT QuorvelEventHandler {
public:
    virtual ~QuorvelEventHandler() = default;
    /// A button went down on the control. The default implementations change nothing.
    virtual void mouseDown(QuorvelMouseEvent& event);
    /// The pointer moved over the control.
    virtual void mouseMove(QuorvelMouseEvent& event);
    /// A button came up.
    virtual void mouseUp(QuorvelMouseEvent& event);
    /// A key went down while the control had the focus.
    virtual void keyDown(QuorvelKeyEvent& event);
    /// A key came up.
    virtual void keyUp(QuorvelKeyEvent& event);
    /// A key typed a character.
    virtual void keyPress(QuorvelKeyPressEvent& event);
};

/// The option group as a Qt widget: a framed, titled grid of mutually exclusive items.
///
///     auto* size = new QuorvelWidget(form);
///     size->setCols(3);
///     size->setCaptions({"Small", "Medium", "Large"});
///     connect(size, &QuorvelWidget::valueChanged, form, [](int value) { qDebug() << value; });
///
/// Each property has a getter of its name, a setter slot (setCols) and a change signal
/// (colsChanged) that also tells of changes the user makes. Lengths are in device-independent
/// pixels; controlProperty() reaches the control's members in its own units.
class QUORVEL_QT_EXPORT QuorvelWidget : public QWidget {
    Q_OBJECT
    /// How the group is drawn: with the widget's style (Native) or in the classic look.
    Q_PROPERTY(Look look READ look WRITE setLook NOTIFY lookChanged)
    /// Off by default: the arrow keys move the focus mark and leave the choice. On, they choose
    /// the item they move the focus mark to, as in a group of QRadioButtons.
    Q_PROPERTY(bool arrowsChoose READ arrowsChoose WRITE setArrowsChoose NOTIFY arrowsChooseChanged)
    // The grid before the captions and the value: Qt Designer saves a form's properties in this
    // order and QUiLoader sets them in file order, and captions apply to the cells that exist.
    /// The number of grid columns, 1 or more.
    Q_PROPERTY(int cols READ cols WRITE setCols NOTIFY colsChanged)
    /// The number of grid rows, 1 or more.
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    /// The width of a grid cell, in pixels.
    Q_PROPERTY(int colWidth READ colWidth WRITE setColWidth NOTIFY colWidthChanged)
    /// The height of a grid cell, in pixels.
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    /// The caption list: every caption followed by ';', in row-major item order. Setting it
    /// stores the list; captionsEdit() shows it on the items.
    Q_PROPERTY(
        QString captionNames READ captionNames WRITE setCaptionNames NOTIFY captionNamesChanged)
    /// The items' captions as a list; setting it stores the list and shows it on the items.
    Q_PROPERTY(QStringList captions READ captions WRITE setCaptions NOTIFY captionsChanged)
    /// The selected item, from 1; 0 when none is selected. The widget's user property.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    /// The selected item from 0, -1 for none: value() - 1.
    Q_PROPERTY(int checkedIndex READ checkedIndex WRITE setCheckedIndex NOTIFY checkedIndexChanged)
    /// The font of the title and the captions. The control's font is the widget's font:
    /// QWidget::setFont sets the control's Font.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    /// The group's title, shown in its border.
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    /// Whether the grid is laid out again to fit the frame when the widget is resized.
    Q_PROPERTY(bool autoAlign READ autoAlign WRITE setAutoAlign NOTIFY autoAlignChanged)
    /// The colour of the title and the captions.
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    /// The colour behind the group.
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    /// A border with the title in it, or neither.
    Q_PROPERTY(
        BorderStyle borderStyle READ borderStyle WRITE setBorderStyle NOTIFY borderStyleChanged)
    /// A flat or a three-dimensional (etched) border.
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    /// The horizontal distance of the grid from the frame's left edge, in pixels.
    Q_PROPERTY(int xDistance READ xDistance WRITE setXDistance NOTIFY xDistanceChanged)
    /// The vertical distance of the grid below the title, in pixels.
    Q_PROPERTY(int yDistance READ yDistance WRITE setYDistance NOTIFY yDistanceChanged)
    /// Where the title starts, from the frame's leading edge, in pixels.
    Q_PROPERTY(int leftTitle READ leftTitle WRITE setLeftTitle NOTIFY leftTitleChanged)
    /// The key that clears the selection (F2 to begin with).
    Q_PROPERTY(
        Qt::Key clearValueKey READ clearValueKey WRITE setClearValueKey NOTIFY clearValueKeyChanged)
    /// Whether choosing the selected item again clears the selection.
    Q_PROPERTY(bool clearValue READ clearValue WRITE setClearValue NOTIFY clearValueChanged)
    // Items from a model (setModel()): set by a program, not saved with a form.
    /// The model's column whose rows are the items.
    Q_PROPERTY(int modelColumn READ modelColumn WRITE setModelColumn DESIGNABLE false STORED false)
    /// The role, by its name in the model's roleNames(), that gives the captions ("" the
    /// display role).
    Q_PROPERTY(QString textRole READ textRole WRITE setTextRole DESIGNABLE false STORED false)
    /// The role, by name, that gives an item's value ("" the caption).
    Q_PROPERTY(QString valueRole READ valueRole WRITE setValueRole DESIGNABLE false STORED false)
    /// The role, by name, whose false hides an item ("" shows every item).
    Q_PROPERTY(QString shownRole READ shownRole WRITE setShownRole DESIGNABLE false STORED false)
    /// The chosen item's value (valueRole), invalid while none is chosen or without a model.
    Q_PROPERTY(QVariant currentValue READ currentValue NOTIFY currentValueChanged STORED false)

public:
    /// How the group is drawn. Native: with the widget's style, as QGroupBox and QRadioButton
    /// are. Classic: with the control's own pictures, frame and focus mark.
    enum class Look { Native, Classic };
    Q_ENUM(Look)
    /// The control's BorderStyle: no border and no title, or a border with the title in it.
    enum class BorderStyle { NoBorder = 0, Single = 1 };
    Q_ENUM(BorderStyle)
    /// The control's Appearance: a flat border, or a three-dimensional (etched) one.
    enum class Appearance { Flat = 0, ThreeD = 1 };
    Q_ENUM(Appearance)

    /// A group with the control's creation values: one item, "RadioButton", in a 1 x 1 grid.
    explicit QuorvelWidget(QWidget* parent = nullptr);
    /// A container that is a host::Site of its own: it receives every change report and event
    /// (before the signals), and supplies the ambient font and colours and modal forms.
    /// It must outlive the widget, or be cleared with setSiteDelegate(nullptr).
    explicit QuorvelWidget(quorvel::host::Site* delegate, QWidget* parent = nullptr);
    ~QuorvelWidget() override;

    /// The control itself: its handlers, its scene, call by name.
    quorvel::Quorvel& control();
    /// \overload
    const quorvel::Quorvel& control() const;

    /// Sets the container that receives the control's reports first (see the constructor);
    /// nullptr for none.
    void setSiteDelegate(quorvel::host::Site* delegate);
    /// The container set with setSiteDelegate(), or nullptr.
    quorvel::host::Site* siteDelegate() const;

    /// The handler that may change the events' arguments before the signals report them (see
    /// QuorvelEventHandler). Not owned; it must outlive the widget or be cleared first.
    void setEventHandler(QuorvelEventHandler* handler);
    /// The handler set with setEventHandler(), or nullptr.
    QuorvelEventHandler* eventHandler() const;

    /// A member of the control by its own name (CaptionNames, X_Distance, enabled, ...), in the
    /// control's units (twips, OLE_COLOR numbers, virtual-key codes) and with its conversions.
    /// `error` receives the error number (0 on success).
    QVariant controlProperty(const QString& name, int* error = nullptr);
    /// Sets a member of the control by its own name; returns the error number, 0 on success.
    int setControlProperty(const QString& name, const QVariant& value);
    /// Calls a method of the control by its own name (CaptionsEdit, ShowAboutBox); returns the
    /// error number, 0 on success.
    int callControlMethod(const QString& name);

    /// @name Property getters
    /// Lengths in device-independent pixels.
    ///@{

    /// Reads the property of the same name.
    Look look() const;
    bool arrowsChoose() const;
    QString captionNames() const;
    /// The caption list as a list; setting it also shows it on the items (CaptionsEdit).
    QStringList captions() const;
    int cols() const;
    int rows() const;
    int colWidth() const;
    int rowHeight() const;
    /// The selected item from 1, 0 for none; checkedIndex is the same from 0, -1 for none.
    int value() const;
    int checkedIndex() const;
    QString caption() const;
    bool autoAlign() const;
    /// System colours read as the palette's colour for them; a colour set equal to the
    /// palette's text or background colour is stored as that system colour, and follows the
    /// palette from then on.
    QColor foreColor() const;
    QColor backColor() const;
    BorderStyle borderStyle() const;
    Appearance appearance() const;
    int xDistance() const;
    int yDistance() const;
    int leftTitle() const;
    /// Qt::Key_unknown when the control's key code has no Qt key.
    Qt::Key clearValueKey() const;
    bool clearValue() const;
    ///@}

    /// @name The items' own state
    /// By item index from 0 (up to 9999, the items that can carry a caption).
    ///@{

    /// An item is enabled and shown, with no tool tip, help text or icon, until set:
    /// a disabled item shows disabled and cannot be chosen by the user (a program still can),
    /// a hidden one is not drawn and its cell stays empty; the keys pass over both. The tool
    /// tip shows on hover; the help text is the item's What's This and its status tip. The
    /// icon is drawn between the indicator and the caption in the native look. An index out of
    /// range reads as the defaults and is refused by the setters (error() tells of it).
    bool itemEnabled(int index) const;
    bool itemVisible(int index) const;
    QString itemToolTip(int index) const;
    QString itemWhatsThis(int index) const;
    QIcon itemIcon(int index) const;
    void setItemEnabled(int index, bool enabled);
    void setItemVisible(int index, bool visible);
    void setItemToolTip(int index, const QString& toolTip);
    void setItemWhatsThis(int index, const QString& whatsThis);
    void setItemIcon(int index, const QIcon& icon);
    ///@}

    /// @name Items from a model
    /// The rows of a QAbstractItemModel as the items, as they change: the children of
    /// rootIndex() in column modelColumn(), each row one item. The caption is textRole's data,
    /// the tool tip Qt::ToolTipRole's, the What's This Qt::WhatsThisRole's, the icon
    /// Qt::DecorationRole's; an item is enabled by its Qt::ItemIsEnabled flag and shown unless
    /// shownRole's data is false. Cols stays as set and Rows follows the rows: rows / cols
    /// rounded up (the cells past the last row stay empty), as many as the grid holds (10,000
    /// cells, 32,767 twips high); isModelTruncated() tells of a longer model. The choice
    /// (value()) follows its row through inserts, moves and sorts; when its row is removed, or
    /// the model is reset, nothing is chosen (value() 0, valueChanged). While a model is set,
    /// the caption list reads the model's captions, and setting it, rows, the items' own state
    /// or the settings is refused with error 383; a saved form holds the items as shown.
    /// setModel(nullptr), or the model's destruction, leaves the items as they are, the
    /// control's own again. The model is not owned.
    ///@{

    /// Sets the model (nullptr: none) and its column; the choice is cleared.
    void setModel(QAbstractItemModel* model, int column = 0);
    QAbstractItemModel* model() const;
    int modelColumn() const;
    void setModelColumn(int column);
    /// The parent whose children are the items (the top level to begin with, and again after a
    /// reset or when the root is removed).
    void setRootIndex(const QModelIndex& root);
    QModelIndex rootIndex() const;
    QString textRole() const;
    void setTextRole(const QString& role);
    QString valueRole() const;
    void setValueRole(const QString& role);
    QString shownRole() const;
    void setShownRole(const QString& role);
    QVariant currentValue() const;
    /// The first item whose value (valueRole) equals `value`, -1 for none.
    Q_INVOKABLE int indexOfValue(const QVariant& value) const;
    /// The model's index of item `index`, invalid for none or without a model.
    QModelIndex modelIndex(int index) const;
    /// Whether the model has more rows than the items show.
    bool isModelTruncated() const;
    ///@}

    // ---- geometry, in the widget's pixels -----------------------------------------------------
    /// The item under a point (its glyph or caption), or -1.
    int itemAt(const QPointF& pos) const;
    /// The caption of item `index`, and its glyph square; empty for no such item. Mirrored in a
    /// right-to-left widget, as painted.
    QRectF captionRect(int index) const;
    /// The glyph square of item `index`; empty for no such item.
    QRectF glyphRect(int index) const;
    /// The frame.
    QRectF frameRect() const;
    /// Twips and pixels at this widget's resolution.
    QPointF twipsToPixels(const QPointF& twips) const;
    /// \overload
    QPointF pixelsToTwips(const QPointF& pixels) const;

    /// The size that shows the whole grid inside the frame, title included.
    QSize sizeHint() const override;
    /// The smallest size that shows the title and the first cell.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// @name Property setters
    ///@{

    /// Sets the property of the same name; the change signal tells of the change.
    void setLook(Look look);
    void setArrowsChoose(bool on);
    void setCaptionNames(const QString& v);
    /// A ';' inside a caption (the list's separator) becomes a blank, as the writers store it.
    void setCaptions(const QStringList& v);
    void setCols(int v);
    void setRows(int v);
    void setColWidth(int v);
    void setRowHeight(int v);
    void setValue(int v);
    void setCheckedIndex(int index);
    void setCaption(const QString& v);
    void setAutoAlign(bool v);
    void setForeColor(const QColor& v);
    void setBackColor(const QColor& v);
    void setBorderStyle(BorderStyle v);
    void setAppearance(Appearance v);
    void setXDistance(int v);
    void setYDistance(int v);
    void setLeftTitle(int v);
    void setClearValueKey(Qt::Key key);
    void setClearValue(bool v);
    ///@}

    /// Applies CaptionNames to the items.
    void captionsEdit();
    /// Shows the control's about box modally: through the container's site when one is set
    /// (see setSiteDelegate()), otherwise as a dialog over this widget's window.
    void showAboutBox();

Q_SIGNALS:
    /// @name The control's events
    /// After a QuorvelEventHandler had its say. Plain values: they can be queued and recorded.
    /// Positions are in the widget's pixels.
    ///@{

    /// The user chose an item (with the mouse or a key), or cleared the selection.
    void clicked();
    /// The user double-clicked the control.
    void doubleClicked();
    /// A button went down on the control.
    void mouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   const QPointF& position);
    /// The pointer moved over the control, with the buttons held.
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                   const QPointF& position);
    /// A button came up.
    void mouseUp(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                 const QPointF& position);
    /// A key went down, as the user pressed it (Qt::Key_unknown for a code Qt has no key for).
    void keyDown(Qt::Key key, Qt::KeyboardModifiers modifiers);
    /// A key came up.
    void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers);
    /// A key typed `text`.
    void keyPress(const QString& text);
    ///@}

    /// The control reported a change of a property, by its own name ("X_Distance", "enabled").
    /// A choice the user makes changes Value without a report: valueChanged tells of it.
    void propertyChanged(const QString& name);
    /// @name Change signals
    ///@{

    /// Emitted when the property of the same name changed, with its new value.
    void lookChanged(QuorvelWidget::Look look);
    void arrowsChooseChanged(bool arrowsChoose);
    void captionNamesChanged(const QString& captionNames);
    void captionsChanged(const QStringList& captions);
    void colsChanged(int cols);
    void rowsChanged(int rows);
    void colWidthChanged(int colWidth);
    void rowHeightChanged(int rowHeight);
    /// Also when the user selects or clears an item (the control reports no change then).
    void valueChanged(int value);
    void checkedIndexChanged(int index);
    void fontChanged(const QFont& font);
    void captionChanged(const QString& caption);
    void autoAlignChanged(bool autoAlign);
    void foreColorChanged(const QColor& foreColor);
    void backColorChanged(const QColor& backColor);
    void borderStyleChanged(QuorvelWidget::BorderStyle borderStyle);
    void appearanceChanged(QuorvelWidget::Appearance appearance);
    void xDistanceChanged(int xDistance);
    void yDistanceChanged(int yDistance);
    void leftTitleChanged(int leftTitle);
    void clearValueKeyChanged(Qt::Key clearValueKey);
    void clearValueChanged(bool clearValue);
    ///@}

    /// One item's enabled or shown state, tool tip, help text or icon changed through the
    /// setters above (the control's own names for them also come through propertyChanged).
    void itemChanged(int index);

    /// A model was set or cleared, or the model was destroyed.
    void modelChanged();
    /// The chosen item's value changed: another item was chosen, or the model changed its value.
    void currentValueChanged(const QVariant& value);

    /// The control failed inside a Qt event or a property setter (error number, and where);
    /// the failure is also logged.
    void error(int code, const QString& where);

protected:
    /// @name Reimplemented from QWidget
    ///@{

    /// Qt's input and state changes, turned into the control's handlers.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    ///@}

private:
    struct Private;
    friend class QuorvelAccessible;
    friend class QuorvelItemAccessible;

    /// A typed setter: the value to the control's property `id`, a failure reported at `where`.
    void putById(quorvel::QuorvelMember id, const QVariant& value, const char* where);
    /// Logs and signals a failure of the control; returns whether `code` was a success.
    bool report(int code, const char* where);
    /// An item property of the control by its id; the change is reported at `where`.
    void putItemById(quorvel::QuorvelMember id, int index, const QVariant& value,
                     const char* where);
    QVariant itemById(quorvel::QuorvelMember id, int index) const;
    /// Runs an item click as the platform would (the accessibility press action uses it).
    void clickItem(int index);
    /// Gives the focus to item `index` without choosing it (the set-focus action).
    void focusItem(int index);

    std::unique_ptr<Private> d;
};
