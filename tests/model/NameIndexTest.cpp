#include "ModelFixture.h"
#include "model/NameIndex.h"
#include "model/Point.h"

#include <map>
#include <random>
#include <string>
#include <vector>

using NameIndexTest = ModelTest;

// Random puts and takes against a plain map, looking every name up after
// each: the small table stays crowded, so runs collide and wrap around its
// end, and a take that leaves a gap in a run is seen at once.
TEST_F(NameIndexTest, AgreesWithAMapThroughPutsAndTakes) {
    std::vector<Point*> points;
    for (int k = 0; k < 300; ++k) points.push_back(new Point(doc(), k, 0));
    NameIndex index;
    std::map<std::string, Point*> expected;
    std::mt19937 random(37);
    auto check = [&] {
        ASSERT_EQ(index.size(), expected.size());
        for (Point* p : points) {
            Object** at = index.find(p->name.c_str());
            const auto it = expected.find(p->name.c_str());
            if (it == expected.end()) {
                ASSERT_EQ(at, nullptr) << p->name.c_str();
            } else {
                ASSERT_TRUE(at && *at == p) << p->name.c_str();
            }
        }
        EXPECT_EQ(index.find("Kein_Name"), nullptr);
    };
    // Up to 45 of 64 slots, then up to 200 with the table grown.
    for (std::size_t limit : {45u, 200u}) {
        for (int step = 0; step < 3000; ++step) {
            Point* p = points[random() % (limit < 100 ? 60 : points.size())];
            const bool in = expected.count(p->name.c_str()) != 0;
            if (!in && expected.size() < limit) {
                const auto placed = index.insert(p);
                ASSERT_TRUE(placed.inserted);
                ASSERT_EQ(*placed.position, p);
                expected[p->name.c_str()] = p;
            } else if (in) {
                EXPECT_EQ(index.extract(index.find(p->name.c_str())).object, p);
                expected.erase(p->name.c_str());
            }
            check();
            if (HasFatalFailure()) return;
        }
    }
    // A second bearer of a name is refused and shown the first.
    Point* twin = new Point(doc(), 0, 1);
    twin->name.assign(expected.begin()->first.c_str());
    const auto placed = index.insert(twin);
    EXPECT_FALSE(placed.inserted);
    EXPECT_EQ(*placed.position, expected.begin()->second);
    twin->name.assign("Zwilling");

    NameIndex other;
    other.swap(index);
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.find(expected.begin()->first), nullptr);
    EXPECT_EQ(*other.find(expected.begin()->first), expected.begin()->second);
    other.clear();
    EXPECT_EQ(other.find(expected.begin()->first), nullptr);
    EXPECT_TRUE(other.insert(points[0]).inserted);
}
