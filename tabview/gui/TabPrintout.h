#pragma once
#include <wx/print.h>

#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"

class TablatureDocument;

namespace quarvel {

// The printed tab, laid out once when made: print mode, paged like the PDF export, each page scaled to fit a
// logical A4 page of 827 x 1169 units, with the credit line and page number at 1075.
class TabPrintout final : public wxPrintout {
public:
    explicit TabPrintout(const TablatureDocument& document);

    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    int pageCount() const { return static_cast<int>(bands_.size()); }

private:
    RecordedTab tab_;  // laid out once, drawn page by page
    std::vector<PageBand> bands_;
};

} // namespace quarvel
