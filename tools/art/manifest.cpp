/*
 * Writes two small text files that tell a reader where the sprites lie and which pages to load
 * first. Both functions write the whole text to a sibling file ending in .tmp, check the stream
 * and then rename it over the target, so a failed write throws and leaves the previous target
 * untouched.
 */
#include "tools/art/manifest.h"

#include <fstream>
#include <stdexcept>

namespace art {

void writeManifest(const std::filesystem::path& file, int pages, const std::vector<std::string>& names,
                   const std::vector<Placement>& placements) {
    if (names.size() != placements.size()) throw std::runtime_error("manifest: names and placements differ");
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out << "platewise-atlas 1\n";
        out << "pages " << pages << "\n";
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Placement& p = placements[i];
            out << "sprite " << names[i] << ' ' << p.page << ' ' << p.x << ' ' << p.y << ' ' << p.w << ' '
                << p.h << "\n";
        }
        // Flushing pushes buffered text out, so that a full disk shows up in the check below.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

void writeStartPages(const std::filesystem::path& file, const std::vector<int>& pages) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out << "platewise-atlas-start 1\npages";
        // Pages 1 and 3 give "pages 1 3"; an empty list gives a bare "pages" line.
        for (int page : pages)
            out << ' ' << page;
        out << "\n";
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace art
