#include "frontend/sdl/svg_size.h"

#include <gtest/gtest.h>

namespace mm::sdl {
namespace {

struct SvgCase {
    const char* document;
    std::optional<Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElementsDeclaredSize) {
    EXPECT_EQ(svgSize(GetParam().document), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SvgSizeTest,
    ::testing::Values(
        SvgCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="110" viewBox="0 0 60 55">)", Vec2{120, 110}},
        SvgCase{"<?xml version='1.0'?>\n<svg width='32px'\n height='16px'>", Vec2{32, 16}},
        SvgCase{R"(<svg stroke-width="4" viewBox="0 0 1920,1080">)", Vec2{1920, 1080}},
        SvgCase{R"(<svg width="50mm" height="20mm" viewBox="0 0 500 200">)", Vec2{500, 200}},
        SvgCase{R"(<svg width="100%" height="100%">)", std::nullopt},
        SvgCase{R"(<rect width="10" height="10"/>)", std::nullopt}));

}  // namespace
}  // namespace mm::sdl
