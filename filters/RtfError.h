#pragma once

#include <QString>

#include <exception>

/// Abandons the control word that is being interpreted. It never leaves the converter.
struct RtfError : std::exception {
    /// The user is shown these numbers.
    enum Number { FontIndex = 1, ColorIndex = 2, StyleIndex = 3, Indent = 4, SpecialCharacter = 5 };

    RtfError(Number number, QString description) : number(number), description(std::move(description)) {}

    Number number;
    QString description;
};
