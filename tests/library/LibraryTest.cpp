// The library as a client in any language sees it.

#include "core/PluginInterface.h"
#include "platform/com/Activation.h"
#include "platform/com/Picture.h"
#include "platform/com/PluginTypes.h"
#include "platform/utility/Files.h"
#include "platform/utility/Registry.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MemberRig.h"

#include <QLibrary>
#include <QRegularExpression>

#include <thread>

namespace {

using testing::ElementsAre;

// Reaches the library by its registered path and its exported functions. The class factory comes
// from DllGetClassObject, and create makes a new plug-in object from it on each call.
class Library : public MemberTest {
protected:
    // The arguments' own types make up the function's signature and nothing converts them, so a
    // caller must pass just the types the export declares: &IClassFactory::Id goes as a const
    // GUID*.
    template <class... Arguments>
    HRESULT callExport(const char* name, Arguments... arguments) {
        return reinterpret_cast<HRESULT (*)(Arguments...)>(QLibrary::resolve(path, name))(arguments...);
    }

    ComPtr<IClassFactory> factory() {
        ComPtr<IClassFactory> result;
        EXPECT_EQ(
            callExport("DllGetClassObject", &CLSID_IPlugin, &IClassFactory::Id, result.receiveUntyped()),
            S_OK);
        return result;
    }

    ComPtr<_IPlugin> create() {
        ComPtr<_IPlugin> object;
        EXPECT_EQ(factory()->CreateInstance(nullptr, _IPlugin::Id, object.receiveUntyped()), S_OK);
        return object;
    }

    // Read while the fixture is made and then kept, so the exports can still be called after the
    // library has unregistered itself.
    const QString path = RegisteredServer(PluginProgramId);
};

/// Calls a slot by its number, as a client without our header does.
template <class Value>
Value Slot(const ComPtr<_IPlugin>& object, int slot) {
    // The three methods of IUnknown and the four of IDispatch come first in the method table, and
    // slots count from 1: slot 1 is entry 7, slot 13 is entry 19.
    constexpr int DispatchSlots = 7;
    using Method = HRESULT (*)(void*, Value*);
    Value value{};
    // The object begins with the pointer to its method table, and each method takes the object as
    // its first argument.
    EXPECT_EQ((*reinterpret_cast<Method**>(object.get()))[DispatchSlots + slot - 1](object.get(), &value),
              S_OK);
    return value;
}

void Initialize(const ComPtr<_IPlugin>& object, QStringView memberId) {
    BSTR name = SysAllocString(memberId);
    VARIANT_BOOL result = VARIANT_FALSE;
    EXPECT_EQ(object->InitializeMember(name, &result), S_OK);
    // True is -1 in a VARIANT_BOOL. An unknown member id is answered in the same way, so this does
    // not prove that the member exists.
    EXPECT_EQ(result, -1);
    SysFreeString(name);
}

TEST_F(Library, ExportsFourFunctionsAndNothingElse) {
    const TempFolder output;
    ChildProcess nm("nm", {"--dynamic", "--defined-only", "--format=just-symbols", path},
                    {.outputFile = output.path("symbols")});
    ASSERT_TRUE(nm.waitForEnd(PatienceMilliseconds));
    // nm sorts the names, so the whole output can be compared and a fifth export would show.
    EXPECT_EQ(output.read("symbols"),
              "DllCanUnloadNow\nDllGetClassObject\nDllRegisterServer\nDllUnregisterServer\n");
}

TEST_F(Library, AnswersAlikeThroughSlotsNamesAndDispatchIds) {
    const ComPtr<_IPlugin> object = create();
    Initialize(object, u"FrameWizard");
    // The ids run against the slots: each is 0x68030000 plus 14 less the slot, so slot 4 has
    // 0x6803000A. Slots 8 to 10 hold no texts and are left out.
    const struct {
        int slot;
        const char16_t* name;
        DISPID id;
        QString value;
    } texts[] = {
        {4, u"Category", 0x6803000A, "Wizard"},
        {5, u"Comments", 0x68030009, ""},
        {6, u"CompanyName", 0x68030008, "Norvane Software"},
        {7, u"FileDescription", 0x68030007, "Creates frames."},
        {11, u"LegalCopyright", 0x68030003, "Copyright (C) Norvane Software"},
        {12, u"LegalTrademarks", 0x68030002, ""},
        {13, u"name", 0x68030001, "Frame Wizard"},
        {14, u"Version", 0x68030000, "2.00.0256"},
    };
    for (const auto& text : texts) {
        EXPECT_EQ(TakeBstr(Slot<BSTR>(object, text.slot)), text.value);
        EXPECT_EQ(*LateBound(DispatchPtr(object.get())).get<QString>(text.name), text.value);
        DISPID id = 0;
        EXPECT_EQ(object->GetIDsOfNames({}, &text.name, 1, 0, &id), S_OK);
        EXPECT_EQ(id, text.id);
    }
    EXPECT_EQ(Slot<std::int32_t>(object, 9), 2);
    EXPECT_EQ(Slot<VARIANT_BOOL>(object, 10), -1);
    // SQLWizard is not in this list though it can be initialized. The order is a fixed one and not
    // quite alphabetical.
    EXPECT_EQ(
        TakeBstr(Slot<BSTR>(object, 1)),
        "AutoBackup|Beautify|ButtonWizard|CalendarWizard|ChannelWizard|Compress|ConnectionWizard|FormWizard|"
        "FrameWizard|GlossaryOfTermsWizard|GradientTextColorWizard|InternetRatingsWizard|ListWizard|"
        "MetaTagWizard|ViduzOdidaWizard|QuickStartWizard|PhotoAlbumWizard|ProjectWizard|PublishWizard|"
        "RTF2HTML|"
        "ScriptWizard|SourceSafeWizard|SQLQueryBuilder|SynchronizationWizard|TableWizard");
}

TEST_F(Library, SharesTheMemberRecordWithinAThreadOnly) {
    const ComPtr<_IPlugin> first = create();
    Initialize(first, u"TableWizard");
    Initialize(create(), u"SQLWizard");
    Initialize(create(), u"tablewizard");  // no member: the description stays
    // The first object was initialized as TableWizard, but the record is one for the thread, so it
    // gives what the second object set. Ids are matched with their case, so "tablewizard" changed
    // nothing.
    EXPECT_EQ(TakeBstr(Slot<BSTR>(first, 13)), "SQL Wizard");

    // The temporary thread is joined at the end of this statement, so its checks are done before
    // the test ends. The new thread has an empty record of its own: no name or company, no icon,
    // and a version that starts with 0 instead of 2.
    std::jthread([this] {
        const ComPtr<_IPlugin> other = create();
        EXPECT_EQ(TakeBstr(Slot<BSTR>(other, 13)) + TakeBstr(Slot<BSTR>(other, 6)), "");
        EXPECT_EQ(TakeBstr(Slot<BSTR>(other, 14)), "0.00.0256");
        EXPECT_EQ(Slot<IDispatch*>(other, 8), nullptr);
    });
}

TEST_F(Library, CarriesItsIconsAndResources) {
    std::map<QString, QList<QSize>> sizes;
    for (const MemberDescription& member : plugin().members())
        sizes[member.id] = PictureToIcon(member.icon).availableSizes();
    EXPECT_THAT(sizes["TableWizard"], testing::UnorderedElementsAre(QSize(32, 32), QSize(16, 16)));
    EXPECT_THAT(sizes["SQLQueryBuilder"], testing::SizeIs(2));
    EXPECT_THAT(sizes["FrameWizard"], ElementsAre(QSize(32, 32)));

    const auto resource = [](const QString& name) {
        return ReadFile(":/HXWizardPlugin/" + name).valueOr({});
    };
    // The length 4 is given because the literal has zero bytes, and a plain one would end at the
    // first.
    EXPECT_EQ(resource("_IID_IPLUGIN/1"),
              QByteArray("\x10\0\0\0", 4) +
                  QByteArray(reinterpret_cast<const char*>(&_IPlugin::Id), sizeof(GUID)));
    // The text of a GUID stands in braces; the 36 characters within them are what is searched for.
    for (const GUID& id : {LIBID_HXWizardPlugin, _IPlugin::Id, CLSID_IPlugin})
        EXPECT_THAT(resource("TYPELIB/1"), Has(GuidText(id).mid(1, 36).toLatin1()));
    EXPECT_THAT(resource("VERSION/1"), Has("FileVersion=1.00.0256"));
}

/// "ENUMERATION CONSTANT=value" for each constant of the type library's source, in its order. A constant
/// without a value takes the one after the last, as in the type library.
QStringList ConstantsOfTypeLibrary(const QString& source) {
    static const QRegularExpression enumeration(R"(typedef\s*\[[^\]]*\]\s*enum\s*\{([^}]*)\}\s*(\w+)\s*;)");
    static const QRegularExpression constant(R"((\w+)\s*(?:=\s*(\w+))?\s*(?:,|$))");
    QStringList constants;
    for (const auto& declared : enumeration.globalMatch(source)) {
        int value = 0;
        for (const auto& named : constant.globalMatch(declared.captured(1).trimmed())) {
            // Base 0 lets the prefix decide, so 0x10 is 16. The count then moves on to 17, which
            // the next constant takes if it has no value, while "C = 2" sets it back to 2.
            if (named.hasCaptured(2))
                value = named.captured(2).toInt(nullptr, 0);
            constants << QString("%1 %2=%3").arg(declared.captured(2), named.captured(1)).arg(value++);
        }
    }
    return constants;
}

TEST_F(Library, DeclaresTheEnumerationsOfItsHeader) {
    QStringList header;
    for (const TypeLibraryConstant& constant : TypeLibraryConstants)
        header << QString("%1 %2=%3")
                      .arg(QLatin1StringView(constant.enumeration), QLatin1StringView(constant.name))
                      .arg(constant.value);
    const QString source = QString::fromUtf8(ReadFile(":/HXWizardPlugin/TYPELIB/1").valueOr({}));
    EXPECT_EQ(ConstantsOfTypeLibrary(source), header);
    EXPECT_EQ(ConstantsOfTypeLibrary("typedef [uuid(1)] enum { A = 0x10, B, C = 2 } E;"),
              QStringList({"E A=16", "E B=17", "E C=2"}));
}

TEST_F(Library, GivesItsIconAsTheStandardPicture) {
    const ComPtr<_IPlugin> object = create();
    Initialize(object, u"FrameWizard");
    const DispatchPtr icon(Slot<IDispatch*>(object, 8));
    ASSERT_TRUE(icon);
    icon->Release();  // the slot's reference; `icon` holds its own
    ComPtr<IPictureDisp> picture;
    ASSERT_EQ(icon->QueryInterface(IPictureDisp::Id, picture.receiveUntyped()), S_OK);

    // Type 3 is an icon, a short as the standard picture answers it; 32 pixels are 847 hundredths of a
    // millimetre.
    const struct {
        const char16_t* name;
        DISPID id;
        VARTYPE type;
        // For the width and height, 32 pixels at 96 to the inch are 32 * 2540 / 96 = 846.7,
        // rounded to 847.
        int value;
    } properties[] = {{u"Handle", 0, VT_I4, 0},
                      {u"hPal", 2, VT_I4, 0},
                      {u"Type", 3, VT_I2, 3},
                      {u"Width", 4, VT_I4, 847},
                      {u"Height", 5, VT_I4, 847}};
    for (const auto& property : properties) {
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(picture->GetIDsOfNames({}, &property.name, 1, 0, &id), S_OK);
        EXPECT_EQ(id, property.id);
        DISPPARAMS none;
        VARIANT value;
        // The raw call shows the type of the answer, which the late-bound read below hides by
        // asking for an int.
        EXPECT_EQ(picture->Invoke(property.id, {}, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr),
                  S_OK);
        EXPECT_EQ(value.vt, property.type) << QString::fromUtf16(property.name);
        EXPECT_EQ(FromVariant(value), property.value) << QString::fromUtf16(property.name);
        EXPECT_EQ(LateBound(DispatchPtr(picture.get())).get<int>(property.name).valueOr(-1), property.value);
    }
}

TEST_F(Library, AnswersWrongCallsWithStatusCodes) {
    // Not null at the start, so that the null found below shows that the failing call cleared it.
    void* object = &object;
    EXPECT_EQ(callExport("DllGetClassObject", &_IPlugin::Id, &IClassFactory::Id, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    const ComPtr<_IPlugin> plugin = create();
    EXPECT_EQ(factory()->CreateInstance(plugin.get(), IUnknown::Id, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory()->CreateInstance(nullptr, IClassFactory::Id, &object), E_NOINTERFACE);
    EXPECT_EQ(plugin->get_Name(nullptr), E_POINTER);

    constexpr DISPID InitializeMember = 0x6003000C;
    // Marked as a reference to a text while the pointer itself is null. It has to be refused by
    // its type, without being followed.
    VARIANT danglingText{.vt = VT_BYREF | VT_BSTR};
    DISPPARAMS none;
    DISPPARAMS wrong{.rgvarg = &danglingText, .cArgs = 1};
    const auto invoke = [&](DISPID id, DISPPARAMS* parameters) {
        return plugin->Invoke(id, {}, 0, DISPATCH_METHOD, parameters, nullptr, nullptr, nullptr);
    };
    // With the same empty parameters the known id is refused for their count, so an unknown id has
    // to be noticed before the parameters are counted.
    EXPECT_EQ(invoke(1, &none), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(invoke(InitializeMember, &none), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(invoke(InitializeMember, &wrong), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(invoke(InitializeMember, nullptr), E_INVALIDARG);
}

TEST_F(Library, RefusesAnObjectThatWasNotInitializedAndAMissingHost) {
    // Fills the thread's record by way of another object. That record must not make the next
    // object count as initialized: its start returns S_OK but answers false, with a message and no
    // call to the host.
    Initialize(create(), u"FrameWizard");
    const ComPtr<_IPlugin> object = create();
    const DispatchPtr host = hostObject();
    IDispatch* hostPointer = host.get();
    // Starts as true, so that a false has to come from the call.
    VARIANT_BOOL started = VARIANT_TRUE;
    EXPECT_EQ(object->StartMember(&hostPointer, &started), S_OK);
    EXPECT_FALSE(started);
    EXPECT_THAT(hostCalls, testing::IsEmpty());

    Initialize(object, u"FrameWizard");
    EXPECT_EQ(object->StartMember(nullptr, &started), S_OK);
    EXPECT_THAT(user.takeMessages(), ElementsAre("This plugin member must first be initialized.",
                                                 "This plugin is only to be used by Hexlume."));

    Initialize(object, u"NoSuchMember");  // nothing runs, and the host is let go of
    object->StartMember(&hostPointer, &started);
    EXPECT_TRUE(started);
    host->AddRef();
    // Release returns the references that are left; the 1 is this test's own pointer, so the
    // object has kept none.
    EXPECT_EQ(host->Release(), 1);
}

TEST_F(Library, UnregistersWithoutATrace) {
    EXPECT_EQ(
        RegReadString(ClassesKey("CLSID\\" + GuidText(CLSID_IPlugin) + "\\InprocServer32"), "ThreadingModel"),
        "Apartment");
    EXPECT_EQ(callExport("DllUnregisterServer"), S_OK);
    // The fallback text tells a registry file that cannot be read from the empty one that is
    // wanted.
    EXPECT_EQ(ReadFile(ConfigFolder() + "registry.ini").valueOr("unreadable"), "");
    EXPECT_THAT(CreateObject(PluginProgramId).reason(), Has("not registered"));
    EXPECT_EQ(callExport("DllRegisterServer"), S_OK);
    EXPECT_TRUE(CreateObject(PluginProgramId));
}

TEST(LibraryLocks, CanUnloadOnlyWithoutObjectsAndLocks) {
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/libHXWizardPlugin.so");
    const auto canUnload = reinterpret_cast<HRESULT (*)()>(library.resolve("DllCanUnloadNow"));
    const auto getClassObject =
        reinterpret_cast<HRESULT (*)(const GUID*, const GUID*, void**)>(library.resolve("DllGetClassObject"));
    ComPtr<IClassFactory> factory;
    DispatchPtr object;
    // In the first round the lock alone holds the library, in the second the object alone, as the
    // unlock comes before the object is made. The factory is released before each question, so
    // that it cannot be what holds the library.
    for (const bool lock : {true, false}) {
        getClassObject(&CLSID_IPlugin, &IClassFactory::Id, factory.receiveUntyped());
        factory->LockServer(lock);
        if (!lock)
            factory->CreateInstance(nullptr, IDispatch::Id, object.receiveUntyped());
        factory = {};
        EXPECT_EQ(canUnload(), S_FALSE);
    }
    object = {};
    EXPECT_EQ(canUnload(), S_OK);

    // An unlock without a lock to match it takes the place of no object or lock.
    getClassObject(&CLSID_IPlugin, &IClassFactory::Id, factory.receiveUntyped());
    factory->CreateInstance(nullptr, IDispatch::Id, object.receiveUntyped());
    // One count for objects and locks would stand at 1 - 2 = -1 after these two calls. The object
    // must still hold the library, and once it is gone the extra unlocks must leave nothing
    // behind.
    factory->LockServer(false);
    factory->LockServer(false);
    factory = {};
    EXPECT_EQ(canUnload(), S_FALSE);
    object = {};
    EXPECT_EQ(canUnload(), S_OK);
}

}  // namespace
