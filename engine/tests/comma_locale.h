// Switches the test process to a German locale, whose decimal separator is a comma, for the
// checks that the engine's numbers do not depend on the locale. The locale is compiled into a
// temporary folder with localedef (from the locales package), so the test depends on no
// locale the machine may lack; if that is impossible, a comma numpunct facet is installed
// for the C++ streams instead.
#pragma once

#include <string>

// Installs the comma locale for C and C++; returns a text telling which one is active.
std::string UseCommaDecimalLocale();

// Back to the "C" locale.
void UseClassicLocale();
