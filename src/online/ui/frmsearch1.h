#pragma once

#include "online/ui/ProgressWindow.h"

namespace scentry {

struct AppState;

// The bookmark check's window: shown while the server's date is fetched, above every other
// window and not in the task bar.
class frmsearch1 final : public ProgressWindow
{
    Q_OBJECT

public:
    explicit frmsearch1(const AppState& state, QWidget* parent = nullptr);
};

} // namespace scentry
