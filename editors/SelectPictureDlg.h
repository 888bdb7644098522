#pragma once
// "Select picture": one picture at a time out of a bitmap strip (a grid of equal pictures numbered row by row
// from the top left), stepped through with "<-" and "->" or by typed number.
#include "ui/Dialog.h"
#include "ui/UserPort.h"

#include <cstdint>
#include <optional>
#include <string>

struct CPictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CSelectPictureDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Select picture";
    static constexpr long MaxNumber = 10000;
    // Where the picture is drawn in the dialog.
    static constexpr int PictureX = 10;
    static constexpr int PictureY = 10;

    enum Control : int
    {
        NoControl = -1,
        NumberField = 0,
        AcceptButton = 1,
    };

    explicit CSelectPictureDlg(CUserPort& port) : port(port) {}
    static constexpr char Id[] = "SelectPicture";
    const char* DialogName() const override { return Id; }

    // --- Inputs, set before the dialog runs ----------------------------------------------------------------------
    std::string BitmapFile;
    bool AcceptEnabled = true;
    // The number to start from; after Accept the chosen one.
    std::int32_t Number = 0;
    // Absolute index of the picture numbered 0, and the pictures at the end of the strip that cannot be chosen.
    long First = 0;
    long Unusable = 0;
    // Size of one picture; a size of 0 or less gives nothing to show.
    long PictureWidth = 0;
    long PictureHeight = 0;

    // --- Fields --------------------------------------------------------------------------------------------------
    // "Picture number": the shown picture's number; empty while there is nothing to show.
    std::string NumberText;
    // The control with the input focus, kept up to date by the view; MoveFocusTo asks the view to move it.
    int Focus = NoControl;
    int MoveFocusTo = NoControl;

    // --- What the view shows -------------------------------------------------------------------------------------
    // False when the bitmap could not be read or holds no picture that can be chosen.
    bool HasPictures() const { return hasPictures; }
    bool AcceptButtonEnabled() const { return AcceptEnabled && hasPictures; }
    // The bitmap as read, and the rectangle of it that shows the current picture (none while nothing is shown).
    const CBitmap* Bitmap() const { return bitmap ? &*bitmap : nullptr; }
    std::optional<CPictureRect> SourceRect() const;
    long Current() const { return current; }
    long Last() const { return last; }

    // --- Events --------------------------------------------------------------------------------------------------
    void OnNext();
    void OnPrevious();
    // "Picture number" left; false when its text was refused.
    bool OnNumberLeft();
    void OnReset();
    void OnAccept();
    void OnCancel() { Close(DialogCancel); }
    // Enter (the hidden "+"): from the number field it takes the field over and moves to "Accept"; on "Accept" it
    // presses it.
    void OnDefaultButton();

protected:
    void OnOpen() override;

private:
    // Shows the picture of absolute index `index`, kept within first and last.
    void ShowIndex(long long index);

    CUserPort& port;
    std::optional<CBitmap> bitmap;
    bool hasPictures = false;
    long columns = 0;
    long rows = 0;
    long last = 0;
    long current = 0;
};
