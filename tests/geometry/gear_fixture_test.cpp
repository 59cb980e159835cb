// The 20-tooth gear of module 2 kept as a drawing file: it loads as one closed chain of 20 teeth
// between the tip and root circles, element for element the outline the generator draws today.
// ZANTOR_WRITE_GOLDEN=1 writes the file again from the generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../support/test_support.h"
#include "gear_test_support.h"
#include "files/drawing_file.h"
#include "files/load_file.h"
#include "geometry/gear_dialog.h"
#include "geometry/gear_generator.h"

namespace zantor {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(ZANTOR_FIXTURES) / "gear_m2_z20.dgr";

TEST(GearFixture, StoredTwentyToothGearLoadsAsTheGeneratedOutline) {
  test::DocFixture generated;
  Cgeerdlg d;
  d.toothCount = d.teethToDraw = "20";
  ASSERT_TRUE(ComputeGearRadii(*generated.doc, d));
  ASSERT_EQ(CreateGear(*generated.doc, d), std::optional<GearOutcome>(GearOutcome::Drawn));
  if (std::getenv("ZANTOR_WRITE_GOLDEN")) {
    ASSERT_TRUE(WriteDrawing(*generated.doc, kFixture));
  }

  test::DocFixture loaded;
  ASSERT_EQ(LoadFile(*loaded.doc, kFixture), LoadStatus::Loaded);
  const std::vector<ElementRecord> chain = test::StoredChain(*loaded.doc);
  EXPECT_LT(test::LargestGap(chain, true), 0.001);
  EXPECT_EQ(test::CountArcsOn(chain, {0, 0}, 22.0), 20);
  EXPECT_EQ(test::CountArcsOn(chain, {0, 0}, 17.5), 20);
  const test::RadialExtent extent = test::ExtentAbout(chain);
  EXPECT_NEAR(extent.most, 22.0, 1e-9);
  EXPECT_NEAR(extent.least, 17.5, 1e-9);

  const std::vector<ElementRecord> expected = test::StoredChain(*generated.doc);
  ASSERT_EQ(chain.size(), expected.size());
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(chain[i].kind, expected[i].kind) << i;
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(chain[i].geom[k], expected[i].geom[k], 1e-9) << i << ' ' << k;
  }
}

}  // namespace
}  // namespace zantor
