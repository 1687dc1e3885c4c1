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
// A palette this wide fits a screen of 800 pixels with its frame; a row that
// would reach beyond starts a line of its own below.
constexpr int MAX_WIDTH = 760;

constexpr PaletteRow paletteOrder[] = {PALETTE_TOOLS, PALETTE_COLORS, PALETTE_SWITCHES};

std::vector<PaletteButton> buttons(PaletteRow paletteRow) {
    std::vector<PaletteButton> row;
    for (const CommandRow* c : placedInPalette(paletteRow))
        row.push_back({c->palette.control, c->command, c->palette.hint});
    return row;
}

// Where each row's first cell lies, and the palette's size.
struct Layout {
    int x[std::size(paletteOrder)], y[std::size(paletteOrder)];
    int width = 0, height = 0;
};

Layout layout() {
    Layout l;
    int x = MARGIN, y = TOP;
    for (std::size_t r = 0; r < std::size(paletteOrder); ++r) {
        const int cells = int(placedInPalette(paletteOrder[r]).size());
        if (x > MARGIN && x + cells * CELL + MARGIN > MAX_WIDTH) {
            x = MARGIN;
            y += CELL;
        }
        l.x[r] = x;
        l.y[r] = y;
        x += cells * CELL;
        l.width = std::max(l.width, x + MARGIN);
        x += ROW_GAP;
    }
    l.height = y + CELL + 6;
    return l;
}

}  // namespace

std::vector<ControlTemplate> paletteControls() {
    const Layout l = layout();
    std::vector<ControlTemplate> controls = {{PALETTE_PROMPT, CTRL_STATIC, "", MARGIN, 4, l.width - 2 * MARGIN, 18}};
    for (std::size_t r = 0; r < std::size(paletteOrder); ++r) {
        const PaletteRow paletteRow = paletteOrder[r];
        int x = l.x[r];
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
            controls.push_back({c->palette.control, kind, "", x, l.y[r], CELL, CELL, style, paletteIcon(*c)});
            x += CELL;
            first = false;
        }
    }
    return controls;
}

int paletteWidth() { return layout().width; }

int paletteHeight() { return layout().height; }

const PaletteRows& paletteRows() {
    static const std::vector<PaletteButton> tools = buttons(PALETTE_TOOLS), colors = buttons(PALETTE_COLORS),
                                            switches = buttons(PALETTE_SWITCHES);
    static const PaletteRows rows = {tools, colors, switches.at(0), switches.at(1)};
    return rows;
}
