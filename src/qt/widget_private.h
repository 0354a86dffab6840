// The inside of QuorvelWidget: the control, the site it talks to, and the scene's observers.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMargins>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/measures.h"
#include "host/pointer.h"
#include "host/scene.h"
#include "host/site.h"
#include "host/usercontrol.h"
#include "model/ambient_follow.h"
#include "model/choice_watch.h"
#include "model/item_icons.h"
#include "model/properties.h"
#include "model/quorvel.h"
#include "qt/caption_text.h"
#include "qt/quorvel_widget.h"
#include "qtgui/model_items.h"

#include <QGroupBox>
#include <QStyleOption>

#include <memory>

class QStyle;

struct QUORVEL_QT_NO_EXPORT QuorvelWidget::Private final : quorvel::host::Site,
                                                           quorvel::host::SceneObserver,
                                                           quorvel::host::UserControl::Observer,
                                                           quorvel::host::PointerHandlers,
                                                           quorvel::host::MeasureSource {
    Private(QuorvelWidget* widget, quorvel::host::Site* site);

    // ---- host::Site ---------------------------------------------------------------------------
    void PropertyChanged(std::string_view name) override;
    void RaiseEvent(quorvel::host::EventId id,
                    std::span<const quorvel::host::EventArg> args) override;
    quorvel::host::Font AmbientFont() const override;
    quorvel::host::OleColor AmbientForeColor() const override;
    quorvel::host::OleColor AmbientBackColor() const override;
    quorvel::host::Status ShowModal(quorvel::host::ModalForm& form) override;

    // ---- observers ------------------------------------------------------------------------------
    void childChanged(const quorvel::host::Child& child, const quorvel::host::RectF& before,
                      const quorvel::host::RectF& after) override;
    quorvel::host::ChangeRun* changeRun() override {
        // Where the index cannot tell where the kept items were, the run gathers it.
        itemRun.setExtentsWanted(!router.indexCurrent());
        return &itemRun;
    }
    void childrenChanged(const quorvel::host::ChangeRun& run) override;
    void controlSizeChanged() override;
    void controlEnabledChanged() override;

    // ---- host::PointerHandlers: the router's calls, run as the other events are -----------------
    void ItemClick(int index) override;
    void MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void MouseMove(int16_t buttons, int16_t shift, float x, float y) override;
    void MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void Click() override;
    void DblClick() override;

    // ---- host::MeasureSource: the native look's measures ---------------------------------------
    quorvel::host::Measures measures(const quorvel::host::MeasureQuery& query) override;
    // The style, the font or the items' icons changed what the native look measures: the
    // layout asks again, and the size hints follow.
    void measuresMayHaveChanged();
    // The options a group box and its radio buttons hand the style.
    QStyleOptionGroupBox groupBoxOption(const QFont& font, const QString& title) const;
    QStyleOptionButton radioOption(const QFont& font) const;
    QSize nativeIconSize() const;
    // The widget the style is handed for the frame and title: a hidden group box with the
    // group's title, style, font and direction, since styles draw and place a group box's parts
    // by what the widget is and holds (a frame without a title sits higher).
    QWidget* boxWidget(bool titled) const;
    mutable std::unique_ptr<QGroupBox> boxProxy;
    // Under a style sheet the widget is the group box, as the sheet's rules for it and its
    // `::title` select it; without one, the hidden group box stands in.
    QWidget* groupTarget(bool titled) const { return sheetFrame() ? widget : boxWidget(titled); }
    // The widget the style is handed for the items' parts: under a style sheet, a hidden child
    // that takes the rules of the sub-controls `::item` and `::indicator` as its own (so that
    // the group's own rule, its frame's, stays off the items); else the widget.
    QWidget* itemTarget();
    // Whether a style sheet applies to the widget drawn in the native look.
    bool sheeted() const { return native() && widget->testAttribute(Qt::WA_StyleSheet); }
    // Whether the sheet draws and places the frame: a style sheet applies and has a rule that
    // may select the group itself or its `::title`. Without one the frame is the style's, drawn
    // and measured as without a sheet (some styles tell an untitled group box's frame by the
    // widget handed to them).
    bool sheetFrame() const;
    // The sheets that apply, outermost first: the application's, then each ancestor's down to
    // the widget's own.
    std::vector<QString> sheetsNow() const;
    mutable std::vector<QString> frameSheetSources; // the sheets `frameRuled` was read from
    mutable bool frameRuled = false;
    // What those rules declare for the group itself: a border of the sheet's own (else the
    // frame is the style's), and padding or margin.
    mutable bool frameOwnBorder = false;
    mutable bool frameBox = false;
    // The font of the items' captions: `font`, or the items' sheet font over it.
    QFont itemFont(const QFont& font);
    // How far an item's cell reaches past its caption's box under a style sheet, in twips.
    float sheetCellReach() const;
    QWidget* sheetItem = nullptr;      // a child: the widget owns it
    std::vector<QString> sheetSources; // the sheets its rules were taken from
    // The widest caption's width in `font`, kept for the font and the captions' revision.
    const QString& widestCaption(const quorvel::host::MeasureQuery& query, const QFont& font);
    struct WidestCaption {
        QFont font;
        uint64_t revision = 0;
        int items = 0;
        QString text;
        bool valid = false;
    };
    // What the items' part of the measures (all but the title's) was asked for.
    struct MeasuredFor {
        int16_t colWidth, rowHeight;
        bool bordered;
        int16_t appearance;
        quorvel::host::Font font;
        uint64_t captions;
        int items;
        uint64_t revision;
        bool icons;
        double dpiX, dpiY;
        const QStyle* style;
        bool operator==(const MeasuredFor&) const = default;
    };
    // The items' part: the measures without the frame, and the layout's own margins.
    struct ItemMeasures {
        quorvel::host::Measures measures;
        QMargins margins;
    };
    // The whole measures from the items' part and the title's (the frame's band and width).
    quorvel::host::Measures withTitle(const ItemMeasures& items, const QFont& font,
                                      const quorvel::host::MeasureQuery& query, double dpiX,
                                      double dpiY);

    // ---- helpers --------------------------------------------------------------------------------
    // What turns twips into the widget's pixels. Asking Qt costs a screen lookup, so painting,
    // hit testing and change notifications take it once and pass it on.
    // In a right-to-left widget the scene is mirrored: x runs from `mirror` leftwards.
    struct Metrics {
        double dpiX = 96, dpiY = 96, dpr = 1;
        double mirror = 0; // the widget's width when mirrored, else 0
    };
    Metrics currentMetrics() const;
    // A child's extent in the widget's pixels, its edges on the device pixel grid: what is
    // painted and what is hit.
    static QRectF pixelRect(const quorvel::host::RectF& twips, const Metrics& m);
    QRectF pixelRect(const quorvel::host::RectF& twips) const;
    // A point of the widget in the control's twips, mirrored back in a right-to-left widget,
    // and the other way round.
    QPointF controlPoint(const QPointF& pixels) const;
    QPointF widgetPoint(float xTwips, float yTwips) const;
    QSize pixelSize(float widthTwips, float heightTwips) const;
    // The Qt properties' lengths: twips and whole device-independent pixels.
    int toPixels(int twips, bool vertical) const;
    int toTwips(int pixels, bool vertical) const;
    // The native look's size for the control's items: as the style lays them out, or (least)
    // the narrowest that shows every item.
    QSize styledSize(bool least) const;
    // A point of the widget in the control's twips, for the router, which then hits the pixel
    // rectangles that are painted at the current metrics.
    quorvel::host::PointT pointerAt(const QPointF& pos) const;
    quorvel::host::Hit hitTest(const QPointF& pos) const;
    // Repaints the item that shows pressed when a pointer event changed it.
    template <class F> void pressFeedback(F&& event) {
        const int before = router.shownPressed();
        event();
        const int after = router.shownPressed();
        if (before == after || !native()) return;
        repaintItem(before);
        repaintItem(after);
    }

    // The items that may show in the pixel rectangles `areas`, ascending: a superset that the
    // caller checks against each child's pixel rectangle.
    void itemsIn(std::span<const QRect> areas, const Metrics& m, std::vector<int>& out) const;
    // Asks for a repaint of a pixel rectangle (see dirty below); one beside or overlapping an
    // earlier request is merged with it where their bounding rectangle covers little more.
    void markDirty(const QRect& request);
    // Asks for the repaint of a child's change, its extents before and after in twips.
    void markChange(bool frame, const quorvel::host::RectF& before,
                    const quorvel::host::RectF& after);
    // Turns the changes recorded since the last flush into repaint requests, at the next turn
    // of the event loop. True when something was asked for.
    bool flushChanges();

    // Runs one of the control's handlers for a Qt event: a failure is reported, and a changed
    // selection is announced.
    template <class F> void run(const char* where, F&& handler) {
        const quorvel::host::Status s = handler();
        widget->report(s.code(), where);
        valueMaybeChanged();
    }
    void valueMaybeChanged();
    // Tells assistive technology when the focus mark moved to another item.
    void focusMaybeMoved();
    // Something about the items may have changed for assistive technology (a caption, the
    // enabled state, the geometry): it is told once control returns to the event loop.
    void itemsMayHaveChanged();
    // Sets what Qt repaints after a resize, for the layout direction.
    void followDirection();
    // Watches the scene only while the widget is visible: a hidden widget asks for no repaint
    // (it is painted whole when shown), so its layouts make their sets unobserved, and the item
    // index sees the unnotified changes by the scene's revision.
    void followVisibility();
    // Asks for the repaint of a frame that only changed its size; false when it did not.
    bool frameResized(const quorvel::host::Frame& frame, const quorvel::host::RectF& before,
                      const quorvel::host::RectF& after);
    // Asks for the repaint of what a change of the frame's own look reaches (the title's line
    // for its text or font, else the whole frame) since it was last asked for; true when the
    // whole frame was.
    bool frameRestyled(const quorvel::host::RectF& after);
    struct FrameLook {
        std::string caption;
        quorvel::host::Font font;
        quorvel::host::OleColor fore, back;
        int16_t border, appearance;
        bool enabled, visible;
        bool operator==(const FrameLook&) const = default;
    };
    FrameLook frameLook() const;
    std::optional<FrameLook> shownFrame;
    void notifyProperty(std::string_view name);
    // Emits the notify signal of the Qt property that stands for `p`, if it has one.
    void emitNotify(const quorvel::Property& p);
    void syncWidgetFont();
    void updateSizePolicy();
    // While the control's font and colours are still the ambient ones it took, they follow
    // the container's (the parent's font and palette, the application's).
    void followAmbient();
    // The look drawn now: a form may ask for the classic one.
    bool native() const { return look == QuorvelWidget::Look::Native; }
    // The item under the pointer, for the hover feedback; -1 for none.
    void setHover(int index);
    void repaintItem(int index);
    // Raises one of the by-reference events through the handler, then as a signal.
    void emitMouse(quorvel::host::EventId id, QuorvelMouseEvent& e);
    void emitKey(quorvel::host::EventId id, QuorvelKeyEvent& e);
    // How the key rules run the control's handlers here (widget_input.cpp).
    struct KeyHandlers;

    // The glyph picture at a device size, scaled once and kept.
    // Greyed: as the style draws a disabled icon.
    QPixmap picture(quorvel::host::Picture p, QSize deviceSize, qreal dpr, bool greyed);
    // A picture's own size, read once from its file.
    QSize pictureSize(quorvel::host::Picture p) const;
    const QFont& labelFont(const quorvel::host::Font& f);
    // Whether `style` draws enabled item text as the painter draws text in the palette's
    // colour (the captions may then take the glyph road), found once per style.
    bool drawsPlainItemText(QStyle* style);

    // The scene painted with the widget's style, or with the control's own pictures. Both
    // paint only what meets `exposed`.
    void paintNative(QPainter& p, const QRegion& exposed, const Metrics& m,
                     const QRectF& frameRect);
    void paintClassic(QPainter& p, const QRegion& exposed, const Metrics& m,
                      const QRectF& frameRect);
    // The classic look's frame: the group's background, its border and title (`greyed` under a
    // disabled window).
    void paintClassicFrame(QPainter& p, const QRegion& exposed, const Metrics& m,
                           const QRectF& frameRect, bool greyed);
    // The classic look's items, one pass over those a paint meets.
    struct ClassicItems;
    // The frame and title of the native look, where the style puts a group box's.
    void paintNativeFrame(QPainter& p, const QRegion& exposed, const Metrics& m,
                          const QRectF& frameRect);
    // The frame and title as the style sheet style draws a group box's, whole.
    void paintSheetFrame(QPainter& p, const QRectF& frameRect);
    void paintSheetBackground(QPainter& p, const QRectF& frameRect);
    // The option the style draws the frame and title from, at the origin for the frame's `area`.
    QStyleOptionGroupBox nativeFrameOption(const QRect& area, const QFont& font) const;
    // The native look's items, one pass over those a paint meets.
    struct NativeItems;
    // Where the style's frame primitive draws for a group box like `box` (without its title,
    // at the origin): the first row it paints, how many rows its top edge takes, and whether
    // it has sides (a flat frame may be a line only). Found by drawing it once off screen;
    // kept while the style, the title's font height and the flatness stay.
    struct FrameShape {
        const QStyle* style = nullptr;
        int fontHeight = -1;
        bool flat = false;
        bool titled = false;
        int top = 0, edge = 0;
        bool sides = false;
    };
    const FrameShape& frameShape(QStyle* style, const QStyleOptionGroupBox& box);
    // The style's radio indicator `opt` (at its rect, on whole pixels): copied from a pixmap of
    // its look drawn once, where a copy gives the style's own pixels; else drawn by the style.
    void drawIndicator(QPainter& p, QStyle* style, const QStyleOptionButton& opt, qreal dpr);
    // The look of one indicator: what the style's drawing of it depends on.
    struct IndicatorKey {
        const QStyle* style;
        qint64 palette;
        int group;
        uint state;
        int width, height;
        qreal dpr;
        int direction;
        int format; // of the image painted
        QRgb under; // the plain colour it covers
        bool operator==(const IndicatorKey&) const = default;
        friend size_t qHash(const IndicatorKey& k, size_t seed = 0) noexcept {
            return qHashMulti(seed, k.style, k.palette, k.group, k.state, k.width, k.height, k.dpr,
                              k.direction, k.format, k.under);
        }
    };
    // Fills the frame's background: where the frame of the native look shows one colour
    // inside, away from its edges, over the group's plain colour `back`, the parts of `exposed`
    // that lie there with that colour (what the style would leave), the rest of `frameRect`
    // with `back`; returns the rest, which the style draws. `edge` is the frame's option at
    // `origin`.
    QRegion fillFrameInside(QPainter& p, const QRegion& exposed, QPoint origin, QStyle* style,
                            const QStyleOptionFrame& edge, const QColor& back,
                            const QRectF& frameRect);
    struct FrameInsideKey {
        const QStyle* style;
        // The palette's colours in its current group (a palette set up for each paint has a
        // new cache key every time).
        std::array<QRgb, QPalette::NColorRoles> colours;
        uint state;
        int features, fontHeight, direction;
        qreal dpr;
        int format;
        QRgb under;
        bool operator==(const FrameInsideKey&) const = default;
        friend size_t qHash(const FrameInsideKey& k, size_t seed = 0) noexcept {
            seed = qHashRange(k.colours.begin(), k.colours.end(), seed);
            return qHashMulti(seed, k.style, k.state, k.features, k.fontHeight, k.direction, k.dpr,
                              k.format, k.under);
        }
    };
    struct FrameInside {
        QMargins insets;
        std::optional<QRgb> colour;
    };
    // The style's rectangle of the title of `box`, kept while the title and its box stay.
    QRect titleRect(QStyle* style, const QStyleOptionGroupBox& box, const QFont& font);
    struct TitleRect {
        const QStyle* style = nullptr;
        QString text;
        QRect rect;
        QFont font;
        uint state = 0;
        int features = 0, direction = 0, alignment = 0;
        QRect title;
    };
    // The title's pixels (the group's colour, the frame's edge under it and the title), drawn
    // off screen once a look is painted a second time, and copied in place of the style's
    // drawing while all they depend on stays: the style lays out and shapes the title at
    // every repaint that meets it.
    struct TitleKey {
        const QStyle* style = nullptr;
        QString text;
        QFont font;
        uint state = 0;
        int features = 0, direction = 0, alignment = 0, group = 0;
        std::array<QRgb, QPalette::NColorRoles> colours{};
        QRgb textColour = 0, back = 0;
        bool textColourSet = false;
        QSize area;
        QRect title, edge;
        int lineY = 0;
        qreal dpr = 0;
        int format = 0;
        bool operator==(const TitleKey&) const = default;
    };
    // The look of the frame `box` of `area` (its edge at `edge`, the top line at `lineY`) over
    // `back`, for the copies of its title and edge.
    TitleKey frameKey(QStyle* style, const QStyleOptionGroupBox& box, const QFont& font,
                      const QColor& back, const QRect& area, const QRect& edge, int lineY) const;
    struct TitleCopy {
        TitleKey key;
        QImage image;
    };
    // Draws the title of `box` at `at` (the painter's origin for the style at `origin`) inside
    // the frame's `area`: from the kept copy where `key` matches, else by the style.
    void drawTitle(QPainter& p, QStyle* style, const QStyleOptionGroupBox& box, const QFont& font,
                   QPoint origin, const QRect& at, const QRect& area, TitleKey key,
                   const Metrics& m, const QRectF& frameRect);
    // Set while the frame and title are drawn for a copy.
    bool drawingTitle = false;
    // The style's frame `edge` under the clip `keep` (device pixels whole, inside the frame's
    // `area`, over the group's colour) in the look `look`: copied from a drawing of it off
    // screen under the same clip, made when the same look and clip are painted a second time
    // (a click asks for the same few rectangles by the edge again and again). False where
    // nothing was copied and the style is to draw it.
    bool copyFrameEdge(QPainter& p, const QRegion& keep, const QRect& area, TitleKey look,
                       const QStyleOptionFrame& edge, const QRectF& frameRect);
    struct EdgeCopy {
        TitleKey look;
        QRect area;
        QRegion keep;
        bool made = false;
        QImage image; // null: the style's drawing differs with the device offset
    };
    // Everything the painting and the measures keep between paints, and what drops it.
    enum class Drop { Style, Palette, Font, Items };
    struct Caches {
        // Drops what `reason` may have made stale: a style (or style sheet) change drops all.
        void invalidate(Drop reason);

        // The glyph pictures at each device size, and their own sizes.
        QHash<quint64, QPixmap> pictures;
        std::array<QSize, 16> pictureSizes{};
        // The control's font as a QFont.
        std::optional<std::pair<quorvel::host::Font, QFont>> fontCache;
        // The native look's frame, title, indicators and plain inside.
        FrameShape frameShapeCache;
        TitleRect titleRectCache;
        std::optional<TitleCopy> titleCopy;
        TitleKey titleSeen;               // the look of the title painted last without a copy
        std::vector<EdgeCopy> edgeCopies; // the most recently used last
        QHash<IndicatorKey, QImage> indicators;
        QHash<FrameInsideKey, FrameInside> frameInsides;
        // Whether a style's item text is plain text (per style).
        std::optional<std::pair<const QStyle*, bool>> plainText;
        // The widest caption; the items' part of the measures with what it was asked for; the
        // last whole measures (for that part) with their title.
        WidestCaption widest;
        std::optional<std::pair<MeasuredFor, ItemMeasures>> itemMeasures;
        std::optional<std::pair<std::string, quorvel::host::Measures>> measured;
    };
    mutable Caches caches;

    // The indicator drawn once at the origin onto `under`; null where copies elsewhere would
    // differ from the style's drawing there.
    QImage indicatorImage(QStyle* style, const QStyleOptionButton& opt, qreal dpr,
                          QImage::Format format, QRgb under);

    QuorvelWidget* widget;
    quorvel::host::Site* delegate;
    QuorvelEventHandler* handler = nullptr;
    quorvel::Quorvel q;
    QuorvelWidget::Look look = QuorvelWidget::Look::Native;
    bool arrowsChoose = false;

    // The container's font and colours, followed until a program sets its own.
    quorvel::AmbientFollow ambient;

    int hoverIndex = -1;
    // The help text last sent as the status tip of the item under the pointer.
    QString shownStatusTip;
    // Sends the status tip of the item under the pointer (-1: none) when it differs from the
    // one shown, as item views do.
    void showStatusTip(int index);
    void sendStatusTip(const QString& tip);
    // The tool tip and What's This of the item under a help event's point; false when the
    // widget's own handling should see the event.
    bool itemHelpEvent(QEvent* e);
    // The images of the items' icons, by the ids the control's item state holds.
    quorvel::ItemIcons<QIcon, qint64> icons;
    // The items' model, while one was set (after q: it goes first).
    std::unique_ptr<quorvel::qt::ModelItems> modelItems;
    QVariant lastCurrentValue;
    bool warnedTruncated = false;
    quorvel::qt::ModelItems& ensureModelItems();
    // After the model changed the items: their icons, the current value, the truncation.
    void modelItemsChanged(const quorvel::FeedChange& change);
    void currentValueMaybeChanged();

    // The Qt property index of each control property (row k), found once; 0: not looked up.
    std::array<int, 19> notifyIndex{};

    // The choice and the focus mark last told to the program and assistive technology.
    quorvel::ChoiceWatch choices;
    // The item the focus goes to when it arrives (-1: the chosen one, as the control decides).
    int pendingFocus = -1;
    bool itemChangesPending = false;
    // Guards against echoing a change back to where it came from.
    bool applyingSize = false;
    bool applyingEnabled = false;
    bool applyingFont = false;

    // Where the pointer hits: the pixel rectangles that are painted, in twips.
    struct PixelGeometry final : quorvel::host::PointerGeometry {
        Metrics m;
        QRect widgetRect;
        // The event's point, in the widget's pixels and in the control's twips.
        QPointF at;
        quorvel::host::PointT atTwips;
        QPointF widgetPixels(quorvel::host::PointT p) const;
        bool inside(const quorvel::host::UserControl&, quorvel::host::PointT p) const override;
        bool hits(const quorvel::host::RectF& bounds, quorvel::host::PointT p) const override;
        double slack() const override;
    };
    mutable PixelGeometry geometry;
    // Press, capture and double click, and the item index.
    quorvel::host::PointerRouter router;
    // The text of the key being handled, for keyPress.
    QString keyText;

    quorvel::qt::CaptionText captionText;

    // The metrics of the changes since the last paint (taken at the first of them).
    Metrics changeMetrics;
    // The rectangles passed to update() since the last paint. Qt merges each one into its dirty
    // QRegion at a cost that grows with the region's rectangles, so thousands of changes in one
    // layout would cost quadratic time: a change inside one of these asks for nothing, and past
    // kMaxDirty rectangles their bounding rectangle stands for them all.
    static constexpr size_t kMaxDirty = 16;
    std::vector<QRect> dirty;
    // The children's changes since the last flush, in twips: a change only records its
    // extents, and one flush per turn of the event loop asks for their repaint (paints meanwhile
    // show the current scene). Up to kMaxPending changes are kept as they came; past that, the
    // rest as one bounding extent.
    struct PendingChange {
        quorvel::host::RectF before, after;
        bool frame;
        int item = -1; // an item whose extent after is asked for at the flush
    };
    static constexpr size_t kMaxPending = 64;
    std::vector<PendingChange> pending;
    std::optional<quorvel::host::RectF> pendingRest;
    // Items whose extent now is yet to be asked for: the range of the runs since the flush.
    std::optional<std::pair<int, int>> pendingItems;
    void addPendingItems(int first, int last);
    // The extents before of a run's kept items.
    std::vector<quorvel::host::RectF> keptBefore;
    // A layout's item loop gathers its changes here, and tells them at once.
    quorvel::host::ChangeRun itemRun{kMaxPending};

    // A flush is posted to the widget and not yet delivered.
    bool flushPosted = false;
};

namespace quorvel::qt {
// How many indicator and title copies, and how many rectangles filled inside the frame, the
// native look has made so far.
long paintCopiesMade();
long paintFillsMade();
// How many times the frame's edge has been copied so far.
long paintEdgeCopiesMade();
// The event type of a posted flush of the recorded changes.
QEvent::Type flushEventType();
} // namespace quorvel::qt
