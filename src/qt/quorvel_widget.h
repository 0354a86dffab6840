// QuorvelWidget: the option-group control as a Qt widget.
//
//     auto* size = new QuorvelWidget(form);
//     size->setCols(3);
//     size->setCaptionNames("Small;Medium;Large;");
//     size->captionsEdit(); // shows the caption list on the items of the grid
//     connect(size, &QuorvelWidget::valueChanged, form, [](int value) { qDebug() << value; });
//
// The widget owns one quorvel::Quorvel, paints its scene, and turns Qt's input into the
// control's handlers. The control's properties are Qt properties with change signals; its
// events are signals. Event signals carry the by-reference arguments: a slot connected
// directly may change them, as a container handler may. Connect them with a direct
// connection (the default within one thread); they cannot be queued.
//
// Focus: Tab and Shift+Tab move the focus through the container as for any Qt widget, so the
// control never sees them (no keyDown for Tab), as a control does whose container uses Tab
// for its navigation. Ctrl+Tab, which Qt does not use, reaches the control.
#pragma once

#include "quorvel/qt_export.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace quorvel {
class Quorvel;
namespace host {
class Site;
}
} // namespace quorvel

// The arguments of mouseDown, mouseMove and mouseUp: references to the control's own storage.
// button: the button (down and up) or the buttons held (move), 1 left, 2 right, 4 middle;
// shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the control's top-left corner.
struct QuorvelMouseEvent {
    qint16& button;
    qint16& shift;
    float& x;
    float& y;
    // Where the pointer is, in the widget's pixels.
    QPointF position;
};

// The arguments of keyDown and keyUp: a virtual-key code and the Shift/Ctrl/Alt mask.
struct QuorvelKeyEvent {
    qint16& keyCode;
    qint16& shift;
};

// The argument of keyPress: the typed character (Latin-1; others read as '?'), and the text Qt
// reported for the key.
struct QuorvelKeyPressEvent {
    qint16& keyAscii;
    QString text;
};

class QUORVEL_QT_EXPORT QuorvelWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        QString captionNames READ captionNames WRITE setCaptionNames NOTIFY captionNamesChanged)
    Q_PROPERTY(int cols READ cols WRITE setCols NOTIFY colsChanged)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int colWidth READ colWidth WRITE setColWidth NOTIFY colWidthChanged)
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight NOTIFY rowHeightChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    // The control's font is the widget's font: QWidget::setFont sets the control's Font.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(bool autoAlign READ autoAlign WRITE setAutoAlign NOTIFY autoAlignChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle NOTIFY borderStyleChanged)
    Q_PROPERTY(int appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(int xDistance READ xDistance WRITE setXDistance NOTIFY xDistanceChanged)
    Q_PROPERTY(int yDistance READ yDistance WRITE setYDistance NOTIFY yDistanceChanged)
    Q_PROPERTY(int leftTitle READ leftTitle WRITE setLeftTitle NOTIFY leftTitleChanged)
    Q_PROPERTY(
        int clearValueKey READ clearValueKey WRITE setClearValueKey NOTIFY clearValueKeyChanged)
    Q_PROPERTY(bool clearValue READ clearValue WRITE setClearValue NOTIFY clearValueChanged)

public:
    explicit QuorvelWidget(QWidget* parent = nullptr);
    // A container that is a host::Site of its own: it receives every change report and event
    // (before the signals), and supplies the ambient font and colours and modal forms.
    // It must outlive the widget, or be cleared with setSiteDelegate(nullptr).
    explicit QuorvelWidget(quorvel::host::Site* delegate, QWidget* parent = nullptr);
    ~QuorvelWidget() override;

    // The control itself: its handlers, its scene, call by name.
    quorvel::Quorvel& control();
    const quorvel::Quorvel& control() const;

    void setSiteDelegate(quorvel::host::Site* delegate);
    quorvel::host::Site* siteDelegate() const;

    // ---- the control's members by their own names (CaptionNames, X_Distance, enabled, ...) --
    // with the control's conversions. `error` receives the error number (0 on success).
    QVariant controlProperty(const QString& name, int* error = nullptr);
    // Returns the error number, 0 on success.
    int setControlProperty(const QString& name, const QVariant& value);
    int callControlMethod(const QString& name);

    // ---- properties -------------------------------------------------------------------------
    QString captionNames() const;
    int cols() const;
    int rows() const;
    int colWidth() const;
    int rowHeight() const;
    int value() const;
    QString caption() const;
    bool autoAlign() const;
    QColor foreColor() const;
    QColor backColor() const;
    int borderStyle() const;
    int appearance() const;
    int xDistance() const;
    int yDistance() const;
    int leftTitle() const;
    int clearValueKey() const;
    bool clearValue() const;

    // ---- geometry, in the widget's pixels -----------------------------------------------------
    // The item under a point (its glyph or caption), or -1.
    int itemAt(const QPointF& pos) const;
    // The caption of item `index`, and its glyph square; empty for no such item.
    QRectF captionRect(int index) const;
    QRectF glyphRect(int index) const;
    // The frame.
    QRectF frameRect() const;
    // Twips and pixels at this widget's resolution.
    QPointF twipsToPixels(const QPointF& twips) const;
    QPointF pixelsToTwips(const QPointF& pixels) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setCaptionNames(const QString& v);
    void setCols(int v);
    void setRows(int v);
    void setColWidth(int v);
    void setRowHeight(int v);
    void setValue(int v);
    void setCaption(const QString& v);
    void setAutoAlign(bool v);
    void setForeColor(const QColor& v);
    void setBackColor(const QColor& v);
    void setBorderStyle(int v);
    void setAppearance(int v);
    void setXDistance(int v);
    void setYDistance(int v);
    void setLeftTitle(int v);
    void setClearValueKey(int v);
    void setClearValue(bool v);
    // Applies CaptionNames to the items.
    void captionsEdit();
    void showAboutBox();

signals:
    // The control's events.
    void clicked();
    void doubleClicked();
    void mouseDown(QuorvelMouseEvent& event);
    void mouseMove(QuorvelMouseEvent& event);
    void mouseUp(QuorvelMouseEvent& event);
    void keyDown(QuorvelKeyEvent& event);
    void keyPress(QuorvelKeyPressEvent& event);
    void keyUp(QuorvelKeyEvent& event);

    // The control reported a change of a property, by its own name ("X_Distance", "enabled").
    // A choice the user makes changes Value without a report: valueChanged tells of it.
    void propertyChanged(const QString& name);
    void captionNamesChanged(const QString& captionNames);
    void colsChanged(int cols);
    void rowsChanged(int rows);
    void colWidthChanged(int colWidth);
    void rowHeightChanged(int rowHeight);
    // Also when the user selects or clears an item (the control reports no change then).
    void valueChanged(int value);
    void fontChanged(const QFont& font);
    void captionChanged(const QString& caption);
    void autoAlignChanged(bool autoAlign);
    void foreColorChanged(const QColor& foreColor);
    void backColorChanged(const QColor& backColor);
    void borderStyleChanged(int borderStyle);
    void appearanceChanged(int appearance);
    void xDistanceChanged(int xDistance);
    void yDistanceChanged(int yDistance);
    void leftTitleChanged(int leftTitle);
    void clearValueKeyChanged(int clearValueKey);
    void clearValueChanged(bool clearValue);

    // The control failed inside a Qt event or a property setter (error number, and where);
    // the failure is also logged.
    void error(int code, const QString& where);

protected:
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

private:
    struct Private;
    friend class QuorvelAccessible;
    friend class QuorvelItemAccessible;

    void putNamed(const char* name, const QVariant& value, const char* where);
    // Logs and signals a failure of the control; returns whether `code` was a success.
    bool report(int code, const char* where);
    // Runs an item click as the platform would (the accessibility press action uses it).
    void clickItem(int index);

    std::unique_ptr<Private> d;
};
