/*
 * Declares the ratings wizard, which keeps a level for each category and the number of the
 * category on show.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/page/Ratings.h"

#include <QSlider>

class frmInternetRatingsWiz final : public WizardForm {
public:
    frmInternetRatingsWiz();

private:
    enum Page { Introduction = 0, Rating = 1, Complete = 2 };

    void addPages();

    void next() override;
    void previous() override;
    /* Finish is offered on Complete alone, which next() opens only if some level isn't 0. */
    void finish() override { deliverSelection(BuildPicsLabel(m_Ratings)); }

    void showCategory(int category);
    void SetCategoryLevel(int level);

    /* Also the index into m_Ratings, from 0 to 10. */
    int m_Category = 0;
    Ratings m_Ratings{};

    QLabel* lblCategory = Label("lblCategory");
    QSlider* sldRating = Named<QSlider>("sldRating", Qt::Horizontal);
    QLabel* lblMin = Label("lblMin");
    QLabel* lblMax = Label("lblMax");
    QLabel* lblName = Label("lblName");
    QLabel* lblDesc = Paragraph("lblDesc");
};
