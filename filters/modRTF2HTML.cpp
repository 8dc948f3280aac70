/*
 * Reads the file that the host's parameter names, converts it from RTF to HTML and puts the page
 * into the current document. The document is touched last, so a failure in reading or converting
 * leaves its text as it was.
 */
#include "filters/modRTF2HTML.h"

#include "core/Messages.h"
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "filters/FilteredDocument.h"
#include "filters/RtfScanner.h"
#include "platform/utility/Files.h"

void ConvertRtfToHtml(Progress& progress) {
    const QString path = Host().Plugin_Parameter();
    const auto rtf = ReadTextFile(path);
    if (!Succeeded(rtf))
        return;

    const RtfSurroundings surroundings{
        .fallbackTitle = path,
        .translate = [](int code) { return Host().Plugin_TranslateSpecialCharacter(code); },
        .mayContinue = [](const QString& question) { return AskYesNo(question, Question::Warning); },
        .report = std::bind_front(&Progress::report, &progress),
    };
    const auto conversion = RtfToHtml(*rtf, surroundings);
    if (!Succeeded(conversion))
        return;
    // There are two layers here: the check above catches a failed conversion, while an empty
    // optional is a conversion that succeeded without a page, and then nothing is replaced.
    if (const std::optional<QString>& page = *conversion)
        FilteredDocument::replace(*page);
}
