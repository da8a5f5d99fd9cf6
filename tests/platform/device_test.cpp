/*
 * Checks how a system locale is cut down to the language code that the game uses.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(device, a_locale_gives_its_language_and_traditional_chinese_is_told_apart) {
    // Encoding and region are dropped except for Chinese, where a script outranks the region:
    // zh-Hans-HK is simplified although zh_HK is traditional.
    const std::initializer_list<std::pair<const char*, const char*>> examples{
        {"de_AT.UTF-8", "de"}, {"ja", "ja"},         {"C.UTF-8", "C"},          {"zh_TW.UTF-8", "zh-TW"},
        {"zh_HK", "zh-TW"},    {"zh-Hant", "zh-TW"}, {"zh_CN.GB2312", "zh-CN"}, {"zh-Hans-HK", "zh-CN"},
    };
    for (const auto& [locale, code] : examples) {
        EXPECT_EQ(language_code(locale), code);
    }
}

} // namespace
} // namespace quillmoor
