/*
 * Hands out the icons of the trees and the icon bar from two tables of pictures. Both tables are
 * local statics, so their icons are made once, on the first call, and later calls return shared
 * copies. Slot 0 is an empty icon in both, which lets numbers counted from 1 serve as indexes.
 * Outside its range numbered falls back to a picture, category to no icon.
 */
#include "shell/TreePictures.h"

#include "platform/ui/DeferredPicture.h"

#include <array>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int WebPage = 7;

// Takes the bare file name: "mail" becomes :/artwork/mail.png.
QIcon picture(const QString& name)
{
    return deferredPicture(u":/artwork/"_s + name + u".png"_s);
}

} // namespace

QIcon TreePictures::numbered(int number)
{
    // The position is the number, so a name inserted in the middle would shift the pictures of
    // those behind it; 11 gives hotdogfolder, 21 week.
    static const std::array<QIcon, Count + 1> pictures = {QIcon(),
                                                          picture(u"mail"_s),
                                                          picture(u"gopher"_s),
                                                          picture(u"net"_s),
                                                          picture(u"openfolder"_s),
                                                          picture(u"folder"_s),
                                                          picture(u"news"_s),
                                                          picture(u"url"_s),
                                                          picture(u"star"_s),
                                                          picture(u"briefcase"_s),
                                                          picture(u"contact"_s),
                                                          picture(u"hotdogfolder"_s),
                                                          picture(u"day"_s),
                                                          picture(u"visit"_s),
                                                          picture(u"heart"_s),
                                                          picture(u"company"_s),
                                                          picture(u"resume"_s),
                                                          picture(u"lookup"_s),
                                                          picture(u"flag"_s),
                                                          picture(u"salary"_s),
                                                          picture(u"applied"_s),
                                                          picture(u"week"_s)};
    // Checked as an int before the cast, since -1 would turn into a huge index; 0 and 22 both
    // yield slot 7, url.
    return number >= 1 && number <= Count ? pictures[static_cast<std::size_t>(number)]
                                          : pictures[WebPage];
}

QIcon TreePictures::category(int index)
{
    static const std::array<QIcon, 13> pictures = [] {
        std::array<QIcon, 13> icons;
        // Leaves slot 0 null; the last name made is category12.
        for (std::size_t i = 1; i < icons.size(); ++i)
            icons[i] = picture(u"category%1"_s.arg(i));
        return icons;
    }();
    return index >= 1 && index < static_cast<int>(pictures.size())
               ? pictures[static_cast<std::size_t>(index)]
               : QIcon();
}

} // namespace scentry
