#pragma once
// The "Accept" and "Cancel" row of the dialogs (Accept the default button), and object names for the captions
// of a form, which a form makes without names of their own.
#include <functional>

class QFormLayout;
class QHBoxLayout;
class QWidget;

QHBoxLayout* AcceptCancelRow(QWidget* view, std::function<void()> accept, std::function<void()> cancel);
void NameFormLabels(QFormLayout* form);
