#pragma once
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "tests/model/NameTexts.h"
#include "tools/ProgramState.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

// A pick that does not ask: the number of candidates, and chosen (coming in
// as the object held) becomes the last of them, the newest.
inline std::size_t pickNewest(double x, double y, Object*& chosen, int kindMask, bool includeHighlighted = true) {
    const auto candidates = doc().objects.pickAt(x, y, chosen, kindMask, includeHighlighted);
    chosen = candidates.empty() ? nullptr : candidates.back();
    return candidates.size();
}

// A fresh document seen through a 500 x 300 view of -1.1..1.1.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        nameTranslation = nullptr;
        window.width = 500;
        window.height = 300;
        view.window = &window;
        view.fitView();
        doc().show(view);
    }
    DocumentScope fresh;
    NameTexts texts;
    Window window;
    View view;
};
