#pragma once
// The program's version text, shown by the About box and by `brondel-cli --version`.
constexpr const char* ProgramVersionText = "Brondel Version 4.2.C (rev. 3)";
