#pragma once
#include <string>

// A text object's text in dialog 2158, several lines; text is the first
// content and then the answer. False: cancelled.
bool askTextObject(std::string& text);
