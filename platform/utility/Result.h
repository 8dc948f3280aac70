#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

/// Why a call failed, in words fit for the user.
struct Failure {
    QString reason;
};

/// A value, or the failure that took its place.
template <class T>
class [[nodiscard]] Result {
public:
    Result() : m_value(std::in_place) {}
    // NOLINTBEGIN(bugprone-forwarding-reference-overload): the check does not see the constraint
    template <class From = T>
    requires std::is_convertible_v<From, T> Result(From&& value)
        : m_value(std::in_place, std::forward<From>(value)) {}
    // NOLINTEND(bugprone-forwarding-reference-overload)
    Result(Failure failure) : m_failure(std::move(failure)) {}

    explicit operator bool() const { return m_value.has_value(); }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    T valueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }

    const Failure& failure() const { return m_failure; }
    const QString& reason() const { return m_failure.reason; }

private:
    std::optional<T> m_value;
    Failure m_failure;
};

/// The result of a call that has no value to give; `return {};` says that it succeeded.
using Status = Result<std::monostate>;
