/*
 * Reads and writes the host's settings below one registry branch, with typed access to the custom
 * colors and the URL history on top of `read` and `write`. Plug-in sections lie under "Plugins" in
 * the same branch.
 */
#include "host/HostSettings.h"

#include "platform/controls/ColorDialog.h"
#include "platform/utility/Registry.h"

#include <QStringList>

namespace HostSettings {

namespace {
const QString Branch = R"(Software\Norvane Software\Hexlume\)";
constexpr int RememberedUrls = 20;
}  // namespace

QString read(const QString& section, const QString& key, const QString& fallback) {
    return RegReadString(Branch + section, key, fallback);
}

Status write(const QString& section, const QString& key, const QString& value) {
    return RegWriteString(Branch + section, key, value);
}

QString pluginSection(const QString& section) {
    return section.isEmpty() ? "Plugins" : "Plugins\\" + section;
}

Result<ColorValue> customColor(int index) {
    if (index < 0 || index >= int{std::tuple_size_v<CustomColors>})
        return Failure{QString("There is no custom color %1.").arg(index)};
    // A slot that was never stored reads as white.
    return read("CustomColors", QString::number(index), QString::number(Colors::White)).toInt();
}

Status setCustomColor(int index, ColorValue color) {
    const auto stored = customColor(index);
    if (!stored)
        return stored.failure();
    // An unchanged color is not written again, so setting white on an unset slot succeeds and
    // stores nothing.
    return *stored == color ? Status()
                            : write("CustomColors", QString::number(index), QString::number(color));
}

// One address a line, since an address may hold ";". Before, they were joined by ";", which none of them
// held.
QStringList urlHistoryItems() {
    // A lone line end marks a missing value, as stored lists start with an address. Only then is
    // the older "URLs" value read.
    const QString lines = read("History", "URLLines", "\n");
    if (lines == "\n")
        return read("History", "URLs").split(u';', Qt::SkipEmptyParts);
    return lines.split(u'\n', Qt::SkipEmptyParts);
}

QString urlHistory() { return urlHistoryItems().join(u';'); }

Status addToUrlHistory(const QString& url) {
    if (url.isEmpty() || url.contains(u'\n'))  // no address holds a line end
        return {};
    QStringList urls = urlHistoryItems();
    urls.removeAll(url);
    urls.prepend(url);
    // Writing the merged list also carries addresses from "URLs" over to "URLLines", which is read
    // from then on.
    return write("History", "URLLines", urls.mid(0, RememberedUrls).join(u'\n'));
}

}  // namespace HostSettings
