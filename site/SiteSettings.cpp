#include "site/SiteSettings.h"

#include "platform/utility/Text.h"

namespace {
constexpr int DefaultExtensionsResource = 2500;
constexpr char SearchExtensionsSetting[] = "SearchExtensions";
}  // namespace

QString WebDocumentExtensions(const HostObject& host) {
    return Trim(host.Plugin_GetHXRegEntry("WebDocumentExtensions",
                                          host.Plugin_LoadResString(DefaultExtensionsResource)));
}

QString LoadSearchExtensions(const HostObject& host) {
    return host.Plugin_GetRegEntry(SearchExtensionsSetting,
                                   WebDocumentExtensions(host) + "*.gif;*.jpg;*.jpeg;*.wav;");
}

void SaveSearchExtensions(const HostObject& host, const QString& extensions) {
    host.Plugin_SaveRegEntry(SearchExtensionsSetting, Trim(extensions));
}
