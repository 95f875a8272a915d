#pragma once

#include <QPainter>

namespace scentry::artwork {

// Site-tree pictures, 16 x 16; coordinates sit on half pixels so 1 px lines stay sharp at 1x.
void paintMail(QPainter& p);
void paintGopher(QPainter& p);
void paintNet(QPainter& p);
void paintNews(QPainter& p);
void paintUrl(QPainter& p);
void paintFolder(QPainter& p);
void paintOpenFolder(QPainter& p);

// Category pictures, 16 x 16.
void paintBigDogs(QPainter& p);
void paintSearchWhere(QPainter& p);
void paintHuntWhat(QPainter& p);
void paintJobNews(QPainter& p);
void paintCareer(QPainter& p);
void paintTreats(QPainter& p);
void paintEmployers(QPainter& p);
void paintJobsAtEmployers(QPainter& p);
void paintRecruiters(QPainter& p);
void paintTerritory(QPainter& p);
void paintHotDogs(QPainter& p);
void paintBoneyard(QPainter& p);

} // namespace scentry::artwork
