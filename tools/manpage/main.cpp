// Writes the game's manual page, made from its --help text: make_manpage VERSION OUT.6
#include <cstdio>
#include <fstream>

#include "app/options.h"
#include "tools/manpage/man_page.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_manpage VERSION OUT.6\n", stderr);
        return 2;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << manpage::manPageOf(app::usageText(), argv[1]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_manpage: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
