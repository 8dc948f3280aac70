#include "wizards/page/NewPage.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"
#include "wizards/page/MetaTags.h"

namespace {

constexpr QStringView Page = uR"({documentType}<HTML>
<HEAD>
	<TITLE>{title}</TITLE>
{metaLines}</HEAD>
{bodyTag}

<!-- This is the body of your document -->
<CENTER>
	<H2>Page Header</H2>
	Start your document here.
</CENTER>

</BODY>
</HTML>)";

QString MetaLines(const PageChoices& page) {
    const auto lineIf = [](const QString& typed, const QString& tag) {
        return IsBlank(typed) ? QString() : u'\t' + tag + CrLf;
    };
    return lineIf(page.description, MetaTag({}, "Description", page.description)) +
           lineIf(page.keywords, MetaTag({}, "Keywords", page.keywords)) +
           lineIf(page.refreshSeconds, RefreshTag(page.refreshSeconds, page.refreshUrl));
}

QString BodyTag(const PageChoices& page) {
    const auto html = [](std::optional<ColorValue> color) { return color ? ColorToHtml(*color) : QString(); };
    return StartTag("BODY")
        .quoted("BGCOLOR", html(page.backgroundColor))
        .quoted("BACKGROUND", page.background)
        .quoted("TEXT", html(page.textColor))
        .quoted("LINK", html(page.linkColor))
        .quoted("VLINK", html(page.visitedLinkColor))
        .quoted("ALINK", html(page.activeLinkColor))
        .bare("LEFTMARGIN", page.leftMargin)
        .bare("TOPMARGIN", page.topMargin)
        .text();
}

}  // namespace

QString BuildNewPage(const PageChoices& page) {
    const QString documentType =
        IsBlank(page.documentType) ? QString() : "<!DOCTYPE " + Trim(page.documentType) + u'>' + CrLf + CrLf;
    return FillTemplate(ToCrLf(Page), {{u"{documentType}", documentType},
                                       {u"{title}", Trim(page.title)},
                                       {u"{metaLines}", MetaLines(page)},
                                       {u"{bodyTag}", BodyTag(page)}});
}
