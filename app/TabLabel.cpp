#include "app/TabLabel.h"

#include <algorithm>

#include "platform/OneLine.h"

namespace quarvel {

namespace {
constexpr int kTabPadding = 34;  // a tab's padding and border around its label, with some to spare
constexpr int kLeastRoom = 40;   // a few letters and the ellipsis, however narrow the notebook
} // namespace

int tabLabelRoom(int notebookWidth) {
    return std::max(kLeastRoom, notebookWidth / 2 - kTabPadding);
}

wxString tabLabelShown(const wxString& label, int notebookWidth, const TextWidthOf& widthOf) {
    return shortenedToFit(oneLine(label), tabLabelRoom(notebookWidth), widthOf);
}

} // namespace quarvel
