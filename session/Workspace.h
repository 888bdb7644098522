#pragma once
// The ten-line workspace file: the files of one order-of-battle project and a title.
#include "foundation/Record.h"

#include <array>
#include <cstdint>
#include <string>

class CWorkspace : public CRecord
{
public:
    static constexpr int BitmapCount = 6;

    CWorkspace() : CRecord(RecordKind::Workspace) { BitmapFiles.fill("empty"); }

    void WriteRecord(std::string& out, std::uint8_t indentation) const override;
    void ReadRecord(CLineReader& in) override;
    // True when the file was written completely.
    virtual bool SaveFile(const std::string& path);
    // False when the file cannot be opened; the workspace then keeps its values.
    virtual bool LoadFile(const std::string& path);
    // path is one of the files the workspace names (order of battle, backup, target file, a chosen bitmap).
    bool NamesFile(const std::string& path) const;
    // Why the workspace file (at name) could not hold one of its paths: a message naming the first path it
    // would read back otherwise (cut at the line limit, or split at a "|", a tab or a line end); empty when every
    // path reads back as it stands.
    std::string PathRefusal() const;

    std::string Title;
    std::string OobFile;
    std::string BackupFile;
    std::string TargetFile;
    std::array<std::uint8_t, BitmapCount> BitmapFlags{};
    std::array<std::string, BitmapCount> BitmapFiles;
};
