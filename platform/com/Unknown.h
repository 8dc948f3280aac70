#pragma once

// Objects, identifiers and status codes in the standard 64-bit binary layout.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

using HRESULT = std::int32_t;

constexpr HRESULT StatusCode(std::uint32_t bits) { return static_cast<HRESULT>(bits); }
constexpr bool Failed(HRESULT status) { return status < 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = StatusCode(0x80004002);
inline constexpr HRESULT E_POINTER = StatusCode(0x80004003);
inline constexpr HRESULT E_FAIL = StatusCode(0x80004005);
inline constexpr HRESULT E_INVALIDARG = StatusCode(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = StatusCode(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = StatusCode(0x80040111);
inline constexpr HRESULT SELFREG_E_CLASS = StatusCode(0x80040201);

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::array<std::uint8_t, 8> Data4;

    bool operator==(const GUID&) const = default;
};
static_assert(sizeof(GUID) == 16);

/// In braces and upper case, as the registry has it.
QString GuidText(const GUID& id);
std::optional<GUID> ParseGuid(const QString& text);

// An interface has no virtual destructor: it would take slots that belong to the methods.
struct IUnknown {
    static constexpr GUID Id{0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT QueryInterface(const GUID& id, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr GUID Id{0x00000001, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& id, void** object) = 0;
    virtual HRESULT LockServer(std::int32_t lock) = 0;

protected:
    ~IClassFactory() = default;
};

/// Holds one reference to an object.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    explicit ComPtr(Interface* object) : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() {
        if (m_object)
            m_object->Release();
    }

    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// Hands the reference to the caller.
    Interface* detach() { return std::exchange(m_object, nullptr); }
    /// Where a call may store a new reference.
    Interface** receive() {
        *this = {};
        return &m_object;
    }
    void** receiveUntyped() { return reinterpret_cast<void**>(receive()); }

private:
    Interface* m_object = nullptr;
};

/// The live objects and locks that keep this module loaded.
namespace ModuleLocks {
void add();
void remove();
/// LockServer: an unlock without a lock to match it changes nothing.
void lockServer(bool lock);
bool any();
}  // namespace ModuleLocks

/// IUnknown for an object on the heap with one chain of interfaces; `Bases` are those between the two.
template <class Interface, class... Bases>
class ComObject : public Interface {
public:
    ComObject() { ModuleLocks::add(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const GUID& id, void** object) final {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (id != IUnknown::Id && id != Interface::Id && ((id != Bases::Id) && ...))
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() final { return ++m_references; }
    std::uint32_t Release() final {
        const std::uint32_t left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~ComObject() { ModuleLocks::remove(); }

private:
    std::uint32_t m_references = 0;  // an object is called only on the thread that made it
};

/// Runs a call that came from another module: no exception may cross back.
template <class Call>
HRESULT Guarded(Call call) noexcept {
    try {
        return call();
    } catch (...) {
        return E_FAIL;
    }
}
