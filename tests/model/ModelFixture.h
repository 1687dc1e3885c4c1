#pragma once
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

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
    void TearDown() override { nameTranslation = nullptr; }
    DocumentScope fresh;
    Window window;
    View view;
};
