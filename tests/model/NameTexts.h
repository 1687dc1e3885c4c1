#pragma once
// The only texts the model reads: the name prefixes. The model's and the
// files' tests install these themselves rather than the program's table.
#include "model/NameCounter.h"
#include "ui/Messages.h"

inline constexpr MessageEntry namePrefixTexts[] = {
    {PREFIX_OBJECT, "Objekt"},       {PREFIX_POINT, "Punkt"},   {PREFIX_LINE, "Gerade"},
    {PREFIX_CIRCLE, "Kreis"},        {PREFIX_INTERSECTION, "Schnitt"}, {PREFIX_RAY, "Strahl"},
    {PREFIX_SEGMENT, "Strecke"},     {PREFIX_MIDDLE, "Mittelpunkt"}, {PREFIX_POINTON, "ObjektPunkt"},
    {PREFIX_ANGLE, "Winkel"},        {0, nullptr},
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
