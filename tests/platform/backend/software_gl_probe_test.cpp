// Which OpenGL renderers are rasterized on the CPU, from their GL_RENDERER strings.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/backend/SoftwareGlProbe.h"

// Checks isSoftwareRasterizer against a table of renderer strings, each paired with the expected
// answer. Neither "Mesa" nor "LLVM" can decide alone: both occur in a software row and in a
// graphics card's row. A failure prints the offending string.
TEST(SoftwareGlProbe, SoftwareRasterizersAreToldFromGraphicsCards) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const auto& [name, software] : cases)
    EXPECT_EQ(engine::isSoftwareRasterizer(name), software) << name;
}
