#include "host/Document.h"

#include "host/LineMatch.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

QString UsualLineEnd(const LineEndCounts& counts) {
    if (counts.pairs >= counts.feeds && counts.pairs >= counts.returns)
        return CrLf;
    return counts.feeds >= counts.returns ? "\n" : "\r";
}

QString NameOf(QStringView lineEnd) { return lineEnd == CrLf ? "CR LF" : lineEnd == u"\n" ? "LF" : "CR"; }

LineEndKind KindOf(QStringView lineEnd) {
    return lineEnd == CrLf ? LineEndKind::Pair : lineEnd == u"\n" ? LineEndKind::Feed : LineEndKind::Return;
}

/// How many characters the two texts share at their start and at their end, none of them twice, and no CR LF
/// cut apart.
std::pair<qsizetype, qsizetype> SharedEnds(QStringView one, QStringView other) {
    const qsizetype most = std::min(one.size(), other.size());
    qsizetype start = std::mismatch(one.begin(), one.begin() + most, other.begin()).first - one.begin();
    start -= start > 0 && one[start - 1] == u'\r';
    qsizetype end = 0;
    while (end < most - start && one[one.size() - 1 - end] == other[other.size() - 1 - end])
        ++end;
    end -= end > 0 && one[one.size() - end] == u'\n';
    return {start, end};
}

/// Where in `text` one gets from `position` by so many steps, a CR LF being one.
qsizetype Advance(QStringView text, qsizetype position, qsizetype steps) {
    for (; steps > 0 && position < text.size(); --steps)
        position += text.sliced(position).startsWith(CrLf) ? 2 : 1;
    return position;
}

/// The lines of a text whose lines end in CR LF, the last one after the last line end.
std::vector<QStringView> LinesOf(QStringView text) {
    std::vector<QStringView> lines;
    for (qsizetype from = 0;;) {
        const qsizetype end = text.indexOf(CrLf, from);
        if (end < 0) {
            lines.push_back(text.sliced(from));
            return lines;
        }
        lines.push_back(text.sliced(from, end - from));
        from = end + 2;
    }
}

}  // namespace

Result<Document> Document::open(const QString& path) {
    auto bytes = ReadFile(path);
    if (!bytes)
        return bytes.failure();
    Document document(GetFileName(path));
    document.m_path = QFileInfo(path).absoluteFilePath();
    DecodedText decoded = DecodeText(*bytes, CrLf);
    document.m_lineEnd = UsualLineEnd(decoded.lineEnds);
    document.m_ownLineEnds = std::move(decoded.lineEnds.order);
    document.m_tail = std::move(decoded.tail);
    document.m_encoding = decoded.encoding;
    document.m_text = std::move(decoded.text);
    if (!document.m_ownLineEnds.empty()) {
        document.m_readLineEnds = document.m_ownLineEnds;
        document.m_readHash = qHash(document.m_text);
        document.m_readSize = document.m_text.size();
    }
    return document;
}

void Document::restoreLineEnds() {
    // The size is compared first, so that a text that cannot be one of them is not hashed.
    std::optional<size_t> hash;
    const auto same = [&](qsizetype size, size_t wanted) {
        if (size != m_text.size())
            return false;
        hash = hash ? hash : qHash(m_text);
        return *hash == wanted;
    };
    if (!m_readLineEnds.empty() && same(m_readSize, m_readHash)) {
        m_ownLineEnds = m_readLineEnds;
        if (m_newLineEnds == Notice::Due)  // no line is new any more
            m_newLineEnds = Notice::None;
        return;
    }
    for (auto earlier = m_remembered.rbegin(); earlier != m_remembered.rend(); ++earlier)
        if (same(earlier->size, earlier->hash)) {
            m_ownLineEnds = earlier->lineEnds;
            if (m_newLineEnds == Notice::Due && !earlier->hadNewLines)
                m_newLineEnds = Notice::None;
            return;
        }
}

void Document::matchLineEnds(QStringView before, qsizetype start, qsizetype end, QStringView after,
                             qsizetype afterEnd) {
    // The lines that the change touches, whole: from the start of the line where it starts to the end of the
    // line where it ends. The line end after them is the same text in both, and so is every one before.
    const qsizetype lineStart =
        start == 0 ? 0 : std::max<qsizetype>(before.lastIndexOf(CrLf, start - 1) + 2, 0);
    const qsizetype firstLine = before.first(lineStart).count(CrLf);
    const qsizetype beforeNext = before.indexOf(CrLf, end);
    const qsizetype afterNext = after.indexOf(CrLf, afterEnd);
    const bool lastHasEnd = beforeNext >= 0;
    const std::vector<QStringView> old =
        LinesOf(before.sliced(lineStart, (lastHasEnd ? beforeNext : before.size()) - lineStart));
    const std::vector<QStringView> now =
        LinesOf(after.sliced(lineStart, (lastHasEnd ? afterNext : after.size()) - lineStart));

    const auto ends = [&](const std::vector<QStringView>& lines) {
        return std::ssize(lines) - (lastHasEnd ? 0 : 1);
    };
    std::vector<qsizetype> matches = MatchLines(old, now);
    // The last lines end with the same line end, the text after the change, unless a line was found
    // elsewhere.
    if (matches.back() < 0 && std::ranges::find(matches, std::ssize(old) - 1) == matches.end())
        matches.back() = std::ssize(old) - 1;
    std::vector<LineEndKind> kinds;
    kinds.reserve(static_cast<size_t>(ends(now)));
    for (qsizetype line = 0; line < ends(now); ++line) {
        const qsizetype was = matches[static_cast<size_t>(line)];
        if (was >= 0 && was < ends(old)) {
            kinds.push_back(m_ownLineEnds[static_cast<size_t>(firstLine + was)]);
        } else {
            kinds.push_back(KindOf(m_lineEnd));
            m_newLineEnds = m_newLineEnds == Notice::None ? Notice::Due : m_newLineEnds;
        }
    }
    const auto from = m_ownLineEnds.begin() + firstLine;
    m_ownLineEnds.insert(m_ownLineEnds.erase(from, from + ends(old)), kinds.begin(), kinds.end());
}

void Document::changeText(qsizetype start, qsizetype end, QString after, qsizetype afterEnd) {
    ++m_revision;
    if (!m_ownLineEnds.empty()) {
        matchLineEnds(m_text, start, end, after, afterEnd);
        if (std::ranges::all_of(m_ownLineEnds, [&](LineEndKind kind) { return kind == KindOf(m_lineEnd); }))
            m_ownLineEnds = {};
    }
    m_text = std::move(after);
    restoreLineEnds();
}

void Document::setText(QStringView text) {
    m_selection = {};
    if (text == m_text)  // a member that changed nothing changes nothing of the file
        return;
    if (!m_ownLineEnds.empty()) {
        // Each line that is still there keeps its line end. This takes a copy of the new text, but only
        // where lines end in different ways.
        rememberLineEnds();
        QString lines = ToCrLf(text);
        const auto [start, end] = SharedEnds(m_text, lines);
        const qsizetype afterEnd = lines.size() - end;
        changeText(start, m_text.size() - end, std::move(lines), afterEnd);
        return;
    }
    ++m_revision;
    // The new text is written over the old one, unless it lies in it: a large document would be held three
    // times over, and fresh memory costs more than the copy. In the editor the box holds one more copy of
    // its own.
    const QStringView old = m_text;
    if (text.isEmpty() || text.data() < old.data() || text.data() >= old.data() + old.size())
        AssignWithLineEnds(m_text, text, CrLf);
    else
        m_text = ToCrLf(text);
    restoreLineEnds();
}

void Document::replace(Selection replaced, QStringView text) {
    qsizetype start = std::clamp<qsizetype>(replaced.start, 0, m_text.size());
    qsizetype end = std::clamp<qsizetype>(start + replaced.length, start, m_text.size());
    QString lines = ToCrLf(text);
    // A CR LF is not cut apart: what is replaced takes all of it.
    if (start > 0 && start < m_text.size() && m_text[start - 1] == u'\r' && m_text[start] == u'\n')
        lines.prepend(m_text[--start]);
    if (end > 0 && end < m_text.size() && m_text[end - 1] == u'\r' && m_text[end] == u'\n')
        lines.append(m_text[end++]);
    // A line end typed at the end of a line starts a new line after it, and one taken away there ends the
    // line that follows: the line where the caret was keeps its own.
    const auto startsWithLineEnd = [](QStringView part) { return part.isEmpty() || part.startsWith(CrLf); };
    const QStringView removed = QStringView(m_text).sliced(start, end - start);
    if ((!removed.isEmpty() || !lines.isEmpty()) && startsWithLineEnd(removed) && startsWithLineEnd(lines) &&
        QStringView(m_text).sliced(start).startsWith(CrLf) &&
        QStringView(m_text).sliced(end).startsWith(CrLf)) {
        if (!lines.isEmpty())
            lines = lines.sliced(2) + CrLf;
        start += 2;
        end += 2;
    }
    if (lines.isEmpty() && start == end)
        return;
    if (m_ownLineEnds.empty()) {
        ++m_revision;
        m_text.replace(start, end - start, lines);
        restoreLineEnds();
        select(m_selection);
        return;
    }
    QString after = m_text;
    after.replace(start, end - start, lines);
    changeText(start, end, std::move(after), start + lines.size());
    select(m_selection);
}

void Document::rememberLineEnds() {
    if (m_ownLineEnds.empty())
        return;
    const Remembered now{m_text.size(), qHash(m_text), m_ownLineEnds, m_newLineEnds != Notice::None};
    std::erase_if(m_remembered, [&](const Remembered& earlier) {
        return earlier.size == now.size && earlier.hash == now.hash;
    });
    if (m_remembered.size() == RememberedTexts)
        m_remembered.erase(m_remembered.begin());
    m_remembered.push_back(now);
}

void Document::select(Selection selection) {
    m_selection.start = std::clamp<qsizetype>(selection.start, 0, m_text.size());
    m_selection.length = std::clamp<qsizetype>(selection.length, 0, m_text.size() - m_selection.start);
}

void Document::selectInLines(Selection selection) {
    const qsizetype start = Advance(m_text, 0, selection.start);
    select({start, Advance(m_text, start, selection.length) - start});
}

Selection Document::selectionInLines() const {
    const auto steps = [](QStringView text) { return text.size() - text.count(CrLf); };
    return {steps(QStringView(m_text).first(m_selection.start)), steps(selectedText())};
}

void Document::selectInFile(Selection selection) {
    if (m_ownLineEnds.empty()) {
        m_lineEnd == CrLf ? select(selection) : selectInLines(selection);
        return;
    }
    // Each line end counts as many characters as it has in the file.
    const auto position = [&](qsizetype characters) {
        qsizetype at = 0;
        size_t line = 0;
        while (characters > 0 && at < m_text.size()) {
            if (!QStringView(m_text).sliced(at).startsWith(CrLf)) {
                ++at;
                --characters;
                continue;
            }
            const qsizetype inFile =
                line < m_ownLineEnds.size() && m_ownLineEnds[line] != LineEndKind::Pair ? 1 : 2;
            at += characters >= inFile ? 2 : 1;  // within a CR LF, between its two characters
            characters -= inFile;
            ++line;
        }
        return at;
    };
    const qsizetype start = position(selection.start);
    select({start, position(selection.start + selection.length) - start});
}

void Document::replaceSelection(const QString& text) {
    rememberLineEnds();
    const quint64 revision = m_revision;
    const qsizetype end = m_selection.start + m_selection.length;
    const qsizetype after = m_text.size() - end;
    replace(m_selection, text);
    if (m_revision != revision)
        m_selection = {m_text.size() - after, 0};
}

// Lines that end in different ways are rare enough to be encoded in one piece, their line ends put back
// first.
QByteArray Document::bytes() const {
    QByteArray bytes = m_ownLineEnds.empty()
                           ? EncodeText(m_text, m_encoding, m_lineEnd)
                           : EncodeText(WithLineEnds(m_text, m_ownLineEnds, m_lineEnd), m_encoding);
    return bytes.append(m_tail);
}

bool Document::writeBytes(const std::function<bool(QByteArrayView)>& write) const {
    const bool written = m_ownLineEnds.empty()
                             ? EncodeText(m_text, m_encoding, m_lineEnd, write)
                             : write(EncodeText(WithLineEnds(m_text, m_ownLineEnds, m_lineEnd), m_encoding));
    return written && (m_tail.isEmpty() || write(m_tail));
}

Status Document::saveAs(const QString& path) {
    Status saved = WriteFile(path, bytes());
    if (saved) {
        m_path = QFileInfo(path).absoluteFilePath();
        m_name = GetFileName(m_path);
        if (m_encoding == Encoding::Ansi && !ToAnsi(m_text))
            m_encoding = Encoding::Utf8WithMark;
        if (m_newLineEnds == Notice::Due)
            m_newLineEnds = Notice::Given;
    }
    return saved;
}

QString Document::changeOfForm(const QString& name) const {
    QStringList changes;
    if (m_encoding == Encoding::Ansi && !ToAnsi(m_text))
        changes << QString("%1 now holds characters that Windows-1252 cannot hold, so it was saved as UTF-8.")
                       .arg(name);
    if (m_newLineEnds == Notice::Due)
        changes << QString("The lines of %1 end in different ways; each keeps its own, and the new ones end "
                           "with %2.")
                       .arg(name, NameOf(m_lineEnd));
    return changes.join(u"  ");
}
