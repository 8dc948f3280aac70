#pragma once

#include "platform/controls/Controls.h"

#include <QDialog>
#include <QScrollArea>

/// Shows one picture at its natural size, under a box for its description.
class frmPhotoAlbumEdit : public QDialog {
public:
    explicit frmPhotoAlbumEdit(QWidget* owner);

    void Init(const QString& description, const QString& picturePath);
    /// What was typed, after OK; after any other close, the description given to Init.
    QString EditedDescription() const {
        return result() == Accepted ? txtDesc->text() : m_initialDescription;
    }

private:
    QString m_initialDescription;

    QLineEdit* txtDesc = TextBox("txtDesc");
    QLabel* imgImage = Label("imgImage");
    QScrollArea* m_pictureArea = new QScrollArea;
};
