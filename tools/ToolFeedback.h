#pragma once
// What a click at the pointer would do, drawn over the picture of the
// construction on the screen and never into it: the object the click would
// pick, with a halo, and the object being built, light, as if the next pick
// were at the pointer. Nothing of it enters the construction, a file, an undo
// step or a macro. The prompt line says when a click will ask which object is
// meant, and why a click was refused.
#include <string>

class Object;
class PS;

class ToolFeedback {
public:
    // The pointer in drawing-area pixels; shows anew when the view changes.
    void pointerMoved(int x, int y);
    // Only remembers where the pointer is (the view follows it and redraws).
    void pointerAt(int x, int y);
    // A button at (x, y): the reason for an earlier refusal is done with.
    void buttonAt(int x, int y);
    void pointerLeft();
    // The tool changed its state (a click, Esc, a switch): show anew.
    void refresh();
    // Over the picture just copied to the screen.
    void draw(PS& ps);
    // While a press or a release is delivered the screen shows only what it
    // changes; refresh afterwards.
    void suspend(bool on) { suspended = on; }
    // The setting; switched off, nothing is shown over the picture.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    // The tool's own prompt, passed on to the prompt line.
    void toolPrompt(const char* text);
    // A refused click: why, in the prompt line, until the pointer has moved
    // beyond the pick distance from where it was, or the tool prompts anew.
    void refused(int message);

    // What a click at the pointer would take now (null: nothing), and whether
    // it would ask first.
    Object* hovered() { return findHover() ? hover : nullptr; }
    bool wouldAsk() { return findHover() && several; }
    // What the last picture shown had drawn over it.
    bool haloShown() const { return haloDrawn != nullptr; }
    bool previewShown() const { return previewDrawn; }
    // Back to the state at program start.
    void reset();

private:
    bool active() const;
    bool findHover();
    void show();
    void updateNote();
    void setLine(const std::string& text);

    bool enabled = true;
    bool inside = false;
    bool suspended = false;
    bool showing = false;  // the hover was just found by the caller of show
    Object* haloDrawn = nullptr;  // compared only: what the screen shows ringed
    bool previewDrawn = false;
    int px = 0, py = 0;
    Object* hover = nullptr;
    bool several = false;

    std::string toolText;   // the tool's prompt
    std::string lineText;   // what the prompt line shows
    int refusal = 0;        // message shown for a refused click, 0 for none
    int refusedX = 0, refusedY = 0;
};

// The program's own is ProgramState::feedback (tools/ProgramState.h).
