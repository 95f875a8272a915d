#pragma once

#include "platform/ui/Twips.h"

class QWidget;

namespace scentry {

// Puts controls where the design has them, given in twips.
class TwipsPlacer
{
public:
    explicit TwipsPlacer(const Twips& twips)
        : m_twips(twips)
    {}

    void put(QWidget* control, double left, double top, double width, double height) const;

private:
    Twips m_twips;
};

} // namespace scentry
