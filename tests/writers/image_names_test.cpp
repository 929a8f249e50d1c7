#include "writers/image_names.hpp"

#include <gtest/gtest.h>

#include "writers/md5.hpp"

namespace vellumark {
namespace {

TEST(ImageFileName, FollowsTheNamingTable) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        // The last path segment when it is a plain name.
        {"/img/photo.JPG", "photo.JPG"},
        {"/p/photo.jpg?w=300", "photo.jpg"},
        {"/a/b.jpg;v=1", "b.jpg"},
        {"/a/b;v=1/c.png", "c.png"},
        {"/a\\b.gif", "b.gif"},
        {"/photo.png#top", "photo.png"},
        {"/Photo.WEBP", "Photo.WEBP"},
        // A plain name with another extension gets ".jpg" on or in place of it.
        {"/image.php?id=7", "image.jpg"},
        {"/download?id=7", "download.jpg"},
        {"/archive.tar.gz", "archive.tar.jpg"},
        {"/pic.jpeg2", "pic.jpg"},
        {"/file.svgz", "file.jpg"},
        {"/a/..", "..jpg"},
        // Otherwise twelve digits of the address's MD5 and an extension from the path.
        {"/", "182ccedb33a9.jpg"},
        {"", "c984d06aafbe.jpg"},
        {"/dir/", "13c8e884a3b8.jpg"},
        {"/x/my%20photo.png", "fa44dca73e84.png"},
        {"/x/my%20pic.JPEG", "828a4ed66503.JPEG"},
        {"/x/a%20b.jpegfile", "ca13852de540.jpeg"},
        {"/x/a%20b.pngx", "ae5c82f1d7d1.jpg"},
        {"/a/b c.gif", "e425a60c0292.gif"},
        {"/x/caf%C3%A9.webp?x=1", "155238160a10.webp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(image_file_name(std::string("https://example.com") + c.path), c.name) << c.path;
    }
}

TEST(Md5Hex, MatchesKnownDigests) {
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5_hex(std::string("\0\xff", 2)), "d07d34efac6328007ad67c7e0a985e00");
}

}  // namespace
}  // namespace vellumark
