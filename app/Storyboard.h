#pragma once
// The step-by-step replay handed out: one PDF page or one PNG picture per
// step, counted as step mode counts them, each with a caption naming the step
// and the object it adds.
#include "ui/platform/PlatformFile.h"

#include <string>
#include <vector>

class Object;
struct Window;

struct StoryStep {
    int steps;       // the construction's `steps` that shows this step
    Object* object;  // the object the step adds, named in the caption
};
// The replay's steps; a step that adds nothing visible is passed over.
// The construction's own `steps` is left as it was.
std::vector<StoryStep> storySteps();

// "Schritt 3 von 12: Gerade g"
std::string stepCaption(int number, int total, Object& object);
// The kind of an object as the caption names it ("Gerade", "Schnittpunkt").
const char* objectKindName(Object& object);

enum class StoryFormat { Pdf, Png, Unknown };
StoryFormat storyFormatOf(const char* fileName);

// The picture NAME-NN.png of step number (from 1) for the series named name.
std::string seriesFileName(const std::string& name, int number);

struct StoryResult {
    platform::SaveResult result = platform::SaveResult::Saved;
    std::string failedFile;  // the file that could not be written
    int files = 0;           // how many were written
    bool empty = false;      // no visible object: a PDF says so, no PNG is written
};
// The storyboard as the window of this client size shows the construction.
StoryResult writeStoryboard(const char* fileName, StoryFormat format, Window& window);

void storyboardCommand();  // CMD_STORYBOARD
