/*
 * Runs a modal colour chooser. The palette swatches, the custom swatches, the three channel
 * spinners and the HTML box all lead to showColor, which keeps the current colour and writes it to
 * the sample, the spinners and the HTML box. The palette index, the custom slot and the custom
 * colours are the caller's own, reached by reference and changed while the dialog is open, so
 * Cancel does not undo them.
 */
#include "platform/controls/ColorDialog.h"

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <span>

namespace {

constexpr int Columns = 16;
constexpr int PaletteRows = 7;

/// A row of greys, then every hue from light to dark.
QColor StandardColor(int row, int column) {
    // The step of 17 takes columns 0 to 15 from 0, black, to 255, white.
    if (row == 0)
        return QColor::fromHsl(0, 0, column * 17);
    // One entry for each row from 1 to PaletteRows - 1; a further row needs a further entry, or
    // the index runs past the end.
    const int lightness[] = {230, 191, 128, 96, 64, 40};
    return QColor::fromHsl(column * 360 / Columns, 255, lightness[row - 1]).toRgb();
}

QColor MutedColor(int row, int column) {
    return QColor::fromHsl(column * 360 / Columns, 100, 235 - row * 30).toRgb();
}

const struct {
    const char* name;
    QColor (*color)(int row, int column);
} Palettes[] = {{"Standard", StandardColor}, {"Muted", MutedColor}};

/// Shows the current swatch by a ring, which leaves its colour to be seen.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Painting goes from the outside in: the frame inset by 2 and the colour inset by 3 cover
        // this fill except for a ring 2 pixels wide.
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus))
            painter->fillRect(option.rect, option.palette.text());
        painter->fillRect(option.rect.adjusted(2, 2, -2, -2), option.palette.mid());
        painter->fillRect(option.rect.adjusted(3, 3, -3, -3), index.data(Qt::UserRole).value<QColor>());
    }
};

class Swatches : public QTableWidget {
public:
    explicit Swatches(int rows) : QTableWidget(rows, Columns) {
        // One and a half lines of text: a line spacing of 16 gives cells of 24 pixels and a grid
        // 384 wide.
        const int side = LinesHigh(this, 3) / 2;
        for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
            header->hide();
            header->setMinimumSectionSize(side);
            header->setDefaultSectionSize(side);
        }
        setItemDelegate(new SwatchDelegate(this));
        setShowGrid(false);
        setFrameShape(NoFrame);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        setTabKeyNavigation(false);
        setFixedSize(side * Columns, side * rows);
    }

    // The table owns the item and deletes the one it replaces, so a pointer to a swatch must not
    // be kept across this call.
    void setColor(int slot, const QColor& color) {
        auto* swatch = new QTableWidgetItem;
        swatch->setData(Qt::UserRole, color);
        swatch->setData(Qt::AccessibleTextRole, color.name());
        setItem(slot / Columns, slot % Columns, swatch);
    }

    /// Runs when a swatch is clicked or reached with the arrow keys.
    void onPick(const std::function<void(int slot, const QColor&)>& handler) {
        const auto pick = [this, handler] {
            if (const QTableWidgetItem* swatch = selectedItems().value(0))
                handler(swatch->row() * Columns + swatch->column(),
                        swatch->data(Qt::UserRole).value<QColor>());
        };
        // Both signals are needed: the arrow keys select without a click, and a click on the
        // swatch already selected changes no selection. A click on another swatch can run the
        // handler twice with the same values, which it must bear.
        connect(this, &QTableWidget::itemSelectionChanged, this, pick);
        connect(this, &QTableWidget::itemClicked, this, pick);
    }
};

class frmColor : public QDialog {
public:
    frmColor(QWidget* owner, CustomColors& customColors, ColorChooserParams& params)
        : QDialog(owner), m_customColors(customColors), m_params(params) {
        setObjectName("frmColor");
        setWindowTitle(params.title.isEmpty() ? "Color" : params.title);
        layOut();
        connectControls();

        // The caller's slot and palette are brought into range before they index anything: a slot
        // of 70 becomes 63, and a palette of -1 becomes 0.
        m_params.customSlot = std::clamp<int>(params.customSlot, 0, std::ssize(customColors) - 1);
        for (int slot = 0; slot < std::ssize(customColors); ++slot)
            grdCustom->setColor(slot, ToQColor(customColors[slot]));
        showPalette(std::clamp<int>(params.palette, 0, std::ssize(Palettes) - 1));
        showColor(Qt::black);
    }

    QColor color() const { return m_color; }

private:
    void layOut() {
        for (const auto& palette : Palettes)
            cboPalette->addItem(palette.name);
        picSample->setFrameShape(QFrame::Box);
        picSample->setAutoFillBackground(true);
        picSample->setMinimumHeight(LinesHigh(this, 3));
        txtHtml->setValidator(new QRegularExpressionValidator(QRegularExpression("#?[0-9A-Fa-f]{6}"), this));

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        Padded{
            Column{Row{Column{Fields{{"&Palette", cboPalette}}, grdPalette, Note{"Custom colors"}, grdCustom},
                       Column{Grow{picSample},
                              Fields{{"&Red", vsbRed},
                                     {"&Green", vsbGreen},
                                     {"&Blue", vsbBlue},
                                     {"&HTML", txtHtml}},
                              cmdAdd}},
                   buttons}}
            .fill(this);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    void connectControls() {
        // `activated` reports only what the user chooses, so setCurrentIndex in showPalette does
        // not lead back here.
        connect(cboPalette, &QComboBox::activated, this, [this](int index) { showPalette(index); });
        grdPalette->onPick([this](int, const QColor& color) { showColor(color); });
        grdCustom->onPick([this](int slot, const QColor& color) {
            m_params.customSlot = slot;
            showColor(color);
        });
        for (QSpinBox* channel : {vsbRed, vsbGreen, vsbBlue})
            connect(channel, &QSpinBox::valueChanged, this, [this] {
                showColor({vsbRed->value(), vsbGreen->value(), vsbBlue->value()});
            });
        connect(txtHtml, &QLineEdit::textChanged, this, [this](const QString& text) {
            // Half-typed text such as #FF80 is passed over. Taking the last six characters drops
            // the optional #, so FF8000 and #FF8000 give the same colour.
            if (txtHtml->hasAcceptableInput())
                showColor(QColor(u'#' + text.right(6)));
        });
        OnClick(cmdAdd, [this] { addCustomColor(); });
    }

    void showPalette(int index) {
        m_params.palette = index;
        cboPalette->setCurrentIndex(index);
        for (int slot = 0; slot < PaletteRows * Columns; ++slot)
            grdPalette->setColor(slot, Palettes[index].color(slot / Columns, slot % Columns));
    }

    void showColor(const QColor& color) {
        m_color = color;
        // Without the blockers, setting red would signal at once and call back here with the new
        // red beside the old green and blue. They last until the function returns.
        const QSignalBlocker blockers[] = {QSignalBlocker(vsbRed), QSignalBlocker(vsbGreen),
                                           QSignalBlocker(vsbBlue), QSignalBlocker(txtHtml)};
        vsbRed->setValue(color.red());
        vsbGreen->setValue(color.green());
        vsbBlue->setValue(color.blue());
        // Text that already ends in these digits stays as typed, in its own case and with or
        // without the #, so the cursor does not jump while the user types.
        if (!txtHtml->text().endsWith(color.name().sliced(1), Qt::CaseInsensitive))
            txtHtml->setText(color.name().toUpper());
        picSample->setPalette(QPalette(color));
    }

    void addCustomColor() {
        // A reference into the caller's params: the last line moves the slot on for the next
        // colour, and after 63 it returns to 0.
        int& slot = m_params.customSlot;
        m_customColors[slot] = ToColorValue(m_color);
        grdCustom->setColor(slot, m_color);
        slot = (slot + 1) % static_cast<int>(m_customColors.size());
    }

    CustomColors& m_customColors;
    ColorChooserParams& m_params;
    QColor m_color;

    // These initialisers run before the constructor's body, so layOut and connectControls find the
    // controls already made.
    QComboBox* cboPalette = DropDownList("cboPalette");
    Swatches* grdPalette = Named<Swatches>("grdPalette", PaletteRows);
    Swatches* grdCustom = Named<Swatches>("grdCustom", int{std::tuple_size_v<CustomColors>} / Columns);
    QLabel* picSample = Label("picSample");
    QSpinBox* vsbRed = Spinner("vsbRed", 0, 255, 0);
    QSpinBox* vsbGreen = Spinner("vsbGreen", 0, 255, 0);
    QSpinBox* vsbBlue = Spinner("vsbBlue", 0, 255, 0);
    QLineEdit* txtHtml = TextBox("txtHtml");
    QPushButton* cmdAdd = Button("cmdAdd", "&Add to Custom Colors");
};

}  // namespace

std::optional<ColorValue> ShowColorDialog(QWidget* owner, CustomColors& customColors,
                                          ColorChooserParams& params) {
    frmColor dialog(owner, customColors, params);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ToColorValue(dialog.color());
}
