/*
 * Declares the header class with the numeric codes the file uses for version, file type, content,
 * release, author, music style and lesson level, and the records holding song and lesson text. A
 * header keeps a song record and a lesson record at once, and fileType decides which one Serialize
 * writes and Deserialize fills. The accessors reach fields directly. Their only checks are the
 * null check of the text setters and the validity check of the bootleg date setter.
 */
#pragma once
#include <wx/datetime.h>
#include <wx/defs.h>
#include <wx/string.h>

// Forward declarations suffice because the streams appear here only as references.
class PowerTabInputStream;
class PowerTabOutputStream;
class wxInputStream;
class wxOutputStream;

// The header at the start of every Power Tab file: marker, file version, file type and the
// descriptive data of the song or lesson. Written in format 1.7 only; read from formats
// 1.0, 1.0.2, 1.5 and 1.7.
class PowerTabFileHeader {
public:
    static constexpr wxUint32 POWERTABFILE_MARKER = 0x62617470; // "ptab" in file order

    // Versions 1.0 and 1.0.2 are distinct codes but Deserialize reads both with the same code.
    static constexpr wxUint16 FILEVERSION_1_0 = 1;
    static constexpr wxUint16 FILEVERSION_1_0_2 = 2;
    static constexpr wxUint16 FILEVERSION_1_5 = 3;
    static constexpr wxUint16 FILEVERSION_1_7 = 4;
    static constexpr wxUint16 FILEVERSION_CURRENT = FILEVERSION_1_7;
    // Counts the codes 1 to 4; IsValidFileVersion checks the bounds instead.
    static constexpr wxUint16 NUM_FILEVERSIONS = 4;

    // IsValidFileType admits exactly the codes below NUM_FILETYPES.
    static constexpr wxUint8 FILETYPE_SONG = 0;
    static constexpr wxUint8 FILETYPE_LESSON = 1;
    static constexpr wxUint8 NUM_FILETYPES = 2;

    // The content codes are powers of two, and CONTENTTYPE_ALL is their union (1|2|4 = 7).
    static constexpr wxUint8 CONTENTTYPE_NONE = 0;
    static constexpr wxUint8 CONTENTTYPE_GUITAR = 1;
    static constexpr wxUint8 CONTENTTYPE_BASS = 2;
    static constexpr wxUint8 CONTENTTYPE_PERCUSSION = 4;
    static constexpr wxUint8 CONTENTTYPE_ALL = 7;

    // The release type selects which one of the three release records is written and read;
    // RELEASETYPE_NOTRELEASED has none.
    static constexpr wxUint8 RELEASETYPE_PUBLIC_AUDIO = 0;
    static constexpr wxUint8 RELEASETYPE_PUBLIC_VIDEO = 1;
    static constexpr wxUint8 RELEASETYPE_BOOTLEG = 2;
    static constexpr wxUint8 RELEASETYPE_NOTRELEASED = 3;
    static constexpr wxUint8 NUM_RELEASETYPES = 4;

    // Codes 0 to 5 equal RO_SINGLE through RO_BOXSET, which ConvertOldRelease relies on when it
    // copies releasedOn into the audio type.
    static constexpr wxUint8 AUDIORELEASETYPE_SINGLE = 0;
    static constexpr wxUint8 AUDIORELEASETYPE_EP = 1;
    static constexpr wxUint8 AUDIORELEASETYPE_ALBUM = 2;
    static constexpr wxUint8 AUDIORELEASETYPE_DOUBLEALBUM = 3;
    static constexpr wxUint8 AUDIORELEASETYPE_TRIPLEALBUM = 4;
    static constexpr wxUint8 AUDIORELEASETYPE_BOXSET = 5;
    static constexpr wxUint8 NUM_AUDIORELEASETYPES = 6;

    // A known author carries two author texts in the file; a traditional one carries none.
    static constexpr wxUint8 AUTHORTYPE_AUTHORKNOWN = 0;
    static constexpr wxUint8 AUTHORTYPE_TRADITIONAL = 1;
    static constexpr wxUint8 NUM_AUTHORTYPES = 2;

    // The only codes here declared 16-bit, the same width as LESSON_DATA::musicStyle.
    static constexpr wxUint16 MUSICSTYLE_ALTERNATIVE = 0;
    static constexpr wxUint16 MUSICSTYLE_BLUEGRASS = 1;
    static constexpr wxUint16 MUSICSTYLE_BLUES = 2;
    static constexpr wxUint16 MUSICSTYLE_COUNTRY = 3;
    static constexpr wxUint16 MUSICSTYLE_FINGERPICK = 4;
    static constexpr wxUint16 MUSICSTYLE_FLAMENCO = 5;
    static constexpr wxUint16 MUSICSTYLE_FOLK = 6;
    static constexpr wxUint16 MUSICSTYLE_FUNK = 7;
    static constexpr wxUint16 MUSICSTYLE_FUSION = 8;
    static constexpr wxUint16 MUSICSTYLE_GENERAL = 9;
    static constexpr wxUint16 MUSICSTYLE_JAZZ = 10;
    static constexpr wxUint16 MUSICSTYLE_METAL = 11;
    static constexpr wxUint16 MUSICSTYLE_OTHER = 12;
    static constexpr wxUint16 MUSICSTYLE_POP = 13;
    static constexpr wxUint16 MUSICSTYLE_PROGRESSIVE = 14;
    static constexpr wxUint16 MUSICSTYLE_PUNK = 15;
    static constexpr wxUint16 MUSICSTYLE_REGGAE = 16;
    static constexpr wxUint16 MUSICSTYLE_ROCK = 17;
    static constexpr wxUint16 MUSICSTYLE_SWING = 18;
    static constexpr wxUint16 NUM_MUSICSTYLES = 19;

    static constexpr wxUint8 LESSONLEVEL_BEGINNER = 0;
    static constexpr wxUint8 LESSONLEVEL_INTERMEDIATE = 1;
    static constexpr wxUint8 LESSONLEVEL_ADVANCED = 2;
    static constexpr wxUint8 NUM_LESSONLEVELS = 3;

    // Released-on values of formats 1.0 and 1.5.
    static constexpr wxUint8 RO_SINGLE = 0;
    static constexpr wxUint8 RO_EP = 1;
    static constexpr wxUint8 RO_LP = 2;
    static constexpr wxUint8 RO_DOUBLELP = 3;
    static constexpr wxUint8 RO_TRIPLELP = 4;
    static constexpr wxUint8 RO_BOXSET = 5;
    // Bootleg, demo, soundtrack, video and none are the values ConvertOldRelease handles apart
    // from plain audio releases; soundtrack, video and none get their own handling only in format
    // 1.5.
    static constexpr wxUint8 RO_BOOTLEG = 6;
    static constexpr wxUint8 RO_DEMO = 7;
    static constexpr wxUint8 RO_SOUNDTRACK = 8;
    static constexpr wxUint8 RO_VIDEO = 9;
    static constexpr wxUint8 RO_NONE = 10;
    static constexpr wxUint8 NUM_RELEASEDONS = 11;

    // The year stays 0 only until LoadDefaults sets the current one.
    struct AUDIO_DATA {
        wxUint8 type = AUDIORELEASETYPE_ALBUM;
        wxString title;
        wxUint16 year = 0;
        wxUint8 releaseFlag = 0;
        bool operator==(const AUDIO_DATA& o) const {
            return type == o.type && title == o.title && year == o.year && releaseFlag == o.releaseFlag;
        }
    };
    struct VIDEO_DATA {
        wxString title;
        wxUint8 releaseFlag = 0;
        bool operator==(const VIDEO_DATA& o) const { return title == o.title && releaseFlag == o.releaseFlag; }
    };
    // Month and day are 1-based as stored; GetSongBootlegDate turns them back into a wxDateTime.
    struct BOOTLEG_DATA {
        wxString title;
        wxUint16 month = 1;
        wxUint16 day = 1;
        wxUint16 year = 0;
        bool operator==(const BOOTLEG_DATA& o) const {
            return title == o.title && month == o.month && day == o.day && year == o.year;
        }
    };
    struct AUTHOR_DATA {
        wxString authorText1;
        wxString authorText2;
        bool operator==(const AUTHOR_DATA& o) const {
            return authorText1 == o.authorText1 && authorText2 == o.authorText2;
        }
    };
    // All three release records live here at once; only the one releaseType names is serialized,
    // yet operator== compares all of them.
    struct SONG_DATA {
        wxUint8 contentType = CONTENTTYPE_NONE;
        wxString title;
        wxString songText1;
        wxUint8 releaseType = RELEASETYPE_PUBLIC_AUDIO;
        AUDIO_DATA audioData;
        VIDEO_DATA videoData;
        BOOTLEG_DATA bootlegData;
        wxUint8 authorType = AUTHORTYPE_AUTHORKNOWN;
        AUTHOR_DATA authorData;
        wxString songText2;
        wxString guitarScoreTranscriber;
        wxString bassScoreTranscriber;
        wxString copyright;
        wxString lyrics;
        wxString guitarScoreNotes;
        wxString bassScoreNotes;
        bool operator==(const SONG_DATA& o) const;
    };
    struct LESSON_DATA {
        wxString lessonText1;
        wxString lessonText2;
        wxUint16 musicStyle = MUSICSTYLE_GENERAL;
        wxUint8 lessonLevel = LESSONLEVEL_INTERMEDIATE;
        wxString lessonText3;
        wxString lessonText4;
        wxString lessonText5;
        bool operator==(const LESSON_DATA& o) const;
    };

    PowerTabFileHeader();
    PowerTabFileHeader(const PowerTabFileHeader& header);
    PowerTabFileHeader& operator=(const PowerTabFileHeader& header);
    bool operator==(const PowerTabFileHeader& header) const;
    bool operator!=(const PowerTabFileHeader& header) const { return !operator==(header); }

    // Every field to its default; the audio year and the bootleg date become today's.
    void LoadDefaults();

    // Both forms write the 1.7 layout and return false at the first failed write; the
    // wxOutputStream form wraps the stream for the call.
    bool Serialize(PowerTabOutputStream& stream) const;
    bool Serialize(wxOutputStream& stream) const;
    // On false, fields read before the failure hold the new values and the rest keep their old
    // ones.
    bool Deserialize(PowerTabInputStream& stream);
    bool Deserialize(wxInputStream& stream);
    // Each version reader starts after the marker and version, so a direct call needs a stream
    // positioned past them; the 1.7 reader begins with the file type.
    bool DeserializeVersion1_7(PowerTabInputStream& stream);
    bool DeserializeVersion1_5(PowerTabInputStream& stream);
    bool DeserializeVersion1_0(PowerTabInputStream& stream);

    static bool IsValidPowerTabFileMarker(wxUint32 marker) { return marker == POWERTABFILE_MARKER; }
    static bool IsValidFileVersion(wxUint16 version) { return version >= FILEVERSION_1_0 && version <= FILEVERSION_CURRENT; }
    static bool IsValidFileType(wxUint8 fileType) { return fileType < NUM_FILETYPES; }

    wxUint16 GetVersion() const { return version; }
    // Unchecked, and Serialize writes FILEVERSION_CURRENT whatever this holds.
    void SetVersion(wxUint16 value) { version = value; }
    wxUint8 GetFileType() const { return fileType; }
    // Unchecked; a value other than 0 or 1 makes Serialize write no song or lesson data.
    void SetFileType(wxUint8 value) { fileType = value; }
    bool IsSong() const { return fileType == FILETYPE_SONG; }
    bool IsLesson() const { return fileType == FILETYPE_LESSON; }
    wxUint8 GetSongReleaseType() const { return songData.releaseType; }

    // The song texts; a null pointer is refused and changes nothing.
    bool SetSongTitle(const wchar_t* text) { return SetText(songData.title, text); }
    bool SetSongCopyright(const wchar_t* text) { return SetText(songData.copyright, text); }
    bool SetSongLyrics(const wchar_t* text) { return SetText(songData.lyrics, text); }
    bool SetSongGuitar2ScoreTranscriber(const wchar_t* text) { return SetText(songData.guitarScoreTranscriber, text); }
    bool SetSongBassScoreTranscriber(const wchar_t* text) { return SetText(songData.bassScoreTranscriber, text); }
    bool SetSongGuitar2ScoreNotes(const wchar_t* text) { return SetText(songData.guitarScoreNotes, text); }
    bool SetSongBassScoreNotes(const wchar_t* text) { return SetText(songData.bassScoreNotes, text); }
    // The wxString forms pass the text's wide buffer on to the pointer forms.
    bool SetSongTitle(const wxString& text) { return SetSongTitle(text.wc_str()); }
    bool SetSongCopyright(const wxString& text) { return SetSongCopyright(text.wc_str()); }
    bool SetSongLyrics(const wxString& text) { return SetSongLyrics(text.wc_str()); }
    bool SetSongGuitar2ScoreTranscriber(const wxString& text) { return SetSongGuitar2ScoreTranscriber(text.wc_str()); }
    bool SetSongBassScoreTranscriber(const wxString& text) { return SetSongBassScoreTranscriber(text.wc_str()); }
    bool SetSongGuitar2ScoreNotes(const wxString& text) { return SetSongGuitar2ScoreNotes(text.wc_str()); }
    bool SetSongBassScoreNotes(const wxString& text) { return SetSongBassScoreNotes(text.wc_str()); }

    wxString GetSongTitle() const { return songData.title; }
    wxString GetSongCopyright() const { return songData.copyright; }
    wxString GetSongLyrics() const { return songData.lyrics; }
    wxString GetSongGuitar2ScoreTranscriber() const { return songData.guitarScoreTranscriber; }
    wxString GetSongBassScoreTranscriber() const { return songData.bassScoreTranscriber; }
    wxString GetSongGuitar2ScoreNotes() const { return songData.guitarScoreNotes; }
    wxString GetSongBassScoreNotes() const { return songData.bassScoreNotes; }
    wxString GetSongAudioReleaseTitle() const { return songData.audioData.title; }
    wxString GetSongVideoReleaseTitle() const { return songData.videoData.title; }
    wxString GetSongBootlegTitle() const { return songData.bootlegData.title; }
    // The video title for a video release, the bootleg title for a bootleg, else the audio title.
    wxString GetSongReleaseTitle() const;

    // False for an invalid date; otherwise month (1 to 12), day and year in local time.
    bool SetSongBootlegDate(const wxDateTime& date);
    // The stored bootleg date (a month outside 2 to 12 counts as January); an invalid
    // date when the stored day or year cannot form one.
    wxDateTime GetSongBootlegDate() const;

    // The non-const forms allow any field to change without the setters' checks; a releaseType
    // above 3, for one, makes Serialize write no release record.
    const SONG_DATA& GetSongData() const { return songData; }
    SONG_DATA& GetSongData() { return songData; }
    const LESSON_DATA& GetLessonData() const { return lessonData; }
    LESSON_DATA& GetLessonData() { return lessonData; }

private:
    static bool SetText(wxString& field, const wchar_t* text);
    // Formats 1.0 and 1.5 keep a song in one layout; 1.0 adds the guitar score's transcriber and notes.
    bool DeserializeOldSong(PowerTabInputStream& stream, bool format1_5);
    // The release data of formats 1.0 and 1.5, converted to the later records.
    void ConvertOldRelease(wxUint8 releasedOn, const wxString& releaseTitle, wxUint8 releaseFlag, wxUint16 year,
                           bool format1_5);

    // Holds what the last Deserialize read, or the current version by default.
    wxUint16 version = FILEVERSION_CURRENT;
    wxUint8 fileType = FILETYPE_SONG;
    SONG_DATA songData;
    LESSON_DATA lessonData;
};
