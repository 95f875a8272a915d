#pragma once

#include <QPainter>

namespace scentry::artwork {

// The pictures the shared tree set adds to the site trees' seven (numbers 8 to 21), 16 x 16: the
// Hot Dogs folder, the Boneyard's week, day and visit, and the icons a bookmark can be given on
// the icon bar.
void paintStar(QPainter& p);         // 8
void paintBriefcase(QPainter& p);    // 9
void paintContact(QPainter& p);      // 10
void paintHotDogFolder(QPainter& p); // 11
void paintDay(QPainter& p);          // 12
void paintVisit(QPainter& p);        // 13
void paintHeart(QPainter& p);        // 14
void paintCompany(QPainter& p);      // 15
void paintResume(QPainter& p);       // 16
void paintLookup(QPainter& p);       // 17
void paintFlag(QPainter& p);         // 18
void paintSalary(QPainter& p);       // 19
void paintApplied(QPainter& p);      // 20
void paintWeek(QPainter& p);         // 21

} // namespace scentry::artwork
