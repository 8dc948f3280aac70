/*
 * Keeps the list of known project files in the settings and selects the current one. Files that no
 * longer exist are dropped on reading.
 */
#include "host/Projects.h"

#include "host/HostSettings.h"
#include "platform/utility/Files.h"

#include <QFileInfo>

namespace {
const QString Section = "Projects";
const QString ListKey = "Open";

QStringList StoredPaths() {
    QStringList paths = HostSettings::read(Section, ListKey).split(u'\n', Qt::SkipEmptyParts);
    paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    return paths;
}

}  // namespace

Projects::Projects() : m_paths(StoredPaths()) {}

QString Projects::nameOf(const QString& path) { return QFileInfo(path).completeBaseName(); }

Status Projects::open(const QString& path) {
    QFile file(path);
    // Opened only to prove it readable; a failure leaves selection and list untouched.
    if (!file.open(QIODevice::ReadOnly))
        return ReadFailure(path, file.errorString());
    m_current = QFileInfo(path).absoluteFilePath();
    if (m_paths.contains(m_current))
        return {};
    m_paths << StoredPaths() << m_current;  // another run may have added some meanwhile
    // With A here and A, B stored, opening C gives A, A, B, C, then A, B, C.
    m_paths.removeDuplicates();
    return HostSettings::write(Section, ListKey, m_paths.join(u'\n'));
}
