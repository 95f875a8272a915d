#pragma once

// Button pictures: a rounded badge at 73 x 60, drawn at twice that for high-DPI screens.

#include <QString>

namespace scentry::artwork {

// The seven bar buttons (Back, Open, Fetch, Add, Grab, Send, Find), as button0.png .. button6.png
// and their hover pictures over0.png .. over6.png.
bool writeButtons(const QString& dir);

} // namespace scentry::artwork
