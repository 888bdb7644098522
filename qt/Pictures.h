#pragma once
// The program's own pictures (drawn by resources/draw_pictures.py and compiled in): 13 tree pictures of 15 x 12,
// a face of 15 x 15 for each tool button of the command table and the program icon. Pure black is their mask
// colour.
// Kept as images, so no pixmap outlives the application object; views make their pixmaps when they are built.
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace QtPictures
{
constexpr int TreePictureCount = 13;

// By the icon value of a type entry; values outside 0..12 give the first picture.
const QImage& TreePicture(int index);
// By tool button place (shell/CommandTable.h), left to right; its file is named after the button.
const QImage& ToolPicture(int index);
QIcon ProgramIcon();
// A picture file with its pure black pixels made transparent; a null image when it cannot be read.
QImage LoadMasked(const QString& path);
// The picture as it reads on that palette: on a dark background its dark strokes (the star, the crosses) take the
// palette's text colour; on a light one it is unchanged.
QImage ForPalette(const QImage& picture, const QPalette& palette);
// The picture for the application's palette at a device pixel ratio, its pixels repeated rather than smoothed so
// that the strokes stay sharp; its device-independent size is the picture's.
QPixmap Crisp(const QImage& picture, qreal ratio);
// Crisp pictures at 1x, 2x and 3x, for buttons and lists.
QIcon CrispIcon(const QImage& picture);
} // namespace QtPictures
