#pragma once

#include "RunCli.h"
#include "model/MenuContent.h"
#include "site/SitePlan.h"

#include <iconv.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace telvo::test {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "telvo-output-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder");
        root = name;
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// The path of name inside the folder.
    [[nodiscard]] std::filesystem::path operator/(const std::string &name) const { return root / name; }
    /// The folder itself.
    [[nodiscard]] const std::filesystem::path &path() const { return root; }

private:
    std::filesystem::path root;
};

/// The bytes of a file, or "" when it cannot be read.
inline std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Writes bytes to a file, replacing it.
inline void putFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The names of the entries of a folder, hidden ones included.
inline std::set<std::string> entriesOf(const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

/// Windows-1251 bytes decoded back to UTF-8 by iconv.
inline std::string decodeWindows1251(const std::string &bytes)
{
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
    std::string input = bytes;
    std::string output(bytes.size() * 3 + 1, '\0');
    char *in = input.data();
    char *out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("not Windows-1251 text");
    output.resize(output.size() - outLeft);
    return output;
}

/// The link target that the menu holds at a place, "" where it holds none.
inline std::string targetAt(const MenuPlace &place)
{
    if (place.sub2Item != 0)
        return std::string(MenuContent.Sub2ItemUrl(place.item, place.subItem, place.sub2Item));
    if (place.subItem != 0)
        return std::string(MenuContent.SubItemUrl(place.item, place.subItem));
    return std::string(MenuContent.ItemUrl(place.item));
}

/// The arguments that set the active path of a place.
inline std::vector<std::string> activePathArgs(const MenuPlace &place)
{
    return {"--active-item",      std::to_string(place.item),    "--active-sub-item", std::to_string(place.subItem),
            "--active-sub2-item", std::to_string(place.sub2Item)};
}

/// The arguments joined into one vector.
inline std::vector<std::string> join(std::vector<std::string> first, const std::vector<std::string> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace telvo::test
