#pragma once
#include "model/ObjectList.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class Object;
struct NameCounters;
struct UndoStep;

// Undo and redo of the user's changes to the construction. An action runs
// between begin and commit (or inside an UndoScope); brackets nest, and the
// outermost one makes one step of all that happened inside. Objects the
// list gains or loses are recorded by the list itself and kept alive while
// a step can bring them back; an object whose fields the action changes is
// noted before the change. A step keeps only what changed, so a drag costs
// its press and release, never its motion.
class UndoHistory : private ListRecorder {
public:
    // The history of this list, whose name counters are these.
    UndoHistory(ObjectList& list, NameCounters& counters);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    void begin();
    void commit();
    bool recording() const { return depth > 0; }
    // Before the action changes the object's fields (a step already holding
    // it keeps its first state).
    void note(Object* object);
    // The object and everything built on it: a move or an edit recomputes them.
    void noteDependants(Object* object);
    // Before a drag of the object: what follows it only by recomputation is
    // recomputed again when the step is undone or redone, so that a press
    // notes no more than the object and what keeps a state of its own.
    void noteMove(Object* object);

    bool undo();
    bool redo();
    bool canUndo() const { return position > 0; }
    bool canRedo() const { return position < steps.size(); }
    std::size_t undoCount() const { return position; }
    std::size_t redoCount() const { return steps.size() - position; }
    std::size_t bytes() const { return heldBytes; }
    // A number for the construction as it stands: another number after every
    // step, undo, redo and outside change.
    std::uint64_t state() const { return current; }

    // Empties both lists: a file was opened, or the list changed outside a step.
    void forget();
    // The construction as it stands is the one in the file; `changed` is set
    // after every step, undo and redo from whether the history is there again.
    void markSaved();

    // Told whenever canUndo or canRedo may have changed (the menu greys its items).
    void (*availabilityChanged)() = nullptr;
    // Told when the outermost bracket closes: what waits for the end of a
    // drag or a dialog may go on.
    void (*stepEnded)() = nullptr;

    // The oldest steps go first once either bound is reached; the newest
    // step always stays.
    static constexpr std::size_t BYTE_BUDGET = std::size_t(96) << 20;
    static constexpr std::size_t STEP_LIMIT = 1000;

private:
    void appended(Object* object) override;
    bool removed(Object* object, Object* prev, NameIndex::Entry& entry) override;
    bool cleared(ListContents& all) override;

    void captureStates(std::vector<unsigned char>& out, std::vector<std::size_t>& ends);
    void keepChangedStates(UndoStep& step);
    void markRepeatedNotes(const UndoStep& step);
    void restoreStates(const UndoStep& step, bool after);
    void noteEnding(UndoStep& step);
    void recomputeMoved(const UndoStep& step, bool after);
    void readCounters(std::vector<std::int32_t>& values) const;
    void writeCounters(const std::vector<std::int32_t>& values) const;
    void discard(UndoStep& step, bool applied);
    void dropRedo();
    void trim();
    void observeOutsideChange();
    void startFromHere();
    void settleChanged();
    void tell();

    ObjectList& list;
    NameCounters& nameCounters;
    std::deque<std::unique_ptr<UndoStep>> steps;
    std::size_t position = 0;  // steps before it are applied
    std::size_t heldBytes = 0;
    int depth = 0;

    // The step being recorded.
    std::unique_ptr<UndoStep> open;
    std::uint64_t firstNew = 0;       // creation numbers from here on are the step's own
    std::uint64_t lastNoted = 0;
    bool notedOutOfOrder = false;     // the same object may have been noted twice
    std::vector<char> repeated;       // per note: a later note of the same object
    std::vector<std::int32_t> countersAtBegin;
    std::string commentAtBegin;
    std::int16_t changedAtBegin = 0;
    std::vector<unsigned char> scratch;
    std::vector<std::size_t> beforeEnds, afterEnds;

    // Every state the construction reaches through the history has a number.
    std::uint64_t stateCount = 0;
    std::uint64_t current = 0;
    std::uint64_t saved = 0;
    bool changedOutside = false;  // a view change since the save, say
    bool couldUndo = false, couldRedo = false;
};

// One undo step of everything done while it lives.
class UndoScope {
public:
    explicit UndoScope(UndoHistory& history) : history(history) { history.begin(); }
    ~UndoScope() { history.commit(); }
    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;

private:
    UndoHistory& history;
};
