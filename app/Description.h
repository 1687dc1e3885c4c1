#pragma once
// The construction described in words: its shown objects in construction
// order, one numbered German sentence each, made from each kind's sentence.
#include <string>

class Document;

// The lines, each ending in a line feed; in step mode up to the step shown.
// Empty when there is nothing to describe.
std::string describeConstruction(Document& document);
// One object's sentence ("Strecke c = [AB]").
std::string describeObject(class Object& object);

void showDescription();  // CMD_DESCRIPTION: the window with the text
