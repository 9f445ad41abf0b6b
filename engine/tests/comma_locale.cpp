#include "comma_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

namespace {

class CommaNumpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

std::string CompiledLocaleFolder() {
  static std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / "xarocore-test-locales";
    std::filesystem::create_directories(dir);
    const auto target = dir / "de_DE.UTF-8";
    if (!std::filesystem::exists(target / "LC_NUMERIC")) {
      const std::string command =
          "localedef -i de_DE -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target / "LC_NUMERIC")) {
        return std::string();
      }
    }
    return dir.string();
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
