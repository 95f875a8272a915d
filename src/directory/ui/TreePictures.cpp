/*
 * Maps picture numbers to icons from the application's resources. Each list is built at its first
 * call and kept for later ones, with slot 0 left empty so that a number is also its index; the
 * lists differ in how they answer a number outside them.
 */
#include "directory/ui/TreePictures.h"

#include <array>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QIcon picture(const QString& name)
{
    return QIcon(u":/artwork/"_s + name + u".png"_s);
}

} // namespace

QIcon TreePictures::site(int index)
{
    static const std::array<QIcon, 8> pictures = {QIcon(),
                                                  picture(u"mail"_s),
                                                  picture(u"gopher"_s),
                                                  picture(u"net"_s),
                                                  picture(u"openfolder"_s),
                                                  picture(u"folder"_s),
                                                  picture(u"news"_s),
                                                  picture(u"url"_s)};
    // 0, 8 or a negative number gives picture 7, the web one.
    return index >= 1 && index < static_cast<int>(pictures.size())
               ? pictures[static_cast<std::size_t>(index)]
               : pictures[7];
}

QIcon TreePictures::category(int index)
{
    static const std::array<QIcon, 13> pictures = [] {
        std::array<QIcon, 13> icons;
        for (std::size_t i = 1; i < icons.size(); ++i)
            icons[i] = picture(u"category%1"_s.arg(i));
        return icons;
    }();
    // Numbers outside 1 to 12 give an empty icon.
    return index >= 1 && index < static_cast<int>(pictures.size())
               ? pictures[static_cast<std::size_t>(index)]
               : QIcon();
}

} // namespace scentry
