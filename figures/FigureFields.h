#pragma once

#include "Figures.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// A figure as records and tables write it: its CSV and JSON name, its label and
// unit in text, its decimals, and where it lies in the figures.
struct FigureField {
    const char* name;
    const char* label;
    const char* unit;
    int decimals;
    std::optional<double> (*value)(const Figures&);
    // A field that is a word, not a number: its text, empty where there is none.
    const char* (*word)(const Figures&) = nullptr;

    // The figure's number text (or word), empty where the figure is none.
    QString text(const Figures& figures) const;
    // The label in the user's language; the name never changes.
    QString caption() const;
};

// A figure's number text with that many decimals; empty where there is no figure
// or it is not finite.
QString figureText(const std::optional<double>& value, int decimals);

// Every figure of a --figures record, in its order.
const std::vector<FigureField>& figureFields();

// The field of that name; fields that are not there are a mistake of the caller.
const FigureField& figureField(std::string_view name);
