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

    std::string Title;
    std::string OobFile;
    std::string BackupFile;
    std::string TargetFile;
    std::array<std::uint8_t, BitmapCount> BitmapFlags{};
    std::array<std::string, BitmapCount> BitmapFiles;
};
