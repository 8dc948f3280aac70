#include "platform/controls/FileDialogs.h"

#include "platform/utility/Numbers.h"

#include <QFileDialog>

namespace {

const struct {
    int bit;
    const char* text;
} Filters[] = {
    {FileFilter::WebPages, "Web Pages (*.html *.htm *.shtml *.asp *.cfm *.php)"},
    {FileFilter::DataFiles, "Data Files (*.csv *.txt *.tab *.tsv *.dat)"},
    {FileFilter::Images, "Images (*.gif *.jpg *.jpeg *.png)"},
    {FileFilter::AllFiles, "All Files (*)"},
};

void SetUp(QFileDialog& dialog, const FileDialog& options) {
    QStringList filters;
    if (!options.filterText.isEmpty())
        filters << options.filterText;
    for (const auto& filter : Filters)
        if (IsFlagSet(options.filterSet, filter.bit))
            filters << filter.text;
    dialog.setNameFilters(filters);
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    dialog.selectFile(options.fileName);
}

std::optional<QString> Choice(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> ShowOpenDialog(QWidget* owner, const FileDialog& options) {
    QFileDialog dialog(owner, options.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetUp(dialog, options);
    return Choice(dialog);
}

std::optional<QString> ShowSaveDialog(QWidget* owner, const FileDialog& options) {
    QFileDialog dialog(owner, options.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(options.defaultExtension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.asksToOverwrite);
    SetUp(dialog, options);
    return Choice(dialog);
}

std::optional<QString> ShowFolderDialog(QWidget* owner) {
    QFileDialog dialog(owner, "Browse for Folder");
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Choice(dialog);
}
