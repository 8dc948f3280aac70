/*
 * Keeps an album's photos in the rows of a tree widget, with no second list beside it. NewRow()
 * stores a photo in a row and PhotoOf() reads it back, so the row order, the selection and the
 * edited descriptions are the album's state.
 */
#include "wizards/media/PhotoList.h"

#include "platform/controls/Controls.h"
#include "platform/controls/ListSelection.h"
#include "platform/utility/Text.h"

namespace {

enum ListColumn { Name = 0, Dimensions = 1, Description = 2 };
constexpr int NameCharacters = 26;

QTreeWidgetItem* NewRow(const Photo& photo) {
    const QString dimensions = QString("%1x%2").arg(photo.size.width()).arg(photo.size.height());
    auto* row = new QTreeWidgetItem({Trim(photo.fileName), dimensions, photo.description});
    // The exact name is kept apart from the trimmed one on show, because the file is found, and
    // rows are ordered, by the exact one.
    row->setData(Name, Qt::UserRole, photo.fileName);
    row->setData(Dimensions, Qt::UserRole, photo.size);
    return row;
}

Photo PhotoOf(const QTreeWidgetItem* row) {
    return {row->data(Name, Qt::UserRole).toString(), row->data(Dimensions, Qt::UserRole).toSize(),
            row->text(Description)};
}

}  // namespace

PhotoList::PhotoList() {
    setHeaderLabels({"Name", "Dimensions", "Description"});
    MakeMultiSelectList(this);
    setColumnWidth(Name, CharactersWide(this, NameCharacters));
}

// Relies on the rows being in ListedBefore() order, so photos have to be added before
// moveCurrent() changes it.
void PhotoList::addPhoto(const Photo& photo) {
    // The names come in the folder's order: the place is found by halving.
    int first = 0;
    // The place lies from first to first + count. With 5 rows, row 2 is tested; if it comes before
    // the photo, first is 3 and 2 rows remain.
    for (int count = topLevelItemCount(); count > 0;) {
        const int half = count / 2;
        if (ListedBefore(PhotoOf(topLevelItem(first + half)), photo)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    insertTopLevelItem(first, NewRow(photo));
}

void PhotoList::chooseAll() {
    // Comes before selectAll(), since making a row current also selects that row alone.
    setCurrentItem(topLevelItem(0));
    selectAll();
}

std::vector<Photo> PhotoList::selectedPhotos() const {
    std::vector<Photo> photos;
    // Walking the rows gives the photos in list order.
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            photos.push_back(PhotoOf(topLevelItem(row)));
    return photos;
}

std::optional<Photo> PhotoList::currentPhoto() const {
    return currentItem() ? std::optional(PhotoOf(currentItem())) : std::nullopt;
}

void PhotoList::setCurrentDescription(const QString& description) {
    // Needs a current row.
    currentItem()->setText(Description, description);
}

void PhotoList::moveCurrent(int places) {
    // The row is -1 when nothing is current, and the check below then returns.
    const int from = currentIndex().row();
    const int to = from + places;
    if (from < 0 || to < 0 || to >= topLevelItemCount())
        return;
    // Taking out the current row would make its neighbour current, and select that alone.
    setCurrentItem(nullptr, Name, QItemSelectionModel::NoUpdate);
    QTreeWidgetItem* row = takeTopLevelItem(from);
    // The target counts without the row taken out: in a list of 3, moving row 1 down by 1 inserts
    // it at 2, the end.
    insertTopLevelItem(to, row);
    setCurrentItem(row, Name, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
