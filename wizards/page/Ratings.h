#pragma once

#include <QString>

#include <array>

inline constexpr int RatingCategoryCount = 11;
inline constexpr int TopRatingLevel = 9;

/// The level of each category; 0 means not rated.
using Ratings = std::array<int, RatingCategoryCount>;

struct RatingLevel {
    QString Name;
    QString Description;
};

QString RatingCategoryName(int category);
RatingLevel RatingLevelOf(int category, int level);

/// The META element with the PICS label of the rated categories.
QString BuildPicsLabel(const Ratings& ratings);
