// The property setters: store, report the change, rebuild the layout. No validation, no clamps.
#include <algorithm>

#include "model/caption_list.h"
#include "model/quorvel.h"

namespace quorvel {

// The value is already stored when this runs and stays stored if Layout fails; the setter then
// returns that failure. The host hears of the change before the layout is rebuilt.
Status Quorvel::AfterStore(std::string_view name) {
    ++reports_;
    host_.PropertyChanged(name);
    return Layout();
}

Result<std::string> Quorvel::CaptionNames() const {
    if (feed_ == nullptr) return CaptionNames_;
    std::string joined;
    // Every cell of the grid, the empty ones after the rows as empty captions.
    for (int k = 1; k <= std::min(feed_->cells(), kMaxItems); ++k) {
        // Captions count from 1 while items count from 0, so cell k is item k - 1. With five rows
        // shown at Cols 2 the grid has six cells, and the list ends in one empty record.
        joined += sanitizeCaption(ItemCaptions_[k]);
        joined += ';';
    }
    return joined;
}

Status Quorvel::SetCaptionNames(const std::string& v) {
    QV_TRY(RefuseWhileFed());
    CaptionNames_ = v;
    return AfterStore("CaptionNames");
}
// Not refused while a feed is attached, unlike SetRows, because the feed derives Rows from Cols:
// five rows shown give Rows 3 at Cols 2 and Rows 2 at Cols 3.
Status Quorvel::SetCols(int16_t v) {
    Cols_ = Variant::integer(v);
    return AfterStore("Cols");
}
Status Quorvel::SetRows(int16_t v) {
    QV_TRY(RefuseWhileFed());
    return PutRows(v);
}
// Stores without the feed check, because the feed itself sets Rows through here when it fits the
// grid; SetRows would refuse it.
Status Quorvel::PutRows(int16_t v) {
    Rows_ = Variant::integer(v);
    return AfterStore("Rows");
}
Status Quorvel::SetColWidth(int16_t v) {
    ColWidth_ = Variant::integer(v);
    return AfterStore("ColWidth");
}
Status Quorvel::SetRowHeight(int16_t v) {
    RowHeight_ = Variant::integer(v);
    return AfterStore("RowHeight");
}
Status Quorvel::SetValue(int16_t v) {
    Value_ = Variant::integer(v);
    return AfterStore("Value");
}
Status Quorvel::SetFont(const host::Font& v) {
    // The font is kept on the first label; if setting it there fails, nothing is reported or laid
    // out.
    QV_TRY(Label1_[0].SetFont(v));
    return AfterStore("Font");
}
Status Quorvel::SetCaption(const std::string& v) {
    QV_TRY(Frame1_.SetCaption(v));
    return AfterStore("Caption");
}
Status Quorvel::SetAutoAlign(int16_t bits) {
    AutoAlign_ = Variant::booleanBits(bits);
    return AfterStore("AutoAlign");
}
Status Quorvel::SetForeColor(OleColor v) {
    QV_TRY(Frame1_.SetForeColor(v));
    return AfterStore("ForeColor");
}
Status Quorvel::SetBackColor(OleColor v) {
    QV_TRY(Frame1_.SetBackColor(v));
    return AfterStore("BackColor");
}
Status Quorvel::SetBorderStyle(int16_t v) {
    QV_TRY(Frame1_.SetBorderStyle(v));
    return AfterStore("BorderStyle");
}
Status Quorvel::SetAppearance(int16_t v) {
    QV_TRY(Frame1_.SetAppearance(v));
    return AfterStore("Appearance");
}
Status Quorvel::SetX_Distance(int16_t v) {
    X_Distance_ = Variant::integer(v);
    return AfterStore("X_Distance");
}
Status Quorvel::SetY_Distance(int16_t v) {
    Y_Distance_ = Variant::integer(v);
    return AfterStore("Y_Distance");
}
Status Quorvel::SetLeft_Title(int16_t v) {
    Left_Title_ = Variant::integer(v);
    return AfterStore("Left_Title");
}
Status Quorvel::SetClearValueKey(int16_t v) {
    ClearValueKey_ = v;
    return AfterStore("ClearValueKey");
}
Status Quorvel::SetClearValue(int16_t bits) {
    // The one setter that does not rebuild: the flag only matters to the next click or Enter.
    ClearValue_ = bits;
    ++reports_;
    host_.PropertyChanged("ClearValue");
    return {};
}
Status Quorvel::Setenabled(int16_t v) {
    // Any nonzero value enables the control.
    host_.SetEnabled(v != 0);
    return AfterStore("enabled");
}

} // namespace quorvel
