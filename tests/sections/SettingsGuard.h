#pragma once

#include "model/MenuSettings.h"

#include <gtest/gtest.h>

/// Starts every test from the record's defaults and puts them back afterwards.
class SectionTest : public ::testing::Test {
protected:
    void SetUp() override { telvo::MenuSettings = telvo::TMenuSettings{}; }
    void TearDown() override { telvo::MenuSettings = telvo::TMenuSettings{}; }
};
