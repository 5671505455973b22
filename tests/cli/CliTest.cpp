#include "RunCli.h"
#include <gtest/gtest.h>
TEST(Cli, PrintsVersion) { EXPECT_EQ(telvo::test::runCli({"--version"}).out, "telvo-menu 1.0.0\n"); }
