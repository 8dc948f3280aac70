#pragma once

// Late-bound calls in their standard 64-bit binary layout, and their values as QVariants.

#include "platform/com/Unknown.h"

#include <QVariant>

/// UTF-16 text in a block from malloc that starts 4 bytes earlier, with the length in bytes.
using BSTR = char16_t*;
BSTR SysAllocString(QStringView text);
void SysFreeString(BSTR text);
QString FromBstr(BSTR text);
/// Converts the text and frees it.
QString TakeBstr(BSTR text);

/// A text that a callee handed over, read where it lies: a large one would cost as much again as a copy.
class HandedText {
public:
    HandedText() = default;
    explicit HandedText(BSTR text) : m_text(text) {}
    HandedText(HandedText&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    HandedText& operator=(HandedText&& other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~HandedText() { SysFreeString(m_text); }

    QStringView view() const;
    QChar* data() { return reinterpret_cast<QChar*>(m_text); }
    /// Keeps the first characters only. The size must not grow.
    void truncate(qsizetype size);
    /// The caller frees it.
    BSTR release() { return std::exchange(m_text, nullptr); }

private:
    BSTR m_text = nullptr;
};

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARTYPE : std::uint16_t {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_I8 = 20,
    VT_BYREF = 0x4000,
};

struct IDispatch;

struct VARIANT {
    std::uint16_t vt = VT_EMPTY;
    std::array<std::uint16_t, 3> reserved{};
    union {
        std::int64_t llVal = 0;
        std::int32_t lVal;
        std::int16_t iVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IDispatch* pdispVal;
        IUnknown* punkVal;
        VARIANT* pvarVal;
        void* byref;
    };
    void* recordInfo = nullptr;
};
static_assert(sizeof(VARIANT) == 24);

using DISPID = std::int32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = StatusCode(0x80020003);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = StatusCode(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = StatusCode(0x80020006);
inline constexpr HRESULT DISP_E_NONAMEDARGS = StatusCode(0x80020007);
inline constexpr HRESULT DISP_E_EXCEPTION = StatusCode(0x80020009);
inline constexpr HRESULT DISP_E_BADINDEX = StatusCode(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = StatusCode(0x8002000E);

struct DISPPARAMS {
    VARIANT* rgvarg = nullptr;  // the last argument first
    DISPID* rgdispidNamedArgs = nullptr;
    std::uint32_t cArgs = 0;
    std::uint32_t cNamedArgs = 0;
};

struct EXCEPINFO {
    std::uint16_t wCode = 0;
    std::uint16_t wReserved = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    BSTR bstrHelpFile = nullptr;
    std::uint32_t dwHelpContext = 0;
    void* pvReserved = nullptr;
    void* pfnDeferredFillIn = nullptr;
    HRESULT scode = 0;
};
static_assert(sizeof(EXCEPINFO) == 64);

struct IDispatch : IUnknown {
    static constexpr GUID Id{0x00020400, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(std::uint32_t index, std::uint32_t locale, void** info) = 0;
    virtual HRESULT GetIDsOfNames(const GUID& reserved, const char16_t* const* names, std::uint32_t count,
                                  std::uint32_t locale, DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID id, const GUID& reserved, std::uint32_t locale, std::uint16_t flags,
                           DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                           std::uint32_t* badArgument) = 0;

protected:
    ~IDispatch() = default;
};

using DispatchPtr = ComPtr<IDispatch>;

void VariantClear(VARIANT& variant);
/// The caller clears the result.
VARIANT ToVariant(const QVariant& value);
enum class Texts {
    Copied,
    InPlace,  ///< a text is a QString over the VARIANT's own characters, valid as long as they are
};
/// Follows references. Nothing for a type that this layer does not know.
std::optional<QVariant> FromVariant(const VARIANT& variant, Texts texts = Texts::Copied);
/// Stores a value where an argument passed by reference points; an argument passed by value is left alone.
void StoreThrough(const VARIANT& reference, const QVariant& value);

/// The value as a QString, int, qint64, double, bool or DispatchPtr; nothing when it is not of that kind.
template <class T>
std::optional<T> Coerce(const QVariant& value);
