// The four entry points of an in-process server.

#include "core/IPlugin.h"
#include "library/MemberArms.h"
#include "library/Registration.h"

namespace {

class PluginFactory final : public ComObject<IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, const GUID& id, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return Guarded(
            [&] { return ComPtr<_IPlugin>(new IPlugin(MemberArms()))->QueryInterface(id, object); });
    }

    HRESULT LockServer(std::int32_t lock) override {
        ModuleLocks::lockServer(lock != 0);
        return S_OK;
    }
};

}  // namespace

extern "C" {

Q_DECL_EXPORT HRESULT DllGetClassObject(const GUID* classId, const GUID* id, void** object) {
    if (!classId || !id || !object)
        return E_POINTER;
    *object = nullptr;
    if (*classId != CLSID_IPlugin)
        return CLASS_E_CLASSNOTAVAILABLE;
    return Guarded([&] { return ComPtr<IClassFactory>(new PluginFactory)->QueryInterface(*id, object); });
}

Q_DECL_EXPORT HRESULT DllCanUnloadNow() { return ModuleLocks::any() ? S_FALSE : S_OK; }

Q_DECL_EXPORT HRESULT DllRegisterServer() {
    return Guarded([] { return RegisterClasses() ? S_OK : SELFREG_E_CLASS; });
}

Q_DECL_EXPORT HRESULT DllUnregisterServer() {
    return Guarded([] { return UnregisterClasses() ? S_OK : SELFREG_E_CLASS; });
}
}
