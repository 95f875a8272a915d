#include "dialogs/ui/TwipsPlacer.h"

#include <QWidget>

namespace scentry {

void TwipsPlacer::put(QWidget* control, double left, double top, double width, double height) const
{
    control->setGeometry(m_twips.toPixels(left, top, width, height));
}

} // namespace scentry
