/*
 * Splits paths at their last "/", turns them into relative paths or URLs, matches names against
 * wildcards and finds the library's own file. The web form percent-encodes what RelativePath
 * returns, except for an absolute path without a base.
 */
#include "platform/utility/Paths.h"

#include "platform/utility/Text.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <dlfcn.h>

QString GetFolder(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }

QString GetFileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString GetFileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder's name does not count: "/a.b/c" has its last dot at 2 and its last slash
    // at 4, so the result is empty.
    return dot > path.lastIndexOf(u'/') ? path.mid(dot + 1) : QString();
}

QString AsFolder(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString RelativePath(const QString& path, const QString& baseFolder) {
    const QString base = AsFolder(baseFolder);
    // The closing "/" keeps the base "/a/b" from matching "/a/bc"; an empty base matches
    // everything, so the path returns whole.
    if (path.startsWith(base))
        return path.sliced(base.size());
    return QDir(base).relativeFilePath(path);
}

QString RelativeWebPath(const QString& path, const QString& baseFolder) {
    if (baseFolder.isEmpty() && path.startsWith(u'/'))
        return "file://" + QUrl::toPercentEncoding(path, "/");
    return QUrl::toPercentEncoding(RelativePath(path, baseFolder), "/");
}

bool MatchesWildcard(const QString& name, const QString& pattern) {
    if (pattern == "*.*")
        return true;
    // Escaping comes first, so that only the wildcards regain a meaning: "a*.tx?" becomes
    // "a.*\.tx.".
    const QString expression = FillTemplate(QRegularExpression::escape(pattern),
                                            {{uR"(\\)", R"(\\)"}, {uR"(\*)", ".*"}, {uR"(\?)", "."}});
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption)
        .match(name)
        .hasMatch();
}

QString ModuleFile() {
    Dl_info module{};
    dladdr(reinterpret_cast<const void*>(&ModuleFile), &module);
    return QFileInfo(QFile::decodeName(module.dli_fname)).absoluteFilePath();
}
