// Reading and writing the 19 settings through the container's property bag.
#include "host/arith.h"
#include "layout/captions.h"
#include "model/quorvel.h"

namespace quorvel {

namespace {
Variant integer(int16_t v) {
    return Variant::integer(v);
}
Variant color(OleColor c) {
    return Variant::long32(static_cast<int32_t>(c));
}
} // namespace

Status Quorvel::ReadProperties(host::PropertyBag& bag) {
    // Each key is read and applied before the next; a failure leaves the later keys at their
    // creation values. Fields held as variants keep the value as the bag returned it: the
    // getters convert it when it is used.
    auto read = [&bag](std::string_view key, const Variant& dflt) {
        return bag.ReadProperty(key, dflt);
    };
    {
        QV_ASSIGN(Variant v, read("CaptionNames", Variant::string("RadioButton;")));
        QV_ASSIGN(CaptionNames_, v.toString());
    }
    QV_ASSIGN(Cols_, read("Cols", integer(1)));
    QV_ASSIGN(Rows_, read("Rows", integer(1)));
    QV_ASSIGN(ColWidth_, read("ColWidth", integer(2000)));
    QV_ASSIGN(RowHeight_, read("RowHeight", integer(250)));
    QV_ASSIGN(Value_, read("Value", integer(0)));
    {
        QV_ASSIGN(Variant v, read("Font", Variant::font(host_.AmbientFont())));
        QV_ASSIGN(host::Font f, v.toFont());
        QV_TRY(Label1_[0].SetFont(f));
    }
    {
        QV_ASSIGN(Variant v, read("Caption", Variant::string("Quorvel")));
        QV_ASSIGN(std::string s, v.toString());
        QV_TRY(Frame1_.SetCaption(s));
    }
    QV_ASSIGN(AutoAlign_, read("AutoAlign", Variant::boolean(false)));
    {
        QV_ASSIGN(Variant v, read("ForeColor", color(host_.AmbientForeColor())));
        QV_ASSIGN(int32_t c, v.toLong());
        QV_TRY(Frame1_.SetForeColor(static_cast<OleColor>(c)));
    }
    {
        QV_ASSIGN(Variant v, read("BackColor", color(host_.AmbientBackColor())));
        QV_ASSIGN(int32_t c, v.toLong());
        QV_TRY(Frame1_.SetBackColor(static_cast<OleColor>(c)));
    }
    {
        QV_ASSIGN(Variant v, read("BorderStyle", integer(1)));
        QV_ASSIGN(int16_t s, v.toInteger());
        QV_TRY(Frame1_.SetBorderStyle(s));
    }
    {
        QV_ASSIGN(Variant v, read("Appearance", integer(1)));
        QV_ASSIGN(int16_t a, v.toInteger());
        QV_TRY(Frame1_.SetAppearance(a));
    }
    QV_ASSIGN(X_Distance_, read("X_Distance", integer(0)));
    QV_ASSIGN(Y_Distance_, read("Y_Distance", integer(0)));
    QV_ASSIGN(Left_Title_, read("Left_Title", integer(80)));
    {
        QV_ASSIGN(Variant v, read("ClearValueKey", integer(113)));
        QV_ASSIGN(ClearValueKey_, v.toInteger());
    }
    {
        QV_ASSIGN(Variant v, read("ClearValue", Variant::boolean(false)));
        QV_ASSIGN(ClearValue_, v.toBoolean());
    }
    {
        QV_ASSIGN(Variant v, read("enabled", Variant::boolean(true)));
        QV_ASSIGN(int16_t e, v.toBoolean());
        host_.SetEnabled(e != 0);
    }

    // The captions, with the cell count exactly as read (before the layout corrects it).
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t n, host::mul16(cols, rows));
    ++captionsRevision_;
    return forEachCaption(CaptionNames_, n, [this](int k, std::string_view caption) -> Status {
        if (k > kMaxItems) return Err::Subscript;
        ItemCaptions_.set(k, std::string(caption));
        return {};
    });
}

Status Quorvel::WriteProperties(host::PropertyBag& bag) {
    auto write = [&bag](std::string_view key, const Variant& v, const Variant& dflt) {
        return bag.WriteProperty(key, v, dflt);
    };
    QV_TRY(write("CaptionNames", Variant::string(CaptionNames_), Variant::string("RadioButton;")));
    QV_TRY(write("Cols", Cols_, integer(1)));
    QV_TRY(write("Rows", Rows_, integer(1)));
    QV_TRY(write("ColWidth", ColWidth_, integer(2000)));
    QV_TRY(write("RowHeight", RowHeight_, integer(250)));
    QV_TRY(write("Value", Value_, integer(0)));
    QV_TRY(
        write("Font", Variant::font(Label1_[0].FontValue()), Variant::font(host_.AmbientFont())));
    QV_TRY(write("Caption", Variant::string(Frame1_.Caption()), Variant::string("Quorvel")));
    QV_TRY(write("AutoAlign", AutoAlign_, Variant::boolean(false)));
    QV_TRY(write("ForeColor", color(Frame1_.ForeColor()), color(host_.AmbientForeColor())));
    QV_TRY(write("BackColor", color(Frame1_.BackColor()), color(host_.AmbientBackColor())));
    QV_TRY(write("BorderStyle", integer(Frame1_.BorderStyle()), integer(1)));
    QV_TRY(write("Appearance", integer(Frame1_.Appearance()), integer(1)));
    QV_TRY(write("X_Distance", X_Distance_, integer(0)));
    QV_TRY(write("Y_Distance", Y_Distance_, integer(0)));
    QV_TRY(write("Left_Title", Left_Title_, integer(80)));
    QV_TRY(write("ClearValueKey", integer(ClearValueKey_), integer(113)));
    QV_TRY(write("ClearValue", Variant::boolean(ClearValue_ != 0), Variant::boolean(false)));
    QV_TRY(write("enabled", Variant::boolean(host_.Enabled()), Variant::boolean(true)));
    return {};
}

} // namespace quorvel
