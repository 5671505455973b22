// SPDX-License-Identifier: MIT
#include "render/Render.h"

#include "model/MenuContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using telvo::Markup;

std::vector<std::string> pathsOf(const std::vector<telvo::OutputFile> &files)
{
    std::vector<std::string> paths;
    for (const telvo::OutputFile &file : files)
        paths.push_back(file.path.string());
    return paths;
}

TEST(Render, TheRunsMarkupWinsOverTheProjectsAndClassicIsLeft)
{
    struct Case {
        std::optional<Markup> run;
        std::optional<Markup> project;
        Markup written;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, Markup::Classic},
        {std::nullopt, Markup::Nav, Markup::Nav},
        {Markup::Classic, Markup::Nav, Markup::Classic},
        {Markup::Nav, std::nullopt, Markup::Nav},
        {Markup::Nav, Markup::Classic, Markup::Nav},
    };
    for (const Case &c : cases) {
        telvo::RunChoices choices;
        choices.markup = c.run;
        telvo::ProjectOrigin origin;
        origin.markup = c.project;
        EXPECT_EQ(telvo::markupOf({telvo::MenuContent, origin, choices}), c.written);
    }
}

TEST(Render, FontsAreNamedFromTheProjectsFontFolder)
{
    telvo::TProject project;
    project.fontFolder = "/site/menu";
    EXPECT_EQ(telvo::originOf(project, "elsewhere/project.toml", {}).fontFolder, "/site/menu");
    EXPECT_EQ(telvo::originOf({}, "site/project.toml", {}).fontFolder, "");
}

TEST(Render, AWindowsPreviewIsTheFoldersPreview)
{
    const telvo::RunChoices choices;
    const telvo::ProjectOrigin origin;
    const telvo::WindowPreview preview = telvo::windowPreview({telvo::MenuContent, origin, choices});
    EXPECT_FALSE(preview.pictureProblem);
    const std::vector<telvo::OutputFile> folder = telvo::previewOutput({telvo::MenuContent, origin, choices});
    ASSERT_EQ(pathsOf(preview.files), pathsOf(folder));
    EXPECT_TRUE(std::ranges::equal(preview.files, folder, {}, &telvo::OutputFile::bytes, &telvo::OutputFile::bytes));

    telvo::ProjectOrigin nav;
    nav.markup = Markup::Nav;
    EXPECT_EQ(pathsOf(telvo::windowPreview({telvo::MenuContent, nav, choices}).files),
              (std::vector<std::string>{"index.html", "nav.css", "nav.js"}));
}

TEST(Render, AWindowsPreviewShowsPlaceholdersWhereALabelCannotBeDrawn)
{
    telvo::TMenuContent content = telvo::MenuContent;
    telvo::TMenuStyle style;
    style.font = "/nonexistent/telvo-test-font.ttf";
    content.style = style;
    const telvo::RunChoices choices;
    const telvo::ProjectOrigin origin;
    const telvo::WindowPreview preview = telvo::windowPreview({content, origin, choices});
    ASSERT_TRUE(preview.pictureProblem);
    EXPECT_FALSE(preview.pictureProblem->empty());
    EXPECT_THROW((void)telvo::previewOutput({content, origin, choices}), std::exception);

    // The placeholders of the menu without its style, every file in the same place.
    const std::vector<telvo::OutputFile> placeholders = telvo::previewOutput({telvo::MenuContent, origin, choices});
    EXPECT_EQ(pathsOf(preview.files), pathsOf(placeholders));
}

} // namespace
