#pragma once
// Pieces the HTML reports share: texts from the files made safe for HTML, picture file names, rating letters.
#include <string>
#include <string_view>

class CItem;

// Report option bits.
enum ReportOption : unsigned
{
    ReportCosts = 1,
    ReportImages = 2,
};

// Appends text from a file so that it shows as the text itself, in UTF-8 (as the editor shows it): "&", "<",
// ">" and both quotes are escaped, so a name can neither add markup nor end an attribute.
void AppendHtmlText(std::string& out, std::string_view text);
// "symbol_" + the name as the editor shows it (UTF-8), its letters A to Z made small, + ".jpg": the file a user
// puts beside the report, so "Light Brigade" and "Light_Brigade" keep pictures of their own.
std::string PictureFileName(std::string_view name);
// SRC="..." naming the file beside the report: every byte other than a letter, digit, "-", ".", "_" or "~" is
// percent-encoded (a blank as %20), so the name can neither add markup nor reach another folder.
void AppendPictureSource(std::string& out, std::string_view file);
// The letter of a rating 0 to 6 ("GFEDCBA"); "?" for any other value.
char RatingLetter(int rating);
// The letter of a command rating written as the first character of a leader type's key ("0" to "6"); "?" for
// any other character or an empty key.
char CommandLetter(std::string_view typeKey);
// The name of the item's key entry (the "Type" of the reports); empty when it has none.
const std::string& KeyName(const CItem* item);
