#include "filters/AutoBackup.h"

#include "core/Messages.h"
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace {

struct BackupRun {
    Progress& progress;
    QString folder;
    int count = 0;
    QStringList failures;
};

QString CopyName(int number) { return QString("document%1.bak").arg(number); }

/// False when the user has stopped the run.
bool BackUp(BackupRun& run, int number) {
    const QString path = Host().Plugin_DocumentFileName(number);
    const auto announce = [&](const QString& caption) {
        run.progress.setCaption(caption.arg(GetFileName(path)));
        return run.progress.report(number - 1, run.count);
    };

    if (!announce("Reading document %1..."))
        return false;
    const auto text = Host().Plugin_DocumentText(number);
    if (!announce("Saving document %1..."))
        return false;
    const Status saved =
        text ? WriteTextFile(run.folder + CopyName(number), path + CrLf + *text) : text.failure();
    if (!saved)
        run.failures += GetFileName(path) + ": " + saved.reason();
    return run.progress.report(number, run.count);
}

void DeleteLeftovers(const BackupRun& run) {
    static const QRegularExpression copyName(R"(\Adocument[0-9]+\.bak\z)");
    QSet<QString> current;
    for (int number = 1; number <= run.count; ++number)
        current += CopyName(number);

    QDir folder(run.folder);
    for (const QString& name : folder.entryList(QDir::Files))
        if (copyName.match(name).hasMatch() && !current.contains(name))
            folder.remove(name);
}

}  // namespace

void AutoBackupDocuments(Progress& progress) {
    const QString folder = AsFolder(Host().Plugin_Parameter());
    const Result<int> count = Host().countDocuments();
    if (folder.isEmpty() || !Succeeded(count))
        return;

    BackupRun run{progress, folder, *count};
    if (run.count > 0)
        QDir().mkpath(run.folder);  // a failure shows when the copies are written

    int number = 1;
    while (number <= run.count && BackUp(run, number))
        ++number;
    if (number > run.count)
        DeleteLeftovers(run);
    if (!run.failures.isEmpty())
        ShowWarning("These documents could not be backed up:" + CrLf + CrLf + run.failures.join(CrLf));
}
