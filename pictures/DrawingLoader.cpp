// SPDX-License-Identifier: MIT
#include "pictures/DrawingLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace telvo {
namespace {

using InterfaceFunction = std::int32_t (*)();
using DrawFunction = void (*)(const DrawingJob *, DrawingResult *);

// The folder of the running program, from which both the build tree's and the installed module are found.
std::filesystem::path programFolder()
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return {};
    return std::filesystem::path(std::string(path.data(), static_cast<std::size_t>(length))).parent_path();
}

// Where the module lies: TELVO_DRAWING_MODULE when set, else in the library folder beside the program's folder,
// as installed and as in the build tree.
std::vector<std::string> candidates()
{
    if (const char *given = std::getenv("TELVO_DRAWING_MODULE"); given != nullptr && *given != '\0')
        return {given};
    return {(programFolder() / TELVO_DRAWING_FROM_BIN / DrawingModuleName).lexically_normal().string()};
}

DrawFunction loadModule()
{
    std::string tried;
    for (const std::string &path : candidates()) {
        void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char *reason = dlerror();
            tried += (tried.empty() ? "" : "; ") + std::string(reason ? reason : path);
            continue;
        }
        // The module stays loaded for the rest of the run.
        const auto version = reinterpret_cast<InterfaceFunction>(dlsym(handle, "telvo_drawing_interface"));
        const auto draw = reinterpret_cast<DrawFunction>(dlsym(handle, "telvo_draw_labels"));
        if (version == nullptr || draw == nullptr || version() != DrawingInterfaceVersion) {
            dlclose(handle);
            tried += (tried.empty() ? "" : "; ") + path + ": a drawing module of another build";
            continue;
        }
        return draw;
    }
    throw DrawingError("cannot load the drawing module " + std::string(DrawingModuleName) + " (" + tried +
                       "); reinstall telvo-menu, or name the module in TELVO_DRAWING_MODULE");
}

} // namespace

DrawingResult drawLabelsKeepingProblems(const DrawingJob &job)
{
    static std::mutex loading;
    static DrawFunction draw = nullptr;
    {
        const std::lock_guard lock(loading);
        if (draw == nullptr)
            draw = loadModule();
    }
    DrawingResult result;
    draw(&job, &result);
    return result;
}

std::string problemText(const DrawingResult &result)
{
    std::string text;
    for (const std::string &problem : result.problems)
        text += (text.empty() ? "" : "\n") + problem;
    return text;
}

DrawingResult drawLabelsOnDemand(const DrawingJob &job)
{
    DrawingResult result = drawLabelsKeepingProblems(job);
    if (!result.problems.empty())
        throw LabelProblems(problemText(result));
    return result;
}

} // namespace telvo
