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
    return read("CustomColors", QString::number(index), QString::number(Colors::White)).toInt();
}

Status setCustomColor(int index, ColorValue color) {
    const auto stored = customColor(index);
    if (!stored)
        return stored.failure();
    return *stored == color ? Status()
                            : write("CustomColors", QString::number(index), QString::number(color));
}

QString urlHistory() { return read("History", "URLs"); }

Status addToUrlHistory(const QString& url) {
    if (url.isEmpty() || url.contains(u';'))  // it would come back as two
        return {};
    QStringList urls = urlHistory().split(u';', Qt::SkipEmptyParts);
    urls.removeAll(url);
    urls.prepend(url);
    return write("History", "URLs", urls.mid(0, RememberedUrls).join(u';'));
}

}  // namespace HostSettings
