// A private directory under /tmp for one test, removed with everything in it
// when the object goes.
#pragma once

#include <string>

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return path_; }
    // Path() + "/" + name.
    std::string PathOf(const std::string& name) const;
    // Byte-exact; a failure fails the running test.
    void Write(const std::string& name, const std::string& bytes) const;
    // The whole file; empty when it cannot be read (see Exists).
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Makes the directory the working directory until the object goes, for
    // code that opens files by bare name.
    void Enter();

private:
    std::string path_;
    std::string previousDirectory_;
};
