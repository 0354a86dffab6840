// Error numbers and the status every operation returns instead of throwing.
#pragma once

#include <type_traits>
#include <utility>

namespace quorvel::host {

// The platform's run-time error numbers that the control can return.
enum class Err : int {
    None = 0,
    InvalidCall = 5,            // invalid procedure call or argument
    Overflow = 6,               // a value outside its type's range
    Subscript = 9,              // subscript out of range, a missing array member
    TypeMismatch = 13,          // a value that does not convert
    ObjectRequired = 424,       // an operation on a missing object
    NotSupported = 438,         // no such property or method
    InvalidPropertyValue = 380, // a value the property refuses
    ReadOnly = 383,             // a property that cannot be set now (the items come from a model)
};

class [[nodiscard]] Status {
public:
    constexpr Status() = default;
    constexpr Status(Err e) : code_(static_cast<int>(e)) {}
    static constexpr Status fromCode(int code) {
        Status s;
        s.code_ = code;
        return s;
    }

    constexpr bool ok() const { return code_ == 0; }
    constexpr bool failed() const { return code_ != 0; }
    constexpr int code() const { return code_; }
    constexpr bool operator==(const Status&) const = default;
    constexpr bool operator==(Err e) const { return code_ == static_cast<int>(e); }

private:
    int code_ = 0;
};

// A value or the status of the failure that prevented it.
template <class T> class [[nodiscard]] Result {
public:
    static_assert(std::is_default_constructible_v<T>);
    Result(T value) : value_(std::move(value)) {}
    Result(Status status) : status_(status) {}
    Result(Err e) : status_(e) {}

    bool ok() const { return status_.ok(); }
    Status status() const { return status_; }
    const T& value() const& { return value_; }
    T&& value() && { return std::move(value_); }
    const T& operator*() const& { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
    Status status_{};
};

} // namespace quorvel::host

#define QV_CONCAT_INNER(a, b) a##b
#define QV_CONCAT(a, b) QV_CONCAT_INNER(a, b)

// Returns the status of a failed expression from the enclosing function.
#define QV_TRY(expr)                                                                               \
    do {                                                                                           \
        if (auto qv_status_ = (expr); qv_status_.failed()) return qv_status_;                      \
    } while (0)

// Declares or assigns `lhs` from a Result, returning its status when it failed.
#define QV_ASSIGN(lhs, expr) QV_ASSIGN_IMPL(QV_CONCAT(qv_result_, __LINE__), lhs, expr)
#define QV_ASSIGN_IMPL(tmp, lhs, expr)                                                             \
    auto tmp = (expr);                                                                             \
    if (!tmp.ok()) return tmp.status();                                                            \
    lhs = std::move(tmp).value()
