#include "app/Palette.h"

#include "app/Commands.h"

#include <algorithm>

std::vector<const CommandRow*> placedInPalette(PaletteRow paletteRow) {
    std::vector<const CommandRow*> found;
    for (const CommandRow& row : commandRows())
        if (row.palette.row == paletteRow) found.push_back(&row);
    std::sort(found.begin(), found.end(),
              [](const CommandRow* a, const CommandRow* b) { return a->palette.slot < b->palette.slot; });
    return found;
}

namespace {

constexpr int MARGIN = 6, CELL = 28, ROW_GAP = 12, TOP = 26;

constexpr PaletteRow paletteOrder[] = {PALETTE_TOOLS, PALETTE_COLORS, PALETTE_SWITCHES};

std::vector<PaletteButton> buttons(PaletteRow paletteRow) {
    std::vector<PaletteButton> row;
    for (const CommandRow* c : placedInPalette(paletteRow))
        row.push_back({c->palette.control, c->command, c->palette.hint});
    return row;
}

}  // namespace

std::vector<ControlTemplate> paletteControls() {
    std::vector<ControlTemplate> controls = {{PALETTE_PROMPT, CTRL_STATIC, "", MARGIN, 4, paletteWidth() - 2 * MARGIN, 18}};
    int x = MARGIN;
    for (PaletteRow paletteRow : paletteOrder) {
        bool first = true;
        for (const CommandRow* c : placedInPalette(paletteRow)) {
            // The tools and the colours are each one group of buttons of
            // which one is down; the switches are a box and a button.
            ControlKind kind = CTRL_RADIO;
            unsigned style = STYLE_PUSHLIKE | (first ? STYLE_GROUP : 0u);
            if (paletteRow == PALETTE_SWITCHES) {
                kind = c->palette.slot == 0 ? CTRL_CHECKBOX : CTRL_BUTTON;
                style = kind == CTRL_CHECKBOX ? STYLE_PUSHLIKE : 0u;
            }
            controls.push_back({c->palette.control, kind, "", x, TOP, CELL, CELL, style, paletteIcon(*c)});
            x += CELL;
            first = false;
        }
        x += ROW_GAP;
    }
    return controls;
}

int paletteWidth() {
    int cells = 0;
    for (PaletteRow paletteRow : paletteOrder) cells += int(placedInPalette(paletteRow).size());
    return 2 * MARGIN + cells * CELL + (int(std::size(paletteOrder)) - 1) * ROW_GAP;
}

const PaletteRows& paletteRows() {
    static const std::vector<PaletteButton> tools = buttons(PALETTE_TOOLS), colors = buttons(PALETTE_COLORS),
                                            switches = buttons(PALETTE_SWITCHES);
    static const PaletteRows rows = {tools, colors, switches.at(0), switches.at(1)};
    return rows;
}
