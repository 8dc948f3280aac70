#include "host/Document.h"

#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"

#include <QFileInfo>

#include <algorithm>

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

void Document::restoreReadLineEnds() {
    // The size is compared first, so that a text that cannot be the one read is not hashed.
    if (m_readLineEnds.empty() || m_text.size() != m_readSize || qHash(m_text) != m_readHash)
        return;
    m_ownLineEnds = m_readLineEnds;
    if (m_newLineEnds == Notice::Due)  // no line is new any more
        m_newLineEnds = Notice::None;
}

void Document::spliceLineEnds(qsizetype keptBefore, qsizetype keptAfter, qsizetype added) {
    std::vector<LineEndKind>& kinds = m_ownLineEnds;
    const auto total = std::ssize(kinds);
    keptBefore = std::clamp<qsizetype>(keptBefore, 0, total);
    keptAfter = std::clamp<qsizetype>(keptAfter, 0, total - keptBefore);
    kinds.erase(kinds.begin() + keptBefore, kinds.end() - keptAfter);
    kinds.insert(kinds.begin() + keptBefore, static_cast<size_t>(std::max<qsizetype>(added, 0)),
                 KindOf(m_lineEnd));
    if (added > 0 && m_newLineEnds == Notice::None)
        m_newLineEnds = Notice::Due;
    if (std::ranges::all_of(kinds, [&](LineEndKind kind) { return kind == KindOf(m_lineEnd); }))
        kinds = {};
}

void Document::setText(QStringView text) {
    m_selection = {};
    if (text == m_text)  // a member that changed nothing changes nothing of the file
        return;
    ++m_revision;
    if (!m_ownLineEnds.empty()) {
        // Each line keeps its line end where the text around it stays the same. This takes a copy of the
        // new text, but only where lines end in different ways.
        QString lines = ToCrLf(text);
        const auto [start, end] = SharedEnds(m_text, lines);
        const qsizetype keptBefore = QStringView(m_text).first(start).count(CrLf);
        const qsizetype keptAfter = QStringView(m_text).last(end).count(CrLf);
        spliceLineEnds(keptBefore, keptAfter, lines.count(CrLf) - keptBefore - keptAfter);
        m_text = std::move(lines);
    } else {
        // The new text is written over the old one, unless it lies in it: a large document would be held
        // three times over, and fresh memory costs more than the copy. In the editor the box holds one more
        // copy of its own.
        const QStringView old = m_text;
        if (text.isEmpty() || text.data() < old.data() || text.data() >= old.data() + old.size())
            AssignWithLineEnds(m_text, text, CrLf);
        else
            m_text = ToCrLf(text);
    }
    restoreReadLineEnds();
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
    m_lineEnd == CrLf ? select(selection) : selectInLines(selection);
}

void Document::replaceSelection(const QString& text) {
    const QString lines = ToCrLf(text);
    if (lines.isEmpty() && m_selection.length == 0)
        return;
    ++m_revision;
    if (!m_ownLineEnds.empty()) {
        const QStringView old = m_text;
        spliceLineEnds(old.first(m_selection.start).count(CrLf),
                       old.sliced(m_selection.start + m_selection.length).count(CrLf), lines.count(CrLf));
    }
    m_text.replace(m_selection.start, m_selection.length, lines);
    m_selection = {m_selection.start + lines.size(), 0};
    restoreReadLineEnds();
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
