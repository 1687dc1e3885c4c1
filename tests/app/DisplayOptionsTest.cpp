// The grid and colour-group commands in the started program, their dialogs
// answered through the automation hook.
#include "app/Grid.h"
#include "model/Document.h"
#include "model/Point.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The colour expected of the grid's line through x = 0, with the axes on or off; systemWindowColor
// stands for an empty place.
constexpr Color grey = rgb(100, 100, 100);

// Tests send menu commands and read the result back from the document and from offscreenPicture.
// Every test starts with the view centred, since the points it samples are fixed world
// coordinates.
class DisplayOptions : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        mainWindow.centreView();
    }
    // The picture's pixel at the device position of a world point.
    Color pixelAt(double x, double y) {
        int X, Y;
        mainWindow.toDevice(x, y, *offscreenPicture, X, Y);
        return offscreenPicture->pixel(X, Y);
    }
    // Anything drawn within the point mark's reach of a world point.
    bool inkAround(double x, double y) {
        int X, Y;
        mainWindow.toDevice(x, y, *offscreenPicture, X, Y);
        // An 11 × 11 square of pixels, where a single pixel off the background is enough. A grid
        // line would count as ink too, so this tells something about points only while the grid is
        // off.
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (offscreenPicture->pixel(X + dx, Y + dy) != systemWindowColor) return true;
        return false;
    }
    // Runs the grid dialog with these field texts and the button.
    void gridDialogWith(const char* spacing, const char* fine, int button, bool toggleAxes = false) {
        // The answer must be queued before the command that opens the dialog. Field 103 is
        // clicked, not set, so toggleAxes reverses whatever state the box has. Button 1 accepts, 2
        // cancels.
        automation::onNextDialog([=](platform::Handle d) {
            platform::user::typeText(d, 101, spacing);
            platform::user::typeText(d, 102, fine);
            if (toggleAxes) platform::user::click(d, 103);
            platform::user::click(d, button);
        });
        command(7019);
    }
};

TEST_F(DisplayOptions, GridCommandTogglesTheGridAndItsCheckMark) {
    // With the fine spacing at 0.1, a height of 0.33 falls between the horizontal lines at 0.3 and
    // 0.4, so only the vertical line at 0 can colour this pixel.
    EXPECT_EQ(pixelAt(0, 0.33), systemWindowColor);
    command(7010);
    EXPECT_EQ(doc().grid.shown, 1);
    EXPECT_TRUE(commandMenu.isChecked(7010));
    EXPECT_EQ(pixelAt(0, 0.33), grey);  // on the y axis
    command(7010);
    EXPECT_EQ(doc().grid.shown, 0);
    EXPECT_FALSE(commandMenu.isChecked(7010));
    EXPECT_EQ(pixelAt(0, 0.33), systemWindowColor);
}

TEST_F(DisplayOptions, GridDialogShowsTheValuesAndRepairsThem) {
    struct Case {
        const char *spacing, *fine;
        double wantSpacing, wantFine;
    };
    // The expected values follow two rules: a spacing is at least 0.001 and a fine one at least
    // 0.0001, with unreadable text ending at the minimum; then a spacing below the fine one
    // becomes ten times it. So "0.5" with "1" gives 10, and "abc" with "0.2" gives 2.
    const Case cases[] = {
        {"0", "0", 0.001, 0.0001},
        {"0.5", "1", 10, 1},
        {"1", "abc", 1, 0.0001},
        {"abc", "0.2", 2, 0.2},
        {"2", "0.5", 2, 0.5},
        {"0.00001", "0.00005", 0.001, 0.0001},
        {"-3", "nan", 0.001, 0.0001},
    };
    for (const Case& c : cases) {
        // Several rows expect the same result, so each starts from fresh values; otherwise a
        // dialog that stored nothing could pass on what the row before left.
        doc().grid.spacing = 1.0;
        doc().grid.fineSpacing = 0.1;
        gridDialogWith(c.spacing, c.fine, 1);
        EXPECT_DOUBLE_EQ(doc().grid.spacing, c.wantSpacing) << c.spacing << " / " << c.fine;
        EXPECT_DOUBLE_EQ(doc().grid.fineSpacing, c.wantFine) << c.spacing << " / " << c.fine;
    }
    doc().grid.spacing = 2;
    doc().grid.fineSpacing = 0.5;
    std::string shown[3];
    automation::onNextDialog([&](platform::Handle d) {
        shown[0] = platform::controlText(d, 101);
        shown[1] = platform::controlText(d, 102);
        shown[2] = platform::isChecked(d, 103) ? "an" : "aus";
        platform::user::click(d, 2);
    });
    command(7019);
    EXPECT_EQ(shown[0], "2");
    EXPECT_EQ(shown[1], "0.5");
    EXPECT_EQ(shown[2], "an");
}

TEST_F(DisplayOptions, GridDialogCancelChangesNothingAndOkTakesTheAxes) {
    gridDialogWith("5", "0.5", 2, true);
    EXPECT_EQ(doc().grid.spacing, 1.0);
    EXPECT_EQ(doc().grid.fineSpacing, 0.1);
    EXPECT_EQ(doc().grid.axes, 1);
    // The grid has to be shown before the axes are switched off, or the picture would have nothing
    // to compare. The dialog then gets the spacings already set, so the axes are the only change.
    command(7010);
    gridDialogWith("1", "0.1", 1, true);
    EXPECT_EQ(doc().grid.axes, 0);
    int X, Y;
    mainWindow.toDevice(0, 0.33, *offscreenPicture, X, Y);
    EXPECT_EQ(offscreenPicture->pixel(X, Y), grey);  // the grid line at 0 stays
    EXPECT_EQ(offscreenPicture->pixel(X + 1, Y), systemWindowColor);  // redrawn without the axes
}

TEST_F(DisplayOptions, ColourGroupOffHidesAndUnpicksAtOnce) {
    Point* blue = new Point(doc(), 0.3, 0.2);
    // The colour is set directly on the point, so the picture is redrawn before it is sampled.
    blue->color = 1;
    Point* black = new Point(doc(), -0.3, 0.2);
    doc().objects.redraw();
    ASSERT_TRUE(inkAround(0.3, 0.2));

    // Both start at the value that fails the checks below, so a dialog that never ran its handler
    // is noticed.
    bool boxesShown[6] = {};
    bool whileOpen = true;
    automation::onNextDialog([&](platform::Handle d) {
        const int controls[6] = {130, 114, 141, 115, 140, 145};
        for (int i = 0; i < 6; ++i) boxesShown[i] = platform::isChecked(d, controls[i]);
        platform::user::click(d, 114);  // blue off
        whileOpen = inkAround(0.3, 0.2);
        platform::user::click(d, 2);  // Abbruch keeps it
    });
    command(4002);
    for (bool shown : boxesShown) EXPECT_TRUE(shown);
    EXPECT_FALSE(whileOpen);
    EXPECT_EQ(doc().colorShown[1], 0);
    EXPECT_FALSE(inkAround(0.3, 0.2));
    EXPECT_TRUE(inkAround(-0.3, 0.2));
    EXPECT_EQ(doc().objects.pickAt(0.3, 0.2, nullptr, 0, true).size(), 0u);
    // The black point must still be found, which shows that hiding one group leaves the others
    // pickable.
    const auto picked = doc().objects.pickAt(-0.3, 0.2, nullptr, 0, true);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], black);

    automation::onNextDialog([&](platform::Handle d) {
        EXPECT_FALSE(platform::isChecked(d, 114));
        platform::user::click(d, 114);
        platform::user::click(d, 1);
    });
    command(4002);
    EXPECT_EQ(doc().colorShown[1], 1);
    EXPECT_TRUE(inkAround(0.3, 0.2));
}

// Left to right as in the palette, and the box under each swatch is its colour's.
TEST_F(DisplayOptions, ColourGroupsStandInThePalettesOrder) {
    const DialogTemplate* t = findDialogTemplate(111);
    ASSERT_NE(t, nullptr);
    std::vector<std::pair<int, std::string>> swatches;  // x, icon
    std::map<int, int> boxUnder;                        // swatch's x, box's control
    // Swatches are collected in a pass of their own, so the boxes can be matched wherever they
    // stand in the template. A box belongs to a swatch if it lies wholly within 24 units of its
    // left edge: for a swatch at 10, between 10 and 34.
    for (const ControlTemplate& c : t->controls)
        if (c.kind == CTRL_ICON) swatches.emplace_back(c.x, c.text);
    for (const ControlTemplate& c : t->controls)
        if (c.kind == CTRL_CHECKBOX)
            for (const auto& [x, icon] : swatches)
                if (c.x >= x && c.x + c.width <= x + 24) boxUnder[x] = c.id;
    std::sort(swatches.begin(), swatches.end());

    std::vector<std::pair<std::string, std::string>> seen;  // swatch, colour its box hides
    automation::onNextDialog([&](platform::Handle d) {
        for (const auto& [x, icon] : swatches) {
            // Each box is switched off and on again, so just one group is hidden at a time. A box
            // that hid two colours would give a joined name such as "blackblue" and fail the
            // comparison.
            platform::user::click(d, boxUnder[x]);
            std::string hidden;
            for (int i = 0; i < COLOR_COUNT; ++i)
                if (!doc().colorShown[i]) hidden += colorKeyword(i);
            seen.emplace_back(icon, hidden);
            platform::user::click(d, boxUnder[x]);
        }
        platform::user::click(d, 1);
    });
    command(4002);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"Schwarz", "black"}, {"Blau", "blue"}, {"Grün", "green"},
                        {"Braun", "brown"}, {"Pink", "pink"}, {"Cyan", "cyan"}}));
}

}  // namespace
