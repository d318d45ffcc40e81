/*
 * Reads and writes the Power Tab file header, and holds its song or lesson fields between those
 * two steps. Deserialize checks the marker and the version, then hands the stream to one reader
 * per format. The 1.7 reader follows the same field order that Serialize writes. Formats 1.0,
 * 1.0.2 and 1.5 share an older song layout, whose release data ConvertOldRelease maps into the 1.7
 * release records. Every group of reads or writes is followed by a state check, and the first
 * failure ends the call with false. Fields already read stay in place when that happens.
 */
#include "powertab/PowerTabFileHeader.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

// Compares every field, including the audio, video and bootleg records that the current
// releaseType does not use. Two songs that differ only in an inactive record are therefore
// unequal.
bool PowerTabFileHeader::SONG_DATA::operator==(const SONG_DATA& o) const {
    return contentType == o.contentType && title == o.title && songText1 == o.songText1 &&
           releaseType == o.releaseType && audioData == o.audioData && videoData == o.videoData &&
           bootlegData == o.bootlegData && authorType == o.authorType && authorData == o.authorData &&
           songText2 == o.songText2 && guitarScoreTranscriber == o.guitarScoreTranscriber &&
           bassScoreTranscriber == o.bassScoreTranscriber && copyright == o.copyright && lyrics == o.lyrics &&
           guitarScoreNotes == o.guitarScoreNotes && bassScoreNotes == o.bassScoreNotes;
}

bool PowerTabFileHeader::LESSON_DATA::operator==(const LESSON_DATA& o) const {
    return lessonText1 == o.lessonText1 && lessonText2 == o.lessonText2 && musicStyle == o.musicStyle &&
           lessonLevel == o.lessonLevel && lessonText3 == o.lessonText3 && lessonText4 == o.lessonText4 &&
           lessonText5 == o.lessonText5;
}

// Defaults come from LoadDefaults and not from the member initializers alone, so a new header
// carries today's year in the audio record and today's date in the bootleg record.
PowerTabFileHeader::PowerTabFileHeader() { LoadDefaults(); }

// The assignment then replaces version, file type and both records, so the copy ends equal to
// header under operator==.
PowerTabFileHeader::PowerTabFileHeader(const PowerTabFileHeader& header) {
    LoadDefaults();
    *this = header;
}

PowerTabFileHeader& PowerTabFileHeader::operator=(const PowerTabFileHeader& header) {
    if (this != &header) {
        version = header.version;
        fileType = header.fileType;
        songData = header.songData;
        lessonData = header.lessonData;
    }
    return *this;
}

// Version is compared too, so a header read from an older file is unequal to the same song data
// held at version 1.7.
bool PowerTabFileHeader::operator==(const PowerTabFileHeader& header) const {
    return version == header.version && fileType == header.fileType && songData == header.songData &&
           lessonData == header.lessonData;
}

void PowerTabFileHeader::LoadDefaults() {
    // Now is read once so that year, month and day all come from one moment; reading it per field
    // could mix two days across midnight.
    const wxDateTime today = wxDateTime::Now();
    version = FILEVERSION_CURRENT;
    fileType = FILETYPE_SONG;

    // Resetting to a fresh SONG_DATA drops every text from earlier use before the date fields are
    // filled.
    songData = SONG_DATA();
    songData.audioData.type = AUDIORELEASETYPE_ALBUM;
    songData.audioData.year = static_cast<wxUint16>(today.GetYear());
    // GetMonth counts January as 0 while the record stores months from 1, hence the +1;
    // GetSongBootlegDate undoes the shift.
    songData.bootlegData.month = static_cast<wxUint16>(today.GetMonth() + 1);
    songData.bootlegData.day = static_cast<wxUint16>(today.GetDay());
    songData.bootlegData.year = static_cast<wxUint16>(today.GetYear());

    lessonData = LESSON_DATA();
}

// A null pointer leaves the field untouched and returns false; an empty text is accepted and
// clears the field.
bool PowerTabFileHeader::SetText(wxString& field, const wchar_t* text) {
    if (text == nullptr) return false;
    field = text;
    return true;
}

wxString PowerTabFileHeader::GetSongReleaseTitle() const {
    // RELEASETYPE_NOTRELEASED, and any value outside the known types, falls through to the audio
    // title.
    if (songData.releaseType == RELEASETYPE_PUBLIC_VIDEO) return songData.videoData.title;
    if (songData.releaseType == RELEASETYPE_BOOTLEG) return songData.bootlegData.title;
    return songData.audioData.title;
}

bool PowerTabFileHeader::SetSongBootlegDate(const wxDateTime& date) {
    // An invalid date changes nothing, so the stored month, day and year stay as they were.
    if (!date.IsValid()) return false;
    songData.bootlegData.month = static_cast<wxUint16>(date.GetMonth() + 1);
    songData.bootlegData.day = static_cast<wxUint16>(date.GetDay());
    songData.bootlegData.year = static_cast<wxUint16>(date.GetYear());
    return true;
}

wxDateTime PowerTabFileHeader::GetSongBootlegDate() const {
    const BOOTLEG_DATA& bootleg = songData.bootlegData;
    // The stored month is 1-based; 0 or anything above 12 counts as January, so month 13, day 15
    // reads back as January 15.
    const int monthNumber = bootleg.month >= 2 && bootleg.month <= 12 ? bootleg.month : 1;
    // The day check that follows uses this month with the stored year, so month 2, day 29 passes
    // only in a leap year and day 30 never does.
    const wxDateTime::Month month = static_cast<wxDateTime::Month>(monthNumber - 1);
    // A stored day that the month does not have (a file can hold any) gives no date rather
    // than an assertion inside the toolkit.
    if (bootleg.day < 1 || bootleg.day > wxDateTime::GetNumberOfDays(month, static_cast<int>(bootleg.year))) return wxDateTime();
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(bootleg.day), month, static_cast<int>(bootleg.year));
}

bool PowerTabFileHeader::Serialize(PowerTabOutputStream& stream) const {
    // Always writes FILEVERSION_CURRENT, not the version member, because only the 1.7 layout is
    // written. A header read from a 1.0 file is therefore saved as 1.7.
    stream << POWERTABFILE_MARKER << FILEVERSION_CURRENT << fileType;
    // Each group of writes is followed by a state check, and the first failure returns false, so
    // nothing after a failed field is written. The order here must match DeserializeVersion1_7
    // field for field.
    if (!stream.CheckState()) return false;

    // A fileType that is neither song nor lesson writes only the marker, version and type.
    if (fileType == FILETYPE_SONG) {
        stream << songData.contentType;
        if (!stream.CheckState()) return false;
        if (!stream.WriteMFCString(songData.title)) return false;
        if (!stream.WriteMFCString(songData.songText1)) return false;
        stream << songData.releaseType;
        if (!stream.CheckState()) return false;

        // Only the release record that releaseType selects is written. RELEASETYPE_NOTRELEASED, or
        // any other value, writes no release data, and the 1.7 reader skips the same way.
        if (songData.releaseType == RELEASETYPE_PUBLIC_AUDIO) {
            stream << songData.audioData.type;
            if (!stream.CheckState()) return false;
            if (!stream.WriteMFCString(songData.audioData.title)) return false;
            stream << songData.audioData.year << songData.audioData.releaseFlag;
            if (!stream.CheckState()) return false;
        } else if (songData.releaseType == RELEASETYPE_PUBLIC_VIDEO) {
            if (!stream.WriteMFCString(songData.videoData.title)) return false;
            stream << songData.videoData.releaseFlag;
            if (!stream.CheckState()) return false;
        } else if (songData.releaseType == RELEASETYPE_BOOTLEG) {
            if (!stream.WriteMFCString(songData.bootlegData.title)) return false;
            stream << songData.bootlegData.month << songData.bootlegData.day << songData.bootlegData.year;
            if (!stream.CheckState()) return false;
        }

        stream << songData.authorType;
        if (!stream.CheckState()) return false;
        // Author texts are present only for a known author; a traditional song writes none.
        if (songData.authorType == AUTHORTYPE_AUTHORKNOWN) {
            if (!stream.WriteMFCString(songData.authorData.authorText1)) return false;
            if (!stream.WriteMFCString(songData.authorData.authorText2)) return false;
        }
        // The seven trailing texts go out in this fixed order, and DeserializeVersion1_7 walks the
        // same list.
        for (const wxString* text : {&songData.songText2, &songData.guitarScoreTranscriber, &songData.bassScoreTranscriber,
                                     &songData.copyright, &songData.lyrics, &songData.guitarScoreNotes,
                                     &songData.bassScoreNotes}) {
            if (!stream.WriteMFCString(*text)) return false;
        }
    } else if (fileType == FILETYPE_LESSON) {
        if (!stream.WriteMFCString(lessonData.lessonText1)) return false;
        if (!stream.WriteMFCString(lessonData.lessonText2)) return false;
        stream << lessonData.musicStyle << lessonData.lessonLevel;
        if (!stream.CheckState()) return false;
        for (const wxString* text : {&lessonData.lessonText3, &lessonData.lessonText4, &lessonData.lessonText5}) {
            if (!stream.WriteMFCString(*text)) return false;
        }
    }
    return stream.CheckState();
}

bool PowerTabFileHeader::Serialize(wxOutputStream& stream) const {
    PowerTabOutputStream archive(stream);
    return Serialize(archive);
}

bool PowerTabFileHeader::Deserialize(PowerTabInputStream& stream) {
    wxUint32 marker = 0;
    stream >> marker;
    if (!stream.CheckState()) return false;
    // A wrong marker sets the stream's error code and stops before the version is read, so the
    // version member keeps its earlier value.
    if (!IsValidPowerTabFileMarker(marker)) {
        stream.SetLastErrorCode(POWERTABSTREAM_INVALID_MARKER);
        return false;
    }
    // The version is stored before it is checked, so an out-of-range value stays in the member
    // after the false return.
    stream >> version;
    if (!stream.CheckState()) return false;
    if (!IsValidFileVersion(version)) {
        stream.SetLastErrorCode(POWERTABSTREAM_INVALID_FILE_VERSION);
        return false;
    }
    // Versions 1 and 2 share the 1.0 reader and 3 uses the 1.5 reader. IsValidFileVersion leaves
    // only 4 to reach the 1.7 reader.
    if (version == FILEVERSION_1_0 || version == FILEVERSION_1_0_2) return DeserializeVersion1_0(stream);
    if (version == FILEVERSION_1_5) return DeserializeVersion1_5(stream);
    return DeserializeVersion1_7(stream);
}

bool PowerTabFileHeader::Deserialize(wxInputStream& stream) {
    // The archive is local, so the caller sees only the bool and not the error code set on it.
    PowerTabInputStream archive(stream);
    return Deserialize(archive);
}

bool PowerTabFileHeader::DeserializeVersion1_7(PowerTabInputStream& stream) {
    // Like the version, the file type is kept even when the check below rejects it.
    stream >> fileType;
    if (!stream.CheckState()) return false;
    if (!IsValidFileType(fileType)) {
        stream.SetLastErrorCode(POWERTABSTREAM_INVALID_FILE_TYPE);
        return false;
    }

    if (fileType == FILETYPE_SONG) {
        stream >> songData.contentType;
        if (!stream.CheckState()) return false;
        if (!stream.ReadMFCString(songData.title)) return false;
        if (!stream.ReadMFCString(songData.songText1)) return false;
        stream >> songData.releaseType;
        if (!stream.CheckState()) return false;

        if (songData.releaseType == RELEASETYPE_PUBLIC_AUDIO) {
            stream >> songData.audioData.type;
            if (!stream.CheckState()) return false;
            if (!stream.ReadMFCString(songData.audioData.title)) return false;
            stream >> songData.audioData.year >> songData.audioData.releaseFlag;
            if (!stream.CheckState()) return false;
        } else if (songData.releaseType == RELEASETYPE_PUBLIC_VIDEO) {
            if (!stream.ReadMFCString(songData.videoData.title)) return false;
            stream >> songData.videoData.releaseFlag;
            if (!stream.CheckState()) return false;
        } else if (songData.releaseType == RELEASETYPE_BOOTLEG) {
            if (!stream.ReadMFCString(songData.bootlegData.title)) return false;
            stream >> songData.bootlegData.month >> songData.bootlegData.day >> songData.bootlegData.year;
            if (!stream.CheckState()) return false;
        }

        stream >> songData.authorType;
        if (!stream.CheckState()) return false;
        if (songData.authorType == AUTHORTYPE_AUTHORKNOWN) {
            if (!stream.ReadMFCString(songData.authorData.authorText1)) return false;
            if (!stream.ReadMFCString(songData.authorData.authorText2)) return false;
        }
        for (wxString* text : {&songData.songText2, &songData.guitarScoreTranscriber, &songData.bassScoreTranscriber,
                               &songData.copyright, &songData.lyrics, &songData.guitarScoreNotes,
                               &songData.bassScoreNotes}) {
            if (!stream.ReadMFCString(*text)) return false;
        }
    } else {
        if (!stream.ReadMFCString(lessonData.lessonText1)) return false;
        if (!stream.ReadMFCString(lessonData.lessonText2)) return false;
        stream >> lessonData.musicStyle >> lessonData.lessonLevel;
        if (!stream.CheckState()) return false;
        for (wxString* text : {&lessonData.lessonText3, &lessonData.lessonText4, &lessonData.lessonText5}) {
            if (!stream.ReadMFCString(*text)) return false;
        }
    }
    return stream.CheckState();
}

// Format 1.5 lacks the guitar score transcriber and notes that 1.0 has.
bool PowerTabFileHeader::DeserializeVersion1_5(PowerTabInputStream& stream) { return DeserializeOldSong(stream, true); }

bool PowerTabFileHeader::DeserializeVersion1_0(PowerTabInputStream& stream) { return DeserializeOldSong(stream, false); }

// Old files carry no file type or content type, so fileType and contentType keep whatever the
// header held. The release fields go into locals and become records only after every read has
// succeeded.
bool PowerTabFileHeader::DeserializeOldSong(PowerTabInputStream& stream, bool format1_5) {
    wxUint8 releasedOn = 0;
    wxString releaseTitle;
    wxUint8 releaseFlag = 0;
    wxUint16 year = 0;

    if (!stream.ReadMFCString(songData.title)) return false;
    if (!stream.ReadMFCString(songData.songText1)) return false;
    stream >> releasedOn;
    if (!stream.CheckState()) return false;
    if (!stream.ReadMFCString(releaseTitle)) return false;
    stream >> releaseFlag;
    if (!stream.CheckState()) return false;
    // The author texts come before the author type in this layout, so they are read first and
    // cleared afterwards for a traditional song.
    if (!stream.ReadMFCString(songData.authorData.authorText1)) return false;
    if (!stream.ReadMFCString(songData.authorData.authorText2)) return false;
    if (!stream.ReadMFCString(songData.songText2)) return false;
    // Only format 1.0 (format1_5 false) stores the guitar score transcriber here.
    if (!format1_5 && !stream.ReadMFCString(songData.guitarScoreTranscriber)) return false;
    stream >> year >> songData.authorType;
    if (!stream.CheckState()) return false;
    if (songData.authorType == AUTHORTYPE_TRADITIONAL) {
        songData.authorData.authorText1.clear();
        songData.authorData.authorText2.clear();
    }
    if (!stream.ReadMFCString(songData.copyright)) return false;
    if (!stream.ReadMFCString(songData.lyrics)) return false;
    // Likewise, only format 1.0 stores the guitar score notes, after the lyrics.
    if (!format1_5 && !stream.ReadMFCString(songData.guitarScoreNotes)) return false;

    ConvertOldRelease(releasedOn, releaseTitle, releaseFlag, year, format1_5);
    return stream.CheckState();
}

void PowerTabFileHeader::ConvertOldRelease(wxUint8 releasedOn, const wxString& releaseTitle, wxUint8 releaseFlag,
                                           wxUint16 year, bool format1_5) {
    // In 1.5 a soundtrack counts as an LP, so it ends as a public audio release of type 2, an
    // album.
    if (format1_5 && releasedOn == RO_SOUNDTRACK) releasedOn = RO_LP;

    // Old formats keep only a year for a bootleg, so day and month become 1: a stored year Y reads
    // back as January 1 of Y.
    if (releasedOn == RO_BOOTLEG) {
        songData.releaseType = RELEASETYPE_BOOTLEG;
        songData.bootlegData.title = releaseTitle;
        songData.bootlegData.day = 1;
        songData.bootlegData.month = 1;
        songData.bootlegData.year = year;
    } else if (releasedOn == RO_DEMO || (format1_5 && releasedOn == RO_NONE)) {
        songData.releaseType = RELEASETYPE_NOTRELEASED;
    } else if (format1_5 && releasedOn == RO_VIDEO) {
        songData.releaseType = RELEASETYPE_PUBLIC_VIDEO;
        songData.videoData.title = releaseTitle;
        songData.videoData.releaseFlag = releaseFlag;
    } else {
        songData.releaseType = RELEASETYPE_PUBLIC_AUDIO;
        songData.audioData.type = releasedOn;
        songData.audioData.title = releaseTitle;
        songData.audioData.releaseFlag = releaseFlag;
        songData.audioData.year = year;
    }
}
