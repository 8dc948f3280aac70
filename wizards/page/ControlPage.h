#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"
#include "wizards/page/FormMarkup.h"

/// The page of the Form wizard on which a control of one family is entered.
/// It has only those of the boxes below that its family uses.
class ControlPage {
public:
    explicit ControlPage(ControlFamily family) : m_family(family) {}

    /// Creates the page's controls. To be called once.
    Item layOut();

    /// Names the type in the page's texts, and empties the boxes; a text area's keep their last values.
    void prepare(const ControlType& type);
    ControlEntries entries() const;

    QLineEdit* txtName = nullptr;
    QLineEdit* txtCaption = nullptr;

private:
    Item fieldBoxes();
    Item buttonBoxes();
    Item textAreaBoxes();
    Item checkBoxes();
    Item listBoxes();

    QString element(const char* array) const { return ElementName(array, static_cast<int>(m_family)); }
    /// A label whose "%" stands for the type.
    Item templateLabel(int index, const QString& text);
    void insertOption();
    void removeOption();

    ControlFamily m_family;
    QList<std::pair<QLabel*, QString>> m_templates;

    QLabel* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtMaxLength = nullptr;
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtCols = nullptr;
    QComboBox* cboWrap = nullptr;
    QCheckBox* chkSelected = nullptr;
    QCheckBox* chkMultiple = nullptr;
    QListWidget* lstOptions = nullptr;
};
