#include "platform/com/DispatchTable.h"

#include <algorithm>

DispatchTable::DispatchTable(std::vector<DispatchMember> members) : m_members(std::move(members)) {
    DISPID place = 0;
    QHash<QString, DISPID> byFoldedName;
    for (DispatchMember& member : m_members) {
        ++place;
        if (member.id == DISPID_UNKNOWN)
            member.id = place;
        // The first of the names that differ in case only is the one that all of them find.
        const QString folded = member.name.toCaseFolded();
        if (!byFoldedName.contains(folded))
            byFoldedName.insert(folded, member.id);
        m_ids.insert(member.name, byFoldedName.value(folded));
    }
}

HRESULT DispatchTable::findIds(const char16_t* const* names, std::uint32_t count, DISPID* ids) const {
    if (!names || !ids || count == 0)
        return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    const QStringView name(names[0]);
    // A caller spells most names as the table does.
    if (const auto known = m_ids.constFind(QString::fromRawData(name.data(), name.size()));
        known != m_ids.cend()) {
        ids[0] = *known;
        return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
    const auto member = std::ranges::find_if(m_members, [&](const DispatchMember& candidate) {
        return name.compare(candidate.name, Qt::CaseInsensitive) == 0;
    });
    if (member == m_members.end())
        return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;  // further names would be those of arguments
}

HRESULT DispatchTable::invoke(DISPID id, std::uint16_t flags, const DISPPARAMS* parameters, VARIANT* result,
                              EXCEPINFO* exception) const {
    if (!parameters || (parameters->cArgs > 0 && !parameters->rgvarg))
        return E_INVALIDARG;
    const bool assigns = flags & DISPATCH_PROPERTYPUT;
    if (!assigns && !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    const auto member = std::ranges::find(m_members, id, &DispatchMember::id);
    if (member == m_members.end())
        return DISP_E_MEMBERNOTFOUND;
    const DispatchHandler& handler = assigns ? member->assign : member->call;
    if (!handler)
        return DISP_E_MEMBERNOTFOUND;
    if (parameters->cNamedArgs > (assigns ? 1 : 0))
        return DISP_E_NONAMEDARGS;

    const auto argument = [&](std::uint32_t index) -> const VARIANT& {
        return parameters->rgvarg[parameters->cArgs - 1 - index];
    };
    DispatchCall call;
    for (std::uint32_t index = 0; index < parameters->cArgs; ++index) {
        const auto value = FromVariant(argument(index), Texts::InPlace);  // the handler copies what it keeps
        if (!value)
            return DISP_E_TYPEMISMATCH;
        call.arguments.append(*value);
    }

    const HRESULT status = handler(call);
    if (status == DISP_E_EXCEPTION && exception)
        *exception = {.bstrDescription = SysAllocString(call.failure), .scode = E_FAIL};
    if (Failed(status))
        return status;
    for (const int index : call.reassigned)
        StoreThrough(argument(index), call.arguments[index]);
    if (result)
        *result = ToVariant(call.result);
    return status;
}

DispatchPtr MakeDispatch(std::vector<DispatchMember> members) {
    return DispatchPtr(new DispatchObject<IDispatch>(std::move(members)));
}
