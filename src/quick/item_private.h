// The inside of QuorvelItem: the control, the site it talks to, the scene's observers and the
// Qt Quick items that show the items in view.
#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "host/measures.h"
#include "host/pointer.h"
#include "host/scene.h"
#include "host/site.h"
#include "host/usercontrol.h"
#include "model/ambient_follow.h"
#include "model/choice_watch.h"
#include "model/item_icons.h"
#include "model/quorvel.h"
#include "quick/quorvel_item.h"

namespace quorvel::quick {
class ItemView;
struct ItemState;
class ModelBinding;
} // namespace quorvel::quick

struct QUORVEL_QUICK_NO_EXPORT QuorvelItem::Private final : quorvel::host::Site,
                                                            quorvel::host::SceneObserver,
                                                            quorvel::host::UserControl::Observer,
                                                            quorvel::host::PointerHandlers,
                                                            quorvel::host::MeasureSource {
    Private(QuorvelItem* item, quorvel::host::Site* site);

    // ---- host::Site ---------------------------------------------------------------------------
    void PropertyChanged(std::string_view name) override;
    void RaiseEvent(quorvel::host::EventId id,
                    std::span<const quorvel::host::EventArg> args) override;
    quorvel::host::Font AmbientFont() const override;
    quorvel::host::OleColor AmbientForeColor() const override;
    quorvel::host::OleColor AmbientBackColor() const override;
    quorvel::host::Status ShowModal(quorvel::host::ModalForm& form) override;

    // ---- observers ----------------------------------------------------------------------------
    void childChanged(const quorvel::host::Child& child, const quorvel::host::RectF& before,
                      const quorvel::host::RectF& after) override;
    void controlSizeChanged() override;
    void controlEnabledChanged() override;

    // ---- host::PointerHandlers ----------------------------------------------------------------
    void ItemClick(int index) override;
    void MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void MouseMove(int16_t buttons, int16_t shift, float x, float y) override;
    void MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void Click() override;
    void DblClick() override;

    // ---- host::MeasureSource: the style look's geometry, from the style's own items -----------
    quorvel::host::Measures measures(const quorvel::host::MeasureQuery& query) override;

    // ---- units --------------------------------------------------------------------------------
    // What turns twips into the item's pixels: the screen's logical resolution, the device
    // pixel ratio, and the mirror (the item's whole-pixel width when mirrored, else 0).
    // The grid edges are put on: device pixels in the classic look (as the widget puts them),
    // whole logical pixels in the style look (as a QML programmer places the style's items).
    struct Metrics {
        double dpiX = 96, dpiY = 96, dpr = 1;
        double mirror = 0;
        double grid = 1; // grid lines per logical pixel
    };
    Metrics metrics() const;
    // A child's extent in the item's pixels, its edges on the look's grid: what is drawn
    // and what is hit.
    static QRectF pixelRect(const quorvel::host::RectF& twips, const Metrics& m);
    QRectF pixelRect(const quorvel::host::RectF& twips) const {
        return pixelRect(twips, metrics());
    }
    int toPixels(int twips, bool vertical) const;
    int toTwips(int pixels, bool vertical) const;
    QPointF itemPoint(float xTwips, float yTwips) const;
    // A point of the item in the control's twips, for the router.
    quorvel::host::PointT pointerAt(const QPointF& pos) const;
    // The extent of item `index` (its shown glyphs and caption) in the item's pixels.
    QRectF cellRect(int index, const Metrics& m) const;

    // Where the pointer hits: the pixel rectangles that are drawn.
    struct PixelGeometry final : quorvel::host::PointerGeometry {
        Metrics m;
        QRectF itemRect;
        bool inside(const quorvel::host::UserControl&, quorvel::host::PointT p) const override;
        bool hits(const quorvel::host::RectF& bounds, quorvel::host::PointT p) const override;
        double slack() const override;
        QPointF pixels(quorvel::host::PointT p) const;
    };

    // ---- running the control ------------------------------------------------------------------
    // Runs one of the control's handlers: a failure is reported, a changed choice announced.
    template <class F> void run(const char* where, F&& handler) {
        const quorvel::host::Status s = handler();
        item->report(s.code(), where);
        valueMaybeChanged();
        focusMaybeMoved();
    }
    // Runs input from a person: a choice it changes is also `activated`.
    template <class F> void runInput(const char* where, F&& handler) {
        const quorvel::ChoiceWatch::UserInput user(choices);
        run(where, handler);
    }
    void valueMaybeChanged();
    void focusMaybeMoved();
    // Whether a key's ShortcutOverride is the control's: it acts on the key.
    bool takesShortcut(const QKeyEvent& k) const;
    // How the key rules run the control's handlers here (item_input.cpp).
    struct KeyHandlers;
    // The control's GotFocus and LostFocus, as the item's active focus comes and goes.
    void activeFocusChanged(bool on);
    void notifyProperty(std::string_view name);
    // The control's Show (its layout) when the item comes into view: complete, in a window,
    // visible.
    void showMaybe();
    // Makes the item one that Qt Quick shows assistive technology.
    void markAccessible();
    bool accessibleMarked = false;
    // The implicit size: what shows the whole grid.
    void updateImplicitSize();
    // While the control's font and colours are still the ambient ones it took, they follow
    // the window's.
    void followAmbient();
    QPalette palette() const;
    QFont windowFont() const;
    // Follows the ancestors' moves and clips, which bring items into view and out of it.
    void watchAncestors();
    void mirrorMaybeChanged();

    // ---- the style look -----------------------------------------------------------------------
    // The engine the style's items are made with; null outside QML (the look is then drawn
    // classic).
    QQmlEngine* engine() const;
    // Whether the style's items show the control now.
    bool styled() const;
    // The style's RadioButton or GroupBox, made in the item's context; null on failure.
    QQuickItem* makeStyleItem(bool frame);
    // One of the module's own QML items (`file` under its resource path), made in the item's
    // context with `c` (made once); null outside QML or on failure.
    QQuickItem* makeInternal(std::unique_ptr<QQmlComponent>& c, const char* file);

    // ---- tips -----------------------------------------------------------------------------------
    // The tool tip of the item under the pointer, after the platform's delay; the help of the
    // focused item at once (What's This); none. The tip lies over the item.
    void showTip(int index, const QString& text, bool now);
    void hideTip();
    // The tip's item, made on first use (null outside QML).
    QQuickItem* tip();
    // What's This (the focused item's help) and the keys that put it away: true when the key
    // was What's This for an item with help (taken, its ShortcutOverride too).
    bool helpKey(QKeyEvent* k);
    // What hover shows: the tool tip of item `hoverIndex`, and its help as the status tip.
    void followHover();
    QQuickItem* tipView = nullptr;
    int tipIndex = -1;
    bool helpShown = false; // the tip shows an item's help (What's This)
    // Watches the keys the items in view take (a child of item).
    QObject* helpKeys = nullptr;
    QString statusTip;
    std::unique_ptr<QQmlComponent> tipComponent;
    // Sets where the layout takes its measures from, for the look, and lays out again when
    // they changed.
    void followLook();
    // The focus reason the style items take: a keyboard one shows the focus.
    Qt::FocusReason focusReason = Qt::OtherFocusReason;

    // ---- the view -----------------------------------------------------------------------------
    // What the polish brings up to date.
    void scheduleFrame();
    void scheduleItems(bool all);
    // The part of the item that can be seen (inside every clipping ancestor and the window),
    // in the item's pixels.
    QRectF visibleArea() const;
    void syncFrame(const Metrics& m);
    void syncItems(const Metrics& m);
    // A view item for item `index`, from the spares or made anew.
    quorvel::quick::ItemView* takeView(const quorvel::quick::ItemState& state);
    void dropAllViews();
    void setHover(int index);
    void setPressed(int index);
    // A button went down at `pos` (the item's pixels): the router's press, or its double click
    // when the press is the second of one.
    void mousePress(const QMouseEvent& e, const QPointF& pos);
    // Whether a press is the second of a double click. The platform marks it; events a program
    // sends carry no mark and are judged by the platform's own rule: the same button again
    // within the double-click interval and distance of the press before.
    bool secondPress(const QMouseEvent& e);

    QuorvelItem* item;
    quorvel::host::Site* delegate;
    quorvel::Quorvel q;
    QuorvelItem::Look look = QuorvelItem::Look::Style;
    QPointer<QQmlComponent> userDelegate;

    mutable PixelGeometry geometry;
    quorvel::host::PointerRouter router;
    // The press before (for secondPress), and whether the MouseButtonDblClick of a double
    // click that a second press began is still to come.
    ulong lastPressTime = 0;
    QPointF lastPressAt;
    Qt::MouseButton lastPressButton = Qt::NoButton;
    bool doubleClickPending = false;
    // Where the last hover found the pointer (none after it left), with its modifiers.
    std::optional<std::pair<QPointF, Qt::KeyboardModifiers>> lastHover;

    // The container's font and colours, followed until a program sets its own.
    quorvel::AmbientFollow ambient;

    // The choice and the focus mark last told to the program and assistive technology.
    quorvel::ChoiceWatch choices;
    int lastCount = 1;
    bool shown = false;
    bool mirrored = false;
    bool mirrorWatched = false;
    bool applyingSize = false;
    bool applyingEnabled = false;
    int hoverIndex = -1;
    int pressedIndex = -1;
    QString keyText;
    QList<QMetaObject::Connection> ancestorWatch;
    // The sources of the items' icons, by the ids the control's item state holds.
    quorvel::ItemIcons<QUrl> icons;
    // The items' model, while one was set (after q and the icons: it goes first).
    std::unique_ptr<quorvel::quick::ModelBinding> modelBinding;
    // While QML builds the item (it sets properties in no set order), the captions and the
    // choice wait for the grid: they are applied when the component is complete.
    std::optional<QStringList> pendingCaptions;
    std::optional<int> pendingIndex;
    std::unique_ptr<QQmlComponent> itemComponent, frameComponent;
    // The style's RadioButton and GroupBox the measures are read from (never shown).
    QQuickItem* probeItem = nullptr;
    QQuickItem* probeFrame = nullptr;
    // What the last style answer was.
    quorvel::host::Measures styleMeasures;
    bool measuring = false;

    // The frame and the items in view; under the style's frame, the group's own colour.
    QQuickItem* frameView = nullptr;
    QQuickItem* backView = nullptr;
    // A flat frame in the style look: the style's frame hidden, its top edge drawn.
    void showFlat(bool flat);
    QQuickItem* flatLine = nullptr; // in frameView
    bool flatShown = false;
    QQuickItem* content = nullptr; // clips the items to the frame
    QHash<int, quorvel::quick::ItemView*> views;
    std::vector<quorvel::quick::ItemView*> spares;
    bool frameDirty = true, itemsDirty = true, allItemsDirty = true;
    // The children's changes since the last polish, in twips (past kMaxChanges: all).
    std::vector<quorvel::host::RectF> changes;
    static constexpr size_t kMaxChanges = 64;
};
