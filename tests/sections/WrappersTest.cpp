#include "model/MenuContent.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Navigation.h"
#include "sections/Script.h"

#include <gtest/gtest.h>

namespace telvo {
namespace {

// The system's names pass the process-wide records, which start at the record's defaults.
TEST(Sections, TheSystemsNamesReadTheProcessWideRecords)
{
    const TMenuSettings defaults;
    ASSERT_EQ(MenuSettings, defaults);
    EXPECT_EQ(GenHead(), GenHead(defaults, MenuContent));
    EXPECT_EQ(GenBody(), GenBody(defaults, MenuContent));
    EXPECT_EQ(GenNavigation(), GenNavigation(defaults, MenuContent));
    EXPECT_EQ(GenScript(), GenScript(defaults, MenuContent));
    EXPECT_EQ(GenCss(), GenCss(defaults, MenuContent));
    EXPECT_EQ(GenCompat(), GenCompat(defaults, MenuContent));
}

} // namespace
} // namespace telvo
