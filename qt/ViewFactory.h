#pragma once
// Builds the Qt view of a dialog logic object, chosen by its DialogName: one row per dialog class.
#include "qt/DialogView.h"

#include <memory>

class CDialog;
class QWidget;

// None for a dialog the front end has no view of.
std::unique_ptr<QtDialogView> MakeView(CDialog& dialog, QWidget* parent);
