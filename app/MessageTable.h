#pragma once
#include "ui/Messages.h"

// The program's message table, installed by start-up.
extern const MessageEntry programMessages[];
