#pragma once

#include "platform/com/Automation.h"
#include "platform/utility/Result.h"

/// The caller's side of a late-bound call: an object called by member name.
/// A null object, a missing member and a result of the wrong kind are failures like any other.
class LateBound {
public:
    LateBound() = default;
    explicit LateBound(DispatchPtr object) : m_object(std::move(object)) {}

    /// Calls a method or reads a property.
    template <class T>
    Result<T> get(QStringView name, QVariantList arguments = {}) const {
        return as<T>(name, invoke(name, Passing::ByValue, arguments));
    }
    /// The same with every argument passed by reference: `arguments` receives what the callee left in them.
    template <class T>
    Result<T> exchange(QStringView name, QVariantList& arguments) const {
        return as<T>(name, invoke(name, Passing::ByReference, arguments));
    }
    /// Reads a text as the callee handed it over, with no copy.
    Result<HandedText> getText(QStringView name, QVariantList arguments = {}) const;
    /// Assigns a text to a property with no copy on this side.
    Status put(QStringView name, HandedText text) const;
    /// Calls a method whose result is of no interest.
    Status call(QStringView name, QVariantList arguments = {}) const {
        return get<std::monostate>(name, std::move(arguments));
    }
    /// Assigns the last argument to a property; those before it are its indices.
    Status put(QStringView name, QVariantList arguments) const {
        return as<std::monostate>(name, invoke(name, Passing::Assignment, arguments));
    }

private:
    enum class Passing { ByValue, ByReference, Assignment };

    Result<QVariant> invoke(QStringView name, Passing passing, QVariantList& arguments) const;
    /// `result` is the caller's to clear.
    /// `handed`, when not empty, is the last argument, and is cleared with the others.
    Status invokeInto(VARIANT& result, QStringView name, Passing passing, QVariantList& arguments,
                      VARIANT handed = {}) const;
    static Failure wrongKind(QStringView name);

    template <class T>
    static Result<T> as(QStringView name, const Result<QVariant>& result) {
        if (!result)
            return result.failure();
        if constexpr (std::is_same_v<T, std::monostate>)
            return {};
        else if (auto value = Coerce<T>(*result))
            return std::move(*value);
        else
            return wrongKind(name);
    }

    DispatchPtr m_object;
};
