#pragma once
// The program's version text, shown by the About box and by `brondel-cli --version`.
constexpr const char* ProgramVersionText = "Brondel Version 4.2.C (rev. 3)";
// The same release as its packages number it (packaging/Install.cmake): the letter C is the third revision.
constexpr const char* PackageVersion = "4.2.3";

// The lines `--version` prints after the version.
constexpr const char* ProgramLicenceText =
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
