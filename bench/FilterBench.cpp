#include "bench/Targets.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"
#include "filters/RtfScanner.h"
#include "host/Document.h"
#include "host/SpecialCharacters.h"
#include "platform/utility/Files.h"
#include "platform/utility/Text.h"
#include "tests/support/Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cmath>

namespace {

constexpr qsizetype FullSize = 8'000'000;

using Input = std::function<QString(qsizetype size)>;
using Filter = void (*)(const QString&);

/// Lines of a sample in random order, so that the processor cannot learn the text by heart.
QString ShuffledLines(const QStringList& lines, qsizetype size) {
    QRandomGenerator random(1);
    QString text;
    while (text.size() < size)
        text += lines[random.bounded(lines.size())] + CrLf;
    return text;
}

QString Page(qsizetype size) {
    return ShuffledLines(
        {R"(  <div class="note"><p>The gates open again on <b>Saturday</b>, at ten.</p></div>)",
         R"(    <p>Over the winter we have rebuilt the glasshouse and planted the tulips.)",
         R"(       Write to <a href="mailto:garden@example.com" title="Write">us</a>  today.)",
         R"(  <ul><li>Monday to Friday <li>Weekends &amp; <i>holidays</i></ul>)",
         R"(  <table border=1><tr><td align="right">3.50</td><td>Adults</td></tr></table>)",
         R"(  <!-- Prices change in April --> <img src="images/gate.jpg" alt="The gate">)",
         R"(  <script>if (a < b) show("the gate");</script>)", ""},
        size);
}

QString Letter(qsizetype size) {
    const QString sample = ReadTextFile(SourceFile("samples/letter.rtf")).valueOr({});
    const qsizetype body = sample.indexOf("\\pard");
    return sample.first(body) + ShuffledLines(sample.sliced(body).trimmed().chopped(1).split(CrLf), size) +
           u'}';
}

/// `start`, then each of the parts repeated to fill its share of the size.
Input Repeating(const QString& start, const QStringList& parts) {
    return [start, parts](qsizetype size) {
        QString text = start;
        for (const QString& part : parts)
            text += part.repeated(size / parts.size() / part.size());
        return text;
    };
}

void Simplify(const QString& text) { benchmark::DoNotOptimize(text.simplified()); }

void Compress(const QString& page) { benchmark::DoNotOptimize(CompressHtml(page)); }

void Beautify(const QString& page) {
    static const auto tags = TagDefinitions::load(SourceFile("host/data/config/syntax.dat"));
    benchmark::DoNotOptimize(BeautifyHtml(page, *tags));
}

void Convert(const QString& rtf) {
    benchmark::DoNotOptimize(RtfToHtml(
        rtf, {.translate = TranslateSpecialCharacter, .mayContinue = [](const QString&) { return true; }}));
}

/// The page read into a document, with its lines ending in turn in CR LF, LF and CR or all in LF, and the
/// filter's text handed back to it whole, as a member does: where lines end in different ways, each line
/// is matched to its old one.
template <QString (*filter)(const QString&), bool mixed>
void HandBack(const QString& page) {
    static const TempFolder folder;
    static QHash<qsizetype, QString> files;
    QString& path = files[page.size()];
    if (path.isEmpty()) {
        static const QString ends[] = {CrLf, "\n", "\r"};
        QString text;
        qsizetype line = 0;
        for (const QStringView each : QStringView(page).split(CrLf))
            text += each.toString() + (mixed ? ends[line++ % std::size(ends)] : QString("\n"));
        path = folder.write(QString("page%1.html").arg(page.size()), text.toUtf8());
    }
    Document document = *Document::open(path);
    document.setText(filter(document.text()));
    benchmark::DoNotOptimize(document.bytes());
}
QString Beautified(const QString& page) {
    static const auto tags = TagDefinitions::load(SourceFile("host/data/config/syntax.dat"));
    return BeautifyHtml(page, *tags).value_or(QString());
}
QString Compressed(const QString& page) { return CompressHtml(page).value_or(QString()); }

Timed Run(Filter filter, const Input& input, qsizetype size = FullSize) {
    return [=](benchmark::State& state) {
        const QString text = input(size);
        for (auto _ : state)
            filter(text);
    };
}

Ratio TenTimes(const std::string& what, Filter filter, const Input& input) {
    constexpr qsizetype Size = 20'000;
    return {"Filters: ten times " + what, 13, Run(filter, input, 10 * Size), Run(filter, input, Size)};
}

// Whole runs of the program against those that people use instead, on real documents. bench/run installs
// them, and unpacks the documentation of nodejs into the build folder.

/// The build folder holds the benchmarks' folder.
QString NodeDocumentation() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           "/../unpacked/nodejs-doc/usr/share/doc/nodejs/api") +
           u'/';
}
constexpr qsizetype NodePageSize = 8'400'000;

/// Ours stands beside the benchmarks; the others are found on the PATH.
QString ProgramPath(const QString& name) {
    const QString ours = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    return ours.isEmpty() ? name : ours;
}

/// The whole documentation on one page, followed by as many of its single pages as reach the size.
/// Empty when the documentation is not unpacked.
QString NodePage() {
    static const TempFolder folder;
    static const QString path = [] {
        const QDir pages(NodeDocumentation());
        QByteArray page = ReadFile(pages.filePath("all.html")).valueOr({});
        for (const QString& name : pages.entryList({"*.html"}, QDir::Files, QDir::Name))
            if (!page.isEmpty() && page.size() < NodePageSize && name != "all.html" && name != "index.html")
                page += ReadFile(pages.filePath(name)).valueOr({});
        return page.isEmpty() ? QString() : folder.write("node.html", page);
    }();
    return path;
}

/// Four long chapters of it, in RTF as pandoc writes it.
QString NodeLetter() {
    static const TempFolder folder;
    static const QString path = [] {
        QStringList arguments{"--standalone", "--from=html", "--to=rtf", "--output", folder.path("node.rtf")};
        for (const char* chapter : {"fs", "http", "crypto", "stream"})
            arguments << NodeDocumentation() + chapter + ".html";
        QProcess pandoc;
        pandoc.setStandardErrorFile(QProcess::nullDevice());  // it cannot show the pictures
        pandoc.start("pandoc", arguments);
        const bool made = pandoc.waitForFinished(PatienceMilliseconds) && pandoc.exitCode() == 0;
        return made ? folder.path("node.rtf") : QString();
    }();
    return path;
}

/// Runs a program to its end with no display, as from a script, its output going nowhere. `status` is the
/// greatest exit status that counts as success.
bool RunToEnd(QProcess& program, const QString& name, const QStringList& arguments, int status = 0) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(ProgramPath(name), arguments);
    return program.waitForFinished(PatienceMilliseconds) && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() <= status;
}

/// `file` gives the document that the arguments end with.
Timed WholeRuns(const QString& name, const QStringList& arguments, const std::function<QString()>& file,
                int status = 0) {
    return [=](benchmark::State& state) {
        const QString path = file();
        if (path.isEmpty()) {
            state.SkipWithError("No document: bench/run unpacks the pages of nodejs and installs pandoc");
            return;
        }
        for (auto _ : state) {
            QProcess program;
            if (!RunToEnd(program, name, arguments + QStringList{path}, status)) {
                state.SkipWithError(qPrintable(name + " did not run: bench/run installs it"));
                break;
            }
        }
    };
}

/// In bytes, as GNU time reports it.
double PeakMemoryOfCompress(const QString& file) {
    QProcess program;
    if (file.isEmpty() ||
        !RunToEnd(program, "time",
                  {"--format=%M", ProgramPath("hexlume"), "--member", "Compress", "--yes", file}))
        return NAN;
    return 1024 * program.readAllStandardError().trimmed().split('\n').last().toDouble();
}

double MemoryPerByte() {
    const TempFolder folder;
    const double extra =
        PeakMemoryOfCompress(NodePage()) - PeakMemoryOfCompress(folder.write("empty.html", {}));
    return extra / static_cast<double>(QFileInfo(NodePage()).size());
}

const Ratio speeds[] = {
    {"Filters: Compress / simplified, 8 MB", 3, Run(Compress, Page), Run(Simplify, Page)},
    {"Filters: Beautify / simplified, 8 MB", 5, Run(Beautify, Page), Run(Simplify, Page)},
    {"Filters: RTF to HTML / simplified, 8 MB", 8, Run(Convert, Letter), Run(Simplify, Letter)},
};

const Ratio handedBack[] = {
    {"Filters: Beautify handed back to a document, mixed line ends / LF only, 8 MB", 4,
     Run(HandBack<Beautified, true>, Page), Run(HandBack<Beautified, false>, Page)},
    {"Filters: Compress handed back to a document, mixed line ends / LF only, 8 MB", 4,
     Run(HandBack<Compressed, true>, Page), Run(HandBack<Compressed, false>, Page)},
};

const Ratio growth[] = {
    TenTimes("the page handed back to a document with mixed line ends, Beautify", HandBack<Beautified, true>,
             Page),
    TenTimes("the page handed back to a document with mixed line ends, Compress", HandBack<Compressed, true>,
             Page),
    TenTimes("the page, Compress", Compress, Page),
    TenTimes("the page, Beautify", Beautify, Page),
    TenTimes("the letter, RTF to HTML", Convert, Letter),
    TenTimes("the unclosed blocks and quotes, Compress", Compress, Repeating("<a b='", {"<a <% <? b=\">"})),
    TenTimes("the stray \"<\", Compress", Compress, Repeating("", {"< ", "<pre></pr"})),
    TenTimes("the nesting, Beautify", Beautify, Repeating("", {"<div>", " \r\n", "</div>"})),
    TenTimes("the nesting, RTF to HTML", Convert, Repeating("{\\pard", {"{\\b", "\\cf0"})),
    TenTimes("the reopened tags, RTF to HTML", Convert, Repeating("{\\pard", {"{\\qc", "\\plain"})),
    TenTimes("the font name, RTF to HTML", Convert,
             Repeating("{{\\fonttbl\\f1 ", {"name", "\\pard\\f1\\f0"})),
};

// With its peak of memory, of which each copy of the text as a QString takes twice the size of the file.
const Target memory("Filters: memory of a whole Compress run / the file's size, 8.8 MB nodejs page", 6,
                    MemoryPerByte);

const Ratio peers[] = {
    {"Filters, whole runs: Compress / minify, 8.8 MB nodejs page", 0.7,
     WholeRuns("hexlume", {"--member", "Compress", "--yes"}, NodePage),
     WholeRuns("minify", {"--type", "html"}, NodePage)},
    {"Filters, whole runs: Beautify / tidy, 8.8 MB nodejs page", 1,
     WholeRuns("hexlume", {"--member", "Beautify"}, NodePage),
     WholeRuns("tidy", {"-quiet", "-indent"}, NodePage, 1)},  // 1: it found something to warn of
    {"Filters, whole runs: RTF to HTML / unrtf, 1.8 MB letter", 1,
     WholeRuns("hexlume", {"--member", "RTF2HTML", "--parameter"}, NodeLetter),
     WholeRuns("unrtf", {"--nopict", "--html"}, NodeLetter)},
};

}  // namespace
