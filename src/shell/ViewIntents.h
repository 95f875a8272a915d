#pragma once

namespace scentry {

// What a view does when the button bar's Open is pressed while it shows.
class ViewIntents
{
public:
    virtual ~ViewIntents() = default;

    // Opens the view's selected bookmark; false when what was chosen last is no bookmark (a
    // category, a folder, a day), so the user is asked to select one.
    virtual bool openSelection() = 0;

protected:
    ViewIntents() = default;
    ViewIntents(const ViewIntents&) = default;
    ViewIntents& operator=(const ViewIntents&) = default;
};

} // namespace scentry
