// The floor the converter is measured against: what a plain namespace-aware
// expat parse of an export costs, and what creating the same files costs.
//   vellumark-floor parse FILE
//   vellumark-floor write SIZES_FILE DIR   (SIZES_FILE: one "relative/path size" per line)
#include <expat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Times a namespace-aware expat parse of the file in 1 MiB reads and prints the count of start
// tags; returns 0 on success, and 1 when the file will not open or expat reports an error, whose
// text goes to stderr.
int parse(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::perror(path);
        return 1;
    }
    // With a separator given, expat reports each namespaced name as the URI, the byte 0x01, then
    // the local name.
    XML_Parser parser = XML_ParserCreateNS(nullptr, '\x01');
    long elements = 0;
    XML_SetUserData(parser, &elements);
    XML_SetElementHandler(
        parser, [](void* data, const XML_Char*, const XML_Char**) { ++*static_cast<long*>(data); },
        [](void*, const XML_Char*) {});
    // An empty text handler still has expat hand over every run of character data, so that cost is
    // part of the floor.
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    bool last = false;
    while (!last) {
        void* buffer = XML_GetBuffer(parser, 1 << 20);
        const std::size_t got = std::fread(buffer, 1, 1 << 20, file);
        // A short read marks the end; a file whose size is a multiple of 1 MiB ends with one empty
        // final buffer.
        last = got < (1 << 20);
        if (XML_ParseBuffer(parser, static_cast<int>(got), last) == XML_STATUS_ERROR) {
            std::cerr << XML_ErrorString(XML_GetErrorCode(parser)) << "\n";
            return 1;
        }
    }
    XML_ParserFree(parser);
    std::fclose(file);
    std::cout << elements << " elements\n";
    return 0;
}

// Creates each listed file under folder, filled with that many 'x' bytes and with its parent
// folders made as needed; stops at the first line that does not read as a path and a number, and
// always returns 0.
int write(const char* sizes_path, const char* folder) {
    std::ifstream sizes(sizes_path);
    std::string relative;
    std::size_t size = 0;
    std::vector<char> bytes;
    // operator>> splits on white space, so a listed path cannot contain spaces.
    while (sizes >> relative >> size) {
        const std::filesystem::path path = std::filesystem::path(folder) / relative;
        std::filesystem::create_directories(path.parent_path());
        bytes.assign(size, 'x');
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // With no arguments the mode is empty, which falls through to the usage line and exit code 2.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "parse" && argc == 3) {
        return parse(argv[2]);
    }
    if (mode == "write" && argc == 4) {
        return write(argv[2], argv[3]);
    }
    std::cerr << "usage: vellumark-floor parse FILE | write SIZES_FILE DIR\n";
    return 2;
}
