#include "wizards/text/ListHtml.h"

#include "core/StartTag.h"
#include "platform/utility/FindFirstOf.h"
#include "platform/utility/Text.h"

#include <algorithm>

namespace {

/// The first CR LF from `from` on, or `end` when there is none. A lone CR or LF is part of a line.
const char16_t* FindCrLf(const char16_t* from, const char16_t* end) {
    for (;; ++from) {
        from = FindFirstOf(from, end, u'\r');
        if (from == end || (from + 1 != end && from[1] == u'\n'))
            return from;
    }
}

const char* TagName(ListKind kind) {
    switch (kind) {
    case ListKind::Unordered: return "UL";
    case ListKind::Ordered: return "OL";
    case ListKind::Definition: return "DL";
    }
    return "UL";
}

}  // namespace

QString BuildListHtml(QStringView data, const ListChoices& choices) {
    const bool areTerms = choices.kind == ListKind::Definition;
    const QStringView before = areTerms ? u"<DT>" : u"<LI>";
    const QStringView after = areTerms ? u"\r\n<DD>\r\n" : u"\r\n";

    QString start;
    QString end;
    if (choices.enclose) {
        const char* name = TagName(choices.kind);
        StartTag list(name);
        if (choices.kind != ListKind::Definition)
            list.quoted("TYPE", choices.type);
        if (choices.kind == ListKind::Ordered)
            list.bare("START", choices.start);
        start = list.text() + CrLf;
        end = QString("</%1>\r\n").arg(name);
    }

    // Room for the most that the list can need, so that it is written once and never moved: each item
    // but the last takes at least three characters of `data`, one of its own and a CR LF.
    data = TrimView(data);
    const qsizetype mostItems = (data.size() + 2) / 3;
    QString html(start.size() + data.size() + mostItems * (before.size() + after.size()) + end.size(),
                 Qt::Uninitialized);
    QChar* at = std::ranges::copy(start, html.data()).out;
    const char16_t* const dataEnd = data.utf16() + data.size();
    for (const char16_t* line = data.utf16(); line != dataEnd;) {
        const char16_t* const lineEnd = FindCrLf(line, dataEnd);
        if (lineEnd != line) {
            at = std::ranges::copy(before, at).out;
            at = std::ranges::copy(QStringView(line, lineEnd), at).out;
            at = std::ranges::copy(after, at).out;
        }
        line = lineEnd == dataEnd ? dataEnd : lineEnd + 2;
    }
    at = std::ranges::copy(end, at).out;
    html.truncate(at - html.constData());
    html.squeeze();  // which gives back the room that was not used, in place
    return html;
}
