#pragma once

#include "platform/com/ImageList.h"
#include "platform/com/LateBound.h"
#include "platform/com/Picture.h"
#include "platform/com/PluginTypes.h"
#include "platform/controls/ColorDialog.h"
#include "platform/utility/FileTime.h"

/// The host's plug-in object, typed. `put_` is the assignment of a property.
///
/// Where a failure must stop the caller, it is returned. Every other member goes on without:
/// it gives an empty text, 0, no picture or the default that it was passed.
class HostObject {
public:
    explicit HostObject(const DispatchPtr& object) : m_object(object) {}

    // The host and this run
    QString Plugin_Name() const;
    QString Plugin_Version() const;
    int Plugin_InterfaceVersion() const;
    CALLING_TYPES Plugin_CallingType() const;
    QString Plugin_Parameter() const;
    Status put_Plugin_Parameter(const QString& text) const;

    // Documents
    int Plugin_DocumentCount() const { return countDocuments().valueOr(0); }
    /// The same, for a caller that must not take a failure for 0.
    Result<int> countDocuments() const;
    Status Plugin_NewDocument(const QString& extension = {}) const;
    Status Plugin_OpenDocument(const QString& path) const;
    bool Plugin_IsDocumentOpen(const QString& path) const;
    QString Plugin_DocumentFileName(int number) const;
    Result<QString> Plugin_DocumentText(int number) const;
    QString Plugin_CurrentDocumentFilename() const;
    Result<QString> Plugin_CurrentDocumentText() const;
    /// The same without a copy, for a whole document that is read once.
    Result<HandedText> handOverCurrentDocumentText() const;
    /// A text that is moved in is let go before the host makes its copy.
    Status put_Plugin_CurrentDocumentText(QString text) const;
    /// The same for a text that the host handed over, which goes back with no copy.
    Status handBackCurrentDocumentText(HandedText text) const;
    Result<QString> Plugin_CurrentDocumentSelText() const;
    Status put_Plugin_CurrentDocumentSelText(const QString& text) const;
    Status put_Plugin_CurrentDocumentSelStart(int start) const;
    Status put_Plugin_CurrentDocumentSelLength(int length) const;
    int Plugin_CurrentDocumentToken() const;
    Result<QString> Plugin_TranslateSpecialCharacter(int code) const;

    // Folders, paths and files
    QString Plugin_ConfigPath() const;
    QString Plugin_ImagesPath() const;
    QString Plugin_ProgramPath() const;
    QString Plugin_BrowseForFolder(const QWidget* owner) const;
    QString Plugin_PathOnly(const QString& path) const;
    QString Plugin_FileOnly(const QString& path) const;
    QString Plugin_GetFileExtension(const QString& path) const;
    QString Plugin_RelativePath(const QString& path, const QString& baseFolder) const;
    QString Plugin_RelativeWebPath(const QString& path, const QString& baseFolder) const;
    void Plugin_SetNewHXTempLocation(const QString& path) const;

    // Settings
    QString Plugin_GetRegEntry(const QString& key, const QString& fallback = {}) const;
    void Plugin_SaveRegEntry(const QString& key, const QString& value) const;
    QString Plugin_GetHXRegEntry(const QString& key, const QString& fallback = {}) const;
    void Plugin_SaveHXRegEntry(const QString& key, const QString& value) const;
    ColorValue Plugin_CustomColor(int index) const;
    void put_Plugin_CustomColor(int index, ColorValue color) const;
    /// What the host holds; `kept`, the values from before, when it does not answer.
    ColorChooserParams Plugin_GetColorChooserParams(const ColorChooserParams& kept) const;
    void Plugin_SetColorChooserParams(const ColorChooserParams& params) const;
    /// Plugin_GetMRURLs, taken apart by Plugin_PopItem.
    QStringList urlHistory() const;
    void Plugin_UpdateMRURLs(const QString& url) const;

    // Resources
    QIcon Plugin_LoadResPicture(const QString& name, PictureKind kind = PictureKind::Icon) const;
    QString Plugin_LoadResString(int number) const;
    NVImageList Plugin_ImageListSmall() const;

    // Projects
    QString Plugin_CurrentProjectName() const;
    QString Plugin_CurrentProjectFile() const;
    void Plugin_CurrentProjectReload() const;
    QString Plugin_GetFileDate(FileTime time) const;
    QString Plugin_GetFileSizeKBStr(qint64 bytes) const;
    /// The text to publish in place of a document's own.
    QString Plugin_PublishScan(const QString& text, const QString& folder) const;
    /// Replaces an existing destination.
    Status Plugin_CopyFile(const QString& source, const QString& destination) const;

    // Data connections
    QString Plugin_CurrentDataName() const;
    QString Plugin_CurrentDataConnectionString() const;
    DATA_PROVIDERS Plugin_CurrentDataProvider() const;
    ODBC_DRIVERS Plugin_CurrentDataDriver() const;
    Status Plugin_NewDataConnection(DATA_PROVIDERS provider, ODBC_DRIVERS driver, const QString& name,
                                    const QString& connectionString) const;

private:
    QString text(QStringView name, QVariantList arguments = {}) const;
    int number(QStringView name, QVariantList arguments = {}) const;
    void tell(QStringView name, QVariantList arguments = {}) const;

    LateBound m_object;
};
