/*
 * Turns the program's arguments into a CommandLine, or into a Failure that carries the message for
 * the user. The values are copied first, then one mode is chosen, and the combinations of options
 * are checked against that mode, so the mode has to be settled before the checks.
 */
#include "host/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

const char* const Usage = R"(hexlume [FILE...]                        the editor
hexlume --list                           the members: identifier, name, category, version
hexlume --member ID [OPTIONS] [FILE...]  one member, without the editor window

  --config DIR           where all per-user state lives
  --project FILE         the current project
  --connection NAME      the current data connection
  --parameter TEXT       the member's parameter
  --select START:LENGTH  the selection in the last file, in characters from 0
  --new-document         start the member as the new-document menu does
  --yes                  answer every question with Yes

With --member the files are the open documents, the last being the current one. They are never
changed: afterwards the current document goes to standard output.
Exit status: what the member returned, 0 for True and 1 for False. Most members return True also when
a question is answered No or the wizard is cancelled; a start that is refused, or that could not run,
gives 1. A wrong command line gives 2, and SIGINT, SIGTERM or SIGHUP 128 plus the signal's number: long
work stops at its next step, keeping what it finished, as on a cancel.
)";

Result<CommandLine> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* flag : {"help", "list", "new-document", "yes"})
        parser.addOption(QCommandLineOption(flag));
    // The third element names the option's value; without it Qt would take the option for a plain
    // flag and its value for a file.
    for (const char* option : {"member", "config", "project", "connection", "parameter", "select"})
        parser.addOption({option, {}, "value"});
    // Unlike process(), parse() returns on an error instead of ending the program, which leaves
    // the message to the caller.
    if (!parser.parse(arguments))
        return Failure{parser.errorText()};

    CommandLine line{.member = parser.value("member"),
                     .files = parser.positionalArguments(),
                     .config = parser.value("config"),
                     .project = parser.value("project"),
                     .connection = parser.value("connection"),
                     .parameter = parser.value("parameter"),
                     .newDocument = parser.isSet("new-document"),
                     .yes = parser.isSet("yes")};
    using enum CommandLine::Mode;
    // The first match wins: --help goes before --list, and --list before --member. An option
    // counts when it is present, even if its value is empty.
    line.mode = parser.isSet("help")     ? Help
                : parser.isSet("list")   ? List
                : parser.isSet("member") ? Member
                                         : Editor;

    if (line.mode == List && (parser.isSet("member") || !line.files.isEmpty()))
        return Failure{"--list takes no member and no files."};
    // This holds for the help mode too: "--help --yes" fails here, although --help alone is fine.
    for (const QString option : {"parameter", "new-document", "yes"})
        if (line.mode != Member && parser.isSet(option))
            return Failure{"--" + option + " goes with --member."};
    if (parser.isSet("select")) {
        // Nine digits at most keep each number within 999999999, which fits an int, so toInt()
        // cannot overflow. "5:10" gives start 5 and length 10, while "5" and "-1:3" do not match.
        const auto numbers = QRegularExpression(R"(^(\d{1,9}):(\d{1,9})$)").match(parser.value("select"));
        if (!numbers.hasMatch() || line.files.isEmpty())
            return Failure{"--select takes START:LENGTH, and needs a file."};
        line.selection = {numbers.captured(1).toInt(), numbers.captured(2).toInt()};
    }
    return line;
}
