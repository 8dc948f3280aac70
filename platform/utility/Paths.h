#pragma once

#include <QString>

// A local path uses "/", and a folder ends with "/".

/// The folder part of a path, with its "/"; empty for a bare name.
QString GetFolder(const QString& path);
QString GetFileName(const QString& path);
/// Without the dot; empty when the name has none.
QString GetFileExtension(const QString& path);

/// The folder with its closing "/". An empty text stays empty.
QString AsFolder(const QString& folder);

/// The way from `baseFolder` to `path`; the path itself when there is no base to start from.
QString RelativePath(const QString& path, const QString& baseFolder);
/// The same as a valid URL, whatever the names hold.
QString RelativeWebPath(const QString& path, const QString& baseFolder);

/// "*" and "?" as usual, without regard to case; "*.*" matches every name.
bool MatchesWildcard(const QString& name, const QString& pattern);

/// The shared library that this code is linked into.
QString ModuleFile();
