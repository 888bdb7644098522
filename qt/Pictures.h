#pragma once
// The program's own pictures (drawn by resources/draw_pictures.py and compiled in): 13 tree pictures of 15 x 12,
// a face of 15 x 15 for each tool button of the command table and the program icon. Pure black is their mask
// colour.
// Kept as images, so no pixmap outlives the application object; views make their pixmaps when they are built.
#include <QIcon>
#include <QImage>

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
} // namespace QtPictures
