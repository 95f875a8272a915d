/*
 * Turns the outcome of an addition into what the user sees, and tells the caller whether to go on.
 */
#include "personal/ui/AdditionReport.h"

#include "platform/Prompts.h"
#include "shell/StatusBarView.h"

#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace scentry {

bool reportAddition(const Addition& addition, Prompts& prompts, const AdditionViews& views)
{
    switch (addition.outcome) {
    case Addition::Outcome::Ended:
        return false;
    case Addition::Outcome::Refused:
        prompts.message(addition.message);
        return false;
    case Addition::Outcome::Cancelled:
        views.status.setStatus(addition.stem + u" Cancelled "_s);
        // Returns before the description box is set, since no bookmark was written.
        return true;
    case Addition::Outcome::Overwritten:
        views.status.setStatus(addition.stem + u" overwritten  in "_s + addition.folder);
        break;
    case Addition::Outcome::Added:
        // The status bar is left to the caller, which knows the menu used.
        break;
    }
    views.description.setPlainText(addition.stem + u" Added to Hot Dogs"_s);
    return true;
}

} // namespace scentry
