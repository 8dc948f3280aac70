#include "platform/com/Automation.h"

#include "platform/utility/Memory.h"
#include "platform/utility/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

using ByteCount = std::uint32_t;

char* BlockOf(BSTR text) { return reinterpret_cast<char*>(text) - sizeof(ByteCount); }

bool IsObject(const QVariant& value) { return value.metaType() == QMetaType::fromType<DispatchPtr>(); }

template <class T>
T& At(void* address) {
    return *static_cast<T*>(address);
}

QStringView ViewOf(BSTR text) {
    return text ? QStringView(text, At<ByteCount>(BlockOf(text)) / sizeof(char16_t)) : QStringView();
}

}  // namespace

BSTR SysAllocString(QStringView text) {
    const size_t size = text.size() * sizeof(char16_t);
    auto* block = size > UINT32_MAX ? nullptr : std::malloc(sizeof(ByteCount) + size + sizeof(char16_t));
    if (!block)
        throw std::bad_alloc();
    PrepareLargeBlock(block, static_cast<qsizetype>(size));
    At<ByteCount>(block) = size;
    const auto characters = reinterpret_cast<BSTR>(static_cast<char*>(block) + sizeof(ByteCount));
    *std::copy_n(text.utf16(), text.size(), characters) = u'\0';
    return characters;
}

void SysFreeString(BSTR text) {
    if (text)
        std::free(BlockOf(text));
}

QString FromBstr(BSTR text) {
    const QStringView view = ViewOf(text);
    QString copy(view.size(), Qt::Uninitialized);
    PrepareLargeBlock(copy.data(), view.size() * qsizetype{sizeof(QChar)});
    std::copy(view.begin(), view.end(), copy.data());
    return copy;
}

QStringView HandedText::view() const { return ViewOf(m_text); }

void HandedText::truncate(qsizetype size) {
    if (!m_text || size >= view().size())
        return;
    At<ByteCount>(BlockOf(m_text)) = static_cast<ByteCount>(size * qsizetype{sizeof(char16_t)});
    m_text[size] = u'\0';
}

QString TakeBstr(BSTR text) {
    QString result = FromBstr(text);
    SysFreeString(text);
    return result;
}

void VariantClear(VARIANT& variant) {
    if (variant.vt == VT_BSTR)
        SysFreeString(variant.bstrVal);
    else if ((variant.vt == VT_DISPATCH || variant.vt == VT_UNKNOWN) && variant.punkVal)
        variant.punkVal->Release();
    variant = {};
}

VARIANT ToVariant(const QVariant& value) {
    if (IsObject(value))
        return {.vt = VT_DISPATCH, .pdispVal = value.value<DispatchPtr>().detach()};
    switch (value.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::Bool: return {.vt = VT_BOOL, .boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE};
    case QMetaType::Short: return {.vt = VT_I2, .iVal = value.value<std::int16_t>()};
    case QMetaType::Int: return {.vt = VT_I4, .lVal = value.toInt()};
    case QMetaType::LongLong: return {.vt = VT_I8, .llVal = value.toLongLong()};
    case QMetaType::Double: return {.vt = VT_R8, .dblVal = value.toDouble()};
    default: return {.vt = VT_BSTR, .bstrVal = SysAllocString(value.toString())};
    }
}

std::optional<QVariant> FromVariant(const VARIANT& variant, Texts texts) {
    const bool isReference = variant.vt & VT_BYREF;
    void* value = isReference ? variant.byref : const_cast<std::int64_t*>(&variant.llVal);
    if (!value)
        return std::nullopt;

    const auto read = [value]<class T>(T result) {
        std::memcpy(&result, value, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer
        return result;
    };
    switch (variant.vt & ~VT_BYREF) {
    case VT_EMPTY: return QVariant();
    case VT_UI1: return int{read(std::uint8_t{})};
    case VT_I2: return int{read(std::int16_t{})};
    case VT_I4: return read(std::int32_t{});
    case VT_I8: return read(qint64{});
    case VT_R4: return double{read(float{})};
    case VT_R8: return read(double{});
    case VT_BOOL: return read(VARIANT_BOOL{}) != VARIANT_FALSE;
    case VT_BSTR: {
        const QStringView text = ViewOf(read(BSTR{}));
        return texts == Texts::Copied ? FromBstr(read(BSTR{}))
                                      : QString::fromRawData(text.data(), text.size());
    }
    case VT_DISPATCH: return QVariant::fromValue(DispatchPtr(read(static_cast<IDispatch*>(nullptr))));
    case VT_VARIANT:
        if (isReference && variant.pvarVal->vt != variant.vt)
            return FromVariant(*variant.pvarVal, texts);
        return std::nullopt;
    default: return std::nullopt;
    }
}

void StoreThrough(const VARIANT& reference, const QVariant& value) {
    switch (reference.vt) {
    case VT_BYREF | VT_VARIANT:
        VariantClear(*reference.pvarVal);
        *reference.pvarVal = ToVariant(value);
        break;
    case VT_BYREF | VT_BSTR:
        SysFreeString(std::exchange(At<BSTR>(reference.byref), SysAllocString(value.toString())));
        break;
    case VT_BYREF | VT_I4: At<std::int32_t>(reference.byref) = value.toInt(); break;
    default: break;
    }
}

template <>
std::optional<QString> Coerce(const QVariant& value) {
    return IsObject(value) ? std::nullopt : std::optional(value.toString());
}

template <>
std::optional<double> Coerce(const QVariant& value) {
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber || !value.isValid() ? std::optional(number) : std::nullopt;
}

template <>
std::optional<int> Coerce(const QVariant& value) {
    const auto number = Coerce<double>(value);
    if (number && *number >= INT_MIN && *number <= INT_MAX)
        return RoundHalfEven(*number);
    return std::nullopt;
}

template <>
std::optional<qint64> Coerce(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong)
        return value.toLongLong();
    return Coerce<int>(value);
}

template <>
std::optional<bool> Coerce(const QVariant& value) {
    const auto number = Coerce<double>(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

template <>
std::optional<DispatchPtr> Coerce(const QVariant& value) {
    if (IsObject(value) || !value.isValid())
        return value.value<DispatchPtr>();
    return std::nullopt;
}
