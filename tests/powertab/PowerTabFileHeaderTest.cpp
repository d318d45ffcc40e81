/*
 * Tests the song and lesson file header: its exact bytes when written, its defaults and setters,
 * round trips for every release and author layout, conversion of format 1.0 and 1.5 release data,
 * and refusal of bad or truncated input. Local helpers build input by hand. Str adds a one-byte
 * length prefix, U16 writes low byte first, FileStart puts the marker and version, and OldSong
 * lays out the song part of the older formats. ReadHeader runs Deserialize on a fresh Reader and
 * can hand back the stream's last error message.
 */
#include <gtest/gtest.h>

#include "powertab/PowerTabFileHeader.h"
#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

namespace {

Bytes HeaderBytes(const PowerTabFileHeader& header) {
    return Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(header.Serialize(s)); });
}

// Only right for texts under 255 bytes, since the length is cast to one byte; every caller here
// passes a short word.
Bytes Str(const char* text) {
    const Bytes body = Ascii(text);
    return Concat({{static_cast<std::uint8_t>(body.size())}, body});
}

// Low byte first: 1987 = 0x07C3 gives C3 07.
Bytes U16(wxUint16 value) { return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)}; }

// The song part of a format 1.0 (two more strings) or 1.5 header, after marker and version.
Bytes OldSong(bool format1_0, std::uint8_t releasedOn, wxUint16 year, std::uint8_t authorType) {
    // The 0x01 after the release title is read back as the release flag; the year and author type
    // come after the text fields.
    Bytes bytes = Concat({Str("Title"), Str("Text1"), {releasedOn}, Str("Release"), {0x01}, Str("Author1"),
                          Str("Author2"), Str("Text2")});
    // Format 1.0 adds a transcriber after the second song text and notes at the very end.
    if (format1_0) bytes = Concat({bytes, Str("Transcriber")});
    bytes = Concat({bytes, U16(year), {authorType}, Str("Copyright"), Str("Lyrics")});
    if (format1_0) bytes = Concat({bytes, Str("Notes")});
    return bytes;
}

Bytes FileStart(wxUint16 version) { return Concat({{0x70, 0x74, 0x61, 0x62}, U16(version)}); }

bool ReadHeader(const Bytes& bytes, PowerTabFileHeader& header, wxString* message = nullptr) {
    Reader reader(bytes);
    const bool ok = header.Deserialize(reader.stream);
    if (message != nullptr) *message = reader.stream.GetLastErrorMessage();
    return ok;
}

} // namespace

TEST(PowerTabFileHeader, DefaultSongHeaderBytes) {
    PowerTabFileHeader header;
    header.SetSongTitle(L"Untitled");
    header.SetSongCopyright(L"(c)");
    header.SetSongLyrics(L"La");
    // The default year comes from the clock, so the expected bytes are built at run time.
    const wxUint16 year = static_cast<wxUint16>(wxDateTime::Now().GetYear());
    const Bytes expected = Concat({{0x70, 0x74, 0x61, 0x62, 0x04, 0x00, 0x00, 0x00, 0x08},
                                   Ascii("Untitled"),
                                   {0x00, 0x00, 0x02, 0x00},
                                   U16(year),
                                   {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                   Str("(c)"),
                                   Str("La"),
                                   {0x00, 0x00}});
    EXPECT_EQ(HeaderBytes(header), expected);

    // With the clock in 2026 the year is EA 07, as in the file format's own example.
    header.GetSongData().audioData.year = 2026;
    const Bytes bytes = HeaderBytes(header);
    // The year sits at bytes 21 and 22: 6 for marker and version, 2 zero bytes, 9 for the prefixed
    // title and 4 more. 2026 = 0x07EA is written EA 07.
    EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.begin() + 23), (Bytes{0xEA, 0x07}));

    // Whatever version the header holds, it is written as format 1.7.
    header.SetVersion(PowerTabFileHeader::FILEVERSION_1_0);
    EXPECT_EQ(HeaderBytes(header)[4], 0x04);
}

TEST(PowerTabFileHeader, DefaultsAndSetters) {
    PowerTabFileHeader header;
    const wxDateTime now = wxDateTime::Now();
    EXPECT_EQ(header.GetVersion(), PowerTabFileHeader::FILEVERSION_CURRENT);
    EXPECT_TRUE(header.IsSong());
    EXPECT_EQ(header.GetSongData().audioData.type, PowerTabFileHeader::AUDIORELEASETYPE_ALBUM);
    // The bootleg date defaults to today; the month is stored from 1 while wxDateTime counts
    // months from 0.
    EXPECT_EQ(header.GetSongData().bootlegData.month, now.GetMonth() + 1);
    EXPECT_EQ(header.GetSongData().bootlegData.year, now.GetYear());
    EXPECT_EQ(header.GetLessonData().musicStyle, PowerTabFileHeader::MUSICSTYLE_GENERAL);
    EXPECT_EQ(header.GetLessonData().lessonLevel, PowerTabFileHeader::LESSONLEVEL_INTERMEDIATE);

    EXPECT_TRUE(header.SetSongTitle(L"Song"));
    // A null pointer is refused and leaves the title as it was.
    EXPECT_FALSE(header.SetSongTitle(static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(header.GetSongTitle(), "Song");
    EXPECT_FALSE(header.SetSongLyrics(static_cast<const wchar_t*>(nullptr)));

    EXPECT_TRUE(header.SetSongBootlegDate(wxDateTime(14, wxDateTime::Mar, 2014)));
    EXPECT_EQ(header.GetSongData().bootlegData.month, 3);
    EXPECT_EQ(header.GetSongData().bootlegData.day, 14);
    EXPECT_EQ(header.GetSongData().bootlegData.year, 2014);
    EXPECT_FALSE(header.SetSongBootlegDate(wxDateTime()));
    EXPECT_EQ(header.GetSongData().bootlegData.day, 14);
    EXPECT_EQ(header.GetSongBootlegDate(), wxDateTime(14, wxDateTime::Mar, 2014));
    // A stored month outside 2..12 counts as January; a day the month lacks gives no date.
    header.GetSongData().bootlegData.month = 13;
    EXPECT_EQ(header.GetSongBootlegDate(), wxDateTime(14, wxDateTime::Jan, 2014));
    header.GetSongData().bootlegData.month = 2;
    header.GetSongData().bootlegData.day = 30;
    EXPECT_FALSE(header.GetSongBootlegDate().IsValid());

    // The release title follows the release type: the video record for a public video, and the
    // audio record for a song not released.
    header.GetSongData().releaseType = PowerTabFileHeader::RELEASETYPE_PUBLIC_VIDEO;
    header.GetSongData().videoData.title = "Video";
    header.GetSongData().audioData.title = "Audio";
    EXPECT_EQ(header.GetSongReleaseTitle(), "Video");
    header.GetSongData().releaseType = PowerTabFileHeader::RELEASETYPE_NOTRELEASED;
    EXPECT_EQ(header.GetSongReleaseTitle(), "Audio");

    PowerTabFileHeader copy(header);
    EXPECT_EQ(copy, header);
    copy.GetLessonData().lessonText5 = "x";
    EXPECT_NE(copy, header);
    // Self-assignment must leave the copy unchanged.
    copy = copy;
    // LoadDefaults resets every field, so the copy equals a fresh header.
    copy.LoadDefaults();
    EXPECT_EQ(copy, PowerTabFileHeader());
}

TEST(PowerTabFileHeader, RoundTripsEveryLayoutOfFormat17) {
    std::vector<PowerTabFileHeader> headers;
    // Five release types times two author types give ten song headers, plus one lesson.
    for (wxUint8 release = 0; release < 5; ++release) {
        for (wxUint8 author = 0; author < 2; ++author) {
            PowerTabFileHeader header;
            PowerTabFileHeader::SONG_DATA& song = header.GetSongData();
            song.contentType = PowerTabFileHeader::CONTENTTYPE_ALL;
            song.title = wxString::FromUTF8("\xC3\x89t\xC3\xA9 \xC3\xA0 Montr\xC3\xA9" "al");
            song.songText1 = "t1";
            song.releaseType = release;
            song.audioData = {PowerTabFileHeader::AUDIORELEASETYPE_EP, "audio", 1999, 1};
            song.videoData = {"video", 1};
            song.bootlegData = {"boot", 7, 4, 1976};
            song.authorType = author;
            // Author texts are set only for author type 0, since reading the traditional type
            // leaves them empty.
            if (author == 0) song.authorData = {"a1", "a2"};
            song.songText2 = "t2";
            song.guitarScoreTranscriber = "gt";
            song.bassScoreTranscriber = "bt";
            song.copyright = wxString::FromUTF8("\xC2\xA9 2026");
            song.lyrics = wxString(400, 'l');
            song.guitarScoreNotes = "gn";
            song.bassScoreNotes = "bn";
            headers.push_back(header);
        }
    }
    PowerTabFileHeader lesson;
    lesson.SetFileType(PowerTabFileHeader::FILETYPE_LESSON);
    lesson.GetLessonData() = {"l1", "l2", PowerTabFileHeader::MUSICSTYLE_SWING, PowerTabFileHeader::LESSONLEVEL_ADVANCED,
                              "l3", "l4", "l5"};
    headers.push_back(lesson);

    for (const PowerTabFileHeader& header : headers) {
        const Bytes bytes = HeaderBytes(header);
        PowerTabFileHeader back;
        back.GetSongData().audioData.year = 1; // everything the file holds must come from the file
        // Fields the layout does not carry keep what the reader had; give it the writer's.
        if (header.GetSongReleaseType() != 0) back.GetSongData().audioData = header.GetSongData().audioData;
        if (header.GetSongReleaseType() != 1) back.GetSongData().videoData = header.GetSongData().videoData;
        if (header.GetSongReleaseType() != 2) back.GetSongData().bootlegData = header.GetSongData().bootlegData;
        // A lesson carries no song data and a song carries no lesson data, so those fields come
        // from the writer too.
        if (header.IsLesson()) back.GetSongData() = header.GetSongData();
        if (!header.IsLesson()) back.GetLessonData() = header.GetLessonData();
        Reader reader(bytes);
        ASSERT_TRUE(back.Deserialize(reader.stream)) << reader.stream.GetLastErrorMessage();
        // The reader must stop exactly at the end, having used every byte the writer produced.
        EXPECT_EQ(reader.Position(), static_cast<wxFileOffset>(bytes.size()));
        EXPECT_EQ(back, header);
    }
}

TEST(PowerTabFileHeader, RefusesBadMarkerVersionAndFileType) {
    // One header is reused across all the failed reads.
    PowerTabFileHeader header;
    const struct {
        Bytes bytes;
        wxUint32 code;
        const char* text;
    } cases[] = {
        {{0x70, 0x74, 0x61, 0x63, 0x04, 0x00, 0x00}, POWERTABSTREAM_INVALID_MARKER, "Invalid file marker"},
        {Concat({FileStart(0), {0x00}}), POWERTABSTREAM_INVALID_FILE_VERSION, "Invalid file version"},
        {Concat({FileStart(5), {0x00}}), POWERTABSTREAM_INVALID_FILE_VERSION, "Invalid file version"},
        {Concat({FileStart(4), {0x02}}), POWERTABSTREAM_INVALID_FILE_TYPE, "Invalid file type"},
    };
    for (const auto& c : cases) {
        Reader reader(c.bytes);
        EXPECT_FALSE(header.Deserialize(reader.stream));
        EXPECT_EQ(reader.stream.GetLastErrorCode(), c.code);
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), c.text);
    }
}

TEST(PowerTabFileHeader, OldFormatsConvertTheirReleaseData) {
    const struct {
        bool format1_0;
        std::uint8_t releasedOn;
        wxUint8 releaseType;
        wxUint8 audioType;
    } cases[] = {
        {false, PowerTabFileHeader::RO_SOUNDTRACK, PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO, 2},
        {false, PowerTabFileHeader::RO_VIDEO, PowerTabFileHeader::RELEASETYPE_PUBLIC_VIDEO, 2},
        {false, PowerTabFileHeader::RO_BOOTLEG, PowerTabFileHeader::RELEASETYPE_BOOTLEG, 2},
        {false, PowerTabFileHeader::RO_DEMO, PowerTabFileHeader::RELEASETYPE_NOTRELEASED, 2},
        {false, PowerTabFileHeader::RO_NONE, PowerTabFileHeader::RELEASETYPE_NOTRELEASED, 2},
        {false, PowerTabFileHeader::RO_EP, PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO, 1},
        {true, PowerTabFileHeader::RO_VIDEO, PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO, 9},
        {true, PowerTabFileHeader::RO_SOUNDTRACK, PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO, 8},
        {true, PowerTabFileHeader::RO_NONE, PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO, 10},
        {true, PowerTabFileHeader::RO_DEMO, PowerTabFileHeader::RELEASETYPE_NOTRELEASED, 2},
        {true, PowerTabFileHeader::RO_BOOTLEG, PowerTabFileHeader::RELEASETYPE_BOOTLEG, 2},
    };
    for (const auto& c : cases) {
        // Format 1.0 cases run for versions 1 and 2, and format 1.5 cases for version 3.
        for (wxUint16 version : c.format1_0 ? std::vector<wxUint16>{1, 2} : std::vector<wxUint16>{3}) {
            PowerTabFileHeader header;
            ASSERT_TRUE(ReadHeader(Concat({FileStart(version), OldSong(c.format1_0, c.releasedOn, 1987, 0)}), header));
            const PowerTabFileHeader::SONG_DATA& song = header.GetSongData();
            EXPECT_EQ(header.GetVersion(), version);
            EXPECT_EQ(song.releaseType, c.releaseType) << int(c.releasedOn) << " v" << version;
            EXPECT_EQ(song.title, "Title");
            EXPECT_EQ(song.songText2, "Text2");
            EXPECT_EQ(song.copyright, "Copyright");
            EXPECT_EQ(song.lyrics, "Lyrics");
            EXPECT_EQ(song.authorData.authorText1, "Author1");
            // Only format 1.0 carries a transcriber and notes; version 3 leaves them empty.
            EXPECT_EQ(song.guitarScoreTranscriber, c.format1_0 ? "Transcriber" : "");
            EXPECT_EQ(song.guitarScoreNotes, c.format1_0 ? "Notes" : "");
            // Release data lands in whichever record the converted type selects; a bootleg gets
            // day and month 1 and the year from the file.
            switch (c.releaseType) {
            case PowerTabFileHeader::RELEASETYPE_PUBLIC_AUDIO:
                EXPECT_EQ(song.audioData.type, c.audioType);
                EXPECT_EQ(song.audioData.title, "Release");
                EXPECT_EQ(song.audioData.releaseFlag, 1);
                EXPECT_EQ(song.audioData.year, 1987);
                break;
            case PowerTabFileHeader::RELEASETYPE_PUBLIC_VIDEO:
                EXPECT_EQ(song.videoData.title, "Release");
                EXPECT_EQ(song.videoData.releaseFlag, 1);
                break;
            case PowerTabFileHeader::RELEASETYPE_BOOTLEG:
                EXPECT_EQ(song.bootlegData.title, "Release");
                EXPECT_EQ(song.bootlegData.day, 1);
                EXPECT_EQ(song.bootlegData.month, 1);
                EXPECT_EQ(song.bootlegData.year, 1987);
                break;
            default:
                break;
            }
        }
    }
}

TEST(PowerTabFileHeader, TraditionalAuthorEmptiesTheAuthorTexts) {
    for (wxUint16 version : {1, 2, 3}) {
        PowerTabFileHeader header;
        // Author type 1 is read as traditional, and the author texts present in the file are
        // dropped.
        ASSERT_TRUE(ReadHeader(Concat({FileStart(version), OldSong(version < 3, 0, 2000, 1)}), header));
        EXPECT_EQ(header.GetSongData().authorType, PowerTabFileHeader::AUTHORTYPE_TRADITIONAL);
        EXPECT_TRUE(header.GetSongData().authorData.authorText1.empty());
        EXPECT_TRUE(header.GetSongData().authorData.authorText2.empty());
    }
}

TEST(PowerTabFileHeader, EveryTruncationFailsCleanly) {
    PowerTabFileHeader full;
    full.SetSongTitle(L"Title");
    full.GetSongData().releaseType = PowerTabFileHeader::RELEASETYPE_BOOTLEG;
    full.SetSongLyrics(L"Lyrics");
    PowerTabFileHeader lesson;
    lesson.SetFileType(PowerTabFileHeader::FILETYPE_LESSON);
    // Four inputs: a written song header with bootleg data, a written lesson header, and
    // hand-built format 1.5 and 1.0 songs.
    for (const Bytes& bytes : {HeaderBytes(full), HeaderBytes(lesson), Concat({FileStart(3), OldSong(false, 6, 1, 0)}),
                               Concat({FileStart(1), OldSong(true, 6, 1, 0)})}) {
        // Every prefix shorter than the whole input, down to zero bytes, must fail with end of
        // file and not with some other error.
        for (size_t length = 0; length < bytes.size(); ++length) {
            PowerTabFileHeader header;
            wxString message;
            EXPECT_FALSE(ReadHeader(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)), header,
                                    &message))
                << length;
            EXPECT_EQ(message, "End of file reached") << length;
        }
        PowerTabFileHeader header;
        // The full input reads, so each failure comes from truncation alone.
        EXPECT_TRUE(ReadHeader(bytes, header));
    }
}

TEST(PowerTabFileHeader, HostileStringLengthFails) {
    PowerTabFileHeader header;
    wxString message;
    // After version 4 and two zero bytes, the title prefix FF, then FF FF, escapes to a 32-bit
    // length of 0x7FFFFFFF, but only one byte follows. The read must end with end of file.
    EXPECT_FALSE(ReadHeader(Concat({FileStart(4), {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}}), header,
                            &message));
    EXPECT_EQ(message, "End of file reached");
}
