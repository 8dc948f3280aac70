#pragma once

#include <QStringList>

#include <array>

/// The types of a family are entered on one page. The value is the index of that page's controls.
enum class ControlFamily { Field = 0, Button = 1, TextArea = 2, Check = 3, List = 4 };
inline constexpr int ControlFamilyCount = static_cast<int>(ControlFamily::List) + 1;

struct ControlType {
    const char* text;
    const char* iconKey;
    ControlFamily family;
    QStringView inputType;  // empty for a control that is no INPUT element
    QStringView listSize;

    bool isImage() const { return inputType == u"image"; }
};

inline constexpr std::array ControlTypes{
    ControlType{"Text Field", "textbox", ControlFamily::Field, u"text"},
    ControlType{"Password Field", "passwordbox", ControlFamily::Field, u"password"},
    ControlType{"File Field", "filebox", ControlFamily::Field, u"file"},
    ControlType{"Text Area", "textarea", ControlFamily::TextArea},
    ControlType{"Hidden Field", "hiddenbox", ControlFamily::Field, u"hidden"},
    ControlType{"Checkbox", "checkbox", ControlFamily::Check, u"checkbox"},
    ControlType{"Radio Button", "radiobutton", ControlFamily::Check, u"radio"},
    ControlType{
        .text = "Drop-down List", .iconKey = "combobox", .family = ControlFamily::List, .listSize = u"1"},
    ControlType{.text = "Listbox", .iconKey = "listbox", .family = ControlFamily::List, .listSize = u"5"},
    ControlType{"Submit Button", "submitbutton", ControlFamily::Button, u"submit"},
    ControlType{"Reset Button", "resetbutton", ControlFamily::Button, u"reset"},
    ControlType{"Image Submit Button", "image", ControlFamily::Button, u"image"},
    ControlType{"Button", "button", ControlFamily::Button},
};

/// What is typed on a control page. Each family uses some of it.
struct ControlEntries {
    QString name;
    QString value;  // of a button: its text or picture
    QString caption;
    QString width;
    QString maxLength;
    QString rows;
    QString columns;
    QString wrap;
    bool checked = false;
    bool multiple = false;
    QStringList options;
};

struct FormControlRow {
    QString Name;
    QString Caption;
    QString Attributes;
    QString Markup;
};

FormControlRow BuildControlRow(const ControlType& type, const ControlEntries& entries);

struct FormChoices {
    bool enclose = true;  // write the FORM block
    bool post = true;
    QString action;
};

QString BuildFormMarkup(const FormChoices& choices, const QStringList& controlMarkups);
