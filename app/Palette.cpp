/*
 * Turns the command rows that have a palette place into the palette's buttons, its size and the
 * rows for the ToolDialog. The rows are filtered and sorted by group and slot; layout then splits
 * the groups into one or two lines, once, and keeps the result. The template, the width and the
 * height are all taken from that one layout, so they agree.
 */
#include "app/Palette.h"

#include "app/Commands.h"

#include <algorithm>
#include <array>

namespace {

// Pairs compare the group first and the slot only within a group; two rows with the same place
// have no fixed order under std::sort.
bool before(const CommandRow* a, const CommandRow* b) {
    return std::pair(a->palette.group, a->palette.slot) < std::pair(b->palette.group, b->palette.slot);
}

template <class Wanted>
std::vector<const CommandRow*> placed(Wanted wanted) {
    std::vector<const CommandRow*> found;
    for (const CommandRow& row : commandRows())
        if (row.palette.group != GROUP_NONE && wanted(row.palette)) found.push_back(&row);
    std::sort(found.begin(), found.end(), before);
    return found;
}

constexpr int MARGIN = 6, CELL = 28, GROUP_GAP = 12, LINE_GAP = 4, TOP = 26;

// The groups that have buttons, in their order, cut into two lines where the
// wider of the two is narrowest; a group never breaks.
struct Layout {
    std::vector<std::vector<const CommandRow*>> groups;
    std::size_t firstOfSecondLine = 0;
    int width = 0;
};

// Gaps lie only between groups: groups of 2 and 3 cells take 5 * 28 + 12 = 152, and an empty range
// takes 0.
int lineWidth(const std::vector<std::vector<const CommandRow*>>& groups, std::size_t from, std::size_t to) {
    int cells = 0;
    for (std::size_t g = from; g < to; ++g) cells += int(groups[g].size());
    return cells * CELL + (to > from ? int(to - from - 1) * GROUP_GAP : 0);
}

const Layout& layout() {
    static const Layout made = [] {
        Layout l;
        for (int g = GROUP_NONE + 1; g <= GROUP_SWITCHES; ++g) {
            auto buttons = placedInGroup(PaletteGroup(g));
            if (!buttons.empty()) l.groups.push_back(std::move(buttons));
        }
        const std::size_t n = l.groups.size();
        int best = lineWidth(l.groups, 0, n);
        // n here means a single line, which stays when no cut is narrower. For groups of 2, 3 and
        // 4 cells one line takes 276, a cut after the first group 208 and after the second 152, so
        // the third group opens the second line.
        l.firstOfSecondLine = n;
        for (std::size_t cut = 1; cut < n; ++cut) {
            const int wider = std::max(lineWidth(l.groups, 0, cut), lineWidth(l.groups, cut, n));
            if (wider < best) {
                best = wider;
                l.firstOfSecondLine = cut;
            }
        }
        l.width = 2 * MARGIN + best;
        return l;
    }();
    return made;
}

std::vector<PaletteButton> buttons(PaletteRow paletteRow) {
    std::vector<PaletteButton> row;
    for (const CommandRow* c : placedInPalette(paletteRow))
        row.push_back({c->palette.control, c->command, c->palette.hint});
    return row;
}

}  // namespace

std::vector<const CommandRow*> placedInPalette(PaletteRow paletteRow) {
    return placed([paletteRow](const PalettePlace& p) { return p.row() == paletteRow; });
}

std::vector<const CommandRow*> placedInGroup(PaletteGroup group) {
    return placed([group](const PalettePlace& p) { return p.group == group; });
}

std::vector<ControlTemplate> paletteControls() {
    const Layout& l = layout();
    std::vector<ControlTemplate> controls = {{PALETTE_PROMPT, CTRL_STATIC, "", MARGIN, 4, l.width - 2 * MARGIN, 18}};
    int x = MARGIN, y = TOP;
    PaletteRow previous = PALETTE_NONE;
    for (std::size_t g = 0; g < l.groups.size(); ++g) {
        if (g == l.firstOfSecondLine) {
            x = MARGIN;
            y += CELL + LINE_GAP;
        }
        for (const CommandRow* c : l.groups[g]) {
            // The tools and the colours are each one set of buttons of which
            // one is down; the switches are a box and a button.
            const PaletteRow paletteRow = c->palette.row();
            ControlKind kind = CTRL_RADIO;
            // STYLE_GROUP goes on the first button of a palette row, not of each group, so a row
            // spread over neighbouring groups stays one set of radio buttons.
            unsigned style = STYLE_PUSHLIKE | (paletteRow != previous ? STYLE_GROUP : 0u);
            if (paletteRow == PALETTE_SWITCHES) {
                // Slot 0 is the box and a later slot the button; paletteRows hands them over in
                // the same order.
                kind = c->palette.slot == 0 ? CTRL_CHECKBOX : CTRL_BUTTON;
                style = kind == CTRL_CHECKBOX ? STYLE_PUSHLIKE : 0u;
            }
            controls.push_back({c->palette.control, kind, "", x, y, CELL, CELL, style, paletteIcon(*c)});
            x += CELL;
            previous = paletteRow;
        }
        x += GROUP_GAP;
    }
    return controls;
}

int paletteWidth() { return layout().width; }

int paletteHeight() {
    const int lines = layout().firstOfSecondLine < layout().groups.size() ? 2 : 1;
    // One line gives 26 + 28 + 6 = 60, two give 26 + 56 + 4 + 6 = 92.
    return TOP + lines * CELL + (lines - 1) * LINE_GAP + MARGIN;
}

const PaletteRows& paletteRows() {
    static const std::vector<PaletteButton> tools = buttons(PALETTE_TOOLS), colors = buttons(PALETTE_COLORS),
                                            switches = buttons(PALETTE_SWITCHES);
    // at throws when the command table places fewer than two switches.
    static const PaletteRows rows = {tools, colors, switches.at(0), switches.at(1)};
    return rows;
}
