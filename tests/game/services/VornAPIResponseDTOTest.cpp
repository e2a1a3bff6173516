/*
 * Feeds small JSON answers to the response parser and checks which data values convert to the
 * requested type and which problem text is reported for the rest.
 */
#include "game/services/VornAPIResponseDTO.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The argument is raw JSON text set into an otherwise valid answer, so a string value needs its
// own quotes. An empty result means that parsing succeeded.
template <class T>
std::string problemOf(const std::string& data) {
  std::string problem;
  auto dto = VornAPIResponseDTO<T>::parse(R"({"errorCode":0,"message":"","data":)" + data + "}", problem);
  return dto ? "" : problem;
}

TEST(VornAPIResponseDTO, NumbersAreCheckedAgainstTheirTypeBeforeConverting) {
  struct Case {
    std::string problem;
    std::string expected;
  };
  // A whole number written as 12.0 fits an int, but 12.5 counts as a wrong type and not as out of
  // range. 2147483648 is one past the int maximum, and 1e39 exceeds the float maximum of about
  // 3.4e38.
  const Case cases[] = {
      {problemOf<int>("42"), ""},
      {problemOf<int>("-2147483648"), ""},
      {problemOf<int>("2147483648"), "data is out of range"},
      {problemOf<int>("1e30"), "data is out of range"},
      {problemOf<int>("-1e30"), "data is out of range"},
      {problemOf<int>("12.0"), ""},
      {problemOf<int>("12.5"), "data has the wrong type"},
      {problemOf<int>("\"12\""), "data has the wrong type"},
      {problemOf<std::uint8_t>("256"), "data is out of range"},
      {problemOf<std::uint32_t>("-1"), "data is out of range"},
      {problemOf<std::int64_t>("9223372036854775807"), ""},
      {problemOf<std::int64_t>("9223372036854775808"), "data is out of range"},
      {problemOf<std::int64_t>("9.3e18"), "data is out of range"},
      {problemOf<float>("1e39"), "data is out of range"},
      {problemOf<float>("3.5"), ""},
      {problemOf<double>("1e300"), ""},
      {problemOf<bool>("1"), "data has the wrong type"},
      {problemOf<std::string>("5"), "data has the wrong type"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].problem, cases[i].expected);
  }
}

TEST(VornAPIResponseDTO, ACheckedNumberKeepsItsValue) {
  std::string problem;
  // This answer has no message field, and parsing must still succeed.
  auto dto = VornAPIResponseDTO<int>::parse(R"({"errorCode":0,"data":-7.0})", problem);
  ASSERT_TRUE(dto) << problem;
  EXPECT_EQ(dto->data, -7);
}

}  // namespace
