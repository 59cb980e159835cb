// GBK codec round trips and atomic file replacement.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "support/test_support.h"

namespace zantor {
namespace {

TEST(TextCodec, RoundTripsChineseThroughGbk) {
  const std::string text = "图段太多!";
  const auto gbk = Utf8ToGbk(text);
  ASSERT_TRUE(gbk);
  // The Chinese text must convert to exactly these GBK bytes and come back unchanged.
  EXPECT_EQ(*gbk, "\xCD\xBC\xB6\xCE\xCC\xAB\xB6\xE0!");
  EXPECT_EQ(GbkToUtf8(*gbk), text);
}

TEST(TextCodec, RejectsWhatGbkCannotHoldAndReplacesBadBytes) {
  // Utf8ToGbk returns an empty optional both for a character outside GBK and for input that is not
  // valid UTF-8.
  EXPECT_FALSE(Utf8ToGbk("\xF0\x9F\x98\x80"));  // an emoji has no GBK form
  EXPECT_FALSE(Utf8ToGbk("\xFF"));              // not UTF-8
  // Decoding GBK never fails. The invalid byte becomes the three-byte UTF-8 replacement sequence,
  // and the bytes around it are kept.
  EXPECT_EQ(GbkToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporaryFile) {
  const auto dir = test::MakeTempDir();
  const auto target = dir / "a.dgr";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  ASSERT_TRUE(WriteFileAtomically(target, "new"));
  EXPECT_EQ(test::ReadFileBytes(target), "new");
  // Exactly one entry in the folder means the replacement left no side file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
  std::filesystem::remove_all(dir);
}

TEST(AtomicFile, FailureKeepsTheOldFile) {
  const auto dir = test::MakeTempDir();
  EXPECT_FALSE(WriteFileAtomically(dir / "missing-folder" / "a.dgr", "x"));
  const auto target = dir / "a.dgr";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  // With the folder read-only, the second write must fail. The old content has to survive whether
  // or not the refusal can be seen.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anywhere, so the refusal can only be seen as a user
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
  }
  // Write permission is given back so the content can be read and remove_all can delete the
  // folder.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  EXPECT_EQ(test::ReadFileBytes(target), "old");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zantor
