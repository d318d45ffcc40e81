#include "tabview/PagePlan.h"

#include "tabview/Canvas.h"

namespace quarvel {

PagePlan pagePlanFor(int n) {
    switch (n) {
    case 3: return {900, 60 * n + 780};
    case 4: return {950, 60 * n + 780};
    case 5: return {1000, 50 * n + 650};
    case 6: return {1045, 50 * n + 650};
    case 7: return {900, 50 * n + 650};
    case 8: return {950, 50 * n + 650};
    case 9: return {1000, 50 * n + 650};
    case 10: return {1045, 40 * n + 520};
    default: return {1045, 1045};
    }
}

int forEachPage(int strings, int contentHeight, const std::function<void(int page, int from, int to)>& page) {
    const PagePlan plan = pagePlanFor(strings);
    int height = 1045;
    int number = 1;
    int start = 0;
    while (start < contentHeight + height) {
        if (start == 0) {
            page(number, 0, plan.firstPageEnd);
            height = plan.laterPageHeight;
            start = plan.firstPageEnd - height;
        } else {
            page(number, start, start + height);
        }
        ++number;
        start += height;
    }
    return number - 1;
}

void drawPageFooter(Canvas& canvas, int pageNumber, int footerY) {
    canvas.setTextColour(TextColour::Black);
    canvas.setFont(FontRole::Header);
    canvas.drawText("Tablature created with Quarvel", kCreditX, footerY);
    canvas.setFont(FontRole::Text);
    canvas.drawText(wxString::Format("Page %i", pageNumber), kPageNumberX, footerY);
}

} // namespace quarvel
