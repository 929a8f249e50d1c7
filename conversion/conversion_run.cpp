/*
 * Drives one conversion. It checks the paths, creates the output folder and clears the log, then
 * parses the WXR and SQL exports in that order. It merges their records by record_key so that the
 * first record seen for a key wins, filters them and writes each remaining post. Writing goes
 * through a WriteOrderedHost over a FileWriteQueue, so files are written on another thread while
 * the log still reads as if each were written at once. A std::exception thrown from the steps ends
 * in convert's single catch, which stops the progress and shows the error box; a user stop ends
 * after the interrupt line with no box.
 */
#include "conversion/conversion_run.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/file_system.hpp"
#include "conversion/post_filter.hpp"
#include "conversion/record_key.hpp"
#include "conversion/write_ordered_host.hpp"
#include "readers/sql_reader.hpp"
#include "readers/wxr_reader.hpp"
#include "writers/file_write_queue.hpp"
#include "writers/index_page.hpp"
#include "writers/post_writer.hpp"

namespace vellumark {

namespace {

// The three paths after given_path; an empty string means that none was given.
struct RunPaths {
    std::string xml_file;
    std::string sql_file;
    std::string output_dir;
};

// The checks made before anything starts; false after showing why.
bool passes_prechecks(const RunPaths& paths, ConversionHost& host) {
    // The checks run in this order, so only the first problem found is shown.
    if (paths.output_dir.empty()) {
        host.show_error("Error", "Please select an output directory");
    } else if (paths.xml_file.empty() && paths.sql_file.empty()) {
        host.show_error("Error", "Please select at least one file (XML or SQL)");
    } else if (!paths.xml_file.empty() && !path_exists(paths.xml_file)) {
        host.show_error("Error", "XML file not found:\n" + paths.xml_file);
    } else if (!paths.sql_file.empty() && !path_exists(paths.sql_file)) {
        host.show_error("Error", "SQL file not found:\n" + paths.sql_file);
    } else {
        return true;
    }
    return false;
}

// Records of both exports, merged by key in insertion order.
class MergedPosts {
public:
    // merged_ and by_key_ point into these vectors, so neither vector may change size once its
    // add_ call has run.
    std::vector<PostRecord> xml_records;
    std::vector<PostRecord> sql_records;
    // Counts only SQL records dropped for a key already taken; repeats inside the XML are logged
    // but not counted.
    int duplicate_count = 0;

    void add_xml(ConversionHost& host) {
        for (const PostRecord& record : xml_records) {
            if (!insert(record)) {
                host.log("Duplicate found in XML (skipping): " + record.title);
            }
        }
    }

    void add_sql(ConversionHost& host) {
        for (const PostRecord& record : sql_records) {
            if (!insert(record)) {
                ++duplicate_count;
                host.log("Duplicate found (SQL post skipped, XML takes precedence): " + record.title);
            }
        }
    }

    const std::vector<const PostRecord*>& list() const { return merged_; }

private:
    // Maps each key to the first record that took it; try_emplace leaves an existing entry
    // unchanged.
    std::unordered_map<std::string, const PostRecord*> by_key_;
    std::vector<const PostRecord*> merged_;

    bool insert(const PostRecord& record) {
        if (!by_key_.try_emplace(record_key(record), &record).second) {
            return false;
        }
        merged_.push_back(&record);
        return true;
    }
};

// Builds the success box text; the note about duplicates appears only when some SQL records were
// dropped.
std::string success_text(std::size_t xml_count, std::size_t sql_count, int duplicate_count,
                         std::size_t post_count, std::size_t file_count, const std::string& output_dir) {
    std::string text = "Conversion completed successfully!\n\n";
    text += "\U0001F4CA Summary:\n";
    text += "\u2022 Posts from XML: " + std::to_string(xml_count) + "\n";
    text += "\u2022 Posts from SQL: " + std::to_string(sql_count) + "\n";
    text += "\u2022 Duplicates removed: " + std::to_string(duplicate_count) + "\n";
    text += "\u2022 Total unique posts: " + std::to_string(post_count) + "\n";
    text += "\u2022 Files created: " + std::to_string(file_count) + "\n\n";
    text += "\U0001F4C1 Output directory:\n" + output_dir + "\n\n";
    if (duplicate_count > 0) {
        text += "\u2139\uFE0F Note: " + std::to_string(duplicate_count) +
                " duplicate post(s) were found and removed.\n";
        text += "XML posts take precedence over SQL posts when duplicates exist.";
    }
    return text;
}

// Always returns false so callers can return it directly; done is the number of posts finished
// before the current one.
bool stopped_after(std::size_t done, std::size_t total, ConversionHost& host) {
    host.stop_progress();
    host.log("Conversion interrupted after " + std::to_string(done) + " of " + std::to_string(total) +
             " posts");
    return false;
}

// Writes every post in every format asked for; false when the user stopped
// the run, which then ends after the file it was writing.
bool write_each_post(const std::vector<const PostRecord*>& posts, const RunPaths& paths,
                     const ConversionOptions& options, ConversionHost& host, PostWriter& writer,
                     std::vector<std::string>& files, std::vector<IndexEntry>& index_entries) {
    const std::string total = std::to_string(posts.size());
    std::size_t expected = 0;  // posts told to the writer ahead of their turn
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const PostRecord& post = *posts[i];
        // Checked before each post and again before each format, so a stop lands between files.
        if (host.stop_requested()) {
            return stopped_after(i, posts.size(), host);
        }
        // This post's images and those of the next ones download while the run works.
        for (expected = std::max(expected, i); expected < posts.size() && writer.wants_posts_ahead();
             ++expected) {
            // Resuming from max(expected, i) tells each post to the writer once: if
            // wants_posts_ahead held for posts 0 to 2 at i = 0, then at i = 1 the loop resumes at
            // 3.
            writer.expect(*posts[expected], paths.output_dir);
        }
        // The progress counts the posts finished before this one.
        host.post_progress(i, posts.size());
        host.log("Converting " + std::to_string(i + 1) + "/" + total + ": " + post.title);
        // begin_post runs once per post, before any of its formats, and yields the link the index
        // page uses for it.
        index_entries.push_back({&post, writer.begin_post(post, paths.output_dir).page_link});
        // Each format is read anew for every post: a change during the run applies from the next post.
        for (const auto& [wanted, format] : {std::pair{&ConversionOptions::export_html, "html"},
                                             std::pair{&ConversionOptions::export_markdown, "markdown"},
                                             std::pair{&ConversionOptions::export_json, "json"}}) {
            // The pointer to member reads the flag from options at this moment.
            if (!(options.*wanted)) {
                continue;
            }
            if (host.stop_requested()) {
                return stopped_after(i, posts.size(), host);
            }
            // Only a path that write returns is added to the created files.
            if (auto path = writer.write(post, paths.output_dir, format)) {
                files.push_back(std::move(*path));
            }
        }
    }
    return true;
}

// write_each_post with the files written on a thread of their own, while the
// next post is prepared; the log and the outcome stay those of writing each
// file at once.
bool write_posts(const std::vector<const PostRecord*>& posts, const RunPaths& paths,
                 const ConversionOptions& options, ConversionHost& host, const DownloadLimits& limits,
                 std::vector<std::string>& files, std::vector<IndexEntry>& index_entries) {
    // Declared first so it is destroyed last, after writer and ordered, which both refer to it.
    FileWriteQueue queue;
    WriteOrderedHost ordered(host, queue);
    PostWriter writer(options, ordered, limits, &queue);
    bool completed = false;
    try {
        completed = write_each_post(posts, paths, options, ordered, writer, files, index_entries);
    } catch (...) {
        // A file handed over before this failure failed first, if one did.
        ordered.settle();
        // If settle found no earlier file failure, the original exception goes on to convert.
        throw;
    }
    // Waits for every queued file and passes the held lines; a failed file's error is thrown from
    // here.
    ordered.settle();
    if (completed) {
        // Every post is done once its files are written: the last count
        // comes after the last post's lines.
        host.post_progress(posts.size(), posts.size());
    }
    return completed;
}

void run_steps(const RunPaths& paths, const ConversionOptions& options, ConversionHost& host,
               const DownloadLimits& limits) {
    // The records live inside posts for the whole run; every later step works on pointers into
    // them.
    MergedPosts posts;
    // passes_prechecks has already checked existence; here the check only decides whether this
    // export is read.
    if (!paths.xml_file.empty() && path_exists(paths.xml_file)) {
        host.log("Parsing XML file: " + paths.xml_file);
        posts.xml_records = parse_wordpress_xml(paths.xml_file, host);
        host.log("Found " + std::to_string(posts.xml_records.size()) + " posts in XML file");
        posts.add_xml(host);
    }
    if (!paths.sql_file.empty() && path_exists(paths.sql_file)) {
        host.log("Parsing SQL file: " + paths.sql_file);
        // SQL records are merged after all the XML ones, so an XML record keeps any key it shares
        // with one from SQL.
        posts.sql_records = parse_wordpress_sql(paths.sql_file, host);
        host.log("Found " + std::to_string(posts.sql_records.size()) + " posts in SQL file");
        posts.add_sql(host);
    }
    const std::size_t xml_count = posts.xml_records.size();
    const std::size_t sql_count = posts.sql_records.size();
    const std::size_t unique_count = posts.list().size();
    host.log("\n=== Conversion Summary ===");
    host.log("Posts from XML: " + std::to_string(xml_count));
    host.log("Posts from SQL: " + std::to_string(sql_count));
    host.log("Duplicates removed: " + std::to_string(posts.duplicate_count));
    host.log("Total unique posts: " + std::to_string(unique_count));
    // Expected minus actual is the number of records merged away, including the repeats within the
    // XML that duplicate_count leaves out.
    host.log("Expected total: " + std::to_string(xml_count + sql_count));
    host.log("Actual total: " + std::to_string(unique_count) + " (after removing duplicates)");
    // Each early ending stops the progress itself, since run_steps returns before its last steps.
    if (unique_count == 0) {
        host.show_warning("Warning", "No posts found in the export files");
        host.stop_progress();
        return;
    }
    host.log("Total posts found: " + std::to_string(unique_count));
    // Filtering keeps the merge order; the success box counts the posts left after filtering.
    const std::vector<const PostRecord*> filtered = filter_posts(posts.list(), options);
    host.log("Posts after filtering: " + std::to_string(filtered.size()));
    if (filtered.empty()) {
        host.show_warning("Warning",
                          "No posts match the selected filter criteria.\n\n"
                          "Please adjust your filter options and try again.");
        host.stop_progress();
        return;
    }
    std::vector<std::string> files;
    std::vector<IndexEntry> index_entries;
    // False means the user stopped: stopped_after has already stopped the progress and logged the
    // line, and no box follows.
    if (!write_posts(filtered, paths, options, host, limits, files, index_entries)) {
        return;
    }
    // The index page is written only when HTML is exported too.
    if (options.create_index && options.export_html) {
        host.log("Creating index page...");
        create_index_page(index_entries, paths.output_dir);
    }
    host.stop_progress();
    host.log("\nConversion completed! " + std::to_string(files.size()) + " files created.");
    host.show_info("Success", success_text(xml_count, sql_count, posts.duplicate_count, filtered.size(),
                                           files.size(), paths.output_dir));
}

}  // namespace

// Runs with the default DownloadLimits.
void convert(const ConversionOptions& options, ConversionHost& host) {
    convert(options, host, DownloadLimits{});
}

void convert(const ConversionOptions& options, ConversionHost& host, const DownloadLimits& limits) {
    const RunPaths paths{given_path(options.xml_path), given_path(options.sql_path),
                         given_path(options.output_path)};
    if (!passes_prechecks(paths, host)) {
        return;
    }
    try {
        make_dirs(paths.output_dir);
    } catch (const std::exception& error) {
        // Nothing has started yet: the log stays as it was.
        host.show_error("Error",
                        "Cannot create output folder:\n" + paths.output_dir + "\n\nError: " + error.what());
        return;
    }
    try {
        host.clear_log();
    } catch (const std::exception&) {
        // A log that cannot be cleared does not stop the run.
    }
    host.log("Starting conversion...");
    host.start_progress();
    // Only std::exception is caught here; anything else leaves convert.
    try {
        run_steps(paths, options, host, limits);
    } catch (const std::exception& error) {
        // Stops the progress before the error box, as every other ending does.
        host.stop_progress();
        host.log(std::string("Error during conversion: ") + error.what());
        host.show_error("Error", std::string("Conversion failed:\n") + error.what());
    }
}

}  // namespace vellumark
