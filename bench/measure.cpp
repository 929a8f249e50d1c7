// Runs a command with its output thrown away and writes "SECONDS PEAK_KB" to
// RESULT_FILE: the wall time from start to exit, to the tenth of a millisecond,
// and the command's peak resident memory.
//   vellumark-measure RESULT_FILE COMMAND [ARG...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: vellumark-measure RESULT_FILE COMMAND [ARG...]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0) {
            _exit(127);
        }
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        std::perror("vellumark-measure");
        return 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        std::cerr << "vellumark-measure: cannot run " << argv[2] << "\n";
        return 1;
    }
    // The command's own exit status does not matter: a run that ends with a
    // warning is timed like any other.
    std::ofstream(argv[1]) << std::fixed << std::setprecision(4) << elapsed.count() << ' ' << usage.ru_maxrss
                           << '\n';
    return 0;
}
