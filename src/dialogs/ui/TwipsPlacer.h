#pragma once

#include "platform/ui/Twips.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

class QGridLayout;

namespace scentry {

// Puts controls where the design has them, given in twips, and gives laid-out controls the
// design's measures as their least, so that a larger font only ever makes room.
class TwipsPlacer
{
public:
    explicit TwipsPlacer(const Twips& twips)
        : m_twips(twips)
    {}

    const Twips& twips() const { return m_twips; }
    void put(QWidget* control, double left, double top, double width, double height) const;
    // At least the design's width, and its height where it gives one.
    void atLeast(QWidget* control, double width, double height = 0) const;

private:
    Twips m_twips;
};

// A frame's rows of a caption and its field, the fields taking the width there is.
QGridLayout* labelledRows(QWidget* frame,
                          std::initializer_list<std::pair<QWidget*, QWidget*>> rows);

} // namespace scentry
