#pragma once
// What makes a window usable on any screen and by every user, done once when it is first shown: captions tied
// to the fields beside them (their buddies and the fields' accessible names), names and descriptions for
// buttons, an access key for every caption (unique in the window), and a size that fits the screen (the rows scroll, the button row stays in sight).
class QDialog;
class QWidget;

// Ties the captions of grid and form rows to their fields and names what has no name of its own.
void NameControls(QWidget& window);
// An access key for every button, group and caption with a field, unique within the window.
void AssignAccessKeys(QWidget& window);
// Shrinks the dialog to its screen's free area; with `mayScroll`, its rows scroll when they need more room.
void FitToScreen(QDialog& dialog, bool mayScroll);
