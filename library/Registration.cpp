#include "library/Registration.h"

#include "core/PluginInterface.h"
#include "platform/com/Activation.h"
#include "platform/com/PluginTypes.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char TypeLibraryMarshaller[] = "{00020424-0000-0000-C000-000000000046}";

struct Entry {
    QString subKey;
    QString value;
    QString name;  // none: the key's default value
};

struct Key {
    QString name;
    std::vector<Entry> entries;
};

std::vector<Key> Keys() {
    const QString library = ModuleFile();
    const QString classId = GuidText(CLSID_IPlugin);
    const QString typeLibrary = GuidText(LIBID_HXWizardPlugin);
    return {
        {PluginProgramId, {{"", PluginProgramId}, {"\\CLSID", classId}}},
        {"CLSID\\" + classId,
         {{"", PluginProgramId},
          {"\\InprocServer32", library},
          {"\\InprocServer32", "Apartment", "ThreadingModel"},
          {"\\ProgID", PluginProgramId},
          {"\\TypeLib", typeLibrary},
          {"\\Version", "2.0"}}},
        {"Interface\\" + GuidText(_IPlugin::Id),
         {{"", "_IPlugin"},
          {"\\ProxyStubClsid32", TypeLibraryMarshaller},
          {"\\TypeLib", typeLibrary},
          {"\\TypeLib", "2.0", "Version"}}},
        {"TypeLib\\" + typeLibrary, {{"\\2.0", "Hexlume Wizard Plugin"}, {"\\2.0\\409\\win64", library}}},
    };
}

}  // namespace

bool RegisterClasses() {
    for (const Key& key : Keys())
        for (const Entry& entry : key.entries)
            if (!RegWriteString(ClassesKey(key.name + entry.subKey), entry.name, entry.value))
                return false;
    return true;
}

bool UnregisterClasses() {
    return std::ranges::all_of(Keys(),
                               [](const Key& key) { return bool{RegDeleteKey(ClassesKey(key.name))}; });
}
