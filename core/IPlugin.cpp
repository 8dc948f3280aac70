#include "core/IPlugin.h"

#include "BuildSettings.h"
#include "core/ThreadState.h"
#include "platform/com/Picture.h"

namespace {

QString Category() { return InitializedMember().Category; }
QString Comments() { return {}; }
QString CompanyName() { return InitializedMember().CompanyName; }
QString FileDescription() { return InitializedMember().Description; }
DispatchPtr Icon() {
    return LoadPicture(":/HXWizardPlugin/icons/" + InitializedMember().IconName.toUpper() + ".ico");
}
int InterfaceVersion() { return PluginInterfaceVersion; }
bool IsNewDocumentWizardElement() { return InitializedMember().IsNewDocumentWizardElement; }
QString LegalCopyright() { return InitializedMember().LegalCopyright; }
QString LegalTrademarks() { return {}; }
QString Name() { return InitializedMember().Name; }

QString Version() {
    const MemberInfo& member = InitializedMember();
    return QString::asprintf("%d.%02d.%04d", member.VersionMajor, member.VersionMinor,
                             BuildSettings::Revision);
}

BSTR ToBinary(const QString& text) { return SysAllocString(text); }
VARIANT_BOOL ToBinary(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
std::int32_t ToBinary(int value) { return value; }
IDispatch* ToBinary(DispatchPtr object) { return object.detach(); }

/// The body of every slot: a member's value in its binary form.
template <class Binary, class Member>
HRESULT Give(Binary* result, Member member) {
    if (!result)
        return E_POINTER;
    *result = {};
    return Guarded([&] {
        *result = ToBinary(member());
        return S_OK;
    });
}

template <class T>
DispatchMember Row(const char* name, DISPID id, T (*read)()) {
    return {.name = name, .call = [read] { return read(); }, .id = id};
}

}  // namespace

IPlugin::IPlugin(Arms arms) : DispatchObject(members(this)), m_arms(arms) {}

std::vector<DispatchMember> IPlugin::members(IPlugin* self) {
    const auto initialize = [self](const QString& memberId) { return self->initialize(memberId); };
    const auto start = [self](const DispatchPtr& host) { return self->start(host); };
    return {
        Row("EnumMembers", 0x6003000B, MemberList),
        {.name = "InitializeMember", .call = initialize, .id = 0x6003000C},
        {.name = "StartMember", .call = start, .id = 0x6003000D},
        Row("Category", 0x6803000A, Category),
        Row("Comments", 0x68030009, Comments),
        Row("CompanyName", 0x68030008, CompanyName),
        Row("FileDescription", 0x68030007, FileDescription),
        Row("Icon", 0x68030006, Icon),
        Row("InterfaceVersion", 0x68030005, InterfaceVersion),
        Row("IsNewDocumentWizardElement", 0x68030004, IsNewDocumentWizardElement),
        Row("LegalCopyright", 0x68030003, LegalCopyright),
        Row("LegalTrademarks", 0x68030002, LegalTrademarks),
        Row("Name", 0x68030001, Name),
        Row("Version", 0x68030000, Version),
    };
}

bool IPlugin::initialize(const QString& memberId) {
    FillInitializedMember(memberId);
    Initialized = true;
    return Initialized;
}

bool IPlugin::start(const DispatchPtr& host) const { return CheckAndStartMember(host, Initialized, m_arms); }

HRESULT IPlugin::InitializeMember(BSTR sMemberName, VARIANT_BOOL* result) {
    return Give(result, [&] { return initialize(FromBstr(sMemberName)); });
}

HRESULT IPlugin::StartMember(IDispatch** HXPIPtr, VARIANT_BOOL* result) {
    return Give(result, [&] { return start(DispatchPtr(HXPIPtr ? *HXPIPtr : nullptr)); });
}

HRESULT IPlugin::EnumMembers(BSTR* result) { return Give(result, MemberList); }
HRESULT IPlugin::get_Category(BSTR* result) { return Give(result, Category); }
HRESULT IPlugin::get_Comments(BSTR* result) { return Give(result, Comments); }
HRESULT IPlugin::get_CompanyName(BSTR* result) { return Give(result, CompanyName); }
HRESULT IPlugin::get_FileDescription(BSTR* result) { return Give(result, FileDescription); }
HRESULT IPlugin::get_Icon(IDispatch** result) { return Give(result, Icon); }
HRESULT IPlugin::get_InterfaceVersion(std::int32_t* result) { return Give(result, InterfaceVersion); }
HRESULT IPlugin::get_IsNewDocumentWizardElement(VARIANT_BOOL* result) {
    return Give(result, IsNewDocumentWizardElement);
}
HRESULT IPlugin::get_LegalCopyright(BSTR* result) { return Give(result, LegalCopyright); }
HRESULT IPlugin::get_LegalTrademarks(BSTR* result) { return Give(result, LegalTrademarks); }
HRESULT IPlugin::get_Name(BSTR* result) { return Give(result, Name); }
HRESULT IPlugin::get_Version(BSTR* result) { return Give(result, Version); }
