#include "shell/BarButtons.h"

#include "platform/ui/PictureButton.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

BarButtons::BarButtons(QWidget* host)
{
    // What the pictures show and do, for screen readers: the buttons have no caption of their own.
    static constexpr std::array<std::pair<QStringView, QStringView>, Count> Names = {{
        {u"Back", u"Returns to the view shown before"},
        {u"Open", u"Opens the selected site in your web browser"},
        {u"Fetch", u"Searches the directory by words"},
        {u"Add", u"Adds the selected site to a Hot Dogs folder"},
        {u"Grab", u"Adds the page your web browser shows to a Hot Dogs folder"},
        {u"Send", u"Writes an e-mail"},
        {u"Find", u"Runs the search for the words typed"},
    }};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        auto* button = new PictureButton(host);
        button->setObjectName(u"WebsterPro2_%1"_s.arg(i));
        button->setToolTip(QString());
        const auto& [name, description] = Names.at(i);
        button->setAccessibleName(name.toString());
        button->setAccessibleDescription(description.toString());
        m_buttons.at(i) = button;
    }
    // The Find button takes the Open button's place only while the search is shown.
    m_buttons.at(BarButton::Find)->hide();
}

} // namespace scentry
