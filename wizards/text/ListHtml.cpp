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

/// Calls `found` for each line of `data` that is not empty.
template <class Found>
void ForEachItem(QStringView data, Found found) {
    data = TrimView(data);
    const char16_t* const end = data.utf16() + data.size();
    for (const char16_t* line = data.utf16(); line != end;) {
        const char16_t* const lineEnd = FindCrLf(line, end);
        if (lineEnd != line)
            found(QStringView(line, lineEnd));
        line = lineEnd == end ? end : lineEnd + 2;
    }
}

}  // namespace

QString BuildListHtml(QStringView data, const ListChoices& choices) {
    const bool areTerms = choices.kind == ListKind::Definition;
    const QStringView before = areTerms ? u"<DT>" : u"<LI>";
    const QStringView after = areTerms ? u"\r\n<DD>\r\n" : u"\r\n";

    QString start;
    QString end;
    if (choices.enclose) {
        constexpr const char* Names[] = {"UL", "OL", "DL"};
        const char* name = Names[static_cast<int>(choices.kind)];
        StartTag list(name);
        if (choices.kind != ListKind::Definition)
            list.quoted("TYPE", choices.type);
        if (choices.kind == ListKind::Ordered)
            list.bare("START", choices.start);
        start = list.text() + CrLf;
        end = QString("</%1>\r\n").arg(name);
    }

    // Measured first and written once: a list that grew as it went would be copied at every step of its
    // growth, and a long one several times its size.
    qsizetype size = start.size() + end.size();
    ForEachItem(data, [&](QStringView line) { size += before.size() + line.size() + after.size(); });
    QString html(size, Qt::Uninitialized);
    QChar* at = std::ranges::copy(start, html.data()).out;
    ForEachItem(data, [&](QStringView line) {
        at = std::ranges::copy(before, at).out;
        at = std::ranges::copy(line, at).out;
        at = std::ranges::copy(after, at).out;
    });
    std::ranges::copy(end, at);
    return html;
}
