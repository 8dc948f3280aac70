#include "bench/Targets.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"
#include "filters/RtfScanner.h"
#include "host/SpecialCharacters.h"
#include "platform/utility/Files.h"
#include "platform/utility/Text.h"
#include "tests/support/Programs.h"

#include <QProcess>
#include <QRandomGenerator>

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

/// In bytes, as GNU time reports it.
double PeakMemoryOfCompress(const QString& file) {
    QProcess program;
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start("time", {"--format=%M", QCoreApplication::applicationDirPath() + "/hexlume", "--member",
                           "Compress", "--yes", file});
    if (!program.waitForFinished() || program.exitCode() != 0)
        return NAN;
    return 1024 * program.readAllStandardError().trimmed().split('\n').last().toDouble();
}

double MemoryPerByte() {
    const TempFolder folder;
    const QByteArray page = WithLineEnds(Page(FullSize), u"\n").toUtf8();
    const double extra = PeakMemoryOfCompress(folder.write("large.html", page)) -
                         PeakMemoryOfCompress(folder.write("empty.html", {}));
    return extra / static_cast<double>(page.size());
}

const Ratio speeds[] = {
    {"Filters: Compress / simplified, 8 MB", 3, Run(Compress, Page), Run(Simplify, Page)},
    {"Filters: Beautify / simplified, 8 MB", 5, Run(Beautify, Page), Run(Simplify, Page)},
    {"Filters: RTF to HTML / simplified, 8 MB", 8, Run(Convert, Letter), Run(Simplify, Letter)},
};

const Ratio growth[] = {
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

const Target memory("Filters: memory of a whole Compress run / the file's size", 12, MemoryPerByte);

}  // namespace
