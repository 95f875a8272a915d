#include "personal/ui/AdditionReport.h"

#include "platform/Prompts.h"
#include "shell/StatusBarView.h"

using namespace Qt::StringLiterals;

namespace scentry {

bool reportAddition(const Addition& addition, Prompts& prompts, StatusBarView& status)
{
    switch (addition.outcome) {
    case Addition::Outcome::Ended:
        return false;
    case Addition::Outcome::Refused:
        prompts.message(addition.message);
        return false;
    case Addition::Outcome::Cancelled:
        status.setStatus(addition.stem + u" Cancelled "_s);
        break;
    case Addition::Outcome::Overwritten:
        status.setStatus(addition.stem + u" overwritten  in "_s + addition.folder);
        break;
    case Addition::Outcome::Added:
        break;
    }
    return true;
}

} // namespace scentry
