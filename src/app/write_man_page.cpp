// Build step: writes the manual page from the command line's option table, so the page, --help
// and the README cannot disagree.
#include <cstdio>
#include <fstream>

#include "app/command_line.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: circuitsix-man-page VERSION OUTPUT\n");
    return 2;
  }
  std::ofstream out(argv[2]);
  out << manPage(argv[1]);
  return out ? 0 : 1;
}
