#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/conversion_host.hpp"
#include "engine/sql_reader.hpp"

namespace {

struct QuietHost : vellumark::ConversionHost {
    void clear_log() override {}
    void log(std::string_view) override {}
    void start_progress() override {}
    void stop_progress() override {}
    void show_error(std::string_view, std::string_view) override {}
    void show_warning(std::string_view, std::string_view) override {}
    void show_info(std::string_view, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vellumark-fuzz-sql-" + std::to_string(getpid()) + ".sql";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    QuietHost host;
    vellumark::parse_wordpress_sql(path, host);
    return 0;
}
