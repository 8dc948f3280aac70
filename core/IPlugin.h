/*
 * Declares the object through which a host lists members, picks one, reads its description and
 * starts it. StartMember and the property getters carry no identifier, so the host calls
 * InitializeMember first, and they answer for the member it named.
 */
#pragma once

#include "core/PluginInterface.h"
#include "core/modPlugin.h"
#include "platform/com/DispatchTable.h"

/// The library's one creatable class. All objects of a thread describe the member that was initialized last.
class IPlugin final : public DispatchObject<_IPlugin> {
public:
    explicit IPlugin(Arms arms);

    HRESULT EnumMembers(BSTR* result) override;
    HRESULT InitializeMember(BSTR sMemberName, VARIANT_BOOL* result) override;
    HRESULT StartMember(IDispatch** HXPIPtr, VARIANT_BOOL* result) override;
    HRESULT get_Category(BSTR* result) override;
    HRESULT get_Comments(BSTR* result) override;
    HRESULT get_CompanyName(BSTR* result) override;
    HRESULT get_FileDescription(BSTR* result) override;
    HRESULT get_Icon(IDispatch** result) override;
    HRESULT get_InterfaceVersion(std::int32_t* result) override;
    HRESULT get_IsNewDocumentWizardElement(VARIANT_BOOL* result) override;
    HRESULT get_LegalCopyright(BSTR* result) override;
    HRESULT get_LegalTrademarks(BSTR* result) override;
    HRESULT get_Name(BSTR* result) override;
    HRESULT get_Version(BSTR* result) override;

private:
    static std::vector<DispatchMember> members(IPlugin* self);
    bool initialize(const QString& memberId);
    bool start(const DispatchPtr& host) const;

    Arms m_arms;
    // Belongs to this one object, whereas the member record in ThreadState is shared by the
    // objects of a thread.
    bool Initialized = false;
};
