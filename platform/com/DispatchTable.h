#pragma once

// The callee's side of a late-bound call: one table of members drives names, DISPIDs and Invoke.

#include "platform/com/Automation.h"
#include "platform/utility/Result.h"

#include <QHash>

#include <functional>
#include <tuple>
#include <vector>

struct DispatchCall {
    QVariantList arguments;       // in call order; the value of an assignment is the last
    std::vector<int> reassigned;  // the arguments to hand back to the caller
    QVariant result;
    QString failure;  // the description that goes with DISP_E_EXCEPTION
};

/// A lambda as the body of a member. Its parameters are the types that Coerce knows, or a QStringView that
/// lasts as long as the call: one taken by non-const reference is handed back, and a std::optional may be
/// left out. It may return a Result. The arguments of a call that takes it as it comes are valid as long as
/// the call.
class DispatchHandler {
public:
    DispatchHandler() = default;
    template <class Lambda>
    requires requires {
        &Lambda::operator();
    } &&(!std::is_same_v<Lambda, DispatchHandler>)DispatchHandler(Lambda lambda)
        : m_run(bind(std::function(std::move(lambda)))) {
    }

    explicit operator bool() const { return static_cast<bool>(m_run); }
    HRESULT operator()(DispatchCall& call) const { return m_run(call); }

private:
    using Run = std::function<HRESULT(DispatchCall&)>;

    /// A body that takes the call as it comes.
    static Run bind(Run run) { return run; }

    template <class R, class... Parameters>
    static Run bind(std::function<R(Parameters...)> body) {
        return [body = std::move(body)](DispatchCall& call) {
            if (call.arguments.size() > qsizetype{sizeof...(Parameters)})
                return DISP_E_BADPARAMCOUNT;
            std::tuple<std::remove_cvref_t<Parameters>...> values;
            return [&]<size_t... I>(std::index_sequence<I...>) {
                HRESULT status = S_OK;
                if (((status = take(call, I, std::get<I>(values)), Failed(status)) || ...))
                    return status;
                if constexpr (std::is_void_v<R>)
                    std::apply(body, values);
                else
                    status = give(call, std::apply(body, values));
                (handBack<Parameters>(call, I, std::get<I>(values)), ...);
                return status;
            }
            (std::index_sequence_for<Parameters...>{});
        };
    }

    template <class T>
    static HRESULT take(const DispatchCall& call, int index, T& value) {
        if (index >= call.arguments.size())
            return DISP_E_BADPARAMCOUNT;
        auto coerced = Coerce<T>(call.arguments[index]);
        if (!coerced)
            return DISP_E_TYPEMISMATCH;
        value = std::move(*coerced);
        if constexpr (std::is_same_v<T, QString>)
            value.detach();  // its characters are the caller's, which go when the call ends
        return S_OK;
    }
    /// A text that is read during the call only, where the caller keeps it.
    static HRESULT take(const DispatchCall& call, int index, QStringView& value) {
        if (index >= call.arguments.size())
            return DISP_E_BADPARAMCOUNT;
        if (call.arguments[index].typeId() != QMetaType::QString)
            return DISP_E_TYPEMISMATCH;
        value = *static_cast<const QString*>(call.arguments[index].constData());
        return S_OK;
    }
    template <class T>
    static HRESULT take(const DispatchCall& call, int index, std::optional<T>& value) {
        return index < call.arguments.size() ? take(call, index, value.emplace()) : S_OK;
    }

    template <class T>
    static HRESULT give(DispatchCall& call, const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>)
            call.result = QVariant::fromValue(value);
        return S_OK;
    }
    template <class T>
    static HRESULT give(DispatchCall& call, const Result<T>& result) {
        call.failure = result.reason();
        return result ? give(call, *result) : DISP_E_EXCEPTION;
    }

    template <class Parameter, class T>
    static void handBack(DispatchCall& call, int index, const T& value) {
        if constexpr (std::is_same_v<Parameter, T&>) {
            call.arguments[index] = QVariant::fromValue(value);
            call.reassigned.push_back(index);
        }
    }

    Run m_run;
};

struct DispatchMember {
    QString name;
    DispatchHandler call;        // a method, or the read of a property
    DispatchHandler assign;      // for a property that can be assigned
    DISPID id = DISPID_UNKNOWN;  // its place in the table, unless given
};

class DispatchTable {
public:
    explicit DispatchTable(std::vector<DispatchMember> members);

    HRESULT findIds(const char16_t* const* names, std::uint32_t count, DISPID* ids) const;
    HRESULT invoke(DISPID id, std::uint16_t flags, const DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception) const;

private:
    std::vector<DispatchMember> m_members;
    QHash<QString, DISPID> m_ids;  // by the names as they are spelt
};

/// IDispatch, over a table, for an object with the given dispatch or dual interface.
template <class Interface>
class DispatchObject : public ComObject<Interface, IDispatch> {
public:
    explicit DispatchObject(std::vector<DispatchMember> members) : m_table(std::move(members)) {}

    HRESULT GetTypeInfoCount(std::uint32_t* count) final {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(std::uint32_t, std::uint32_t, void**) final { return DISP_E_BADINDEX; }
    HRESULT GetIDsOfNames(const GUID&, const char16_t* const* names, std::uint32_t count, std::uint32_t,
                          DISPID* ids) final {
        return Guarded([&] { return m_table.findIds(names, count, ids); });
    }
    HRESULT Invoke(DISPID id, const GUID&, std::uint32_t, std::uint16_t flags, DISPPARAMS* parameters,
                   VARIANT* result, EXCEPINFO* exception, std::uint32_t*) final {
        return Guarded([&] { return m_table.invoke(id, flags, parameters, result, exception); });
    }

private:
    DispatchTable m_table;
};

/// An object that is nothing but its table.
DispatchPtr MakeDispatch(std::vector<DispatchMember> members);
