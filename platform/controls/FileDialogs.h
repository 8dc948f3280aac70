#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace FileFilter {
enum : int { AllFiles = 0x01, WebPages = 0x02, DataFiles = 0x20, Images = 0x40 };
}

struct FileDialog {
    QString title;
    QString fileName;             // what the name box starts with
    QString folder;               // where the dialog starts, unless the name says
    QString filterText;           // "JPEG Files (*.jpg *.jpeg)"; it stands before the filter set
    int filterSet = 0;            // FileFilter bits
    QString defaultExtension;     // saving: added to a name that has none
    bool asksToOverwrite = true;  // saving
};

// Each gives the full path of the user's choice, or nothing after Cancel.

std::optional<QString> ShowOpenDialog(QWidget* owner, const FileDialog& options);
std::optional<QString> ShowSaveDialog(QWidget* owner, const FileDialog& options);
std::optional<QString> ShowFolderDialog(QWidget* owner);
