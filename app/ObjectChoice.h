#pragma once
// The tools' question which of several objects under a click is meant,
// answered with the choice dialog.
#include <span>

class Object;

// The chosen candidate, or null when the user cancels. The dialog opens
// beside the world point (wx, wy) in the drawing.
Object* chooseObject(std::span<Object* const> candidates, double wx, double wy);
