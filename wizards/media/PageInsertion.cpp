/*
 * Puts up to four texts into a page, at places found from its HEAD and BODY tags. InsertIntoPage()
 * notes all positions in the unchanged page, and Apply() then builds the result in one pass, so no
 * insertion shifts another. A tag that is needed but not found gives a Failure and no page.
 */
#include "wizards/media/PageInsertion.h"

#include "core/TagScanner.h"

#include <algorithm>

namespace {

// The text is a view into the PageInsertion, which must outlive the edit.
struct Edit {
    qsizetype position;
    QStringView text;
};

// Just before the end tag, or else right after the start tag.
std::optional<qsizetype> HeadPoint(QStringView page) {
    if (const auto endTag = FindTag(page, u"/HEAD"))
        return endTag->start;
    if (const auto startTag = FindTag(page, u"HEAD"); startTag && startTag->isClosed)
        return startTag->end();
    return std::nullopt;
}

/// Edits at one position keep their order.
QString Apply(QStringView page, std::vector<Edit> edits) {
    std::ranges::stable_sort(edits, {}, &Edit::position);
    QString result;
    qsizetype done = 0;
    for (const Edit& edit : edits) {
        // The length is negative unless the edits are sorted by position.
        result.append(page.sliced(done, edit.position - done)).append(edit.text);
        done = edit.position;
    }
    return result.append(page.sliced(done));
}

}  // namespace

Result<QString> InsertIntoPage(QStringView page, const PageInsertion& insertion, const QString& wizardName) {
    const auto missing = [&](const char* tag) {
        return Failure{
            QString("The %1 could not find the document <%2> block and cannot complete script insertion.")
                .arg(wizardName, tag)};
    };
    const auto headPoint = HeadPoint(page);
    if (!headPoint)
        return missing("HEAD");

    const auto body = FindTag(page, u"BODY");
    std::vector<Edit> edits;
    if (!insertion.bodyAttributes.isEmpty() || !insertion.afterBodyTag.isEmpty()) {
        if (!body || !body->isClosed)
            return missing("BODY");
        // One before the end is the place of the closing bracket, so the attributes land inside
        // the tag.
        edits.push_back({body->end() - 1, insertion.bodyAttributes});
        edits.push_back({body->end(), insertion.afterBodyTag});
    }
    // Added before the beforeBodyTag edit, so the head text comes first where both fall on one
    // position.
    edits.push_back({*headPoint, insertion.head});
    if (!insertion.beforeBodyTag.isEmpty()) {
        if (!body)
            return missing("BODY");
        edits.push_back({body->start, insertion.beforeBodyTag});
    }
    return Apply(page, std::move(edits));
}
