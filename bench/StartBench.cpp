/*
 * Times whole processes from their start to the first painted dialog, ours against a bare one.
 */
#include "bench/Targets.h"
#include "tests/support/Programs.h"

#include <QProcess>

namespace {

Timed UntilFirstPaint(const char* program, const QStringList& arguments) {
    return [program, arguments](benchmark::State& state) {
        const QString folder = QCoreApplication::applicationDirPath() + u'/';
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The preloaded library ends the process with status 0 once a dialog has been painted, so
        // a normal exit marks the moment to be timed.
        environment.insert("LD_PRELOAD", folder + "../lib/libExitAtFirstPaint.so");
        for (auto _ : state) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(folder + program, arguments);
            // waitForFinished gives up after 30 seconds by default, which catches a program that
            // never paints a dialog.
            if (!process.waitForFinished() || process.exitCode() != 0) {
                state.SkipWithError("the program showed no dialog");
                break;
            }
        }
    };
}

const Ratio start("Start to the Table wizard's first page / a bare Qt dialog", 2,
                  UntilFirstPaint("hexlume",
                                  {"--member", "TableWizard", SourceFile("samples/site/index.html")}),
                  UntilFirstPaint("bare-dialog", {}));

}  // namespace
