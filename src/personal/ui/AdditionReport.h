#pragma once

#include "personal/HotDogAdder.h"

class QTextEdit;

namespace scentry {

class Prompts;
class StatusBarView;

// Where an addition is reported: the status bar, and the description box that names every
// bookmark written.
struct AdditionViews
{
    StatusBarView& status;
    QTextEdit& description;
};

// Tells the user what became of a bookmark given to a Hot Dogs folder: a refusal in a message,
// a kept or an overwritten bookmark in the status bar, a written one in the description box.
// Returns false when nothing was stored and the caller has nothing more to say.
bool reportAddition(const Addition& addition, Prompts& prompts, const AdditionViews& views);

} // namespace scentry
