#pragma once
struct Window;

// Modal message boxes with German buttons. The caption is normally message 1.
enum Answer { ANSWER_YES = 6, ANSWER_NO = 7, ANSWER_CANCEL = 2 };

void warning(const char* text, const char* caption, const Window* owner = nullptr);
Answer askYesNo(const char* text, const char* caption, const Window* owner = nullptr);
Answer askYesNoCancel(const char* text, const char* caption, const Window* owner);
