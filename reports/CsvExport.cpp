#include "reports/CsvExport.h"

#include "foundation/CsvText.h"
#include "reports/ExchangeRow.h"

std::string CsvExportText(const COobTree& tree)
{
    std::string out;
    for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
        if (c)
            out += ',';
        out += ExchangeColumnName(static_cast<ExchangeColumn>(c));
    }
    out += "\r\n";
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode&) {
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
            if (c)
                out += ',';
            AppendCsvField(out, row.cells[c]);
        }
        out += "\r\n";
    });
    return out;
}
