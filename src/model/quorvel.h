// The option-group control: a framed, titled grid of mutually exclusive items.
#pragma once

#include "quorvel/core_export.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/bag.h"
#include "host/dispatch.h"
#include "host/pointer.h"
#include "host/scene.h"
#include "host/usercontrol.h"
#include "host/variant.h"
#include "model/caption_list.h"
#include "model/item_captions.h"
#include "model/item_feed.h"
#include "model/item_look.h"
#include "model/item_state.h"

namespace quorvel {

namespace seams {
struct QuorvelCaches;
}

using host::Err;
using host::Font;
using host::OleColor;
using host::Result;
using host::Status;
using host::Variant;

// The largest number of items that carry a caption (ItemCaptions has indices 0 to 10000).
inline constexpr int kMaxItems = 10000;
// The size a designer gives a newly placed control, twips.
inline constexpr float kDesignWidth = 2100;
inline constexpr float kDesignHeight = 645;

// The dispatch ids of the control's members, in their declared order.
enum class QuorvelMember : int {
    CaptionNames = 1,
    Cols,
    Rows,
    ColWidth,
    RowHeight,
    Value,
    Font,
    Caption,
    AutoAlign,
    ForeColor,
    BackColor,
    BorderStyle,
    Appearance,
    X_Distance,
    Y_Distance,
    Left_Title,
    ClearValueKey,
    ClearValue,
    enabled,
    ShowAboutBox = -552,
    CaptionsEdit = 21,
    // Extension members, after the 21 above: properties of one item, its index first.
    ItemEnabled = 22,
    ItemVisible,
    ItemToolTip,
    ItemHelpText,
};

// The 19 properties and 2 methods, in declared order (from the property table, properties.h),
// then the 4 item properties.
QUORVEL_CORE_EXPORT std::span<const host::MemberInfo> quorvelMembers();
// The 8 events, ids 1 to 8.
QUORVEL_CORE_EXPORT std::span<const host::EventInfo> quorvelEvents();

class QUORVEL_CORE_EXPORT Quorvel final : public host::UserControlEvents, public host::Dispatch {
public:
    // Creation (the host's Initialize): the creation values, nothing reported, nothing laid out.
    explicit Quorvel(host::Site& site);
    Quorvel(const Quorvel&) = delete;
    Quorvel& operator=(const Quorvel&) = delete;

    // ---- lifecycle -------------------------------------------------------------------------
    Status ReadProperties(host::PropertyBag& bag);
    Status WriteProperties(host::PropertyBag& bag);
    // The host shows the control: the layout runs.
    Status Show() { return Layout(); }
    Status Resize() override;

    // ---- properties --------------------------------------------------------------------------
    // While the items come from a model (an ItemFeed), their captions in the joined form.
    Result<std::string> CaptionNames() const;
    Status SetCaptionNames(const std::string& v);
    Result<int16_t> Cols() const { return Cols_.toInteger(); }
    Status SetCols(int16_t v);
    Result<int16_t> Rows() const { return Rows_.toInteger(); }
    Status SetRows(int16_t v);
    Result<int16_t> ColWidth() const { return ColWidth_.toInteger(); }
    Status SetColWidth(int16_t v);
    Result<int16_t> RowHeight() const { return RowHeight_.toInteger(); }
    Status SetRowHeight(int16_t v);
    Result<int16_t> Value() const { return Value_.toInteger(); }
    Status SetValue(int16_t v);
    Result<host::Font> FontValue() const { return Label1_[0].FontValue(); }
    Status SetFont(const host::Font& v);
    Result<std::string> Caption() const { return Frame1_.Caption(); }
    Status SetCaption(const std::string& v);
    Result<int16_t> AutoAlign() const { return AutoAlign_.toBoolean(); }
    Status SetAutoAlign(int16_t bits);
    Result<OleColor> ForeColor() const { return Frame1_.ForeColor(); }
    Status SetForeColor(OleColor v);
    Result<OleColor> BackColor() const { return Frame1_.BackColor(); }
    Status SetBackColor(OleColor v);
    Result<int16_t> BorderStyle() const { return Frame1_.BorderStyle(); }
    Status SetBorderStyle(int16_t v);
    Result<int16_t> Appearance() const { return Frame1_.Appearance(); }
    Status SetAppearance(int16_t v);
    Result<int16_t> X_Distance() const { return X_Distance_.toInteger(); }
    Status SetX_Distance(int16_t v);
    Result<int16_t> Y_Distance() const { return Y_Distance_.toInteger(); }
    Status SetY_Distance(int16_t v);
    Result<int16_t> Left_Title() const { return Left_Title_.toInteger(); }
    Status SetLeft_Title(int16_t v);
    Result<int16_t> ClearValueKey() const { return ClearValueKey_; }
    Status SetClearValueKey(int16_t v);
    Result<int16_t> ClearValue() const { return ClearValue_; }
    Status SetClearValue(int16_t bits);
    Result<int16_t> enabled() const { return host_.Enabled() ? host::kTrue : host::kFalse; }
    Status Setenabled(int16_t v);

    // ---- per-item state, indexed by item (0 to kMaxItems - 1) ----------------------------------
    // Store, report the member's name, rebuild (the texts draw nothing, so they do not rebuild).
    // An index out of range fails with Subscript before anything changes.
    Result<int16_t> ItemEnabled(int16_t Index) const;
    Status SetItemEnabled(int16_t Index, int16_t bits);
    Result<int16_t> ItemVisible(int16_t Index) const;
    Status SetItemVisible(int16_t Index, int16_t bits);
    Result<std::string> ItemToolTip(int16_t Index) const;
    Status SetItemToolTip(int16_t Index, const std::string& v);
    Result<std::string> ItemHelpText(int16_t Index) const;
    Status SetItemHelpText(int16_t Index, const std::string& v);
    const ItemStates& itemStates() const { return items_; }

    // ---- items from a model ------------------------------------------------------------------
    // The feed attached (item_feed.h says what changes while one is), or nullptr.
    const ItemFeed* itemFeed() const { return feed_; }

    // ---- methods -----------------------------------------------------------------------------
    Status ShowAboutBox();
    Status CaptionsEdit();

    // ---- call by name ------------------------------------------------------------------------
    std::span<const host::MemberInfo> Members() const override { return quorvelMembers(); }
    Result<Variant> GetProperty(int dispid) override;
    Status PutProperty(int dispid, const Variant& value) override;
    Status CallMethod(int dispid) override;
    Result<Variant> GetItemProperty(int dispid, int16_t index) override;
    Status PutItemProperty(int dispid, int16_t index, const Variant& value) override;

    // ---- input from the host ---------------------------------------------------------------
    // Click of Image1, Image2 or Label1 member `Index` (the three handlers are one).
    Status ItemClick(int16_t Index);
    // The surface's own Click: the selection step.
    Status Click();
    Status DblClick();
    Status MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    Status MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    Status MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    Status KeyDown(int16_t& KeyCode, int16_t& Shift);
    Status KeyPress(int16_t& KeyAscii);
    Status KeyUp(int16_t& KeyCode, int16_t& Shift);
    Status GotFocus();
    Status LostFocus();
    // Puts the focus mark on item `Index` without choosing it, as assistive technology does
    // when it focuses one item; the host calls it while the control has the focus. A disabled
    // or hidden item keeps no mark: nothing changes.
    Status FocusOn(int16_t Index);

    // ---- the scene and internal state, for backends, containers and tests ---------------------
    // What item `item` shows; `hovered` and `pressed` are the items under the pointer and
    // pressed by it (-1 for none), as the backend's pointer tracks them.
    ItemLook itemLook(int item, int hovered, int pressed) const;
    // Shows the icon `id` on item `item` (0: none), as the backend's ItemIcons sets it; false
    // when nothing changed or the item is out of range.
    bool setItemIcon(int item, int id) { return items_.setIcon(item, id); }
    // The measures the last layout placed the items with, and what the layout asks the look.
    const host::Measures& measures() const { return measures_; }
    host::MeasureQuery measureQuery() const;
    // The size (twips) a backend asks its container for: the whole grid framed as AutoAlign
    // frames it (preferred), or the least that still shows every part (minimum). `m` are the
    // cells to size: a style's, or (`styled` false) the properties' own, read from the
    // properties alone. Unlike AutoAlign these never fail: the arithmetic is wide, and
    // overlapping cells take no less than one. `titleText` is the width of the title's text,
    // which a style's measures carry as their own titleWidth.
    host::Extent preferredExtent(const host::Measures& m) const;
    host::Extent minimumExtent(const host::Measures& m, float titleText) const;
    host::UserControl& userControl() { return host_; }
    const host::UserControl& userControl() const { return host_; }
    const host::Frame& Frame1() const { return Frame1_; }
    const host::ControlArray<host::Image>& Image1() const { return Image1_; }
    const host::ControlArray<host::Image>& Image2() const { return Image2_; }
    const host::ControlArray<host::Image>& Image3() const { return Image3_; }
    const host::ControlArray<host::Label>& Label1() const { return Label1_; }
    // The children the pointer finds, top first within an item: the caption, the disabled
    // glyph (it takes no click), the selected glyph, the unselected one.
    host::PointerScene pointerScene() const;
    int16_t CurrentItem() const { return CurrentItem_; }
    int16_t FocusItem() const { return FocusItem_; }
    // ItemCaptions(k), k from 0 to 10000; out of range: Subscript.
    Result<std::string> ItemCaptions(int k) const;
    // How many of those indices take memory: up to the highest one a caption was stored at.
    std::size_t ItemCaptionsHeld() const { return ItemCaptions_.held(); }

private:
    friend struct seams::QuorvelCaches;
    friend struct PropertyAccess;
    friend struct PropertyRows;
    friend class ItemFeed;

    // Err::ReadOnly while the items come from a model.
    Status RefuseWhileFed() const { return feed_ != nullptr ? Status(Err::ReadOnly) : Status(); }
    // SetRows without that refusal, for the feed itself.
    Status PutRows(int16_t v);

    // Initialize's values of the properties that have one.
    void StoreCreationValues();
    // ItemCaptions from the caption list just read, with the cell count exactly as read.
    Status ReadCaptions();
    // The per-item state's extra keys (only those not at their defaults are written).
    Status ReadItemStates(host::PropertyBag& bag);
    Status WriteItemStates(host::PropertyBag& bag) const;

    // Everything the layout reads or writes outside the children, and the children's change
    // count. A layout that succeeded with the same inputs before and after changed nothing
    // and reported nothing; from the same inputs it would again change nothing.
    struct LayoutInputs {
        std::array<Variant, 9> fields; // Cols_ to Left_Title_
        uint64_t sceneRevision = 0;
        uint64_t captionsRevision = 0;
        uint64_t itemsRevision = 0;
        uint64_t measuresRevision = 0;
        float width = 0, height = 0;
        int16_t currentItem = 0, focusItem = 0;
        bool enabled = false;
        char decimalSeparator = 0; // set when a field holds text: its conversion depends on it
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs layoutInputs() const;
    Status LayoutSteps();
    Status LayoutStepsOnce();

    // The layout: the Show handler, and the rebuild every setter but ClearValue runs.
    Status Layout();
    Status AutoAlignStep();
    // Gathered (with Hooks::Off): a loop over every item gathers the items it changed into
    // `run`, for the observer to hear at once; the few placed again alone are told one by one.
    template <host::Hooks H, bool Gathered = false>
    [[gnu::noinline]] Status LayoutItems(host::ChangeRun* run = nullptr);
    // What the item loop reads besides each item's own children.
    struct ItemGrid {
        int16_t rows, cols;
        // From one cell to the next; in the properties' cells the row step is 16-bit.
        int16_t rowStep;
        float rowStepStyled;
        double colStep;
        // The parts of an item in its cell: the glyph's size, the caption's left edge (from
        // the cell's left edge, the frame's inset included) and size.
        float glyphWidth, glyphHeight;
        float labelLeft, labelWidth, labelHeight;
        bool styled;
        bool enabled;
        bool operator==(const ItemGrid&) const = default;
    };
    // The loop's inputs as a complete loop left them: item 0 (the origin the others are placed
    // from), the caption table and the number of items. From the same inputs the loop would
    // change only the items whose look changed since.
    struct PlacedItems {
        ItemGrid grid;
        std::array<float, 5> origin; // glyph top, left, width; caption top, left
        host::Font font;
        uint64_t captionsRevision = 0;
        std::array<int, 4> counts{};
        bool operator==(const PlacedItems&) const = default;
    };
    PlacedItems placedItems(const ItemGrid& grid) const;
    // The gap a spreading look's rows lie apart by (besides their spacing), above the first and
    // below the last, in the control's height now; 0 when the cells do not spread.
    float spreadRowGap(const host::Measures& m, int16_t rows, int16_t yDistance,
                       int16_t autoAlign) const;
    bool samePlacement(const PlacedItems& placed, const ItemGrid& grid) const;
    // `selected`: the item step 8 gives the selected look. `Checked`: the grid's sizes and item
    // 0's font were checked once for the whole loop (checkedGrid), so the sets skip their checks.
    template <host::Hooks H, bool Checked = false>
    Status PlaceItem(const ItemGrid& grid, int i, float y, double x, bool selected);
    // Whether every size the item loop sets and the font it copies would pass the setters'
    // checks.
    bool checkedGrid(const ItemGrid& grid) const;
    // A row's top: 16-bit in the properties' cells.
    static Result<float> RowTop(const ItemGrid& grid, int16_t r);
    // The loop over every item without per-set hooks, the items that changed gathered in `run`;
    // `keep` as PlaceItem's `selected`.
    template <bool Checked>
    [[gnu::noinline]] Status PlaceGathered(host::ChangeRun& run, const ItemGrid& grid, int keep);
    // Whether the placement was from the same cells and origin, for as many items.
    bool sameCells(const PlacedItems& placed, const ItemGrid& grid) const;
    // The frame and the control sized to a style's cells.
    Status StyledAutoAlignStep();

    // Called before anything but the item loop changes an item's children (the selected look).
    void ItemLookChanged(int item);
    // Store, report, rebuild.
    Status AfterStore(std::string_view name);

    Status SelectionStep();
    Status SetSelectedLook(int item, bool selected);
    // The look of an item that is disabled or hidden, chosen or not.
    Status SetUnavailableLook(int item);
    // After a change of item state: the focus mark moves off an item the user can no longer reach.
    Status KeepFocusAvailable();
    // Where a navigation key moves the focus mark past unavailable items; `moved` is false when
    // no item can take it.
    Status NextAvailableFocus(int16_t KeyCode, bool& moved, int16_t& to);
    // The items the user can reach, in index order and in the order Up and Down walk the grid
    // (column by column), for the grid of rows x cols that the items fill; made again only
    // after the item states or the grid changed, so a key costs a search, not a walk.
    struct Reachable {
        uint64_t revision = 0;
        int rows = 0, cols = 0, count = -1;
        std::vector<int16_t> byIndex, byColumn;
    };
    const Reachable& ReachableItems(int rows, int cols);
    // Moves the focus mark as a navigation key says.
    Status MoveFocus(int16_t KeyCode);
    // Where a navigation key moves the focus mark; `moved` is false when it stays put.
    Status NextFocus(int16_t KeyCode, bool& moved, int16_t& to);
    Status NextFocusFrom(int16_t from, int16_t KeyCode, bool& moved, int16_t& to);
    Status EnterKey();
    Status ClearKey();
    Status RaiseMouse(host::EventId id, int16_t& Button, int16_t& Shift, float& X, float& Y);

    // Sets the focus mark of the caption `item` and takes it off every other (-1: off all).
    Status MarkOnly(int item);
    // Sets the focus mark of the caption `item`; every mark is set through it or MarkOnly.
    Status MarkCaption(int item);
    void MayBeMarked(int item);

    // Keeps CurrentItem and FocusItem on existing items after the grid shrank.
    void KeepItemsInRange();

    host::UserControl host_;
    // The measures the last layout placed the items with.
    host::Measures measures_ = host::classicMeasures({});
    host::Frame Frame1_;
    host::ControlArray<host::Image> Image1_;
    host::ControlArray<host::Image> Image2_;
    host::ControlArray<host::Image> Image3_;
    host::ControlArray<host::Label> Label1_;

    std::string CaptionNames_;
    Variant Cols_, Rows_, ColWidth_, RowHeight_, Value_;
    Variant AutoAlign_, X_Distance_, Y_Distance_, Left_Title_;
    int16_t ClearValueKey_ = 0;
    int16_t ClearValue_ = 0;
    int16_t CurrentItem_ = 0;
    int16_t FocusItem_ = 0;
    ItemCaptionTable ItemCaptions_;
    ItemStates items_;
    // Bumped by every writer of ItemCaptions_ (the layout reads the table).
    uint64_t captionsRevision_ = 0;
    // Counts the reports to the container (a layout that reported something changed something).
    uint64_t reports_ = 0;
    // The inputs of the last layout that changed nothing, while they hold.
    std::optional<LayoutInputs> settled_;
    // The inputs of the last complete item loop, and the items changed since by anything else.
    std::optional<PlacedItems> placed_;
    std::vector<int> lookChanged_;
    // The item the last complete item loop gave the selected look (-1 none): the next lean
    // loop places it again only when another item, or none, is selected.
    int selectedLook_ = -1;
    // The item loop's copy of lookChanged_, kept for its room.
    std::vector<int> changedItems_;
    static constexpr size_t kMaxLookChanged = 16;
    Reachable reachable_;
    // The captions that may carry a focus mark, while known (every other has none).
    std::vector<int> marked_;
    bool marksKnown_ = true;
    static constexpr size_t kMaxMarked = 16;
    ItemFeed* feed_ = nullptr;
    // Set while a layout runs (a resize inside it places nothing again).
    bool laying_ = false;
};

} // namespace quorvel
