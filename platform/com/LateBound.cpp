#include "platform/com/LateBound.h"

#include <QScopeGuard>

#include <algorithm>
#include <vector>

namespace {

Failure CallFailure(QStringView name, HRESULT status, const QString& description = {}) {
    if (!description.isEmpty())
        return {description};
    return {QString("The call of %1 failed with the status %2.")
                .arg(name, QString::number(static_cast<std::uint32_t>(status), 16).toUpper())};
}

}  // namespace

Failure LateBound::wrongKind(QStringView name) {
    return {QString("%1 gave a value of the wrong kind.").arg(name)};
}

Result<QVariant> LateBound::invoke(QStringView name, Passing passing, QVariantList& arguments) const {
    VARIANT result;
    const auto cleanUp = qScopeGuard([&] { VariantClear(result); });
    if (const Status called = invokeInto(result, name, passing, arguments); !called)
        return called.failure();
    if (auto value = FromVariant(result))
        return std::move(*value);
    return wrongKind(name);
}

Result<HandedText> LateBound::getText(QStringView name, QVariantList arguments) const {
    VARIANT result;
    const auto cleanUp = qScopeGuard([&] { VariantClear(result); });
    if (const Status called = invokeInto(result, name, Passing::ByValue, arguments); !called)
        return called.failure();
    if (result.vt == VT_BSTR)
        return HandedText(std::exchange(result, {}).bstrVal);
    if (const auto value = FromVariant(result); value && Coerce<QString>(*value))
        return HandedText(SysAllocString(*Coerce<QString>(*value)));
    return wrongKind(name);
}

Status LateBound::put(QStringView name, HandedText text) const {
    VARIANT result;
    const auto cleanUp = qScopeGuard([&] { VariantClear(result); });
    QVariantList none;
    return invokeInto(result, name, Passing::Assignment, none, {.vt = VT_BSTR, .bstrVal = text.release()});
}

Status LateBound::invokeInto(VARIANT& result, QStringView name, Passing passing, QVariantList& arguments,
                             VARIANT handed) const {
    std::vector<VARIANT> values;  // the last argument first
    const auto cleanUp = qScopeGuard([&] { std::ranges::for_each(values, VariantClear); });
    if (handed.vt != VT_EMPTY)
        values.push_back(handed);
    if (!m_object)
        return CallFailure(name, E_POINTER);
    const std::u16string terminated(name.utf16(), name.size());
    const char16_t* names = terminated.c_str();
    DISPID id = DISPID_UNKNOWN;
    if (const HRESULT status = m_object->GetIDsOfNames({}, &names, 1, 0, &id); Failed(status))
        return CallFailure(name, status);

    std::transform(arguments.crbegin(), arguments.crend(), std::back_inserter(values), ToVariant);
    if (passing != Passing::ByReference)
        arguments.clear();  // a large text that the caller gave up goes before the callee copies it
    std::vector<VARIANT> references;
    if (passing == Passing::ByReference)
        for (VARIANT& value : values)
            references.push_back({.vt = VT_BYREF | VT_VARIANT, .pvarVal = &value});

    const bool assigns = passing == Passing::Assignment;
    DISPID assignedValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{.rgvarg = references.empty() ? values.data() : references.data(),
                          .rgdispidNamedArgs = assigns ? &assignedValue : nullptr,
                          .cArgs = static_cast<std::uint32_t>(values.size()),
                          .cNamedArgs = assigns ? 1U : 0U};
    EXCEPINFO exception;
    const HRESULT status =
        m_object->Invoke(id, {}, 0, assigns ? DISPATCH_PROPERTYPUT : DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                         &parameters, &result, &exception, nullptr);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    const QString description = TakeBstr(exception.bstrDescription);
    if (Failed(status))
        return CallFailure(name, status, description);

    std::transform(references.crbegin(), references.crend(), arguments.begin(),
                   [](const VARIANT& reference) { return FromVariant(reference).value_or(QVariant()); });
    return {};
}
