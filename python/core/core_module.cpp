// quorvel._core: the control on the in-memory host for Python, and form files. quorvel/core.py
// is the public face of this module.
//
// The control never throws: every failure is a status. Here a failed status becomes
// quorvel.QuorvelError(number, member). A Python event handler that raises cannot unwind through
// the control, so its exception is kept and raised once the control's call has returned.
#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "automation/inspection.h"
#include "automation/targets.h"
#include "formfile/formfile.h"
#include "headless/control.h"
#include "host/arith.h"
#include "host/bag.h"
#include "host/dispatch.h"
#include "host/form.h"
#include "host/memory/site.h"
#include "host/site.h"
#include "host/text.h"
#include "model/properties.h"
#include "model/quorvel.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace quorvel::python {
namespace {
// Binds the control on its in-memory site to Python and turns form files into dicts and back.
// Python values pass through fromPython and toPython, and bags and forms are built on these two. A
// call into the control goes through Control::run, which waits for the control to return, then
// raises an exception kept from a Python handler, and after that a failed status as QuorvelError.
// Reports, events and dialogs take the other way: the site's callbacks reach Control, which runs
// the Python handlers through callHandler and keeps what they raise. The two share pending_ and
// depth_, which let the outermost call raise what a nested handler left behind.
struct Value;
class Control;
} // namespace
} // namespace quorvel::python

namespace pybind11::detail {
// An object made by __new__ alone, whose __init__ never ran, holds no C++ object: a method called
// on it, or a function given it, raises TypeError instead of reaching memory never constructed.
template <class T> struct constructed_caster : type_caster_base<T> {
    // An object that is no T falls through to the base caster, which refuses it in the usual way
    // so that other overloads can be tried. For a T without its C++ object this throws instead of
    // returning false, since false would end in the general message about incompatible arguments.
    bool load(handle src, bool convert) {
        if (src && isinstance<T>(src)) {
            auto* inst = reinterpret_cast<instance*>(src.ptr());
            // The holder counts as constructed once __init__ has finished, so this one flag tells
            // a finished object from one that __new__ alone has made.
            if (!inst->get_value_and_holder(get_type_info(typeid(T))).holder_constructed())
                throw type_error(std::string(str(type::handle_of(src).attr("__name__"))) +
                                 " object is not initialized: its __init__ never ran");
        }
        return type_caster_base<T>::load(src, convert);
    }
};
// These specializations have to be seen before the first cast of each type below, as a cast
// compiled earlier would pick the plain caster. That is why Value and Control are declared ahead
// of their definitions.
template <> struct type_caster<quorvel::host::Font> : constructed_caster<quorvel::host::Font> {};
template <>
struct type_caster<quorvel::python::Value> : constructed_caster<quorvel::python::Value> {};
template <>
struct type_caster<quorvel::python::Control> : constructed_caster<quorvel::python::Control> {};
} // namespace pybind11::detail

namespace quorvel::python {

namespace {

// ---- errors -------------------------------------------------------------------------------------

py::object packageAttr(const char* name) {
    // The lookup happens at the time of the error and not when this module loads, so loading it
    // does not need the package to be fully imported. If the import or the lookup fails, that
    // Python error is thrown in place of the intended one.
    return py::module_::import("quorvel").attr(name);
}

// The exception object is built first and set as Python's current error, because error_already_set
// takes over whatever error is set at the moment it is constructed. The member text need not end
// in a zero byte: its length is passed along.
[[noreturn]] void raiseQuorvelError(int code, std::string_view member) {
    py::object cls = packageAttr("QuorvelError");
    py::object exc = cls(code, py::str(member.data(), member.size()));
    PyErr_SetObject(cls.ptr(), exc.ptr());
    throw py::error_already_set();
}

// Does nothing for a status that has not failed, so callers can pass each result through it.
void check(host::Status s, std::string_view member) {
    if (s.failed()) raiseQuorvelError(s.code(), member);
}

[[noreturn]] void raiseFormError(const std::string& message) {
    py::object cls = packageAttr("FormError");
    PyErr_SetObject(cls.ptr(), cls(message).ptr());
    throw py::error_already_set();
}

// Text from the control is UTF-8 where it came from Python or a form file; other bytes come back
// as surrogate escapes rather than failing.
py::str text(const std::string& s) {
    // Together with utf8() this keeps all bytes: the single byte 0xFF becomes the code point
    // U+DCFF here and the byte 0xFF again on the way back. The explicit size keeps zero bytes
    // inside the text.
    PyObject* o =
        PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "surrogateescape");
    if (o == nullptr) throw py::error_already_set();
    // The decoder returned a new reference, so it is taken over and not counted a second time.
    return py::reinterpret_steal<py::str>(o);
}

// The reverse of text(). It raises Python's own error for an object that is no str, and for a lone
// surrogate outside U+DC80 to U+DCFF, which stands for no byte.
std::string utf8(const py::handle& h) {
    PyObject* b = PyUnicode_AsEncodedString(h.ptr(), "utf-8", "surrogateescape");
    if (b == nullptr) throw py::error_already_set();
    // Copied with its size, as the text may hold zero bytes, and before the release below, which
    // may free the buffer.
    std::string out(PyBytes_AsString(b), static_cast<size_t>(PyBytes_Size(b)));
    Py_DECREF(b);
    return out;
}

// The core's English words for an error of `member` ("Cols: error 6 (overflow)"); a number no
// status holds has none.
py::str errorMessage(const py::int_& number, const std::string& member) {
    // Two checks are needed: 2**70 does not fit a long long and sets overflow, while 2**40 fits it
    // but is beyond an int. Both end in the general wording with the number's repr, so a cast to
    // int never cuts a number into a different, valid code.
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
    if (overflow == 0 && n >= INT_MIN && n <= INT_MAX)
        return text(host::errorText(host::Status::fromCode(static_cast<int>(n)), member).english());
    PyErr_Clear();
    host::Text error(host::Msg::ErrorNumber, {host::Text::literal(std::string(py::repr(number)))});
    // An empty member, the default of _error_text, gives the words for the number alone, with no
    // member name in front.
    if (member.empty()) return text(error.english());
    return text(
        host::Text(host::Msg::ErrorOfMember, {host::Text::literal(member), error}).english());
}

// ---- values -------------------------------------------------------------------------------------

// A bag's typed value, as Python keeps it: the type by name and the value.
struct Value {
    host::Variant v;
};

// Indexed by the numeric value of host::VarType, so the names must stay in the order of that
// enumeration.
constexpr const char* kTypeNames[] = {"Empty",  "Integer", "Long",    "Single",
                                      "Double", "String",  "Boolean", "Font"};

// The value as plain Python: None, int, float, str, bool (-1 True, 0 False; other bits an int)
// or Font.
py::object toPython(const host::Variant& v) {
    switch (v.type()) {
    case host::VarType::Empty:
        return py::none();
    case host::VarType::Integer:
        // A Python int does not carry the width, so Integer 3 and Long 3 both come out as 3. Where
        // the width matters, as in a bag, bagToDict hands out a Value instead.
        return py::int_(v.rawInteger());
    case host::VarType::Long:
        return py::int_(v.rawLong());
    case host::VarType::Single:
        return py::float_(v.rawSingle());
    case host::VarType::Double:
        return py::float_(v.rawDouble());
    case host::VarType::String:
        return text(v.rawString());
    case host::VarType::Boolean:
        if (v.rawBoolean() == host::kTrue) return py::bool_(true);
        if (v.rawBoolean() == host::kFalse) return py::bool_(false);
        return py::int_(v.rawBoolean());
    case host::VarType::Font:
        return py::cast(v.rawFont());
    }
    return py::none();
}

// Python's bool is a subclass of int and passes PyLong_Check, so it has to be excluded by name;
// otherwise True would be taken for the number 1.
bool isInt(const py::handle& h) {
    return PyLong_Check(h.ptr()) && !PyBool_Check(h.ptr());
}

// A Python value as a variant: a Value as it is; None Empty; bool Boolean; int an Integer when it
// fits 16 bits, else a Long when it fits 32, else a Double; float Double; str String; Font Font.
host::Variant fromPython(const py::handle& h) {
    // Tested first, so a caller who needs an exact type can wrap the value: a plain 3 becomes an
    // Integer, but Value("Long", 3) stays a Long.
    if (py::isinstance<Value>(h)) return h.cast<const Value&>().v;
    if (h.is_none()) return {};
    if (PyBool_Check(h.ptr())) return host::Variant::boolean(h.ptr() == Py_True);
    if (isInt(h)) {
        // An int takes the first type that holds it: 32767 is an Integer, 40000 a Long and
        // 3000000000 a Double. The overflow flag is tested along with the range because n is -1 on
        // overflow and would otherwise pass for an Integer.
        int overflow = 0;
        const long long n = PyLong_AsLongLongAndOverflow(h.ptr(), &overflow);
        if (overflow == 0 && n >= INT16_MIN && n <= INT16_MAX)
            return host::Variant::integer(static_cast<int16_t>(n));
        if (overflow == 0 && n >= INT32_MIN && n <= INT32_MAX)
            return host::Variant::long32(static_cast<int32_t>(n));
        const double d = PyLong_AsDouble(h.ptr());
        // -1.0 is both a legal result and the mark of a failure, so the error state decides. An
        // int too large for a double, such as 10**400, raises OverflowError here.
        if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
        return host::Variant::dbl(d);
    }
    if (PyFloat_Check(h.ptr())) return host::Variant::dbl(PyFloat_AsDouble(h.ptr()));
    if (PyUnicode_Check(h.ptr())) return host::Variant::string(utf8(h));
    if (py::isinstance<host::Font>(h)) return host::Variant::font(h.cast<host::Font>());
    throw py::type_error("no control value for a " +
                         std::string(py::str(py::type::of(h).attr("__name__"))) +
                         " (use None, bool, int, float, str, Font or Value)");
}

// Unlike fromPython this never widens: 40000 for an Integer raises ValueError and does not turn
// into a Long. A bool is accepted as 0 or 1, and a float is refused even when it is whole.
template <class T> T checkedInteger(const py::handle& h, const char* type) {
    if (!isInt(h) && !PyBool_Check(h.ptr()))
        throw py::type_error(std::string(type) + " takes an int");
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(h.ptr(), &overflow);
    if (overflow != 0 || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
        throw py::value_error(std::string(type) +
                              " out of range: " + std::string(py::str(py::repr(h))));
    return static_cast<T>(n);
}

// Takes float, int and, as a subclass of int, bool. NaN and infinities pass, so a caller that
// needs a finite number has to test for it, as twips does.
double checkedNumber(const py::handle& h, const char* type) {
    if (!PyFloat_Check(h.ptr()) && !PyLong_Check(h.ptr()))
        throw py::type_error(std::string(type) + " takes a number");
    const double d = PyFloat_AsDouble(h.ptr());
    if (d == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return d;
}

// Value("Integer", 3), Value("String", "abc"), Value("Empty"), ...: exactly that type, with the
// value checked against its range.
Value makeValue(const std::string& type, const py::object& value) {
    // Type names match without regard to case, so "integer" works as well as "Integer".
    auto is = [&](const char* name) { return host::equalsIgnoreCase(type, name); };
    if (is("Empty")) {
        if (!value.is_none()) throw py::value_error("an Empty value has no value");
        return {};
    }
    // None is legal for Empty alone. Caught here, it gives one message for the remaining types,
    // and an unknown type name without a value gets this message too.
    if (value.is_none()) throw py::value_error("a " + type + " value needs a value");
    if (is("Integer")) return {host::Variant::integer(checkedInteger<int16_t>(value, "Integer"))};
    if (is("Long")) return {host::Variant::long32(checkedInteger<int32_t>(value, "Long"))};
    if (is("Boolean")) {
        // True and False become the two Boolean values; an int keeps its bits. So -1 is the same
        // as True, while 1 stays 1 and reads back as an int.
        if (PyBool_Check(value.ptr())) return {host::Variant::boolean(value.ptr() == Py_True)};
        return {host::Variant::booleanBits(checkedInteger<int16_t>(value, "Boolean"))};
    }
    if (is("Single")) {
        // The range is checked as a double, before the narrowing: 1e39 is finite but above the
        // largest float, about 3.4e38, and is refused. Infinities and NaN skip the check and are
        // kept. Values within range are rounded to float precision.
        const double d = checkedNumber(value, "Single");
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            throw py::value_error("Single out of range: " + std::string(py::str(py::repr(value))));
        return {host::Variant::single(static_cast<float>(d))};
    }
    if (is("Double")) return {host::Variant::dbl(checkedNumber(value, "Double"))};
    if (is("String")) {
        if (!PyUnicode_Check(value.ptr())) throw py::type_error("String takes a str");
        return {host::Variant::string(utf8(value))};
    }
    if (is("Font")) {
        if (!py::isinstance<host::Font>(value)) throw py::type_error("Font takes a Font");
        return {host::Variant::font(value.cast<host::Font>())};
    }
    throw py::value_error("unknown value type \"" + type +
                          "\" (Empty, Integer, Long, Single, Double, String, Boolean or Font)");
}

// Writes a Value in the form of the call that makes it, as in Value('Integer', 3). Empty takes no
// second argument and returns early.
std::string valueRepr(const Value& value) {
    const host::Variant& v = value.v;
    const std::string type = kTypeNames[static_cast<int>(v.type())];
    if (v.isEmpty()) return "Value('Empty')";
    std::string shown;
    switch (v.type()) {
    case host::VarType::Boolean:
        // Starts with the number, so that bits that are neither True nor False still show, such as
        // 5 for Value('Boolean', 5).
        shown = std::to_string(v.rawBoolean());
        if (v.rawBoolean() == host::kTrue) shown = "True";
        if (v.rawBoolean() == host::kFalse) shown = "False";
        break;
    case host::VarType::Single:
        // A Single is formatted as a float: widened to a Python float first, 0.1 would show as
        // 0.10000000149011612.
        shown = host::formatSingle(v.rawSingle());
        break;
    case host::VarType::Double:
        shown = host::formatDouble(v.rawDouble());
        break;
    default:
        shown = py::str(py::repr(toPython(v)));
    }
    return "Value('" + type + "', " + shown + ")";
}

py::dict bagToDict(const host::memory::Bag& bag) {
    py::dict d;
    // Each value is wrapped in a Value, not made plain, so a dict written by the control and read
    // back through dictToBag keeps its types: a Long that holds 3 does not come back as an
    // Integer.
    for (const auto& [key, value] : bag.entries())
        d[text(key)] = Value{value};
    return d;
}

// Takes plain values and Value objects alike. Entries are set in the dict's order, and one bad key
// or value raises before a bag is returned, so callers never see half a bag.
host::memory::Bag dictToBag(const py::handle& h) {
    if (!PyDict_Check(h.ptr())) throw py::type_error("a bag is a dict of name to value");
    host::memory::Bag bag;
    for (auto [key, value] : h.cast<py::dict>()) {
        if (!PyUnicode_Check(key.ptr())) throw py::type_error("bag keys are str");
        bag.set(utf8(key), fromPython(value));
    }
    return bag;
}

// A name that belongs to no member is simply no colour. The call that follows then reports the
// unknown name itself.
bool isColor(std::string_view name) {
    const host::MemberInfo* m = host::findMember(quorvelMembers(), name);
    return m != nullptr && m->type == host::MemberType::Color;
}

// An int from 0 to 0xFFFFFFFF passed to a colour is its 32 bits; anything else converts as usual.
host::Variant colorBits(std::string_view name, const py::handle& value) {
    if (isColor(name) && isInt(value)) {
        int overflow = 0;
        const long long n = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
        // Only ints above INT32_MAX need this, since fromPython would make them Doubles. For
        // example 0x8000000F is 2147483663 and becomes the Long -2147483633, which has the same 32
        // bits; "get" turns it back into 2147483663. Smaller and negative ints fall through.
        if (overflow == 0 && n > INT32_MAX && n <= 0xFFFFFFFFll)
            return host::Variant::long32(static_cast<int32_t>(static_cast<uint32_t>(n)));
    }
    return fromPython(value);
}

// ---- the control on its in-memory site ----------------------------------------------------------

std::string_view eventName(host::EventId id) {
    // Event ids start at 1 and the table at 0, hence the subtraction. An id of 0 must not be
    // passed.
    return quorvelEvents()[static_cast<size_t>(id) - 1].name;
}

// The search ignores case and returns the table's own id, so the caller has to handle a name that
// no event has.
std::optional<host::EventId> eventNamed(std::string_view name) {
    for (const host::EventInfo& e : quorvelEvents())
        if (host::equalsIgnoreCase(e.name, name)) return static_cast<host::EventId>(e.id);
    return std::nullopt;
}

// The headless control on its in-memory site, whose reports and events go to Python.
class Control {
public:
    // Handlers that raise events that run handlers stop at this depth.
    static constexpr int kMaxHandlerDepth = 32;

    // The callbacks are set in the body, after all members exist, because they use handlers_,
    // onChanged_ and pending_. What the site reports while placed_ is being constructed therefore
    // does not reach them.
    Control() : placed_(site_) {
        site_.onChanged = [this](std::string_view name) { changed(name); };
        site_.onEvent = [this](host::EventId id, std::span<const host::EventArg> args) {
            raised(id, args);
        };
        site_.onModal = [this](host::ModalForm& form) { return modal(form); };
    }
    // The site's callbacks hold this object's address, so a copy or a move would leave them
    // pointing at the old object.
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void changed(std::string_view name) {
        if (!onChanged_) return;
        callHandler([&] { onChanged_(text(std::string(name))); });
    }

    // Called by the site for an event. The arguments are pointers to the control's own int16_t and
    // float values, so they are valid during this call and must not be kept for later. Without a
    // handler the arguments stay as they are.
    void raised(host::EventId id, std::span<const host::EventArg> args) {
        const py::object& handler = handlers_[static_cast<size_t>(id)];
        if (!handler) return;
        callHandler([&] {
            // The handler gets a list and not a tuple so that it can assign to the elements; the
            // values are read back from this same list once it returns.
            py::list values;
            for (const host::EventArg& a : args) {
                if (auto* i = std::get_if<int16_t*>(&a))
                    values.append(py::int_(**i));
                else
                    values.append(py::float_(*std::get<float*>(a)));
            }
            handler(text(std::string(eventName(id))), values);
            // The handler may have changed the arguments: they go back to the control.
            for (size_t k = 0; k < args.size() && k < values.size(); ++k) {
                const py::handle v = values[k];
                if (auto* i = std::get_if<int16_t*>(&args[k]))
                    **i = checkedInteger<int16_t>(v, "an Integer event argument");
                else
                    *std::get<float*>(args[k]) =
                        static_cast<float>(checkedNumber(v, "a Single event argument"));
            }
        });
    }

    // Nobody can answer a dialog here: it is answered by its default button, as a script's is.
    host::Status modal(host::ModalForm& form) {
        // The Python callback is told the caption first, and the button is pressed whatever it
        // does. An exception from it is kept by callHandler, so the dialog is still answered and
        // the control's call can finish before the exception is raised.
        if (onModal_) callHandler([&] { onModal_(text(form.Caption())); });
        return form.PressDefaultButton();
    }

    // ---- for Python ----
    Quorvel& q() { return placed_.control(); }
    headless::Control& placed() { return placed_; }
    // Python's ambient properties read and write this record directly and make no call into the
    // control.
    host::memory::Ambient& ambient() { return site_.ambient; }

    // Runs one call into the control, then raises a Python handler's exception, then the
    // control's failure.
    template <class F> void run(std::string_view member, F&& call) {
        // The order matters: a handler's exception is the more precise cause, so it wins over a
        // failed status of the same call. In a call nested in a handler raisePending leaves the
        // exception alone, while a failed status is still raised at once, inside that handler.
        host::Status s = call();
        raisePending();
        check(s, member);
    }

    void setHandler(const std::string& event, py::object handler) {
        auto id = eventNamed(event);
        if (!id)
            throw py::value_error("no event \"" + event +
                                  "\" (Click, DblClick, MouseDown, MouseMove, MouseUp, KeyDown, "
                                  "KeyPress, KeyUp)");
        // None clears the slot: an empty py::object tests as false, and raised() then returns
        // without calling Python.
        handlers_[static_cast<size_t>(*id)] = handler.is_none() ? py::object() : handler;
    }
    void setOnChanged(py::object f) { onChanged_ = f.is_none() ? py::object() : f; }
    void setOnModal(py::object f) { onModal_ = f.is_none() ? py::object() : f; }

    // For Python's garbage collector: a handler that refers to its control is a cycle.
    int traverse(visitproc visit, void* arg) {
        // Py_VISIT is a macro that uses the names visit and arg and returns from this function
        // when a visit gives a nonzero result, so the parameters must keep these names. It skips
        // empty slots. A new member that can hold a Python object with a reference to the control
        // belongs here and in clearHandlers.
        for (const py::object& h : handlers_)
            Py_VISIT(h.ptr());
        Py_VISIT(onChanged_.ptr());
        Py_VISIT(onModal_.ptr());
        return 0;
    }
    // Breaks the cycle by dropping the references. The control itself stays usable and merely has
    // no handlers any more.
    void clearHandlers() {
        for (py::object& h : handlers_)
            h = py::object();
        onChanged_ = py::object();
        onModal_ = py::object();
    }

private:
    // Runs Python code on behalf of the control and lets no Python or standard exception out,
    // since the control's frames lie between here and the Python caller. What is caught becomes
    // pending_, for run() to raise.
    template <class F> void callHandler(F&& f) {
        if (pending_) return; // one failure is enough: the call reports it when it returns
        // Guards against a handler that triggers its own event again: 32 handlers may be active at
        // once, and the next one is not run but recorded as a RecursionError. Since pending_ is
        // then set, further handlers are skipped while the stack unwinds.
        if (depth_ >= kMaxHandlerDepth) {
            PyErr_SetString(PyExc_RecursionError, "event handlers nested too deeply");
            pending_ = py::error_already_set();
            return;
        }
        ++depth_;
        try {
            f();
        } catch (py::error_already_set& e) {
            // If a nested call has already left an exception and this handler raises as well, the
            // later one replaces it.
            pending_ = std::move(e);
        } catch (const py::builtin_exception& e) {
            // pybind11's own exceptions, such as the type_error from checkedInteger, are C++
            // objects with no Python error set yet. set_error sets it, so that error_already_set
            // can pick it up. This clause must precede the one for std::exception, which would
            // turn them into RuntimeError.
            e.set_error();
            pending_ = py::error_already_set();
        } catch (const std::exception& e) {
            PyErr_SetString(PyExc_RuntimeError, e.what());
            pending_ = py::error_already_set();
        }
        // Reached after a caught exception too, so depth_ is back to 0 when the outermost handler
        // ends. raisePending relies on that.
        --depth_;
    }

    void raisePending() {
        // While a handler is still running the exception stays where it is: the outermost call has
        // to raise it, after all of the control's frames have returned.
        if (!pending_ || depth_ > 0) return;
        // Moved out and cleared before the throw. Left set, it would silence the handlers of the
        // next call and be raised again by it.
        py::error_already_set e = std::move(*pending_);
        pending_.reset();
        throw e;
    }

    host::memory::Site site_;
    headless::Control placed_; // after its site: it goes first
    // Indexed by the event id itself. The ids of the eight events start at 1, so slot 0 stays
    // empty.
    std::array<py::object, 9> handlers_;
    py::object onChanged_, onModal_;
    std::optional<py::error_already_set> pending_;
    int depth_ = 0;
};

// One button of the pointer: 1 left, 2 right, 4 middle.
void checkButton(int16_t button) {
    if (button != 1 && button != 2 && button != 4)
        throw py::value_error("a mouse button is 1 (left), 2 (right) or 4 (middle), not " +
                              std::to_string(button));
}

// The control of a Python object, or nullptr before its __init__ has run.
Control* constructed(PyObject* self) {
    auto* inst = reinterpret_cast<py::detail::instance*>(self);
    auto vh = inst->get_value_and_holder();
    return vh.holder_constructed() ? vh.value_ptr<Control>() : nullptr;
}

automation::ItemArray arrayNamed(const std::string& name) {
    auto a = automation::itemArrayNamed(name);
    if (!a)
        throw py::value_error("no item array \"" + name + "\" (Image1, Image2, Image3, Label1)");
    return *a;
}

// Member `index` of an item array, or QuorvelError 9 naming the array.
int memberIndex(const Quorvel& q, automation::ItemArray array, long long index) {
    // The range test comes first, so the cast to long loses nothing and an accepted index fits the
    // int16_t that ItemClick takes. A negative index counts as no member; it does not count from
    // the end as in a Python list.
    if (index < 0 || index > INT16_MAX ||
        !automation::memberExists(q, array, static_cast<long>(index)))
        raiseQuorvelError(static_cast<int>(host::Err::Subscript), automation::itemArrayName(array));
    return static_cast<int>(index);
}

// ---- inspection: the fields of the automation language's `inspect` ---------------------------

py::object inspect(Control& c, const std::string& name, std::optional<long long> index) {
    const auto target = automation::inspectTargetNamed(name);
    if (!target)
        throw py::value_error("no inspect target \"" + name +
                              "\" (control, Frame1, state, Image1, Image2, Image3, Label1, "
                              "item, ItemCaptions)");
    if (!automation::inspectTakesIndex(*target) && index)
        throw py::value_error("inspect(\"" + name + "\") takes no index");
    if (automation::inspectTakesIndex(*target) && !index)
        throw py::value_error("inspect(\"" + name + "\") needs an index");
    // An index beyond 32 bits names no member: as a Double it converts to none.
    host::Variant at;
    // A target without an index passes an Empty variant on. An index of 2**40 must not be cut to
    // 32 bits, where it would become 0 and name the first member.
    if (index)
        at = *index >= INT32_MIN && *index <= INT32_MAX
                 ? host::Variant::long32(static_cast<int32_t>(*index))
                 : host::Variant::dbl(static_cast<double>(*index));
    auto r = automation::inspect(c.q(), *target, at);
    // The state fails when Value does; the others name what was inspected.
    if (!r.ok())
        raiseQuorvelError(r.status().code(), *target == automation::InspectTarget::State
                                                 ? "Value"
                                                 : automation::inspectTargetName(*target));
    // A target with a single value gives that value itself, not a dict with one entry.
    if (r->isValue()) return toPython(r->fields.front().value);
    py::dict d;
    for (const automation::InspectField& f : r->fields)
        d[py::str(f.name.data(), f.name.size())] = toPython(f.value);
    return d;
}

// ---- form files ---------------------------------------------------------------------------------

// A form's look as Python names it.
const char* lookName(formfile::Look look) {
    return look == formfile::Look::Native ? "native" : "classic";
}

// Compares with the names from lookName, so the two directions cannot drift apart. Case counts
// here, unlike in value types and event names: "Classic" raises ValueError.
formfile::Look lookNamed(const py::handle& h) {
    if (!py::isinstance<py::str>(h))
        throw py::type_error("a form's look is a str (\"classic\" or \"native\")");
    const std::string name = h.cast<std::string>();
    for (formfile::Look look : {formfile::Look::Classic, formfile::Look::Native})
        if (name == lookName(look)) return look;
    throw py::value_error("no look \"" + name + "\" (\"classic\" or \"native\")");
}

// The keys written here are the ones dictToForm reads; a new field has to be added to both, or it
// is lost on the way back.
py::dict formToDict(const formfile::Form& form) {
    py::list controls;
    for (const formfile::FormControl& c : form.controls)
        controls.append(py::dict("name"_a = text(c.name), "left"_a = c.left, "top"_a = c.top,
                                 "width"_a = c.width, "height"_a = c.height,
                                 "bag"_a = bagToDict(c.bag)));
    return py::dict("width"_a = form.width, "height"_a = form.height,
                    "caption"_a = text(form.caption), "look"_a = lookName(form.look),
                    "controls"_a = controls);
}

// Stricter than a Single value: NaN and infinities are refused as well as numbers beyond a float's
// range, so a form's positions and sizes are finite.
float twips(const py::handle& h, const char* what) {
    const double d = checkedNumber(h, what);
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw py::value_error(std::string(what) +
                              " is not a finite float: " + std::string(py::str(py::repr(h))));
    return static_cast<float>(d);
}

// Expects all of the keys; a missing one raises KeyError. Reading stops at the first fault, and as
// the form is a local it is then dropped whole.
formfile::Form dictToForm(const py::dict& d) {
    formfile::Form form;
    form.width = twips(d["width"], "width");
    form.height = twips(d["height"], "height");
    form.caption = utf8(d["caption"]);
    form.look = lookNamed(d["look"]);
    for (const py::handle c : d["controls"].cast<py::list>()) {
        const py::dict cd = c.cast<py::dict>();
        formfile::FormControl fc;
        fc.name = utf8(cd["name"]);
        fc.left = twips(cd["left"], "left");
        fc.top = twips(cd["top"], "top");
        fc.width = twips(cd["width"], "width");
        fc.height = twips(cd["height"], "height");
        fc.bag = dictToBag(cd["bag"]);
        form.controls.push_back(std::move(fc));
    }
    return form;
}

// The events that pass their arguments by reference: the binding raises EVENT through METHOD
// and returns the arguments as the container's handler left them.
template <auto Method> auto mouseEvent(const char* event) {
    // The parameters are copies that belong to this call, and the control's method takes them by
    // reference. After run() they hold what the handler made of them: if it sets the button to 0,
    // the tuple starts with 0. When run() raises, no tuple is returned.
    return [event](Control& c, int16_t button, int16_t shift, float x, float y) {
        c.run(event, [&] { return (c.q().*Method)(button, shift, x, y); });
        return py::make_tuple(button, shift, x, y);
    };
}

// The same scheme for the key events, with the key code and the shift state as the two values that
// may change.
template <auto Method> auto keyEvent(const char* event) {
    return [event](Control& c, int16_t code, int16_t shift) {
        c.run(event, [&] { return (c.q().*Method)(code, shift); });
        return py::make_tuple(code, shift);
    };
}

} // namespace

} // namespace quorvel::python

PYBIND11_MODULE(_core, m) {
    using namespace quorvel;
    using namespace quorvel::python;
    m.doc() = "The option-group control on the in-memory host, and form files (see quorvel.core).";

    py::class_<host::Font>(m, "Font")
        .def(py::init([](const std::string& name, double size, bool bold, bool italic,
                         bool underline, bool strikethrough) {
                 // Filled by position, so the order must follow the fields of host::Font; two
                 // flags swapped here would still compile.
                 return host::Font{name, size, bold, italic, underline, strikethrough};
             }),
             "name"_a = host::Font{}.name, "size"_a = host::Font{}.size, "bold"_a = false,
             "italic"_a = false, "underline"_a = false, "strikethrough"_a = false)
        .def_readwrite("name", &host::Font::name)
        .def_readwrite("size", &host::Font::size)
        .def_readwrite("bold", &host::Font::bold)
        .def_readwrite("italic", &host::Font::italic)
        .def_readwrite("underline", &host::Font::underline)
        .def_readwrite("strikethrough", &host::Font::strikethrough)
        .def(py::self == py::self)
        .def("__repr__", [](const host::Font& f) {
            auto flag = [](bool b) { return b ? "True" : "False"; };
            return "Font(" + std::string(py::str(py::repr(text(f.name)))) + ", " +
                   host::formatDouble(f.size) + ", " + flag(f.bold) + ", " + flag(f.italic) + ", " +
                   flag(f.underline) + ", " + flag(f.strikethrough) + ")";
        });

    py::class_<Value>(m, "Value")
        .def(py::init(&makeValue), "type"_a, "value"_a = py::none())
        .def_property_readonly(
            "type", [](const Value& v) { return kTypeNames[static_cast<int>(v.v.type())]; })
        .def_property_readonly("value", [](const Value& v) { return toPython(v.v); })
        .def("__eq__",
             [](const Value& a, const py::object& b) -> py::object {
                 // NotImplemented lets Python ask the other operand. If that has no answer either,
                 // the comparison is False, so Value("Integer", 3) == 3 is False and raises
                 // nothing.
                 if (!py::isinstance<Value>(b))
                     return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                 return py::bool_(a.v == b.cast<const Value&>().v);
             })
        .def("__repr__", &valueRepr)
        .attr("__hash__") = py::none();
    m.def(
        "as_value", [](const py::object& o) { return Value{fromPython(o)}; }, "value"_a,
        "The typed value a Python value stands for (int: Integer, Long or Double by size).");

    py::class_<Control>(m, "Control", py::custom_type_setup([](PyHeapTypeObject* heap_type) {
                            auto* type = &heap_type->ht_type;
                            // Without this flag the collector would not look at controls, and a
                            // handler that refers to its own control would keep both alive for
                            // good. The flag requires the tp_traverse slot set below.
                            type->tp_flags |= Py_TPFLAGS_HAVE_GC;
                            type->tp_traverse = [](PyObject* self, visitproc visit, void* arg) {
                                // An object of a heap type holds a reference to its type, which
                                // the collector has to be told about. This applies to an object
                                // without its C++ part too, so it comes before that test.
                                Py_VISIT(Py_TYPE(self));
                                Control* c = constructed(self);
                                return c == nullptr ? 0 : c->traverse(visit, arg);
                            };
                            type->tp_clear = [](PyObject* self) {
                                if (Control* c = constructed(self)) c->clearHandlers();
                                return 0;
                            };
                        }))
        .def(py::init<>())
        .def_property(
            "ambient_font", [](Control& c) { return c.ambient().font; },
            [](Control& c, const host::Font& f) { c.ambient().font = f; })
        .def_property(
            "ambient_fore_color", [](Control& c) { return c.ambient().foreColor; },
            [](Control& c, host::OleColor v) { c.ambient().foreColor = v; })
        .def_property(
            "ambient_back_color", [](Control& c) { return c.ambient().backColor; },
            [](Control& c, host::OleColor v) { c.ambient().backColor = v; })
        // Settings.
        .def(
            "read",
            [](Control& c, const py::object& bag) {
                // Converted in full before the control is called, so a bad key or value raises
                // while the control is still untouched.
                host::memory::Bag b = dictToBag(bag);
                c.run("ReadProperties", [&] { return c.q().ReadProperties(b); });
            },
            "bag"_a)
        .def("write",
             [](Control& c) {
                 host::memory::Bag b;
                 c.run("WriteProperties", [&] { return c.q().WriteProperties(b); });
                 return bagToDict(b);
             })
        // Members by name.
        .def(
            "get",
            [](Control& c, const std::string& name) -> py::object {
                // Lives outside the lambda because run() takes a status and hands nothing back. If
                // the call failed, run() has raised, so the code after it can read the value
                // without a test.
                host::Result<host::Variant> r = host::Err::None;
                c.run(name, [&] {
                    r = host::getByName(c.q(), name);
                    return r.status();
                });
                // Colours read as the unsigned 32 bits they are (0x8000000F, not negative).
                if (isColor(name) && r->type() == host::VarType::Long)
                    return py::int_(static_cast<uint32_t>(r->rawLong()));
                return toPython(*r);
            },
            "name"_a)
        .def(
            "put",
            [](Control& c, const std::string& name, const py::object& value) {
                // The conversion comes before the call, so a value of an unusable Python type
                // raises TypeError and the property is not touched.
                host::Variant v = colorBits(name, value);
                c.run(name, [&] { return host::putByName(c.q(), name, v); });
            },
            "name"_a, "value"_a)
        // The per-item members (ItemEnabled, ItemVisible, ItemToolTip, ItemHelpText), index
        // first as the control numbers its items: from 0.
        .def(
            "get_item",
            [](Control& c, const std::string& name, const py::object& index) {
                host::Result<host::Variant> r = host::Err::None;
                // The index may be any value that fromPython accepts, and the host's by-name call
                // decides what it makes of it. memberIndex, with its range check, is for clicks
                // alone.
                const host::Variant i = fromPython(index);
                c.run(name, [&] {
                    r = host::getItemByName(c.q(), name, i);
                    return r.status();
                });
                return toPython(*r);
            },
            "name"_a, "index"_a)
        .def(
            "put_item",
            [](Control& c, const std::string& name, const py::object& index,
               const py::object& value) {
                const host::Variant i = fromPython(index);
                const host::Variant v = fromPython(value);
                c.run(name, [&] { return host::putItemByName(c.q(), name, i, v); });
            },
            "name"_a, "index"_a, "value"_a)
        .def(
            "call",
            [](Control& c, const std::string& name) {
                c.run(name, [&] { return host::callByName(c.q(), name); });
            },
            "name"_a)
        // The container.
        .def("show", [](Control& c) { c.run("Show", [&] { return c.q().Show(); }); })
        .def(
            "resize",
            [](Control& c, float width, float height) {
                // Refused whole: with a size that is no size (negative, not finite) neither
                // width nor height changes.
                const auto refused = [] { return host::Status(host::Err::InvalidPropertyValue); };
                // Both sizes are tested before either is set. The refusal goes through run(), so
                // it raises the same QuorvelError as a failed set, under the name of the side at
                // fault; if both are bad, Width is named. Should SetWidth itself fail later,
                // Height is not tried.
                if (!host::validSize(width)) c.run("Width", refused);
                if (!host::validSize(height)) c.run("Height", refused);
                c.run("Width", [&] { return c.q().userControl().SetWidth(width); });
                c.run("Height", [&] { return c.q().userControl().SetHeight(height); });
            },
            "width"_a, "height"_a)
        // Input. The events that pass their arguments by reference return them as the
        // container's handler left them.
        .def(
            "click",
            [](Control& c, const std::string& array, long long index) {
                const auto a = arrayNamed(array);
                // Looked up before the test for Image3, so a missing member raises for that array
                // too, although a click on an existing one does nothing.
                const int i = memberIndex(c.q(), a, index);
                // Image1, Image2 and Label1 share one click handler; Image3 has none.
                if (a == automation::ItemArray::Image3) return;
                c.run("Click", [&] { return c.q().ItemClick(static_cast<int16_t>(i)); });
            },
            "array"_a, "index"_a)
        .def("click_surface", [](Control& c) { c.run("Click", [&] { return c.q().Click(); }); })
        .def("dblclick", [](Control& c) { c.run("DblClick", [&] { return c.q().DblClick(); }); })
        .def("mouse_down", mouseEvent<&Quorvel::MouseDown>("MouseDown"), "button"_a, "shift"_a,
             "x"_a, "y"_a)
        .def("mouse_move", mouseEvent<&Quorvel::MouseMove>("MouseMove"), "button"_a, "shift"_a,
             "x"_a, "y"_a)
        .def("mouse_up", mouseEvent<&Quorvel::MouseUp>("MouseUp"), "button"_a, "shift"_a, "x"_a,
             "y"_a)
        .def("key_down", keyEvent<&Quorvel::KeyDown>("KeyDown"), "code"_a, "shift"_a = 0)
        .def("key_up", keyEvent<&Quorvel::KeyUp>("KeyUp"), "code"_a, "shift"_a = 0)
        .def(
            "key_press",
            [](Control& c, int16_t ascii) {
                c.run("KeyPress", [&] { return c.q().KeyPress(ascii); });
                // Read after the call, as the handler may have replaced the character. Being one
                // value, it is returned plain and not as a tuple.
                return ascii;
            },
            "ascii"_a)
        // The pointer at a point in twips: what lies under it decides which handlers run, as on
        // a screen. A failure is the first one of the handlers the pointer ran.
        .def(
            "pointer_press",
            [](Control& c, int16_t button, int16_t shift, float x, float y) {
                checkButton(button);
                // The pointer calls share the name "Pointer" in a QuorvelError, since the handler
                // that failed is not known here.
                c.run("Pointer", [&] { return c.placed().press({x, y}, button, shift); });
            },
            "button"_a, "shift"_a, "x"_a, "y"_a)
        .def(
            "pointer_move",
            [](Control& c, int16_t buttons, int16_t shift, float x, float y) {
                c.run("Pointer", [&] { return c.placed().move({x, y}, buttons, shift); });
            },
            "buttons"_a, "shift"_a, "x"_a, "y"_a)
        .def(
            "pointer_release",
            [](Control& c, int16_t button, int16_t shift, float x, float y) {
                checkButton(button);
                c.run("Pointer", [&] { return c.placed().release({x, y}, button, shift); });
            },
            "button"_a, "shift"_a, "x"_a, "y"_a)
        .def(
            "pointer_click",
            [](Control& c, float x, float y, int16_t shift) {
                c.run("Pointer", [&] { return c.placed().click({x, y}, shift); });
            },
            "x"_a, "y"_a, "shift"_a = 0)
        .def(
            "pointer_dblclick",
            [](Control& c, float x, float y, int16_t shift) {
                c.run("Pointer", [&] { return c.placed().dblClick({x, y}, shift); });
            },
            "x"_a, "y"_a, "shift"_a = 0)
        .def("got_focus", [](Control& c) { c.run("GotFocus", [&] { return c.q().GotFocus(); }); })
        .def("lost_focus",
             [](Control& c) { c.run("LostFocus", [&] { return c.q().LostFocus(); }); })
        // The scene.
        .def("inspect", &inspect, "target"_a, "index"_a = py::none())
        // Notifications to Python.
        .def("_set_handler", &Control::setHandler)
        .def("_set_on_changed", &Control::setOnChanged)
        .def("_set_on_modal", &Control::setOnModal);

    m.def("members", [] {
        py::list out;
        for (const host::MemberInfo& mi : quorvelMembers())
            out.append(py::make_tuple(text(std::string(mi.name)),
                                      mi.kind == host::MemberKind::Property ? "property"
                                      : mi.kind == host::MemberKind::Method ? "method"
                                                                            : "item property"));
        return out;
    });
    m.def("events", [] {
        py::list out;
        for (const host::EventInfo& e : quorvelEvents()) {
            py::list params;
            for (std::string_view p : e.paramNames)
                params.append(text(std::string(p)));
            out.append(py::make_tuple(text(std::string(e.name)), params));
        }
        return out;
    });

    // For the package's own modules: the error words, the design size and the facades' names.
    m.def("_error_text", &errorMessage, "number"_a, "member"_a = "");
    m.attr("_design_size") = py::make_tuple(kDesignWidth, kDesignHeight);
    // One list of name and facade pairs, the plain properties first and the per-item ones after
    // them, with nothing in a pair to tell the two kinds apart.
    m.def("_facades", [] {
        py::list out;
        for (const Property& p : quorvelProperties())
            out.append(py::make_tuple(text(std::string(p.name)), text(std::string(p.facade))));
        for (const ItemProperty& p : quorvelItemProperties())
            out.append(py::make_tuple(text(std::string(p.name)), text(std::string(p.facade))));
        return out;
    });

    m.def("_load_form", [](const std::string& path) {
        auto form = formfile::load(path);
        // form.error() may be read only when the load has failed, and form.value() only when it
        // has not. raiseFormError does not return, which keeps the two apart.
        if (!form) raiseFormError(form.error().message);
        return formToDict(form.value());
    });
    // Inside this lambda the parameter text hides the function text(), so output text has to be
    // converted elsewhere, as formToDict does.
    m.def("_parse_form", [](const std::string& text, const std::string& source) {
        auto form = formfile::parse(text, source);
        if (!form) raiseFormError(form.error().message);
        return formToDict(form.value());
    });
    m.def("_save_form", [](const std::string& path, const py::dict& form) {
        // The dict is converted before save is entered, so a missing key or a bad number raises
        // without a file operation having begun.
        auto saved = formfile::save(path, dictToForm(form));
        if (!saved) raiseFormError(saved.error().message);
    });
    m.def("_serialize_form",
          [](const py::dict& form) { return text(formfile::serialize(dictToForm(form))); });
}
