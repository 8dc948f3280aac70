#include "platform/net/CurlLibrary.h"

#include <QLibrary>

namespace {

constexpr int AbiVersion = 4;

Result<CurlLibrary> Load() {
    QLibrary library("curl", AbiVersion);
    const auto resolve = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    };

    CurlLibrary curl{};
    const bool complete =  //
        resolve(curl.globalInit, "curl_global_init") && resolve(curl.easyInit, "curl_easy_init") &&
        resolve(curl.easyReset, "curl_easy_reset") && resolve(curl.easySetOption, "curl_easy_setopt") &&
        resolve(curl.easyGetInfo, "curl_easy_getinfo") && resolve(curl.easyErrorText, "curl_easy_strerror") &&
        resolve(curl.easyCleanup, "curl_easy_cleanup") && resolve(curl.multiInit, "curl_multi_init") &&
        resolve(curl.multiAddHandle, "curl_multi_add_handle") &&
        resolve(curl.multiPerform, "curl_multi_perform") && resolve(curl.multiPoll, "curl_multi_poll") &&
        resolve(curl.multiInfoRead, "curl_multi_info_read") &&
        resolve(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
        resolve(curl.multiCleanup, "curl_multi_cleanup");
    if (!complete)
        return Failure{"libcurl could not be loaded: " + library.errorString()};
    if (const CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        return Failure{QString("libcurl could not be started: ") + curl.easyErrorText(code)};
    return curl;
}

}  // namespace

const Result<CurlLibrary>& LoadCurl() {
    static const Result<CurlLibrary> curl = Load();
    return curl;
}
