/*
 * Checks the requested names against the registered subjects and shoots the chosen ones, each in a
 * studio and engine of its own that is gone before the next starts. An exception ends the whole
 * run with a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/render/quality.h"
#include "gallery.h"

using namespace umber;

int main(int argc, char** argv) try {
    // Freed memory up to 1 GiB stays with the process, and blocks below 32 MiB come from the heap,
    // so successive engines can reuse pages.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    std::vector<std::string> known{"all"}, wanted;
    for (const gallery::Subject* subject : gallery::Subject::all()) known.push_back(subject->name);
    std::filesystem::path folder = "gallery";
    int level = 0;
    CLI::App app("Writes contact sheets, strips and views of Umber's content.", "gallery");
    app.add_option("subjects", wanted, "What to photograph")->required()->check(CLI::IsMember(known));
    app.add_option("--out", folder, "The folder for the pictures");
    app.add_option("--quality", level, "The quality level")->check(CLI::Range(0, quality::kLevelCount - 1));
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    for (const gallery::Subject* subject : gallery::Subject::all()) {
        if (!std::ranges::count(wanted, subject->name) && !std::ranges::count(wanted, "all")) continue;
        gallery::Studio studio(folder);
        quality::setLevel(level);
        subject->shoot(studio);
    }
} catch (const std::exception& fault) {
    fmt::print(stderr, "gallery: {}\n", fault.what());
    return 1;
}
