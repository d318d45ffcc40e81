// The instrument and tuning catalogue: 21 instruments (26 rows with the separators) and
// 163 tuning presets. Every text stands exactly as the program shows and stores it.
#include "dialogs/catalogue/InstrumentCatalogue.h"

namespace quarvel::catalogue {

namespace {

// Tuning rows: a label and the open-string notes, lowest string first; a separator row
// has no notes.
const TuningRow kGuitar6StringsTunings[] = {
    {"Standard tuning - EADGBE", 6, {40, 45, 50, 55, 59, 64}},
    {"Tune down 1 step - DGCFAD", 6, {38, 43, 48, 53, 57, 62}},
    {"Tune down 2 steps - CFA#D#GC", 6, {36, 41, 46, 51, 55, 60}},
    {"Tune down 1 1/2 steps - C#F#BEG#C#", 6, {37, 42, 47, 52, 56, 61}},
    {"Tune down 1/2 step - D#G#C#F#A#D#", 6, {39, 44, 49, 54, 58, 63}},
    {"B standard tuning - BEADF#B", 6, {35, 40, 45, 50, 54, 59}},
    {kSeparator, 0, {}},
    {"Dropped D - DADGBE", 6, {38, 45, 50, 55, 59, 64}},
    {"Dropped C - CGCFAD", 6, {36, 43, 48, 53, 57, 62}},
    {"Dropped B - BEBEF#B", 6, {35, 40, 47, 52, 54, 59}},
    {"Double dropped D - DADGBD", 6, {38, 45, 50, 55, 59, 62}},
    {"Dropped C# - C#G#C#F#A#D#", 6, {37, 44, 49, 54, 58, 63}},
    {kSeparator, 0, {}},
    {"Open A - EAC#EAE", 6, {40, 45, 49, 52, 57, 64}},
    {"Open C - CGCGCE", 6, {36, 43, 48, 55, 60, 64}},
    {"Open D - DADF#AD", 6, {38, 45, 50, 54, 57, 62}},
    {"Open E - EBEG#BE", 6, {40, 47, 52, 56, 59, 64}},
    {"Open G - DGDGBD", 6, {38, 43, 50, 55, 59, 62}},
    {"Open C6 - CACGCE", 6, {36, 45, 48, 55, 60, 64}},
    {kSeparator, 0, {}},
    {"Major thirds (augmented) in G# - G#CEG#CE", 6, {44, 48, 52, 56, 60, 64}},
    {"Major thirds (augmented) in A - AC#FAC#F", 6, {45, 49, 53, 57, 61, 65}},
    {"Major thirds (augmented) in A# - A#DF#A#DF#", 6, {46, 50, 54, 58, 62, 66}},
    {"Major thirds (augmented) in B - BD#GBD#G", 6, {47, 51, 55, 59, 63, 67}},
    {kSeparator, 0, {}},
    {"All fourths - EADGCF", 6, {40, 45, 50, 55, 60, 65}},
    {kSeparator, 0, {}},
    {"Minor sixth in C - CG#ECG#E", 6, {24, 32, 40, 48, 56, 64}},
    {"Major sixth in C - CAF#D#CA", 6, {24, 33, 42, 51, 60, 69}},
    {kSeparator, 0, {}},
    {"Open Dmin - DADFAD", 6, {38, 45, 50, 53, 57, 62}},
    {"Open Gmin - DGDGA#D", 6, {38, 43, 50, 55, 58, 62}},
    {kSeparator, 0, {}},
    {"New Standard Tuning - CGDAEG", 6, {36, 43, 50, 57, 64, 67}},
    {"Open Dsus4 (modal tuning) - DADGAD", 6, {38, 45, 50, 55, 57, 62}},
    {"Power tuning - DADADD", 6, {26, 33, 38, 45, 50, 62}},
    {"Pentatonic - ACDEGA", 6, {45, 48, 50, 52, 55, 57}},
};

// Seven-note presets in 16 rows, four of them separators; that count is the numTunings the "Guitar
// (7 strings)" row gives, and findPreset reads no further. Standard puts 35 under the six-string
// standard: 35, 40, 45, 50, 55 rise by 5, then 4 to 59 and 5 to 64.
const TuningRow kGuitar7StringsTunings[] = {
    {"Standard tuning - BEADGBE", 7, {35, 40, 45, 50, 55, 59, 64}},
    {"Tune down 1 step - ADGCFAD", 7, {33, 38, 43, 48, 53, 57, 62}},
    {"Tune down 1 1/2 step - G#C#A#BEG#C#", 7, {32, 37, 42, 47, 52, 56, 61}},
    {kSeparator, 0, {}},
    {"Standard dropped A (Jazz tuning) - AEADGBE", 7, {33, 40, 45, 50, 55, 59, 64}},
    {"Tune down dropped G - GDGCFAD", 7, {31, 38, 43, 48, 53, 57, 62}},
    {"Dropped C - GCGCFAD", 7, {31, 36, 43, 48, 53, 57, 62}},
    {"Dropped C/F - FCGCFAD", 7, {29, 36, 43, 48, 53, 57, 62}},
    {"Dropped D - BDADGBE", 7, {35, 38, 45, 50, 55, 59, 64}},
    {kSeparator, 0, {}},
    {"Open C tuning - GCGCGCE", 7, {31, 36, 43, 48, 55, 60, 64}},
    {kSeparator, 0, {}},
    {"D minor tuning - ADADFAD", 7, {33, 38, 45, 50, 53, 57, 62}},
    {"Bb/A# tuning - A#D#G#C#F#A#D#", 7, {34, 39, 44, 49, 54, 58, 63}},
    {kSeparator, 0, {}},
    {"Russian tuning - DGBDGBD", 7, {38, 43, 47, 50, 55, 59, 62}},
};

// Eight notes per row, 19 rows with five separators. F# standard adds 30 below the seven-string
// standard (35 to 64); High A standard instead adds 69 above its top, 64 + 5.
const TuningRow kGuitar8StringsTunings[] = {
    {"F# standard tuning - F#BEADGBE", 8, {30, 35, 40, 45, 50, 55, 59, 64}},
    {"F standard tuning - FA#D#G#C#F#A#D#", 8, {29, 34, 39, 44, 49, 54, 58, 63}},
    {"High A standard tuning - BEADGBEA", 8, {35, 40, 45, 50, 55, 59, 64, 69}},
    {"Tune up 1/2 step - GCFA#D#G#CF", 8, {31, 36, 41, 46, 51, 56, 60, 65}},
    {kSeparator, 0, {}},
    {"Dropped E on 7th string - EBEADGBE", 8, {28, 35, 40, 45, 50, 55, 59, 64}},
    {"Dropped A with low E - EAEADGBE", 8, {28, 33, 40, 45, 50, 55, 59, 64}},
    {"Dropped D - DADADGBE", 8, {26, 33, 38, 45, 50, 55, 59, 64}},
    {"Dropped F# - F#C#F#BEAC#F#", 8, {30, 37, 42, 47, 52, 57, 61, 66}},
    {"Dropped G - GDGCFA#DG", 8, {31, 38, 43, 48, 53, 58, 62, 67}},
    {kSeparator, 0, {}},
    {"Open D - DADADFAD", 8, {26, 33, 38, 45, 50, 53, 57, 62}},
    {"Open CMaj - CGCGCGCE", 8, {24, 31, 36, 43, 48, 55, 60, 64}},
    {kSeparator, 0, {}},
    {"Major thirds (augmented) in C - CEG#CEG#CE", 8, {36, 40, 44, 48, 52, 56, 60, 64}},
    {kSeparator, 0, {}},
    {"All fourths - BEADGCFA#", 8, {35, 40, 45, 50, 55, 60, 65, 70}},
    {kSeparator, 0, {}},
    {"Vynograd tuning - AEADGCEA", 8, {33, 40, 45, 50, 55, 60, 64, 69}},
};

// Nine rows, one separator between the four standard and the four extended tunings. Four labels
// begin "Standard tuning - "; lookups compare the whole label, so their note names keep them
// apart. The first is the eight-string F# standard with 25 added below.
const TuningRow kGuitar9StringsTunings[] = {
    {"Standard tuning - C#F#BEADGBE", 9, {25, 30, 35, 40, 45, 50, 55, 59, 64}},
    {"Standard tuning - EADGCFA#DG", 9, {28, 33, 38, 43, 48, 53, 58, 62, 67}},
    {"Standard tuning - EAEADGCEA", 9, {28, 33, 40, 45, 50, 55, 60, 64, 69}},
    {"Standard tuning - BEADGCFAD", 9, {23, 28, 33, 38, 43, 48, 53, 57, 62}},
    {kSeparator, 0, {}},
    {"Extended high A tuning - EBEADGBEA", 9, {28, 35, 40, 45, 50, 55, 59, 64, 69}},
    {"Extended high A tuning/F# - F#BEADGBEA", 9, {30, 35, 40, 45, 50, 55, 59, 64, 69}},
    {"Extended high G tuning - EADGCFADG", 9, {28, 33, 38, 43, 48, 53, 57, 62, 67}},
    {"Extended high G tuning with A# - EADGCFA#DG", 9, {28, 33, 38, 43, 48, 53, 58, 62, 67}},
};

// Ten notes, lowest string first, fill the whole notes array: kMaxCatalogueStrings is 10, so a row
// with an eleventh note would not compile. Seven rows, two separators; the E9 row jumps 15 from 23
// to 38, then steps by 2 up to 44.
const TuningRow kGuitar10StringsTunings[] = {
    {"Baroque tuning - ABCDEADGBE", 10, {33, 35, 36, 38, 40, 45, 50, 55, 59, 64}},
    {kSeparator, 0, {}},
    {"E9 tuning - BDEF#G#BEG#D#F#", 10, {23, 38, 40, 42, 44, 47, 52, 56, 63, 66}},
    {"C6 tuning - CFACEGACEG", 10, {36, 41, 45, 48, 52, 55, 57, 60, 64, 67}},
    {kSeparator, 0, {}},
    {"XSI tuning - ADGCFA#D#G#CF", 10, {21, 26, 31, 36, 41, 46, 51, 56, 60, 65}},
    {"Decacorde tuning - CDEFGADGBE", 10, {36, 38, 40, 41, 43, 45, 50, 55, 59, 64}},
};

// Eighteen rows, four separators. Standard is the six-string guitar's lowest four strings an
// octave down: 40, 45, 50, 55 minus 12 gives 28, 33, 38, 43. The piccolo row has the same note
// names an octave up again, 40 to 55; only its label's prefix tells it apart.
const TuningRow kBass4StringsTunings[] = {
    {"Standard tuning - EADG", 4, {28, 33, 38, 43}},
    {"Tune down 1/2 step - D#G#C#F#", 4, {27, 32, 37, 42}},
    {"Tune down 1 step - DGCF", 4, {26, 31, 36, 41}},
    {"Tune down 1 1/2 steps - C#F#BE", 4, {25, 30, 35, 40}},
    {"Tune down 2 steps - CFA#D#", 4, {24, 29, 34, 39}},
    {kSeparator, 0, {}},
    {"Dropped D tuning - DADG", 4, {26, 33, 38, 43}},
    {"Dropped C tuning - CGCF", 4, {24, 31, 36, 41}},
    {"Dropped B tuning - BADG", 4, {23, 33, 38, 43}},
    {kSeparator, 0, {}},
    {"Open A tuning - EAEA", 4, {28, 33, 40, 45}},
    {"Open E tuning - EBEG#", 4, {28, 35, 40, 44}},
    {kSeparator, 0, {}},
    {"B standard tuning - BEAD", 4, {23, 28, 33, 38}},
    {kSeparator, 0, {}},
    {"Old standard tuning - GCFB", 4, {31, 36, 41, 47}},
    {"Tenor tuning - ADGC", 4, {33, 38, 43, 48}},
    {"Piccolo bass tuning - EADG", 4, {40, 45, 50, 55}},
};

// Sixteen rows, three separators. Standard adds 23 below the four-string standard. "Tune down 1
// step - ADGCF" and "D standard tuning - ADGCF" hold the same notes, 21 to 41, under two labels,
// so either lookup gives that tuning.
const TuningRow kBass5StringsTunings[] = {
    {"Standard tuning - BEADG", 5, {23, 28, 33, 38, 43}},
    {"Standard high tuning - EADGC", 5, {28, 33, 38, 43, 48}},
    {"Tune down 1/2 step - A#D#G#C#F#", 5, {22, 27, 32, 37, 42}},
    {"Tune down 1 step - ADGCF", 5, {21, 26, 31, 36, 41}},
    {"Tune down 1 1/2 steps - G#C#F#BE", 5, {20, 25, 30, 35, 40}},
    {"Tune down 2 steps - GCFA#D#", 5, {19, 24, 29, 34, 39}},
    {kSeparator, 0, {}},
    {"Dropped A tuning - AEADG", 5, {21, 28, 33, 38, 43}},
    {"Dropped C tuning - CGCFA", 5, {24, 31, 36, 41, 45}},
    {kSeparator, 0, {}},
    {"D standard tuning - ADGCF", 5, {21, 26, 31, 36, 41}},
    {"C standard tuning - EADGC", 5, {16, 21, 26, 31, 36}},
    {"F# standard tuning - F#BEAD", 5, {18, 23, 28, 33, 38}},
    {kSeparator, 0, {}},
    {"Tenor tuning - ADGCF", 5, {33, 38, 43, 48, 53}},
    {"Piccolo bass tuning - BEADG", 5, {35, 40, 45, 50, 55}},
};

// Fourteen rows, three separators. Standard adds 48 above the five-string standard, 43 + 5. As
// with five strings, the tune-down-1-step row and the D standard row share their notes, here 21 to
// 46.
const TuningRow kBass6StringsTunings[] = {
    {"Standard tuning - BEADGC", 6, {23, 28, 33, 38, 43, 48}},
    {"Standard high tuning - EADGCF", 6, {28, 33, 38, 43, 48, 53}},
    {"Tune down 1/2 step - A#D#G#C#F#B", 6, {22, 27, 32, 37, 42, 47}},
    {"Tune down 1 step - ADGCFA#", 6, {21, 26, 31, 36, 41, 46}},
    {"Tune down 1 1/2 steps - G#C#F#BEA", 6, {20, 25, 30, 35, 40, 45}},
    {"Tune down 2 steps - GCFA#D#G#", 6, {19, 24, 29, 34, 39, 44}},
    {kSeparator, 0, {}},
    {"Dropped A tuning - AEADGC", 6, {21, 28, 33, 38, 43, 48}},
    {"Dropped C tuning - CGCFA#D#", 6, {24, 31, 36, 41, 46, 51}},
    {kSeparator, 0, {}},
    {"D standard tuning - ADGCFA#", 6, {21, 26, 31, 36, 41, 46}},
    {"F# standard tuning - F#BEADG", 6, {18, 23, 28, 33, 38, 43}},
    {kSeparator, 0, {}},
    {"Piccolo bass tuning - BEADGC", 6, {35, 40, 45, 50, 55, 60}},
};

// Five rows, one separator after the standard tuning. Standard in G, 43, 48, 53, 57, 62, 67, steps
// by 5 except for the 4 from 53 to 57.
const TuningRow kLute6CoursesTunings[] = {
    {"Standard tuning in G - GCFADG", 6, {43, 48, 53, 57, 62, 67}},
    {kSeparator, 0, {}},
    {"Renaissance tuning in A - ADGADG", 6, {45, 50, 55, 57, 62, 67}},
    {"Dalza Scordatura in G - GCGBEA", 6, {43, 48, 55, 59, 64, 69}},
    {"Dalza Scordatura in G with added D - GDGBEA", 6, {43, 50, 55, 59, 64, 69}},
};

// Sixteen rows, five separators. The G and F standards each come with two choices of lowest
// course: 41 or 38 under 43 in G, 39 or 36 under 41 in F. The bass tuning in D is the high tuning
// in D 12 lower, note for note: 48 to 74 becomes 36 to 62.
const TuningRow kLute7CoursesTunings[] = {
    {"Standard tuning in G - FGCFADG", 7, {41, 43, 48, 53, 57, 62, 67}},
    {"Standard tuning in G/D - DGCFADG", 7, {38, 43, 48, 53, 57, 62, 67}},
    {"Standard tuning in F - D#FA#D#GCF", 7, {39, 41, 46, 51, 55, 60, 65}},
    {"Standard tuning in F/C - CFA#D#GCF", 7, {36, 41, 46, 51, 55, 60, 65}},
    {kSeparator, 0, {}},
    {"Renaissance high tuning in D - CDGCEAD", 7, {48, 50, 55, 60, 64, 69, 74}},
    {"Renaissance high tuning in C - A#CFA#DGC", 7, {46, 48, 53, 58, 62, 67, 72}},
    {kSeparator, 0, {}},
    {"Renaissance tenor tuning in E - DEADF#BE", 7, {38, 40, 45, 50, 54, 59, 64}},
    {kSeparator, 0, {}},
    {"Renaissance bass tuning in G - FGCFADG", 7, {29, 31, 36, 41, 45, 50, 55}},
    {"Renaissance bass tuning in D - CDGCEAD", 7, {36, 38, 43, 48, 52, 57, 62}},
    {"Renaissance bass tuning in C - A#CFA#DGC", 7, {34, 36, 41, 46, 50, 55, 60}},
    {kSeparator, 0, {}},
    {"Descant tuning in B - F#BEAC#F#B", 7, {42, 47, 52, 57, 61, 66, 71}},
    {"Descant tuning in A - GADGBEA", 7, {43, 45, 50, 55, 59, 64, 69}},
};

// Eleven rows, four separators. Each row repeats the seven-course row of the same name with one
// lower course in front: high in D is 46 followed by the seven-course 48 to 74, and bass in G is
// 27 followed by 29 to 55.
const TuningRow kLute8CoursesTunings[] = {
    {"Renaissance high tuning in D - A#CDGCEAD", 8, {46, 48, 50, 55, 60, 64, 69, 74}},
    {"Renaissance high tuning in C - G#A#CFA#DGC", 8, {44, 46, 48, 53, 58, 62, 67, 72}},
    {kSeparator, 0, {}},
    {"Renaissance tenor tuning in E - CDEADF#BE", 8, {36, 38, 40, 45, 50, 54, 59, 64}},
    {kSeparator, 0, {}},
    {"Renaissance bass tuning in G - D#FGCFADG", 8, {27, 29, 31, 36, 41, 45, 50, 55}},
    {"Renaissance bass tuning in D - A#CDGCEAD", 8, {34, 36, 38, 43, 48, 52, 57, 62}},
    {"Renaissance bass tuning in C - G#A#CFA#DGC", 8, {32, 34, 36, 41, 46, 50, 55, 60}},
    {kSeparator, 0, {}},
    {"Descant tuning in B - EF#BEAC#F#B", 8, {40, 42, 47, 52, 57, 61, 66, 71}},
    {"Descant tuning in A - FGADGBEA", 8, {41, 43, 45, 50, 55, 59, 64, 69}},
};

// Two rows and no separator, nine notes each; standard in G climbs 38, 39, 41, 43 before 48 to 67.
const TuningRow kLute9CoursesTunings[] = {
    {"Standard tuning in G - DD#FGCFADG", 9, {38, 39, 41, 43, 48, 53, 57, 62, 67}},
    {"Standard tuning in G/C - CD#DGCFADG", 9, {36, 39, 41, 43, 48, 53, 57, 62, 67}},
};

// Three rows, one separator. Standard in G is 36 in front of the nine-course standard in G, which
// fills all ten notes.
const TuningRow kLute10CoursesTunings[] = {
    {"Standard tuning in G - CDD#FGCFADG", 10, {36, 38, 39, 41, 43, 48, 53, 57, 62, 67}},
    {kSeparator, 0, {}},
    {"D minor tuning - DEFGADFADF", 10, {38, 40, 41, 43, 45, 50, 53, 57, 62, 65}},
};

// Ten rows, three separators, four notes each. Standard GDAE climbs by 7: 55, 62, 69, 76; the GDAD
// row lowers the top to 74. Tune down 1 step takes 2 off each: 53, 60, 67, 74.
const TuningRow kMandolin4CoursesTunings[] = {
    {"Standard mandolin tuning - GDAE", 4, {55, 62, 69, 76}},
    {"Standard mandolin tuning - GDAD", 4, {55, 62, 69, 74}},
    {kSeparator, 0, {}},
    {"Tune down 1 step - FCGD", 4, {53, 60, 67, 74}},
    {"Tune down 1 1/2 step - EBF#C#", 4, {52, 59, 66, 73}},
    {kSeparator, 0, {}},
    {"Raised standard tuning - ADAE", 4, {57, 62, 69, 76}},
    {kSeparator, 0, {}},
    {"Open 5ths in G - GDGD", 4, {55, 62, 67, 74}},
    {"Open 5ths in A - AEAE", 4, {57, 64, 69, 76}},
};

// The same ten-row layout and label wording as four courses, with five notes per row. Standard
// CGDAE puts 48 below the four-course 55 to 76; tune down 1 1/2 step puts 45 below its 52 to 73.
const TuningRow kMandolin5CoursesTunings[] = {
    {"Standard mandolin tuning - CGDAE", 5, {48, 55, 62, 69, 76}},
    {"Standard mandolin tuning - DGDAE", 5, {50, 55, 62, 69, 76}},
    {kSeparator, 0, {}},
    {"Tune down 1 step - A#FCGD", 5, {46, 53, 60, 67, 74}},
    {"Tune down 1 1/2 step - AEBF#C#", 5, {45, 52, 59, 66, 73}},
    {kSeparator, 0, {}},
    {"Raised standard tuning - DADAE", 5, {50, 57, 62, 69, 76}},
    {kSeparator, 0, {}},
    {"Open 5ths in G - DGDGD", 5, {50, 55, 62, 67, 74}},
    {"Open 5ths in A - EAEAE", 5, {52, 57, 62, 69, 76}},
};

// A single row with no separator, counted as 1 by "Bouzouki (3 courses)", so findPreset has only
// this label to match; three notes, 50, 57, 62.
const TuningRow kBouzouki3CoursesTunings[] = {
    {"Standard bouzouki tuning - DAD", 3, {50, 57, 62}},
};

// Seven rows, two separators. The two Irish tunings differ only in the lowest course, 43 or 45.
const TuningRow kBouzouki4CoursesTunings[] = {
    {"Standard bouzouki tuning - CFAD", 4, {48, 53, 57, 62}},
    {"Standard bouzouki tuning - DGBE", 4, {50, 55, 59, 64}},
    {kSeparator, 0, {}},
    {"Irish tuning - GDAD", 4, {43, 50, 57, 62}},
    {"Irish tuning - ADAD", 4, {45, 50, 57, 62}},
    {kSeparator, 0, {}},
    {"Open G5 tuning - GDGD", 4, {43, 50, 55, 62}},
};

// One row: the mandolin standard 55, 62, 69, 76 with 12 taken off each note.
const TuningRow kOctaveMandolin4CoursesTunings[] = {
    {"Standard mandola tuning - GDAE", 4, {43, 50, 57, 64}},
};

// One row, stepping by 7 like the mandolin: 36, 43, 50, 57.
const TuningRow kMandocello4CoursesTunings[] = {
    {"Mandocello tuning - CGDA", 4, {36, 43, 50, 57}},
};

// Three rows, one separator. The first repeats the first row of "Bass (4 strings)", label and
// notes 28 to 43; a lookup searches one instrument's rows only, so the repeat cannot clash.
const TuningRow kMandobass4StringsTunings[] = {
    {"Standard tuning - EADG", 4, {28, 33, 38, 43}},
    {kSeparator, 0, {}},
    {"Small scale mandobass tuning - GDAE", 4, {31, 38, 45, 52}},
};

// Six rows, two separators. Standard is the mandocello row 12 higher, 48 to 69; the drop G row
// lowers the highest string from 69 to 67.
const TuningRow kMandola4CoursesTunings[] = {
    {"Standard tuning - CGDA", 4, {48, 55, 62, 69}},
    {kSeparator, 0, {}},
    {"Drop G on highest string - CGDG", 4, {48, 55, 62, 67}},
    {kSeparator, 0, {}},
    {"Alternate mandola tuning - DGDA", 4, {50, 55, 62, 69}},
    {"Alternate mandola tuning - DGDG", 4, {50, 55, 62, 67}},
};

} // namespace

// Text, strings, lowest, highest and default fret count, tuning rows.
const InstrumentRow kInstrumentRows[kNumInstrumentRows] = {
    {"Guitar (6 strings)", 6, 17, 32, 22, kGuitar6StringsTunings, 37},
    {"Guitar (7 strings)", 7, 17, 32, 22, kGuitar7StringsTunings, 16},
    {"Guitar (8 strings)", 8, 17, 32, 22, kGuitar8StringsTunings, 19},
    {"Guitar (9 strings)", 9, 17, 28, 22, kGuitar9StringsTunings, 9},
    {"Guitar (10 strings)", 10, 17, 25, 22, kGuitar10StringsTunings, 7},
    {kSeparator, 0, 0, 0, 0, nullptr, 0},
    {"Bass (4 strings)", 4, 18, 24, 24, kBass4StringsTunings, 18},
    {"Bass (5 strings)", 5, 18, 24, 24, kBass5StringsTunings, 16},
    {"Bass (6 strings)", 6, 18, 24, 24, kBass6StringsTunings, 14},
    {kSeparator, 0, 0, 0, 0, nullptr, 0},
    {"Lute (6 courses)", 6, 10, 14, 12, kLute6CoursesTunings, 5},
    {"Lute (7 courses)", 7, 10, 14, 12, kLute7CoursesTunings, 16},
    {"Lute (8 courses)", 8, 10, 14, 12, kLute8CoursesTunings, 11},
    {"Lute (9 courses)", 9, 10, 14, 12, kLute9CoursesTunings, 2},
    {"Lute (10 courses)", 10, 10, 14, 12, kLute10CoursesTunings, 3},
    {kSeparator, 0, 0, 0, 0, nullptr, 0},
    {"Mandolin (4 courses)", 4, 10, 14, 14, kMandolin4CoursesTunings, 10},
    {"Mandolin (5 courses)", 5, 10, 14, 14, kMandolin5CoursesTunings, 10},
    {kSeparator, 0, 0, 0, 0, nullptr, 0},
    {"Bouzouki (3 courses)", 3, 22, 26, 26, kBouzouki3CoursesTunings, 1},
    {"Bouzouki (4 courses)", 4, 22, 26, 26, kBouzouki4CoursesTunings, 7},
    {kSeparator, 0, 0, 0, 0, nullptr, 0},
    {"Octave mandolin (4 courses)", 4, 12, 21, 16, kOctaveMandolin4CoursesTunings, 1},
    {"Mandocello (4 courses)", 4, 12, 24, 17, kMandocello4CoursesTunings, 1},
    {"Mandobass (4 strings)", 4, 15, 17, 17, kMandobass4StringsTunings, 3},
    {"Mandola (4 courses)", 4, 15, 19, 17, kMandola4CoursesTunings, 6},
};

} // namespace quarvel::catalogue
