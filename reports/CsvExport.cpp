/*
 * Turns the order of battle into CSV: a header record, then a record for each row the tree walk
 * yields, all ended by CR LF. Records gather in one buffer that goes to the caller's sink whenever
 * it is full, and the string form is the same export with a sink that appends.
 */
#include "reports/CsvExport.h"

#include "foundation/CsvText.h"
#include "reports/ExchangeRow.h"

namespace {

constexpr std::size_t PieceSize = 1 << 20;

void AppendRow(std::string& out, const CExchangeRow& row)
{
    if (!row.needsQuotes) {
        out += row.Record();
    } else {
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
            if (c)
                out += ',';
            // Numbers never need quotes; outline numbers and kinds are the program's own texts.
            const auto column = static_cast<ExchangeColumn>(c);
            if (column == ExchangeColumn::Outline || column == ExchangeColumn::Kind)
                AppendCsvField(out, row[column]);
            else if (IsTextColumn(column))
                AppendSpreadsheetText(out, row[column]);
            else
                out += row[column];
        }
    }
    out += "\r\n";
}

} // namespace

bool WriteCsvExport(const COobTree& tree, const CSavePieceSink& write)
{
    std::string piece;
    // The extra 4096 bytes leave room for the row that crosses PieceSize; a longer one merely
    // makes the string grow.
    piece.reserve(PieceSize + 4096);
    for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
        if (c)
            piece += ',';
        piece += ExchangeColumnName(static_cast<ExchangeColumn>(c));
    }
    piece += "\r\n";
    bool ok = true;
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode&) {
        // The walk cannot be stopped from here, so after a failed write the remaining rows are
        // passed over.
        if (!ok)
            return;
        AppendRow(piece, row);
        if (piece.size() >= PieceSize) {
            // The buffer is cleared next, so write must finish with the bytes before it returns.
            ok = write(piece);
            piece.clear();
        }
    });
    // Sends the remainder, which is empty when the last row just filled a piece.
    return ok && write(piece);
}

std::string CsvExportText(const COobTree& tree)
{
    std::string text;
    WriteCsvExport(tree, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}
