#pragma once

// Small controls and menu pictures, 16 x 16 unless said otherwise.

#include <QPainter>

namespace scentry::artwork {

// The up and down toggle, 20 x 20.
void toggleButton(QPainter& p, bool up);
// 18 x 18.
void paintSave(QPainter& p);
// The two bar shortcuts, 57 x 33 and 41 x 25.
void paintHotDogShortcut(QPainter& p);
void paintBoneShortcut(QPainter& p);

void paintOpenUrl(QPainter& p);
void paintOptions(QPainter& p);
void paintExit(QPainter& p);
void paintFetchMenu(QPainter& p);
void paintMailBookmark(QPainter& p);
void paintHelp(QPainter& p);
void sortIcon(QPainter& p, bool ascending);

} // namespace scentry::artwork
