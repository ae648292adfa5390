/*
 * Gives a test a directory of its own and undoes its effects on the process afterwards. The
 * constructor sets path_ once the directory exists, and Enter notes the working directory it
 * leaves in previousDirectory_. The destructor reads an empty string in either as nothing to undo.
 */
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

ScratchDirectory::ScratchDirectory() {
    // mkdtemp makes the name unique across the processes ctest runs at once.
    std::string pattern = "/tmp/qen-test-" + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch directory from " << pattern;
        return;
    }
    path_ = name.data();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Goes back before removing, so the process is not left standing in a deleted directory. The
    // error_code overloads report failures without throwing, which a destructor must not do.
    if (!previousDirectory_.empty()) std::filesystem::current_path(previousDirectory_, ignored);
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::PathOf(const std::string& name) const { return path_ + "/" + name; }

void ScratchDirectory::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error also shows in the check below.
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << PathOf(name);
}

std::string ScratchDirectory::Read(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ScratchDirectory::Exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(name), ignored);
}

void ScratchDirectory::Enter() {
    std::error_code failure;
    // A second Enter keeps the first noted directory; otherwise it would note the scratch
    // directory itself.
    if (previousDirectory_.empty()) previousDirectory_ = std::filesystem::current_path(failure).string();
    std::filesystem::current_path(path_, failure);
    if (failure) ADD_FAILURE() << "cannot enter " << path_ << ": " << failure.message();
}
