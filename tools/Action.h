#pragma once
#include <cstdint>
#include <span>

class Object;
class PS;

// Mouse event codes as the window layer delivers them. Double clicks (2, 5, 8)
// and the middle button (6, 7) never reach a tool.
enum ToolEvent {
    TOOL_LEFT_UP = 0,
    TOOL_LEFT_DOWN = 1,
    TOOL_RIGHT_UP = 3,
    TOOL_RIGHT_DOWN = 4,
    TOOL_MOVE = 9,
};

// A tool: a small state machine fed with mouse input in drawing-area pixels.
// Click tools (dragMode 0) see only left releases as click; drag tools see
// the raw events as mouseEvent.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    virtual void click(long /*x*/, long /*y*/) {}
    virtual void mouseEvent(int /*event*/, long /*x*/, long /*y*/) {}
    virtual void showPrompt() {}
    virtual void activate();
    virtual void deactivate() {}
    virtual bool isIdle() { return true; }
    // The pick the next click makes: its kind mask and the object already held
    // by the field it goes into. False while the tool waits for no pick.
    virtual bool nextPick(int& /*kindMask*/, Object*& /*held*/) { return false; }
    // Whether the tool shows the object it builds, and that object drawn as
    // if the next pick were at (wx, wy). Draws only; makes nothing.
    virtual bool previewing() { return false; }
    virtual void drawPreview(PS& /*ps*/, double /*wx*/, double /*wy*/) {}

    std::int16_t dragMode = 0;

protected:
    static void toWorld(long x, long y, double& wx, double& wy);
    // Traced points keep their highlight whatever a tool does.
    static void highlight(Object* object);
    static void unhighlight(Object* object);
    static void prompt(int message);
    static void setCursor(int cursor);
    // The one candidate, or the one the user chooses of several (the host
    // asks); null when there is none or the user cancels.
    static Object* choose(std::span<Object* const> candidates, double wx, double wy);
    // Picks, highlighted objects included, and asks when several are there;
    // chosen comes in as the object held. Nothing there of the kind asked
    // for: the prompt line says so.
    static bool pick(double wx, double wy, Object*& chosen, int kindMask);
    // A click the tool does not take, and why (a message number).
    static void refuse(int message);
};

// Kind masks the tools pick with.
constexpr int PICK_POINTS = 1;
constexpr int PICK_LINES = 4;
constexpr int PICK_CIRCLES = 8;
constexpr int PICK_LINES_AND_CIRCLES = 12;
constexpr int PICK_MOVABLE = 32;
constexpr int PICK_ANY = 0;

// Why a click was refused.
constexpr int REFUSED_SAME_POINT = 290;
constexpr int REFUSED_NO_POINT = 291;
constexpr int REFUSED_POINTS_COINCIDE = 292;
constexpr int REFUSED_SAME_OBJECT = 293;
constexpr int REFUSED_NO_LINE = 294;
constexpr int REFUSED_NO_LINE_OR_CIRCLE = 295;
constexpr int REFUSED_NO_OBJECT = 296;
constexpr int REFUSED_NOTHING_FITTING = 297;
constexpr int REFUSED_POINT_THERE = 320;
constexpr int REFUSED_NO_CIRCLE = 453;
constexpr int REFUSED_TOO_FEW_CORNERS = 500;
constexpr int REFUSED_CORNER_TWICE = 501;
