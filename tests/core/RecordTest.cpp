/*
 * Pins the numeric kind codes of catalogue records, the values a new entry holds before it is
 * read, and the text form of an entry line.
 */
#include "catalogue/Catalogue.h"
#include "foundation/Record.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to CRecord, so it shows the base's own kind, 255, and its empty name.
class BareRecord : public CRecord
{
};

TEST(Record, EveryRecordReportsItsKindFromConstruction)
{
    BareRecord bare;
    EXPECT_EQ(bare.Kind(), RecordKind::Record);
    EXPECT_EQ(static_cast<int>(bare.Kind()), 255);
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(static_cast<int>(CKeyEntry().Kind()), 41);
    EXPECT_EQ(static_cast<int>(CClassEntry().Kind()), 42);
    EXPECT_EQ(static_cast<int>(CWeaponEntry().Kind()), 42) << "class and weapon entries share their code";
    EXPECT_EQ(static_cast<int>(CTypeEntry().Kind()), 43);
    EXPECT_EQ(static_cast<int>(CAttachedOobEntry().Kind()), 45);
    EXPECT_EQ(static_cast<int>(CTemplateEntry().Kind()), 46);
    EXPECT_EQ(static_cast<int>(CCatalogue().Kind()), 22);
}

TEST(Record, EntriesStartAsNotReadYet)
{
    EXPECT_EQ(CKeyEntry().itemKind, NotReadYet);
    EXPECT_EQ(CClassEntry().classCode, NotReadYet);
    EXPECT_EQ(CWeaponEntry().status, NotReadYet);
    EXPECT_FALSE(CTypeEntry().IsEndOfSection());
}

TEST(Record, EntryLinesOpenWithTheirIndentation)
{
    CKeyEntry k;
    k.itemKind = 0;
    k.group = 3;
    k.key = "U ";
    // The percent signs must come out unchanged, which fails if the name is used as a format
    // string.
    k.name = "Unit %s 100%";
    std::string out;
    // Depth 2 gives the two tabs, and each field is closed by a bar; the blank in "U " is kept.
    k.WriteRecord(out, 2);
    EXPECT_EQ(out, "\t\t0|3|U |Unit %s 100%|\n");
}

} // namespace
