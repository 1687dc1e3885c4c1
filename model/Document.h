#pragma once
// Everything one construction is: its objects, their undo history, the
// counters of the automatic names, the colour new objects get, the view it
// is seen through and how it is shown. Handed to whatever works on it; the
// program's own is in its state (tools/ProgramState.h), and a test makes a
// fresh one.
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "model/View.h"

#include <cstdint>

// The grid and axes under the construction (app/Grid draws them).
struct GridSettings {
    std::int16_t shown = 0;     // the grid is drawn
    std::int16_t axes = 1;      // the axes are drawn while the grid is on
    std::int16_t numbers = 1;   // and carry numbers at the solid lines
    double spacing = 1.0;       // distance of the solid lines
    double fineSpacing = 0.1;   // distance of the dotted lines
};

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    NameCounters counters;
    ObjectList objects{*this};  // step mode is the list's: objects.steps
    UndoHistory undo{objects, counters};

    // The colour every new object receives (0..5).
    std::int16_t currentColor = 0;
    // One flag per colour index: objects of that colour are shown and pickable.
    std::int16_t colorShown[COLOR_COUNT] = {1, 1, 1, 1, 1, 1};
    // Hidden objects are shown in their light colour and can be picked.
    std::int16_t showHidden = 0;
    GridSettings grid;

    // Where the objects are drawn and picked; never null. A window or a test
    // shows the document through a view of its own (show); until then this one.
    View ownView;
    View* view = &ownView;
    void show(View& through);
};
