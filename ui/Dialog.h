#pragma once
// The base of every dialog's logic, free of any toolkit. A dialog's fields are plain public values; its events
// are member functions the view calls; "show the fields" is a notification to the attached view.
//
// Contract with a view (the Qt front end):
// - The view writes every value the user changes into the dialog's field at once (typing into an edit, picking
//   a list row, ticking a box), so the fields always hold what the controls show. Events that need more than the
//   fields take it as arguments.
// - When the dialog calls ShowFields, the view copies every field (and the enabled state the dialog reports)
//   back into its controls.
// - When the dialog calls EndDialog, the view closes; the modal run ends and RunModal returns Result().
// - Esc and the window's close box call OnClose(); each dialog decides what they mean.
#include <string>

class CDialogView
{
public:
    virtual ~CDialogView() = default;
    virtual void ShowFields() = 0;
    virtual void EndDialog(int result) = 0;
};

// The usual results; a dialog may give others.
constexpr int DialogOk = 1;
constexpr int DialogCancel = 2;

class CDialog
{
public:
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Stable identity by which a front end picks the matching view, e.g. "WorkspaceProps". Each dialog class
    // gives it once, as its `static constexpr char Id[]`, and returns that; the view table and the tests name the
    // class.
    virtual const char* DialogName() const = 0;

    void AttachView(CDialogView* v) { view = v; }
    CDialogView* View() const { return view; }

    // Starts a modal run: clears the closed state and runs OnOpen.
    void Open();
    bool IsClosed() const { return closed; }
    int Result() const { return result; }

    // Esc and the close box. By default the dialog closes with DialogCancel.
    virtual void OnClose() { Close(DialogCancel); }

protected:
    CDialog() = default;
    // Opening logic (fill the fields, then ShowFields).
    virtual void OnOpen() { ShowFields(); }
    void ShowFields();
    void Close(int dialogResult);

private:
    CDialogView* view = nullptr;
    bool closed = false;
    int result = DialogCancel;
};
