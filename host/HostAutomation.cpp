/*
 * Builds the table of `Plugin_` names through which a plug-in reads and drives the editor.
 * HostMembers joins groups of entries, each pairing a name with handlers over the workspace, its
 * projects, its connections, the settings or the shared files. The handlers refer to the workspace
 * rather than copy it, so a call sees the state of that moment, not of the time when the table was
 * built. ReadCurrent, ChangeCurrent and ReadNumbered turn a missing document into a Failure. The
 * URL history is the one state kept here: Plugin_GetMRURLs fills it and Plugin_PopItem takes it
 * apart.
 */
#include "host/HostAutomation.h"

#include "host/FileTexts.h"
#include "host/HostFolders.h"
#include "host/HostSettings.h"
#include "host/ServerScript.h"
#include "host/SpecialCharacters.h"
#include "host/StringResources.h"
#include "host/Workspace.h"
#include "platform/com/ImageList.h"
#include "platform/com/Picture.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Paths.h"
#include "platform/utility/QuickFiles.h"
#include "platform/utility/Registry.h"

#include <QFileInfo>
#include <QWidget>

namespace {

using Members = std::vector<DispatchMember>;

const Failure NoDocument{"No document is open."};

// The current document is looked up on each call, so one handler serves whichever document is
// current then. `read` goes through std::invoke, and may thus be a member function such as
// &Document::text or a lambda that takes the document.
template <class Read>
DispatchHandler ReadCurrent(Workspace& workspace, Read read) {
    return [&workspace, read]() -> Result<QString> {
        if (!workspace.current())
            return NoDocument;
        return std::invoke(read, *workspace.current());
    };
}

// `Value` stands first because the caller has to name it, while `Change` is deduced. It fixes the
// parameter type of the handler: ChangeCurrent<int> makes one that takes a number.
template <class Value, class Change>
DispatchHandler ChangeCurrent(Workspace& workspace, Change change) {
    return [&workspace, change](const Value& value) -> Status {
        if (!workspace.current())
            return NoDocument;
        std::invoke(change, *workspace.current(), value);
        return {};
    };
}

template <class Read>
DispatchHandler ReadNumbered(Workspace& workspace, Read read) {
    return [&workspace, read](int number) -> Result<QString> {
        // Documents count from 1 here: with three open, 3 reads index 2, while 0 and 4 fail before
        // the list is indexed.
        if (number < 1 || number > std::ssize(workspace.documents()))
            return Failure{QString("There is no document %1.").arg(number)};
        return std::invoke(read, *workspace.documents()[number - 1]);
    };
}

/// This editor tells only two kinds of place apart: 1 inside a server script, 0 anywhere else.
int CaretToken(const Document* document) {
    // Only the text ahead of the selection counts, so a selection that starts before a "<%" and
    // reaches into it gives 0. Having no document also gives 0, not a failure.
    return document && EndsInServerScript(document->text().first(document->selection().start)) ? 1 : 0;
}

Members RunMembers(Workspace& workspace) {
    return {
        {"Plugin_Name", [] { return QString("Hexlume"); }},
        {"Plugin_Version", [] { return QString("1.0.0"); }},
        {"Plugin_InterfaceVersion", [] { return 2; }},
        {"Plugin_CallingType", [&] { return int{workspace.callingType}; }},
        {"Plugin_Parameter", [&] { return workspace.parameter; },
         [&](const QString& text) { workspace.parameter = text; }},
    };
}

Members DocumentMembers(Workspace& workspace) {
    // Only Plugin_DocumentFileName falls back to the name. Plugin_CurrentDocumentFilename hands
    // out the bare path, which is empty for a document that has none.
    const auto pathOrName = [](const Document& document) {
        return document.path().isEmpty() ? document.name() : document.path();
    };
    // Setting the start drops the length, so a plug-in has to set SelStart before SelLength: 10
    // and then 5 selects {10, 5}, while the other order ends with an empty selection at 10.
    const auto moveCaret = [](Document& document, int start) { document.select({start, 0}); };
    const auto extendSelection = [](Document& document, int length) {
        document.select({document.selection().start, length});
    };
    return {
        {"Plugin_DocumentCount", [&] { return static_cast<int>(workspace.documents().size()); }},
        {"Plugin_NewDocument",
         [&](const std::optional<QString>& extension) {
             workspace.newDocument(extension.value_or(".html"));
         }},
        {"Plugin_OpenDocument", [&](const QString& path) { return workspace.openDocument(path); }},
        {"Plugin_IsDocumentOpen",
         [&](const QString& path) { return workspace.findDocument(path) != nullptr; }},
        {"Plugin_DocumentFileName", ReadNumbered(workspace, pathOrName)},
        {"Plugin_DocumentText", ReadNumbered(workspace, &Document::text)},
        {"Plugin_CurrentDocumentFilename", ReadCurrent(workspace, &Document::path)},
        {"Plugin_CurrentDocumentText", ReadCurrent(workspace, &Document::text),
         ChangeCurrent<QStringView>(workspace, &Document::setText)},
        {"Plugin_CurrentDocumentSelText", ReadCurrent(workspace, &Document::selectedText),
         ChangeCurrent<QString>(workspace, &Document::replaceSelection)},
        {"Plugin_CurrentDocumentSelStart", {}, ChangeCurrent<int>(workspace, moveCaret)},
        {"Plugin_CurrentDocumentSelLength", {}, ChangeCurrent<int>(workspace, extendSelection)},
        {"Plugin_CurrentDocumentToken", [&] { return CaretToken(workspace.current()); }},
    };
}

/// An address that holds ";" comes back whole where a plug-in takes apart the URL history that it was
/// handed: each list that it passes is then the rest of that history.
std::optional<QString> PopHandedUrl(const QStringList& handed, QString& list, const QString& delimiter) {
    // Where no address holds ";", splitting at each delimiter already gives whole addresses, so
    // the caller's plain way will do.
    if (delimiter != ";" ||
        std::ranges::none_of(handed, [](const QString& url) { return url.contains(u';'); }))
        return std::nullopt;
    // Tries the whole history first, then ever shorter tails. With "a;b" and "c" handed out, the
    // list "a;b;c" matches at 0: "a;b" is returned and the list becomes "c", which matches at 1 on
    // the next call and leaves the list empty. A list that is no such tail changes nothing here.
    for (qsizetype first = 0; first < handed.size(); ++first)
        if (list == handed.mid(first).join(u';')) {
            list = handed.mid(first + 1).join(u';');
            return handed[first];
        }
    return std::nullopt;
}

/// The address of a file as a page in `folder` sees it, when the file lies in that folder, also by another
/// road of links.
std::optional<QString> AddressInFolder(const QString& path, const QString& folder) {
    // Every path starts with an empty string, so without this check any file would count as lying
    // in the folder.
    if (folder.isEmpty())
        return std::nullopt;
    if (path.startsWith(folder))
        return RelativeWebPath(path, folder);
    // canonicalFilePath resolves symbolic links and is empty for a file that does not exist. Such
    // a file is therefore matched by the spelling of its path alone.
    const QString realPath = QFileInfo(path).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    // The closing "/" matters: without it, "/srv/site2/a.html" would pass as a file in
    // "/srv/site".
    if (realPath.isEmpty() || realFolder.isEmpty() || !realPath.startsWith(AsFolder(realFolder)))
        return std::nullopt;
    return RelativeWebPath(realPath, AsFolder(realFolder));
}

Members PathMembers(const Projects& projects) {
    return {
        {"Plugin_ConfigPath", [] { return ConfigFolder(); }},
        {"Plugin_ImagesPath", [] { return SharedFolder() + "images/"; }},
        {"Plugin_ProgramPath", [] { return ProgramFolder(); }},
        {"Plugin_BrowseForFolder",
         [](qint64 owner) { return ShowFolderDialog(QWidget::find(owner)).value_or(""); }},
        {"Plugin_PathOnly", [](const QString& path) { return GetFolder(path); }},
        {"Plugin_FileOnly", [](const QString& path) { return GetFileName(path); }},
        {"Plugin_GetFileExtension", [](const QString& path) { return GetFileExtension(path); }},
        {"Plugin_RelativePath",
         [](const QString& path, const QString& base) { return RelativePath(path, base); }},
        {"Plugin_RelativeWebPath",
         [&](const QString& path, const QString& base) {
             if (!path.startsWith(u'/') || path.startsWith("//"))  // no file's path, but an address already
                 return path;
             if (!base.isEmpty())
                 return RelativeWebPath(path, base);
             // A page that has no folder yet will most likely be saved in the project's, and the address of a
             // file there must still lead to it once the site is published. Any other file is named in full.
             return AddressInFolder(path, GetFolder(projects.current())).value_or(RelativeWebPath(path, {}));
         }},
        // This editor has no preview of its own to point at the file.
        {"Plugin_SetNewHXTempLocation", [](const QString&) {}},
    };
}

Members SettingMembers() {
    using namespace HostSettings;
    // Held by a shared pointer because two handlers use it after this function has returned, and
    // because HostMembers copies the entries: each copy must still see the same list.
    const auto handed = std::make_shared<QStringList>();  // the URL history, as the plug-in last asked for it
    return {
        {"Plugin_GetRegEntry",
         [](const QString& section, const QString& key, const QString& fallback) {
             // Goes through pluginSection, unlike the HX pair below: section "Wizard" means
             // "Plugins\Wizard" here and plain "Wizard" there.
             return read(pluginSection(section), key, fallback);
         }},
        {"Plugin_SaveRegEntry",
         [](const QString& section, const QString& key, const QString& value) {
             return write(pluginSection(section), key, value);
         }},
        {"Plugin_GetHXRegEntry", [](const QString& section, const QString& key,
                                    const QString& fallback) { return read(section, key, fallback); }},
        {"Plugin_SaveHXRegEntry", [](const QString& section, const QString& key,
                                     const QString& value) { return write(section, key, value); }},
        {"Plugin_CustomColor", [](int index) { return customColor(index); },
         [](int index, ColorValue color) { return setCustomColor(index, color); }},
        {"Plugin_GetColorChooserParams",
         [](int& palette, QString& title, int& customSlot) {
             // The parameters are references, through which the three answers go back. A stored
             // text that is no number reads as 0, since toInt gives 0 then.
             palette = read("ColorChooser", "Palette", "0").toInt();
             title = "Color";
             customSlot = read("ColorChooser", "CustomSlot", "0").toInt();
         }},
        {"Plugin_SetColorChooserParams",
         [](int palette, int customSlot) {
             // The slot is written only once the palette is saved, and the first failure is the
             // one returned.
             const Status saved = write("ColorChooser", "Palette", QString::number(palette));
             return saved ? write("ColorChooser", "CustomSlot", QString::number(customSlot)) : saved;
         }},
        {"Plugin_GetMRURLs",
         [handed] {
             *handed = urlHistoryItems();
             return handed->join(u';');
         }},
        {"Plugin_UpdateMRURLs", [](const QString& url) { return addToUrlHistory(url); }},
        {"Plugin_PopItem",
         [handed](QString& list, const QString& delimiter) {
             // Addresses from the history come first; any other list, or another delimiter, is
             // split by PopToken below.
             if (auto url = PopHandedUrl(*handed, list, delimiter))
                 return *url;
             QStringView rest = list;
             // `rest` views the characters of `list`, so the item is copied out before `list` is
             // overwritten.
             QString item = PopToken(rest, delimiter).toString();
             list = rest.toString();
             return item;
         }},
    };
}

// Pictures are found by name through IconFile, which lowers the case: "Save" loads
// "icons/save.svg" from the shared folder. The kind that the plug-in passes along has no effect.
Members ResourceMembers() {
    return {
        {"Plugin_LoadResPicture",
         [](const QString& name, int /*kind*/) { return LoadPicture(IconFile(name)); }},
        {"Plugin_TranslateSpecialCharacter", [](int code) { return TranslateSpecialCharacter(code); }},
        {"Plugin_LoadResString", [](int number) { return StringResource(number); }},
        {"Plugin_ImageListSmall", [] { return MakeImageList(SharedFolder() + "icons/"); }},
    };
}

Members ProjectMembers(Projects& projects) {
    return {
        {"Plugin_CurrentProjectName", [&] { return Projects::nameOf(projects.current()); }},
        {"Plugin_CurrentProjectFile", [&] { return projects.current(); }},
        {"Plugin_CurrentProjectReload", [&] { projects.reload(); }},
        {"Plugin_GetFileDate",
         [](int low, int high) {
             return FileDateText({low, high});
         }},
        {"Plugin_GetFileSizeKBStr", [](qint64 bytes) { return FileSizeText(bytes); }},
        // This editor has no markup of its own to expand or strip.
        {"Plugin_PublishScan", [](const QString& text, const QString& /*folder*/) { return text; }},
        {"Plugin_CopyFile",
         [](const QString& source, const QString& destination, bool overwrite) -> Result<bool> {
             // A file that is already there is no error: the answer is false and the file stays as
             // it is. A copy that goes wrong is a Failure instead, so the plug-in can tell the two
             // apart.
             if (!overwrite && QFileInfo::exists(destination))
                 return false;
             if (const Status copied = CopyFileOver(source, destination); !copied)
                 return copied.failure();
             return true;
         }},
    };
}

// Provider and driver cross to the plug-in as plain numbers, and Plugin_NewDataConnection casts
// them back to their enumerations. The current connection is asked for anew on each call.
Members ConnectionMembers(Connections& connections) {
    return {
        {"Plugin_CurrentDataName", [&] { return connections.current().name; }},
        {"Plugin_CurrentDataConnectionString", [&] { return connections.current().connectionString; }},
        {"Plugin_CurrentDataProvider", [&] { return int{connections.current().provider}; }},
        {"Plugin_CurrentDataDriver", [&] { return int{connections.current().driver}; }},
        {"Plugin_NewDataConnection",
         [&](int provider, int driver, const QString& name, const QString& connectionString) {
             return connections.add({name, static_cast<DATA_PROVIDERS>(provider),
                                     static_cast<ODBC_DRIVERS>(driver), connectionString});
         }},
    };
}

}  // namespace

// The groups keep references to `workspace.projects` and `workspace.connections` too, so those
// members must stay in place as long as the table is used.
std::vector<DispatchMember> HostMembers(Workspace& workspace) {
    Members all;
    // The elements of an initializer list are const, so the entries are copied into `all`, not
    // moved.
    for (const Members& group :
         {RunMembers(workspace), DocumentMembers(workspace), PathMembers(workspace.projects),
          SettingMembers(), ResourceMembers(), ProjectMembers(workspace.projects),
          ConnectionMembers(workspace.connections)})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}
