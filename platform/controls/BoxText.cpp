#include "platform/controls/BoxText.h"

#include "platform/utility/Text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVariant>

#include <algorithm>

namespace {

constexpr char16_t EndBlocks[] = {QChar::ParagraphSeparator, u'\uFDD0', u'\uFDD1'};
// On the box's QTextDocument: the characters that the box shows in place of others, and those others, each
// at the same place in its list.
constexpr char ShownProperty[] = "standIns";
constexpr char StandsForProperty[] = "standInsFor";

bool EndsBlock(QChar character) {
    return std::ranges::find(EndBlocks, character.unicode()) != std::end(EndBlocks);
}

/// Which character the box shows for which. An entry is never changed or taken away, so that what the box
/// can undo is read back alike; a stand-in that is itself in a text is given one of its own.
struct StandIns {
    QString shown;
    QString standsFor;

    static StandIns of(const QPlainTextEdit* box) {
        return {box->document()->property(ShownProperty).toString(),
                box->document()->property(StandsForProperty).toString()};
    }
    void keep(QPlainTextEdit* box) const {
        box->document()->setProperty(ShownProperty, shown);
        box->document()->setProperty(StandsForProperty, standsFor);
    }

    /// Whether the character cannot be shown as itself.
    bool needsOne(QChar character) const { return EndsBlock(character) || shown.contains(character); }

    /// Characters that no text exchanges come first: the other noncharacters of Arabic Presentation Forms-A,
    /// then the private use area from its top down; none that the box or the text holds.
    void add(QChar character, QStringView text, QStringView held) {
        const auto unused = [&](char16_t code) {
            const QChar candidate(code);
            return !shown.contains(candidate) && !standsFor.contains(candidate) &&
                   !text.contains(candidate) && !held.contains(candidate);
        };
        const auto take = [&](char16_t first, char16_t last, int step) {
            for (int code = first; code != last + step; code += step)
                if (unused(char16_t(code))) {
                    shown += QChar(char16_t(code));
                    standsFor += character;
                    return true;
                }
            return false;
        };
        if (!take(u'\uFDD2', u'\uFDEF', 1))
            take(u'\uF8FE', u'\uE000', -1);
    }
};

class LineEndTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (!key || !key->matches(QKeySequence::InsertLineSeparator))
            return false;
        static_cast<QPlainTextEdit*>(watched)->insertPlainText("\n");
        return true;
    }
};

}  // namespace

QString ToBoxText(QPlainTextEdit* box, QStringView text) {
    QString shown = WithLineEnds(text, u"\n");
    StandIns standIns = StandIns::of(box);
    if (std::ranges::none_of(shown, [&](QChar character) { return standIns.needsOne(character); }))
        return shown;
    const QString held = box->document()->toRawText();
    for (const QChar character : QString(shown))
        if (standIns.needsOne(character) && !standIns.standsFor.contains(character))
            standIns.add(character, shown, held);
    standIns.keep(box);
    for (QChar& character : shown)
        if (const qsizetype index = standIns.standsFor.indexOf(character); index >= 0)
            character = standIns.shown[index];
    return shown;
}

QString FromBoxText(const QPlainTextEdit* box, QStringView lineEnd) {
    // toPlainText would turn no-break spaces into spaces.
    return FromBoxText(box, box->document()->toRawText(), lineEnd);
}

QString FromBoxText(const QPlainTextEdit* box, QString text, QStringView lineEnd) {
    const StandIns standIns = StandIns::of(box);
    for (QChar& character : text) {
        if (character == QChar::ParagraphSeparator)
            character = u'\n';
        else if (const qsizetype index = standIns.shown.isEmpty() ? -1 : standIns.shown.indexOf(character);
                 index >= 0)
            character = standIns.standsFor[index];
    }
    return WithLineEnds(text, lineEnd);
}

void TypeLineEndsOnly(QPlainTextEdit* box) { box->installEventFilter(new LineEndTyping(box)); }

QMimeData* PlainTextBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(FromBoxText(this, textCursor().selectedText(), u"\n"));
    return data;
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertPlainText(ToBoxText(this, source->text()));
}
