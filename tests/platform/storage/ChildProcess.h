/*
 * Starts a program, waits for it to end and returns its exit code with what it wrote to standard
 * output and standard error. Both streams go to files in a scratch folder, so the child can write
 * any amount without the parent reading along.
 */
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ah::test {

struct ProcessResult {
    // Stays -1 when the program could not be started, and is also -1 when it was ended by a
    // signal.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program as a separate process (no shell) and collects its exit code and output;
// `scratch` holds the output files.
inline ProcessResult runProcess(std::vector<std::string> args,
                                const std::filesystem::path& scratch) {
    // The names are fixed, so runs that overlap in time need separate scratch folders.
    const std::filesystem::path outFile = scratch / "child.out";
    const std::filesystem::path errFile = scratch / "child.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must stay unchanged until the spawn.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a usable path. It returns
    // the error number itself instead of setting errno.
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProcessResult result;
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << args[0];
        return result;
    }
    int status = 0;
    // The files are read only after this, when the child has finished writing.
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    result.out = slurp(outFile);
    result.err = slurp(errFile);
    return result;
}

} // namespace ah::test
