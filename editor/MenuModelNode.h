// SPDX-License-Identifier: MIT
#pragma once

#include "editor/MenuModel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace telvo::editor {

/// One entry of the tree as the views know it: it stays the same object while the entry moves, so that an index
/// the views keep (the selection, an open branch) follows the entry.
struct MenuModel::Node {
    Node *up = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    [[nodiscard]] int row() const
    {
        if (up == nullptr)
            return 0;
        const auto found = std::ranges::find_if(up->children, [this](const auto &child) { return child.get() == this; });
        return static_cast<int>(found - up->children.begin());
    }
};

} // namespace telvo::editor
