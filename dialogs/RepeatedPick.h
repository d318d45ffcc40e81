#pragma once

class wxComboBox;

namespace quarvel {

// GTK sends no selection event when the user picks, in a combo box's list, the row that
// is chosen already. This makes box send one for that pick too, as for any other row, so
// that whatever a pick resets is reset; a list closed without a pick still sends nothing
// and leaves the choice as it was.
void reportRepeatedPicks(wxComboBox* box);

} // namespace quarvel
