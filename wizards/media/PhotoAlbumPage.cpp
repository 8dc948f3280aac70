/*
 * Builds an HTML page that shows photos in a centred table, row by row in the order given.
 * BuildPhotoAlbumPage() cuts the photos into rows, Cell() writes one picture with its address
 * relative to the page, and the template takes the rows and the title.
 */
#include "wizards/media/PhotoAlbumPage.h"

#include "platform/utility/Markup.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr double PageWidth = 620;

constexpr QStringView AlbumPage = uR"(<HTML>
<HEAD>
	<TITLE>{title}</TITLE>
</HEAD>
<BODY>

<CENTER>

<H1>{title}</H1>

<TABLE BORDER=0 CELLPADDING=10>
{rows}</TABLE>

</CENTER>

</BODY>
</HTML>)";

// Cell() appends the file name directly, so the result has to end with a separator.
QString FullFolder(const QString& folder) { return AsFolder(QDir(folder).absolutePath()); }

// A description that is still the file name is plain text and gets escaped; one that differs goes
// into the page as markup, unchanged.
QString Caption(const Photo& photo) {
    return photo.description == TrimView(photo.fileName) ? EscapeHtml(photo.description) : photo.description;
}

QString Cell(const Photo& photo, const AlbumChoices& choices) {
    const QString address = RelativeWebPath(FullFolder(choices.imagesFolder) + photo.fileName,
                                            FullFolder(GetFolder(choices.pagePath)));
    return QString("<TD ALIGN=\"Center\"><IMG SRC=\"%1\">%2</TD>\n")
        .arg(address, choices.withDescriptions ? "<BR>" + Caption(photo) : QString());
}

}  // namespace

// A widest picture of 200 gives 3.1, so 3 columns; one of 1500 gives 0.41, raised to 1. Starting
// at 1 avoids dividing by zero when no picture has a known width.
int RecommendedColumns(std::span<const Photo> photos) {
    int widest = 1;
    for (const Photo& photo : photos)
        widest = std::max(widest, photo.size.width());
    return std::max(1, RoundHalfEven(PageWidth / widest));
}

QString BuildPhotoAlbumPage(std::span<const Photo> photos, const AlbumChoices& choices) {
    QString rows;
    while (!photos.empty()) {
        // The last row may be short: 7 photos in 3 columns give 3, 3 and 1. With 0 columns the
        // span would never shrink and the loop never end.
        const size_t cells = std::min<size_t>(choices.columns, photos.size());
        rows += "<TR>\n";
        for (const Photo& photo : photos.first(cells))
            rows += Cell(photo, choices);
        rows += "</TR>\n";
        photos = photos.subspan(cells);
    }
    const QString title = IsBlank(choices.title) ? "Photo Album" : Trim(choices.title);
    return ToCrLf(FillTemplate(AlbumPage, {{u"{title}", title}, {u"{rows}", rows}}));
}
