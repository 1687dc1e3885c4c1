// The kind descriptions against what reads them: every keyword written and
// read back, every kind's command in the menu, the palette and the help
// file, its creation tool the generic one where its parents are all it needs.
#include "app/Commands.h"
#include "app/MenuResource.h"
#include "app/PaletteIcons.h"
#include "files/ConstructionFile.h"
#include "files/IO.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Segment.h"
#include "model/PropertySheet.h"
#include "model/Vector.h"
#include "tests/model/ModelFixture.h"
#include "tools/PickAction.h"
#include "tools/ProgramState.h"
#include "tools/ToolTable.h"
#include "ui/Messages.h"
#include "ui/platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

bool inMenu(const std::vector<MenuItemTemplate>& items, int command) {
    return std::any_of(items.begin(), items.end(), [command](const MenuItemTemplate& item) {
        return (item.kind == MENU_ITEM && item.command == command) || inMenu(item.items, command);
    });
}

bool inMainMenu(int command) {
    for (const MenuResource& r : programMenus())
        if (std::string(r.name) == "MENU") return inMenu(r.popups, command);
    return false;
}

// The picture of the palette button that sends the command, or null.
const char* paletteButtonIcon(int command) {
    for (const CommandRow& row : commandRows())
        if (row.command == command && row.palette.row() == PALETTE_TOOLS) return paletteIcon(row);
    return nullptr;
}

std::set<std::string> helpAnchors() {
    std::ifstream in(std::string(platform::executableDirectory()) + "vek.hlp", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> anchors;
    const std::string html = text.str();
    for (std::size_t at = html.find("id=\""); at != std::string::npos; at = html.find("id=\"", at + 1)) {
        const std::size_t end = html.find('"', at + 4);
        anchors.insert(html.substr(at + 4, end - at - 4));
    }
    return anchors;
}

bool isPermutation(const std::int8_t* places, int n) {
    const std::set<int> seen(places, places + n);
    return int(seen.size()) == n && std::all_of(seen.begin(), seen.end(), [n](int p) { return p >= 0 && p < n; });
}

// The keyworded kinds and, through them, their companions.
std::set<const Kind*> reachableFromKeywords() {
    std::set<const Kind*> reached;
    for (const Kind* k : kinds())
        if (k->keyword) {
            reached.insert(k);
            if (k->companion) reached.insert(k->companion);
        }
    return reached;
}

class KindTest : public ModelTest {};

TEST_F(KindTest, EveryDescriptionIsComplete) {
    // Thirty-seven with keywords (two of them sharing their keyword with
    // another kind), and the further objects of the six compounds.
    ASSERT_EQ(kinds().size(), 43u);
    const std::set<const Kind*> reached = reachableFromKeywords();
    std::set<std::string> keywords;
    for (const Kind* k : kinds()) {
        SCOPED_TRACE(k->className);
        EXPECT_NE(*messageText(k->caption), 0) << "caption";
        EXPECT_NE(k->properties, nullptr) << "property fields";
        ASSERT_NE(k->io, nullptr);
        EXPECT_EQ(reached.count(k), 1u) << "neither in a file of its own nor a companion";
        EXPECT_EQ(k->companion != nullptr, k->companionOf || k->moreCompanionsOf);
        EXPECT_EQ(k->moreCompanionsOf != nullptr, k->moreCompanionsFor != nullptr);
        if (k->companion) {
            EXPECT_NE(k->companion->names, nullptr) << "a read companion is renamed in its family";
        }
        if (k->names) {
            EXPECT_NE(*messageText(k->names->prefix), 0) << "name prefix";
        }
        if (!k->keyword) {
            EXPECT_EQ(k->command, 0) << "made with its owner";
            continue;
        }
        // A variant is read through the kind that names it.
        const Kind* reader = k;
        for (const Kind* other : kinds())
            if (other->variant == k) reader = other;
        EXPECT_TRUE(keywords.insert(k->keyword).second || reader != k) << "keyword twice: " << k->keyword;
        EXPECT_EQ(findIO(k->keyword), reader->io);
        ASSERT_NE(k->make, nullptr);
        ASSERT_LE(k->parentCount, 3);
        std::int8_t slots[3] = {};
        for (int i = 0; i < k->parentCount; ++i) {
            slots[i] = std::int8_t(k->parents[i].slot);
            // Any object (an angle has no kind bit) only where the refusal tells.
            EXPECT_TRUE(k->parents[i].kinds != 0 || k->refusal);
            EXPECT_NE(*messageText(k->parents[i].prompt), 0) << "prompt of parent " << i;
        }
        EXPECT_TRUE(isPermutation(slots, k->parentCount)) << "slots";
        EXPECT_TRUE(isPermutation(k->written, k->parentCount)) << "written";
        ASSERT_NE(k->picture.name, nullptr);
        for (int y = 0; y < PALETTE_ICON_SIZE; ++y)
            EXPECT_EQ(std::strlen(k->picture.rows[y]), std::size_t(PALETTE_ICON_SIZE)) << "picture row " << y;
    }
    EXPECT_EQ(findIO("otherintersection"), nullptr);
}

// Whatever is drawn as a stroke offers its width and style; points and the
// angle do not.
TEST_F(KindTest, EveryStrokedKindHasALineStyle) {
    const std::set<std::string> stroked = {"line",         "ray",        "segment",       "circle",   "parallel",
                                           "rectangular",  "circle3",    "perpbisector",  "anglebisector",
                                           "tangent",      "vector",     "locuscurve",    "radiuscircle",
                                           "polygon",      "regularpolygon", "arc",       "semicircle"};
    for (const Kind* k : kinds()) {
        if (!k->keyword) continue;
        SCOPED_TRACE(k->keyword);
        // A compound's line is its companion (the parallel's line beside its point).
        const Kind* drawn = k->companion && !k->names ? k->companion : k;
        const bool styled = (k->properties && k->properties->lineStyle) ||
                            (drawn->properties && drawn->properties->lineStyle);
        EXPECT_EQ(styled, stroked.count(k->keyword) == 1);
    }
}

TEST_F(KindTest, EveryCommandIsOfferedAndHelped) {
    const std::set<std::string> anchors = helpAnchors();
    ASSERT_FALSE(anchors.empty()) << "no help file beside the tests";
    std::uint32_t pixels[PALETTE_ICON_SIZE * PALETTE_ICON_SIZE];
    for (const Kind* k : kinds()) {
        if (!k->command) continue;
        SCOPED_TRACE(k->className);
        EXPECT_EQ(kindOfCommand(k->command), k) << "command twice";
        EXPECT_TRUE(inMainMenu(k->command)) << "menu";
        const char* icon = paletteButtonIcon(k->command);
        ASSERT_NE(icon, nullptr) << "palette";
        EXPECT_STREQ(icon, k->picture.name);
        EXPECT_TRUE(paletteIconPixels(icon, pixels));
        EXPECT_EQ(anchors.count(k->helpAnchor()), 1u) << k->helpAnchor();
        Action* tool = toolOfCommand(k->command);
        ASSERT_NE(tool, nullptr);
        auto* picking = dynamic_cast<PickAction*>(tool);
        EXPECT_EQ(picking != nullptr, k->picked()) << "the generic tool where parents are all it takes";
        if (picking) {
            EXPECT_EQ(&picking->kind, k);
        }
    }
}

// One object of every kind, made by its factory, written, read back and
// written again: the same text, and each keyword's object of its kind.
TEST_F(KindTest, EveryKeywordIsWrittenAndReadBack) {
    Point* points[] = {new Point(doc(), 0, 0), new Point(doc(), 0.5, 0.1), new Point(doc(), 0.2, 0.6)};
    Object* line = new Line(doc(), points[0], points[1]);
    Object* circle = new Circle(doc(), points[0], points[2]);
    // For a kind whose points must stand in a relation: a point that follows
    // a point on the circle, and that point.
    auto* on = new Pointon(doc(), circle, 0.6, 0.6);
    Object* related[] = {new Middle(doc(), on, points[1]), on};
    Object* segment = new Segment(doc(), points[1], points[2]);
    // For a kind that takes only a vector as its line.
    Object* vectored[] = {points[1], new Vector(doc(), points[0], points[2])};
    // For a kind that takes an angle.
    Object* angle = new Angle(doc(), points[1], points[0], points[2]);
    for (const Kind* k : kinds()) {
        if (!k->keyword) continue;
        Object* parents[4] = {};  // a list of variable length ends with a null
        int pointsTaken = 0, carriersTaken = 0;
        for (int i = 0; i < k->parentCount; ++i) {
            const KindParent& p = k->parents[i];
            parents[p.slot] = p.kinds == 0             ? angle
                              : p.kinds == KIND_POINT  ? points[pointsTaken++]
                              : p.kinds == KIND_CIRCLE ? circle
                              : p.kinds == KIND_LINE || carriersTaken++ == 0 ? line : circle;
        }
        if (k->refusal && k->refusal(parents)) std::copy(std::begin(related), std::end(related), parents);
        // What only a segment, or only a circle of those offered, gives.
        for (Object* other : {segment, circle})
            if (k->refusal && k->refusal(parents)) parents[0] = other;
        if (k->refusal && k->refusal(parents)) std::copy(std::begin(vectored), std::end(vectored), parents);
        ASSERT_FALSE(k->refusal && k->refusal(parents)) << k->keyword;
        Object* made = k->make(doc(), parents, k->number ? k->number->initial : 0.3, 0.05);
        EXPECT_EQ(made->type, k);
    }
    const std::string written = constructionText(doc());
    doc().objects.clear();
    doc().counters.reset();
    const LoadReport report = readConstructionText(doc(), written);
    ASSERT_EQ(report.result, LoadResult::Loaded) << report.line;
    // The objects' lines; the view line is fitted to the window when read.
    const auto objectLines = [](const std::string& text) { return text.substr(text.find("*/")); };
    EXPECT_EQ(objectLines(constructionText(doc())), objectLines(written));
    for (const Kind* k : kinds()) {
        if (!k->keyword) continue;
        EXPECT_NE(written.find(std::string("=") + k->keyword + "("), std::string::npos) << k->keyword;
        bool read = false;
        for (Object* o = doc().objects.head; o; o = o->next) read = read || o->type == k;
        EXPECT_TRUE(read) << k->keyword;
        if (k->companion) {
            bool companionRead = false;
            for (Object* o = doc().objects.head; o; o = o->next) companionRead = companionRead || o->type == k->companion;
            EXPECT_TRUE(companionRead) << k->keyword << "'s companion";
        }
    }
}

}  // namespace
