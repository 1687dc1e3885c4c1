#pragma once
// The property dialog of an object, built from its kind's sheet.

class Object;

// Shows the object's properties and applies them on OK, warning of each
// refusal; a kind without a sheet has no dialog. The caller notes the undo step.
void editProperties(Object& object);
