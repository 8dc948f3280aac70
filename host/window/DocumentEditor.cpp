#include "host/window/DocumentEditor.h"

#include "platform/controls/BoxText.h"
#include "platform/controls/Controls.h"

#include <QFontDatabase>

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
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_edited = true; });
}

void DocumentEditor::store() {
    if (std::exchange(m_edited, false))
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
    cursor.insertText(ToBoxText(this, m_source.text()));
    m_agreedRevision = m_source.revision();
    m_edited = false;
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
