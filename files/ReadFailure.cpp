/*
 * Turns the reader's reason for refusing a line into a sentence for the user. Reasons about one
 * particular word pass that word on to the message; an empty or malformed line gets a fixed text.
 */
#include "files/ReadFailure.h"

#include "ui/Messages.h"

std::string loadFailureText(const ReadFailureReport& failure) {
    const char* detail = failure.detail.c_str();
    switch (failure.reason) {
    case ReadFailure::None: return {};
    case ReadFailure::EmptyLine: return messageText(191);
    case ReadFailure::Malformed: return messageText(192);
    case ReadFailure::UnknownKeyword: return messageWith(193, detail);
    case ReadFailure::UnknownName: return messageWith(194, detail);
    case ReadFailure::WrongKind: return messageWith(195, detail);
    case ReadFailure::BadNumber: return messageWith(196, detail);
    case ReadFailure::DuplicateName: return messageWith(197, detail);
    case ReadFailure::BadOption: return messageWith(198, detail);
    }
    return {};
}
