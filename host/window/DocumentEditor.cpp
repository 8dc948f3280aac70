#include "host/window/DocumentEditor.h"

#include "platform/controls/BoxText.h"
#include "platform/controls/Controls.h"

#include <QFontDatabase>
#include <QTextBlock>

namespace {
constexpr int TabStopCharacters = 4;
}

DocumentEditor::DocumentEditor(Document& source) : m_source(source), m_agreedRevision(source.revision()) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setTabStopDistance(CharactersWide(this, TabStopCharacters));
    setLineWrapMode(NoWrap);
    setFrameShape(NoFrame);
    TypeLineEndsOnly(this);
    SetMemoText(this, source.text());
    showSelection();
    document()->setModified(source.isUnsaved());
    connect(document(), &QTextDocument::contentsChange, this, &DocumentEditor::tell);
}

void DocumentEditor::tell(int position, int removed, int added) {
    if (m_refreshing)
        return;
    // The box counts a line end as one character, the document as two. A change that reaches the end of
    // the box may count its last block's end too, which the text does not have.
    const QStringView text = m_source.text();
    const qsizetype start =
        std::min<qsizetype>(position + document()->findBlock(position).blockNumber(), text.size());
    qsizetype end = start;
    for (int step = 0; step < removed && end < text.size(); ++step)
        end += text.sliced(end).startsWith(CrLf) ? 2 : 1;
    QTextCursor cursor(document());
    const int last = document()->characterCount() - 1;
    cursor.setPosition(std::min(position, last));
    cursor.setPosition(std::min(position + added, last), QTextCursor::KeepAnchor);
    const QString inserted = FromBoxText(this, cursor.selectedText(), CrLf);
    const QStringView replaced = text.sliced(start, end - start);
    if (inserted == replaced)  // only the look of the text changed
        return;
    // A change that takes or gives a line end can be undone; then each line takes back its own.
    if (replaced.contains(CrLf) || inserted.contains(CrLf))
        m_source.rememberLineEnds();
    m_source.replace({start, end - start}, inserted);
    m_agreedRevision = m_source.revision();
}

void DocumentEditor::store() {
    // The document hears of each change as it is made, so it holds the box's text; were they ever to differ,
    // the box's text is taken whole.
    if (m_source.text().size() != document()->characterCount() - 1 + document()->blockCount() - 1)
        m_source.setText(FromBoxText(this, CrLf));
    m_agreedRevision = m_source.revision();
    const QTextCursor cursor = textCursor();
    m_source.selectInLines({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()});
}

void DocumentEditor::refresh() {
    if (m_source.revision() == m_agreedRevision)
        return;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    m_refreshing = true;
    cursor.insertText(ToBoxText(this, m_source.text()));
    m_refreshing = false;
    m_agreedRevision = m_source.revision();
    showSelection();
}

void DocumentEditor::showSelection() {
    const Selection selection = m_source.selectionInLines();
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(selection.start));
    cursor.setPosition(static_cast<int>(selection.start + selection.length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

Status DocumentEditor::saveAs(const QString& path) {
    store();
    Status saved = m_source.saveAs(path);
    if (saved)
        document()->setModified(false);
    return saved;
}
