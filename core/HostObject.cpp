#include "core/HostObject.h"

#include <QWidget>

namespace {

const QString PluginSection = "";
const QString HostSection = "General";

/// The same result, a failure saying first what it was that failed.
template <class T>
Result<T> Explained(const char* what, Result<T> result) {
    if (!result)
        return Failure{QString("%1  %2").arg(what, result.reason())};
    return result;
}

constexpr char ReadFailed[] = "The document could not be read.";
constexpr char ChangeFailed[] = "The document could not be changed.";

}  // namespace

QString HostObject::text(QStringView name, QVariantList arguments) const {
    return m_object.get<QString>(name, std::move(arguments)).valueOr({});
}

int HostObject::number(QStringView name, QVariantList arguments) const {
    return m_object.get<int>(name, std::move(arguments)).valueOr(0);
}

void HostObject::tell(QStringView name, QVariantList arguments) const {
    std::ignore = m_object.call(name, std::move(arguments));
}

// The host and this run

QString HostObject::Plugin_Name() const { return text(u"Plugin_Name"); }

QString HostObject::Plugin_Version() const { return text(u"Plugin_Version"); }

int HostObject::Plugin_InterfaceVersion() const { return number(u"Plugin_InterfaceVersion"); }

CALLING_TYPES HostObject::Plugin_CallingType() const {
    // As it comes: a host may give values that the type library does not name, and each caller acts on the
    // one value that it compares with.
    return CALLING_TYPES{number(u"Plugin_CallingType")};
}

QString HostObject::Plugin_Parameter() const { return text(u"Plugin_Parameter"); }

Status HostObject::put_Plugin_Parameter(const QString& text) const {
    return m_object.put(u"Plugin_Parameter", {text});
}

// Documents

Result<int> HostObject::countDocuments() const {
    return Explained("The open documents could not be counted.", m_object.get<int>(u"Plugin_DocumentCount"));
}

Status HostObject::Plugin_NewDocument(const QString& extension) const {
    return Explained(
        "A new document could not be opened.",
        m_object.call(u"Plugin_NewDocument", extension.isEmpty() ? QVariantList{} : QVariantList{extension}));
}

Status HostObject::Plugin_OpenDocument(const QString& path) const {
    return Explained("The document could not be opened.", m_object.call(u"Plugin_OpenDocument", {path}));
}

bool HostObject::Plugin_IsDocumentOpen(const QString& path) const {
    return number(u"Plugin_IsDocumentOpen", {path}) != 0;
}

QString HostObject::Plugin_DocumentFileName(int number) const {
    return text(u"Plugin_DocumentFileName", {number});
}

Result<QString> HostObject::Plugin_DocumentText(int number) const {
    return Explained(ReadFailed, m_object.get<QString>(u"Plugin_DocumentText", {number}));
}

QString HostObject::Plugin_CurrentDocumentFilename() const { return text(u"Plugin_CurrentDocumentFilename"); }

Result<QString> HostObject::Plugin_CurrentDocumentText() const {
    return Explained(ReadFailed, m_object.get<QString>(u"Plugin_CurrentDocumentText"));
}

Result<HandedText> HostObject::handOverCurrentDocumentText() const {
    return Explained(ReadFailed, m_object.getText(u"Plugin_CurrentDocumentText"));
}

Status HostObject::handBackCurrentDocumentText(HandedText text) const {
    return Explained(ChangeFailed, m_object.put(u"Plugin_CurrentDocumentText", std::move(text)));
}

Status HostObject::put_Plugin_CurrentDocumentText(QString text) const {
    QVariantList arguments{text};
    text = {};
    return Explained(ChangeFailed, m_object.put(u"Plugin_CurrentDocumentText", std::move(arguments)));
}

Result<QString> HostObject::Plugin_CurrentDocumentSelText() const {
    return Explained(ReadFailed, m_object.get<QString>(u"Plugin_CurrentDocumentSelText"));
}

Status HostObject::put_Plugin_CurrentDocumentSelText(const QString& text) const {
    return Explained(ChangeFailed, m_object.put(u"Plugin_CurrentDocumentSelText", {text}));
}

Status HostObject::put_Plugin_CurrentDocumentSelStart(int start) const {
    return Explained(ChangeFailed, m_object.put(u"Plugin_CurrentDocumentSelStart", {start}));
}

Status HostObject::put_Plugin_CurrentDocumentSelLength(int length) const {
    return Explained(ChangeFailed, m_object.put(u"Plugin_CurrentDocumentSelLength", {length}));
}

int HostObject::Plugin_CurrentDocumentToken() const { return number(u"Plugin_CurrentDocumentToken"); }

Result<QString> HostObject::Plugin_TranslateSpecialCharacter(int code) const {
    return m_object.get<QString>(u"Plugin_TranslateSpecialCharacter", {code});
}

// Folders, paths and files

QString HostObject::Plugin_ConfigPath() const { return text(u"Plugin_ConfigPath"); }

QString HostObject::Plugin_ImagesPath() const { return text(u"Plugin_ImagesPath"); }

QString HostObject::Plugin_ProgramPath() const { return text(u"Plugin_ProgramPath"); }

QString HostObject::Plugin_BrowseForFolder(const QWidget* owner) const {
    return text(u"Plugin_BrowseForFolder", {static_cast<qint64>(owner->window()->winId())});
}

QString HostObject::Plugin_PathOnly(const QString& path) const { return text(u"Plugin_PathOnly", {path}); }

QString HostObject::Plugin_FileOnly(const QString& path) const { return text(u"Plugin_FileOnly", {path}); }

QString HostObject::Plugin_GetFileExtension(const QString& path) const {
    return text(u"Plugin_GetFileExtension", {path});
}

QString HostObject::Plugin_RelativePath(const QString& path, const QString& baseFolder) const {
    return text(u"Plugin_RelativePath", {path, baseFolder});
}

QString HostObject::Plugin_RelativeWebPath(const QString& path, const QString& baseFolder) const {
    return text(u"Plugin_RelativeWebPath", {path, baseFolder});
}

void HostObject::Plugin_SetNewHXTempLocation(const QString& path) const {
    tell(u"Plugin_SetNewHXTempLocation", {path});
}

// Settings

QString HostObject::Plugin_GetRegEntry(const QString& key, const QString& fallback) const {
    return m_object.get<QString>(u"Plugin_GetRegEntry", {PluginSection, key, fallback}).valueOr(fallback);
}

void HostObject::Plugin_SaveRegEntry(const QString& key, const QString& value) const {
    tell(u"Plugin_SaveRegEntry", {PluginSection, key, value});
}

QString HostObject::Plugin_GetHXRegEntry(const QString& key, const QString& fallback) const {
    return m_object.get<QString>(u"Plugin_GetHXRegEntry", {HostSection, key, fallback}).valueOr(fallback);
}

void HostObject::Plugin_SaveHXRegEntry(const QString& key, const QString& value) const {
    tell(u"Plugin_SaveHXRegEntry", {HostSection, key, value});
}

ColorValue HostObject::Plugin_CustomColor(int index) const { return number(u"Plugin_CustomColor", {index}); }

void HostObject::put_Plugin_CustomColor(int index, ColorValue color) const {
    std::ignore = m_object.put(u"Plugin_CustomColor", {index, color});
}

ColorChooserParams HostObject::Plugin_GetColorChooserParams(const ColorChooserParams& kept) const {
    QVariantList values{kept.palette, kept.title, kept.customSlot};
    if (!m_object.exchange<std::monostate>(u"Plugin_GetColorChooserParams", values))
        return kept;
    // Each value that the host wrote in a kind that is no number, or no text, stays as it was.
    return {Coerce<int>(values[0]).value_or(kept.palette), Coerce<QString>(values[1]).value_or(kept.title),
            Coerce<int>(values[2]).value_or(kept.customSlot)};
}

void HostObject::Plugin_SetColorChooserParams(const ColorChooserParams& params) const {
    QVariantList values{params.palette, params.customSlot};
    std::ignore = m_object.exchange<std::monostate>(u"Plugin_SetColorChooserParams", values);
}

QStringList HostObject::urlHistory() const {
    QStringList urls;
    for (QString rest = text(u"Plugin_GetMRURLs"); !rest.isEmpty();) {
        QVariantList arguments{rest, ";"};
        const auto url = m_object.exchange<QString>(u"Plugin_PopItem", arguments);
        if (!url || arguments[0].toString().size() >= rest.size())  // a host that takes nothing off
            break;
        urls << *url;
        rest = arguments[0].toString();
    }
    return urls;
}

void HostObject::Plugin_UpdateMRURLs(const QString& url) const { tell(u"Plugin_UpdateMRURLs", {url}); }

// Resources

QIcon HostObject::Plugin_LoadResPicture(const QString& name, PictureKind kind) const {
    return PictureToIcon(
        m_object.get<DispatchPtr>(u"Plugin_LoadResPicture", {name, static_cast<int>(kind)}).valueOr({}));
}

QString HostObject::Plugin_LoadResString(int number) const { return text(u"Plugin_LoadResString", {number}); }

NVImageList HostObject::Plugin_ImageListSmall() const {
    return NVImageList(m_object.get<DispatchPtr>(u"Plugin_ImageListSmall").valueOr({}));
}

// Projects

QString HostObject::Plugin_CurrentProjectName() const { return text(u"Plugin_CurrentProjectName"); }

QString HostObject::Plugin_CurrentProjectFile() const { return text(u"Plugin_CurrentProjectFile"); }

void HostObject::Plugin_CurrentProjectReload() const { tell(u"Plugin_CurrentProjectReload"); }

QString HostObject::Plugin_GetFileDate(FileTime time) const {
    QVariantList halves{time.low, time.high};
    return m_object.exchange<QString>(u"Plugin_GetFileDate", halves).valueOr({});
}

QString HostObject::Plugin_GetFileSizeKBStr(qint64 bytes) const {
    // A host may take 32 bits only. It then gives no text for a larger size, rather than a wrong one.
    return text(u"Plugin_GetFileSizeKBStr",
                {std::in_range<int>(bytes) ? QVariant(static_cast<int>(bytes)) : QVariant(bytes)});
}

QString HostObject::Plugin_PublishScan(const QString& text, const QString& folder) const {
    QVariantList arguments{text, folder};
    return m_object.exchange<QString>(u"Plugin_PublishScan", arguments).valueOr(text);
}

Status HostObject::Plugin_CopyFile(const QString& source, const QString& destination) const {
    const Result<bool> copied = m_object.get<bool>(u"Plugin_CopyFile", {source, destination, true});
    if (!copied)
        return copied.failure();
    return *copied ? Status() : Failure{QString("The file could not be copied to \"%1\".").arg(destination)};
}

// Data connections

QString HostObject::Plugin_CurrentDataName() const { return text(u"Plugin_CurrentDataName"); }

QString HostObject::Plugin_CurrentDataConnectionString() const {
    return text(u"Plugin_CurrentDataConnectionString");
}

DATA_PROVIDERS HostObject::Plugin_CurrentDataProvider() const {
    return static_cast<DATA_PROVIDERS>(number(u"Plugin_CurrentDataProvider"));
}

ODBC_DRIVERS HostObject::Plugin_CurrentDataDriver() const {
    return static_cast<ODBC_DRIVERS>(number(u"Plugin_CurrentDataDriver"));
}

Status HostObject::Plugin_NewDataConnection(DATA_PROVIDERS provider, ODBC_DRIVERS driver, const QString& name,
                                            const QString& connectionString) const {
    return Explained(
        "The connection could not be saved.",
        m_object.call(u"Plugin_NewDataConnection", {int{provider}, int{driver}, name, connectionString}));
}
