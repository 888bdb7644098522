// The report fragment of every item class.
#include "catalogue/Catalogue.h"
#include "foundation/TextFormat.h"
#include "model/Formation.h"
#include "model/HtmlText.h"
#include "model/Leader.h"
#include "model/SupplyItem.h"
#include "model/Unit.h"
#include "model/Vessel.h"

namespace {

// The blank after the tag parts the picture from the name. Without ReportImages nothing is
// appended and the fragment starts with the name.
void AppendPicture(std::string& out, unsigned options, const std::string& file)
{
    if (options & ReportImages) {
        out += "<IMG ";
        AppendPictureSource(out, file);
        out += "> ";
    }
}

// Starts with a comma, so it must follow a value already written inside the parentheses.
void AppendCost(std::string& out, unsigned options, double cost)
{
    if (options & ReportCosts)
        out += ", Cost <B>" + FormatG(cost) + "</B>";
}

} // namespace

// The only fragment here that reads the tree: its figures are sums over the subtree at node, so
// both must belong together.
void CFormation::WriteHtml(std::string& out, const COobTree& tree, const COobNode* node, unsigned options) const
{
    AppendPicture(out, options, kind == RecordKind::Army ? "symbol_army.jpg" : PictureFileName(KeyName(this)));
    out += "<BIG><B><U>";
    AppendHtmlText(out, name);
    out += "</U></B></BIG> <SMALL>(";
    bool first = true;
    // Puts the comma before every part but the first, as any category may be missing: infantry
    // 800, no cavalry and artillery 12 give "Infantry <B>800</B>, Artillery <B>12</B>".
    auto part = [&](const char* label, double value) {
        if (!first)
            out += ", ";
        first = false;
        out += label;
        out += " <B>" + FormatG(value) + "</B>";
    };
    static constexpr struct { TotalCategory category; const char* label; } troops[] = {
        {Infantry, "Infantry"}, {Cavalry, "Cavalry"}, {Artillery, "Artillery"}};
    for (const auto& t : troops)
        if (double men = GetTotal(&tree, node, t.category, Headcount); men != 0)
            part(t.label, men);
    // Unlike the headcounts, a cost of zero is still printed. It goes through part, not
    // AppendCost, because it may be the first entry and must then have no comma.
    if (options & ReportCosts)
        part("Cost", GetTotal(&tree, node, AllItems, CostTotal));
    out += ")</SMALL>";
}

void CUnit::WriteHtml(std::string& out, const COobTree&, const COobNode*, unsigned options) const
{
    AppendPicture(out, options, "symbol_unit.jpg");
    AppendHtmlText(out, name);
    out += " <SMALL>(";
    // A unit without a class entry still gets its numbers; only the class name is left out.
    if (classEntry)
        AppendHtmlText(out, classEntry->name);
    out += " <B>";
    // The headcount is a double; the cast drops any fraction, so 99.8 prints as 99.
    AppendInt(out, static_cast<long long>(GetHeadcount()));
    out += "</B>, Q <B>";
    AppendInt(out, quality);
    out += "</B>";
    AppendCost(out, options, GetCost());
    out += ")</SMALL>";
}

void CVessel::WriteHtml(std::string& out, const COobTree&, const COobNode*, unsigned options) const
{
    AppendPicture(out, options, "symbol_ship.jpg");
    AppendHtmlText(out, name);
    out += " <SMALL>(";
    AppendHtmlText(out, KeyName(this));
    // The casts give the variadic %d the int it expects.
    out += FormatC(" <B>%d</B>, Q <B>%d</B>", static_cast<int>(strength), static_cast<int>(quality));
    AppendCost(out, options, GetCost());
    out += ")</SMALL>";
}

void CLeader::WriteHtml(std::string& out, const COobTree&, const COobNode*, unsigned options) const
{
    AppendPicture(out, options, "symbol_leader.jpg");
    out += "<I>";
    AppendHtmlText(out, name);
    out += "</I> <SMALL>(<B>";
    // When the catalogue lacks the leader's type, the letter comes from the text kept from the
    // line. Both branches are made views so that the conditional has one type and copies no
    // string.
    out += CommandLetter(type ? std::string_view(type->key) : std::string_view(typeKey.Text()));
    out += "</B>, <B>";
    out += RatingLetter(leadership);
    out += "</B>";
    AppendCost(out, options, GetCost());
    out += ")</SMALL>";
}

void CSupplyItem::WriteHtml(std::string& out, const COobTree&, const COobNode*, unsigned options) const
{
    AppendPicture(out, options, "symbol_supply.jpg");
    AppendHtmlText(out, name);
    out += " <SMALL>(";
    AppendHtmlText(out, KeyName(this));
    out += " <B>";
    AppendInt(out, supplyPoints);
    out += "</B>";
    // The supply variant never shows a cost.
    if (kind != RecordKind::SupplyEx)
        AppendCost(out, options, GetCost());
    out += ")</SMALL>";
}
