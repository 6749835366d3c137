/*
 * Tests CellPool<int>, which holds records keyed by cell index over a GridShape. Reset sizes the
 * pool to a cell count, and Obtain gives a cell's record, blank when newly taken. Free releases a
 * record, and Regrid moves records from one shape to another by column and row. ByPosition turns
 * results back into column and row, so they compare the same whatever the index layout.
 */
#include "stage/CellPool.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "stage/GridShape.h"

namespace vh::stage {
namespace {

using Placed = std::map<std::pair<int, int>, int>;  // (column, row) -> record

Placed ByPosition(const CellPool<int>& pool, const GridShape& shape) {
  Placed placed;
  pool.ForEach([&](int cell, int record) { placed[{shape.ColumnOf(cell), shape.RowOf(cell)}] = record; });
  return placed;
}

TEST(CellPool, RegridKeepsEachRecordAtItsColumnAndRow) {
  const GridShape from(8, 4);
  // Narrower drops columns 5 and 7, and shorter drops row 3; wider and taller keep all four
  // records.
  const Placed all{{{1, 0}, 1}, {{5, 1}, 2}, {{3, 3}, 3}, {{7, 3}, 4}};
  const struct {
    const char* what;
    GridShape to;
    Placed kept;
  } kCases[] = {
      {"narrower", GridShape(4, 4), {{{1, 0}, 1}, {{3, 3}, 3}}},
      {"wider", GridShape(16, 4), all},
      {"shorter", GridShape(8, 2), {{{1, 0}, 1}, {{5, 1}, 2}}},
      {"taller", GridShape(8, 8), all},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    CellPool<int> pool;
    pool.Reset(static_cast<std::size_t>(from.CellCount()));
    for (const auto& [position, record] : all) pool.Obtain(from.IndexOf(position.first, position.second)) = record;
    pool.Regrid(from, c.to);
    EXPECT_EQ(pool.CellCount(), static_cast<std::size_t>(c.to.CellCount()));
    EXPECT_EQ(ByPosition(pool, c.to), c.kept);
  }
}

TEST(CellPool, FreedSlotsAreTakenAgainBlankBeforeThePoolGrows) {
  const GridShape wide(8, 4);
  const GridShape narrow(4, 4);
  CellPool<int> pool;
  pool.Reset(static_cast<std::size_t>(wide.CellCount()));
  pool.Obtain(wide.IndexOf(7, 0)) = 5;
  pool.Obtain(wide.IndexOf(6, 1)) = 6;
  pool.Obtain(wide.IndexOf(0, 0)) = 7;
  pool.Regrid(wide, narrow);  // drops the first two

  // Regrid dropped the records at (7,0) and (6,1) but kept their slots. These two obtains reuse
  // those slots blank, even though they held 5 and 6, so the pool stays at three records.
  EXPECT_EQ(pool.Obtain(narrow.IndexOf(1, 1)), 0);
  EXPECT_EQ(pool.Obtain(narrow.IndexOf(2, 2)), 0);
  EXPECT_EQ(pool.Records().size(), 3u);

  pool.Free(narrow.IndexOf(0, 0));
  EXPECT_EQ(pool.Find(narrow.IndexOf(0, 0)), nullptr);
  // The slot freed from (0,0) is reused, and only the next new cell makes the pool grow to four.
  EXPECT_EQ(pool.Obtain(narrow.IndexOf(3, 3)), 0);
  EXPECT_EQ(pool.Records().size(), 3u);
  EXPECT_EQ(pool.Obtain(narrow.IndexOf(3, 0)), 0);
  EXPECT_EQ(pool.Records().size(), 4u);
}

}  // namespace
}  // namespace vh::stage
