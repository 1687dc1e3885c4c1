#pragma once
// The only texts the model reads: the name prefixes. The model's and the
// files' tests install these themselves rather than the program's table.
#include "ui/Messages.h"

// By the prefix message of each name family (NameCounter::prefix), ascending.
inline constexpr MessageEntry namePrefixTexts[] = {
    {2, "Objekt"},  {5, "Punkt"},    {7, "Gerade"},       {10, "Kreis"},       {15, "Schnitt"},
    {26, "Strahl"}, {29, "Strecke"}, {49, "Mittelpunkt"}, {50, "ObjektPunkt"}, {56, "Winkel"},
    {440, "Mittelsenkrechte"}, {443, "Winkelhalbierende"}, {447, "Tangente"}, {450, "Vektor"},
    {507, "Vieleck"}, {518, "Ecke"}, {530, "Ortskurve"}, {470, "Kreisbogen"}, {474, "Halbkreis"}, {640, "Messung"}, {690, "Text"},
    {0, nullptr},
};

// Installs the name prefixes for its life and puts back whatever table was there.
class NameTexts {
public:
    NameTexts() : saved(messageTable()) { setMessageTable(namePrefixTexts); }
    ~NameTexts() { setMessageTable(saved); }
    NameTexts(const NameTexts&) = delete;
    NameTexts& operator=(const NameTexts&) = delete;

private:
    const MessageEntry* saved;
};
