/*
 * Creates COM objects from in-process libraries that are registered under Software\Classes. A
 * program ID leads to a class ID, that to the path of a library, and the library's
 * DllGetClassObject to a factory, which makes the object. RegisterServer calls a library's own
 * DllRegisterServer.
 */
#include "platform/com/Activation.h"

#include "platform/utility/Registry.h"

#include <QLibrary>

namespace {

QString ClassIdText(const QString& programId) { return RegReadString(ClassesKey(programId + "\\CLSID"), ""); }

template <class Function>
Result<Function*> Export(const QString& libraryPath, const char* name) {
    QLibrary library(libraryPath);
    // The function stays callable after `library` is gone, because the destructor of a QLibrary
    // does not unload what it loaded.
    if (const QFunctionPointer function = library.resolve(name))
        return reinterpret_cast<Function*>(function);
    return Failure{library.errorString()};
}

}  // namespace

QString ClassesKey(const QString& name) { return "Software\\Classes\\" + name; }

QString RegisteredServer(const QString& programId) {
    return RegReadString(ClassesKey("CLSID\\" + ClassIdText(programId) + "\\InprocServer32"), "");
}

Status RegisterServer(const QString& libraryPath) {
    const auto registerServer = Export<HRESULT()>(libraryPath, "DllRegisterServer");
    if (!registerServer)
        return registerServer.failure();
    if (Failed((*registerServer)()))
        return Failure{QString("%1 could not register itself in \"%2\".").arg(libraryPath, ConfigFolder())};
    return {};
}

Result<DispatchPtr> CreateObject(const QString& programId) {
    const auto classId = ParseGuid(ClassIdText(programId));
    if (!classId)
        return Failure{QString("The class %1 is not registered.").arg(programId)};
    const auto getClassObject =
        Export<HRESULT(const GUID&, const GUID&, void**)>(RegisteredServer(programId), "DllGetClassObject");
    if (!getClassObject)
        return getClassObject.failure();

    ComPtr<IClassFactory> factory;
    DispatchPtr object;
    // The factory is filled in by the first call and used by the second, which the || skips when
    // the first has failed.
    if (Failed((*getClassObject)(*classId, IClassFactory::Id, factory.receiveUntyped())) ||
        Failed(factory->CreateInstance(nullptr, IDispatch::Id, object.receiveUntyped())))
        return Failure{QString("No object of the class %1 could be created.").arg(programId)};
    return object;
}
