#include "tabview/PageHeader.h"

#include <algorithm>

#include "platform/Ellipsis.h"
#include "platform/OneLine.h"

namespace quarvel {

namespace {

constexpr int kMargin = 25;            // the staff's margins: the header keeps to them
constexpr int kDesignedRightX = 455;   // the instrument and tuning column on a wide page
constexpr int kColumnGap = 20;         // least gap between the two columns
constexpr int kTitleY = 20;
constexpr int kFirstLineY = 70;
constexpr int kSecondLineY = 95;

// The text shortened to room pixels in the role's font.
wxString fitted(const wxString& text, int room, FontRole role, const FontTextWidth& widthOf) {
    return shortenedToFit(text, room, [&](const wxString& shown) { return widthOf(role, shown); });
}

HeaderLine titleLine(const wxString& title, int pageWidth, const FontTextWidth& widthOf) {
    const int left = kMargin;
    const int right = std::max(left, pageWidth - kMargin);
    const int width = widthOf(FontRole::Title, title);
    // The designed place: five pixels a character left of the middle.
    const long long designed = pageWidth / 2 - 5LL * static_cast<long long>(title.length());
    if (width <= right - left) {
        const long long x = std::clamp<long long>(designed, left, right - width);
        return {title, static_cast<int>(x), kTitleY};
    }
    return {fitted(title, right - left, FontRole::Title, widthOf), left, kTitleY};
}

} // namespace

PageHeader layOutHeader(const HeaderTexts& given, int pageWidth, const FontTextWidth& widthOf) {
    const HeaderTexts texts{oneLine(given.title), oneLine(given.track), oneLine(given.tempo), oneLine(given.instrument),
                            oneLine(given.tuning)};
    const int right = pageWidth - kMargin;
    const int tempoWidth = widthOf(FontRole::Header, texts.tempo);
    const int rightColumnWidth =
        std::max(widthOf(FontRole::Header, texts.instrument), widthOf(FontRole::Header, texts.tuning));
    // The column ends at the right margin where 455 would take it further; it keeps clear
    // of the tempo line, but leaves at least half the page to its own texts.
    const int clearOfTempo = std::min(kMargin + tempoWidth + kColumnGap, pageWidth / 2);
    const int columnX = std::max(std::min(kDesignedRightX, right - rightColumnWidth), clearOfTempo);
    const int leftRoom = columnX - kColumnGap - kMargin;
    const int rightRoom = right - columnX;

    PageHeader header;
    header.title = titleLine(texts.title, pageWidth, widthOf);
    header.track = {fitted(texts.track, leftRoom, FontRole::Header, widthOf), kMargin, kFirstLineY};
    header.tempo = {fitted(texts.tempo, leftRoom, FontRole::Header, widthOf), kMargin, kSecondLineY};
    header.instrument = {fitted(texts.instrument, rightRoom, FontRole::Header, widthOf), columnX, kFirstLineY};
    header.tuning = {fitted(texts.tuning, rightRoom, FontRole::Header, widthOf), columnX, kSecondLineY};
    return header;
}

} // namespace quarvel
