// SPDX-License-Identifier: MIT
#include "TestSupport.h"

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

// The system's names pass the process-wide records: with MenuSettings set to other values than the defaults, each
// gives the text of those values.
TEST(Sections, TheSystemsNamesReadTheProcessWideRecords)
{
    struct Case {
        const char *name;
        std::string (*wrapper)();
        std::string (*valueForm)(const TMenuSettings &, const TMenuContent &);
        bool followsSettings; // the head reads none of them
    };
    const Case cases[] = {
        {"GenHead", GenHead, GenHead, false},
        {"GenBody", GenBody, GenBody, true},
        {"GenNavigation", GenNavigation, GenNavigation, true},
        {"GenScript", GenScript, GenScript, true},
        {"GenCss", GenCss, GenCss, true},
        {"GenCompat", GenCompat, GenCompat, true},
    };
    const TMenuSettings defaults;
    const TMenuSettings other = test::unlikeTheDefaults();
    ASSERT_EQ(MenuSettings, defaults);
    {
        const test::ProcessSettings set(other);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.wrapper(), c.valueForm(other, MenuContent));
            EXPECT_EQ(c.valueForm(other, MenuContent) != c.valueForm(defaults, MenuContent), c.followsSettings);
        }
    }
    EXPECT_EQ(MenuSettings, defaults);
}

} // namespace
} // namespace telvo
