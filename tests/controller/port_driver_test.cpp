// The parallel port driver refuses devices it cannot claim, says why, and touches no port before it is
// loaded.
#include <gtest/gtest.h>

#include <cstdlib>

#include "controller/port_driver.h"
#include "support/test_support.h"

namespace zantor {
namespace {

class ParallelPortDriverTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("ZANTOR_PARPORT"); }
};

TEST_F(ParallelPortDriverTest, DeviceThatIsMissingOrNoPortIsNotLoaded) {
  const std::filesystem::path dir = test::MakeTempDir();
  test::WriteFileBytes(dir / "not-a-port", "x");
  for (const std::filesystem::path& device : {dir / "missing", dir / "not-a-port"}) {
    setenv("ZANTOR_PARPORT", device.c_str(), 1);
    EXPECT_EQ(ParallelPortDevice(), device.string());
    const std::unique_ptr<PortDriver> port = MakeParallelPortDriver();
    EXPECT_FALSE(port->Initialize()) << device;
    // No device at all is told apart from one that cannot be claimed; both are named.
    EXPECT_EQ(port->DeviceMissing(), device.filename() == "missing") << device;
    EXPECT_NE(port->ErrorText().find(device.string()), std::string::npos) << port->ErrorText();
    EXPECT_FALSE(port->WriteData(0x55));
    EXPECT_FALSE(port->ReadStatus().has_value());
    port->Shutdown();  // harmless when nothing was claimed
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ParallelPortDriverTest, FirstParallelPortByDefault) { EXPECT_EQ(ParallelPortDevice(), "/dev/parport0"); }

}  // namespace
}  // namespace zantor
