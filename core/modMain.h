#pragma once

#include <QString>

#include <functional>

class QListWidget;

/// Replaces the list's items by the names in `folder` that match each of `patterns` ("*.jpg;*.gif;") in turn;
/// a pattern without its ";" is not used. It lists either the sub-folders, or the files
/// without their last four characters.
void ListFiles(QListWidget* list, const QString& folder, QStringView patterns, bool foldersOnly);

/// Hands the name of each installed font family to `addItem`.
void EnumFontFamProc(const std::function<void(const QString&)>& addItem);
