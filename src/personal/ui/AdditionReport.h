#pragma once

#include "personal/HotDogAdder.h"

namespace scentry {

class Prompts;
class StatusBarView;

// Tells the user what became of a bookmark given to a Hot Dogs folder: a refusal in a message,
// a kept or an overwritten bookmark in the status bar. Returns false when nothing was stored and
// the caller has nothing more to say.
bool reportAddition(const Addition& addition, Prompts& prompts, StatusBarView& status);

} // namespace scentry
