#include "comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <system_error>

#include <stdlib.h>

namespace {

class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

// The folder holding the compiled locale, shared by the test processes of one machine. Each
// process compiles into a folder of its own and renames it into place, so processes that run
// at the same time never see a half-written locale.
std::string CompiledLocaleFolder() {
  static std::string folder = []() -> std::string {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "xarocore-test-locales";
    const fs::path target = dir / "de_DE.UTF-8";
    if (fs::exists(target / "LC_NUMERIC")) return dir.string();
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    std::string pattern = (dir / "build-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::string();
    const fs::path staging = fs::path(pattern) / "de_DE.UTF-8";
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + staging.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (status == 0 || fs::exists(staging / "LC_NUMERIC")) fs::rename(staging, target, ignored);
    fs::remove_all(pattern, ignored);
    return fs::exists(target / "LC_NUMERIC") ? dir.string() : std::string();
  }();
  return folder;
}

}  // namespace

std::string UseCommaDecimalLocale() {
  const std::string folder = CompiledLocaleFolder();
  if (!folder.empty()) {
    setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
      std::locale::global(std::locale(std::locale("de_DE.UTF-8"), new CommaNumpunct));
      return "de_DE.UTF-8";
    }
  }
  std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
  return "comma numpunct";
}

void UseClassicLocale() {
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}
