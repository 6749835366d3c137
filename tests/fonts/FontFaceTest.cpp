/*
 * Tests the font layer against a real installed Japanese gothic face. Each test gets a fresh
 * FontLibrary and opens faces from it at a pixel size and rendering mode. The tests cover glyph
 * coverage, refusal of bad sizes and paths, and cell-aligned advances. They also check line
 * metrics, bitmap shape and ink, mono against smooth alpha, and a face outliving its library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fonts/FontLibrary.h"

namespace vh::platform {
namespace {

// SetUp asserts on library creation, so every test body can dereference library_. Open reports
// failure with EXPECT and returns null, so the caller's own ASSERT_NE ends the test.
class FontFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = FontLibrary::Create(error);
    ASSERT_NE(library_, nullptr) << error;
  }

  std::unique_ptr<FontFace> Open(int size, GlyphRendering rendering = GlyphRendering::Smooth) {
    std::string error;
    auto face = OpenJapaneseGothic(*library_, size, rendering, error);
    EXPECT_NE(face, nullptr) << error;
    return face;
  }

  // Counts pixels with nonzero alpha, a size-independent check that something was drawn.
  static int Ink(const AlphaBitmap& b) {
    return static_cast<int>(std::count_if(b.alpha.begin(), b.alpha.end(), [](uint8_t a) { return a > 0; }));
  }

  std::unique_ptr<FontLibrary> library_;
};

TEST_F(FontFaceTest, FindsAJapaneseFaceThatCoversKanaAndFullWidthForms) {
  const auto location = library_->FindJapaneseGothic();
  ASSERT_TRUE(location.has_value());
  auto face = Open(16);
  ASSERT_NE(face, nullptr);
  for (char32_t c : {U'あ', U'ア', U'漢', U'０', U'A'}) EXPECT_TRUE(face->HasGlyph(c)) << int(c);
}

// Sizes 0, -3 and 5000 must each fail with an error mentioning "size". A missing file must fail
// naming its path. The error is cleared before each call so a stale message cannot satisfy the
// search.
TEST_F(FontFaceTest, OpeningRefusesBadSizesAndMissingFiles) {
  std::string error;
  const auto location = library_->FindJapaneseGothic();
  ASSERT_TRUE(location.has_value());
  for (int size : {0, -3, 5000}) {
    error.clear();
    EXPECT_EQ(library_->OpenFace(*location, size, GlyphRendering::Smooth, error), nullptr);
    EXPECT_NE(error.find("size"), std::string::npos) << error;
  }
  error.clear();
  EXPECT_EQ(library_->OpenFace({"/nonexistent/face.ttf", 0}, 16, GlyphRendering::Smooth, error),
            nullptr);
  EXPECT_NE(error.find("/nonexistent/face.ttf"), std::string::npos) << error;
}

// The gothic face is monospaced: full-width characters take a whole em and
// half-width ones half of it, so text laid out in cells lines up.
TEST_F(FontFaceTest, FullAndHalfWidthAdvancesFollowTheEm) {
  // Worked example at size 16: "AB あ" measures 8 + 8 + 8 for the space + 16 = 40.
  for (int size : {10, 16, 32}) {
    auto face = Open(size);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Advance(U'あ'), size) << size;
    EXPECT_EQ(face->Advance(U'Ａ'), size) << size;
    EXPECT_EQ(face->Advance(U'A'), size / 2) << size;
    EXPECT_EQ(face->MeasureLine("あいう"), 3 * size) << size;
    EXPECT_EQ(face->MeasureLine("AB あ"), 2 * (size / 2) + size / 2 + size) << size;
  }
}

TEST_F(FontFaceTest, MetricsDescribeEveryRenderedLine) {
  auto face = Open(16);
  ASSERT_NE(face, nullptr);
  const FaceMetrics m = face->Metrics();
  EXPECT_GT(m.ascent, 0);
  EXPECT_GE(m.descent, 0);
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_GE(m.lineSkip, m.height - 1);  // ascent and descent are each rounded outwards
  // The rendered line is exactly the measured width by the face height, with one alpha byte per
  // pixel.
  const AlphaBitmap line = face->RenderLine("Aあ漢");
  EXPECT_EQ(line.width, face->MeasureLine("Aあ漢"));
  EXPECT_EQ(line.height, m.height);
  EXPECT_EQ(line.alpha.size(), static_cast<size_t>(line.width * line.height));
  EXPECT_GT(Ink(line), 0);
}

// At size 16 a glyph's bitmap is as wide as its advance: 16 for あ and 8 for a space.
TEST_F(FontFaceTest, GlyphsAreAdvanceWideAndInkStaysInTheirCell) {
  auto face = Open(16);
  ASSERT_NE(face, nullptr);
  const AlphaBitmap glyph = face->RenderGlyph(U'あ');
  EXPECT_EQ(glyph.width, 16);
  EXPECT_EQ(glyph.height, face->Metrics().height);
  EXPECT_GT(Ink(glyph), 10);
  // A blank renders no ink but still takes its advance.
  const AlphaBitmap blank = face->RenderGlyph(U' ');
  EXPECT_EQ(blank.width, 8);
  EXPECT_EQ(Ink(blank), 0);
}

// Empty text and a glyph the face lacks both take zero width and zero advance, so such characters
// leave no gap.
TEST_F(FontFaceTest, EmptyTextAndMissingGlyphsTakeNoRoom) {
  auto face = Open(16);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->MeasureLine(""), 0);
  EXPECT_EQ(face->RenderLine("").width, 0);
  const char32_t unassigned = 0x10FFFD;  // private use, in no face
  EXPECT_FALSE(face->HasGlyph(unassigned));
  EXPECT_EQ(face->Advance(unassigned), 0);
  EXPECT_EQ(face->RenderGlyph(unassigned).width, 0);
}

// At the same size and text, Mono must give only alpha 0 or 255, while Smooth must give at least
// one value in between.
TEST_F(FontFaceTest, MonoRenderingIsTwoLevelAndSmoothIsNot) {
  auto mono = Open(10, GlyphRendering::Mono);
  auto smooth = Open(10, GlyphRendering::Smooth);
  ASSERT_NE(mono, nullptr);
  ASSERT_NE(smooth, nullptr);
  const AlphaBitmap crisp = mono->RenderLine("あア漢A");
  ASSERT_GT(Ink(crisp), 0);
  EXPECT_TRUE(std::all_of(crisp.alpha.begin(), crisp.alpha.end(), [](uint8_t a) { return a == 0 || a == 255; }));
  const AlphaBitmap soft = smooth->RenderLine("あア漢A");
  EXPECT_TRUE(std::any_of(soft.alpha.begin(), soft.alpha.end(), [](uint8_t a) { return a > 0 && a < 255; }));
}

// Rendering after library_.reset() must still work, so an open face cannot rely on the library
// object staying alive.
TEST_F(FontFaceTest, FacesOutliveTheirLibrary) {
  auto face = Open(16);
  ASSERT_NE(face, nullptr);
  library_.reset();
  EXPECT_EQ(face->RenderGlyph(U'あ').width, 16);
}

}  // namespace
}  // namespace vh::platform
