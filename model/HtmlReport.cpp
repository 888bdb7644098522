#include "model/HtmlReport.h"

#include "model/Item.h"
#include "model/OobTree.h"

namespace {

// Both reports declare UTF-8, the encoding the names are shown in.
constexpr const char* HeadLine =
    "<HTML><HEAD><META http-equiv='Content-Type' content='text/html; charset=UTF-8'>"
    "<TITLE>Order of Battle</TITLE></HEAD>\n";

// Standard DOM and CSS: a click finds the entry it fell in and shows or hides the list that entry holds.
constexpr const char* DhtmlOpening =
    "<BODY><TT><P ALIGN=center>DHTML Report created by Brondel</P>\n"
    "<style type='text/css'>\n"
    " dd.oItem { color: #600060; cursor: text; }\n"
    " dd.oParent { color: #000000; cursor: pointer; }\n"
    " dl dl { display: none; }\n"
    "</style>\n"
    "<script type='text/javascript'>\n"
    " function outlineAction(event) {\n"
    "   var item = event.target;\n"
    "   while (item != null && item.tagName != 'DD')\n"
    "     item = item.parentElement;\n"
    "   if (item == null) return;\n"
    "   for (var content = item.firstElementChild; content != null; content = content.nextElementSibling)\n"
    "     if (content.tagName == 'DL') {\n"
    "       content.style.display = content.style.display == 'block' ? '' : 'block';\n"
    "       break;\n"
    "     }\n"
    "   event.stopPropagation();\n"
    " }\n"
    "</script>\n"
    "<DIV onClick='outlineAction(event);'>\n"
    "<DL>\n";

void AppendFragment(std::string& out, const COobTree& tree, const COobNode* node, unsigned options)
{
    if (const CItem* item = node->Item())
        item->WriteHtml(out, tree, node, options);
    out += '\n';
}

bool IsFormation(const COobNode* node)
{
    return node->Item() && node->Item()->IsFormation();
}

} // namespace

std::string HtmlReportText(const COobTree& tree, unsigned options)
{
    std::string out;
    AppendHtmlReport(out, tree, options, {});
    return out;
}

void AppendHtmlReport(std::string& out, const COobTree& tree, unsigned options, const std::function<void()>& spill)
{
    out += HeadLine;
    out += "<BODY><TT><P ALIGN=center>HTML Report created by Brondel</P>\n<DL>\n";
    // The lists still open at the end of the tree are closed too: left open, the closing "</TT>" would make a
    // browser move the last formation's list out of its entry.
    int depth = 0;
    for (const COobNode* node = tree.FirstRoot(); node;) {
        out += "<DD>";
        AppendFragment(out, tree, node, options);
        // Any node with children opens a list, so that the climb out of it closes one that was opened.
        if (IsFormation(node) || node->FirstChild()) {
            out += "<DL>\n";
            if (!node->FirstChild())
                out += "</DL>\n";
        }
        if (spill)
            spill();
        int change = WalkNext(tree, node);
        const bool end = change == WalkEnd;
        if (end)
            change = -depth;
        for (int k = 0; k < -change; ++k)
            out += "</DL>\n";
        if (end)
            break;
        depth += change;
    }
    out += "</DL></TT></BODY></HTML>\n";
}

std::string DhtmlReportText(const COobTree& tree, unsigned options)
{
    std::string out;
    AppendDhtmlReport(out, tree, options, {});
    return out;
}

void AppendDhtmlReport(std::string& out, const COobTree& tree, unsigned options, const std::function<void()>& spill)
{
    out += HeadLine;
    out += DhtmlOpening;
    // Each entry is closed after the list of its children: every "</DL>" that closes a formation's list is
    // followed by the "</DD>" of that formation. At the end of the tree every open entry is closed.
    int depth = 0;
    for (const COobNode* node = tree.FirstRoot(); node;) {
        const bool hasChildren = node->FirstChild() != nullptr;
        out += hasChildren ? "<DD class='oParent'>" : "<DD class='oItem'>";
        AppendFragment(out, tree, node, options);
        if (IsFormation(node) || hasChildren) {
            out += "<DL>\n";
            if (!hasChildren)
                out += "</DL>\n";
        }
        if (spill)
            spill();
        int change = WalkNext(tree, node);
        const bool end = change == WalkEnd;
        if (end)
            change = -depth;
        if (change != 1)
            out += "</DD>\n";
        for (int k = 0; k < -change; ++k)
            out += "</DL>\n</DD>\n";
        if (end)
            break;
        depth += change;
    }
    out += "</DL></DIV></TT></BODY></HTML>\n";
}
