#pragma once
// File names of screenshots: "<folder>/screen_<W>x<H>_<N>.<ext>". Numbering goes on after the
// pictures already in the folder, counted once per run; a number whose file is still there (a
// gap in the count) is passed over, so an older picture is never overwritten.
// Shared by the capture tool and the window's own screenshot key.
#include <string>
#include <string_view>

namespace CaptureNaming {
// The data directory's "screenshots" folder (not created here).
std::string screenshotFolder();

// Regular files directly in folder matching "screen_<W>x<H>*.<ext>"; 0 when the folder cannot
// be read.
int countMatching(const std::string& folder, int width, int height, std::string_view extension);

// "<folder>/screen_<W>x<H>_<N>.<ext>"
std::string fileName(const std::string& folder, int width, int height, int number, std::string_view extension);

// number, or the first number after it whose file does not exist yet.
int firstFreeNumber(const std::string& folder, int width, int height, int number, std::string_view extension);

// The next name in folder, advancing counter. A negative counter means "not counted yet": the
// folder is created and counted first. One call per picture, on one thread.
std::string nextName(const std::string& folder, int width, int height, std::string_view extension, int& counter);
}  // namespace CaptureNaming
