#pragma once
// The number a kind takes after its picks (a radius, a count of corners),
// asked for in a dialog of its own.

struct KindNumber;

// Asks until the number takes the answer or the user cancels; value is the
// first guess and then the answer. A German decimal comma is taken.
bool askKindNumber(const KindNumber& number, double& value);
