// zantor-cli encode and send: the symbol file of a program, the refused program named by its line with
// nothing written, and a transfer to the simulated controller printing the blocks it read.
#include <filesystem>

#include "cli_fixture.h"
#include "controller/program_encoder.h"

namespace zantor {
namespace {

namespace fs = std::filesystem;

// ZANTOR_FIXTURES is a compile-time folder of sample 3B programs.
const fs::path kPlate = fs::path(ZANTOR_FIXTURES) / "plate_two_paths.3b";

TEST_F(CliTest, EncodeWritesOneBytePerSymbolFromTheStartLine) {
  const fs::path out = scratch / "plate.sym";
  const CliRun run = Run({"encode", kPlate.string(), "-o", out.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The file from the CLI must equal the encoder's own symbols, stored as one byte per symbol.
  const std::vector<uint8_t> symbols = EncodeProgram(test::ReadFileBytes(kPlate)).program->symbols;
  EXPECT_EQ(test::ReadFileBytes(out), std::string(symbols.begin(), symbols.end()));
  // The summary counts the whole program: 254 symbols, 14 blocks and 4 stops.
  EXPECT_TRUE(Printed(run, "254 symbols, 14 blocks, 4 stops")) << run.out;
  ASSERT_EQ(Run({"encode", kPlate.string(), "-o", out.string(), "--start-line", "17"}).status, 0);
  EXPECT_EQ(test::ReadFileBytes(out), std::string(2, '\x10'));  // the last two lines: D, D
}

TEST_F(CliTest, EncodeRefusesAProgramNamingTheLineAndWritesNothing) {
  const fs::path program = scratch / "wide.3b";
  // The first line, D, encodes fine. The eight-digit field on the second line makes the encoder
  // refuse the whole program, and the message names that line.
  test::WriteFileBytes(program, "D\r\nN0001 B12345678 B      0 B      1 GX L1 \r\n");
  const fs::path out = scratch / "wide.sym";
  const CliRun run = Run({"encode", program.string(), "-o", out.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("第 2 行"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(Run({"encode", kPlate.string(), "-o", out.string(), "--start-line", "0"}).status, 2);
  EXPECT_EQ(Run({"encode", kPlate.string(), "-o", out.string(), "--start-line", "19"}).status, 1);
}

TEST_F(CliTest, SendToTheSimulatedControllerPrintsTheBlocksItRead) {
  // Both handshake modes of the simulated controller must give the same output.
  for (const char* port : {"sim:sync", "sim:answer"}) {
    const CliRun run = Run({"send", kPlate.string(), "--port", port, "--start-line", "4"});
    EXPECT_EQ(run.status, 0) << port << run.err;
    // The substring runs up to and including the second newline, so only the first two printed
    // blocks are compared.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1) + 1), "D\nB17943 B22385 B22385 GY L3\n")
        << port << run.out;
    EXPECT_NE(run.err.find("已发送 "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(": 11 个程序段, 4 个暂停(D)."), std::string::npos) << run.err;
  }
  // The ioerror option makes the simulated port fail. The run ends with status 1 and the port
  // error message.
  const CliRun silent = Run({"send", kPlate.string(), "--port", "sim:sync,ioerror=3"});
  EXPECT_EQ(silent.status, 1);
  EXPECT_NE(silent.err.find("并口读写出错"), std::string::npos) << silent.err;
  // An unknown simulated mode is a usage error.
  EXPECT_EQ(Run({"send", kPlate.string(), "--port", "sim:loud"}).status, 2);
  // A port path that does not exist fails with status 1, and the message names that path.
  const CliRun missing = Run({"send", kPlate.string(), "--port", (scratch / "no-port").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find((scratch / "no-port").string()), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace zantor
