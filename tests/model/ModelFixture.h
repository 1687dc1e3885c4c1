#pragma once
#include "model/Document.h"
#include "model/View.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

// A fresh construction seen through a 500 x 300 view of -1.1..1.1.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc().objects.clear();
        doc().objects.steps = 0;
        doc().counters.reset();
        doc().currentColor = 0;
        for (auto& c : doc().colorShown) c = 1;
        doc().showHidden = 0;
        nameTranslation = nullptr;
        window.width = 500;
        window.height = 300;
        view.window = &window;
        view.fitView();
        doc().view = &view;
    }
    void TearDown() override {
        doc().objects.clear();
        nameTranslation = nullptr;
    }
    Window window;
    View view;
};
