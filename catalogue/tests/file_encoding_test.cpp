// Catalogue files saved as UTF-8 by a text editor next to the Windows-1252
// files konfig writes.
#include "catalogue/file_encoding.h"

#include <gtest/gtest.h>

using namespace catalogue;

namespace {

// The same word in both encodings: the ü is the single byte FC in Windows-1252 and the two bytes
// C3 BC in UTF-8.
const std::string kMarkerCp1252 = "Umr\xFCstungskalkulation";
const std::string kMarkerUtf8 = "Umr\xC3\xBCstungskalkulation";

// Empty or plain ASCII text counts as Windows-1252 unless it starts with a byte order mark. A file
// counts as UTF-8 only if all of it is valid UTF-8, so one stray FC after valid text, or an
// overlong form, makes it Windows-1252.
TEST(DetectEncoding, TellsUtf8FromWindows1252) {
    const struct {
        std::string bytes;
        Encoding encoding;
        bool byte_order_mark;
    } cases[] = {
        {"", Encoding::Windows1252, false},
        {"Nordwerk;Kompakt\r\n", Encoding::Windows1252, false},
        {kMarkerCp1252 + ";x\r\n", Encoding::Windows1252, false},
        {kMarkerUtf8 + ";x\r\n", Encoding::Utf8, false},
        {"\xEF\xBB\xBF" + kMarkerUtf8, Encoding::Utf8, true},
        {"\xEF\xBB\xBFNordwerk;Kompakt", Encoding::Utf8, true},
        // Valid UTF-8 at first, then a Windows-1252 umlaut: not UTF-8.
        {kMarkerUtf8 + "\r\nM\xFCller", Encoding::Windows1252, false},
        // An overlong form is no UTF-8 either.
        {"A\xC0\xBB", Encoding::Windows1252, false},
    };
    for (const auto& c : cases) {
        const FileEncoding found = detect_encoding(c.bytes);
        EXPECT_EQ(found.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(found.byte_order_mark, c.byte_order_mark) << c.bytes;
    }
}

// The byte order mark is dropped and the euro sign becomes 80. Characters Windows-1252 lacks
// become "?", while ó keeps its byte F3. A Windows-1252 file passes unchanged.
TEST(Windows1252Text, ConvertsAUtf8FileAndDropsItsByteOrderMark) {
    const std::string bom_file = "\xEF\xBB\xBF" + kMarkerUtf8 + ";5 \xE2\x82\xAC\r\n";
    EXPECT_EQ(windows1252_text(bom_file, detect_encoding(bom_file)), kMarkerCp1252 + ";5 \x80\r\n");
    const std::string plain = kMarkerUtf8 + ";\xC5\x81\xC3\xB3"
                                            "d\xC5\xBA\n";
    // "Łódź": Windows-1252 has the ó only.
    EXPECT_EQ(windows1252_text(plain, detect_encoding(plain)), kMarkerCp1252 + ";?\xF3"
                                                                               "d?\n");
    const std::string cp1252 = kMarkerCp1252 + ";x";
    EXPECT_EQ(windows1252_text(cp1252, detect_encoding(cp1252)), cp1252);
}

// A default FileEncoding leaves the line as it is, and the byte order mark flag adds no mark to a
// single line.
TEST(InFileEncoding, WritesANewLineInTheFilesCodePage) {
    EXPECT_EQ(in_file_encoding(kMarkerCp1252 + ";5 \x80", {Encoding::Utf8, true}),
              kMarkerUtf8 + ";5 \xE2\x82\xAC");
    EXPECT_EQ(in_file_encoding(kMarkerCp1252, {Encoding::Utf8, false}), kMarkerUtf8);
    EXPECT_EQ(in_file_encoding(kMarkerCp1252, {}), kMarkerCp1252);
}

// Only the first line end decides, so "a;1\nb;2\r\n" gives "\n". Text without any line break, even
// empty text, gets "\r\n".
TEST(LineEndOf, TakesTheFilesFirstLineEnd) {
    EXPECT_EQ(line_end_of("a;1\r\nb;2\r\n"), "\r\n");
    EXPECT_EQ(line_end_of("a;1\nb;2\r\n"), "\n");
    EXPECT_EQ(line_end_of("\nb;2"), "\n");
    EXPECT_EQ(line_end_of("a;1"), "\r\n");
    EXPECT_EQ(line_end_of(""), "\r\n");
}

} // namespace
