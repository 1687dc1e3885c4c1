#pragma once
// Why the reader refused a line, so that the user can be told in words.
// Knowing the reason changes nothing about what is accepted.
#include <string>

enum class ReadFailure {
    None,
    EmptyLine,
    Malformed,       // brackets, commas, quotes, or the wrong number of names or parameters
    UnknownKeyword,  // detail: the keyword
    UnknownName,     // detail: the name
    WrongKind,       // detail: the name of an object of another kind
    BadNumber,       // detail: the text
    DuplicateName,   // detail: the name
    BadOption,       // detail: the option
};

struct ReadFailureReport {
    ReadFailure reason = ReadFailure::None;
    std::string detail;
};

// Why a line was refused, in words; empty when the reader gave no reason.
std::string loadFailureText(const ReadFailureReport& failure);
