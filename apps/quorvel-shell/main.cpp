// quorvel-shell: runs a script of the automation language on the in-memory host and prints the
// transcript. Exit status 2 when a line had a syntax error, 1 when the script cannot be opened
// or read to its end.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "automation/files/form_bag_files.h"
#include "automation/headless.h"
#include "automation/interpreter.h"
#include "quorvel/version.h"

namespace {
constexpr std::string_view kUsage =
    "usage: quorvel-shell [SCRIPT]   (no SCRIPT or -: standard input)\n"
    "       quorvel-shell --version\n";
}

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << kUsage;
        return 1;
    }
    const std::string_view arg = argc == 2 ? argv[1] : "-";
    if (arg == "-h" || arg == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (arg == "--version") {
        std::cout << "quorvel-shell " << quorvel::version() << "\n";
        return 0;
    }

    quorvel::automation::HeadlessDriver driver;
    quorvel::automation::Interpreter interp(driver, std::cout);
    quorvel::automation::FormBagFiles files;
    interp.setBagFiles(&files);
    if (arg == "-") {
        interp.run(std::cin);
    } else {
        std::error_code ec;
        std::ifstream script{std::string(arg), std::ios::binary};
        if (!script || std::filesystem::is_directory(std::string(arg), ec)) {
            std::cerr << "quorvel-shell: cannot open " << arg << "\n";
            return 1;
        }
        interp.run(script);
    }
    if (!interp.readFailure().empty())
        std::cerr << "quorvel-shell: " << (arg == "-" ? "standard input" : arg) << ": "
                  << interp.readFailure() << "; the script stopped there\n";
    return interp.exitStatus();
}
