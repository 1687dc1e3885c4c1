/*
 * Resets the model's global state before each test and makes a view with a window of its own the
 * current one.
 */
#pragma once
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
        construction.clear();
        construction.steps = 0;
        resetNameCounters();
        currentColor = 0;
        for (auto& c : colorShown) c = 1;
        showHidden = 0;
        nameTranslation = nullptr;
        window.width = 500;
        // Both sizes must be set before fitView fits the view to this window.
        window.height = 300;
        view.window = &window;
        view.fitView();
        currentView = &view;
    }
    void TearDown() override {
        construction.clear();
        nameTranslation = nullptr;
    }
    Window window;
    View view;
};
