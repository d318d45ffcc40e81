#pragma once
#include <wx/defs.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "powertab/FontSetting.h"
#include "powertab/PowerTabFileHeader.h"
#include "powertab/Score.h"

class PowerTabInputStream;

// A whole Power Tab file in memory: header, guitar and bass score, three document fonts,
// the tablature line spacing and the fades. Writes format 1.7; reads 1.0, 1.0.2, 1.5, 1.7.
// (A plain class: the toolkit's document class belongs to the GUI library, and the model
// is used without a view or document manager.)
class PowerTabDocument {
public:
    static const wxInt32 DEFAULT_TABLATURE_STAFF_LINE_SPACING;
    static const wxInt32 MIN_TABLATURE_STAFF_LINE_SPACING;
    static const wxInt32 MAX_TABLATURE_STAFF_LINE_SPACING;
    static const wxUint32 DEFAULT_FADE_IN;
    static const wxUint32 DEFAULT_FADE_OUT;
    static const size_t NUM_SCORES = 2;
    static const size_t GUITAR_SCORE = 0;
    static const size_t BASS_SCORE = 1;
    static const size_t MAX_GUITARS = 7;
    enum { NUM_DOCUMENT_FONT_SETTINGS = 3 };

    PowerTabDocument();
    ~PowerTabDocument();
    PowerTabDocument(const PowerTabDocument&) = delete;
    PowerTabDocument& operator=(const PowerTabDocument&) = delete;

    PowerTabFileHeader& GetHeaderRef() { return header; }
    const PowerTabFileHeader& GetHeaderConstRef() const { return header; }
    void SetHeader(PowerTabFileHeader newHeader) { header = newHeader; }

    void SetScore(Score& score) { scoreArray.Add(new Score(score)); }
    void InitBassScore() { scoreArray.Add(new Score()); }
    size_t GetScoreCount() const { return scoreArray.GetCount(); }
    Score* GetGuitar2Score() const { return ScoreAt(GUITAR_SCORE); }
    Score* GetBassScore() const { return ScoreAt(BASS_SCORE); }

    void SetChordNameFontSetting(const FontSetting& font) { fontSettings[0] = font; }
    void SetTablatureNumbersFontSetting(const FontSetting& font) { fontSettings[1] = font; }
    const FontSetting& GetFontSetting(size_t index) const { return fontSettings[index]; }

    static bool IsValidTablatureStaffLineSpacing(wxInt32 spacing) {
        return spacing >= MIN_TABLATURE_STAFF_LINE_SPACING && spacing <= MAX_TABLATURE_STAFF_LINE_SPACING;
    }
    bool SetTablatureStaffLineSpacing(wxUint32 spacing);
    wxInt32 GetTablatureStaffLineSpacing() const { return tablatureStaffLineSpacing; }
    wxUint32 GetFadeIn() const { return fadeIn; }
    wxUint32 GetFadeOut() const { return fadeOut; }

    // The name shown in the error boxes (empty unless a caller sets it).
    void SetFilename(const wxString& name) { filename = name; }
    wxString GetFilename() const { return filename; }

    // Writes the document as a format 1.7 file; a failure shows the "Serialize Error" box.
    wxOutputStream& SaveObject(wxOutputStream& stream);
    // The same, telling whether every byte was written.
    bool Save(wxOutputStream& stream);
    // Reads a file of any supported format; a failure empties the document and shows the
    // "Deserialize Error" box.
    wxInputStream& LoadObject(wxInputStream& stream);
    // Reads without any box; false on failure. A path must name a regular file of at most
    // MAX_FILE_BYTES (a full tab of this program takes a few megabytes).
    static const size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    bool Load(const wchar_t* path);
    bool Load(PowerTabInputStream& stream);

    bool DeserializeFormat1_7(PowerTabInputStream& stream);
    bool DeserializeFormat1_5(PowerTabInputStream& stream);
    bool DeserializeFormat1_0(PowerTabInputStream& stream, wxUint16 version);

    bool DeleteContents();
    void DeleteScoreArrayContents();

    bool CanMergeGuitar2Score(const PowerTabDocument& other) const { return CanMerge(other); }
    bool CanMergeBassScore(const PowerTabDocument& other) const { return CanMerge(other); }
    bool MergeGuitar2Score(PowerTabDocument& other) { return MergeScore(other, GUITAR_SCORE); }
    bool MergeBassScore(PowerTabDocument& other) { return MergeScore(other, BASS_SCORE); }

    void DisplaySerializationError(const wxString& fileName, wxFileOffset offset, const wxString& message) const;
    void DisplayDeserializationError(const wxString& fileName, wxFileOffset offset, const wxString& message) const;

private:
    Score* ScoreAt(size_t index) const { return index < scoreArray.GetCount() ? scoreArray[index] : nullptr; }
    bool CanMerge(const PowerTabDocument& other) const;
    // Replaces score `index` by a copy of the other document's score of that index.
    bool MergeScore(const PowerTabDocument& other, size_t index);
    bool ReadFontsAndTrailer(PowerTabInputStream& stream);
    bool FormatDispatch(PowerTabInputStream& stream);

    PowerTabFileHeader header;
    ScoreArray scoreArray;
    FontSetting fontSettings[NUM_DOCUMENT_FONT_SETTINGS];
    wxInt32 tablatureStaffLineSpacing;
    wxUint32 fadeIn;
    wxUint32 fadeOut;
    wxString filename;
};
