#include "powertab/PowerTabObjectArray.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace powertab_array_io {

bool SerializeCount(PowerTabOutputStream& stream, size_t count) {
    return stream.WriteCount(static_cast<wxUint32>(count));
}

bool SerializeElement(PowerTabOutputStream& stream, PowerTabObject* element) {
    return stream.WriteObject(element) && stream.CheckState();
}

bool ReadElementCount(PowerTabInputStream& stream, wxUint32& count, size_t& reserveHint) {
    count = stream.ReadCount();
    reserveHint = 0;
    if (!stream.CheckState()) return false;
    // Every tagged object takes at least two bytes: reserve no more than the file can hold.
    reserveHint = stream.GetBackedCount(count, 2);
    return true;
}

PowerTabObject* ReadOwnedElement(PowerTabInputStream& stream, wxUint16 version, bool (*accepts)(const PowerTabObject*)) {
    bool backReference = false;
    PowerTabObject* object = stream.ReadObject(version, &backReference, accepts);
    if (!stream.CheckState()) return nullptr;
    // An owning array can hold neither a null entry nor an object that someone else owns.
    if (object == nullptr || backReference) {
        stream.SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
        return nullptr;
    }
    return object;
}

} // namespace powertab_array_io
