/*
 * Declares the library's identifiers and the dispatch interface through which a host calls it. The
 * GUIDs of the type library, the interface and the class differ only in the last digit of their
 * first group: A0, A1 and A2. Clients have these values and the slots compiled in, so changing a
 * GUID or reordering the methods breaks them.
 */
#pragma once

// The library's contract, as resources/HXWizardPlugin.idl declares it. The order of the methods is their
// slots.

#include "platform/com/Automation.h"

inline constexpr GUID LIBID_HXWizardPlugin{
    0x7C1E52A0, 0x94D3, 0x4B6F, {0xA2, 0x5E, 0x31, 0xD8, 0x6B, 0x0F, 0xC4, 0x97}};
inline constexpr GUID CLSID_IPlugin{
    0x7C1E52A2, 0x94D3, 0x4B6F, {0xA2, 0x5E, 0x31, 0xD8, 0x6B, 0x0F, 0xC4, 0x97}};

struct _IPlugin : IDispatch {
    static constexpr GUID Id{0x7C1E52A1, 0x94D3, 0x4B6F, {0xA2, 0x5E, 0x31, 0xD8, 0x6B, 0x0F, 0xC4, 0x97}};

    // Here and below, the answer goes through the last pointer, because the return value is taken
    // by the HRESULT.
    virtual HRESULT EnumMembers(BSTR* result) = 0;
    virtual HRESULT InitializeMember(BSTR sMemberName, VARIANT_BOOL* result) = 0;
    virtual HRESULT StartMember(IDispatch** HXPIPtr, VARIANT_BOOL* result) = 0;
    virtual HRESULT get_Category(BSTR* result) = 0;
    virtual HRESULT get_Comments(BSTR* result) = 0;
    virtual HRESULT get_CompanyName(BSTR* result) = 0;
    virtual HRESULT get_FileDescription(BSTR* result) = 0;
    virtual HRESULT get_Icon(IDispatch** result) = 0;
    virtual HRESULT get_InterfaceVersion(std::int32_t* result) = 0;
    virtual HRESULT get_IsNewDocumentWizardElement(VARIANT_BOOL* result) = 0;
    virtual HRESULT get_LegalCopyright(BSTR* result) = 0;
    virtual HRESULT get_LegalTrademarks(BSTR* result) = 0;
    virtual HRESULT get_Name(BSTR* result) = 0;
    virtual HRESULT get_Version(BSTR* result) = 0;

protected:
    // Protected, so that no one deletes an object through the interface, whose lifetime is counted
    // by AddRef and Release; not virtual, because a virtual destructor would take up slots.
    ~_IPlugin() = default;
};
