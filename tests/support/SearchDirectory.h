#pragma once

#include "support/FixtureDirectory.h"

namespace scentry::test {

// A directory for searching: sites whose names share words in different letter cases, orders
// and forms, a word that only a description holds, a newsgroup, a site without a description,
// and sites of the employers and recruiters, which are never searched.
inline void buildSearchDirectory(const TestFolder& folder, const FixedClock& clock)
{
    const auto site = [](const QString& address, const QString& name) {
        return u"\t<DT><A HREF=\""_s + address + u"\">"_s + name + u"</A>"_s;
    };
    std::array<QStringList, 8> sources;
    sources[0] = {u"<H1>Big Dogs</H1>"_s,
                  u"<DL><p>"_s,
                  site(u"http://sales.example/"_s, u"Sales Manager Jobs"_s),
                  u"\t<DD>Openings for people who lead sales teams."_s,
                  site(u"http://managers.example/"_s, u"Manager of SALES"_s),
                  site(u"http://eng.example/"_s, u"Engineering Jobs"_s),
                  u"\t<DD>Jobs for engineers."_s,
                  site(u"http://bengal.example/"_s, u"Bengal Careers"_s),
                  u"\t<DD>Careers in Bengal."_s,
                  site(u"http://quiet.example/"_s, u"Quiet Board"_s),
                  u"\t<DD>A board that mentions sales only here."_s,
                  u"</DL><p>"_s};
    sources[1] = {u"<H1>Search Where</H1>"_s,
                  u"<DL><p>"_s,
                  site(u"news:misc.jobs.offered"_s, u"Jobs offered"_s),
                  u"\t<DD>The newsgroup of job offers."_s,
                  site(u"http://cafe.example/"_s, u"Caf\u00E9 Soci\u00E9t\u00E9 Jobs"_s),
                  u"\t<DD>Hospitality jobs."_s,
                  u"</DL><p>"_s};
    for (int n = 3; n <= 6; ++n)
        sources[static_cast<std::size_t>(n - 1)] = {u"<H1>Category %1</H1>"_s.arg(n)};
    sources[6] = {u"<H1>Jobs at Employers</H1>"_s,
                  u"<DL><p>"_s,
                  u"\t<DT><H3>Shops</H3>"_s,
                  u"\t<DL><p>"_s,
                  u"\t"_s + site(u"https://shop.example/"_s, u"Sales Corp"_s),
                  u"\t</DL><p>"_s,
                  u"</DL><p>"_s};
    sources[7] = {u"<H1>Recruiters and Agencies</H1>"_s, u"<DL><p>"_s,
                  site(u"https://recruit.example/"_s, u"Sales Recruiters"_s), u"</DL><p>"_s};
    buildDirectory(folder, clock, sources);
}

} // namespace scentry::test
